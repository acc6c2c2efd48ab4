// The board the server plays on, built from the client's territory table.
#include "Mapa.h"

#include "game/Tabuleiro.h"

namespace {

// Armies a whole continent is worth, in the order of the continent text.
constexpr std::array<int, NumeroContinentes> BonusContinentes = {7, 3, 5, 5, 2, 2};

TMapaJogo Construir()
{
    TMapaJogo m;
    const QString continentes = QString::fromLatin1(TextoContinentes);
    for (int k = 0; k < NumeroContinentes; ++k) {
        m.Codigo[k] = continentes.mid(4 * k, 2);
        m.Tamanho[k] = continentes.mid(4 * k + 2, 2).toInt();
        m.Bonus[k] = BonusContinentes[k];
    }
    const auto paises = CarregarPaises(ListaPaisesPadrao());
    for (int c = 1; c <= NumeroCartas; ++c) {
        const TPais& p = paises[c - 1];
        const QString s = p.Simbolo;
        m.Simbolo[c] = s == QLatin1String("T") ? SimboloTriangulo
            : s == QLatin1String("B")          ? SimboloBola
            : s == QLatin1String("Q")          ? SimboloQuadrado
                                               : SimboloCoringa;
        if (c > NumeroTerritorios) {
            m.Continente[c] = -1;
            continue;
        }
        m.Nome[c] = p.Nome.trimmed();
        m.Continente[c] = std::int8_t(m.IndiceContinente(p.Continente));
        m.Territorios[m.Continente[c]] |= Bit(c);
        for (const QString& v : p.Vizinhos.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int n = v.toInt();
            if (n < 1 || n > NumeroTerritorios || n == c)
                continue;
            // The table is symmetric; taking both directions keeps a one-sided line harmless.
            m.Vizinhos[c] |= Bit(n);
            m.Vizinhos[n] |= Bit(c);
        }
    }
    return m;
}

} // namespace

int TMapaJogo::IndiceContinente(const QString& codigo) const
{
    for (int k = 0; k < NumeroContinentes; ++k)
        if (Codigo[k] == codigo)
            return k;
    return -1;
}

const TMapaJogo& MapaJogo()
{
    static const TMapaJogo mapa = Construir();
    return mapa;
}
