// End-of-game windows: an eliminated army's objective, and the victory with every army's points.
#include "game/FimDeJogo.h"

#include "app/Recursos.h"
#include "app/Texto.h"
#include "game/Tabuleiro.h"
#include "media/Som.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace {

// 11, so that the first tick shows "10s", the same as the label's starting text.
constexpr int SegundosParaFechar = 11;

} // namespace

// Sets the Window colour, and turns on autoFillBackground, without which a child widget doesn't
// paint its palette background.
void PintarFundo(QWidget* janela, const QColor& cor)
{
    QPalette paleta = janela->palette();
    paleta.setColor(QPalette::Window, cor);
    janela->setPalette(paleta);
    janela->setAutoFillBackground(true);
}

TFrEliminado::TFrEliminado()
    : TFormulario(QStringLiteral("TFrEliminado"), QStringLiteral("Exército Eliminado"), 198, 240, Botoes::Fechar)
{
    PintarFundo(this, Qt::black);
    setFont(FontePixels(QStringLiteral("Verdana"), 13));
    Panel1 = CriarRotulo(this, QStringLiteral("Panel1"), QRect(6, 8, 185, 32), QStringLiteral("Seu Objetivo era ..."));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFont(FontePixels(QStringLiteral("Verdana"), 13, true));
    PintarRotulo(Panel1, Qt::white, Qt::black);
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(64, 56, 85, 148));
    Label1 = CriarRotulo(this, QStringLiteral("Label1"), QRect(8, 216, 185, 16), QStringLiteral("Fechando em 10s"));
    Label1->setAlignment(Qt::AlignCenter);
    PintarRotulo(Label1, Qt::yellow);
    tmrAutoClose = new TTemporizador(this, QStringLiteral("tmrAutoClose"), 1000);
    connect(tmrAutoClose, &QTimer::timeout, this, &TFrEliminado::tmrAutoCloseTimer);
}

void TFrEliminado::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // Window-system shows, such as restoring from minimized, don't restart the countdown.
    if (evento->spontaneous())
        return;
    tmrAutoClose->Tag = SegundosParaFechar;
    tmrAutoClose->DefinirLigado(true);
}

void TFrEliminado::closeEvent(QCloseEvent* evento)
{
    // The timer stops however the window closes, by the user or by the countdown.
    tmrAutoClose->DefinirLigado(false);
    evento->accept();
}

void TFrEliminado::tmrAutoCloseTimer()
{
    // The label counts 10 down to 1; the tick that takes Tag from 1 to 0 closes the window, about
    // 11 seconds after it is shown.
    if (--tmrAutoClose->Tag < 1) {
        tmrAutoClose->DefinirLigado(false);
        close();
        return;
    }
    Label1->setText(QStringLiteral("Fechando em %1s").arg(tmrAutoClose->Tag));
}

void TFrEliminado::MostrarEliminado(const QString& cor, const QString& objetivo)
{
    // An invalid colour leaves the background as it was.
    const int c = InteiroLeniente(cor);
    if (CorValida(c))
        PintarFundo(this, CorBGR(CorBGRDoExercito(c)));
    Image1->Carregar(QStringLiteral("Imagens\\Objetivo") + objetivo + QStringLiteral(".bmp"));
    // Hiding first makes the next show a non-spontaneous one, so showEvent resets the countdown.
    if (isVisible())
        hide(); // shown again: the countdown starts over
    show();
}

TFrVitoria::TFrVitoria()
    : TFormulario(QStringLiteral("TFrVitoria"), QStringLiteral("Fim de Partida"), 582, 270,
        Botoes::Fechar | Qt::WindowStaysOnTopHint)
{
    PintarFundo(this, Qt::black);
    Label1 = CriarRotulo(this, QStringLiteral("Label1"), QRect(191, 8, 170, 22), QStringLiteral("Venceu o Exército"));
    Label1->setFont(FontePixels(QStringLiteral("Verdana"), 16, true));
    PintarRotulo(Label1, Qt::white);
    Vencedor = new TImagem(this, QStringLiteral("Vencedor"), QRect(360, 3, 30, 30));
    Vencedor->setToolTip(QStringLiteral("Jogador da Vez - Veja o Nome nos Soldados Abaixo"));
    Vencedor->DefinirEsticar(true);
    for (int p = 0; p < 6; ++p) {
        auto* painel = new QFrame(this);
        painel->setObjectName(QStringLiteral("Panel%1").arg(p + 1));
        // The panels are 97 wide but 96 apart, so next borders overlap by one pixel. The last ends
        // at 2+480+97 = 579, inside the 582-pixel window.
        painel->setGeometry(2 + 96 * p, 40, 97, 201);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        PintarFundo(painel, Qt::black);
        Panel[size_t(p)] = painel;
        Image[size_t(p)] = new TImagem(painel, QStringLiteral("Image%1").arg(p + 1), QRect(6, 10, 85, 148));
        QLabel* pontos = CriarRotulo(painel, QStringLiteral("Pontos%1").arg(p + 1), QRect(13, 168, 70, 24), QStringLiteral("0000"));
        pontos->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pontos->setAlignment(Qt::AlignCenter);
        pontos->setFont(FontePixels(QStringLiteral("Verdana"), 12, true));
        PintarRotulo(pontos, Qt::white, QColor(0x20, 0x20, 0x20));
        Pontos[size_t(p)] = pontos;
    }
    Label2 = CriarRotulo(this, QStringLiteral("Label2"), QRect(30, 249, 540, 16),
        QStringLiteral("A pontuação dos outros jogadores poderá sofrer alteração dependendo do tipo  - A sua é exibida corretamente"));
    Label2->setFont(FontePixels(QStringLiteral("Tahoma"), 11));
    PintarRotulo(Label2, Qt::yellow);
}

void TFrVitoria::PintarPosicao(int posicao, int cor)
{
    // posicao runs from 1; an invalid colour paints the panel grey.
    PintarFundo(Panel[size_t(posicao - 1)], CorValida(cor) ? CorBGR(CorBGRDoExercito(cor)) : QColor(0x80, 0x80, 0x80));
}

void TFrVitoria::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // The sound plays only on shows the application asks for.
    if (!evento->spontaneous())
        TocarSom(QStringLiteral("Bemvindo"));
}
