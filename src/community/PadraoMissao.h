// Missions as patterns over the records of finished games: the check both sides make.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// The pattern that asks for nothing.
inline constexpr const char* MissaoSemExigencia = "?NNN00?0000";
/// A record shorter than this never counts.
inline constexpr int TamanhoMinimoRegistro = 10;

/// Whether one game record meets every rule of an 11-character mission pattern.
bool RegistroCumpreMissao(const QString& padrao, const QString& registro);

/// Whether some record meets the pattern; false for a pattern shorter than 11 characters.
bool MissaoCumprida(const QString& padrao, const QStringList& registros);

/// What one player did in one finished game, as the records need it.
struct TFatosPartida {
    bool TerminouComCor = false; ///< held a colour when the game ended
    bool EliminouNaVez = false;  ///< an army was eliminated during his turn
    bool VenceuNaVez = false;    ///< the game was won during his turn
    int Peso = 0;                ///< the number of players of the game
    int Objetivo = 0;            ///< his objective card
    std::vector<int> Territorios; ///< the territories he held at the end (1..42)
};

/// The records of one finished game: a summary line, one line per territory held, and one more
/// line per territory for every continent held whole (the three marks + weight + continent + "-"
/// + territory + objective).
QStringList RegistrosDaPartida(const QString& marcas, int peso, const QString& objetivo, const std::vector<int>& territorios);
QStringList RegistrosDaPartida(const TFatosPartida& fatos);
