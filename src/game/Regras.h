// Rules the client applies by itself: sorting dice, the cards of a trade, the points of a finished game.
#pragma once

#include "game/Tabuleiro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

/// The digits of a dice text highest first; one digit unchanged; other lengths than 1..3 give "".
QString OrdenarDados(const QString& dados);

/// The hand without the traded cards: each traded number removes the last copy still in the hand.
QString RemoverCartas(const QString& mao, const QString& trocadas);

/// Three card symbols ("B", "T", "Q", "*") make a trade: any joker, three alike, or one of each.
bool TrocaValida(const QStringList& simbolos);

/// Rounds to the nearest integer, an exact half to the even neighbour.
int ArredondarPar(double valor);

/// What the end of a game needs to know.
struct TFimDePartida {
    QString Ordem;    ///< colour digits by finishing position
    int Vencedor = 0; ///< the winner's colour
    int Tipo = 0;     ///< 0 normal, 1 duel, 2 and 3 team duels
    QString Bencaos;  ///< one "0"/"1" per colour 1..6
    int Peso = 0;     ///< the game's weight (its number of players)
    int MinhaCor = 0;
    int Multiplicador = 1;
    bool BencaoAres = false;
    /// Owner of each territory 1..42 (index 0..41).
    std::array<int, NumeroTerritorios> Donos{};
};

struct TPontosDaPartida {
    std::array<int, 7> Pontos{}; ///< per colour 1..6 (index 0 unused)
    /// The user's blessing bonus, announced to the room; none without the blessing or outside kind 0.
    std::optional<int> BonusBencao;
    /// The user's own points (0 without a colour).
    int Proprios = 0;
};

/// The points of every colour. Throws EErroConversao on a finishing order that is not digits.
TPontosDaPartida CalcularPontos(const TFimDePartida& fim);
