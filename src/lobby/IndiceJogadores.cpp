// The nicks of the players list by row, searched as the list is searched, without a scan per message.
#include "lobby/IndiceJogadores.h"

#include <algorithm>
#include <limits>

void TIndiceJogadores::Limpar()
{
    FLinhas.clear();
    FPorNick.clear();
}

void TIndiceJogadores::Acrescentar(const QString& nick)
{
    // Ordem grows by one per append and FProxima is not reset by Limpar, so an Ordem is never
    // reused and FLinhas stays sorted by Ordem, which the binary search in LinhaDe depends on.
    const quint64 ordem = FProxima++;
    FLinhas.push_back({ordem, nick});
    FPorNick.emplace(nick, ordem);
}

void TIndiceJogadores::RemoverLinha(int linha)
{
    if (linha < 0 || linha >= Tamanho())
        return;
    const TLinha& removida = FLinhas[size_t(linha)];
    // Equal nicks each have their own map entry, so only the entry carrying this row's Ordem is
    // erased. This runs before the row is erased because `removida` refers into FLinhas.
    auto [de, ate] = FPorNick.equal_range(removida.Nick);
    for (; de != ate; ++de)
        if (de->second == removida.Ordem) {
            FPorNick.erase(de);
            break;
        }
    FLinhas.erase(FLinhas.begin() + linha);
}

int TIndiceJogadores::PrimeiraQueComeca(const QString& prefixo) const
{
    // Nicks that begin with the prefix sort together, from the prefix itself on.
    quint64 primeira = std::numeric_limits<quint64>::max();
    for (auto i = FPorNick.lower_bound(prefixo); i != FPorNick.end() && i->first.startsWith(prefixo); ++i)
        primeira = std::min(primeira, i->second);
    return LinhaDe(primeira);
}

int TIndiceJogadores::PrimeiraIgual(const QString& nick) const
{
    // With no match the maximum stays, and LinhaDe then finds no row with that Ordem.
    quint64 primeira = std::numeric_limits<quint64>::max();
    const auto [de, ate] = FPorNick.equal_range(nick);
    for (auto i = de; i != ate; ++i)
        primeira = std::min(primeira, i->second);
    return LinhaDe(primeira);
}

int TIndiceJogadores::LinhaDe(quint64 ordem) const
{
    const auto i = std::lower_bound(FLinhas.begin(), FLinhas.end(), ordem,
        [](const TLinha& linha, quint64 valor) { return linha.Ordem < valor; });
    // lower_bound gives the first row whose Ordem is at least `ordem`. It counts only when it is
    // equal; otherwise that row was removed.
    return i != FLinhas.end() && i->Ordem == ordem ? int(i - FLinhas.begin()) : -1;
}
