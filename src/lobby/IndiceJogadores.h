// The nicks of the players list by row, searched as the list is searched, without a scan per message.
#pragma once

#include <QString>

#include <map>
#include <vector>

/// Rows are only appended or removed, so the order of appending is the order of the rows.
class TIndiceJogadores {
public:
    void Limpar();
    /// A row appended at the end.
    void Acrescentar(const QString& nick);
    void RemoverLinha(int linha);
    int Tamanho() const { return int(FLinhas.size()); }

    /// The first row, from the top, whose nick begins with `prefixo`; -1 when none.
    int PrimeiraQueComeca(const QString& prefixo) const;
    /// The first row, from the top, whose nick is exactly `nick`; -1 when none.
    int PrimeiraIgual(const QString& nick) const;

private:
    struct TLinha {
        quint64 Ordem;
        QString Nick;
    };
    int LinhaDe(quint64 ordem) const;

    std::vector<TLinha> FLinhas;                  ///< by row; Ordem ascending
    std::multimap<QString, quint64> FPorNick;     ///< nick to the Ordem of each of its rows
    quint64 FProxima = 0;
};
