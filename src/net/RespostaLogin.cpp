// The login server's answer as the client reads it.
#include "net/RespostaLogin.h"

#include "app/Texto.h"

std::optional<QByteArray> TDivisorLinhas::Acrescentar(char byte)
{
    if (byte != '\n') {
        FLinha.append(byte);
        return std::nullopt;
    }
    // Moving the bytes out leaves FLinha in an unspecified state; the clear makes sure the next
    // line starts empty.
    QByteArray linha = std::move(FLinha);
    FLinha.clear();
    if (linha.endsWith('\r'))
        linha.chop(1);
    return linha;
}

std::optional<int> PortaDaRespostaLogin(const QString& linha)
{
    if (!linha.startsWith(QLatin1Char('{')))
        return std::nullopt;
    // Up to five characters after "{" are taken, fewer on a short line, and InteiroEstrito decides
    // whether they form a number.
    return InteiroEstrito(linha.mid(1, 5));
}
