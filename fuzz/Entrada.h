// Reading a fuzz input: its lines, and a stream of small decisions taken from its bytes.
#pragma once

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

/// The whole input as bytes (a deep copy: the fuzzer's buffer is only valid during the call).
inline QByteArray BytesDaEntrada(const std::uint8_t* dados, std::size_t tamanho)
{
    return QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
}

/// The input cut at every LF: one message or request per line, readable and easy to edit.
inline QList<QByteArray> LinhasDaEntrada(const std::uint8_t* dados, std::size_t tamanho)
{
    return BytesDaEntrada(dados, tamanho).split('\n');
}

/// Takes decisions from the front of the input and leaves the rest as payload.
class TDecisoes {
public:
    TDecisoes(const std::uint8_t* dados, std::size_t tamanho) : FDados(dados), FTamanho(tamanho) {}

    bool Vazia() const { return FPosicao >= FTamanho; }
    std::size_t Restantes() const { return FTamanho - FPosicao; }

    /// One byte; 0 once the input is used up.
    std::uint8_t Byte() { return Vazia() ? 0 : FDados[FPosicao++]; }

    /// Up to n bytes.
    QByteArray Bytes(std::size_t n)
    {
        n = n < Restantes() ? n : Restantes();
        QByteArray b(reinterpret_cast<const char*>(FDados + FPosicao), qsizetype(n));
        FPosicao += n;
        return b;
    }

    /// Everything left.
    QByteArray Resto() { return Bytes(Restantes()); }

private:
    const std::uint8_t* FDados;
    std::size_t FTamanho;
    std::size_t FPosicao = 0;
};
