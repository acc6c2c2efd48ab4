// The lobby window: public and private chat, players, games, the toolbar and the staff menu.
#include "lobby/ChatMetal.h"

#include "app/Caminhos.h"
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Navegador.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "community/Amigos.h"
#include "community/Lideres.h"
#include "community/Login.h"
#include "community/Missao.h"
#include "community/Perfil.h"
#include "community/Printar.h"
#include "community/Ranking.h"
#include "game/EstadoJogo.h"
#include "lobby/ChatView.h"
#include "lobby/ComandosModeracao.h"
#include "media/Radio.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Emote codes run from ":000" to ":040".
constexpr int NumeroEmotes = 41;
// PatenteDoJogador returns this for an unknown nick. AdicionarMensagem draws no insignia for any
// icon above 60.
constexpr int SemInsignia = 61;

/// ":" + three digits, the chat code of emote n.
QString CodigoEmote(int n)
{
    // For example, emote 7 gives ":007", which is also the text that AdicionarTextoComEmotes turns
    // back into a picture.
    return QLatin1Char(':') + FormatarDigitos(n, 3);
}

/// The emote whose three-digit code ("000".."040") these characters are; -1 when none.
int NumeroDoEmote(QStringView codigo)
{
    // Only exactly three ASCII digits below 41 count. "041" and "12a" both give -1.
    if (codigo.size() != 3)
        return -1;
    int n = 0;
    for (const QChar c : codigo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n < NumeroEmotes ? n : -1;
}

/// The key of a games-list entry: characters 3..22, the game name.
QString ChaveJogo(const QString& entrada)
{
    // An entry shorter than 22 characters gives a shorter key.
    return entrada.mid(2, 20);
}

// A failed load leaves a null pixmap, which callers treat as "no picture".
QPixmap FiguraOuVazia(const QString& caminho)
{
    QPixmap figura;
    figura.load(CaminhoRecurso(caminho));
    return figura;
}

// Draws a games-list entry: count, soldier, status picture, name.
class TDesenhoJogos final : public QStyledItemDelegate {
public:
    // The delegate holds references only, so both image lists must live as long as it does. Here
    // they are members of the window that owns the list.
    TDesenhoJogos(const TListaImagens& soldado, const TListaImagens& estados, QObject* pai)
        : QStyledItemDelegate(pai)
        , FSoldado(soldado)
        , FEstados(estados)
    {
    }
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // Entry layout: character 0 is the count, character 1 is the status digit, and characters
        // 3..22 are the name.
        const QString entrada = indice.data().toString();
        const QRect r = opcao.rect;
        const bool selecionado = opcao.state & QStyle::State_Selected;
        pintor->save();
        pintor->fillRect(r, selecionado ? opcao.palette.highlight() : QBrush(Qt::black));
        pintor->setPen(selecionado ? opcao.palette.highlightedText().color() : QColor(Qt::white));
        pintor->setFont(opcao.font);
        const int alturaTexto = opcao.fontMetrics.height();
        pintor->drawText(QRect(r.left(), r.top(), 7, alturaTexto), Qt::AlignLeft | Qt::AlignTop, entrada.left(1));
        FSoldado.Desenhar(*pintor, r.left() + 7, r.top(), 0);
        const QChar estado = entrada.size() > 1 ? entrada[1] : QChar();
        // The status digit picks the status picture. A missing character or anything other than an
        // ASCII digit picks picture 0.
        FEstados.Desenhar(*pintor, r.left() + 28, r.top(), estado.isDigit() && estado.unicode() <= '9' ? estado.digitValue() : 0);
        pintor->drawText(QRect(r.left() + 65, r.top() + 4, r.width() - 65, alturaTexto), Qt::AlignLeft | Qt::AlignTop,
            ChaveJogo(entrada));
        pintor->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex&) const override
    {
        // A fixed 28-pixel row fits the pictures and goes with the list's uniform item sizes.
        return {opcao.rect.width(), 28};
    }

private:
    const TListaImagens& FSoldado;
    const TListaImagens& FEstados;
};

// Draws an emote of the picker: only its picture.
class TDesenhoEmotes final : public QStyledItemDelegate {
public:
    TDesenhoEmotes(const TListaImagens& emotes, QObject* pai)
        : QStyledItemDelegate(pai)
        , FEmotes(emotes)
    {
    }
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        pintor->fillRect(opcao.rect, opcao.state & QStyle::State_Selected ? opcao.palette.highlight() : opcao.palette.base());
        // Rows past the number of pictures get only the background.
        if (indice.row() < FEmotes.Contagem())
            FEmotes.Desenhar(*pintor, opcao.rect.left() + 2, opcao.rect.top() + 1, indice.row());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {FEmotes.Largura() + 4, FEmotes.Altura() + 2};
    }

private:
    const TListaImagens& FEmotes;
};

} // namespace

/// The players list. A tree view lays out all its rows again after every insertion, one trip
/// through the event loop later; a burst of "LisJog" appends one row per message, so appended
/// rows are laid out and painted once, at the next frame.
class TListaJogadores final : public QTreeWidget {
public:
    explicit TListaJogadores(QWidget* pai)
        : QTreeWidget(pai)
        , FQuadro([this] { Pintar(); })
    {
    }

    /// Holds the painting until the next frame; called before each change.
    void Marcar()
    {
        // Updates are switched off only by the first Marcar of a frame. Later calls within the
        // same frame only keep the frame booked.
        if (!FQuadro.Marcada())
            setUpdatesEnabled(false);
        FQuadro.Marcar();
    }

protected:
    void rowsInserted(const QModelIndex& pai, int inicio, int fim) override
    {
        // Rows after the last leave the laid-out ones as they are: their layout can wait.
        if (pai.isValid() || fim != topLevelItemCount() - 1) {
            QTreeWidget::rowsInserted(pai, inicio, fim);
            return;
        }
        Marcar();
        // Skips the tree's own layout step for rows appended at the end. Pintar lays them out
        // once.
        QAbstractItemView::rowsInserted(pai, inicio, fim);
    }

private:
    void Pintar()
    {
        // Turns painting back on, lays out every row, and paints at once when the list is visible.
        setUpdatesEnabled(true);
        doItemsLayout();
        if (isVisible())
            repaint();
    }

    TPinturaAdiada FQuadro;
};

namespace {

// The game names the user can pick from when creating or joining a game.
const char* const NomesJogos[] = {
    "Africa", "Alaska", "Alemanha", "Aral", "Argélia", "Argentina", "Austrália", "Borneo", "Brasil", "Califórnia",
    "Chile", "China", "Colômbia", "Congo", "Dudinka", "Egito", "Índia", "Inglaterra", "Islândia", "Japão", "Labrador",
    "Mackenzie", "Madagascar", "México", "Mongólia", "Moscou", "Nova Ghiné", "Nova York", "Omsk", "Ottawa", "Polônia",
    "Portugal", "Sibéria", "Sudão", "Suécia", "Sumatra", "Tchita", "Vancouver", "Vietnã",
};

QFont Verdana(int pontos, bool negrito = false)
{
    return FontePontos(QStringLiteral("Verdana"), pontos, negrito);
}

} // namespace

// The players list empties its model while the children are destroyed, after this class's part
// is gone: its watchers must not run then.
TFrChat::~TFrChat()
{
    if (JogChat)
        JogChat->model()->disconnect(this);
}

TFrChat::TFrChat()
    : TFormulario(QStringLiteral("TFrChat"), QStringLiteral("Ziderad Ovarize"), 1010, 702, Botoes::Minimizar)
{
    setFont(FontePontos(QStringLiteral("Tahoma"), 8));
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    Painel = new QWidget(this);
    Painel->setObjectName(QStringLiteral("Painel"));
    Painel->setFixedSize(1010, 702);
    Painel->setAutoFillBackground(true);
    QPalette cores = Painel->palette();
    cores.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0)); // the system's button-shadow grey
    Painel->setPalette(cores);
    disposicao->addWidget(Painel);
    CarregarListas();

    Image2 = new TImagem(Painel, QStringLiteral("Image2"), QRect(0, 0, 1009, 697));
    Image2->DefinirEsticar(true);

    // Toolbar table. A null click handler means the button is connected below through janelas, or
    // not at all.
    const struct {
        const char* nome;
        QRect lugar;
        const char* dica;
        void (TFrChat::*clique)();
    } botoes[] = {
        {"Image16", {12, 10, 77, 47}, "Ranking Duelos", nullptr},
        {"Image15", {93, 10, 77, 47}, "Tutorial do Jogo", nullptr},
        {"Image14", {174, 11, 77, 47}, "Atualize/Acesse o seu perfil no Velmor", nullptr},
        {"Image7", {255, 11, 77, 47}, "Receber ou Concluir suas missões", nullptr},
        {"Image4", {337, 11, 77, 47}, "Ranking", &TFrChat::Image4Click},
        {"Image6", {417, 11, 77, 47}, "Patentes Velmor", nullptr},
        {"Image5", {499, 11, 77, 47}, "Lideres Mundiais", nullptr},
        {"Image13", {580, 11, 77, 47}, "Site Oficial do Velmor", nullptr},
        {"Image9", {660, 11, 77, 47}, "Forum Velmor", nullptr},
        {"Image11", {742, 11, 77, 47}, "Regras", nullptr},
        {"Image10", {822, 10, 77, 47}, "Sair", &TFrChat::Image10Click},
        {"Image17", {545, 59, 32, 30}, "Print Screen", nullptr},
        {"imChamaStaff", {973, 71, 25, 25}, "Solicita ajuda a Staff", &TFrChat::imChamaStaffClick},
        {"Image12", {679, 644, 76, 47}, "Criar Jogo", &TFrChat::CriarJogo},
        {"Image1", {760, 644, 76, 47}, "Entrar no Jogo", &TFrChat::EntrarJogo},
        {"Image3", {840, 644, 77, 47}, "Reentrar no Jogo", &TFrChat::ReentrarJogo},
        {"Image8", {918, 644, 81, 46}, "Assistir ao Jogo", &TFrChat::AssistirJogo},
    };
    // Every button is stored in Botoes under its name, so the second table and the four fields
    // below can find it.
    for (const auto& b : botoes) {
        auto* botao = new TImagem(Painel, QString::fromLatin1(b.nome), b.lugar);
        botao->setToolTip(QString::fromUtf8(b.dica));
        botao->DefinirMaozinha(true);
        botao->DefinirFigura(FiguraOuVazia(Recursos::Botao("TFrChat", b.nome)));
        if (b.clique)
            connect(botao, &TImagem::Clique, this, b.clique);
        Botoes[QString::fromLatin1(b.nome)] = botao;
    }
    // The toolbar buttons that open another window or a page.
    const std::pair<const char*, std::function<void()>> janelas[] = {
        {"Image16", [] { FrRanking2->show(); }},
        {"Image15", [this] { AbrirPagina(QStringLiteral("/janela/tutorial")); }},
        {"Image14", [] { frPerfil->show(); }},
        {"Image7", [] { frMissao->show(); }},
        {"Image6", [this] { AbrirPagina(QStringLiteral("/janela/patentes")); }},
        {"Image5", [] { frLiderEntrada->show(); }},
        {"Image13", [] { frAmigos->show(); }},
        {"Image9", [this] { AbrirPagina(QStringLiteral("/forum")); }},
        {"Image11", [this] { AbrirPagina(QStringLiteral("/janela/regras")); }},
        {"Image17", [] { FrPrintar->show(); }},
    };
    // Every name in janelas is one of the names in botoes, so each lookup finds a button made
    // above.
    for (const auto& [nome, acao] : janelas)
        connect(Botoes[QString::fromLatin1(nome)], &TImagem::Clique, this, acao);
    // The game buttons that AjustarMenus shows or hides.
    Image1 = Botoes[QStringLiteral("Image1")];
    Image3 = Botoes[QStringLiteral("Image3")];
    Image8 = Botoes[QStringLiteral("Image8")];
    Image12 = Botoes[QStringLiteral("Image12")];

    cbRolagem = new QCheckBox(QStringLiteral("Pausar Chat"), Painel);
    cbRolagem->setObjectName(QStringLiteral("cbRolagem"));
    cbRolagem->setGeometry(580, 67, 81, 17);
    cbRolagem->setFont(FontePontos(QStringLiteral("Tahoma"), 8));
    cbRolagem->setStyleSheet(QStringLiteral("QCheckBox { color: yellow; background: black; }"));

    lbBemVindo = CriarRotulo(Painel, QStringLiteral("lbBemVindo"), QRect(13, 69, 458, 14));
    lbBemVindo->setFont(Verdana(8));
    lbBemVindo->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));

    auto* richChat = new QWidget(Painel);
    richChat->setObjectName(QStringLiteral("RichChat"));
    richChat->setGeometry(13, 86, 645, 495);
    Chat = new TChatView(richChat);
    Chat->setObjectName(QStringLiteral("Chat"));
    Chat->setGeometry(0, 0, 645, 495);
    // The chat keeps its own background when the picture does not load.
    const QPixmap fundoChat = FiguraOuVazia(Recursos::Botao("TFrChat", "RichChatFundo"));
    if (!fundoChat.isNull())
        Chat->DefinirFundo(fundoChat);

    const struct {
        const char* nome;
        int x;
        const char* titulo;
    } titulos[] = {{"Label6", 700, "Insignia"}, {"Label4", 775, "Apelido"}, {"Label2", 872, "Pontos"}, {"Label3", 930, "Rank"}};
    for (const auto& t : titulos) {
        QLabel* titulo = CriarRotulo(Painel, QString::fromLatin1(t.nome), QRect(t.x, 86, 70, 15), QString::fromLatin1(t.titulo));
        titulo->setFont(Verdana(9));
        titulo->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    }

    // FJogadores keeps the derived type so Marcar can be called; JogChat is the same object seen
    // as a QTreeWidget.
    FJogadores = new TListaJogadores(Painel);
    JogChat = FJogadores;
    JogChat->setObjectName(QStringLiteral("JogChat"));
    JogChat->setGeometry(676, 101, 328, 290);
    JogChat->setColumnCount(4);
    JogChat->setHeaderHidden(true);
    JogChat->setRootIsDecorated(false);
    JogChat->setIndentation(0);
    JogChat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wide enough for the account-type picture and the insignia side by side, the composite that
    // IconeJogador builds.
    JogChat->setIconSize(QSize(ImStatus.Largura() + Pequenas.Largura(), Pequenas.Altura()));
    JogChat->setColumnWidth(0, 180);
    JogChat->setColumnWidth(1, 55);
    JogChat->setColumnWidth(2, 42);
    JogChat->setColumnWidth(3, 25);
    JogChat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    JogChat->setFont(Verdana(8));
    JogChat->setStyleSheet(QStringLiteral("QTreeWidget { background: black; color: white; border: none; }"));
    // Every row holds the same pictures in the same font.
    JogChat->setUniformRowHeights(true);
    connect(JogChat, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { JogChatDblClick(item); });
    // A change made other than by AdicionarJogador or RemoverJogador (emptying it) makes the
    // list of nicks be read again.
    const auto listaMudou = [this] {
        // AdicionarJogador and RemoverJogador raise FMudandoJogadores around their own changes and
        // update the index row by row. Anything else, such as Timer1's clear, marks the index for
        // a full rebuild.
        if (!FMudandoJogadores)
            FIndiceValido = false;
    };
    connect(JogChat->model(), &QAbstractItemModel::rowsInserted, this, listaMudou);
    connect(JogChat->model(), &QAbstractItemModel::rowsRemoved, this, listaMudou);
    connect(JogChat->model(), &QAbstractItemModel::modelReset, this, listaMudou);
    connect(JogChat->model(), &QAbstractItemModel::dataChanged, this, listaMudou);


    Status = CriarRotulo(Painel, QStringLiteral("Status"), QRect(784, 427, 217, 16));
    Status->setAlignment(Qt::AlignCenter);
    Status->setFont(FontePontos(QStringLiteral("Arial"), 8));
    Status->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    ListaJogos = new QListWidget(Painel);
    ListaJogos->setObjectName(QStringLiteral("ListaJogos"));
    ListaJogos->setGeometry(680, 444, 317, 163);
    ListaJogos->setFrameShape(QFrame::NoFrame);
    ListaJogos->setFont(Verdana(8));
    ListaJogos->setUniformItemSizes(true);
    ListaJogos->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white; }"));
    ListaJogos->setItemDelegate(new TDesenhoJogos(imlSoldier, imlStatus, ListaJogos));
    connect(ListaJogos, &QListWidget::itemDoubleClicked, this, &TFrChat::ListaJogosDblClick);
    // Painting of the games list is held until the next frame. AdicionarJogo and RemoverJogo call
    // Marcar before each change.
    FPinturaJogos = std::make_unique<TVistaAdiada>(ListaJogos);

    Edit1 = new QLineEdit(Painel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 581, 387, 22);
    Edit1->setMaxLength(100);
    Edit1->setFont(Verdana(9));
    Edit1->setStyleSheet(QStringLiteral("background: white; color: black;"));
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText moves the cursor to the end, so its position is saved and put back.
        if (MinusculasApenas && texto != texto.toLower()) {
            const int posicao = Edit1->cursorPosition();
            Edit1->setText(texto.toLower());
            Edit1->setCursorPosition(posicao);
        }
    });
    connect(Edit1, &QLineEdit::returnPressed, this, &TFrChat::Edit1Enter);

    cbEmote = new QComboBox(Painel);
    cbEmote->setObjectName(QStringLiteral("cbEmote"));
    cbEmote->setGeometry(400, 577, 46, 25);
    cbEmote->setMaxVisibleItems(8);
    cbEmote->setItemDelegate(new TDesenhoEmotes(imEmotes, cbEmote));
    for (int n = 0; n < NumeroEmotes; ++n)
        cbEmote->addItem(CodigoEmote(n));
    // With nothing preselected, picking any emote, the first one included, fires activated.
    cbEmote->setCurrentIndex(-1);
    cbEmote->view()->setMinimumWidth(imEmotes.Largura() + 24);
    connect(cbEmote, &QComboBox::activated, this, &TFrChat::cbEmoteSelect);

    QLabel* privativo = CriarRotulo(Painel, QStringLiteral("Label1"), QRect(450, 585, 55, 15), QStringLiteral("Privativo"));
    privativo->setFont(Verdana(9));
    privativo->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    Edit2 = new TEdicao(Painel, QStringLiteral("Edit2"), QRect(506, 583, 153, 18), 18);
    Edit2->setFont(Verdana(9));
    Edit2->setStyleSheet(QStringLiteral("background: white; color: black;"));
    // Lets eventFilter catch a double click on the private-nick field.
    Edit2->installEventFilter(this);

    NomeJogo = new QComboBox(Painel);
    NomeJogo->setObjectName(QStringLiteral("NomeJogo"));
    NomeJogo->setGeometry(731, 615, 132, 22);
    NomeJogo->setFont(Verdana(9));
    NomeJogo->setStyleSheet(QStringLiteral("QComboBox { background: black; color: yellow; }"));
    for (const char* nome : NomesJogos)
        NomeJogo->addItem(QString::fromUtf8(nome));
    NomeJogo->setCurrentIndex(-1);

    SenhaJogo = new TEdicao(Painel, QStringLiteral("SenhaJogo"), QRect(928, 617, 63, 20), 4);
    SenhaJogo->setFont(Verdana(9));
    SenhaJogo->setStyleSheet(QStringLiteral("background: black; color: yellow;"));
    // The game password is limited to 4 characters and shown masked.
    SenhaJogo->MostrarComoSenha();

    ProgressBar1 = new QProgressBar(Painel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 20);
    ProgressBar1->hide();

    MPlayer = new QWidget(Painel);
    MPlayer->setObjectName(QStringLiteral("MPlayer"));
    MPlayer->setGeometry(8, 664, 161, 30);
    webRadio = new QWidget(Painel);
    webRadio->setObjectName(QStringLiteral("webRadio"));
    webRadio->setGeometry(173, 608, 489, 86);
    CriarRadio(MPlayer, webRadio);

    // Fires every 60000 ms, that is, once a minute.
    Timer1 = new TTemporizador(this, QStringLiteral("Timer1"), 60000, true);
    connect(Timer1, &QTimer::timeout, this, &TFrChat::Timer1Timer);

    CriarMenu();
    Edit1->setFocus();
}

QSize TFrChat::AreaCliente() const
{
    return Painel->size();
}

void TFrChat::CarregarListas()
{
    // Rank lists are indexed by the rank number: entry 0 stays empty.
    const QPixmap vazia;
    // A placeholder goes at index 0, so rank n sits at index n in all three lists.
    for (TListaImagens* lista : {&Pequenas, &Patentes, &imPatChat})
        lista->Adicionar(vazia);
    for (int patente = 1; patente <= Recursos::Patentes; ++patente) {
        const QPixmap normal = FiguraOuVazia(Recursos::Insignia(patente));
        Pequenas.Adicionar(normal);
        Patentes.Adicionar(normal);
        imPatChat.Adicionar(FiguraOuVazia(Recursos::Insignia(patente, Recursos::TamanhoInsignia::Pequena)));
    }
    // Account-type pictures are indexed from type 0.
    for (int tipo = 0; tipo < Recursos::TiposDeConta; ++tipo)
        ImStatus.Adicionar(FiguraOuVazia(Recursos::TipoConta(tipo)));
    for (int n = 0; n < NumeroEmotes; ++n)
        imEmotes.Adicionar(FiguraOuVazia(Recursos::Emote(n)));
    imlSoldier.Adicionar(FiguraOuVazia(QString::fromLatin1(Recursos::SoldadoListaJogos)));
    for (int d = 0; d < Recursos::EstadosDeJogo; ++d)
        imlStatus.Adicionar(FiguraOuVazia(Recursos::EstadoDeJogo(d)));
}

void TFrChat::CriarMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    std::map<QString, QMenu*> menus;
    // menus is keyed by title, and by "title/submenu", so each menu and submenu is created once,
    // in the order of its first command.
    for (const TComandoModeracao& c : ComandosModeracao()) {
        const QString titulo = QString::fromUtf8(c.Menu);
        QMenu*& menu = menus[titulo];
        if (!menu)
            menu = MainMenu1->addMenu(titulo);
        QMenu* destino = menu;
        if (c.Submenu) {
            const QString chave = titulo + QLatin1Char('/') + QString::fromUtf8(c.Submenu);
            QMenu*& sub = menus[chave];
            if (!sub)
                sub = menu->addMenu(QString::fromUtf8(c.Submenu));
            destino = sub;
        }
        QAction* item = destino->addAction(QString::fromUtf8(c.Titulo));
        const QString nome = QString::fromLatin1(c.Nome);
        item->setObjectName(nome);
        connect(item, &QAction::triggered, this, [this, nome] { ItemModeracaoClick(nome); });
        if (nome == QLatin1String("RemoverMembro2")) {
            // This item stays hidden until MostrarRemoverMembro shows it.
            RemoverMembro2 = item;
            item->setVisible(false);
        }
    }
    layout()->setMenuBar(MainMenu1);
    // The window grows by the menu bar's height, so the fixed panel stays whole.
    setFixedSize(Painel->width(), Painel->height() + MainMenu1->sizeHint().height());
}

void TFrChat::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // As in the card window, only a show asked for by the program resets the window.
    if (!evento->spontaneous())
        FormShow();
}

void TFrChat::FormShow()
{
    setWindowTitle(QStringLiteral("Velmor v2.0"));
    Chat->Limpar();
    ListaJogos->clear();
    NomeJogo->setCurrentIndex(-1);
    SenhaJogo->clear();
    Status->setText(QStringLiteral("Aguardando Solicitação"));
    // The games list was just cleared, so it is asked for again.
    EnviarMensagem(QStringLiteral("JogAnd"));
    // The stream starts with the first show of the run and then plays on; the page is reloaded.
    if (!RadioLigado)
        TocarRadio(EnderecoStreamRadio());
    NavegarRadio(EnderecoPaginaRadio());
    Image2->Carregar(CaminhoImagem(QString::fromLatin1(Recursos::FundoChat)));
}

void TFrChat::closeEvent(QCloseEvent* evento)
{
    // Sair sets SaidaSolicitada, so a close after Sair does not send "SaiCha" a second time.
    if (!Sessao.SaidaSolicitada)
        Sair();
    evento->accept();
}

bool TFrChat::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Edit2 && evento->type() == QEvent::MouseButtonDblClick) {
        // A double click on the private field clears it and is consumed.
        Edit2DblClick();
        return true;
    }
    return TFormulario::eventFilter(objeto, evento);
}

// ---- chat ----

void TFrChat::AdicionarMensagem(int icone, const QString& nome, int estiloNome, int estiloSeparador,
    const QString& texto, int estiloTexto)
{
    // Icons above 60, SemInsignia included, are drawn with index -1, which gives no insignia.
    Chat->AdicionarImagem(&imPatChat, icone > 60 ? -1 : icone, true);
    Chat->AdicionarImagem(&Spacer, -1, false);
    Chat->AdicionarTexto(nome, estiloNome);
    Chat->AdicionarTexto(QStringLiteral(" > "), estiloSeparador);
    AdicionarTextoComEmotes(texto, estiloTexto);
    // While "Pausar Chat" is checked, the chat is redrawn without scrolling to the newest line.
    if (cbRolagem->isChecked())
        Chat->Redesenhar();
    else
        Chat->RolarParaFim();
}

void TFrChat::AdicionarTextoComEmotes(const QString& texto, int estilo)
{
    // For example, "oi :007 x" adds "oi ", then emote 7, then " x". The first ':' that is not
    // followed by a valid code sends the whole rest as plain text.
    QString resto = texto;
    while (!resto.isEmpty()) {
        const int doisPontos = resto.indexOf(QLatin1Char(':'));
        const int emote = doisPontos >= 0 ? NumeroDoEmote(QStringView(resto).mid(doisPontos + 1, 3)) : -1;
        if (emote < 0) {
            Chat->AdicionarTexto(resto, estilo);
            return;
        }
        Chat->AdicionarTexto(resto.left(doisPontos), estilo);
        Chat->AdicionarImagem(&imEmotes, emote, false);
        // Skips the colon and its three digits.
        resto = resto.mid(doisPontos + 4);
    }
}

void TFrChat::Edit1Enter()
{
    const QString m = Edit1->text();
    const QChar primeiro = m.isEmpty() ? QChar() : m[0];
    if (m.trimmed().isEmpty()) {
        Edit1->clear();
        return;
    }
    // Plain lines go as a private message when Edit2 holds a nick ("MsgPri nick,text"), and as
    // public chat otherwise.
    if (primeiro != QLatin1Char('$') && primeiro != QLatin1Char('!') && primeiro != QLatin1Char('#')) {
        if (!Edit2->text().isEmpty())
            EnviarNumerada(QStringLiteral("MsgPri ") + Edit2->text() + QLatin1Char(',') + m);
        else
            EnviarNumerada(QStringLiteral("EnvMsg ") + m);
    } else if (primeiro == QLatin1Char('$') && Sessao.Moderador) {
        // A moderator's '$' line is sent raw, up to 280 characters after the '$'.
        EnviarNumerada(m.mid(1, 280));
    } else if (primeiro == QLatin1Char('!')) {
        static const QStringList comandos = {QStringLiteral("Gravar"), QStringLiteral("Logado"), QStringLiteral("Apagar"),
            QStringLiteral("Recado"), QStringLiteral("Quando")};
        // Only the five listed six-letter '!' commands are sent. '#' lines, other '!' lines and
        // '$' lines from non-moderators are dropped, but the field is still cleared.
        if (comandos.contains(m.mid(1, 6)))
            EnviarNumerada(m.mid(1, 280));
    }
    Edit1->clear();
}

void TFrChat::Edit2DblClick()
{
    Edit2->clear();
}

void TFrChat::cbEmoteSelect(int indice)
{
    if (indice >= 0)
        Edit1->setText(Edit1->text() + CodigoEmote(indice));
}

// ---- players ----

const TIndiceJogadores& TFrChat::Indice() const
{
    // Rebuilt lazily from column 0 whenever the list changed behind its back.
    if (!FIndiceValido) {
        FIndice.Limpar();
        for (int i = 0; i < JogChat->topLevelItemCount(); ++i)
            FIndice.Acrescentar(JogChat->topLevelItem(i)->text(0));
        FIndiceValido = true;
    }
    return FIndice;
}

QIcon TFrChat::IconeJogador(int tipoUsuario, int patente)
{
    const QPair<int, int> chave(tipoUsuario, patente);
    // Icons are cached by the pair of account type and rank.
    if (const auto achado = FIcones.constFind(chave); achado != FIcones.constEnd())
        return *achado;
    // The numbers come from the server: keep the pictures of odd ones from piling up.
    if (FIcones.size() >= 1024)
        FIcones.clear();
    // The account-type picture first, then the rank insignia, as one icon.
    return FIcones[chave] = QIcon(FiguraComposta({{&ImStatus, tipoUsuario}, {&Pequenas, patente}}));
}

void TFrChat::AdicionarJogador(const QString& nick, const QString& pontos, const QString& rank, int patente,
    int tipoUsuario, bool proprio, const QString& tipo)
{
    // An existing row for the nick goes first, so a repeated announcement replaces the old row and
    // appends the new one at the end.
    RemoverJogador(nick);
    // Filled before it joins the list, so the list hears of it once.
    auto* item = new QTreeWidgetItem(QStringList{nick, pontos, rank + QStringLiteral("°"), tipo});
    item->setData(0, Qt::UserRole, patente);
    item->setData(0, Qt::UserRole + 1, tipoUsuario);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(0, IconeJogador(tipoUsuario, patente));
    // Brings the index up to date before the row is added. If it were rebuilt afterwards,
    // Acrescentar would list the nick twice.
    Indice();
    FMudandoJogadores = true;
    JogChat->addTopLevelItem(item);
    FMudandoJogadores = false;
    FIndice.Acrescentar(nick);
    if (proprio)
        AjustarMenus(tipoUsuario);
}

void TFrChat::RemoverJogador(const QString& nick)
{
    // A message without a nick must not take the first player off the list.
    if (nick.isEmpty())
        return;
    // The row is found through the index, then taken out of both the list and the index at the
    // same position, so the two stay aligned.
    const int i = Indice().PrimeiraQueComeca(nick);
    if (i < 0)
        return;
    // Holds painting until the next frame, as for appended rows.
    FJogadores->Marcar();
    FMudandoJogadores = true;
    delete JogChat->takeTopLevelItem(i);
    FMudandoJogadores = false;
    FIndice.RemoverLinha(i);
}

int TFrChat::PatenteDoJogador(const QString& nick) const
{
    const int i = Indice().PrimeiraIgual(nick);
    // The rank was stored under Qt::UserRole by AdicionarJogador.
    return i < 0 ? SemInsignia : JogChat->topLevelItem(i)->data(0, Qt::UserRole).toInt();
}

void TFrChat::JogChatDblClick(QTreeWidgetItem* item)
{
    // Copies the nick, cut to 18 characters, into the private field.
    if (item)
        Edit2->setText(item->text(0).left(18));
}

void TFrChat::AjustarMenus(int tipoUsuario)
{
    // Account types 5, 6, 8 and 9 keep the staff menu and may type capitals. Every other type
    // loses the menu.
    if (tipoUsuario < 5 || tipoUsuario == 7 || tipoUsuario > 9) {
        if (MainMenu1) {
            layout()->setMenuBar(nullptr);
            MainMenu1->deleteLater();
            MainMenu1 = nullptr;
            // The item belonged to the menu being deleted, so the pointer is cleared for
            // MostrarRemoverMembro.
            RemoverMembro2 = nullptr;
            // Back to the panel's size, now that there is no menu bar.
            setFixedSize(Painel->size());
        }
    } else {
        MinusculasApenas = false;
    }
    // Watch, create and enter are shown for types 1, 2 and 4..12. Type 3, for example, hides them.
    // The reenter button is not touched.
    const bool joga = tipoUsuario == 1 || tipoUsuario == 2 || (tipoUsuario >= 4 && tipoUsuario <= 12);
    for (TImagem* botao : {Image8, Image12, Image1})
        botao->setVisible(joga);
}

void TFrChat::MostrarRemoverMembro()
{
    if (RemoverMembro2)
        RemoverMembro2->setVisible(true);
}

// ---- games ----

void TFrChat::AdicionarJogo(const QString& entrada)
{
    const QString chave = ChaveJogo(entrada);
    FPinturaJogos->Marcar();
    // An entry whose game key is already listed replaces that row in place. Any other entry is
    // appended.
    for (int i = 0; i < ListaJogos->count(); ++i)
        if (ChaveJogo(ListaJogos->item(i)->text()) == chave) {
            ListaJogos->item(i)->setText(entrada);
            return;
        }
    ListaJogos->addItem(entrada);
}

void TFrChat::RemoverJogo(const QString& nome)
{
    FPinturaJogos->Marcar();
    for (int i = 0; i < ListaJogos->count(); ++i)
        if (ChaveJogo(ListaJogos->item(i)->text()) == nome) {
            // Only the first row with that key is removed.
            delete ListaJogos->takeItem(i);
            break;
        }
}

void TFrChat::ListaJogosDblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // The list holds names padded to 20 characters; the picker holds them bare.
    const QString nome = ChaveJogo(item->text()).trimmed();
    // A name that is not found gives index -1, which clears the picker.
    NomeJogo->setCurrentIndex(NomeJogo->findText(nome, Qt::MatchFixedString));
}

void TFrChat::PedirJogo(const QString& semNome, bool observador, const QString& codigo, const TCamposPedido& campos)
{
    const QString nome = NomeJogo->currentText();
    if (nome.isEmpty()) {
        Status->setText(semNome);
        return;
    }
    Sessao.Observador = observador;
    // An observer has no army colour, so MinhaCor becomes 0.
    if (observador)
        EstadoJogo.MinhaCor = 0;
    // An empty password is sent as "SemSenha".
    const QString senha = SenhaJogo->text().isEmpty() ? QStringLiteral("SemSenha") : SenhaJogo->text();
    EnviarMensagem(codigo, campos(nome, senha));
    Status->setText(QStringLiteral(" Solicitação enviada ao servidor ..."));
}

void TFrChat::CriarJogo()
{
    PedirJogo(QStringLiteral("Digite um nome para este jogo"), false, QStringLiteral("CriJog"),
        [](const QString& nome, const QString& senha) { return QStringList{NickProprio(), nome, senha}; });
}

void TFrChat::EntrarJogo()
{
    PedirJogo(QStringLiteral("Digite o Nome do Jogo"), false, QStringLiteral("LogJog"),
        [](const QString& nome, const QString& senha) { return QStringList{nome, senha}; });
}

void TFrChat::ReentrarJogo()
{
    PedirJogo(QStringLiteral("Digite o Nome do Jogo"), false, QStringLiteral("ReeJog"),
        [](const QString& nome, const QString& senha) { return QStringList{nome, senha, NickProprio()}; });
}

void TFrChat::AssistirJogo()
{
    PedirJogo(QStringLiteral("Digite o Nome do Jogo"), true, QStringLiteral("EntSal"),
        [](const QString& nome, const QString& senha) { return QStringList{nome, senha, NickProprio()}; });
}

// ---- toolbar, timer, leaving ----

void TFrChat::AbrirPagina(const QString& caminho)
{
    AbrirNoNavegador(QStringLiteral("http://") + ServidorPadrao() + caminho);
}

void TFrChat::Image4Click()
{
    // The ranking window is obtained before the server is asked for the ranking.
    ObterFrRanking();
    EnviarMensagem(QStringLiteral("Rankin"));
}

void TFrChat::imChamaStaffClick()
{
    EnviarMensagem(QStringLiteral("ChaSup"), {QStringLiteral("Chat")});
}

void TFrChat::Timer1Timer()
{
    // The refresh runs only while this window is active. It clears both lists and asks the server
    // for each one again.
    if (!isActiveWindow())
        return;
    JogChat->clear();
    EnviarMensagem(QStringLiteral("VolCha"), {NickProprio()});
    ListaJogos->clear();
    EnviarMensagem(QStringLiteral("JogAnd"));
}

void TFrChat::Sair()
{
    // Set first, so the closeEvent that a later close of this window raises does not call Sair
    // again.
    Sessao.SaidaSolicitada = true;
    EnviarMensagem(QStringLiteral("SaiCha"));
    hide();
    if (FrLogin)
        FrLogin->close();
}

void TFrChat::Image10Click()
{
    Sair();
}

void TFrChat::ItemModeracaoClick(const QString& nome)
{
    // The moderation input is the private nick, the chat line, and the picked game name, or an
    // empty string when no game is picked.
    const TEntradaModeracao entrada{Edit2->text(), Edit1->text(), NomeJogo->currentIndex() >= 0 ? NomeJogo->currentText() : QString()};
    for (const QString& mensagem : MensagensModeracao(nome, entrada))
        EnviarNumerada(mensagem);
}
