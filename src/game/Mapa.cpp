// The board window: the map with its 42 markers, the players, the counters, the dice area, the
// in-game chat and the turn controls.
#include "game/Mapa.h"

#include "app/Caminhos.h"
#include "app/Envio.h"
#include "app/Erros.h"
#include "app/Registro.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Sorteio.h"
#include "app/Texto.h"
#include "community/BlackList.h"
#include "community/Login.h"
#include "community/Printar.h"
#include "game/Bencao.h"
#include "game/EstadoJogo.h"
#include "game/Marcador.h"
#include "game/Prepara.h"
#include "game/Troca.h"
#include "lobby/ChatMetal.h"
#include "media/Radio.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

// Armies per click for each selector label, in the same order as NomesSeletor and Seletor;
// ExercitosPorClique returns the entry of the highest lit label, so with index 2 lit a click is
// worth 10.
constexpr int ExercitosDoSeletor[] = {1, 5, 10, 25};
constexpr const char* NomesSeletor[] = {"lb1ex", "lb5ex", "lb10ex", "lb25ex"};
// Object names of the six territory counters, in colour order: CriarPainelDireito gives colour k
// the name at index k-1.
constexpr const char* NomesTerritorios[] = {"TAmarelo", "TAzul", "TBranco", "TPreto", "TVerde", "TVermelho"};
/// A lamp lit by an action goes out after this many ticks (about 0.3 s).
constexpr int TiquesDaLampada = 5;

// Creates a label through CriarRotulo, sets its font and paints its text with a colour given as a
// Qt colour name, either a word such as "yellow" or a "#rrggbb" string.
QLabel* Rotulo(QWidget* pai, const char* nome, QRect lugar, const QString& texto, const QFont& fonte, const char* cor)
{
    QLabel* rotulo = CriarRotulo(pai, QString::fromLatin1(nome), lugar, texto);
    rotulo->setFont(fonte);
    PintarRotulo(rotulo, QColor(QLatin1String(cor)));
    return rotulo;
}

// Creates a picture control. A null `dica` leaves it without a tooltip, and `mao` decides whether
// the hand cursor shows over it.
TImagem* Figura(QWidget* pai, const QString& nome, QRect lugar, const char* dica = nullptr, bool mao = false)
{
    auto* figura = new TImagem(pai, nome, lugar);
    if (dica)
        figura->setToolTip(QString::fromUtf8(dica));
    figura->DefinirMaozinha(mao);
    return figura;
}

// Name of the running game, taken from EstadoJogo. It is the game field of every message this
// window sends about the game.
QString Jogo()
{
    return EstadoJogo.JogoAtual;
}

} // namespace

// Builds the whole window once. The map picture is created before the markers, so the markers, as
// later siblings, stack above it. Later steps such as FormShow rely on every control created here
// existing.
TFrMapa::TFrMapa()
    : TFormulario(QStringLiteral("TFrMapa"), QStringLiteral("Velmor - Jogo - v2.0"), 1011, 700,
        Botoes::MinimizarFechar, TPosicao::CantoSuperiorEsquerdo)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(paleta);
    setAutoFillBackground(true);
    Image1 = Figura(this, QStringLiteral("Image1"), QRect(0, 1, 1010, 700));
    Image1->setCursor(Qt::CrossCursor);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    // One marker per territory. Tag carries the territory number, so the click lambda reads it
    // back and CliquePais gets 1..42 and not an index.
    for (int n = 1; n <= NumeroTerritorios; ++n) {
        auto* pais = new TMarcadorPais(this, QStringLiteral("Pais") + FormatarDoisDigitos(n), QRect(LugarDoMarcador(n), QSize(32, 32)));
        pais->Tag = n;
        // Territory 31 gets a fixed tooltip; every other territory shows its name from EstadoJogo,
        // trimmed.
        pais->setToolTip(n == 31 ? QStringLiteral("O. Médio") : EstadoJogo.Pais(n).Nome.trimmed());
        connect(pais, &TMarcadorPais::Clique, this, [this, pais] { CliquePais(pais->Tag); });
        connect(pais, &TMarcadorPais::MouseSolto, this, &TFrMapa::Pais01MouseUp);
        // Stored at n-1, so ImagemPais can map a territory number 1..42 straight to its marker.
        Paises[size_t(n - 1)] = pais;
    }
    CriarPainelDireito();
    CriarAreaDosDados();
    CriarChat();

    // Created hidden. AutoDefesa stays checked while hidden, and MoveMsgTimer reads it to throw
    // the defence dice on its own.
    AutoDefesa = new QCheckBox(QStringLiteral("Auto-Defesa"), this);
    AutoDefesa->setObjectName(QStringLiteral("AutoDefesa"));
    AutoDefesa->move(23, 348);
    AutoDefesa->setChecked(true);
    AutoDefesa->hide();
    pbPlayTime = new QProgressBar(this);
    pbPlayTime->setObjectName(QStringLiteral("pbPlayTime"));
    pbPlayTime->setGeometry(18, 348, 150, 17);
    pbPlayTime->setRange(0, 90);
    pbPlayTime->hide();
    ThashBox = new QPlainTextEdit(this);
    ThashBox->setObjectName(QStringLiteral("ThashBox"));
    ThashBox->setGeometry(53, 488, 185, 89);
    ThashBox->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 20);
    ProgressBar1->hide();
    // The 50 ms tick drives the auto-defence, the status lamps, the cups and the rolling dice. The
    // 1 s tick drives the turn clock. FormShow starts MoveMsg and closeEvent stops both.
    MoveMsg = new TTemporizador(this, QStringLiteral("MoveMsg"), 50);
    connect(MoveMsg, &QTimer::timeout, this, &TFrMapa::MoveMsgTimer);
    tmrPlayTime = new TTemporizador(this, QStringLiteral("tmrPlayTime"), 1000);
    connect(tmrPlayTime, &QTimer::timeout, this, &TFrMapa::tmrPlayTimeTimer);

    // The menu offers the same four actions as the Image2..Image5 buttons, with the same handlers.
    // It opens on a right click over the map, and mapToGlobal is needed because popup takes screen
    // coordinates.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("Parar de Atacar"), this, &TFrMapa::Image2Click);
    PopupMenu1->addAction(QStringLiteral("Parar de Mover (Passa Vez)"), this, &TFrMapa::Image3Click);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("Não Efetuar Troca"), this, &TFrMapa::Image5Click);
    PopupMenu1->addAction(QStringLiteral("Ver Cartas Recebidas"), this, &TFrMapa::Image4Click);
    connect(Image1, &QWidget::customContextMenuRequested, this,
        [this](QPoint ponto) { PopupMenu1->popup(Image1->mapToGlobal(ponto)); });

    // Creation: the sound switch follows the login window's, which is the program's one switch.
    if (FrLogin) {
        // Copied before clicked is connected. setChecked never emits clicked, so loading the state
        // does not write it back to the login window.
        cbSemSom->setChecked(FrLogin->cbSemSom->isChecked());
        cbSemSom->setEnabled(FrLogin->cbSemSom->isEnabled());
    }
    connect(cbSemSom, &QCheckBox::clicked, this, &TFrMapa::cbSemSomClick);
}

// Right-hand panel. Each of the six player rows sits 40 px below the previous one; for colour 3, y
// is 80, so its counter lands at (834, 164) and its name at (879, 171).
void TFrMapa::CriarPainelDireito()
{
    const QFont amarela12 = FontePixels(QStringLiteral("Tahoma"), 12);
    const QFont amarela13 = FontePixels(QStringLiteral("Tahoma"), 13);
    // Game name banner. FormShow fills it from the chat window's game list.
    Label8 = Rotulo(this, "Label8", QRect(832, 64, 118, 20), {}, FontePixels(QStringLiteral("Tahoma"), 16, true), "yellow");
    PintarRotulo(Label8, Qt::yellow, QColor(0x80, 0x80, 0x00));
    Label8->setIndent(2);
    TempoJogo = Rotulo(this, "TempoJogo", QRect(951, 64, 52, 20), QStringLiteral("--:--"),
        FontePixels(QStringLiteral("Tahoma"), 16, true), "white");
    for (int k = 1; k <= NumeroCores; ++k) {
        const size_t i = size_t(k - 1);
        const int y = 40 * (k - 1);
        Territorios[i] = Rotulo(this, NomesTerritorios[i], QRect(834, 84 + y, 16, 14), {}, amarela12, "yellow");
        Status[i] = Figura(this, QStringLiteral("Status%1").arg(k), QRect(831, 100 + y, 16, 16));
        Soldados[i] = Figura(this, QStringLiteral("Soldado") + NomeCor(k), QRect(846, 85 + y, 32, 32));
        Nome[i] = Rotulo(this, "", QRect(879, 91 + y, 124, 20), {}, amarela13, "white");
        Nome[i]->setObjectName(QStringLiteral("Nome%1").arg(k));
        Nome[i]->setCursor(Qt::PointingHandCursor);
        Nome[i]->setToolTip(QStringLiteral("Adicionar a sua Lista Negra"));
        // The window filters these labels: a left press on name label k reaches Nome1Click(k).
        Nome[i]->installEventFilter(this);
    }
    Label1 = Rotulo(this, "Label1", QRect(834, 329, 120, 16), QStringLiteral("Exércitos a distribuir"), amarela12, "#f0e0b0");
    ADistribuir = Rotulo(this, "ADistribuir", QRect(959, 324, 41, 25), QStringLiteral("---"),
        FontePixels(QStringLiteral("Tahoma"), 21, true), "yellow");
    ADistribuir->setAlignment(Qt::AlignCenter);
    // Table for the four turn buttons, all on row y 361. Each entry gives the address of the
    // member to fill, the object name, the x position and the tooltip.
    const struct {
        TImagem** Controle;
        const char* Nome;
        int X;
        const char* Dica;
    } botoes[] = {{&Image2, "Image2", 831, "Parar de Atacar"}, {&Image3, "Image3", 874, "Parar de Mover"},
        {&Image4, "Image4", 917, "Ver Cartas Recebidas"}, {&Image5, "Image5", 961, "Não Efetuar Troca"}};
    for (const auto& b : botoes)
        *b.Controle = Figura(this, QString::fromLatin1(b.Nome), QRect(b.X, 361, 40, 40), b.Dica, true);
    connect(Image2, &TImagem::Clique, this, &TFrMapa::Image2Click);
    connect(Image3, &TImagem::Clique, this, &TFrMapa::Image3Click);
    connect(Image4, &TImagem::Clique, this, &TFrMapa::Image4Click);
    connect(Image5, &TImagem::Clique, this, &TFrMapa::Image5Click);
    // The objective card. FormShow loads the card for objective 0 into it; a click goes to
    // ImObjetivoClick.
    ImObjetivo = Figura(this, QStringLiteral("ImObjetivo"), QRect(874, 425, 85, 148), nullptr, true);
    connect(ImObjetivo, &TImagem::Clique, this, &TFrMapa::ImObjetivoClick);
    Image6 = Figura(this, QStringLiteral("Image6"), QRect(841, 592, 32, 32), "Print Screen", true);
    connect(Image6, &TImagem::Clique, this, &TFrMapa::Image6Click);
    Label10 = Rotulo(this, "Label10", QRect(878, 601, 56, 16), QStringLiteral("00:00:00"), amarela13, "yellow");
    Label11 = Rotulo(this, "Label11", QRect(934, 601, 72, 16), QStringLiteral("00/00/0000"), amarela13, "yellow");
    Rotulo(this, "Label2", QRect(836, 625, 48, 16), QStringLiteral("Rodada"), amarela13, "#f0e0b0");
    NRodada = Rotulo(this, "NRodada", QRect(886, 625, 30, 16), QStringLiteral("000"), amarela13, "yellow");
    Rotulo(this, "Label3", QRect(928, 625, 36, 16), QStringLiteral("Troca"), amarela13, "#f0e0b0");
    NTroca = Rotulo(this, "NTroca", QRect(966, 625, 30, 16), QStringLiteral("01"), amarela13, "yellow");
    Rotulo(this, "Label4", QRect(836, 641, 128, 16), QStringLiteral("Exércitos pela Troca"), amarela13, "#f0e0b0");
    ExTroca = Rotulo(this, "ExTroca", QRect(966, 641, 30, 16), QStringLiteral("04"), amarela13, "yellow");
    Label7 = Rotulo(this, "Label7", QRect(886, 662, 98, 16), QStringLiteral("Efeitos Sonoros"), amarela13, "#f0e0b0");
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Created here but only connected in the constructor, after its state has been copied from the
    // login window.
    cbSemSom = new QCheckBox(this);
    cbSemSom->setObjectName(QStringLiteral("cbSemSom"));
    cbSemSom->setGeometry(988, 662, 16, 16);
    Label14 = Rotulo(this, "Label14", QRect(862, 678, 40, 16), QStringLiteral("Rádio"), amarela13, "#f0e0b0");
    Label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Radio volume 0..100. Each change goes to AjustarVolumeRadio; FormShow sets the stored value
    // under a signal blocker, so loading it does not write it again.
    tbVolumeMP = new QSlider(Qt::Horizontal, this);
    tbVolumeMP->setObjectName(QStringLiteral("tbVolumeMP"));
    tbVolumeMP->setGeometry(905, 680, 94, 13);
    tbVolumeMP->setRange(0, 100);
    tbVolumeMP->setTickPosition(QSlider::NoTicks);
    connect(tbVolumeMP, &QSlider::valueChanged, this, &TFrMapa::tbVolumeMPChange);

    const QFont branca16 = FontePixels(QStringLiteral("Tahoma"), 16, true);
    // Card counters. FormShow resets each of them to "0".
    CartaB = Rotulo(this, "CartaB", QRect(590, 21, 24, 20), QStringLiteral("0"), branca16, "white");
    CartaQ = Rotulo(this, "CartaQ", QRect(664, 21, 24, 20), QStringLiteral("0"), branca16, "white");
    CartaT = Rotulo(this, "CartaT", QRect(728, 21, 24, 20), QStringLiteral("0"), branca16, "white");
    CartaC = Rotulo(this, "CartaC", QRect(802, 21, 20, 20), QStringLiteral("0"), branca16, "white");
    Jogando = Figura(this, QStringLiteral("Jogando"), QRect(374, 22, 32, 32), "Jogador da Vez");
    Jogando->setCursor(Qt::WhatsThisCursor);
    Acao = Figura(this, QStringLiteral("Acao"), QRect(409, 14, 45, 45));
    Acao->DefinirEsticar(true);
    Acao->setCursor(Qt::WhatsThisCursor);
}

// Dice area: the staff call button, the three attacker lines, both cups with their three dice, the
// super-attack switch, the 1/5/10/25 selector and the play-time bar.
void TFrMapa::CriarAreaDosDados()
{
    Panel2 = CriarRotulo(this, QStringLiteral("Panel2"), QRect(437, 594, 189, 22));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFont(FontePixels(QStringLiteral("Tahoma"), 13, true));
    imChamaStaff = Figura(this, QStringLiteral("imChamaStaff"), QRect(569, 552, 25, 25), "Solicita ajuda a Staff", true);
    connect(imChamaStaff, &TImagem::Clique, this, &TFrMapa::imChamaStaffClick);
    Label5 = Rotulo(this, "Label5", QRect(467, 620, 137, 15), QStringLiteral("Atacantes"),
        FontePixels(QStringLiteral("Tahoma"), 12, true), "#f0e0b0");
    Label5->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        Atk[size_t(i)] = Rotulo(this, "", QRect(467, 637 + 19 * i, 137, 13), {}, FontePixels(QStringLiteral("Tahoma"), 11), "yellow");
        Atk[size_t(i)]->setObjectName(QStringLiteral("Atk%1").arg(i + 1));
        Atk[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    // The cups' Tag values are reset to 0 by FormShow, as is the Tag of each side's first die.
    CopoAta = Figura(this, QStringLiteral("CopoAta"), QRect(637, 597, 48, 48), nullptr, true);
    CopoDef = Figura(this, QStringLiteral("CopoDef"), QRect(637, 647, 48, 48), nullptr, true);
    CopoAta->DefinirEsticar(true);
    CopoDef->DefinirEsticar(true);
    connect(CopoAta, &TImagem::Clique, this, &TFrMapa::CopoAtaClick);
    connect(CopoDef, &TImagem::Clique, this, &TFrMapa::CopoDefClick);
    const char* nomesAta[] = {"Dadoa1", "Dadoa2", "dadoa3"};
    const char* nomesDef[] = {"Dadod1", "Dadod2", "Dadod3"};
    for (int i = 0; i < 3; ++i) {
        DadosAta[size_t(i)] = Figura(this, QString::fromLatin1(nomesAta[i]), QRect(709 + 40 * i, 599, 40, 40));
        DadosDef[size_t(i)] = Figura(this, QString::fromLatin1(nomesDef[i]), QRect(709 + 40 * i, 651, 40, 40));
    }
    // Super-attack switch. Its Tag holds the on/off state; FormShow sets Tag 0 with the "off"
    // picture.
    imgSuper = Figura(this, QStringLiteral("imgSuper"), QRect(688, 597, 18, 97), "Ativa/Desativa Super Ataque", true);
    connect(imgSuper, &TImagem::Clique, this, &TFrMapa::imgSuperClick);
    const QFont seletor = FontePixels(QStringLiteral("Tahoma"), 16, true);
    const char* textos[] = {"01", "05", "10", "25"};
    const int xs[] = {689, 718, 747, 777};
    for (int i = 0; i < 4; ++i) {
        // Selector labels start black. The event filter turns a left press into SeletorClick(i),
        // and PintarSeletor lights one in yellow.
        QLabel* rotulo = Rotulo(this, NomesSeletor[i], QRect(xs[i], 544, 26, 20), QString::fromLatin1(textos[i]), seletor, "black");
        rotulo->setCursor(Qt::PointingHandCursor);
        rotulo->installEventFilter(this);
        Seletor[size_t(i)] = rotulo;
    }
    Label13 = Rotulo(this, "Label13", QRect(620, 546, 62, 16), QStringLiteral("Exércitos"), FontePixels(QStringLiteral("Tahoma"), 12, true), "#f0e0b0");
    Label12 = Rotulo(this, "Label12", QRect(620, 565, 62, 16), QStringLiteral("Play Time"), FontePixels(QStringLiteral("Tahoma"), 12, true), "#f0e0b0");
    Image8 = Figura(this, QStringLiteral("Image8"), QRect(684, 564, 120, 16));
    // Starts with zero width over the 120 px Image8 strip, and FormShow sets its width back to
    // zero each time the board opens.
    imBar = Figura(this, QStringLiteral("imBar"), QRect(685, 564, 0, 16));
    imBar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// In-game chat: a read-only memo above a one-line input limited to 80 characters. Return in the
// input sends the line through Edit1Enter.
void TFrMapa::CriarChat()
{
    ChatInGame = new QPlainTextEdit(this);
    ChatInGame->setObjectName(QStringLiteral("ChatInGame"));
    ChatInGame->setGeometry(4, 591, 425, 93);
    ChatInGame->setReadOnly(true);
    ChatInGame->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ChatInGame->setFont(FontePixels(QStringLiteral("Tahoma"), 11));
    ChatInGame->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: white; border: none; }"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // 17 px tall, so the input ends at y 700, the window's height.
    Edit1->setGeometry(4, 683, 425, 22 - 5);
    Edit1->setMaxLength(80);
    Edit1->setFont(FontePixels(QStringLiteral("Tahoma"), 13));
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: #202020; color: white; border: 1px solid #5a4a2a; }"));
    connect(Edit1, &QLineEdit::returnPressed, this, &TFrMapa::Edit1Enter);
    cbPausaChat = new QCheckBox(QStringLiteral("Pausar"), this);
    cbPausaChat->setObjectName(QStringLiteral("cbPausaChat"));
    cbPausaChat->move(355, 591);
    cbPausaChat->setStyleSheet(QStringLiteral("QCheckBox { color: white; background: black; }"));
    cbPausaChat->adjustSize();
    connect(cbPausaChat, &QCheckBox::clicked, this, &TFrMapa::cbPausaChatClick);
}

// Only left-button presses are routed. The pressed object is compared with each selector label and
// each name label. The event is not marked as handled here; the result comes from TFormulario's
// own filter.
bool TFrMapa::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        for (size_t i = 0; i < Seletor.size(); ++i)
            if (objeto == Seletor[i])
                SeletorClick(int(i));
        for (size_t i = 0; i < Nome.size(); ++i)
            if (objeto == Nome[i])
                Nome1Click(int(i) + 1);
    }
    return TFormulario::eventFilter(objeto, evento);
}

// show() on a visible window does nothing and sends no show event. So when the board is already
// open, FormShow is called directly to run the opening steps again.
void TFrMapa::Abrir()
{
    if (isVisible())
        FormShow();
    else
        show();
}

// Spontaneous show events come from the window system, such as a restore from minimized. Only a
// show requested by the program runs FormShow, so restoring the window does not reset the game.
void TFrMapa::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

// Sets the whole board up for a new game: pictures, counters, selector, chat, title and the turn
// fields of EstadoJogo. It also asks the server for the map unless re-entering or watching.
void TFrMapa::FormShow()
{
    for (int k = 1; k <= NumeroCores; ++k)
        Soldados[size_t(k - 1)]->Carregar(Recursos::Tropa(k, 0), true);
    for (int i = 0; i < 3; ++i) {
        DadosAta[size_t(i)]->Carregar(Recursos::DadoParado(true, i + 1));
        DadosDef[size_t(i)]->Carregar(Recursos::DadoParado(false, i + 1));
        DadosAta[size_t(i)]->show();
        DadosDef[size_t(i)]->show();
    }
    CopoAta->Carregar(Recursos::Copo(true, 2));
    CopoDef->Carregar(Recursos::Copo(false, 2));
    Image2->Carregar(QString::fromUtf8(Recursos::BotaoPararAtaque));
    Image3->Carregar(QString::fromUtf8(Recursos::BotaoPassaVez));
    Image4->Carregar(QString::fromUtf8(Recursos::BotaoVerCartas));
    Image5->Carregar(QString::fromUtf8(Recursos::BotaoNaoTroca));
    {
        // The blocker keeps valueChanged from firing, so loading the stored volume does not call
        // tbVolumeMPChange.
        const QSignalBlocker bloqueio(tbVolumeMP);
        tbVolumeMP->setValue(LerVolumeRadio());
    }
    if (FrPrepara)
        FrPrepara->hide();
    if (FrChat)
        FrChat->hide();
    SeletorPara1();
    TempoJogo->setText(QStringLiteral("--:--"));
    ChatInGame->clear();
    AutoDefesa->setChecked(true);
    // Empty when there is no chat window.
    Label8->setText(FrChat ? FrChat->NomeJogo->currentText() : QString());
    if (Sessao.Observador) {
        setWindowTitle(QStringLiteral("Velmor - Sala de TV - v2.0"));
    } else {
        setWindowTitle(QStringLiteral("Velmor - Jogo - v2.0"));
        VerificarBencao();
    }
    Image1->Carregar(CaminhoImagem(QString::fromLatin1(Recursos::FundoMapa)));
    imgSuper->Carregar(QString::fromUtf8(Recursos::SuperAtaqueDesligado));
    imgSuper->Tag = 0;
    MoveMsg->DefinirLigado(true);
    // Re-entering players and observers do not request the map here.
    if (!EstadoJogo.Reentrando && !Sessao.Observador)
        EnviarMensagem(QStringLiteral("SolMap"), {Jogo()});
    ImObjetivo->Carregar(Recursos::Objetivo(0));
    EstadoJogo.MinhaVez = false;
    EstadoJogo.AlvoDefesa = 0;
    EstadoJogo.AlvoAtaque = 0;
    // Clears the attack slots, the target territories and the queued dice of both sides, so no
    // pick from an earlier game carries over.
    EstadoJogo.Atacantes = {0, 0, 0};
    EstadoJogo.EsperaDadosAtaque.clear();
    EstadoJogo.EsperaDadosDefesa.clear();
    CopoAta->Tag = 0;
    CopoDef->Tag = 0;
    DadosAta[0]->Tag = 0;
    DadosDef[0]->Tag = 0;
    NRodada->setText(QStringLiteral("000"));
    NTroca->setText(QStringLiteral("01"));
    ExTroca->setText(QStringLiteral("04"));
    for (QLabel* carta : {CartaB, CartaQ, CartaT, CartaC})
        carta->setText(QStringLiteral("0"));
    for (TImagem* lampada : Status)
        lampada->Carregar(QString::fromLatin1(Recursos::ConexaoSaiu));
    for (QLabel* rotulo : Territorios)
        rotulo->clear();
    // -1 never equals a real count, so the first AtualizarContadores writes all six counters,
    // zeros included.
    FContagem.fill(-1);
    Sorteio::Semear();
    Image6->Carregar(Recursos::Botao("TFrMapa", "Image6"));
    imChamaStaff->Carregar(Recursos::Botao("TFrMapa", "imChamaStaff"));
    Image8->Carregar(Recursos::Botao("TFrMapa", "Image8"));
    imBar->Carregar(Recursos::Botao("TFrMapa", "imBar"));
    // The picture load may size the control; its width is forced back to zero afterwards.
    imBar->resize(0, imBar->height());
    Edit1->setFocus();
}

// Shows the chat window again, stops both timers and tells the server. A player sends a leaving
// line and JogDes, an observer who is not a moderator sends only the line, and a moderator
// observer sends neither. Every case then sends SaiSal, VolCha and an empty EnvMsg, and clears the
// session flags. The close is always accepted.
void TFrMapa::closeEvent(QCloseEvent* evento)
{
    if (FrChat)
        FrChat->show();
    tmrPlayTime->DefinirLigado(false);
    MoveMsg->DefinirLigado(false);
    if (!Sessao.Observador) {
        EnviarMensagem(QStringLiteral("MsgJog"), {Jogo(), QStringLiteral(" Saindo do jogo  ...")});
        EnviarMensagem(QStringLiteral("JogDes"), {NickProprio(), Jogo()});
    } else if (!Sessao.Moderador) {
        EnviarMensagem(QStringLiteral("MsgJog"), {Jogo(), QStringLiteral(" estou saindo ...")});
    }
    EnviarMensagem(QStringLiteral("SaiSal"), {NickProprio()});
    EnviarMensagem(QStringLiteral("VolCha"), {NickProprio()});
    EnviarMensagem(QStringLiteral("EnvMsg"), {QString()});
    if (FrChat)
        FrChat->JogChat->clear();
    Sessao.Observador = false;
    Sessao.EmPartida = false;
    evento->accept();
}

// Returns nullptr for numbers outside 1..42 instead of indexing past the array.
TMarcadorPais* TFrMapa::ImagemPais(int n) const
{
    return TerritorioValido(n) ? Paises[size_t(n - 1)] : nullptr;
}

// Counts the territories each colour owns. An owner that is not a number reads as 0, and any value
// outside 1..6 is not counted. For example, 10 territories owned by colour 3 show "10" on counter
// 3.
void TFrMapa::AtualizarContadores()
{
    std::array<int, 6> contagem{};
    for (int t = 1; t <= NumeroTerritorios; ++t) {
        const int dono = InteiroOpcional(EstadoJogo.Pais(t).Dono).value_or(0);
        if (CorValida(dono))
            ++contagem[size_t(dono - 1)];
    }
    // Only a count that changed is written: a whole-board update redraws 42 markers in a row.
    for (size_t i = 0; i < contagem.size(); ++i)
        if (contagem[i] != FContagem[i]) {
            FContagem[i] = contagem[i];
            Territorios[i]->setText(FormatarDoisDigitos(contagem[i]));
        }
}

// DonoDe and ExercitosDe are called only for their checks; their results are dropped here. Bit n
// marks the marker dirty (bit 0 is unused). FQuadro.Marcar schedules one PintarMarcadores, so many
// calls before the next frame paint once.
void TFrMapa::RedesenharPais(int n)
{
    // The owner and the armies must be numbers: a bad one fails the message that wrote it, now.
    if (!TerritorioValido(n))
        throw EErro(QStringLiteral("Território %1 fora do mapa").arg(n));
    DonoDe(n);
    ExercitosDe(n);
    FPaisesSujos.set(size_t(n));
    FQuadro.Marcar();
}

// Runs the pending PintarMarcadores now instead of at the next frame.
void TFrMapa::PintarPendentes()
{
    FQuadro.Concluir();
}

// Counters first, then each dirty marker. The bit is cleared before drawing, so a marker whose
// drawing fails is not retried every frame until it is marked again.
void TFrMapa::PintarMarcadores()
{
    AtualizarContadores();
    for (int n = 1; n <= NumeroTerritorios; ++n) {
        if (!FPaisesSujos.test(size_t(n)))
            continue;
        FPaisesSujos.reset(size_t(n));
        // One marker that cannot be drawn (a missing picture) must not keep the others from it.
        try {
            DesenharPais(n);
        } catch (const std::exception& e) {
            RegistrarLinha(QStringLiteral("Erros"), QStringLiteral("Marcador %1 -> ").arg(n) + MensagemDe(e));
        }
    }
}

// An owner outside 1..6 draws as colour 0 with troop type 0. When the map covers the marker's
// place, the composite is used and the marker is flagged opaque. Otherwise the bare marker is
// drawn, not opaque, so the widgets beneath still paint through.
void TFrMapa::DesenharPais(int n)
{
    const TPais& pais = EstadoJogo.Pais(n);
    const int cor = DonoDe(n);
    const int tipo = CorValida(cor) ? InteiroLeniente(EstadoJogo.TipoTropa[size_t(cor - 1)]) : 0;
    const QPixmap marcador = MarcadorPronto(CorValida(cor) ? cor : 0, tipo, ExercitosDe(n), pais.Marca);
    const QPixmap sobreOMapa = SobreOMapa(n, marcador);
    ImagemPais(n)->DefinirFigura(sobreOMapa.isNull() ? marcador : sobreOMapa, !sobreOMapa.isNull());
}

// The map-covered version is cached per territory, keyed by the marker pixmap's cacheKey. The
// whole cache is dropped when the map pixmap changes, and a territory's entries are dropped past
// 256. The translation moves into map coordinates: with Image1 at (0,1), a marker at (100,200)
// takes the map piece at (100,199).
QPixmap TFrMapa::SobreOMapa(int n, const QPixmap& marcador)
{
    const QPixmap mapa = Image1->pixmap();
    const QRect lugar = ImagemPais(n)->geometry().translated(-Image1->pos());
    // Returns a null pixmap when no map is loaded or the marker's place reaches outside it;
    // DesenharPais then uses the bare marker.
    if (mapa.isNull() || !mapa.rect().contains(lugar))
        return {};
    if (mapa.cacheKey() != FChaveDoMapa) {
        for (auto& feitos : FSobreOMapa)
            feitos.clear();
        FChaveDoMapa = mapa.cacheKey();
    }
    QHash<qint64, QPixmap>& feitos = FSobreOMapa[size_t(n - 1)];
    if (feitos.size() > 256)
        feitos.clear();
    const qint64 chave = marcador.cacheKey();
    const auto achado = feitos.constFind(chave);
    if (achado != feitos.constEnd())
        return *achado;
    QPixmap composto = mapa.copy(lugar);
    QPainter pintor(&composto);
    pintor.drawPixmap(0, 0, marcador);
    pintor.end();
    return *feitos.insert(chave, composto);
}

TMarcadorPais::TMarcadorPais(QWidget* pai, const QString& nome, QRect lugar)
    : QWidget(pai)
{
    setObjectName(nome);
    setGeometry(lugar);
    setCursor(Qt::PointingHandCursor);
}

// The same picture, by cacheKey, causes no repaint. WA_OpaquePaintEvent tells Qt that the widget
// paints every pixel, so no background is drawn beneath it.
void TMarcadorPais::DefinirFigura(const QPixmap& figura, bool opaca)
{
    if (figura.cacheKey() == FFigura.cacheKey())
        return;
    FFigura = figura;
    setAttribute(Qt::WA_OpaquePaintEvent, opaca);
    update();
}

// The picture is drawn at its own size from the top-left corner, without scaling.
void TMarcadorPais::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, FFigura);
}

void TMarcadorPais::mousePressEvent(QMouseEvent* evento)
{
    FPressionado = evento->button() == Qt::LeftButton;
}

// A click needs a left press and a left release inside the marker. MouseSolto is emitted on every
// release, for any button, before Clique.
void TMarcadorPais::mouseReleaseEvent(QMouseEvent* evento)
{
    const bool clique = FPressionado && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    FPressionado = false;
    emit MouseSolto(evento->button());
    if (clique)
        emit Clique();
}

// Scans from 25 down to 5, and the highest lit label wins. When none of those is lit, the result
// is 1, whether or not label 0 is lit.
int TFrMapa::ExercitosPorClique() const
{
    for (int i = 3; i >= 1; --i)
        if (FSeletorAmarelo[size_t(i)])
            return ExercitosDoSeletor[i];
    return 1;
}

// The flag and the label colour are set together; ExercitosPorClique reads the flags, not the
// colours.
void TFrMapa::PintarSeletor(int indice, bool amarelo)
{
    FSeletorAmarelo[size_t(indice)] = amarelo;
    PintarRotulo(Seletor[size_t(indice)], amarelo ? QColor(Qt::yellow) : QColor(Qt::black));
}

void TFrMapa::LimparSeletor()
{
    for (int i = 0; i < 4; ++i)
        PintarSeletor(i, false);
}

void TFrMapa::SeletorPara1()
{
    LimparSeletor();
    PintarSeletor(0, true);
}

// Clears all four labels first, so only the chosen one is lit.
void TFrMapa::SeletorClick(int indice)
{
    LimparSeletor();
    PintarSeletor(indice, true);
}

// Tag 1 starts the lamp's countdown in MoveMsgTimer; a lamp with Tag 0 is left alone there.
// Colours outside 1..6 are ignored.
void TFrMapa::IconeStatus(int cor, const QString& figura, bool marcar)
{
    if (!CorValida(cor))
        return;
    Status[size_t(cor - 1)]->Carregar(figura);
    if (marcar)
        Status[size_t(cor - 1)]->Tag = 1;
}

void TFrMapa::DefinirAcao(const char* figura, const QString& dica)
{
    Acao->Carregar(QString::fromUtf8(figura));
    Acao->setToolTip(dica);
}

// Blank or all-space lines are not sent. The text goes out untrimmed, and the input is cleared
// after sending.
void TFrMapa::Edit1Enter()
{
    if (Edit1->text().trimmed().isEmpty())
        return;
    EnviarMensagem(QStringLiteral("MsgJog"), {Jogo(), Edit1->text()});
    Edit1->clear();
}

// Checking the box only writes a notice. Unchecking it appends the held lines from
// EstadoJogo.ChatPausado after the notice and empties the hold.
void TFrMapa::cbPausaChatClick()
{
    if (cbPausaChat->isChecked()) {
        AcrescentarLinha(ChatInGame, QStringLiteral("Pausa do Chat Ativada"));
        return;
    }
    // The held lines go in as one batch: one update of the memo.
    QStringList linhas{QStringLiteral("Pausa do Chat Removida")};
    linhas += EstadoJogo.ChatPausado;
    EstadoJogo.ChatPausado.clear();
    AcrescentarLinha(ChatInGame, linhas.join(QLatin1Char('\n')));
}

// Copies the sound switch back to the login window's switch.
void TFrMapa::cbSemSomClick()
{
    if (FrLogin)
        FrLogin->cbSemSom->setChecked(cbSemSom->isChecked());
}

// A name of two characters or fewer opens nothing. Otherwise the name is put into the blacklist
// window's player field and that window is shown.
void TFrMapa::Nome1Click(int cor)
{
    const QString nick = Nome[size_t(cor - 1)]->text();
    if (nick.size() <= 2)
        return;
    frBlackList->Jogador->setText(nick);
    frBlackList->show();
}

void TFrMapa::Image6Click()
{
    FrPrintar->show();
}

// Observers cannot call the staff.
void TFrMapa::imChamaStaffClick()
{
    if (!Sessao.Observador)
        EnviarMensagem(QStringLiteral("ChaSup"), {Jogo()});
}

void TFrMapa::tbVolumeMPChange(int posicao)
{
    AjustarVolumeRadio(posicao);
}

// Each tick runs the auto-defence check, then the lamp countdowns, then the cups, then the dice. A
// lamp marked with Tag 1 goes out on the fifth tick: Tag climbs 2, 3, 4, 5, 6 and 6 exceeds
// TiquesDaLampada.
void TFrMapa::MoveMsgTimer()
{
    // Throws the defence dice on its own only while AutoDefesa is checked, a defence target is set
    // and the phase is "PodDef".
    if (AutoDefesa->isChecked() && EstadoJogo.AlvoDefesa != 0 && EstadoJogo.Fase == QLatin1String("PodDef"))
        LancarDadosDefesa();
    for (TImagem* lampada : Status) {
        if (lampada->Tag == 0)
            continue;
        if (++lampada->Tag > TiquesDaLampada) {
            lampada->Tag = 0;
            lampada->Carregar(QString::fromLatin1(Recursos::ConexaoApagada));
        }
    }
    AnimarCopo(CopoAta, DadosAta[0], true);
    AnimarCopo(CopoDef, DadosDef[0], false);
    RolarDadosAtaque();
    RolarDadosDefesa();
}
