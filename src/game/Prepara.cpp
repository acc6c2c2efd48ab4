// The preparation room: seats, mode, ready, start, the ready lamps and the roulette.
#include "game/Prepara.h"

#include "app/Caminhos.h"
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Pausas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Sorteio.h"
#include "community/Login.h"
#include "game/Bencao.h"
#include "game/EstadoJogo.h"
#include "game/Tabuleiro.h"
#include "lobby/ChatMetal.h"
#include "media/Radio.h"
#include "media/Som.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

// Top-left corners of the soldier picture per seat 1..6, at index seat-1. The four arrays after it
// place the same seat's name, leader, black-list label and lamp, in two columns of three rows.
constexpr QPoint LugarSoldado[] = {{14, 125}, {167, 124}, {14, 209}, {166, 207}, {13, 291}, {166, 291}};
constexpr QPoint LugarJogador[] = {{16, 127}, {170, 127}, {16, 212}, {170, 212}, {16, 295}, {170, 295}};
constexpr QPoint LugarLider[] = {{20, 146}, {176, 146}, {20, 230}, {176, 230}, {20, 312}, {176, 312}};
constexpr QPoint LugarBlack[] = {{17, 170}, {171, 170}, {17, 254}, {171, 254}, {17, 337}, {171, 337}};
constexpr QPoint LugarRoleta[] = {{121, 162}, {273, 162}, {121, 246}, {273, 246}, {121, 329}, {273, 329}};

// Picture indices passed to Recursos::Esfera: 0 for an unlit seat, 3 for the seat the roulette is
// on.
constexpr int LampadaApagada = 0;
constexpr int LampadaRoleta = 3;
// Delay between two roulette steps, in milliseconds.
constexpr int PassoRoletaMs = 250;

// Read fresh from EstadoJogo on each call. Most messages this room sends carry it as their first
// field.
QString Jogo()
{
    return EstadoJogo.JogoAtual;
}

// A clickable picture with the hand cursor and a tooltip. The caller connects Clique, and its
// image is loaded later in FormShow.
TImagem* BotaoDeFigura(QWidget* pai, const char* nome, QRect lugar, const char* dica)
{
    auto* botao = new TImagem(pai, QString::fromLatin1(nome), lugar);
    botao->DefinirMaozinha(true);
    botao->setToolTip(QString::fromUtf8(dica));
    return botao;
}

} // namespace

TFrPrepara::TFrPrepara()
    : TFormulario(QStringLiteral("TFrPrepara"), QStringLiteral("Velmor"), 700, 485, Botoes::Nenhum)
{
    setStyleSheet(QStringLiteral("TFrPrepara { background: black; }"));
    // The background picture covers the whole 700 x 485 form. It is created first, so the widgets
    // made after it stack above it.
    prepara = new TImagem(this, QStringLiteral("prepara"), QRect(0, 0, 700, 485));
    const struct {
        int x;
        const char* titulo;
        const char* dica;
    } modos[] = {
        {326, "Normal", "Modo Normal do Jogo"},
        {413, "Duelo 1x1", "Duelo 1x1 (Apenas para VIPs)"},
        {515, "Duelo 2x2", "Duelo 2x2 (Apenas para VIPs)"},
        {614, "Duelo 3x3", "Duelo 3x3 (Apenas para VIPs)"},
    };
    // The mode labels Label4..Label7 share one row and are sized to their text. Left presses on
    // them reach ModoClick through eventFilter.
    for (int i = 0; i < 4; ++i) {
        QLabel* modo = CriarRotulo(this, QStringLiteral("Label%1").arg(i + 4), QRect(modos[i].x, 71, 90, 20),
            QString::fromUtf8(modos[i].titulo));
        modo->setToolTip(QString::fromUtf8(modos[i].dica));
        modo->setCursor(Qt::PointingHandCursor);
        modo->setFont(FontePixels(QStringLiteral("Tahoma"), 16));
        modo->adjustSize();
        modo->installEventFilter(this);
        Modos[size_t(i)] = modo;
    }
    // -1 matches no mode, so all four labels start white and ModoEscolhido is false for each.
    DefinirModo(-1);
    imgIniciar = BotaoDeFigura(this, "imgIniciar", QRect(365, 10, 77, 46), "Iniciar Partida");
    Image2 = BotaoDeFigura(this, "Image2", QRect(445, 10, 77, 46), "Pronto para Iniciar");
    Image3 = BotaoDeFigura(this, "Image3", QRect(526, 10, 77, 46), "Retornar ao Chat");
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(352, 112, 105, 105));
    connect(imgIniciar, &TImagem::Clique, this, &TFrPrepara::imgIniciarClick);
    connect(Image2, &TImagem::Clique, this, &TFrPrepara::Image2Click);
    connect(Image3, &TImagem::Clique, this, &TFrPrepara::Image3Click);
    // Seat k+1 gets its soldier, three labels and a lamp. The lambda captures k by value, so each
    // soldier reports its own seat.
    for (int k = 0; k < 6; ++k) {
        const size_t i = size_t(k);
        Soldados[i] = new TImagem(this, QStringLiteral("Soldado") + NomeCor(k + 1), QRect(LugarSoldado[k], QSize(32, 32)));
        Soldados[i]->DefinirMaozinha(true);
        Soldados[i]->setToolTip(QStringLiteral("Exército ") + NomeCor(k + 1));
        connect(Soldados[i], &TImagem::Clique, this, [this, k] { SoldadoClick(k + 1); });
        Jogador[i] = CriarRotulo(this, QStringLiteral("Jogador%1").arg(k + 1), QRect(LugarJogador[k], QSize(130, 16)));
        Jogador[i]->setAlignment(Qt::AlignCenter);
        Jogador[i]->setFont(FontePixels(QStringLiteral("Tahoma"), 13));
        Jogador[i]->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        Lider[i] = CriarRotulo(this, QStringLiteral("Lider%1").arg(k + 1), QRect(LugarLider[k], QSize(124, 13)));
        Lider[i]->setAlignment(Qt::AlignCenter);
        Lider[i]->setFont(FontePixels(QStringLiteral("Tahoma"), 11, true));
        Lider[i]->setStyleSheet(QStringLiteral("color: #f0d890; background: transparent;"));
        Black[i] = CriarRotulo(this, QStringLiteral("Black%1").arg(k + 1), QRect(LugarBlack[k], QSize(100, 13)));
        Black[i]->setFont(FontePixels(QStringLiteral("Tahoma"), 11));
        Black[i]->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
        Roleta[i] = new TImagem(this, QStringLiteral("Roleta%1").arg(k + 1), QRect(LugarRoleta[k], QSize(30, 30)));
    }
    ChatInGame = new QPlainTextEdit(this);
    ChatInGame->setObjectName(QStringLiteral("ChatInGame"));
    ChatInGame->setGeometry(320, 101, 373, 247);
    ChatInGame->setReadOnly(true);
    ChatInGame->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ChatInGame->setFont(FontePixels(QStringLiteral("Tahoma"), 12));
    ChatInGame->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: white; border: 1px solid #5a4a2a; }"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(320, 349, 373, 18);
    Edit1->setMaxLength(80);
    Edit1->setFont(FontePixels(QStringLiteral("Tahoma"), 13));
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: yellow; border: 1px solid #5a4a2a; }"));
    // Key releases in the chat line pass through eventFilter, where F1..F8 become sound requests.
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::returnPressed, this, &TFrPrepara::Edit1Enter);
    // Only a styled host here; the advertisement browser is created inside it on the first
    // showing.
    WebAdsense = new QWidget(this);
    WebAdsense->setObjectName(QStringLiteral("WebAdsense"));
    WebAdsense->setGeometry(3, 379, 694, 95);
    WebAdsense->setAttribute(Qt::WA_StyledBackground);
    WebAdsense->setStyleSheet(QStringLiteral("#WebAdsense { background: #101010; border: 1px solid #5a4a2a; }"));
}

void TFrPrepara::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // Only showings the program requests run FormShow. Spontaneous ones from the window system,
    // such as restoring a minimized window, leave the room as it is.
    if (!evento->spontaneous())
        FormShow();
}

void TFrPrepara::FormShow()
{
    if (FrChat)
        FrChat->hide();
    // Made once. If CriarNavegador gives none, the QPointer stays null and creation is tried again
    // on the next showing.
    if (!NavegadorAnuncio)
        NavegadorAnuncio = CriarNavegador(WebAdsense, [this] { WebAdsenseDocumentoCompleto(); },
            [this] { WebAdsenseNovaJanela(); });
    // The page is chosen once per run from a seeded draw of 0..99, e.g. 42 gives adsense_s42.php.
    // Later showings reuse it.
    if (PaginaAnuncio.isEmpty()) {
        Sorteio::Semear();
        PaginaAnuncio = QStringLiteral("adsense_s%1.php").arg(Sorteio::Entre(0, 99));
    }
    // Restarts the count of browser events for this load; see WebAdsenseDocumentoCompleto.
    WebAdsenseTag = 0;
    EnderecoAnuncio = EnderecoPaginaAnuncio(PaginaAnuncio);
    Navegar(NavegadorAnuncio, EnderecoAnuncio);
    // All six seats are emptied before SolJog is sent and before the lamps and pictures are set.
    for (int lugar = 1; lugar <= NumeroCores; ++lugar)
        PreencherLugar(lugar, {}, {}, {});
    // Each troop type is stored as the text of its soldier's Tag, index i for seat i+1.
    for (size_t i = 0; i < Soldados.size(); ++i)
        EstadoJogo.TipoTropa[i] = QString::number(Soldados[i]->Tag);
    EnviarMensagem(QStringLiteral("SolJog"), {Jogo()});
    EstadoJogo.PartidaComecou = false;
    ChatInGame->clear();
    if (Edit1->isEnabled())
        Edit1->setFocus();
    imgIniciar->setVisible(EstadoJogo.SouCriador);
    prepara->Carregar(CaminhoImagem(QString::fromLatin1(Recursos::FundoPrepara)));
    for (int lugar = 1; lugar <= NumeroCores; ++lugar)
        AcenderLampada(lugar, LampadaApagada);
    // The designed pictures last: a missing one must not stop the room's set-up.
    for (size_t i = 0; i < Soldados.size(); ++i)
        Soldados[i]->Carregar(Recursos::Tropa(int(i) + 1, Soldados[i]->Tag), true);
    imgIniciar->Carregar(Recursos::Botao("TFrPrepara", "imgIniciar"));
    Image2->Carregar(Recursos::Botao("TFrPrepara", "Image2"));
    Image3->Carregar(Recursos::Botao("TFrPrepara", "Image3"));
    Image1->Carregar(Recursos::Botao("TFrPrepara", "Image1"));
}

void TFrPrepara::closeEvent(QCloseEvent* evento)
{
    // Marks the session as out of the room, whatever closed the form. The close is always
    // accepted.
    Sessao.NaPreparacao = false;
    evento->accept();
}

bool TFrPrepara::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only key releases on Edit1 are handled here. The event still goes on to the base filter, so
    // typing is unaffected.
    if (objeto == Edit1 && evento->type() == QEvent::KeyRelease)
        Edit1TeclaSolta(static_cast<QKeyEvent*>(evento)->key());
    // A left press on a mode label sends that label's index 0..3. The press is not consumed.
    if (evento->type() == QEvent::MouseButtonPress) {
        for (size_t i = 0; i < Modos.size(); ++i)
            if (objeto == Modos[i] && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
                ModoClick(int(i));
    }
    return TFormulario::eventFilter(objeto, evento);
}

void TFrPrepara::PreencherLugar(int lugar, const QString& nick, const QString& listaNegra, const QString& lider)
{
    // Seats outside 1..6 are ignored, and an empty text clears its label.
    if (!CorValida(lugar))
        return;
    const size_t i = size_t(lugar - 1);
    Jogador[i]->setText(nick);
    Black[i]->setText(listaNegra);
    Lider[i]->setText(lider);
}

// A seat counts when its name label holds any non-blank text. Digits are appended in seat order,
// e.g. names on seats 2 and 5 give "25".
QString TFrPrepara::LugaresOcupados() const
{
    QString lugares;
    for (size_t i = 0; i < Jogador.size(); ++i)
        if (!Jogador[i]->text().trimmed().isEmpty())
            lugares += QString::number(i + 1);
    return lugares;
}

// Compares the untrimmed label text with the own nick. The loop never stops early, so the last
// matching seat wins.
QString TFrPrepara::MeuLugar() const
{
    QString lugar;
    for (size_t i = 0; i < Jogador.size(); ++i)
        if (Jogador[i]->text() == NickProprio())
            lugar = QString::number(i + 1);
    return lugar;
}

// FModoAmarelo records the choice because ModoEscolhido reads it rather than the style sheet.
void TFrPrepara::DefinirModo(int modo)
{
    for (size_t i = 0; i < Modos.size(); ++i) {
        FModoAmarelo[i] = int(i) == modo;
        Modos[i]->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                    .arg(FModoAmarelo[i] ? QStringLiteral("yellow") : QStringLiteral("white")));
    }
}

bool TFrPrepara::ModoEscolhido(int modo) const
{
    return modo >= 0 && modo < int(FModoAmarelo.size()) && FModoAmarelo[size_t(modo)];
}

// No range check here: lugar must be 1..6.
void TFrPrepara::AcenderLampada(int lugar, int digito)
{
    TImagem* lampada = Roleta[size_t(lugar - 1)];
    lampada->Carregar(Recursos::Esfera(digito));
    lampada->update();
}

void TFrPrepara::MostrarEsferas(const QString& estados)
{
    for (int lugar = 1; lugar <= NumeroCores; ++lugar) {
        // e.g. estados "102" gives seat 1 lamp 4, seat 2 lamp 0 and seat 3 lamp 2. Seats 4..6 lie
        // beyond the text and stay off.
        const QChar d = lugar <= estados.size() ? estados[lugar - 1] : QChar();
        // A seat the text does not describe, or describes with something else than a digit, is off.
        const int digito = d.isDigit() && d.unicode() < 128 ? d.digitValue() : LampadaApagada;
        // Only digit 1 is remapped, to lamp 4; every other digit is passed unchanged.
        AcenderLampada(lugar, digito == 1 ? 4 : digito);
    }
}

void TFrPrepara::GirarRoleta(int valor)
{
    // With no occupied seat nothing runs, which also keeps the modulo below off an empty string.
    const QString lugares = LugaresOcupados();
    if (lugares.isEmpty())
        return;
    // Step n falls on the (n mod count)-th occupied seat, so the light cycles around them. With
    // seats "136" and valor 5, the steps visit 1, 3, 6, 1, 3.
    const auto lugarNaPosicao = [lugares](int passo) { return lugares[passo % lugares.size()].digitValue(); };
    std::vector<TPasso> passos;
    // Each step first turns off the seat lit by the previous step, then lights its own and plays a
    // sound. Step 0 has no previous seat.
    for (int passo = 0; passo < valor; ++passo)
        passos.push_back([this, passo, lugarNaPosicao] {
            if (passo > 0)
                AcenderLampada(lugarNaPosicao(passo - 1), LampadaApagada);
            AcenderLampada(lugarNaPosicao(passo), LampadaRoleta);
            TocarSom(QStringLiteral("Direito"));
        });
    // The lamp of the last seat stays lit; its player claims the start.
    const int escolhido = lugarNaPosicao(std::max(valor, 1) - 1);
    // Runs after the last step. Only a client whose own nick is in the chosen seat's label sends
    // QueCom with that seat.
    passos.push_back([this, escolhido] {
        if (Jogador[size_t(escolhido - 1)]->text() == NickProprio())
            EnviarMensagem(QStringLiteral("QueCom"), {Jogo(), QString::number(escolhido)});
    });
    // All steps, the claim included, go to ExecutarComPausas with a 250 ms spacing.
    ExecutarComPausas(this, PassoRoletaMs, std::move(passos));
}

void TFrPrepara::SoldadoClick(int lugar)
{
    // Sends the clicked seat with the own nick; no label is changed here.
    EnviarMensagem(QStringLiteral("MovJog"), {Jogo(), QString::number(lugar), NickProprio()});
}

void TFrPrepara::Edit1Enter()
{
    // Blank input sends nothing and keeps the text. Otherwise the untrimmed text is sent and the
    // line cleared.
    if (Edit1->text().trimmed().isEmpty())
        return;
    EnviarMensagem(QStringLiteral("MsgJog"), {Jogo(), Edit1->text()});
    Edit1->clear();
}

void TFrPrepara::Edit1TeclaSolta(int tecla)
{
    // Qt's function-key codes are consecutive, so F1..F8 map to sounds 1..8, e.g. F3 sends "3".
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F8)
        EnviarMensagem(QStringLiteral("TocSom"), {Jogo(), QString::number(tecla - Qt::Key_F1 + 1)});
}

void TFrPrepara::ModoClick(int modo)
{
    EnviarMensagem(QStringLiteral("GamMod"), {Jogo(), QString::number(modo)});
}

void TFrPrepara::Image2Click()
{
    // Sends the user's seat, or an empty field when the own nick is on no seat.
    EnviarMensagem(QStringLiteral("Pronto"), {Jogo(), MeuLugar()});
}

void TFrPrepara::imgIniciarClick()
{
    const QString lugares = LugaresOcupados();
    // With mode 0 chosen, three occupied seats are needed; otherwise two. Short of that, a room
    // message is sent instead of starting.
    if ((lugares.size() < 3 && ModoEscolhido(0)) || lugares.size() < 2) {
        EnviarMensagem(QStringLiteral("MsgJog"), {Jogo(), QStringLiteral("Mínimo para iniciar a partida são 3 jogadores !")});
        return;
    }
    // The seat digits are padded with '0' to exactly six, e.g. "135" + "0000" is cut to "135000".
    EnviarMensagem(QStringLiteral("ExeSel"), {Jogo(), (lugares.left(6) + QStringLiteral("0000")).left(6)});
    QString nomes;
    // Names follow seat order, each trimmed and followed by a comma, e.g. "a,b,c,".
    for (const QChar lugar : lugares)
        nomes += Jogador[size_t(lugar.digitValue() - 1)]->text().trimmed() + QLatin1Char(',');
    EnviarMensagem(QStringLiteral("NomJog"), {Jogo(), nomes});
}

void TFrPrepara::Image3Click()
{
    // Leaving is refused once the game has started.
    if (EstadoJogo.PartidaComecou)
        return;
    const QString lugar = MeuLugar();
    EnviarMensagem(QStringLiteral("RetJog"), {Jogo(), lugar});
    // The seat followed by '0'; with no seat this is just "0".
    EnviarMensagem(QStringLiteral("ExeEsc"), {Jogo(), lugar + QLatin1Char('0')});
    // The chat window is shown and its JogChat cleared before the return messages. The form then
    // closes, which clears NaPreparacao in closeEvent.
    FrChat->show();
    FrChat->JogChat->clear();
    EnviarMensagem(QStringLiteral("VolCha"), {NickProprio()});
    EnviarMensagem(QStringLiteral("EnvMsg"), {QString()});
    close();
}

void TFrPrepara::WebAdsenseDocumentoCompleto()
{
    // Shares WebAdsenseTag with WebAdsenseNovaJanela. Whichever of the two events moves the tag
    // from 2 to 3 calls PedirBencao, so it happens once per load because FormShow resets the tag.
    if (++WebAdsenseTag == 3)
        PedirBencao();
}

void TFrPrepara::WebAdsenseNovaJanela()
{
    // Post-increment compared with 2 here, pre-increment compared with 3 above: both fire on the
    // same step from 2 to 3.
    if (WebAdsenseTag++ == 2)
        PedirBencao();
}
