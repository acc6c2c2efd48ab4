// Rules the client applies by itself: dice order, trades, removing traded cards, the final points.
#include "app/Erros.h"
#include "game/Regras.h"

#include "apoio/Impressao.h"

#include <gtest/gtest.h>

// The cases show dice sorted highest first ("153" gives "531", "616" gives "661"), with one die or
// an empty string passing through, and a four-character string coming back empty.
TEST(Regras, OrdenarDados)
{
    const std::pair<const char*, const char*> casos[] = {
        {"153", "531"}, {"42", "42"}, {"24", "42"}, {"6", "6"}, {"333", "333"}, {"616", "661"}, {"", ""}, {"1234", ""}};
    for (const auto& [dados, esperado] : casos)
        EXPECT_EQ(OrdenarDados(dados), esperado) << dados;
}

// The cases show three equal symbols, or one each of T, B and Q, as a valid trade, with "*"
// standing in for any symbol ("Q", "Q", "*" passes). Two equal symbols and a third one differing
// fail, and so do two cards.
TEST(Regras, TrocasValidas)
{
    struct Caso { QStringList simbolos; bool valida; };
    const Caso casos[] = {
        {{"B", "B", "B"}, true}, {{"T", "T", "T"}, true}, {{"Q", "Q", "Q"}, true}, {{"T", "B", "Q"}, true},
        {{"Q", "Q", "*"}, true}, {{"*", "*", "*"}, true}, {{"B", "B", "Q"}, false}, {{"T", "T", "B"}, false},
        {{"B", "B"}, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TrocaValida(c.simbolos), c.valida) << c.simbolos.join("").toStdString();
}

// Hands and trades are runs of two-digit card codes, and each traded code takes away its last copy
// in the hand. In the first case, 43,07,43,43,21 loses the 43 at the fourth place, then the one at
// the third, then 21, leaving "4307". The last case likewise leaves 07 and 01 from the front.
TEST(Regras, RemoverCartasTiraAUltimaCopia)
{
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"4307434321", "434321", "4307"},
        {"0714432109", "071443", "2109"},
        {"0714", "1599", "0714"}, // cards not in the hand remove nothing
        {"0707070101", "070701", "0701"},
    };
    for (const auto& [mao, trocadas, resto] : casos)
        EXPECT_EQ(RemoverCartas(mao, trocadas), resto) << mao << " - " << trocadas;
}

// Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14, and 0.5 gives 0. Other values go
// to the nearest integer, so 74.9 gives 75.
TEST(Regras, ArredondamentoParaOPar)
{
    const std::pair<double, int> casos[] = {{12.5, 12}, {13.5, 14}, {74.9, 75}, {0.5, 0}, {1.5, 2}, {375.0, 375}};
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(ArredondarPar(valor), esperado) << valor;
}

namespace {

/// Territories 1..42 shared round-robin among the given colours.
std::array<int, NumeroTerritorios> Donos(std::vector<int> cores)
{
    std::array<int, NumeroTerritorios> donos{};
    // Index t stands for territory t+1. With four colours, territories 1, 5, 9, … go to the first
    // colour, and so on round the list; Donos({1}) gives every territory to colour 1.
    for (size_t t = 0; t < donos.size(); ++t)
        donos[t] = cores[t % cores.size()];
    return donos;
}

} // namespace

TEST(Regras, PontosDoFimDaPartida)
{
    struct Caso {
        const char* nome;
        TFimDePartida fim;
        // Indexed by colour 1 to 6; slot 0 is never compared by the loop below.
        std::array<int, 7> pontos;
        int proprios;
        // Empty in every case except the two blessing cases, where it is 75.
        std::optional<int> bonus;
    };
    const Caso casos[] = {
        {"normal, vencedor 3, peso 4", {"3142", 3, 0, "000000", 4, 1, 1, false, Donos({1, 2, 3, 4})},
            {0, 100, 0, 700, 100, 0, 0}, 100, std::nullopt},
        {"dupla 2x2, vencedor par", {"4231", 4, 2, "000000", 4, 1, 1, false, Donos({1, 2, 3, 4, 6})},
            {0, 0, 2000, 100, 2000, 0, 2000}, 0, std::nullopt},
        {"duelo 1x1", {"21", 2, 1, "000000", 2, 1, 1, false, Donos({1, 2})}, {0, 0, 100, 0, 0, 0, 0}, 0, std::nullopt},
        {"bênção pedida e marcada", {"1234", 1, 0, "100000", 2, 1, 1, true, Donos({1, 2, 3, 4})},
            {0, 375, 100, 100, 0, 0, 0}, 375, 75},
        {"bênção pedida, não marcada", {"1234", 1, 0, "010000", 2, 1, 1, true, Donos({1, 2, 3, 4})},
            {0, 300, 125, 100, 0, 0, 0}, 300, 75},
        {"VIP dobra só os próprios", {"2134", 2, 0, "000000", 4, 1, 2, false, Donos({1, 2, 3, 4})},
            {0, 200, 700, 100, 0, 0, 0}, 200, std::nullopt},
        {"vencedor fora da tabela", {"21", 9, 0, "000000", 2, 2, 1, false, Donos({1, 2})},
            {0, 0, 100, 0, 0, 0, 0}, 100, std::nullopt},
        {"observador", {"21", 2, 0, "110000", 2, 0, 1, true, Donos({1, 2})}, {0, 0, 300, 0, 0, 0, 0}, 0,
            std::nullopt},
    };
    for (const Caso& c : casos) {
        const TPontosDaPartida r = CalcularPontos(c.fim);
        // Armies without territories score nothing.
        for (int cor = 1; cor <= 6; ++cor)
            EXPECT_EQ(r.Pontos[size_t(cor)], c.pontos[size_t(cor)]) << c.nome << ", cor " << cor;
        EXPECT_EQ(r.Proprios, c.proprios) << c.nome;
        EXPECT_EQ(r.BonusBencao, c.bonus) << c.nome;
    }
    // A first field holding a non-digit character makes the calculation throw a conversion error
    // instead of returning points.
    TFimDePartida ruim{"3x", 3, 0, "", 2, 1, 1, false, Donos({1})};
    EXPECT_THROW(CalcularPontos(ruim), EErroConversao);
}
