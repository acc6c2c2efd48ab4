// The login server's answer as the client reads it: lines, and the line that gives the game port.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Longest answer line kept; a longer one ends the request like a broken connection, so a
/// server that never sends LF cannot fill the client's memory.
inline constexpr qsizetype TamanhoMaximoLinhaLogin = 65536;

/// Cuts the answer into lines: LF ends a line and one CR right before it is dropped; bytes after
/// the last LF never make a line.
class TDivisorLinhas {
public:
    /// One byte of the answer; the finished line (Windows-1252) when the byte is LF.
    std::optional<QByteArray> Acrescentar(char byte);
    /// The current line grew past the limit.
    bool Excedeu() const { return FLinha.size() > TamanhoMaximoLinhaLogin; }

private:
    QByteArray FLinha;
};

/// The game port of an answer line that begins with "{": the integer in its characters 2 to 6
/// (strict: anything else throws EErroConversao). nullopt for every other line.
std::optional<int> PortaDaRespostaLogin(const QString& linha);
