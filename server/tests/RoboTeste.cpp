// Seeded games of computer players of mixed strengths, with the board's invariants checked after
// every action; the thousands live in the benchmark target.
#include "Simulacao.h"
#include "apoio/Impressao.h"

#include <gtest/gtest.h>

namespace {

// Builds a seating of `jogadores` players from one seeded generator: colours 1 to 6 are shuffled
// and the first `jogadores` taken, so colours never repeat, and at most six players fit. Strengths
// are drawn from the same generator after the shuffle, so one seed always gives the same table.
std::vector<TJogadorSimulado> Mesa(std::uint64_t semente, int jogadores)
{
    // Colours and strengths vary with the seed, so the sample covers odd seatings too.
    std::vector<int> cores = {1, 2, 3, 4, 5, 6};
    std::mt19937_64 g(semente);
    std::shuffle(cores.begin(), cores.end(), g);
    std::vector<TJogadorSimulado> mesa;
    for (int i = 0; i < jogadores; ++i)
        mesa.push_back({cores[i], TForca(g() % 3)});
    return mesa;
}

} // namespace

TEST(Robos, PartidasSemeadasChegamAVitoriaLegal)
{
    for (std::uint64_t semente = 1; semente <= 24; ++semente) {
        // Ranges over 3 to 6 players: seed 1 gives 4, seed 3 gives 6, seed 4 gives 3.
        const int jogadores = 3 + int(semente % 4);
        const TFimSimulacao fim = SimularPartida(Mesa(semente, jogadores), TModo::Normal, semente, true);
        EXPECT_TRUE(fim.Falha.isEmpty()) << "semente " << semente << ": " << fim.Falha.toStdString();
        // A winner of 0 counts here as a game that never ended.
        EXPECT_NE(fim.Vencedor, 0) << "semente " << semente;
    }
}

TEST(Robos, DuelosTerminamComOOutroLadoEliminado)
{
    const struct {
        TModo Modo;
        int Jogadores;
    } casos[] = {{TModo::Duelo1x1, 2}, {TModo::Duelo2x2, 4}, {TModo::Duelo3x3, 6}};
    for (const auto& caso : casos)
        for (std::uint64_t semente = 1; semente <= 4; ++semente) {
            std::vector<TJogadorSimulado> mesa;
            for (int c = 1; c <= caso.Jogadores; ++c)
                mesa.push_back({c, TForca(int(semente + c) % 3)});
            const TFimSimulacao fim = SimularPartida(mesa, caso.Modo, semente, true);
            EXPECT_TRUE(fim.Falha.isEmpty()) << int(caso.Modo) << "/" << semente << ": " << fim.Falha.toStdString();
            EXPECT_NE(fim.Vencedor, 0);
        }
}

TEST(Robos, AMesmaSementeDaAMesmaPartida)
{
    // One table serves both runs, so only SimularPartida's own determinism is tested: winner,
    // action count and rounds must all match.
    const auto mesa = Mesa(99, 5);
    const TFimSimulacao a = SimularPartida(mesa, TModo::Normal, 99, false);
    const TFimSimulacao b = SimularPartida(mesa, TModo::Normal, 99, false);
    EXPECT_EQ(a.Vencedor, b.Vencedor);
    EXPECT_EQ(a.Acoes, b.Acoes);
    EXPECT_EQ(a.Rodadas, b.Rodadas);
}
