// Rules the client applies by itself.
#include "game/Regras.h"

#include "app/Texto.h"

#include <cmath>

QString OrdenarDados(const QString& dados)
{
    // One character is returned as it is. Two are swapped when the first is lower, e.g. "36" gives
    // "63".
    if (dados.size() == 1)
        return dados;
    if (dados.size() == 2)
        return dados[0] < dados[1] ? QString(dados[1]) + dados[0] : dados;
    if (dados.size() != 3)
        return {};
    // Three characters: each pass takes the first highest remaining character and overwrites it
    // with '0' so it is not taken again. For example, "254" gives "542".
    QString resto = dados;
    QString ordenados;
    for (int vez = 0; vez < 3; ++vez) {
        int maior = 0;
        for (int i = 1; i < 3; ++i)
            if (resto[i] > resto[maior])
                maior = i;
        ordenados += resto[maior];
        resto[maior] = QLatin1Char('0');
    }
    return ordenados;
}

QString RemoverCartas(const QString& mao, const QString& trocadas)
{
    QString resto = mao;
    const int cartas = int(mao.size() / 2);
    // Takes at most three two-character cards from trocadas, and an odd last character is ignored.
    // Each search runs from the end of the hand and marks its match "**", so a repeated card then
    // finds an earlier copy. The stars are stripped at the end.
    for (int k = 0; k + 1 < trocadas.size() && k < 6; k += 2) {
        const QString carta = trocadas.mid(k, 2);
        for (int i = cartas - 1; i >= 0; --i)
            if (resto.mid(2 * i, 2) == carta) {
                resto.replace(2 * i, 2, QStringLiteral("**"));
                break;
            }
    }
    return resto.remove(QLatin1Char('*'));
}

bool TrocaValida(const QStringList& simbolos)
{
    if (simbolos.size() != 3)
        return false;
    // A joker among the three symbols makes any trade valid.
    if (simbolos.contains(QStringLiteral("*")))
        return true;
    const auto quantos = [&](const char* s) { return simbolos.count(QString::fromLatin1(s)); };
    return quantos("B") == 3 || quantos("T") == 3 || quantos("Q") == 3
        || (quantos("B") == 1 && quantos("T") == 1 && quantos("Q") == 1);
}

// e.g. 62.5 gives 62 and 63.5 gives 64.
int ArredondarPar(double valor)
{
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(valor));
}

TPontosDaPartida CalcularPontos(const TFimDePartida& fim)
{
    TPontosDaPartida r;
    // The last character of Ordem is the colour that finished last. It starts at 0 and every other
    // colour at 100; an empty Ordem leaves all at 100.
    int ultimo = 0;
    for (const QChar c : fim.Ordem)
        ultimo = InteiroEstrito(QString(c));
    for (int cor = 1; cor <= NumeroCores; ++cor)
        r.Pontos[size_t(cor)] = cor == ultimo ? 0 : 100;

    const int w = fim.Vencedor;
    // Kind 0 adds 200 per player beyond one to the winner (weight 4 adds 600). Kind 1 sets the
    // winner to exactly 100. Kinds 2 and 3 give 2000 or 3000 to every colour of the winner's
    // parity, e.g. winner 3 sets 1, 3 and 5.
    switch (fim.Tipo) {
    case 0:
        if (CorValida(w))
            r.Pontos[size_t(w)] += 200 * (fim.Peso - 1);
        break;
    case 1:
        if (CorValida(w))
            r.Pontos[size_t(w)] = 100;
        break;
    case 2:
    case 3:
        for (int cor = w % 2 != 0 ? 1 : 2; cor <= NumeroCores; cor += 2)
            r.Pontos[size_t(cor)] = fim.Tipo * 1000;
        break;
    default:
        break;
    }

    // Only kind 0 multiplies the user's points. It then takes a quarter of them as the bonus, kept
    // apart and not added. Each colour marked '1' in Bencaos is raised by 25%, e.g. 300 becomes
    // 375.
    if (CorValida(fim.MinhaCor) && fim.Tipo == 0) {
        int& proprios = r.Pontos[size_t(fim.MinhaCor)];
        proprios *= fim.Multiplicador;
        if (fim.BencaoAres)
            r.BonusBencao = ArredondarPar(proprios * 0.25);
        for (int cor = 1; cor <= NumeroCores; ++cor)
            if (fim.Bencaos.size() >= cor && fim.Bencaos[cor - 1] == QLatin1Char('1'))
                r.Pontos[size_t(cor)] = ArredondarPar(r.Pontos[size_t(cor)] * 1.25);
    }

    // An army without territories scores nothing.
    std::array<int, 7> territorios{};
    // Owners outside 1..6 are not counted.
    for (const int dono : fim.Donos)
        if (CorValida(dono))
            ++territorios[size_t(dono)];
    for (int cor = 1; cor <= NumeroCores; ++cor)
        if (territorios[size_t(cor)] == 0)
            r.Pontos[size_t(cor)] = 0;
    r.Proprios = CorValida(fim.MinhaCor) ? r.Pontos[size_t(fim.MinhaCor)] : 0;
    return r;
}
