// The rules of one game.
#include "Partida.h"

#include "game/Tabuleiro.h"

#include <algorithm>

namespace {

// Refusals, as the player reads them.
constexpr const char* ForaDaVez = "Não é a sua vez.";
constexpr const char* EtapaErrada = "Isso não pode ser feito nesta etapa do turno.";
constexpr const char* TerritorioInvalido = "Território inválido.";
constexpr const char* NaoEhSeu = "Esse território não é seu.";
constexpr const char* PartidaTerminada = "A partida já terminou.";

// Territory numbers run from 1 to NumeroTerritorios. The value 0 means "none", both in FAlvo and
// in FSlots, so every check against 0 depends on 0 staying out of this range.
bool TerritorioOk(int t) { return t >= 1 && t <= NumeroTerritorios; }

} // namespace

// Accepts one to three characters, each from 1 to 6, in non-increasing order, which is the order
// Rolar produces. For example, "641" gives N=3 and V={6,4,1}, while "146" is refused because 4 > 1
// at the second digit. Empty or longer text gives nullopt.
std::optional<TDados> TDados::Ler(const QString& texto)
{
    if (texto.isEmpty() || texto.size() > 3)
        return std::nullopt;
    TDados d;
    d.N = int(texto.size());
    for (int i = 0; i < d.N; ++i) {
        const QChar c = texto[i];
        if (c < QLatin1Char('1') || c > QLatin1Char('6'))
            return std::nullopt;
        d.V[i] = c.unicode() - '0';
        if (i > 0 && d.V[i] > d.V[i - 1])
            return std::nullopt;
    }
    return d;
}

// Packs the dice as decimal digits in their stored order, so {6,4,1} becomes 641 and zero dice
// become 0. The result is the payload of the DadosLancados events.
int TDados::Numero() const
{
    int n = 0;
    for (int i = 0; i < N; ++i)
        n = n * 10 + V[i];
    return n;
}

// For any value that Ler accepted, this rebuilds the same text.
QString TDados::Texto() const
{
    QString s;
    for (int i = 0; i < N; ++i)
        s += QChar(u'0' + V[i]);
    return s;
}

// The generator is drawn from in a fixed order: the territory deal, then the deck, then the normal
// objectives. Reordering these steps changes the game that a given seed produces.
TPartida::TPartida(std::vector<int> ordem, TModo modo, std::uint64_t semente)
    : FModo(modo), FGerador(semente), FOrdem(std::move(ordem))
{
    for (int cor : FOrdem)
        FSentado[cor] = true;

    // The territories are dealt one at a time around the table, from a shuffled pile.
    std::array<int, ::NumeroTerritorios> pilha;
    for (int t = 1; t <= ::NumeroTerritorios; ++t)
        pilha[t - 1] = t;
    std::shuffle(pilha.begin(), pilha.end(), FGerador);
    // Territory pilha[i] goes to seat i % size. With four seats, 42 = 4*10 + 2, so the first two
    // seats get 11 territories and the others get 10. Every territory starts with one army.
    for (int i = 0; i < ::NumeroTerritorios; ++i) {
        const int t = pilha[i];
        const int cor = FOrdem[i % FOrdem.size()];
        FDono[t] = std::int8_t(cor);
        FExercitos[t] = 1;
        FMascara[cor] |= Bit(t);
    }

    // The 42 territory cards plus two jokers make the CartasNoBaralho that VerificarInvariantes
    // counts.
    for (int c = 1; c <= ::NumeroTerritorios; ++c)
        FBaralho.push_back(std::int8_t(c));
    FBaralho.push_back(CartaCoringa);
    FBaralho.push_back(CartaCoringa);
    std::shuffle(FBaralho.begin(), FBaralho.end(), FGerador);

    if (FModo == TModo::Normal) {
        std::array<int, ObjetivosNormais> objetivos;
        for (int i = 0; i < ObjetivosNormais; ++i)
            objetivos[i] = i + 1;
        std::shuffle(objetivos.begin(), objetivos.end(), FGerador);
        // Each seated colour gets a different objective from the shuffled list. Seats beyond
        // FOrdem.size() take nothing.
        for (std::size_t i = 0; i < FOrdem.size(); ++i)
            FObjetivo[FOrdem[i]] = objetivos[i];
    } else if (FModo == TModo::Duelo1x1 && FOrdem.size() == 2) {
        // The card of the other army: destroying it is the duel.
        FObjetivo[FOrdem[0]] = 8 + FOrdem[1];
        // Objectives 9 to 14 encode a colour plus 8. For colours 2 and 5, colour 2 gets 13 and
        // colour 5 gets 10, and CorADestruir subtracts 8 to get the colour back.
        FObjetivo[FOrdem[1]] = 8 + FOrdem[0];
    }
    IniciarVez(FOrdem.front());
}

// In the team duels, colours are grouped by parity: 1, 3 and 5 play against 2, 4 and 6. In the
// other modes a colour is allied only with itself.
bool TPartida::Aliados(int a, int b) const
{
    if (a == b)
        return true;
    if (FModo == TModo::Duelo2x2 || FModo == TModo::Duelo3x3)
        return a % 2 == b % 2;
    return false;
}

// FTrocas counts trades across all players. Trocar reads this value before incrementing the count.
int TPartida::ValorProximaTroca() const
{
    return std::min(BonusTroca(FTrocas), BonusTrocaMaximo);
}

// The number of filled slots is the number of attack dice. A territory with 3 armies fills two
// slots.
int TPartida::SlotsUsados() const
{
    return int(std::count_if(FSlots.begin(), FSlots.end(), [](int s) { return s != 0; }));
}

// The defender rolls one die per army on the target, at most three. For example, 2 armies give 2
// dice. With no target marked, the result is 0.
int TPartida::DadosDefesaDevidos() const
{
    return FAlvo ? std::min(3, FExercitos[FAlvo]) : 0;
}

// One army always stays home, and armies that arrived this turn cannot move again. With 5 armies
// of which 2 arrived, 2 may leave. The result never goes below 0.
int TPartida::Moveis(int t) const
{
    return std::max(0, FExercitos[t] - 1 - FChegaram[t]);
}

// Colours and territories fit in int8. The n argument stays int because it can carry packed dice
// such as 641.
void TPartida::Evento(TTipoEvento tipo, int cor, int a, int b, int n)
{
    if (RegistrarEventos)
        Eventos.push_back(TEvento {tipo, std::int8_t(cor), std::int8_t(a), std::int8_t(b), n});
}

// The count is clamped to 0..3, and an insertion sort puts the highest die first. Rolls of 2, 6, 4
// become 6, 4, 2, which lets AplicarResultado compare attack and defence pair by pair.
TDados TPartida::Rolar(int n)
{
    std::uniform_int_distribution<int> dado(1, 6);
    TDados d;
    d.N = std::clamp(n, 0, 3);
    for (int i = 0; i < d.N; ++i)
        d.V[i] = dado(FGerador);
    for (int i = 1; i < d.N; ++i)
        for (int j = i; j > 0 && d.V[j] > d.V[j - 1]; --j)
            std::swap(d.V[j], d.V[j - 1]);
    return d;
}

// The checks run in a fixed order: game over, then turn, then stage, and the battle state only
// when one is given. The first failure is returned, and null means allowed.
const char* TPartida::Conferir(int cor, TEtapa etapa, std::optional<TBatalha> batalha) const
{
    if (FEtapa == TEtapa::Fim)
        return PartidaTerminada;
    if (!VezDe(cor))
        return ForaDaVez;
    if (FEtapa != etapa || (batalha && FBatalha != *batalha))
        return EtapaErrada;
    return nullptr;
}

// ---- the course of a turn ----

void TPartida::IniciarVez(int cor)
{
    // Clears every per-turn field. Zeroing FChegaram makes Moveis count afresh for the new player.
    FVez = cor;
    FEtapa = TEtapa::Inicio;
    FConquistou = false;
    FCartaDada = false;
    FADistribuir = 0;
    FContinenteAtual = -1;
    FPendentes = 0;
    FChegaram.fill(0);
    FAlvo = 0;
    FSlots.fill(0);
    FBatalha = TBatalha::Nenhuma;
    Evento(TTipoEvento::Vez, cor);
}

// After trade armies are placed, holding five or more cards forces another trade. Otherwise the
// turn proceeds to the normal placement.
void TPartida::AposTroca()
{
    if (FCartas[FVez].size() >= 5) {
        FEtapa = TEtapa::Troca;
        Evento(TTipoEvento::Troca, FVez);
    } else {
        EntrarDireito();
    }
}

void TPartida::EntrarDireito()
{
    FEtapa = TEtapa::Direito;
    // The player gets half their territories, but never fewer than 3. With 11 territories that is
    // 5; with 5 territories it is 3.
    FADistribuir = std::max(3, NumeroTerritorios(FVez) / 2);
    Evento(TTipoEvento::Direito, FVez, 0, 0, FADistribuir);
}

// Also runs after each finished battle through ConcluirAtaque. Clearing the target and slots here
// makes every new attack start unmarked. In round 1 both attack and movement are skipped.
void TPartida::EntrarAtaque()
{
    // The first round only places armies.
    if (FRodada == 1) {
        FimDaVez();
        return;
    }
    FEtapa = TEtapa::Ataque;
    FAlvo = 0;
    FSlots.fill(0);
    FBatalha = TBatalha::Nenhuma;
    Evento(TTipoEvento::Ataque, FVez);
}

// The owed card is handed out before the turn passes. Wrapping to seat index 0 starts a new round
// even when that seat is eliminated and skipped. If every other seat is eliminated, the loop finds
// the current player again.
void TPartida::FimDaVez()
{
    if (FConquistou && !FCartaDada)
        PedirCarta(FVez);
    const int n = int(FOrdem.size());
    for (int passo = 1; passo <= n; ++passo) {
        const int i = (FIndiceVez + passo) % n;
        if (i == 0) {
            ++FRodada;
            Evento(TTipoEvento::NovaRodada, 0, 0, 0, FRodada);
        }
        if (!FEliminado[FOrdem[i]]) {
            FIndiceVez = i;
            IniciarVez(FOrdem[i]);
            return;
        }
    }
}

// The stages run in this order: Inicio goes to Troca (with 3+ cards) or Direito. Troca goes to
// Direito unless 5+ cards are held. DistribuirTroca goes back through AposTroca. Direito goes to
// Continentes when whole continents are owned, else to Ataque. Continentes goes to Ataque. Ataque
// goes to Movimento. Movimento goes to the next player.
const char* TPartida::Avancar(int cor)
{
    if (FEtapa == TEtapa::Fim)
        return PartidaTerminada;
    if (!VezDe(cor))
        return ForaDaVez;
    switch (FEtapa) {
    case TEtapa::Inicio:
        if (FCartas[cor].size() >= 3) {
            FEtapa = TEtapa::Troca;
            Evento(TTipoEvento::Troca, cor);
        } else {
            EntrarDireito();
        }
        return nullptr;
    case TEtapa::Troca:
        if (FCartas[cor].size() >= 5)
            return "Com 5 cartas ou mais a troca é obrigatória.";
        EntrarDireito();
        return nullptr;
    case TEtapa::DistribuirTroca:
    case TEtapa::Direito:
        // Unplaced armies block advancing only while some territory can still take one. If every
        // own territory is at ExercitosMaximos, the leftover armies are dropped.
        if (FADistribuir > 0 && CabeMais(cor))
            return "Ainda há exércitos para distribuir.";
        if (FEtapa == TEtapa::DistribuirTroca) {
            AposTroca();
            return nullptr;
        }
        FPendentes = 0;
        // Bit k is set for each continent owned whole. Owning continents 1 and 4 gives 0b10010,
        // which is 18.
        for (int k = 0; k < NumeroContinentes; ++k)
            if ((FMascara[cor] & MapaJogo().Territorios[k]) == MapaJogo().Territorios[k])
                FPendentes |= 1u << k;
        if (FPendentes) {
            FEtapa = TEtapa::Continentes;
            FContinenteAtual = -1;
            Evento(TTipoEvento::Continentes, cor, 0, 0, int(FPendentes));
        } else {
            EntrarAtaque();
        }
        return nullptr;
    case TEtapa::Continentes:
        // Every pending continent must have been chosen and its bonus placed before attacking.
        if ((FADistribuir > 0 && CabeMais(cor)) || FPendentes)
            return "Ainda há exércitos de continente para distribuir.";
        EntrarAtaque();
        return nullptr;
    case TEtapa::Ataque:
        if (FBatalha != TBatalha::Nenhuma && FBatalha != TBatalha::Concluida)
            return "Termine o ataque em curso primeiro.";
        FEtapa = TEtapa::Movimento;
        FAlvo = 0;
        FSlots.fill(0);
        FBatalha = TBatalha::Nenhuma;
        Evento(TTipoEvento::Movimento, cor);
        return nullptr;
    case TEtapa::Conquista:
        return "Termine de ocupar o território conquistado primeiro.";
    case TEtapa::Movimento:
        FimDaVez();
        return nullptr;
    case TEtapa::Fim:
        break;
    }
    return EtapaErrada;
}

// ---- cards ----

int TPartida::Comprar()
{
    // When the deck runs out, the discard pile is shuffled in as the new deck. A return of 0 means
    // every card is in someone's hand.
    if (FBaralho.empty()) {
        FBaralho.swap(FDescarte);
        std::shuffle(FBaralho.begin(), FBaralho.end(), FGerador);
    }
    if (FBaralho.empty())
        return 0;
    const int carta = FBaralho.back();
    FBaralho.pop_back();
    return carta;
}

void TPartida::Receber(int cor, int carta)
{
    FCartas[cor].push_back(std::int8_t(carta));
    Evento(TTipoEvento::Carta, cor, carta);
}

// At most one card per turn, and only after a conquest. FCartaDada is set even when no card could
// be drawn, so FimDaVez does not try again.
const char* TPartida::PedirCarta(int cor)
{
    if (FEtapa == TEtapa::Fim)
        return PartidaTerminada;
    if (!VezDe(cor))
        return ForaDaVez;
    if (!FConquistou)
        return "Só ganha carta quem conquistou um território neste turno.";
    if (FCartaDada)
        return "A carta deste turno já foi entregue.";
    FCartaDada = true;
    if (const int carta = Comprar())
        Receber(cor, carta);
    return nullptr;
}

const char* TPartida::Trocar(int cor, const std::array<int, 3>& cartas)
{
    if (const char* recusa = Conferir(cor, TEtapa::Troca))
        return recusa;
    // The trade works on a copy of the hand, so a refused trade leaves the hand unchanged. Each
    // card found is erased, so asking for the same card twice needs two copies, such as both
    // jokers.
    std::vector<std::int8_t> mao = FCartas[cor];
    std::array<int, 4> simbolos {};
    for (const int c : cartas) {
        const auto it = std::find(mao.begin(), mao.end(), std::int8_t(c));
        if (c < 1 || c > CartaCoringa || it == mao.end())
            return "Essas cartas não estão na sua mão.";
        mao.erase(it);
        ++simbolos[MapaJogo().Simbolo[c]];
    }
    // Any joker makes the trade valid. Otherwise it needs three equal symbols or one of each. For
    // example, two triangles and a square are refused.
    const bool valida = simbolos[SimboloCoringa] > 0 || simbolos[0] == 3 || simbolos[1] == 3 || simbolos[2] == 3
        || (simbolos[0] == 1 && simbolos[1] == 1 && simbolos[2] == 1);
    if (!valida)
        return "Essas três cartas não formam uma troca.";
    FCartas[cor] = std::move(mao);
    const int valor = ValorProximaTroca();
    ++FTrocas;
    Evento(TTipoEvento::TrocaFeita, cor, 0, 0, valor);
    for (const int c : cartas) {
        FDescarte.push_back(std::int8_t(c));
        // Each traded territory card whose territory the player owns adds two armies there, up to
        // ExercitosMaximos. Jokers are skipped.
        if (c != CartaCoringa && FDono[c] == cor) {
            FExercitos[c] = std::min(FExercitos[c] + 2, ExercitosMaximos);
            Evento(TTipoEvento::BonusCarta, cor, c);
        }
    }
    FEtapa = TEtapa::DistribuirTroca;
    FADistribuir = valor;
    // The bonus armies can complete an objective that counts strong territories, so victory is
    // checked here.
    VerificarVitoria();
    return nullptr;
}

// ---- placing ----

const char* TPartida::Colocar(int cor, int t, int n)
{
    // Places min(n, remaining, room on the territory). With n=5, 3 left and room for 2, it places
    // 2 and leaves 1. In Continentes the armies must go to the chosen continent.
    if (FEtapa == TEtapa::Fim)
        return PartidaTerminada;
    if (!VezDe(cor))
        return ForaDaVez;
    if (FEtapa != TEtapa::DistribuirTroca && FEtapa != TEtapa::Direito && FEtapa != TEtapa::Continentes)
        return EtapaErrada;
    if (!TerritorioOk(t))
        return TerritorioInvalido;
    if (FDono[t] != cor)
        return NaoEhSeu;
    if (n < 1)
        return "Quantidade inválida.";
    if (FEtapa == TEtapa::Continentes) {
        if (FContinenteAtual < 0)
            return "Escolha primeiro o continente.";
        if (MapaJogo().Continente[t] != FContinenteAtual)
            return "Esses exércitos são de outro continente.";
    }
    if (FADistribuir == 0)
        return "Não há exércitos para distribuir.";
    const int colocar = std::min({n, FADistribuir, ExercitosMaximos - FExercitos[t]});
    if (colocar < 1)
        return "Esse território não comporta mais exércitos.";
    FExercitos[t] += colocar;
    FADistribuir -= colocar;
    Evento(TTipoEvento::Colocou, cor, t, 0, colocar);
    VerificarVitoria();
    return nullptr;
}

const char* TPartida::EscolherContinente(int cor, int continente)
{
    if (const char* recusa = Conferir(cor, TEtapa::Continentes))
        return recusa;
    if (FADistribuir > 0)
        return "Distribua antes os exércitos do continente atual.";
    // Continents must be taken lowest index first. With pending mask 18, only continent 1 is
    // accepted, then continent 4. The next continent is refused until the current bonus is placed.
    if (continente < 0 || continente >= NumeroContinentes || FPendentes == 0
        || __builtin_ctz(FPendentes) != continente)
        return "Esse não é o próximo continente a distribuir.";
    FPendentes &= ~(1u << continente);
    FContinenteAtual = continente;
    FADistribuir = MapaJogo().Bonus[continente];
    Evento(TTipoEvento::Continente, cor, continente, 0, FADistribuir);
    return nullptr;
}

// Reports whether any own territory is still below ExercitosMaximos. In Continentes this counts
// only the chosen continent, and with none chosen the mask is 0 and the result is false.
bool TPartida::CabeMais(int cor) const
{
    TMascara onde = FMascara[cor];
    if (FEtapa == TEtapa::Continentes)
        onde &= FContinenteAtual >= 0 ? MapaJogo().Territorios[FContinenteAtual] : 0;
    bool cabe = false;
    ParaCada(onde, [&](int t) { cabe = cabe || FExercitos[t] < ExercitosMaximos; });
    return cabe;
}

void TPartida::ColocarNaFronteira(int cor, int n)
{
    // Each army goes through Colocar, so all of its checks and caps apply, and FADistribuir drops
    // as armies land. With 5 armies and border territories 3 and 7, the order is 3, 7, 3, 7, 3. A
    // border here means any neighbour of another colour, allies included.
    if (n <= 0 || (FEtapa == TEtapa::Continentes && FContinenteAtual < 0))
        return;
    // The armies go one by one to the own territories that touch an enemy, in turn.
    const TMapaJogo& mapa = MapaJogo();
    TMascara destino = 0;
    ParaCada(FMascara[cor], [&](int t) {
        if (FEtapa != TEtapa::Continentes || mapa.Continente[t] == FContinenteAtual)
            if (mapa.Vizinhos[t] & ~FMascara[cor])
                destino |= Bit(t);
    });
    if (!destino)
        destino = FEtapa == TEtapa::Continentes ? mapa.Territorios[FContinenteAtual] & FMascara[cor] : FMascara[cor];
    while (n > 0 && destino) {
        bool colocou = false;
        ParaCada(destino, [&](int t) {
            if (n > 0 && Colocar(cor, t, 1) == nullptr) {
                --n;
                colocou = true;
            }
        });
        // A full pass that places nothing ends the loop. This happens when territories are full,
        // when nothing is left to place, or after a placement won the game and Colocar refuses.
        if (!colocou)
            break;
    }
}

// ---- attack ----

int TPartida::ProximoSlotLivre() const
{
    // Slots are filled from the left and compacted when a territory is unmarked. The first zero
    // therefore marks where the free slots begin.
    for (int i = 0; i < 3; ++i)
        if (FSlots[i] == 0)
            return i;
    return -1;
}

const char* TPartida::MarcarAlvo(int cor, int t)
{
    if (const char* recusa = Conferir(cor, TEtapa::Ataque, TBatalha::Nenhuma))
        return recusa;
    if (!TerritorioOk(t))
        return TerritorioInvalido;
    if (FAlvo)
        return "Já há um alvo marcado.";
    if (Aliados(FDono[t], cor))
        return "Não se ataca um território seu ou de um aliado.";
    bool alcancavel = false;
    // The target must border some own territory that has at least two armies, which is the minimum
    // an attacker needs.
    ParaCada(MapaJogo().Vizinhos[t] & FMascara[cor], [&](int a) { alcancavel = alcancavel || FExercitos[a] >= 2; });
    if (!alcancavel)
        return "Nenhum território seu com dois exércitos ou mais faz fronteira com esse.";
    FAlvo = t;
    Evento(TTipoEvento::AlvoMarcado, cor, t);
    return nullptr;
}

const char* TPartida::DesmarcarAlvo(int cor, int t)
{
    if (const char* recusa = Conferir(cor, TEtapa::Ataque, TBatalha::Nenhuma))
        return recusa;
    if (!FAlvo || t != FAlvo)
        return "Esse território não é o alvo.";
    FAlvo = 0;
    Evento(TTipoEvento::AlvoDesmarcado, cor, t);
    return nullptr;
}

// The slots follow the attacker's board exactly: a territory with a armies takes min(a, 4) - 1
// of the free slots, and a full row gives up its oldest choice first.
const char* TPartida::MarcarAtacante(int cor, int t)
{
    if (const char* recusa = Conferir(cor, TEtapa::Ataque, TBatalha::Nenhuma))
        return recusa;
    if (!TerritorioOk(t))
        return TerritorioInvalido;
    if (FDono[t] != cor)
        return NaoEhSeu;
    if (!FAlvo)
        return "Marque antes o alvo.";
    if (!MapaJogo().SaoVizinhos(t, FAlvo))
        return "Esse território não faz fronteira com o alvo.";
    if (FExercitos[t] < 2)
        return "Para atacar o território precisa de dois exércitos ou mais.";
    if (std::find(FSlots.begin(), FSlots.end(), t) != FSlots.end())
        return "Esse território já está atacando.";
    if (ProximoSlotLivre() < 0)
        return "Os três dados já têm atacantes.";
    // Each territory takes its armies minus one slots, at most three, and only free slots are
    // filled. With 2 armies it takes 1 slot; with 3, 2 slots; with 5, 3 slots. If fewer slots are
    // free, it gets only the free ones.
    int k = std::min(FExercitos[t], 4) - 1;
    for (int i = 0; i < 3 && k > 0; ++i)
        if (FSlots[i] == 0) {
            FSlots[i] = t;
            --k;
        }
    Evento(TTipoEvento::AtacanteMarcado, cor, t);
    return nullptr;
}

const char* TPartida::DesmarcarAtacante(int cor, int t)
{
    if (const char* recusa = Conferir(cor, TEtapa::Ataque, TBatalha::Nenhuma))
        return recusa;
    // Only the first slot holding t is cleared, and the later slots shift left. Slots {4,4,9} with
    // 4 removed become {4,9,0}, so territory 4 keeps one die.
    const auto it = TerritorioOk(t) ? std::find(FSlots.begin(), FSlots.end(), t) : FSlots.end();
    if (it == FSlots.end())
        return "Esse território não está atacando.";
    const auto i = it - FSlots.begin();
    for (auto j = i; j < 2; ++j)
        FSlots[j] = FSlots[j + 1];
    FSlots[2] = 0;
    Evento(TTipoEvento::AtacanteDesmarcado, cor, t);
    return nullptr;
}

const char* TPartida::AnunciarAtaque(int cor, int n)
{
    if (const char* recusa = Conferir(cor, TEtapa::Ataque, TBatalha::Nenhuma))
        return recusa;
    if (!FAlvo || FSlots[0] == 0)
        return "Marque o alvo e os atacantes antes de lançar os dados.";
    if (n != SlotsUsados())
        return "O número de dados não confere com os atacantes.";
    // The board may have changed since the marks: every slot must still be able to attack.
    std::array<int, 43> usados {};
    // Counts the slots per territory against its armies minus one. A territory that held 4 armies
    // in three slots but now has 3 is refused, since 3 > 2.
    for (int s : FSlots)
        if (s && (FDono[s] != cor || !MapaJogo().SaoVizinhos(s, FAlvo) || ++usados[s] > FExercitos[s] - 1))
            return "Os atacantes não podem lançar tantos dados.";
    // The target may have changed hands since it was marked.
    if (Aliados(FDono[FAlvo], cor))
        return "O alvo já é seu.";
    FDadosDeclarados = n;
    FBatalha = TBatalha::DadosAtaque;
    Evento(TTipoEvento::DadosAnunciados, cor, 0, 0, n);
    return nullptr;
}

const char* TPartida::LancarAtaque(int cor, int alvo, const TDados& dados)
{
    if (const char* recusa = Conferir(cor, TEtapa::Ataque, TBatalha::DadosAtaque))
        return recusa;
    if (alvo != FAlvo)
        return "Esse território não é o alvo.";
    if (dados.N != FDadosDeclarados)
        return "O número de dados não confere com o anunciado.";
    // The client sends the dice it rolled. Ler guarantees they are in highest-first order, and
    // only their count is checked against the declaration.
    FDadosAtaque = dados;
    FBatalha = TBatalha::Defesa;
    Evento(TTipoEvento::DadosLancados, cor, 0, 0, dados.Numero());
    return nullptr;
}

const char* TPartida::ConferirDefesa(int cor, int alvo, int n) const
{
    if (FEtapa == TEtapa::Fim)
        return PartidaTerminada;
    // Only the owner of the target may defend, whoever's turn it is.
    if (FEtapa != TEtapa::Ataque || FBatalha != TBatalha::Defesa || cor != FDono[FAlvo])
        return "Não há ataque para você defender agora.";
    if (alvo != FAlvo)
        return "Esse território não é o atacado.";
    if (n != DadosDefesaDevidos())
        return "O número de dados não confere com os exércitos do território.";
    return nullptr;
}

const char* TPartida::AnunciarDefesa(int cor, int n)
{
    if (const char* recusa = ConferirDefesa(cor, FAlvo, n))
        return recusa;
    // Validates and logs the declaration only; the battle state moves on in LancarDefesa.
    Evento(TTipoEvento::DadosAnunciados, cor, 1, 0, n);
    return nullptr;
}

const char* TPartida::LancarDefesa(int cor, int alvo, const TDados& dados)
{
    if (const char* recusa = ConferirDefesa(cor, alvo, dados.N))
        return recusa;
    FDadosDefesa = dados;
    FBatalha = TBatalha::Resultados;
    FProximoResultado = 0;
    Evento(TTipoEvento::DadosLancados, cor, 1, 0, dados.Numero());
    return nullptr;
}

const char* TPartida::Relatar(int cor, bool ataqueVenceu, int t)
{
    if (const char* recusa = Conferir(cor, TEtapa::Ataque, TBatalha::Resultados))
        return recusa;
    // Results are reported one pair at a time, and t names the territory that loses an army. Ties
    // go to the defence. With attack {6,3} and defence {6,2}, pair 0 costs slot 0 an army and pair
    // 1 costs the target one.
    const int p = FProximoResultado;
    const bool venceu = FDadosAtaque.V[p] > FDadosDefesa.V[p];
    if (venceu != ataqueVenceu || t != (venceu ? FAlvo : FSlots[p]))
        return "O resultado informado não confere com os dados.";
    AplicarResultado();
    return nullptr;
}

void TPartida::ResolverBatalha()
{
    // Applies every remaining pair without reports, for when a turn runs out mid-battle.
    while (FEtapa == TEtapa::Ataque && FBatalha == TBatalha::Resultados)
        AplicarResultado();
}

void TPartida::AplicarResultado()
{
    const int p = FProximoResultado++;
    if (FDadosAtaque.V[p] > FDadosDefesa.V[p]) {
        --FExercitos[FAlvo];
        Evento(TTipoEvento::PerdaDefesa, FVez, FAlvo);
    } else {
        --FExercitos[FSlots[p]];
        Evento(TTipoEvento::PerdaAtaque, FVez, FSlots[p]);
    }
    // Only min(attack dice, defence dice) pairs are compared. Three attack dice against one
    // defence die settle a single pair.
    if (FProximoResultado < std::min(FDadosAtaque.N, FDadosDefesa.N))
        return;
    if (FExercitos[FAlvo] == 0)
        Conquistar();
    else
        FBatalha = TBatalha::Concluida;
}

void TPartida::Transferir(int t, int novoDono)
{
    // Keeps FMascara matching FDono, which VerificarInvariantes compares.
    FMascara[FDono[t]] &= ~Bit(t);
    FDono[t] = std::int8_t(novoDono);
    FMascara[novoDono] |= Bit(t);
}

void TPartida::Conquistar()
{
    const int antigo = FDono[FAlvo];
    Transferir(FAlvo, FVez);
    // The conquered target holds 0 armies until Seguir moves one in. VerificarVitoria and
    // VerificarInvariantes both allow for this state.
    FEtapa = TEtapa::Conquista;
    FBatalha = TBatalha::Nenhuma;
    FMovidosConquista = 0;
    FConquistou = true;
    Evento(TTipoEvento::Conquista, FVez, FAlvo, antigo);
    if (FMascara[antigo] == 0)
        Eliminar(antigo, FVez);
}

void TPartida::Eliminar(int cor, int por)
{
    FEliminado[cor] = true;
    FEliminadoPor[cor] = por;
    // Elimination order starts at 1 for the first colour out, which Resultado uses to rank the
    // eliminated.
    FOrdemEliminacao[cor] = ++FEliminados;
    Evento(TTipoEvento::Eliminado, cor, FObjetivo[cor], por);
    // His cards go to the one who eliminated him.
    std::vector<std::int8_t> cartas;
    // The hand moves card by card through Receber, so each card is logged. The emptied hand is
    // what VerificarInvariantes requires of an eliminated colour.
    cartas.swap(FCartas[cor]);
    for (const int c : cartas)
        Receber(por, c);
}

const char* TPartida::AnunciarSeguir(int cor, int t)
{
    if (const char* recusa = Conferir(cor, TEtapa::Conquista))
        return recusa;
    // Only checks that t attacked and logs the announcement; nothing on the board changes.
    if (!TerritorioOk(t) || std::find(FSlots.begin(), FSlots.end(), t) == FSlots.end())
        return "Esse território não atacou.";
    Evento(TTipoEvento::Seguir, cor, t);
    return nullptr;
}

const char* TPartida::Seguir(int cor, int origem, int destino)
{
    if (const char* recusa = Conferir(cor, TEtapa::Conquista))
        return recusa;
    if (destino != FAlvo)
        return "Os exércitos só podem seguir para o território conquistado.";
    if (!TerritorioOk(origem) || std::find(FSlots.begin(), FSlots.end(), origem) == FSlots.end())
        return "Esse território não atacou.";
    if (FExercitos[origem] < 2)
        return "Todo território fica com um exército ao menos.";
    // Each call moves one army, up to the number of attack dice. After three dice, three armies
    // may follow. Every origin keeps at least one army.
    if (FMovidosConquista >= FDadosAtaque.N)
        return "Já seguiram tantos exércitos quantos foram os dados.";
    --FExercitos[origem];
    ++FExercitos[destino];
    ++FMovidosConquista;
    Evento(TTipoEvento::MovimentoConquista, cor, origem, destino, 1);
    // The first army in completes the conquest for VerificarVitoria.
    VerificarVitoria();
    return nullptr;
}

const char* TPartida::ConcluirAtaque(int cor)
{
    if (FEtapa == TEtapa::Fim)
        return PartidaTerminada;
    if (!VezDe(cor))
        return ForaDaVez;
    if (FEtapa == TEtapa::Conquista) {
        if (FMovidosConquista == 0)
            return "Ao menos um exército ocupa o território conquistado.";
    } else if (FEtapa != TEtapa::Ataque || FBatalha != TBatalha::Concluida) {
        return EtapaErrada;
    }
    // Leaving a conquest requires at least one occupying army. Either path returns to a fresh
    // attack with no marks.
    EntrarAtaque();
    return nullptr;
}

// ---- moving ----

const char* TPartida::Mover(int cor, int origem, int destino, int n)
{
    if (const char* recusa = Conferir(cor, TEtapa::Movimento))
        return recusa;
    if (!TerritorioOk(origem) || !TerritorioOk(destino))
        return TerritorioInvalido;
    if (FDono[origem] != cor || FDono[destino] != cor)
        return NaoEhSeu;
    if (!MapaJogo().SaoVizinhos(origem, destino))
        return "Esses territórios não fazem fronteira.";
    if (n < 1)
        return "Quantidade inválida.";
    // Arrivals are added to FChegaram, so armies moved from A to B cannot continue from B this
    // turn.
    const int mover = std::min({n, Moveis(origem), ExercitosMaximos - FExercitos[destino]});
    if (mover < 1)
        return "Esses exércitos já se moveram neste turno ou guardam o território.";
    FExercitos[origem] -= mover;
    FExercitos[destino] += mover;
    FChegaram[destino] += mover;
    Evento(TTipoEvento::Moveu, cor, origem, destino, mover);
    VerificarVitoria();
    return nullptr;
}

// ---- the end of a turn that runs out ----

void TPartida::EncerrarVez()
{
    // Ends a turn that ran out, in order: settle the open battle, occupy a conquest with one army
    // from the first slot that can spare one, place leftover armies on the border, then pass the
    // turn. Each step can win the game, hence the checks for Fim.
    if (FEtapa == TEtapa::Fim)
        return;
    const int cor = FVez;
    if (FEtapa == TEtapa::Ataque && FBatalha == TBatalha::Resultados)
        ResolverBatalha();
    if (FEtapa == TEtapa::Conquista && FMovidosConquista == 0) {
        for (int s : FSlots)
            if (s && FExercitos[s] >= 2) {
                Seguir(cor, s, FAlvo);
                break;
            }
        if (FEtapa == TEtapa::Fim)
            return;
    }
    if (FEtapa == TEtapa::DistribuirTroca || FEtapa == TEtapa::Direito || FEtapa == TEtapa::Continentes) {
        ColocarNaFronteira(cor, FADistribuir);
        if (FEtapa == TEtapa::Fim)
            return;
    }
    FimDaVez();
}

// ---- objectives and victory ----

int TPartida::CorADestruir(int cor) const
{
    // Gives the colour to destroy, or 0 when the objective names the player's own colour, an
    // unseated colour, or a colour already eliminated by someone else.
    const int objetivo = FObjetivo[cor];
    if (objetivo < 9 || objetivo > 14)
        return 0;
    const int alvo = objetivo - 8;
    if (alvo == cor || !FSentado[alvo] || (FEliminado[alvo] && FEliminadoPor[alvo] != cor))
        return 0;
    return alvo;
}

bool TPartida::ObjetivoCumprido(int cor) const
{
    const TMapaJogo& mapa = MapaJogo();
    const TMascara meus = FMascara[cor];
    const auto tem = [&](int k) { return (meus & mapa.Territorios[k]) == mapa.Territorios[k]; };
    int inteiros = 0;
    for (int k = 0; k < NumeroContinentes; ++k)
        inteiros += tem(k);
    // Continent indices 0 to 5, in the continent order of MapaJogo.
    enum { AS, AF, EU, AN, AM, OC };
    switch (FObjetivo[cor]) {
    case 1: return tem(EU) && tem(OC) && inteiros >= 3;
    case 2: return tem(AS) && tem(AM);
    case 3: return tem(EU) && tem(AM) && inteiros >= 3;
    case 4: {
        int fortes = 0;
        // Counts the player's territories holding at least two armies.
        ParaCada(meus, [&](int t) { fortes += FExercitos[t] >= 2; });
        return fortes >= 18;
    }
    case 5: return tem(AS) && tem(AF);
    case 6: return tem(AN) && tem(AF);
    case 7: return Contar(meus) >= 24;
    case 8: return tem(AN) && tem(OC);
    default:
        // Objective 11 names colour 3. It is met when this player eliminated colour 3. If that
        // colour cannot be the target, the objective becomes holding 24 territories.
        if (FObjetivo[cor] >= 9 && FObjetivo[cor] <= 14) {
            const int alvo = FObjetivo[cor] - 8;
            if (FEliminado[alvo] && FEliminadoPor[alvo] == cor)
                return true;
            return CorADestruir(cor) == 0 && Contar(meus) >= 24;
        }
        return false;
    }
}

bool TPartida::VerificarVitoria()
{
    if (FEtapa == TEtapa::Fim)
        return true;
    // Only the player on turn is checked. Duel modes win only when no colour outside the player's
    // team is standing; normal mode can also win by objective. A return of true means the game is
    // over.
    const int cor = FVez;
    // A conquest counts once its first army is in.
    if (FEtapa == TEtapa::Conquista && FMovidosConquista == 0)
        return false;
    bool outrosDePe = false;
    for (int c : FOrdem)
        if (!FEliminado[c] && !Aliados(c, cor))
            outrosDePe = true;
    const bool venceu = !outrosDePe || (FModo == TModo::Normal && ObjetivoCumprido(cor));
    if (!venceu)
        return false;
    FEtapa = TEtapa::Fim;
    FVencedor = cor;
    Evento(TTipoEvento::Vitoria, cor);
    return true;
}

TResultado TPartida::Resultado() const
{
    TResultado r;
    r.Vencedor = FVencedor;
    r.Tipo = int(FModo);
    std::vector<int> ordem = FOrdem;
    // The winner, his allies, the others still standing by territories, then the eliminated,
    // the first eliminated last.
    const auto chave = [&](int c) {
        // Sort groups are: winner, standing allies, others still standing with more territories
        // first, then the eliminated with later eliminations first. Standing 1 with 10 territories
        // and 4 with 15, plus 3 eliminated before 5, give 2, 4, 1, 5, 3 when 2 wins.
        const int grupo = c == FVencedor ? 0 : (FVencedor && Aliados(c, FVencedor) && !FEliminado[c]) ? 1 : FEliminado[c] ? 3 : 2;
        return std::make_tuple(grupo, grupo == 3 ? -FOrdemEliminacao[c] : -NumeroTerritorios(c), c);
    };
    std::sort(ordem.begin(), ordem.end(), [&](int a, int b) { return chave(a) < chave(b); });
    r.Ordem = ordem;
    for (int c : ordem)
        r.Objetivos.push_back(FObjetivo[c]);
    return r;
}

std::array<int, 7> PontosDaPartida(const TPartida& partida, const TResultado& r)
{
    std::array<int, 7> pontos {};
    // Every colour 1..6 starts at 100, except the last in the result order, who starts at 0.
    const int ultimo = r.Ordem.empty() ? 0 : r.Ordem.back();
    for (int c = 1; c <= 6; ++c)
        pontos[c] = c == ultimo ? 0 : 100;
    const int w = r.Vencedor;
    if (w >= 1 && w <= 6) {
        switch (r.Tipo) {
        // Type 0 gives the winner 200 per other seat; with four seats the winner gets 100 + 600 =
        // 700. Types 2 and 3 set every colour of the winner's parity to 2000 or 3000. Type 1
        // leaves the winner at 100.
        case 0: pontos[w] += 200 * (int(partida.Ordem().size()) - 1); break;
        case 1: pontos[w] = 100; break;
        case 2: case 3:
            for (int c = w % 2 ? 1 : 2; c <= 6; c += 2)
                pontos[c] = r.Tipo * 1000;
            break;
        default: break;
        }
    }
    // Unseated and eliminated colours own no territory and end with 0.
    for (int c = 1; c <= 6; ++c)
        if (partida.NumeroTerritorios(c) == 0)
            pontos[c] = 0;
    return pontos;
}

// ---- setting a position up ----

void TPartida::Arrumar(int t, int dono, int exercitos)
{
    // Sets up a position directly, with no event and no victory check.
    Transferir(t, dono);
    FExercitos[t] = exercitos;
}

bool TPartida::DarCarta(int cor, int carta)
{
    // The card comes out of the deck, so the card total stays at CartasNoBaralho. A card that is
    // not in the deck is refused.
    const auto it = std::find(FBaralho.begin(), FBaralho.end(), std::int8_t(carta));
    if (it == FBaralho.end())
        return false;
    FBaralho.erase(it);
    FCartas[cor].push_back(std::int8_t(carta));
    return true;
}

// ---- checks ----

QString TPartida::VerificarInvariantes() const
{
    // Returns an empty string when the state is consistent, otherwise a description of the first
    // broken rule.
    std::array<TMascara, 7> mascaras {};
    for (int t = 1; t <= ::NumeroTerritorios; ++t) {
        const int d = FDono[t];
        if (d < 1 || d > 6 || FEliminado[d] || !FSentado[d])
            return QStringLiteral("território %1 sem dono válido (%2)").arg(t).arg(d);
        // The only territory allowed below one army is the conquered target before its first army
        // arrives. This holds also when the game ended at that moment with the target empty.
        const bool ocupando = t == FAlvo && FMovidosConquista == 0
            && (FEtapa == TEtapa::Conquista || (FEtapa == TEtapa::Fim && FExercitos[t] == 0));
        if (FExercitos[t] < 1 && !ocupando)
            return QStringLiteral("território %1 com %2 exércitos").arg(t).arg(FExercitos[t]);
        mascaras[d] |= Bit(t);
    }
    if (mascaras != FMascara)
        return QStringLiteral("máscaras de donos divergem");
    // Deck, discard pile and hands must account for all 44 cards.
    std::size_t cartas = FBaralho.size() + FDescarte.size();
    for (int c = 1; c <= 6; ++c) {
        cartas += FCartas[c].size();
        if (FEliminado[c] && !FCartas[c].empty())
            return QStringLiteral("eliminado %1 com cartas").arg(c);
    }
    if (cartas != CartasNoBaralho)
        return QStringLiteral("%1 cartas em vez de %2").arg(cartas).arg(CartasNoBaralho);
    if (FEtapa != TEtapa::Fim && (!EmJogo(FVez)))
        return QStringLiteral("a vez é de quem não joga (%1)").arg(FVez);
    return {};
}
