// The rules of one game as pure logic: seats, dealing, the steps of a turn, battles, cards,
// objectives, eliminations and victory. Deterministic for a seed; no sockets, no timers.
#pragma once

#include "Mapa.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

enum class TModo : std::int8_t { Normal = 0, Duelo1x1 = 1, Duelo2x2 = 2, Duelo3x3 = 3 };

/// The steps of a turn, in the order they come.
enum class TEtapa : std::int8_t {
    Inicio,          ///< the turn was given; the player answers with an advance
    Troca,           ///< may trade (must, with 5 cards or more)
    DistribuirTroca, ///< placing the armies of a trade
    Direito,         ///< placing the armies by right
    Continentes,     ///< placing the bonuses of whole continents, one continent at a time
    Ataque,
    Conquista,       ///< moving armies into a conquered territory
    Movimento,
    Fim,             ///< the game is over
};

/// Where a battle of the attack step stands.
enum class TBatalha : std::int8_t {
    Nenhuma,
    DadosAtaque, ///< the attacker announced his dice and throws them
    Defesa,      ///< the attack dice are known; the defender throws
    Resultados,  ///< both are known; the comparisons are being reported
    Concluida,   ///< no conquest; the attacker goes on with a new battle
};

/// Up to three dice, highest first.
struct TDados {
    int N = 0;
    std::array<int, 3> V {};

    /// "1".."6" digits, highest first, one to three of them; nullopt for anything else.
    static std::optional<TDados> Ler(const QString& texto);
    QString Texto() const;
    /// The digits as one decimal number (531).
    int Numero() const;
};

enum class TTipoEvento : std::uint8_t {
    Vez,              ///< Cor is on turn
    NovaRodada,
    Troca,            ///< the trade step opens
    TrocaFeita,       ///< Cor traded; N armies to place
    BonusCarta,       ///< A got two armies for a traded card of his
    Direito,          ///< N armies by right
    Continentes,      ///< N: mask of the continents held whole (bit = index)
    Continente,       ///< placing the bonus N of continent A
    Colocou,          ///< N armies on A
    Ataque,           ///< the attack step (again)
    AlvoMarcado, AlvoDesmarcado, AtacanteMarcado, AtacanteDesmarcado, ///< territory A
    DadosAnunciados,  ///< A = 0 attack, 1 defence; N dice
    DadosLancados,    ///< A = 0 attack, 1 defence; N = the dice as a decimal number (531)
    PerdaDefesa,      ///< the target A loses one to Cor
    PerdaAtaque,      ///< the attacking territory A loses one
    Conquista,        ///< Cor took A from B
    Seguir,           ///< armies may follow the conquest from A
    MovimentoConquista, ///< one army from A into B
    Movimento,        ///< the move step
    Moveu,            ///< N armies from A to B
    Carta,            ///< Cor received card A
    Eliminado,        ///< Cor was eliminated by B; A his objective
    Vitoria,          ///< Cor won
};

struct TEvento {
    TTipoEvento Tipo;
    std::int8_t Cor = 0;
    std::int8_t A = 0;
    std::int8_t B = 0;
    int N = 0;
};

/// The end of a game as the victory message tells it.
struct TResultado {
    std::vector<int> Ordem;      ///< colours by finishing position, the winner first
    std::vector<int> Objetivos;  ///< the objective of each position
    int Vencedor = 0;
    int Tipo = 0;                ///< 0 normal, 1 duel, 2 and 3 the team duels
};

inline constexpr int ObjetivosNormais = 14;
/// Trades are worth at most this: the client shows two digits.
inline constexpr int BonusTrocaMaximo = 99;
/// Armies on one territory never pass this: the board's map carries three digits.
inline constexpr int ExercitosMaximos = 999;

class TPartida {
public:
    /// `ordem`: the seated colours in the order of play, the first starts. Deals the territories,
    /// one army each, and the objectives of the mode; the first turn begins.
    TPartida(std::vector<int> ordem, TModo modo, std::uint64_t semente);

    // ---- reading ----
    TModo Modo() const { return FModo; }
    const std::vector<int>& Ordem() const { return FOrdem; }
    int Dono(int t) const { return FDono[t]; }
    int Exercitos(int t) const { return FExercitos[t]; }
    TMascara Territorios(int cor) const { return FMascara[cor]; }
    int NumeroTerritorios(int cor) const { return Contar(FMascara[cor]); }
    bool EmJogo(int cor) const { return cor >= 1 && cor <= 6 && FSentado[cor] && !FEliminado[cor]; }
    bool Sentado(int cor) const { return cor >= 1 && cor <= 6 && FSentado[cor]; }
    bool Eliminado(int cor) const { return FEliminado[cor]; }
    int EliminadoPor(int cor) const { return FEliminadoPor[cor]; }
    int Objetivo(int cor) const { return FObjetivo[cor]; }
    const std::vector<std::int8_t>& Cartas(int cor) const { return FCartas[cor]; }
    bool Aliados(int a, int b) const;

    int Vez() const { return FVez; }
    TEtapa Etapa() const { return FEtapa; }
    TBatalha Batalha() const { return FBatalha; }
    int Rodada() const { return FRodada; }
    int ADistribuir() const { return FADistribuir; }
    int ContinenteAtual() const { return FContinenteAtual; }
    /// Continents (bit = index) still to be placed in the continents step, in increasing order.
    unsigned ContinentesPendentes() const { return FPendentes; }
    int Trocas() const { return FTrocas; }
    int ValorProximaTroca() const;
    bool CartaDevida() const { return FConquistou && !FCartaDada; }

    int Alvo() const { return FAlvo; }
    /// The attack slots, one per die, packed from the first; 0 = free.
    const std::array<int, 3>& Atacantes() const { return FSlots; }
    int SlotsUsados() const;
    int DadosDeclarados() const { return FDadosDeclarados; }
    /// Dice the defender must throw: the target's armies, at most three.
    int DadosDefesaDevidos() const;
    const TDados& DadosAtaque() const { return FDadosAtaque; }
    const TDados& DadosDefesa() const { return FDadosDefesa; }
    int MovidosNaConquista() const { return FMovidosConquista; }
    int MaximoNaConquista() const { return FDadosAtaque.N; }
    /// Armies of t that may still move in the move step.
    int Moveis(int t) const;

    bool Terminada() const { return FEtapa == TEtapa::Fim; }
    int Vencedor() const { return FVencedor; }
    TResultado Resultado() const;
    /// Whether the objective of `cor` is met now (his own, or the fallback).
    bool ObjetivoCumprido(int cor) const;
    /// The colour an objective asks to destroy, after the fallback: 0 when it asks 24 territories.
    int CorADestruir(int cor) const;

    // ---- actions: nullptr when applied, else the reason of the refusal and nothing changed ----
    const char* Avancar(int cor);
    const char* Trocar(int cor, const std::array<int, 3>& cartas);
    const char* Colocar(int cor, int t, int n);
    const char* EscolherContinente(int cor, int continente);
    const char* MarcarAlvo(int cor, int t);
    const char* DesmarcarAlvo(int cor, int t);
    const char* MarcarAtacante(int cor, int t);
    const char* DesmarcarAtacante(int cor, int t);
    const char* AnunciarAtaque(int cor, int n);
    const char* LancarAtaque(int cor, int alvo, const TDados& dados);
    const char* AnunciarDefesa(int cor, int n);
    const char* LancarDefesa(int cor, int alvo, const TDados& dados);
    /// One comparison as the attacker's client reports it: the target lost one (`ataqueVenceu`)
    /// on t, or the attacking territory t lost one. It must be the next one the dice give.
    const char* Relatar(int cor, bool ataqueVenceu, int t);
    const char* AnunciarSeguir(int cor, int t);
    const char* Seguir(int cor, int origem, int destino);
    const char* ConcluirAtaque(int cor);
    const char* PedirCarta(int cor);
    const char* Mover(int cor, int origem, int destino, int n);

    /// The server's hand: applies the comparisons not reported yet.
    void ResolverBatalha();
    /// Ends the turn at once (the clock ran out, the player is silent): a battle whose dice are
    /// known is applied, one not thrown is dropped, armies left to place go to the border, a
    /// conquest gets its one army.
    void EncerrarVez();
    /// The server's dice.
    TDados Rolar(int n);

    // ---- setting a position up (tests, and nothing that a player can reach) ----
    void Arrumar(int t, int dono, int exercitos);
    void DefinirObjetivo(int cor, int objetivo) { FObjetivo[cor] = objetivo; }
    /// Moves a card from the deck to a hand; false when the deck holds no such card.
    bool DarCarta(int cor, int carta);
    void DefinirRodada(int rodada) { FRodada = rodada; }

    /// Empty when the board is sound, else what is wrong.
    QString VerificarInvariantes() const;

    std::vector<TEvento> Eventos;
    bool RegistrarEventos = true;

private:
    void Evento(TTipoEvento tipo, int cor = 0, int a = 0, int b = 0, int n = 0);
    bool VezDe(int cor) const { return FEtapa != TEtapa::Fim && cor == FVez; }
    /// The refusal of an action of `cor` outside his turn, its step or the battle's state.
    const char* Conferir(int cor, TEtapa etapa, std::optional<TBatalha> batalha = std::nullopt) const;
    const char* ConferirDefesa(int cor, int alvo, int n) const;
    void IniciarVez(int cor);
    void AposTroca();
    void EntrarDireito();
    void EntrarAtaque();
    void FimDaVez();
    void Receber(int cor, int carta);
    int Comprar();
    void AplicarResultado();
    void Conquistar();
    void Eliminar(int cor, int por);
    bool VerificarVitoria();
    void Transferir(int t, int novoDono);
    void ColocarNaFronteira(int cor, int n);
    /// Whether an own territory where armies may go now has room for more.
    bool CabeMais(int cor) const;
    int ProximoSlotLivre() const;

    TModo FModo;
    std::mt19937_64 FGerador;
    std::vector<int> FOrdem;
    int FIndiceVez = 0;
    int FVez = 0;
    int FRodada = 1;
    TEtapa FEtapa = TEtapa::Inicio;

    std::array<std::int8_t, 43> FDono {};
    std::array<int, 43> FExercitos {};
    std::array<int, 43> FChegaram {}; ///< armies that came in by a move this turn
    std::array<TMascara, 7> FMascara {};
    std::array<bool, 7> FSentado {};
    std::array<bool, 7> FEliminado {};
    std::array<int, 7> FEliminadoPor {};
    std::array<int, 7> FOrdemEliminacao {};
    int FEliminados = 0;
    std::array<int, 7> FObjetivo {};
    std::array<std::vector<std::int8_t>, 7> FCartas;
    std::vector<std::int8_t> FBaralho;
    std::vector<std::int8_t> FDescarte;
    int FTrocas = 0;

    int FADistribuir = 0;
    int FContinenteAtual = -1;
    unsigned FPendentes = 0;
    bool FConquistou = false;
    bool FCartaDada = false;

    int FAlvo = 0;
    std::array<int, 3> FSlots {};
    TBatalha FBatalha = TBatalha::Nenhuma;
    int FDadosDeclarados = 0;
    TDados FDadosAtaque;
    TDados FDadosDefesa;
    int FProximoResultado = 0;
    int FMovidosConquista = 0;
    int FVencedor = 0;
};

/// The points each colour 1..6 takes from a finished game, as the victory window counts them:
/// 100 for every army still on the board but the last of the order, the winner 200 more for
/// every other player of a normal game; 100 for the winner of a duel; the kind times 1000 for
/// every colour of the winning team. Index 0 is unused.
std::array<int, 7> PontosDaPartida(const TPartida& partida, const TResultado& resultado);
