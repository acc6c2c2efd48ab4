// Carrying out a computer player's decision on a game, and whole games of computer players (for
// the tests and the benchmarks).
#pragma once

#include "Partida.h"
#include "Robo.h"

#include <QString>

#include <vector>

/// Applies one decision of the player on turn through the game's checks. "Atacar" announces and
/// throws the attack dice with the server's dice; the defence is the caller's (see below).
const char* ExecutarAcao(TPartida& partida, int cor, const TAcao& acao);

/// The defender's dice thrown by the server, for a computer player or an absent one.
void DefenderPeloServidor(TPartida& partida);

struct TJogadorSimulado {
    int Cor;
    TForca Forca;
};

struct TFimSimulacao {
    int Vencedor = 0;
    int Rodadas = 0;
    long Acoes = 0;
    QString Falha; ///< empty when the game ran to a legal victory
};

/// One whole game; `verificar` checks the board's invariants after every action.
TFimSimulacao SimularPartida(const std::vector<TJogadorSimulado>& jogadores, TModo modo, std::uint64_t semente,
    bool verificar);
