// Computer players.
#include "Robo.h"

#include <algorithm>
#include <cmath>

namespace {

// Armies from 0 to 63 on either side are computed exactly in the conquest table; ChanceConquista
// scales larger counts down to fit.
constexpr int TabelaMaxima = 64;

// Highest first; the dice are at most three.
void Ordenar(std::array<int, 3>& v, int n)
{
    // Insertion sort over the first n dice only, swapping while the later die is strictly higher,
    // so equal dice are never swapped.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && v[j] > v[j - 1]; --j)
            std::swap(v[j], v[j - 1]);
}

// The chance of every way one throw can end, by attack and defence dice: [a][d][defender losses].
struct TLances {
    // Indexed by attack dice 1..3, defence dice 1..3 and defender losses 0..3; index 0 of the dice
    // dimensions stays zero.
    std::array<std::array<std::array<double, 4>, 4>, 4> P {};
    TLances()
    {
        for (int na = 1; na <= 3; ++na)
            for (int nd = 1; nd <= 3; ++nd) {
                // Every throw is enumerated: 6^(na+nd) equally likely outcomes, e.g. 3 against 2
                // dice gives 7776.
                const int total = int(std::pow(6, na + nd));
                const int k = std::min(na, nd);
                // Each case is read as a base-6 number: the low na digits are the attack dice, the
                // next nd the defence dice, with faces 0..5, since only comparisons matter.
                for (int caso = 0; caso < total; ++caso) {
                    std::array<int, 3> a {}, d {};
                    int x = caso;
                    for (int i = 0; i < na; ++i, x /= 6)
                        a[i] = x % 6;
                    for (int i = 0; i < nd; ++i, x /= 6)
                        d[i] = x % 6;
                    Ordenar(a, na);
                    Ordenar(d, nd);
                    int perdasDefesa = 0;
                    // Highest against highest, for min(na, nd) pairs; a tie counts for the
                    // defender, and the attacker loses the k - perdasDefesa pairs he did not win.
                    for (int i = 0; i < k; ++i)
                        perdasDefesa += a[i] > d[i];
                    // Each outcome adds 1/total, so for every na, nd the losses 0..k sum to one.
                    P[na][nd][perdasDefesa] += 1.0 / total;
                }
            }
    }
};

// P[a][d] is the chance that a armies able to throw take a territory held by d armies when the
// attack goes on to the end.
struct TTabelaChances {
    std::array<std::array<double, TabelaMaxima>, TabelaMaxima> P {};
    TTabelaChances()
    {
        const TLances lances;
        // Filled with a and d increasing, so every P[a - (k - y)][d - y] read below is already
        // computed: either a smaller a, or the same a with a smaller d.
        for (int a = 0; a < TabelaMaxima; ++a)
            for (int d = 0; d < TabelaMaxima; ++d) {
                // No defenders left means conquered; no attackers against a defended territory
                // keeps the zero from the initializer.
                if (d == 0) {
                    P[a][d] = 1;
                    continue;
                }
                if (a == 0)
                    continue;
                // Every army counts as a die up to three, so callers pass the armies that may
                // attack (territory armies minus one); each throw removes exactly k armies between
                // the two sides.
                const int na = std::min(a, 3), nd = std::min(d, 3), k = std::min(na, nd);
                double p = 0;
                // y defender losses and k - y attacker losses; e.g. P[1][1] = P(1 vs 1 removes the
                // defender) × P[1][0] = 15/36 ≈ 0.417.
                for (int y = 0; y <= k; ++y)
                    p += lances.P[na][nd][y] * P[a - (k - y)][d - y];
                P[a][d] = p;
            }
    }
};

} // namespace

double ChanceConquista(int ataque, int defesa)
{
    // Built once on the first call, as a function-local static.
    static const TTabelaChances tabela;
    // Checked before the attacker so that 0 against 0 reports a sure conquest.
    if (defesa <= 0)
        return 1;
    if (ataque <= 0)
        return 0;
    // Beyond the table only the proportion matters much.
    if (ataque >= TabelaMaxima || defesa >= TabelaMaxima) {
        // The larger side is scaled to 63 and both truncated, at least 1: 126 against 42 gives
        // escala 0.5 and the table entry 63 against 21.
        const double escala = double(TabelaMaxima - 1) / std::max(ataque, defesa);
        ataque = std::max(1, int(ataque * escala));
        defesa = std::max(1, int(defesa * escala));
    }
    return tabela.P[ataque][defesa];
}

// Display name of each strength; an out-of-range value gives an empty string.
QString NomeForca(TForca forca)
{
    switch (forca) {
    case TForca::Recruta: return QStringLiteral("Recruta");
    case TForca::Veterano: return QStringLiteral("Veterano");
    case TForca::General: return QStringLiteral("General");
    }
    return {};
}

std::optional<TForca> ForcaDoComando(const QString& palavra)
{
    // Spacing and case are ignored, and each level is accepted with or without its accent.
    const QString p = palavra.trimmed().toLower();
    if (p == QLatin1String("facil") || p == QStringLiteral("fácil"))
        return TForca::Recruta;
    if (p == QLatin1String("medio") || p == QStringLiteral("médio"))
        return TForca::Veterano;
    if (p == QLatin1String("dificil") || p == QStringLiteral("difícil"))
        return TForca::General;
    return std::nullopt;
}

// FForcaNominal keeps the strength as chosen, while FForca may later rise (see Decidir); the seed
// makes the robot's random choices repeatable.
TRobo::TRobo(TForca forca, std::uint64_t semente)
    : FForcaNominal(forca), FForca(forca), FGerador(semente)
{
}

// Uniform in 0..n-1; for n of 0 or 1 it returns 0 without drawing, so the generator is not
// advanced.
int TRobo::Sorteio(int n)
{
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(FGerador);
}

TAcao TRobo::Decidir(const TPartida& p, int cor)
{
    // A long game teaches the recruit: from then on he plays as a veteran, so it ends.
    if (FForca == TForca::Recruta && p.Rodada() > 40) {
        // Resetting the prepared round forces PrepararPesos to run again, since the weights depend
        // on FForca.
        FForca = TForca::Veterano;
        FTurnoPreparado = -1;
    }
    // Weights are prepared at the first decision of each turn (round and colour on turn) and kept
    // for the rest of it, so conquests during the turn do not change them.
    if (FTurnoPreparado != p.Rodada() || FVezPreparada != p.Vez()) {
        PrepararPesos(p, cor);
        FTurnoPreparado = p.Rodada();
        FVezPreparada = p.Vez();
    }
    // Every placement step shares one handler; Inicio and Fim both answer with Avancar.
    switch (p.Etapa()) {
    case TEtapa::Inicio: return TAcao {TTipoAcao::Avancar};
    case TEtapa::Troca: return Troca(p, cor);
    case TEtapa::DistribuirTroca:
    case TEtapa::Direito:
    case TEtapa::Continentes: return Distribuicao(p, cor);
    case TEtapa::Ataque: return Ataque(p, cor);
    case TEtapa::Conquista: return Conquista(p, cor);
    case TEtapa::Movimento: return Movimento(p, cor);
    case TEtapa::Fim: break;
    }
    return TAcao {TTipoAcao::Avancar};
}

// ---- what is worth having ----

void TRobo::PrepararPesos(const TPartida& p, int cor)
{
    const TMapaJogo& mapa = MapaJogo();
    // Names for the continent indices 0..5 as the objective cases below use them.
    enum { AS, AF, EU, AN, AM, OC };
    // parte[k] is the fraction of continent k held by cor, from 0 to 1.
    std::array<double, NumeroContinentes> parte {};
    for (int k = 0; k < NumeroContinentes; ++k)
        parte[k] = double(Contar(p.Territorios(cor) & mapa.Territorios[k])) / mapa.Tamanho[k];
    FPeso.fill(0);
    FCorAlvo = 0;
    // A third continent: the one most of which is already held.
    const auto terceiro = [&](int a, int b) {
        int melhor = -1;
        for (int k = 0; k < NumeroContinentes; ++k)
            if (k != a && k != b && (melhor < 0 || parte[k] * 4 - mapa.Tamanho[k] * 0.1 > parte[melhor] * 4 - mapa.Tamanho[melhor] * 0.1))
                melhor = k;
        return melhor;
    };
    // The continents of the objective, the nearest to whole first.
    const auto querer = [&](std::initializer_list<int> ks) {
        for (int k : ks)
            FPeso[k] = FForca == TForca::General ? 2 + 4 * parte[k] : 3;
    };
    // Duels have no objective here, so they take the default branch.
    const int objetivo = p.Modo() == TModo::Normal ? p.Objetivo(cor) : 0;
    switch (objetivo) {
    case 1: querer({EU, OC}); FPeso[terceiro(EU, OC)] = 2 + 2 * parte[terceiro(EU, OC)]; break;
    case 2: querer({AS, AM}); break;
    case 3: querer({EU, AM}); FPeso[terceiro(EU, AM)] = 2 + 2 * parte[terceiro(EU, AM)]; break;
    case 5: querer({AS, AF}); break;
    case 6: querer({AN, AF}); break;
    case 8: querer({AN, OC}); break;
    default:
        // Territories or an army to destroy: continents easy to hold feed the armies.
        for (int k = 0; k < NumeroContinentes; ++k)
            FPeso[k] = 0.5 + 1.5 * parte[k] + double(mapa.Bonus[k]) / mapa.Tamanho[k] * 0.5;
        break;
    }
    // FCorAlvo stays 0 outside the normal mode and when the objective asks for territories.
    if (p.Modo() == TModo::Normal)
        FCorAlvo = p.CorADestruir(cor);
    // The weaker players keep their objective less in mind.
    if (FForca != TForca::General)
        for (double& w : FPeso)
            w = 1 + w * (FForca == TForca::Veterano ? 0.4 : 0.2);
}

double TRobo::ValorDoAlvo(const TPartida& p, int cor, int t) const
{
    const TMapaJogo& mapa = MapaJogo();
    const int k = mapa.Continente[t];
    const int dono = p.Dono(t);
    double v = 1 + FPeso[k];
    const TMascara resto = mapa.Territorios[k] & ~Bit(t);
    if ((p.Territorios(cor) & resto) == resto)
        v += mapa.Bonus[k] * (1 + FPeso[k]);
    if ((p.Territorios(dono) & mapa.Territorios[k]) == mapa.Territorios[k])
        v += mapa.Bonus[k];
    const bool general = FForca == TForca::General;
    if (dono == FCorAlvo)
        v += general ? 6 : 3;
    // Taking the last territory of an army brings its cards and spoils whoever had to destroy it.
    if (p.NumeroTerritorios(dono) == 1)
        v += dono == FCorAlvo ? 60 : (general ? 6 : 2) + 1.5 * double(p.Cartas(dono).size());
    return v;
}

int TRobo::Pressao(const TPartida& p, int cor, int t) const
{
    // Armies on neighbours whose owner Aliados does not pair with cor, minus the armies on t;
    // positive means t is outnumbered.
    int inimigos = 0;
    ParaCada(MapaJogo().Vizinhos[t], [&](int v) {
        if (!p.Aliados(p.Dono(v), cor))
            inimigos += p.Exercitos(v);
    });
    return inimigos - p.Exercitos(t);
}

// Every own neighbour of a target may throw in turn, so their armies add up; `reforco` goes to the
// strongest of `origens` that touches the target.
TRobo::TPlano TRobo::MelhorAtaque(const TPartida& p, int cor, int reforco, TMascara origens) const
{
    // Force is reforco plus every own neighbour's armies minus one: neighbours with 5 and 3 and a
    // reforco of 2 give 8; the value is ValorDoAlvo × chance of that force, kept only when it
    // beats the best so far.
    const TMapaJogo& mapa = MapaJogo();
    const TMascara minhas = p.Territorios(cor);
    TMascara alvos = 0;
    ParaCada(origens, [&](int o) { alvos |= mapa.Vizinhos[o]; });
    TPlano melhor;
    ParaCada(alvos & ~minhas, [&](int t) {
        if (p.Aliados(p.Dono(t), cor))
            return;
        int forca = reforco;
        int origem = 0;
        ParaCada(mapa.Vizinhos[t] & minhas, [&](int o) {
            forca += p.Exercitos(o) - 1;
            if ((origens & Bit(o)) && (!origem || p.Exercitos(o) > p.Exercitos(origem)))
                origem = o;
        });
        // Skipped when no territory of origens touches t, or the origin could not field one army
        // even with the reinforcement.
        if (!origem || p.Exercitos(origem) - 1 + reforco < 1)
            return;
        const double chance = ChanceConquista(forca, p.Exercitos(t));
        const double valor = ValorDoAlvo(p, cor, t) * chance;
        if (valor > melhor.Valor)
            melhor = TPlano {t, origem, valor, chance};
    });
    return melhor;
}

// ---- the steps ----

TAcao TRobo::Troca(const TPartida& p, int cor)
{
    const auto& mao = p.Cartas(cor);
    const int n = int(mao.size());
    // With five cards or more a trade is made whenever a valid set exists; a recruit otherwise
    // skips half the time.
    const bool obrigado = n >= 5;
    if (FForca == TForca::Recruta && !obrigado && Sorteio(2) == 0)
        return TAcao {TTipoAcao::Avancar};
    const TMapaJogo& mapa = MapaJogo();
    TAcao melhor {TTipoAcao::Avancar};
    int melhorNota = -1000;
    // Every set of three cards is scored: −3 per joker, +2 per card whose territory cor owns; the
    // first best valid set wins, and with none valid the answer is Avancar.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                const std::array<int, 3> cartas = {mao[a], mao[b], mao[c]};
                std::array<int, 4> s {};
                int nota = 0;
                for (int x : cartas) {
                    ++s[mapa.Simbolo[x]];
                    if (x == CartaCoringa)
                        nota -= 3;
                    else if (p.Dono(x) == cor)
                        nota += 2;
                }
                // Valid: any joker (symbol 3), three equal symbols, or one each of symbols 0, 1
                // and 2.
                const bool valida = s[3] > 0 || s[0] == 3 || s[1] == 3 || s[2] == 3 || (s[0] == 1 && s[1] == 1 && s[2] == 1);
                if (valida && nota > melhorNota) {
                    melhorNota = nota;
                    melhor = TAcao {TTipoAcao::Trocar, 0, 0, 0, cartas};
                }
            }
    return melhor;
}

TAcao TRobo::Distribuicao(const TPartida& p, int cor)
{
    const TMapaJogo& mapa = MapaJogo();
    // Between continents the lowest pending continent is chosen, matching the increasing order the
    // step requires.
    if (p.Etapa() == TEtapa::Continentes && p.ADistribuir() == 0) {
        if (p.ContinentesPendentes())
            return TAcao {TTipoAcao::Continente, __builtin_ctz(p.ContinentesPendentes())};
        return TAcao {TTipoAcao::Avancar};
    }
    const int resto = p.ADistribuir();
    if (resto == 0)
        return TAcao {TTipoAcao::Avancar};
    // Territories already at ExercitosMaximos cannot take more; in the continents step only the
    // current continent's territories count.
    TMascara minhas = 0;
    ParaCada(p.Territorios(cor), [&](int t) {
        if (p.Exercitos(t) < ExercitosMaximos)
            minhas |= Bit(t);
    });
    if (p.Etapa() == TEtapa::Continentes)
        minhas &= mapa.Territorios[p.ContinenteAtual()];
    if (!minhas)
        return TAcao {TTipoAcao::Avancar};
    TMascara fronteira = 0;
    ParaCada(minhas, [&](int t) {
        ParaCada(mapa.Vizinhos[t], [&](int v) {
            if (!p.Aliados(p.Dono(v), cor))
                fronteira |= Bit(t);
        });
    });
    // With no enemy neighbour anywhere, every candidate counts as border.
    if (!fronteira)
        fronteira = minhas;

    // Half the time a recruit puts everything on a random border territory.
    if (FForca == TForca::Recruta && Sorteio(2) == 0) {
        std::array<int, 42> lista {};
        int n = 0;
        ParaCada(fronteira, [&](int t) { lista[n++] = t; });
        return TAcao {TTipoAcao::Colocar, lista[Sorteio(n)], 0, resto};
    }

    // The army that must hold 18 territories with two armies each spreads first.
    if (FForca == TForca::General && p.Modo() == TModo::Normal && p.Objetivo(cor) == 4
        && p.NumeroTerritorios(cor) >= 18) {
        // Places one army at a time on the first candidate below two armies until 18 territories
        // hold two.
        int fortes = 0;
        int fraco = 0;
        ParaCada(p.Territorios(cor), [&](int t) {
            if (p.Exercitos(t) >= 2)
                ++fortes;
        });
        ParaCada(minhas, [&](int t) {
            if (!fraco && p.Exercitos(t) < 2)
                fraco = t;
        });
        if (fortes < 18 && fraco)
            return TAcao {TTipoAcao::Colocar, fraco, 0, 1};
    }

    // The plan assumes all armies left go to the best origin on the border.
    const TPlano plano = MelhorAtaque(p, cor, resto, fronteira);
    // The most pressed border, counted double on a continent held whole.
    int pressionado = 0;
    double maiorPressao = -1e9;
    ParaCada(fronteira, [&](int t) {
        const int k = mapa.Continente[t];
        const bool inteiro = (p.Territorios(cor) & mapa.Territorios[k]) == mapa.Territorios[k];
        // Pressure is doubled, plus the bonus, on a continent held whole: pressure 3 on a
        // continent with bonus 5 scores 11.
        const double pr = Pressao(p, cor, t) * (inteiro ? 2.0 : 1.0) + (inteiro ? mapa.Bonus[k] : 0);
        if (pr > maiorPressao) {
            maiorPressao = pr;
            pressionado = t;
        }
    });

    if (FForca != TForca::General) {
        // Everything goes to the attack origin when the odds reach 0.6 and the worst pressure does
        // not exceed the armies to place; otherwise everything defends.
        if (plano.Alvo && plano.Chance >= 0.6 && maiorPressao <= resto)
            return TAcao {TTipoAcao::Colocar, plano.Origem, 0, resto};
        return TAcao {TTipoAcao::Colocar, pressionado, 0, resto};
    }

    // General: enough on the chosen front for good odds, the rest where the border is pressed.
    if (plano.Alvo && plano.Chance >= 0.5) {
        // preciso is the fewest extra armies, up to resto, that lift the origin alone to a 0.8
        // chance against the target.
        const int base = p.Exercitos(plano.Origem) - 1;
        int preciso = 0;
        while (preciso < resto && ChanceConquista(base + preciso, p.Exercitos(plano.Alvo)) < 0.8)
            ++preciso;
        const bool defender = maiorPressao > 2 && pressionado != plano.Origem;
        // When another border is pressed above 2, only preciso (at least one) goes to the origin,
        // and the rest stays in ADistribuir for the next decision.
        const int colocar = defender ? std::max(1, preciso) : resto;
        return TAcao {TTipoAcao::Colocar, plano.Origem, 0, std::min(colocar, resto)};
    }
    return TAcao {TTipoAcao::Colocar, pressionado, 0, resto};
}

TAcao TRobo::Ataque(const TPartida& p, int cor)
{
    // Any battle under way is answered with Concluir.
    if (p.Batalha() != TBatalha::Nenhuma)
        return TAcao {TTipoAcao::Concluir};
    const TMapaJogo& mapa = MapaJogo();
    if (const int alvo = p.Alvo()) {
        // With a target and slots filled, attacks with one die per filled slot; with none filled,
        // marks the strongest own neighbour with two or more armies, or drops the target if there
        // is none.
        if (p.SlotsUsados() > 0)
            return TAcao {TTipoAcao::Atacar, 0, 0, p.SlotsUsados()};
        int origem = 0;
        ParaCada(mapa.Vizinhos[alvo] & p.Territorios(cor), [&](int o) {
            if (p.Exercitos(o) >= 2 && (!origem || p.Exercitos(o) > p.Exercitos(origem)))
                origem = o;
        });
        return origem ? TAcao {TTipoAcao::MarcarAtacante, origem} : TAcao {TTipoAcao::DesmarcarAlvo, alvo};
    }

    // A long game breaks its deadlocks: the stacks grow with the trades, and so does the daring.
    const double ousadia = 0.015 * std::max(0, p.Rodada() - 10);
    if (FForca == TForca::Recruta) {
        // Any attack that is not hopeless, the best one half of the time; now and then it stops early.
        if (Sorteio(8) == 0)
            return TAcao {TTipoAcao::Avancar};
        // A target reachable from several origins is listed once per origin, so it is drawn more
        // often; the list's size bounds it at 42 × 6.
        const double limite = std::max(0.25, 0.5 - ousadia);
        std::array<int, 42 * 6> alvos {};
        int n = 0;
        ParaCada(p.Territorios(cor), [&](int o) {
            ParaCada(mapa.Vizinhos[o], [&](int t) {
                if (!p.Aliados(p.Dono(t), cor) && ChanceConquista(p.Exercitos(o) - 1, p.Exercitos(t)) >= limite
                    && n < int(alvos.size()))
                    alvos[n++] = t;
            });
        });
        if (!n)
            return TAcao {TTipoAcao::Avancar};
        if (Sorteio(2) == 0) {
            const TPlano plano = MelhorAtaque(p, cor, 0, p.Territorios(cor));
            if (plano.Alvo && plano.Chance >= limite)
                return TAcao {TTipoAcao::MarcarAlvo, plano.Alvo};
        }
        return TAcao {TTipoAcao::MarcarAlvo, alvos[Sorteio(n)]};
    }

    const TPlano plano = MelhorAtaque(p, cor, 0, p.Territorios(cor));
    if (!plano.Alvo)
        return TAcao {TTipoAcao::Avancar};
    // E.g. a general in round 30: 0.72 − 0.3 = 0.42, below the 0.6 cap, so any plan with a chance
    // of 0.42 or more is attacked.
    double limite = (FForca == TForca::General ? 0.72 : 0.7) - ousadia;
    // The card of the turn is worth a riskier first conquest.
    if (FForca == TForca::General && !p.CartaDevida())
        limite = std::min(limite, 0.6);
    // One attack at even odds for a big prize.
    if (FForca == TForca::General && plano.Valor > 8)
        limite = std::min(limite, 0.4);
    // A fortress at the board's limit of armies holds against any single fair fight: after a
    // hundred rounds the attackers wear it down at any odds, or the game would never end.
    const double piso = p.Rodada() > 100 ? 0.0 : 0.25;
    // Below round 100 no attack is chosen under a 0.25 chance, whatever the daring.
    return plano.Chance >= std::max(limite, piso) ? TAcao {TTipoAcao::MarcarAlvo, plano.Alvo} : TAcao {TTipoAcao::Avancar};
}

TAcao TRobo::Conquista(const TPartida& p, int cor)
{
    const int alvo = p.Alvo();
    int origem = 0;
    // The origin is the strongest attack slot that can still give an army.
    for (int s : p.Atacantes())
        if (s && p.Exercitos(s) >= 2 && (!origem || p.Exercitos(s) > p.Exercitos(origem)))
            origem = s;
    const int movidos = p.MovidosNaConquista();
    // The first army always follows; each Seguir moves one army, and the moves stop at the number
    // of attack dice.
    if (movidos == 0)
        return TAcao {TTipoAcao::Seguir, origem, alvo};
    if (!origem || movidos >= p.MaximoNaConquista())
        return TAcao {TTipoAcao::Concluir};
    bool seguir;
    if (FForca == TForca::Recruta) {
        seguir = Sorteio(2) == 0;
    } else {
        // The armies go where the enemy is: forward when the origin is safe or the new land is pressed harder.
        const int pressaoOrigem = Pressao(p, cor, origem);
        const int pressaoAlvo = Pressao(p, cor, alvo);
        bool origemInterna = true;
        ParaCada(MapaJogo().Vizinhos[origem], [&](int v) { origemInterna = origemInterna && p.Aliados(p.Dono(v), cor); });
        // Others follow while the origin touches no enemy or the new territory is pressed harder
        // than the origin.
        seguir = origemInterna || pressaoAlvo > pressaoOrigem;
    }
    return seguir ? TAcao {TTipoAcao::Seguir, origem, alvo} : TAcao {TTipoAcao::Concluir};
}

TAcao TRobo::Movimento(const TPartida& p, int cor)
{
    const TMapaJogo& mapa = MapaJogo();
    // Distance of every own territory to the nearest enemy, through own land.
    std::array<int, 43> distancia;
    distancia.fill(99);
    TMascara fronteira = 0;
    ParaCada(p.Territorios(cor), [&](int t) {
        ParaCada(mapa.Vizinhos[t], [&](int v) {
            if (!p.Aliados(p.Dono(v), cor))
                fronteira |= Bit(t);
        });
    });
    TMascara camada = fronteira;
    TMascara vistos = fronteira;
    // vistos keeps each territory in its first, shortest layer.
    for (int d = 0; camada; ++d) {
        TMascara proxima = 0;
        ParaCada(camada, [&](int t) {
            distancia[t] = d;
            proxima |= mapa.Vizinhos[t] & p.Territorios(cor) & ~vistos;
        });
        vistos |= proxima;
        camada = proxima;
    }
    int origem = 0;
    int destino = 0;
    // The first interior territory with movable armies sends all of them to an own neighbour
    // nearer the enemy, if that neighbour stays below ExercitosMaximos.
    ParaCada(p.Territorios(cor) & ~fronteira, [&](int s) {
        if (origem || p.Moveis(s) == 0 || distancia[s] == 99)
            return;
        ParaCada(mapa.Vizinhos[s] & p.Territorios(cor), [&](int v) {
            if (!destino && distancia[v] < distancia[s] && p.Exercitos(v) < ExercitosMaximos - p.Moveis(s))
                destino = v;
        });
        if (destino)
            origem = s;
    });
    if (origem)
        return TAcao {TTipoAcao::Mover, origem, destino, p.Moveis(origem)};
    if (FForca == TForca::General) {
        // Along the border, spare armies go to the neighbour pressed hardest.
        int melhorGanho = 2;
        ParaCada(fronteira, [&](int s) {
            const int sobra = std::min(p.Moveis(s), -Pressao(p, cor, s));
            if (sobra <= 0)
                return;
            ParaCada(mapa.Vizinhos[s] & fronteira, [&](int v) {
                const int ganho = Pressao(p, cor, v);
                if (ganho > melhorGanho && p.Exercitos(v) < ExercitosMaximos - p.Moveis(s)) {
                    melhorGanho = ganho;
                    origem = s;
                    destino = v;
                }
            });
        });
        if (origem)
            return TAcao {TTipoAcao::Mover, origem, destino, std::min(p.Moveis(origem), -Pressao(p, cor, origem))};
    }
    return TAcao {TTipoAcao::Avancar};
}
