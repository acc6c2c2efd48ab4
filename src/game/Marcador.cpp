// A territory's marker on the board.
#include "game/Marcador.h"

#include "app/Controles.h"
#include "app/Recursos.h"
#include "app/Texto.h"
#include "game/Tabuleiro.h"

#include <QHash>
#include <QPainter>

namespace {

/// The picture with its bottom-left pixel's colour made transparent, read once.
const QImage& FiguraTransparente(const QString& caminho)
{
    // Holds each converted picture by path for the rest of the run. The recorded generation lets a
    // change in GeracaoFiguras() drop every entry, so that pictures are read anew.
    static QHash<QString, QImage> cache;
    static int geracao = GeracaoFiguras();
    if (geracao != GeracaoFiguras()) {
        cache.clear();
        geracao = GeracaoFiguras();
    }
    const auto achada = cache.constFind(caminho);
    if (achada != cache.constEnd())
        return *achada;
    QImage figura = CarregarFigura(caminho).toImage().convertToFormat(QImage::Format_ARGB32);
    if (!figura.isNull()) {
        // The bottom-left pixel is the colour key: every pixel anywhere in the picture exactly
        // equal to it becomes fully transparent. A null picture skips this step.
        const QRgb chave = figura.pixel(0, figura.height() - 1);
        for (int y = 0; y < figura.height(); ++y) {
            auto* linha = reinterpret_cast<QRgb*>(figura.scanLine(y));
            for (int x = 0; x < figura.width(); ++x)
                if (linha[x] == chave)
                    linha[x] = qRgba(0, 0, 0, 0);
        }
    }
    // The result is stored even when null, so one path is read at most once per generation.
    return *cache.insert(caminho, figura);
}

QFont FonteDoMarcador()
{
    QFont fonte = FontePixels(QStringLiteral("Tahoma"), 11, true);
    // Without antialiasing the digits are drawn as hard pixels on the small plate.
    fonte.setStyleStrategy(QFont::NoAntialias);
    return fonte;
}

} // namespace

TCoresPlaca CoresDaPlaca(int cor)
{
    static constexpr quint32 Placas[] = {0x808080, 0x008000, 0xFF0000, 0xF0FBFF, 0x000000, 0x00FFFF, 0x0000FF};
    static constexpr quint32 Digitos[] = {0xF0FBFF, 0xF0FBFF, 0xF0FBFF, 0x000000, 0xF0FBFF, 0x000000, 0xF0FBFF};
    // Index 0 serves every invalid colour, and a valid colour indexes its own entry directly. That
    // is why each table has seven entries.
    const int i = CorValida(cor) ? cor : 0;
    return {CorBGR(Placas[i]), CorBGR(Digitos[i])};
}

QImage DesenharMarcador(int cor, int tipo, int exercitos, const QString& fundo)
{
    QImage marcador(32, 32, QImage::Format_ARGB32_Premultiplied);
    marcador.fill(Qt::transparent);
    QPainter p(&marcador);
    // An empty background or "0" draws no highlight. Otherwise Imagens\NovoFundo<fundo>.bmp is
    // drawn first, under the troop.
    if (!fundo.isEmpty() && fundo != QLatin1String("0"))
        p.drawImage(0, 0, FiguraTransparente(QStringLiteral("Imagens\\NovoFundo") + fundo + QStringLiteral(".bmp")));
    p.drawImage(0, 0, FiguraTransparente(CorValida(cor) ? Recursos::Tropa(cor, tipo) : QStringLiteral("Imagens\\Shape100.bmp")));

    static const QFont fonte = FonteDoMarcador();
    static const QFontMetrics medida(fonte);
    const QString texto = FormatarDoisDigitos(exercitos);
    const int largura = medida.horizontalAdvance(texto);
    // The plate sits one pixel from the left edge. Its top is 20 unless the text is wider than 12
    // pixels; then it rises to 32 minus the width, e.g. a 15-pixel text starts at y 17.
    const QRect caixa(1, std::min(20, 32 - largura), largura, medida.height());
    const TCoresPlaca cores = CoresDaPlaca(cor);
    p.fillRect(caixa, cores.Placa);
    p.setFont(fonte);
    p.setPen(cores.Digitos);
    p.drawText(caixa, Qt::AlignLeft | Qt::AlignTop, texto);
    return marcador;
}

QPixmap MarcadorPronto(int cor, int tipo, int exercitos, const QString& fundo)
{
    static QHash<QString, QPixmap> cache;
    static int geracao = GeracaoFiguras();
    // Besides a new picture generation, the cache is also emptied once it holds more than 4096
    // markers, which bounds its size.
    if (geracao != GeracaoFiguras() || cache.size() > 4096) {
        cache.clear();
        geracao = GeracaoFiguras();
    }
    // The key joins all four inputs, e.g. colour 2, type 1, 5 armies and background "3" give
    // "2/1/5/3".
    const QString chave = QStringLiteral("%1/%2/%3/%4").arg(cor).arg(tipo).arg(exercitos).arg(fundo);
    const auto achado = cache.constFind(chave);
    if (achado != cache.constEnd())
        return *achado;
    return *cache.insert(chave, QPixmap::fromImage(DesenharMarcador(cor, tipo, exercitos, fundo)));
}
