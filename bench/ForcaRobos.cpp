// The strength table of the computer players and the long run of seeded games with the board's
// invariants checked after every action. Usage: bench_forca [games per table row] [checked games]
#include "Simulacao.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// One strong player against three of another strength; the strong one's seat turns with the seed.
double Vitorias(TForca forte, TForca outros, int partidas)
{
    // Counts the games won by the strong seat; the percentage returned is of all games played,
    // including any that reported a failure.
    int vitorias = 0;
    for (int i = 0; i < partidas; ++i) {
        // Seeds run from 1000 upward and are the same for every cell of the table, so each cell
        // plays the same games with only the strengths changed.
        const std::uint64_t semente = 1000 + std::uint64_t(i);
        std::vector<TJogadorSimulado> mesa;
        // Seat i % 4 is the strong one: with 1000 games, each of the four seats is strong in 250
        // of them.
        const int lugarForte = i % 4;
        for (int j = 0; j < 4; ++j)
            mesa.push_back({j + 1, j == lugarForte ? forte : outros});
        const TFimSimulacao fim = SimularPartida(mesa, TModo::Normal, semente, false);
        // A failure is only reported; the game still counts towards the total.
        if (!fim.Falha.isEmpty())
            std::fprintf(stderr, "semente %llu: %s\n", static_cast<unsigned long long>(semente), qPrintable(fim.Falha));
        vitorias += fim.Vencedor == lugarForte + 1;
    }
    return 100.0 * vitorias / partidas;
}

} // namespace

int main(int argc, char** argv)
{
    const int partidas = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int verificadas = argc > 2 ? std::atoi(argv[2]) : 0;
    const TForca forcas[] = {TForca::Recruta, TForca::Veterano, TForca::General};

    std::printf("Vitórias em %d partidas de 4 jogadores (um contra três; o acaso dá 25%%)\n", partidas);
    std::printf("%-10s", "um \\ três");
    for (TForca outros : forcas)
        std::printf(" %10s", qPrintable(NomeForca(outros)));
    std::printf("\n");
    for (TForca forte : forcas) {
        std::printf("%-10s", qPrintable(NomeForca(forte)));
        for (TForca outros : forcas)
            std::printf(" %9.1f%%", Vitorias(forte, outros, partidas));
        std::printf("\n");
    }

    int falhas = 0;
    // The checked games use seeds from 500000 upward, apart from the table's seeds.
    for (int i = 0; i < verificadas; ++i) {
        const std::uint64_t semente = 500000 + std::uint64_t(i);
        std::mt19937_64 g(semente);
        std::vector<int> cores = {1, 2, 3, 4, 5, 6};
        std::shuffle(cores.begin(), cores.end(), g);
        // Between 2 and 6 players.
        const int n = 2 + int(g() % 5);
        // Two players always get Duelo1x1. Four players get Duelo2x2 when g() % 3 == 0, and six
        // get Duelo3x3 under the same draw; every other case is Normal. The extra draw for two
        // players still shifts the draws that follow.
        const TModo modo = n == 2 && g() % 2 ? TModo::Duelo1x1 : n == 4 && g() % 3 == 0 ? TModo::Duelo2x2
            : n == 6 && g() % 3 == 0 ? TModo::Duelo3x3 : n >= 3 ? TModo::Normal : TModo::Duelo1x1;
        std::vector<TJogadorSimulado> mesa;
        // The team duels drop the shuffle and use colours 1..n in order.
        if (modo == TModo::Duelo2x2 || modo == TModo::Duelo3x3)
            cores = {1, 2, 3, 4, 5, 6};
        for (int j = 0; j < n; ++j)
            mesa.push_back({cores[j], TForca(g() % 3)});
        // The last argument set to true checks the board after every action, which the table's
        // games skip.
        const TFimSimulacao fim = SimularPartida(mesa, modo, semente, true);
        if (!fim.Falha.isEmpty()) {
            ++falhas;
            std::fprintf(stderr, "semente %llu: %s\n", static_cast<unsigned long long>(semente), qPrintable(fim.Falha));
        }
    }
    if (verificadas)
        std::printf("%d partidas verificadas a cada ação: %d falhas\n", verificadas, falhas);
    // Only failures in the checked games set the exit status; failures in table games are only
    // printed.
    return falhas ? 1 : 0;
}
