// The missions window: honour, medals, the current mission and the top ten.
#include "community/Missao.h"

#include "app/Caminhos.h"
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "community/Login.h"
#include "community/PadraoMissao.h"

#include <QShowEvent>

// Builds the fixed 640x480 layout: the honour, ranking and medal figures, the five buttons, the
// ten top-ten rows, the briefing box and the info line at the bottom.
TfrMissao::TfrMissao()
    : TFormulario(QStringLiteral("TfrMissao"), QStringLiteral("Velmor Missões"), 640, 480, Botoes::Fechar)
{
    setStyleSheet(QStringLiteral("TfrMissao { background: black; }"));
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    const QFont verdana = FontePontos(QStringLiteral("Verdana"), 10, true);
    Label3 = CriarRotulo(this, QStringLiteral("Label3"), {217, 12, 0, 0}, QStringLiteral("Honra"), verdana, Qt::white);
    Label4 = CriarRotulo(this, QStringLiteral("Label4"), {276, 12, 0, 0}, QStringLiteral("Ranking"), verdana, Qt::white);
    lbHonra = CriarRotulo(this, QStringLiteral("lbHonra"), {221, 42, 36, 16}, QStringLiteral("0"), verdana, Qt::white);
    lbRanking = CriarRotulo(this, QStringLiteral("lbRanking"), {282, 42, 45, 16}, QStringLiteral("0"), verdana, Qt::white);
    for (QLabel* rotulo : {lbHonra, lbRanking})
        rotulo->setAlignment(Qt::AlignCenter);
    lbBronze = CriarRotulo(this, QStringLiteral("lbBronze"), {377, 42, 27, 16}, QStringLiteral("0"), verdana, Qt::yellow);
    lbPrata = CriarRotulo(this, QStringLiteral("lbPrata"), {442, 42, 27, 16}, QStringLiteral("0"), verdana, Qt::yellow);
    lbOuro = CriarRotulo(this, QStringLiteral("lbOuro"), {506, 42, 27, 16}, QStringLiteral("0"), verdana, Qt::yellow);
    lbToken = CriarRotulo(this, QStringLiteral("lbToken"), {558, 66, 0, 0}, {}, QFont(QStringLiteral("Arial"), 8), Qt::white);
    QFont italico = lbToken->font();
    italico.setItalic(true);
    lbToken->setFont(italico);

    // Each entry names the member to fill, its object name, geometry, tooltip and click handler,
    // so the loop below creates and connects all five buttons the same way.
    const struct {
        TImagem** Botao;
        const char* Nome;
        QRect Lugar;
        const char* Dica;
        void (TfrMissao::*Clique)();
    } botoes[] = {
        {&imFacil, "imFacil", {379, 207, 76, 47}, "Dificuldade Fácil - Recompensa : Medalha de Guerra 3a Classe",
            &TfrMissao::imFacilClick},
        {&imMedia, "imMedia", {459, 207, 76, 47}, "Dificuldade Média - Recompensa : Medalha de Guerra 2a Classe",
            &TfrMissao::imMediaClick},
        {&imDificil, "imDificil", {539, 207, 76, 47}, "Dificuldade Dificil - Recompensa : Medalha de Guerra 1a Classe",
            &TfrMissao::imDificilClick},
        {&imCancela, "imCancela", {155, 408, 76, 47}, "CANCELA a missão atual", &TfrMissao::imCancelaClick},
        {&imEntrega, "imEntrega", {234, 408, 76, 47}, "Completa a missão em curso, recebendo a devida recompensa",
            &TfrMissao::imEntregaClick},
    };
    for (const auto& b : botoes) {
        *b.Botao = CriarBotao(this, "TfrMissao", b.Nome, b.Lugar, QString::fromUtf8(b.Dica));
        // The handler is taken from the table as a member-function pointer, so each button calls
        // its own method on this window.
        connect(*b.Botao, &TImagem::Clique, this, b.Clique);
    }

    // The y positions of the ten top-ten rows; the steps are 16 or 17 pixels, so they are listed
    // rather than computed.
    const int linhas[] = {289, 305, 322, 339, 356, 373, 390, 407, 424, 441};
    const QFont courier = FontePontos(QStringLiteral("Courier New"), 8);
    // Rows are named lb01 to lb10 through FormatarDigitos(n, 2) and stored at index n - 1, which
    // is what LinhaTop10 reads back; only the first row is yellow.
    for (int n = 1; n <= 10; ++n)
        FTop10[size_t(n - 1)] = CriarRotulo(this, QStringLiteral("lb") + FormatarDigitos(n, 2), {352, linhas[n - 1], 272, 12}, {},
            courier, n == 1 ? Qt::yellow : Qt::white);

    memBriefing = new QPlainTextEdit(this);
    memBriefing->setObjectName(QStringLiteral("memBriefing"));
    memBriefing->setGeometry(17, 295, 289, 103);
    memBriefing->setReadOnly(true);
    memBriefing->setFont(FontePontos(QStringLiteral("Verdana"), 10));
    memBriefing->setStyleSheet(QStringLiteral("color: yellow; background: black; border: none;"));
    lbInfo = CriarRotulo(this, QStringLiteral("lbInfo"), {9, 460, 0, 0}, {}, FontePontos(QStringLiteral("Verdana"), 10), Qt::yellow);
    lbInfo->resize(622, 16);
}

// Only a show the program asked for runs FormShow. A spontaneous show from the window system does
// not, so the background is not reloaded and the status request is not sent again.
void TfrMissao::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TfrMissao::FormShow()
{
    Image1->Carregar(CaminhoImagem(QString::fromLatin1(Recursos::FundoMissao)));
    // The label shows the current mission pattern held in the session, which is "?" while a
    // request is pending. It was created with a 0x0 size, so adjustSize gives it room for the
    // text.
    lbToken->setText(Sessao.TokensUsuario);
    lbToken->adjustSize();
    // Asks the server for the mission state each time the window is opened.
    EnviarMensagem(QStringLiteral("Missao"), {QStringLiteral("S")});
}

bool TfrMissao::MissaoCumprida() const
{
    // The session pattern is checked against every line of the login window's memTokens; one
    // matching line is enough.
    return ::MissaoCumprida(Sessao.TokensUsuario, FrLogin->memTokens->toPlainText().split(QLatin1Char('\n')));
}

void TfrMissao::PedirMissao(const QString& dificuldade)
{
    // A request goes out only when the session holds no pattern at all, so neither a running
    // mission nor a pending "?" can be replaced from here.
    if (!Sessao.TokensUsuario.isEmpty())
        return;
    // Pending until the answer replaces it: a second click asks nothing more.
    Sessao.TokensUsuario = QStringLiteral("?");
    // The message carries "P" and the difficulty letter, which is F, M or D from the three
    // buttons.
    EnviarMensagem(QStringLiteral("Missao"), {QStringLiteral("P"), dificuldade});
}

void TfrMissao::imFacilClick()
{
    PedirMissao(QStringLiteral("F"));
}

void TfrMissao::imMediaClick()
{
    PedirMissao(QStringLiteral("M"));
}

void TfrMissao::imDificilClick()
{
    PedirMissao(QStringLiteral("D"));
}

void TfrMissao::imCancelaClick()
{
    // Cancelling needs a pattern longer than one character. An empty pattern or the pending "?"
    // sends nothing.
    if (Sessao.TokensUsuario.size() > 1)
        EnviarMensagem(QStringLiteral("Missao"), {QStringLiteral("C")});
}

void TfrMissao::imEntregaClick()
{
    // Delivery is sent when some record meets the pattern, or when the pattern asks for nothing.
    // The second test lets it through even when memTokens has no record of usable length.
    // Otherwise only the info line changes.
    if (MissaoCumprida() || Sessao.TokensUsuario == QLatin1String(MissaoSemExigencia))
        EnviarMensagem(QStringLiteral("Missao"), {QStringLiteral("F")});
    else
        lbInfo->setText(QStringLiteral("Você não completou todos os objetivos da missão."));
}
