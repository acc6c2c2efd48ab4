// Missions as patterns over the records of finished games.
#include "community/PadraoMissao.h"

#include "app/Texto.h"
#include "game/Tabuleiro.h"

#include <algorithm>

namespace {

// A pattern character equal to the wildcard accepts any record character.
bool Igual(QChar padrao, QChar registro, QChar qualquer)
{
    return padrao == qualquer || padrao == registro;
}

// The pair "00" in the pattern accepts any two record characters.
bool ParIgual(QStringView padrao, QStringView registro)
{
    return padrao == u"00" || padrao == registro;
}

} // namespace

// Example: pattern "?SNN30?0000" against record "SNN40-1203". The marks S,N,N match, '4' >= '3'
// meets the minimum weight, continent '0' is a wildcard, and both "00" pairs accept territory 12
// and objective 03. The weight comparison is character by character.
bool RegistroCumpreMissao(const QString& padrao, const QString& registro)
{
    if (padrao.size() < 11 || registro.size() < TamanhoMinimoRegistro)
        return false;
    // Pattern 2..4 against record 1..3, 5 against 4 (a minimum), 6 against 5, the pairs 8-9 and
    // 10-11 against 7-8 and 9-10; pattern positions 1 and 7 are not compared.
    return Igual(padrao[1], registro[0], u'N') && Igual(padrao[2], registro[1], u'N')
        && Igual(padrao[3], registro[2], u'N') && (padrao[4] == u'0' || registro[3] >= padrao[4])
        && Igual(padrao[5], registro[4], u'0') && ParIgual(QStringView(padrao).mid(7, 2), QStringView(registro).mid(6, 2))
        && ParIgual(QStringView(padrao).mid(9, 2), QStringView(registro).mid(8, 2));
}

bool MissaoCumprida(const QString& padrao, const QStringList& registros)
{
    return std::any_of(registros.begin(), registros.end(),
        [&](const QString& registro) { return RegistroCumpreMissao(padrao, registro); });
}

QStringList RegistrosDaPartida(const QString& marcas, int peso, const QString& objetivo, const std::vector<int>& territorios)
{
    // The country table is loaded once, on the first call, and reused afterwards.
    static const auto paises = CarregarPaises(ListaPaisesPadrao());
    const QString prefixo = marcas + QString::number(peso);
    // Only valid territories are kept, each once, in ascending order, so duplicated input adds no
    // lines.
    std::vector<int> proprios;
    for (int t : territorios)
        if (TerritorioValido(t) && std::find(proprios.begin(), proprios.end(), t) == proprios.end())
            proprios.push_back(t);
    std::sort(proprios.begin(), proprios.end());

    // The summary line uses continent 0 and territory 00.
    QStringList linhas{prefixo + QStringLiteral("0-00") + objetivo};
    const auto linhasDe = [&](int continente) {
        for (int t : proprios)
            linhas.append(prefixo + QString::number(continente) + QLatin1Char('-') + FormatarDigitos(t, 2) + objetivo);
    };
    // Continent 0 gives one line per territory held.
    linhasDe(0);
    // TextoContinentes is read as six 4-character groups: a 2-character continent code, then that
    // continent's territory count in two digits.
    const QString continentes = QString::fromLatin1(TextoContinentes);
    for (int i = 0; i < 6; ++i) {
        const QString codigo = continentes.mid(i * 4, 2);
        const int tamanho = continentes.mid(i * 4 + 2, 2).toInt();
        const auto donos = std::count_if(proprios.begin(), proprios.end(),
            [&](int t) { return paises[size_t(t - 1)].Continente == codigo; });
        // When every territory of continent i is held, all the held territories, not only that
        // continent's, are listed again under continent number i + 1.
        if (donos == tamanho)
            linhasDe(i + 1);
    }
    return linhas;
}

QStringList RegistrosDaPartida(const TFatosPartida& fatos)
{
    // Each fact becomes S or N, in the order colour, elimination, win.
    const auto letra = [](bool sim) { return sim ? QLatin1Char('S') : QLatin1Char('N'); };
    return RegistrosDaPartida(QString(letra(fatos.TerminouComCor)) + letra(fatos.EliminouNaVez) + letra(fatos.VenceuNaVez),
        fatos.Peso, FormatarDigitos(fatos.Objetivo, 2), fatos.Territorios);
}
