// The card window: the hand, the three cards chosen for a trade, and the trade.
#include "game/Troca.h"

#include "app/Envio.h"
#include "app/Erros.h"
#include "app/Recursos.h"
#include "app/Texto.h"
#include "game/EstadoJogo.h"
#include "game/Regras.h"

#include <QShowEvent>

namespace {

// Shared game state: the hand is read from E.Cartas, each card's territory from E.Pais, and the
// turn and phase from E.MinhaVez and E.Fase.
TEstadoJogo& E = EstadoJogo;
// Card 43 is the joker: it has no territory, so it never gets an owner tooltip and never brings
// armies in a trade.
constexpr int Coringa = 43;

// A picture that acts as a button: it shows the hand cursor and reports clicks through
// TImagem::Clique.
TImagem* BotaoDeFigura(QWidget* pai, const char* nome, QRect lugar)
{
    auto* botao = new TImagem(pai, QString::fromLatin1(nome), lugar);
    botao->DefinirMaozinha(true);
    return botao;
}

// Starts at 300 x 20 and then shrinks to fit the text with adjustSize, so only the given top-left
// corner fixes where the title sits.
QLabel* Titulo(QWidget* pai, const char* nome, QPoint lugar, const char* texto)
{
    QLabel* rotulo = CriarRotulo(pai, QString::fromLatin1(nome), QRect(lugar, QSize(300, 20)), QString::fromUtf8(texto));
    rotulo->setFont(FontePixels(QStringLiteral("Arial"), 15, true));
    PintarRotulo(rotulo, Qt::white);
    rotulo->adjustSize();
    return rotulo;
}

} // namespace

TFrTroca::TFrTroca()
    : TFormulario(QStringLiteral("TFrTroca"), QStringLiteral("Cartas para Troca"), 418, 361,
        Botoes::Nenhum | Qt::WindowStaysOnTopHint)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 418, 361);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setAutoFillBackground(true);
    QPalette paleta = Panel1->palette();
    paleta.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(paleta);

    Label1 = Titulo(Panel1, "Label1", {127, 8}, "Cartas Recebidas");
    const int xs[] = {24, 96, 168, 240, 312};
    // Builds five hand places, 72 pixels apart. Each lambda captures p, so a double click reports
    // place 1..5 and not a hand index. Scrolling turns the place into a hand index.
    for (int p = 0; p < 5; ++p) {
        TImagem* carta = new TImagem(Panel1, QStringLiteral("Carta%1").arg(p + 1), QRect(xs[p], 28, 69, 120));
        carta->DefinirEsticar(true);
        carta->Tag = p + 1;
        connect(carta, &TImagem::DuploClique, this, [this, p] { CartaDuploClique(p + 1); });
        Carta[size_t(p)] = carta;
    }
    Label2 = Titulo(Panel1, "Label2", {80, 152}, "Cartas Selecionadas para Troca");
    BtAnterior = BotaoDeFigura(Panel1, "BtAnterior", QRect(24, 160, 32, 32));
    BtProxima = BotaoDeFigura(Panel1, "BtProxima", QRect(344, 160, 32, 32));
    connect(BtAnterior, &TImagem::Clique, this, &TFrTroca::BtAnteriorClick);
    connect(BtProxima, &TImagem::Clique, this, &TFrTroca::BtProximaClick);
    // Three slots for the chosen cards at x 96, 168 and 240. Each double click reports slot 1..3.
    for (int j = 0; j < 3; ++j) {
        TImagem* sel = new TImagem(Panel1, QStringLiteral("Sel%1").arg(j + 1), QRect(96 + 72 * j, 172, 69, 120));
        sel->DefinirEsticar(true);
        connect(sel, &TImagem::DuploClique, this, [this, j] { SelDuploClique(j + 1); });
        Sel[size_t(j)] = sel;
    }
    Image2 = BotaoDeFigura(Panel1, "Image2", QRect(96, 304, 90, 35));
    Image1 = BotaoDeFigura(Panel1, "Image1", QRect(224, 304, 90, 35));
    Image2->setToolTip(QStringLiteral("Trocar as cartas selecionadas"));
    Image1->setToolTip(QStringLiteral("Fechar"));
    connect(Image2, &TImagem::Clique, this, &TFrTroca::Image2Click);
    connect(Image1, &TImagem::Clique, this, &TFrTroca::Image1Click);
}

void TFrTroca::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Only a show asked for by the program resets the view and the selection.
    if (!evento->spontaneous())
        FormShow();
}

void TFrTroca::FormShow()
{
    // Each opening starts a fresh trade: the view goes back to the first card and all three slots
    // become empty.
    PrimeiraCarta = 1;
    CartasEscolhidas = {0, 0, 0};
    for (TImagem* sel : Sel)
        sel->Carregar(QString::fromLatin1(Recursos::CartaVazia));
    DesenharMao();
    BtAnterior->Carregar(Recursos::Botao("TFrTroca", "BtAnterior"));
    BtProxima->Carregar(Recursos::Botao("TFrTroca", "BtProxima"));
    Image2->Carregar(Recursos::Botao("TFrTroca", "Image2"));
    Image1->Carregar(Recursos::Botao("TFrTroca", "Image1"));
}

int TFrTroca::CartasNaMao()
{
    // The hand is a string of two-digit card numbers, so the count is half its length. For
    // example, "031543" holds 3 cards. A stray odd character is dropped by the integer division.
    return int(E.Cartas.size() / 2);
}

int TFrTroca::CartaDaMao(int i)
{
    // Card i sits at characters 2i-2 and 2i-1. For example, i = 2 in "031543" reads "15". Any
    // number outside 1..43 throws EForaDaTabela.
    const int carta = InteiroEstrito(E.Cartas.mid(2 * i - 2, 2));
    if (!CartaValida(carta))
        throw EForaDaTabela(QStringLiteral("Carta %1 fora do baralho").arg(carta));
    return carta;
}

void TFrTroca::DesenharMao()
{
    const int n = CartasNaMao();
    // Every place is blanked first, so places past the end of a short hand show the empty card and
    // lose their old tooltip.
    for (TImagem* lugar : Carta) {
        lugar->setToolTip({});
        lugar->Carregar(QString::fromLatin1(Recursos::CartaVazia));
    }
    // Scrolling only makes sense when the hand is larger than the five places.
    BtAnterior->setEnabled(n >= 6);
    BtProxima->setEnabled(n >= 6);
    // Draws hand cards PrimeiraCarta up to PrimeiraCarta+4, stopping at n. For example, with n = 7
    // and PrimeiraCarta = 3, cards 3..7 fill places 1..5.
    for (int i = PrimeiraCarta; i <= PrimeiraCarta + std::min(n, 5) - 1 && i <= n; ++i) {
        TImagem* lugar = Carta[size_t(i - PrimeiraCarta)];
        const int carta = CartaDaMao(i);
        lugar->Carregar(Recursos::Carta(carta));
        if (carta == Coringa) {
            lugar->setToolTip(QStringLiteral("CORINGA"));
        } else {
            // The owner is read from the territory's Dono text. A missing or non-numeric value
            // becomes 0, which is no valid colour, so that card gets no tooltip.
            const int dono = InteiroOpcional(E.Pais(carta).Dono).value_or(0);
            if (CorValida(dono))
                lugar->setToolTip(QStringLiteral("Exército ") + NomeCor(dono));
        }
    }
}

void TFrTroca::BtAnteriorClick()
{
    if (PrimeiraCarta > 1)
        --PrimeiraCarta;
    DesenharMao();
}

void TFrTroca::BtProximaClick()
{
    // The limit n-4 keeps the last view full. With 7 cards PrimeiraCarta stops at 3, which shows
    // cards 3..7. With 5 or fewer cards it never moves.
    if (PrimeiraCarta < CartasNaMao() - 4)
        ++PrimeiraCarta;
    DesenharMao();
}

void TFrTroca::CartaDuploClique(int lugar)
{
    // Turns the place into a hand index. An empty place past the end of the hand, or a card
    // already chosen, is ignored, so one card can never fill two slots.
    const int i = PrimeiraCarta + lugar - 1;
    if (i > CartasNaMao() || std::find(CartasEscolhidas.begin(), CartasEscolhidas.end(), i) != CartasEscolhidas.end())
        return;
    // The card goes into the first empty slot. When all three slots are full, the double click
    // does nothing.
    for (size_t j = 0; j < CartasEscolhidas.size(); ++j)
        if (CartasEscolhidas[j] == 0) {
            CartasEscolhidas[j] = i;
            Sel[j]->Carregar(Recursos::Carta(CartaDaMao(i)));
            return;
        }
}

void TFrTroca::SelDuploClique(int escolha)
{
    // A reference, so setting it to 0 frees the slot in CartasEscolhidas itself.
    int& i = CartasEscolhidas[size_t(escolha - 1)];
    if (i == 0)
        return;
    i = 0;
    Sel[size_t(escolha - 1)]->Carregar(QString::fromLatin1(Recursos::CartaVazia));
}

void TFrTroca::Image2Click()
{
    // The trade is only sent on the user's own turn during the "TemTro" step. Otherwise the click
    // returns and the window stays open.
    if (!E.MinhaVez || E.Fase != QLatin1String("TemTro"))
        return;
    // All three slots must hold a card.
    if (std::find(CartasEscolhidas.begin(), CartasEscolhidas.end(), 0) != CartasEscolhidas.end())
        return;
    QString trocadas;
    QStringList simbolos;
    std::vector<int> cartas;
    // Collects the card numbers, their concatenated two-digit codes and their symbols. For
    // example, cards 3, 15 and 43 give "031543" and the symbols of those records for TrocaValida.
    for (const int i : CartasEscolhidas) {
        const int carta = CartaDaMao(i);
        cartas.push_back(carta);
        trocadas += FormatarDoisDigitos(carta);
        simbolos << E.Pais(carta).Simbolo;
    }
    // When the symbols do not form a valid trade, nothing is sent and the hand is kept, but the
    // window still closes below.
    if (TrocaValida(simbolos)) {
        // The hand loses the traded cards before "TemTro" is built, so that message carries the
        // new hand.
        E.Cartas = RemoverCartas(E.Cartas, trocadas);
        const QString g = E.JogoAtual;
        const QString cor = QString::number(E.MinhaCor);
        // Two armies go to each traded card's territory the user holds: the client places them itself.
        for (const int carta : cartas)
            if (carta != Coringa && DonoDe(carta) == E.MinhaCor) {
                // For each qualifying card, the quantity message goes first, then one placement
                // per army.
                EnviarMensagem(QStringLiteral("AtuQtd"), {g, QStringLiteral("02")});
                EnviarMensagem(QStringLiteral("DisExe"), {g, cor, FormatarDoisDigitos(carta)});
                EnviarMensagem(QStringLiteral("DisExe"), {g, cor, FormatarDoisDigitos(carta)});
            }
        // The trade message is sent last, after every army message.
        EnviarMensagem(QStringLiteral("TemTro"), {g, trocadas, E.Cartas});
    }
    close();
}

void TFrTroca::Image1Click()
{
    close();
}
