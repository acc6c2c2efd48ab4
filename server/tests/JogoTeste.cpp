// The rules of the engine as tables: armies by right, continents, trades, dice, battles,
// objectives, elimination and every kind of victory.
#include "Partida.h"
#include "apoio/Impressao.h"
#include "game/Tabuleiro.h"

#include <gtest/gtest.h>

namespace {

// Continent indexes, in the order used by MapaJogo's arrays and by the bits of
// ContinentesPendentes, whose bit k is 1u << k.
enum { AS, AF, EU, AN, AM, OC };

/// A refusal as text, empty when the action was applied.
QString R(const char* recusa) { return recusa ? QString::fromUtf8(recusa) : QString(); }

/// A game of the given colours, past its first round, on turn the first colour at its start, the
/// whole board owned by `resto` with one army each.
TPartida Partida(std::vector<int> cores, TModo modo = TModo::Normal, int resto = 0)
{
    // Each call builds a fresh game, so cases never share state.
    TPartida p(cores, modo, 1);
    p.DefinirRodada(2);
    // Every territory starts with the resto colour, or the last colour when resto is 0, with one
    // army. The first colour then holds only what a test places for it.
    for (int t = 1; t <= NumeroTerritorios; ++t)
        p.Arrumar(t, resto ? resto : cores.back(), 1);
    return p;
}

void DarContinente(TPartida& p, int k, int cor, int exercitos = 1)
{
    // Gives every territory of continent k to the colour, which lets objective and bonus tests
    // complete a continent in one call.
    ParaCada(MapaJogo().Territorios[k], [&](int t) { p.Arrumar(t, cor, exercitos); });
}

void DarTerritorios(TPartida& p, int n, int cor)
{
    // Territories are numbered from 1, so this gives territories 1 to n.
    for (int t = 1; t <= n; ++t)
        p.Arrumar(t, cor, 1);
}

/// Places everything by right and on the continents, up to the attack step.
void AteOAtaque(TPartida& p, int cor)
{
    // A colour with no territory is given territory 1, so it has a place to receive armies by
    // right.
    if (!p.Territorios(cor))
        p.Arrumar(1, cor, 1);
    ASSERT_EQ(R(p.Avancar(cor)), QString());
    while (p.Etapa() != TEtapa::Ataque) {
        // Pending continents are chosen lowest bit first. With South America and Oceania pending
        // (bits 4 and 5), ctz gives 4, which is the order the engine requires.
        if (p.Etapa() == TEtapa::Continentes && p.ADistribuir() == 0 && p.ContinentesPendentes()) {
            ASSERT_EQ(R(p.EscolherContinente(cor, __builtin_ctz(p.ContinentesPendentes()))), QString());
            continue;
        }
        if (p.ADistribuir() > 0) {
            // Every army to place goes on the lowest own territory. During the continent stage,
            // that territory must belong to the current continent.
            int t = 1;
            while (p.Dono(t) != cor || (p.Etapa() == TEtapa::Continentes && MapaJogo().Continente[t] != p.ContinenteAtual()))
                ++t;
            // Placing the whole remainder at once empties ADistribuir, so the next pass can
            // advance or choose a continent.
            ASSERT_EQ(R(p.Colocar(cor, t, p.ADistribuir())), QString());
            continue;
        }
        ASSERT_EQ(R(p.Avancar(cor)), QString());
    }
}

// The parsed dice are dereferenced without a check, so every text given here must be valid dice.
TDados D(const char* texto) { return *TDados::Ler(QString::fromLatin1(texto)); }

} // namespace

TEST(Regras, ExercitosPorDireitoMetadeDosTerritoriosNoMinimoTres)
{
    const struct {
        int Territorios, Direito;
    } casos[] = {{1, 3}, {5, 3}, {7, 3}, {8, 4}, {13, 6}, {20, 10}, {41, 20}};
    for (const auto& caso : casos) {
        TPartida p = Partida({1, 2});
        DarTerritorios(p, caso.Territorios, 1);
        ASSERT_EQ(R(p.Avancar(1)), QString());
        EXPECT_EQ(p.Etapa(), TEtapa::Direito);
        EXPECT_EQ(p.ADistribuir(), caso.Direito) << caso.Territorios;
        // Leaving the right stage is refused while armies are still unplaced.
        EXPECT_NE(p.Avancar(1), nullptr) << "armies left";
    }
}

TEST(Regras, ContinentesUmDeCadaVezNaOrdemComSeuBonus)
{
    // Bonus per continent in enum order. Asia gives 7, and South America and Oceania give 2 each.
    const int bonus[] = {7, 3, 5, 5, 2, 2};
    for (int k = 0; k < NumeroContinentes; ++k)
        EXPECT_EQ(MapaJogo().Bonus[k], bonus[k]);
    TPartida p = Partida({1, 2});
    DarContinente(p, OC, 1);
    DarContinente(p, AM, 1);
    ASSERT_EQ(R(p.Avancar(1)), QString());
    // Asking for 99 on territory 7 succeeds, but only the armies left by right are placed.
    ASSERT_EQ(R(p.Colocar(1, 7, 99)), QString()); // cut to what is left
    EXPECT_EQ(p.ADistribuir(), 0);
    ASSERT_EQ(R(p.Avancar(1)), QString());
    ASSERT_EQ(p.Etapa(), TEtapa::Continentes);
    // Both held continents are pending, as bits AM and OC.
    EXPECT_EQ(p.ContinentesPendentes(), (1u << AM) | (1u << OC));
    EXPECT_NE(p.EscolherContinente(1, OC), nullptr) << "South America comes first";
    ASSERT_EQ(R(p.EscolherContinente(1, AM)), QString());
    // The South America bonus (2) is now the amount to place.
    EXPECT_EQ(p.ADistribuir(), 2);
    EXPECT_NE(p.Colocar(1, 7, 1), nullptr) << "Oceania is not the continent being placed";
    EXPECT_NE(p.Avancar(1), nullptr);
    // Territory 9 belongs to South America. Placing there empties the bonus, and Oceania can be
    // chosen next.
    ASSERT_EQ(R(p.Colocar(1, 9, 2)), QString());
    ASSERT_EQ(R(p.EscolherContinente(1, OC)), QString());
    ASSERT_EQ(R(p.Colocar(1, 28, 2)), QString());
    ASSERT_EQ(R(p.Avancar(1)), QString());
    EXPECT_EQ(p.Etapa(), TEtapa::Ataque);
}

TEST(Regras, TrocasValidasValoresEDoisNoTerritorioProprio)
{
    // Symbols: 1 T, 3 B, 6 Q, 2 T, 5 B, 8 Q, 43 joker.
    const struct {
        std::array<int, 3> Cartas;
        bool Valida;
    } casos[] = {
        {{1, 2, 4}, true},   // three T
        {{3, 5, 9}, true},   // three B
        {{1, 3, 6}, true},   // one of each
        {{1, 2, 43}, true},  // a joker
        {{1, 2, 3}, false},  // T T B
        {{3, 5, 6}, false},  // B B Q
    };
    for (const auto& caso : casos) {
        TPartida p = Partida({1, 2});
        for (int c : caso.Cartas)
            ASSERT_TRUE(p.DarCarta(1, c));
        // Colour 1 gets the territory on the first card, so the trade's extra armies land on it: 1
        // + 2 = 3.
        p.Arrumar(caso.Cartas[0], 1, 1);
        ASSERT_EQ(R(p.Avancar(1)), QString());
        ASSERT_EQ(p.Etapa(), TEtapa::Troca);
        const char* recusa = p.Trocar(1, caso.Cartas);
        EXPECT_EQ(recusa == nullptr, caso.Valida) << caso.Cartas[0] << caso.Cartas[1] << caso.Cartas[2];
        if (caso.Valida) {
            // The first trade of the game is worth 4. After the trade, ADistribuir holds the trade
            // value alone.
            EXPECT_EQ(p.ADistribuir(), 4);
            EXPECT_EQ(p.Exercitos(caso.Cartas[0]), 3);
            EXPECT_TRUE(p.Cartas(1).empty());
        }
    }
    // Cards not in the hand, and the compulsory trade with five.
    TPartida p = Partida({1, 2});
    for (int c : {1, 2, 3, 5, 6})
        ASSERT_TRUE(p.DarCarta(1, c));
    ASSERT_EQ(R(p.Avancar(1)), QString());
    // Card 4 is not in this hand, so the trade is refused.
    EXPECT_NE(p.Trocar(1, {1, 2, 4}), nullptr);
    EXPECT_STREQ(p.Avancar(1), "Com 5 cartas ou mais a troca é obrigatória.");
}

TEST(Regras, ValorDasTrocasAoLongoDaPartida)
{
    const int esperados[] = {4, 6, 8, 10, 12, 15, 20, 25};
    TPartida p = Partida({1, 2});
    // Colour 1 holds territories 1 to 21, and colour 2 keeps the rest.
    for (int t = 1; t <= 21; ++t)
        p.Arrumar(t, 1, 1);
    p.DefinirObjetivo(1, 2);
    p.DefinirObjetivo(2, 2);
    const int cartas[][3] = {{1, 2, 4}, {3, 5, 9}, {6, 8, 10}, {7, 11, 13}, {12, 15, 17}, {14, 18, 21}, {16, 20, 27}, {19, 23, 24}};
    // Each round hands three cards to the colour on turn and has it trade them. EncerrarVez then
    // passes the turn, so trades alternate between the two colours while the value keeps growing.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p.ValorProximaTroca(), esperados[i]) << i;
        for (int c : cartas[i])
            ASSERT_TRUE(p.DarCarta(p.Vez(), c)) << c;
        const int cor = p.Vez();
        ASSERT_EQ(R(p.Avancar(cor)), QString());
        ASSERT_EQ(R(p.Trocar(cor, {cartas[i][0], cartas[i][1], cartas[i][2]})), QString()) << i;
        EXPECT_EQ(p.ADistribuir(), esperados[i]);
        p.EncerrarVez();
    }
    // The counter counts every trade, whichever colour made it.
    EXPECT_EQ(p.Trocas(), 8);
}

TEST(Regras, DadosDoAtaqueSaoOsExercitosMenosUmAteTres)
{
    const struct {
        int Exercitos, Dados;
    } casos[] = {{2, 1}, {3, 2}, {4, 3}, {9, 3}};
    for (const auto& caso : casos) {
        TPartida p = Partida({1, 2});
        p.Arrumar(1, 1, caso.Exercitos); // Africa do Sul, next to Congo (14)
        AteOAtaque(p, 1);
        // AteOAtaque placed its armies on territory 1, so the count is reset to the case's value.
        p.Arrumar(1, 1, caso.Exercitos);
        ASSERT_EQ(R(p.MarcarAlvo(1, 14)), QString());
        ASSERT_EQ(R(p.MarcarAtacante(1, 1)), QString());
        // Marking the attacker fills one slot per die it may roll.
        EXPECT_EQ(p.SlotsUsados(), caso.Dados);
        EXPECT_NE(p.AnunciarAtaque(1, caso.Dados + 1), nullptr);
        ASSERT_EQ(R(p.AnunciarAtaque(1, caso.Dados)), QString());
        // The dice thrown must match the count announced: two dice when one was announced,
        // otherwise one.
        EXPECT_NE(p.LancarAtaque(1, 14, D(caso.Dados == 1 ? "66" : "6")), nullptr) << "dice other than announced";
    }
    // Neighbours only, own attackers only, a single army never attacks.
    TPartida p = Partida({1, 2});
    AteOAtaque(p, 1);
    p.Arrumar(1, 1, 3);
    // Territory 40 is not a neighbour and territory 1 is the player's own, so both are refused as
    // targets.
    EXPECT_NE(p.MarcarAlvo(1, 40), nullptr);
    EXPECT_NE(p.MarcarAlvo(1, 1), nullptr);
    ASSERT_EQ(R(p.MarcarAlvo(1, 14)), QString());
    p.Arrumar(24, 1, 1);
    // Territory 24 has a single army and 36 belongs to another colour, so neither can attack.
    EXPECT_NE(p.MarcarAtacante(1, 24), nullptr);
    EXPECT_NE(p.MarcarAtacante(1, 36), nullptr);
}

TEST(Regras, BatalhaMaiorContraMaiorEmpateDaDefesa)
{
    const struct {
        const char* Ataque;
        const char* Defesa;
        int DefesaAntes;
        int PerdasAtaque, PerdasDefesa;
        bool Conquista;
    } casos[] = {
        {"65", "666", 3, 2, 0, false},
        {"65", "54", 2, 0, 2, true},
        {"65", "543", 3, 0, 2, false},
        {"632", "5", 1, 0, 1, true},
        {"444", "443", 3, 2, 1, false},
        {"1", "6", 1, 1, 0, false},
    };
    for (const auto& caso : casos) {
        TPartida p = Partida({1, 2});
        AteOAtaque(p, 1);
        // With 4 armies the attacker starts with 3 dice. The loop below unmarks slots until the
        // count matches this case's dice.
        p.Arrumar(1, 1, 4);
        p.Arrumar(14, 2, caso.DefesaAntes);
        const int n = int(strlen(caso.Ataque));
        ASSERT_EQ(R(p.MarcarAlvo(1, 14)), QString());
        ASSERT_EQ(R(p.MarcarAtacante(1, 1)), QString());
        while (p.SlotsUsados() > n) {
            ASSERT_EQ(R(p.DesmarcarAtacante(1, 1)), QString());
        }
        ASSERT_EQ(R(p.AnunciarAtaque(1, n)), QString());
        ASSERT_EQ(R(p.LancarAtaque(1, 14, D(caso.Ataque))), QString());
        // The defence rolls as many dice as it has armies, up to 3. With one army, two dice are
        // refused.
        EXPECT_NE(p.LancarDefesa(2, 14, D(caso.DefesaAntes == 1 ? "66" : "6")), nullptr) << "defence dice follow the armies";
        ASSERT_EQ(R(p.LancarDefesa(2, 14, D(caso.Defesa))), QString());
        // A report against the dice is refused; the true ones pass.
        const bool primeiro = caso.Ataque[0] > caso.Defesa[0];
        EXPECT_NE(p.Relatar(1, !primeiro, primeiro ? 1 : 14), nullptr);
        // Dice are compared highest against highest, and ties go to the defence. For 444 against
        // 443, the first two pairs (4 against 4) cost the attack 2, and 4 against 3 costs the
        // defence 1.
        p.ResolverBatalha();
        EXPECT_EQ(p.Exercitos(1), 4 - caso.PerdasAtaque) << caso.Ataque << "x" << caso.Defesa;
        EXPECT_EQ(p.Exercitos(14), caso.DefesaAntes - caso.PerdasDefesa) << caso.Ataque << "x" << caso.Defesa;
        EXPECT_EQ(p.Etapa() == TEtapa::Conquista, caso.Conquista);
        if (caso.Conquista) {
            EXPECT_EQ(p.Dono(14), 1);
            EXPECT_NE(p.ConcluirAtaque(1), nullptr) << "one army must go in";
            // Seguir moves one army per call, up to as many armies as dice were thrown.
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(R(p.Seguir(1, 1, 14)), QString());
            }
            EXPECT_NE(p.Seguir(1, 1, 14), nullptr) << "no more than the dice";
            ASSERT_EQ(R(p.ConcluirAtaque(1)), QString());
            EXPECT_TRUE(p.CartaDevida());
        }
    }
}

TEST(Regras, MovimentoUmaVezPorTurnoETodoTerritorioFicaComUm)
{
    TPartida p = Partida({1, 2});
    AteOAtaque(p, 1);
    // Territories 1, 14 and 24 are the player's own, with 5, 1 and 1 armies.
    p.Arrumar(1, 1, 5);
    p.Arrumar(14, 1, 1);
    p.Arrumar(24, 1, 1);
    ASSERT_EQ(R(p.Avancar(1)), QString());
    ASSERT_EQ(p.Etapa(), TEtapa::Movimento);
    EXPECT_NE(p.Mover(1, 1, 5, 1), nullptr) << "not own";
    EXPECT_NE(p.Mover(1, 24, 14, 1), nullptr) << "not neighbours / a single army";
    // Asking to move 10 moves 4, the most that leaves one army on territory 1.
    ASSERT_EQ(R(p.Mover(1, 1, 14, 10)), QString()); // cut to 4
    EXPECT_EQ(p.Exercitos(1), 1);
    EXPECT_EQ(p.Exercitos(14), 5);
    // Armies that moved this turn cannot be moved on.
    EXPECT_NE(p.Mover(1, 14, 1, 1), nullptr) << "armies that moved stay this turn";
}

TEST(Regras, ObjetivosCumpridosENao)
{
    // Builds a setup that gives colour 1 each continent listed. The list is copied into the
    // lambda, so the setup outlives the call.
    const auto continentes = [](std::initializer_list<int> lista) {
        return [ks = std::vector<int>(lista)](TPartida& p) {
            for (int k : ks)
                DarContinente(p, k, 1);
        };
    };
    const struct {
        int Objetivo;
        std::function<void(TPartida&)> Arrumar;
        bool Cumprido;
    } casos[] = {
        {1, continentes({EU, OC}), false},
        {1, continentes({EU, OC, AM}), true},
        {2, continentes({AS, AM}), true},
        {2, continentes({AS}), false},
        {3, continentes({EU, AM, OC}), true},
        {3, continentes({EU, AM}), false},
        {4, [](TPartida& p) { for (int t = 1; t <= 18; ++t) p.Arrumar(t, 1, 2); }, true},
        {4, [](TPartida& p) { for (int t = 1; t <= 18; ++t) p.Arrumar(t, 1, t == 18 ? 1 : 2); }, false},
        {5, continentes({AS, AF}), true},
        {6, continentes({AN, AF}), true},
        {6, continentes({AN, AS}), false},
        {7, [](TPartida& p) { DarTerritorios(p, 24, 1); }, true},
        {7, [](TPartida& p) { DarTerritorios(p, 23, 1); }, false},
        {8, continentes({AN, OC}), true},
        // Destroy colour 2, still on the board: 24 territories are not enough.
        {10, [](TPartida& p) { DarTerritorios(p, 30, 1); }, false},
        // Destroy an absent colour (5) or one's own (1): 24 territories.
        {13, [](TPartida& p) { DarTerritorios(p, 24, 1); }, true},
        {9, [](TPartida& p) { DarTerritorios(p, 24, 1); }, true},
        {9, [](TPartida& p) { DarTerritorios(p, 20, 1); }, false},
    };
    for (const auto& caso : casos) {
        // The board belongs to colour 3, and territory 42 goes to colour 2, so colour 2 is still
        // on the board for the destroy objectives.
        TPartida p = Partida({1, 2, 3}, TModo::Normal, 3);
        p.Arrumar(42, 2, 1);
        p.DefinirObjetivo(1, caso.Objetivo);
        caso.Arrumar(p);
        EXPECT_EQ(p.ObjetivoCumprido(1), caso.Cumprido) << "objetivo " << caso.Objetivo;
    }
}

// Colour 1 takes the last territory of colour 2: 2 is out, his cards go to 1, and each kind of
// game decides differently.
TEST(Regras, EliminacaoPassaAsCartasEDecideAVitoria)
{
    const struct {
        TModo Modo;
        std::vector<int> Cores;
        int Objetivo;
        bool Vence;
        int Tipo;
    } casos[] = {
        {TModo::Normal, {1, 2, 3}, 10, true, 0},  // destroy colour 2
        {TModo::Normal, {1, 2, 3}, 2, false, 0},  // Asia and South America
        {TModo::Duelo1x1, {1, 2}, 0, true, 1},
        {TModo::Duelo2x2, {1, 2, 3, 4}, 0, false, 2}, // 4 still stands
    };
    for (const auto& caso : casos) {
        // Territory 14 is colour 2's only territory, so taking it eliminates colour 2.
        TPartida p = Partida(caso.Cores, caso.Modo, 3);
        if (caso.Objetivo)
            p.DefinirObjetivo(1, caso.Objetivo);
        if (caso.Modo == TModo::Duelo1x1) {
            // There is no colour 3 in a duel, so the whole board goes to colour 1 first.
            for (int t = 1; t <= NumeroTerritorios; ++t)
                p.Arrumar(t, 1, 1);
        }
        if (caso.Modo == TModo::Duelo2x2)
            p.Arrumar(40, 4, 1);
        p.Arrumar(14, 2, 1);
        ASSERT_TRUE(p.DarCarta(2, 43));
        ASSERT_TRUE(p.DarCarta(2, 7));
        AteOAtaque(p, 1);
        p.Arrumar(1, 1, 4);
        ASSERT_EQ(R(p.MarcarAlvo(1, 14)), QString());
        ASSERT_EQ(R(p.MarcarAtacante(1, 1)), QString());
        ASSERT_EQ(R(p.AnunciarAtaque(1, 3)), QString());
        ASSERT_EQ(R(p.LancarAtaque(1, 14, D("666"))), QString());
        ASSERT_EQ(R(p.LancarDefesa(2, 14, D("1"))), QString());
        // A true report of the conquest applies the battle here, in place of ResolverBatalha.
        ASSERT_EQ(R(p.Relatar(1, true, 14)), QString());
        EXPECT_TRUE(p.Eliminado(2));
        EXPECT_EQ(p.EliminadoPor(2), 1);
        EXPECT_TRUE(p.Cartas(2).empty());
        // The eliminated colour's cards move to the conqueror in the order they were held.
        EXPECT_EQ(p.Cartas(1), (std::vector<std::int8_t>{43, 7}));
        EXPECT_FALSE(p.Terminada()) << "the conquest counts with its first army in";
        ASSERT_EQ(R(p.Seguir(1, 1, 14)), QString());
        EXPECT_EQ(p.Terminada(), caso.Vence) << int(caso.Modo);
        if (caso.Vence) {
            // When the game ends, the winner is first in the order and the eliminated colour is
            // last.
            const TResultado r = p.Resultado();
            EXPECT_EQ(r.Vencedor, 1);
            EXPECT_EQ(r.Tipo, caso.Tipo);
            EXPECT_EQ(r.Ordem.front(), 1);
            EXPECT_EQ(r.Ordem.back(), 2);
            EXPECT_TRUE(p.VerificarInvariantes().isEmpty()) << p.VerificarInvariantes().toStdString();
            // Once the game is over, the turn can no longer be advanced.
            EXPECT_NE(p.Avancar(1), nullptr);
        }
    }
    // Someone else destroys the army colour 3 had to destroy: colour 3 needs 24 territories.
    TPartida p = Partida({1, 2, 3}, TModo::Normal, 3);
    p.DefinirObjetivo(3, 10);
    p.Arrumar(14, 2, 1);
    AteOAtaque(p, 1);
    p.Arrumar(1, 1, 4);
    p.MarcarAlvo(1, 14);
    p.MarcarAtacante(1, 1);
    p.AnunciarAtaque(1, 3);
    p.LancarAtaque(1, 14, D("666"));
    p.LancarDefesa(2, 14, D("1"));
    p.ResolverBatalha();
    // Colour 1 eliminated colour 2, so colour 3 no longer has a colour to destroy.
    EXPECT_EQ(p.CorADestruir(3), 0);
    EXPECT_TRUE(p.ObjetivoCumprido(3)) << "colour 3 holds 40 territories";
}

TEST(Regras, PontosComoAJanelaDeVitoriaConta)
{
    // Four players; 3 wins a normal game, 2 was eliminated first.
    TPartida p = Partida({1, 2, 3, 4}, TModo::Normal, 3);
    // Colours 1 and 4 each hold one territory. Colour 2 holds none and scores 0.
    p.Arrumar(1, 1, 1);
    p.Arrumar(2, 4, 1);
    TResultado r;
    r.Ordem = {3, 1, 4, 2};
    r.Vencedor = 3;
    r.Tipo = 0;
    const auto pontos = PontosDaPartida(p, r);
    // A win in a 4-player game is 200 * 3 + 100 = 700. Losers still on the board get 100.
    EXPECT_EQ(pontos[3], 700);
    EXPECT_EQ(pontos[1], 100);
    EXPECT_EQ(pontos[4], 100);
    EXPECT_EQ(pontos[2], 0);
    // Type 2 is the team game, and its winner, colour 4, gets 2000.
    r.Tipo = 2;
    r.Vencedor = 4;
    const auto equipe = PontosDaPartida(p, r);
    EXPECT_EQ(equipe[4], 2000);
    EXPECT_EQ(equipe[2], 0) << "no territory, no points";
    EXPECT_EQ(equipe[1], 100);
}
