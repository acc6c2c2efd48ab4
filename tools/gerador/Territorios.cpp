// The 42 territories as the generator draws them.
#include "Territorios.h"

#include "game/Tabuleiro.h"

namespace {

// Row order matters: Continente() indexes this table by the integer value of a TContinente, and
// ContinenteDoCodigo turns a row index back into a TContinente.
const TDadosContinente TabelaContinentes[] = {
    {"AS", "\u00c1SIA", "\u00c1SIA", QColor(0xc9, 0xb2, 0x62)},
    {"AF", "\u00c1FRICA", "\u00c1FRICA", QColor(0xc8, 0x82, 0x5a)},
    {"EU", "EUROPA", "EUROPA", QColor(0x86, 0x9c, 0xc8)},
    {"AN", "AM\u00c9RICA DO NORTE", "AM. DO NORTE", QColor(0xd6, 0x9a, 0x48)},
    {"AM", "AM\u00c9RICA DO SUL", "AM. DO SUL", QColor(0x86, 0xae, 0x5c)},
    {"OC", "OCEANIA", "OCEANIA", QColor(0xb8, 0x84, 0xb0)},
};

TContinente ContinenteDoCodigo(const QString& codigo)
{
    for (int c = 0; c < NumeroContinentes; ++c)
        if (codigo == QLatin1String(TabelaContinentes[c].Codigo))
            return static_cast<TContinente>(c);
    // A code that matches no row does not fail. It quietly becomes Asia.
    return TContinente::Asia;
}

} // namespace

const TDadosContinente& Continente(TContinente c)
{
    return TabelaContinentes[static_cast<int>(c)];
}

const std::array<TTerritorio, 43>& Territorios()
{
    // Names, symbols, continents and neighbours come from the client's own territory table.
    static const std::array<TTerritorio, 43> tabela = [] {
        const auto paises = CarregarPaises(ListaPaisesPadrao());
        std::array<TTerritorio, 43> t{};
        for (int n = 1; n <= NumeroTerritorios; ++n) {
            const TPais& p = paises[size_t(n - 1)];
            std::vector<int> vizinhos;
            // Neighbours are space-separated numbers. Repeated spaces are skipped, and a token
            // that is not a number becomes 0 through toInt.
            for (const QString& v : p.Vizinhos.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                vizinhos.push_back(v.toInt());
            // An empty symbol is stored as a space character.
            t[size_t(n)] = {n, p.Nome.trimmed(), p.Simbolo.isEmpty() ? ' ' : p.Simbolo[0].toLatin1(),
                ContinenteDoCodigo(p.Continente), LugarDoMarcador(n), std::move(vizinhos)};
        }
        return t;
    }();
    return tabela;
}
