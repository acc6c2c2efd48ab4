// A territory's marker on the board: the owner's troop on its plate colour, the armies, the highlight.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

/// Plate and digit colours of a marker for an owner colour (grey and cream outside 1..6).
struct TCoresPlaca {
    QColor Placa;
    QColor Digitos;
};
TCoresPlaca CoresDaPlaca(int cor);

/// A new 32 x 32 marker: the highlight picture of `fundo` (none when empty or "0"), the troop picture of
/// colour and type (the neutral one outside 1..6), and the armies with at least two digits on the plate.
/// Pictures are read once and kept; a missing one throws like a failed load.
QImage DesenharMarcador(int cor, int tipo, int exercitos, const QString& fundo);

/// The same marker as a picture ready to show, kept once drawn: a whole-board update redraws 42 markers
/// whose looks repeat.
QPixmap MarcadorPronto(int cor, int tipo, int exercitos, const QString& fundo);
