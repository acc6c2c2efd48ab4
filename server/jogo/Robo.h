// Computer players: policies that read a game and return the next request of their seat, which
// then goes through the same checks as a person's.
#pragma once

#include "Partida.h"

#include <QString>

#include <array>
#include <cstdint>
#include <random>

/// Recruta plays loosely, Veterano soundly, General plans every turn around his objective.
enum class TForca : std::int8_t { Recruta, Veterano, General };

/// "Recruta", "Veterano", "General".
QString NomeForca(TForca forca);
/// From the words of the room's command: "facil", "medio", "dificil" (accents allowed); nullopt otherwise.
std::optional<TForca> ForcaDoComando(const QString& palavra);

enum class TTipoAcao : std::int8_t {
    Avancar,        ///< end the step
    Trocar,         ///< Cartas
    Continente,     ///< A: the next continent to place
    Colocar,        ///< N armies on A
    MarcarAlvo,     ///< A
    DesmarcarAlvo,  ///< A
    MarcarAtacante, ///< A
    Atacar,         ///< throw N dice
    Seguir,         ///< one army from A into the conquered B
    Concluir,       ///< end the battle or the conquest
    Mover,          ///< N armies from A to B
};

struct TAcao {
    TTipoAcao Tipo = TTipoAcao::Avancar;
    int A = 0;
    int B = 0;
    int N = 0;
    std::array<int, 3> Cartas {};
};

/// The chance that `ataque` armies that may attack (the territory's armies less one) take a
/// territory defended by `defesa` armies, fighting to the end.
double ChanceConquista(int ataque, int defesa);

class TRobo {
public:
    TRobo(TForca forca, std::uint64_t semente);
    TForca Forca() const { return FForcaNominal; }

    /// The next request of `cor`, who is on turn in `partida`.
    TAcao Decidir(const TPartida& partida, int cor);

private:
    struct TPlano {
        int Alvo = 0;
        int Origem = 0;
        double Valor = -1e9;
        double Chance = 0;
    };

    TAcao Troca(const TPartida& p, int cor);
    TAcao Distribuicao(const TPartida& p, int cor);
    TAcao Ataque(const TPartida& p, int cor);
    TAcao Conquista(const TPartida& p, int cor);
    TAcao Movimento(const TPartida& p, int cor);

    void PrepararPesos(const TPartida& p, int cor);
    double ValorDoAlvo(const TPartida& p, int cor, int t) const;
    TPlano MelhorAtaque(const TPartida& p, int cor, int reforco, TMascara origens) const;
    int Pressao(const TPartida& p, int cor, int t) const;
    int Sorteio(int n);

    TForca FForcaNominal;
    TForca FForca; ///< the recruit turns veteran in a long game
    std::mt19937_64 FGerador;
    std::array<double, NumeroContinentes> FPeso {};
    int FCorAlvo = 0;
    int FTurnoPreparado = -1;
    int FVezPreparada = 0;
};
