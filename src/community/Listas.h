// The list views of the community windows: report lists the server fills one row at a time.
#pragma once

#include "app/ListaImagens.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QTreeWidget>

/// A read-only report list with whole-row selection, black, in the given font and text colour.
QTreeWidget* CriarListaRelatorio(QWidget* pai, const QString& nome, QRect lugar, const QFont& fonte, const QColor& cor);

/// Deletes the first row, from the top, whose caption begins with `nick`; a row at most, and none
/// for an empty nick (which would otherwise take the first row of any list).
void RemoverPrimeiroQueComeca(QTreeWidget* lista, const QString& nick);

/// A picture of a list ("Imagens\x.bmp"); empty when the file is missing, so a row still shows.
QPixmap FiguraDaLista(const QString& caminho);

/// The pictures 0..quantas - 1 of a family ("Imagens\x00.bmp"...) as a list; a missing one keeps its place.
TListaImagens CarregarListaDeFiguras(int largura, int altura, int quantas, QString (*caminho)(int));
