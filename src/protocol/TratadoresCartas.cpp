// Handlers of the cards, the objectives and the end of the game: the hand, the trade step, an
// eliminated army's objective, and the victory with the points of every army.
#include "app/Envio.h"
#include "app/Erros.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "community/Login.h"
#include "community/PadraoMissao.h"
#include "game/EstadoJogo.h"
#include "game/FimDeJogo.h"
#include "game/Mapa.h"
#include "game/Regras.h"
#include "game/Turno.h"
#include "media/Som.h"
#include "protocol/Despacho.h"

namespace {

using M = TMensagemRecebida;
// Short alias for the single game state that every handler below reads and changes.
TEstadoJogo& E = EstadoJogo;

/// A card number from the wire: two digits naming a card of the deck (43 is the joker).
QString CartaDoFio(const QString& texto)
{
    // Only exactly two characters are parsed; anything else, or a number CartaValida rejects,
    // throws EForaDaTabela, which the dispatcher reports as an unknown message and rethrows.
    const std::optional<int> carta = texto.size() == 2 ? InteiroOpcional(texto) : std::nullopt;
    if (!carta || !CartaValida(*carta))
        throw EForaDaTabela(QStringLiteral("Carta \"%1\" fora do baralho").arg(texto));
    return texto;
}

/// An objective number from the wire: two digits naming one of the cards.
QString ObjetivoDoFio(const QString& texto)
{
    // The first character must be a digit, and the number must lie from 0 through
    // Recursos::Objetivos inclusive.
    const std::optional<int> numero = texto.size() == 2 && texto[0].isDigit() ? InteiroOpcional(texto) : std::nullopt;
    if (!numero || *numero < 0 || *numero > Recursos::Objetivos)
        throw EForaDaTabela(QStringLiteral("Objetivo \"%1\" fora da tabela").arg(texto));
    return texto;
}

void ContarCartas()
{
    int b = 0, t = 0, q = 0, c = 0;
    // E.Cartas is two-digit card numbers run together, e.g. "0543" for cards 5 and 43; a trailing
    // odd character is skipped, and so is any pair that is not a valid card, without throwing.
    for (int i = 0; i + 1 < E.Cartas.size(); i += 2) {
        const std::optional<int> carta = InteiroOpcional(E.Cartas.mid(i, 2));
        if (!carta || !CartaValida(*carta))
            continue;
        const QString simbolo = E.Pais(*carta).Simbolo;
        b += simbolo == QLatin1String("B");
        t += simbolo == QLatin1String("T");
        q += simbolo == QLatin1String("Q");
        c += simbolo == QLatin1String("*");
    }
    FrMapa->CartaB->setText(QString::number(b));
    FrMapa->CartaT->setText(QString::number(t));
    FrMapa->CartaQ->setText(QString::number(q));
    FrMapa->CartaC->setText(QString::number(c));
}

void ContarTroca()
{
    // NTroca holds the trade count; e.g. "03" becomes "04", and ExTroca shows BonusTroca(3), the
    // bonus for the count before this trade. A non-numeric label throws.
    const int anterior = InteiroEstrito(FrMapa->NTroca->text());
    FrMapa->NTroca->setText(FormatarDoisDigitos(anterior + 1));
    FrMapa->ExTroca->setText(FormatarDoisDigitos(BonusTroca(anterior)));
}

void RecCar(const M& m)
{
    // Validated before anything changes, so a bad card leaves the hand, the sound and the counts
    // untouched.
    E.Cartas += CartaDoFio(m.Cortados());
    TocarSom(QStringLiteral("NovaCarta"));
    ContarCartas();
}

void SolCar(const M&)
{
    if (E.MinhaVez)
        E.CartaDevida = true;
}

void TemTro(const M&)
{
    E.Fase = QStringLiteral("TemTro");
    FrMapa->DefinirAcao(Recursos::AcaoTroca, QStringLiteral("Verificar se Jogador quer troca"));
    // Each card takes two characters, so fewer than six means fewer than three cards; the user's
    // own turn then skips the trade and sends AvaScr for the current game.
    if (E.MinhaVez && E.Cartas.size() < 6) {
        // Fewer than three cards: nothing to trade.
        E.Fase = QStringLiteral("Aguarde");
        EnviarMensagem(QStringLiteral("AvaScr"), {E.JogoAtual});
    }
}

void ExeTro(const M& m)
{
    LimparMarcas();
    FrMapa->pbPlayTime->setValue(0);
    // Resets the count of advances sent, so the distribution of the trade's armies starts from
    // zero.
    E.AvancosEnviados = 0;
    FrMapa->ADistribuir->setText(m.Cortados());
    FrMapa->DefinirAcao(Recursos::AcaoExTroca, QStringLiteral("Exércitos por Troca"));
    if (E.MinhaVez)
        E.Fase = QStringLiteral("DisTro");
    ContarTroca();
    ContarCartas();
}

void MeuObj(const M& m)
{
    E.NumeroObjetivo = ObjetivoDoFio(m.Cortados());
    // During a re-entry the phase being restored is kept; otherwise it is cleared.
    if (!E.Reentrando)
        E.Fase.clear();
}

void SolObj(const M&)
{
    EnviarMensagem(QStringLiteral("SolObj"), {NickProprio(), E.JogoAtual});
}

void ObjRev(const M& m)
{
    // Field layout: character 1 is the eliminated army's colour, and characters 3 and 4 are its
    // objective, which is validated before any state changes.
    const QString f = m.Cortados();
    const QString objetivo = ObjetivoDoFio(f.mid(2, 2));
    E.CorAlvo = f.left(1);
    if (E.MinhaVez)
        E.MarcasPartida[1] = QLatin1Char('S');
    // Only a player with an army has points to lose.
    if (E.MinhaCor != 0 && E.CorAlvo == QString::number(E.MinhaCor))
        EnviarMensagem(QStringLiteral("PtsPe1"), {NickProprio(), QStringLiteral("100")});
    FrEliminado->MostrarEliminado(E.CorAlvo, objetivo);
}

void EncerrarPartida(const QString& objetivos, const QString& ordem, const QString& vencedor, int tipo,
    const QString& bencaos)
{
    FrVitoria->Vencedor->DefinirFigura(FrMapa->Jogando->pixmap());
    for (int p = 1; p <= NumeroCores; ++p) {
        FrVitoria->PintarPosicao(p, 0);
        FrVitoria->Image[size_t(p - 1)]->hide();
    }
    // The order and the objectives are read whole before anything is shown.
    std::vector<int> cores;
    // Each character of ordem is an army colour for one position, 0 meaning none; only non-zero
    // positions need a valid objective, two characters at 2p-2.
    for (int p = 1; p <= std::min<int>(int(ordem.size()), NumeroCores); ++p) {
        const int g = InteiroEstrito(ordem.mid(p - 1, 1));
        if (g != 0)
            ObjetivoDoFio(objetivos.mid(2 * p - 2, 2));
        cores.push_back(g);
    }
    const int w = InteiroEstrito(vencedor);
    for (int p = 1; p <= int(cores.size()); ++p) {
        const int g = cores[size_t(p - 1)];
        if (g == 0)
            continue;
        FrVitoria->PintarPosicao(p, g);
        TImagem* figura = FrVitoria->Image[size_t(p - 1)];
        // The objective's two digits name the picture file shown for that position.
        figura->Carregar(QStringLiteral("Imagens\\Objetivo") + objetivos.mid(2 * p - 2, 2) + QStringLiteral(".bmp"));
        figura->show();
    }
    PintarFundo(FrVitoria, CorBGR(0x0080FF));

    TFimDePartida fim;
    fim.Ordem = ordem.left(NumeroCores);
    fim.Vencedor = w;
    fim.Tipo = tipo;
    fim.Bencaos = bencaos;
    fim.Peso = E.PesoPartida;
    fim.MinhaCor = E.MinhaCor;
    fim.Multiplicador = Sessao.MultiplicadorPontos;
    fim.BencaoAres = E.BencaoAres;
    // Owners are parsed leniently: an empty or non-numeric owner counts as 0.
    for (int t = 1; t <= NumeroTerritorios; ++t)
        fim.Donos[size_t(t - 1)] = InteiroOpcional(E.Pais(t).Dono).value_or(0);
    const TPontosDaPartida pontos = CalcularPontos(fim);
    // A blessing bonus, when CalcularPontos gives one, is announced in the game's chat.
    if (pontos.BonusBencao)
        EnviarMensagem(QStringLiteral("MsgJog"),
            {E.JogoAtual, QStringLiteral("Benção a Ares, bonus de %1 pontos").arg(*pontos.BonusBencao)});

    // The game's records for the missions: a summary, each own territory, and each again per whole continent.
    if (E.MinhaCor != 0) {
        QPlainTextEdit* tokens = FrLogin->memTokens;
        tokens->clear();
        E.MarcasPartida[0] = QLatin1Char('S');
        std::vector<int> meus;
        for (int t = 1; t <= NumeroTerritorios; ++t)
            if (fim.Donos[size_t(t - 1)] == E.MinhaCor)
                meus.push_back(t);
        for (const QString& linha : RegistrosDaPartida(E.MarcasPartida, E.PesoPartida, E.NumeroObjetivo, meus))
            tokens->appendPlainText(linha);
    }

    for (QLabel* rotulo : FrVitoria->Pontos)
        rotulo->setText(QStringLiteral("0000"));
    // Points are indexed by colour, not by position: with ordem "31", position 1 shows colour 3's
    // points, and an invalid colour leaves "0000".
    for (int p = 1; p <= int(cores.size()); ++p)
        if (CorValida(cores[size_t(p - 1)]))
            FrVitoria->Pontos[size_t(p - 1)]->setText(FormatarDigitos(pontos.Pontos[size_t(cores[size_t(p - 1)])], 4));
    if (E.MinhaCor != 0)
        EnviarMensagem(QStringLiteral("PtsRe1"), {NickProprio(), FormatarDigitos(pontos.Proprios, 4), QString::number(tipo)});
    // Cleared after the points are sent, so later messages treat the user as having no army until
    // a colour is set again.
    E.MinhaCor = 0;
    FrVitoria->show();
    FrVitoria->raise();
}

void JogVit(const M& m)
{
    const QString f = m.Cortados();
    E.Fase = QStringLiteral("Vitoria");
    // MarcasPartida[2] must be set before MinhaVez is cleared on the next line.
    if (E.MinhaVez)
        E.MarcasPartida[2] = QLatin1Char('S');
    E.MinhaVez = false;
    const int tipo = InteiroEstrito(CampoCSV(f, 4));
    // Fields: 1 the objectives, cut to 12 characters, 2 the order, 3 the winner, 4 the end type
    // (strict, throws if not numeric), 5 the blessings.
    EncerrarPartida(CampoCSV(f, 1).left(12), CampoCSV(f, 2), CampoCSV(f, 3), tipo, CampoCSV(f, 5));
}

// The dispatcher loads these pairs into its table keyed by code, so each string must be the exact
// code of the message.
constexpr auto Tratadores = std::to_array<TTratadorCodigo>({
    {"RecCar", RecCar}, {"SolCar", SolCar}, {"TemTro", TemTro}, {"ExeTro", ExeTro},
    {"MeuObj", MeuObj}, {"SolObj", SolObj}, {"ObjRev", ObjRev}, {"JogVit", JogVit},
});

} // namespace

std::span<const TTratadorCodigo> TratadoresCartas()
{
    return Tratadores;
}
