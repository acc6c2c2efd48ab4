// A list of same-sized pictures addressed by index.
#include "app/ListaImagens.h"

#include <QPainter>

#include <algorithm>

// Negative sizes become zero.
TListaImagens::TListaImagens(int largura, int altura)
    : FLargura(std::max(0, largura))
    , FAltura(std::max(0, altura))
{
}

void TListaImagens::Adicionar(const QPixmap& figura)
{
    // A picture that is null or already this size is stored as given; any other size is stretched
    // to fit, ignoring its aspect ratio.
    const QSize tamanho(FLargura, FAltura);
    // A missing picture keeps its place in the list, drawing nothing.
    FFiguras.push_back(figura.isNull() || figura.size() == tamanho
            ? figura
            : figura.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TListaImagens::Desenhar(QPainter& pintor, int x, int y, int indice) const
{
    if (indice >= 0 && indice < Contagem())
        pintor.drawPixmap(x, y, FFiguras[size_t(indice)]);
}

QPixmap FiguraComposta(std::initializer_list<std::pair<const TListaImagens*, int>> partes)
{
    int largura = 0;
    int altura = 0;
    // The width is the sum of the parts' widths and the height is the tallest part: lists of 33x23
    // and 20x30 give 53x30, with the second drawn at x=33.
    for (const auto& [lista, indice] : partes) {
        largura += lista->Largura();
        altura = std::max(altura, lista->Altura());
    }
    // The canvas is at least 1x1, so an empty set of parts still yields a non-null pixmap.
    QPixmap figura(std::max(1, largura), std::max(1, altura));
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    int x = 0;
    for (const auto& [lista, indice] : partes) {
        lista->Desenhar(pintor, x, 0, indice);
        x += lista->Largura();
    }
    return figura;
}
