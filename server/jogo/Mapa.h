// The board the server plays on: the client's territory table turned into indices, neighbour
// masks and continents, built once.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

/// Territories 1..42 as bits of one mask (bit t).
using TMascara = std::uint64_t;

inline constexpr int NumeroContinentes = 6;
/// Card symbols; a trade takes three equal ones, one of each, or any with a joker.
enum TSimbolo : std::int8_t { SimboloTriangulo, SimboloBola, SimboloQuadrado, SimboloCoringa };
inline constexpr int CartaCoringa = 43;
/// 42 territory cards and two jokers.
inline constexpr int CartasNoBaralho = 44;

struct TMapaJogo {
    std::array<TMascara, 43> Vizinhos {};     ///< by territory 1..42
    std::array<std::int8_t, 44> Continente {}; ///< 0..5 in the order of the continent text; -1 for the joker
    std::array<std::int8_t, 44> Simbolo {};    ///< by card 1..43
    std::array<TMascara, NumeroContinentes> Territorios {};
    std::array<int, NumeroContinentes> Bonus {};
    std::array<int, NumeroContinentes> Tamanho {};
    std::array<QString, NumeroContinentes> Codigo {};
    std::array<QString, 43> Nome {};           ///< trimmed

    bool SaoVizinhos(int a, int b) const { return (Vizinhos[a] >> b) & 1; }
    /// 0..5 for a two-letter code, -1 otherwise.
    int IndiceContinente(const QString& codigo) const;
};

/// The one board, from the client's own territory table.
const TMapaJogo& MapaJogo();

inline TMascara Bit(int t) { return TMascara(1) << t; }
inline int Contar(TMascara m) { return __builtin_popcountll(m); }
/// Calls f(t) for every territory of the mask, in increasing order.
template <typename F>
void ParaCada(TMascara m, F&& f)
{
    while (m) {
        const int t = __builtin_ctzll(m);
        m &= m - 1;
        f(t);
    }
}
