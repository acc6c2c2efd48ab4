// The leaders windows: the countries overview and one country's detail.
#include "community/Lideres.h"

#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/ListaImagens.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/Listas.h"
#include "lobby/ChatMetal.h"

#include <QHeaderView>
#include <QShowEvent>

namespace {

// Both leaders windows use the same frame: close button only, kept above other windows.
constexpr auto Moldura = Botoes::Fechar | Qt::WindowStaysOnTopHint;

/// The role pictures of the members list (0 follower, 1 captain, 2 leader).
const TListaImagens& FigurasDePapel()
{
    // The 25x25 role pictures are loaded once, on the first call, and shared by every row; a
    // missing file leaves an empty picture in its slot.
    static const TListaImagens lista = CarregarListaDeFiguras(25, 25, Recursos::Papeis, Recursos::Papel);
    return lista;
}

} // namespace

// ---- detail ----

TfrLiderDetalhe::TfrLiderDetalhe()
    : TFormulario(QStringLiteral("TfrLiderDetalhe"), QStringLiteral("Lideres - Detalhamento"), 640, 480, Moldura)
{
    setStyleSheet(QStringLiteral("TfrLiderDetalhe { background: silver; }"));
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    // Image3 closes the window, and imAbandonar stays hidden until FormShow finds that the user
    // leads a country.
    Image3 = CriarBotao(this, "TfrLiderDetalhe", "Image3", {459, 9, 78, 49}, QStringLiteral("Voltar para o chat"));
    connect(Image3, &TImagem::Clique, this, &QWidget::close);
    imAbandonar = CriarBotao(this, "TfrLiderDetalhe", "imAbandonar", {377, 9, 78, 49},
        QStringLiteral("Clique aqui para ir para ABANDONAR o seu país"));
    imAbandonar->hide();
    connect(imAbandonar, &TImagem::Clique, this, &TfrLiderDetalhe::imAbandonarClick);

    lbPais = CriarRotulo(this, QStringLiteral("lbPais"), {10, 80, 283, 27}, {},
        FontePontos(QStringLiteral("Arial Black"), 14, true), Qt::yellow);
    lbPais->setAlignment(Qt::AlignCenter);
    const QFont numeros = FontePontos(QStringLiteral("Arial Black"), 12, true);
    const std::pair<QLabel**, const char*> figuras[] = {
        {&lbRank, "lbRank"}, {&lbVitorias, "lbVitorias"}, {&lbPartidas, "lbPartidas"}, {&lbDesercoes, "lbDesercoes"}};
    // The four counters are stacked 25 px apart, at y 122, 147, 172 and 197, and each starts at
    // "0".
    int y = 122;
    for (const auto& [rotulo, nome] : figuras) {
        *rotulo = CriarRotulo(this, QString::fromLatin1(nome), {212, y, 55, 27}, QStringLiteral("0"), numeros, Qt::white);
        (*rotulo)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        y += 25;
    }
    const QFont colunas = FontePontos(QStringLiteral("Verdana"), 9);
    const struct {
        const char* Nome;
        int X;
        const char* Texto;
    } titulos[] = {{"Label6", 335, "Insignia"}, {"Label4", 400, "Apelido"}, {"Label2", 500, "Pontos"}, {"Label3", 560, "Rank"}};
    for (const auto& t : titulos)
        CriarRotulo(this, QString::fromLatin1(t.Nome), {t.X, 106, 0, 0}, QString::fromLatin1(t.Texto), colunas, Qt::black);

    LiderJog = CriarListaRelatorio(this, QStringLiteral("LiderJog"), {304, 122, 328, 280},
        FontePontos(QStringLiteral("Verdana"), 8), Qt::white);
    LiderJog->setHeaderHidden(true);
    LiderJog->setHeaderLabels({QStringLiteral("Nick"), QStringLiteral("Pontos"), QStringLiteral("Rank")});
    LiderJog->setColumnWidth(0, 190);
    LiderJog->setColumnWidth(1, 55);
    // The rank column gets 326 - 190 - 55 = 81 px.
    LiderJog->setColumnWidth(2, 326 - 190 - 55); // the rest of the list's inside
    LiderJog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The role picture, then the rank insignia, as one icon.
    LiderJog->setIconSize(QSize(25 + 69, 25));

    // The invite field takes a nick of up to 15 characters.
    edConvida = new TEdicao(this, QStringLiteral("edConvida"), {20, 279, 181, 25}, 15);
    edConvida->setFont(FontePontos(QStringLiteral("Arial"), 12));
    edConvida->setStyleSheet(QStringLiteral("color: yellow; background: black;"));
    const struct {
        TImagem** Botao;
        const char* Nome;
        QRect Lugar;
        const char* Dica;
        void (TfrLiderDetalhe::*Clique)();
    } gestao[] = {
        {&imConvidar, "imConvidar", {211, 257, 78, 49},
            "Convide um jogar do chat para defender o seu país (Lideres apenas)", &TfrLiderDetalhe::imConvidarClick},
        {&imExpulsar, "imExpulsar", {211, 347, 78, 49}, "Expulsa seguidor do país", &TfrLiderDetalhe::imExpulsarClick},
        {&imPromover, "imPromover", {18, 347, 78, 49}, "Promover seguidor a Capitão", &TfrLiderDetalhe::imPromoverClick},
        {&imDemitir, "imDemitir", {115, 347, 78, 49}, "Rebaixar Capitão", &TfrLiderDetalhe::imDemitirClick},
    };
    // The four management buttons start hidden and appear only when MostrarGestao is called; each
    // is wired to its handler through the member-function pointer in the table.
    for (const auto& g : gestao) {
        *g.Botao = CriarBotao(this, "TfrLiderDetalhe", g.Nome, g.Lugar, QString::fromUtf8(g.Dica));
        (*g.Botao)->hide();
        connect(*g.Botao, &TImagem::Clique, this, g.Clique);
    }
    Status = CriarRotulo(this, QStringLiteral("Status"), {24, 431, 593, 25}, QStringLiteral("Aguardando..."),
        FontePontos(QStringLiteral("Courier New"), 12, true), Qt::white);
    Status->setAlignment(Qt::AlignCenter);
    Status->setStyleSheet(QStringLiteral("color: white; background: black;"));
}

void TfrLiderDetalhe::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // Spontaneous show events come from the window system, such as a restore after minimizing, so
    // the reset in FormShow runs only when the code calls show().
    if (!evento->spontaneous())
        FormShow();
}

void TfrLiderDetalhe::FormShow()
{
    Image1->Carregar(QString::fromLatin1(Recursos::FundoLiderDetalhes));
    // PaisLiderado holds "0" when the user leads no country, and then the abandon button stays
    // hidden.
    imAbandonar->setVisible(Sessao.PaisLiderado != QLatin1String("0"));
    edConvida->clear();
    Status->setText(QStringLiteral("Aguardando..."));
    // Management buttons are hidden on each show, so a leader's buttons from one visit never carry
    // over until MostrarGestao runs again.
    for (TImagem* botao : {imConvidar, imExpulsar, imPromover, imDemitir})
        botao->hide();
}

void TfrLiderDetalhe::MostrarGestao()
{
    for (TImagem* botao : {imConvidar, imExpulsar, imPromover, imDemitir})
        botao->show();
}

void TfrLiderDetalhe::AdicionarIntegrante(const QString& nick, const QString& pontos, const QString& rank, int patente,
    int papel)
{
    // The first row whose nick starts with this nick is removed before the new row is added, so a
    // repeated call replaces the row instead of adding a second one.
    RemoverIntegrante(nick);
    // The rank gets a "°" suffix only for display; the raw rank and role numbers are kept in the
    // item's user roles.
    auto* item = new QTreeWidgetItem(LiderJog, {nick, pontos, rank + QStringLiteral("°")});
    item->setData(0, Qt::UserRole, patente);
    item->setData(0, Qt::UserRole + 1, papel);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // The icon joins the role picture from FigurasDePapel and the small rank picture from
    // FrChat->Pequenas, which matches the 94x25 icon size set in the constructor.
    item->setIcon(0, QIcon(FiguraComposta({{&FigurasDePapel(), papel}, {&FrChat->Pequenas, patente}})));
}

void TfrLiderDetalhe::RemoverIntegrante(const QString& nick)
{
    RemoverPrimeiroQueComeca(LiderJog, nick);
}

QString TfrLiderDetalhe::Selecionado() const
{
    const QTreeWidgetItem* item = LiderJog->currentItem();
    // A current item can exist with no selection, so isSelected is also checked before its nick is
    // returned.
    return item && item->isSelected() ? item->text(0) : QString();
}

void TfrLiderDetalhe::imAbandonarClick()
{
    // The country is read back from the title label, so lbPais must already hold the country the
    // server named.
    EnviarMensagem(QStringLiteral("LidAba"), {lbPais->text()});
    // The button hides as soon as the request is sent, which prevents a second click.
    imAbandonar->hide();
}

void TfrLiderDetalhe::imConvidarClick()
{
    const QString nick = edConvida->text();
    // An empty nick sends nothing; after a send, the field is cleared and Status shows whom the
    // invite went to.
    if (nick.isEmpty())
        return;
    EnviarMensagem(QStringLiteral("LidCon"), {nick, lbPais->text()});
    Status->setText(QStringLiteral("Convite Enviado para ") + nick + QStringLiteral(" - Aguardando ..."));
    edConvida->clear();
}

void TfrLiderDetalhe::imExpulsarClick()
{
    if (const QString membro = Selecionado(); !membro.isEmpty())
        EnviarMensagem(QStringLiteral("LidExp"), {membro, lbPais->text()});
}

void TfrLiderDetalhe::imPromoverClick()
{
    if (const QString membro = Selecionado(); !membro.isEmpty())
        EnviarMensagem(QStringLiteral("LidCom"), {membro, lbPais->text(), QStringLiteral("P")});
}

void TfrLiderDetalhe::imDemitirClick()
{
    if (const QString membro = Selecionado(); !membro.isEmpty())
        EnviarMensagem(QStringLiteral("LidCom"), {membro, lbPais->text(), QStringLiteral("D")});
}

// ---- overview ----

TfrLiderEntrada::TfrLiderEntrada()
    : TFormulario(QStringLiteral("TfrLiderEntrada"), QStringLiteral("Lideres - Distribuição Mundial"), 640, 480, Moldura)
{
    setStyleSheet(QStringLiteral("TfrLiderEntrada { background: silver; }"));
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    imMeuPais = CriarBotao(this, "TfrLiderEntrada", "imMeuPais", {377, 9, 78, 49},
        QStringLiteral("Clique aqui para ir para o seu país"));
    imMeuPais->hide();
    connect(imMeuPais, &TImagem::Clique, this, &TfrLiderEntrada::imMeuPaisClick);
    Image3 = CriarBotao(this, "TfrLiderEntrada", "Image3", {459, 9, 78, 49}, QStringLiteral("Voltar para o chat"));
    connect(Image3, &TImagem::Clique, this, &QWidget::close);

    lvPaises = CriarListaRelatorio(this, QStringLiteral("lvPaises"), {16, 121, 608, 327},
        FontePontos(QStringLiteral("Verdana"), 16), Qt::yellow);
    lvPaises->setHeaderHidden(true);
    lvPaises->setHeaderLabels(
        {QStringLiteral("Rank"), QStringLiteral("Pais"), QStringLiteral("Lider"), QStringLiteral("Membros"), QStringLiteral("Vitorias")});
    const int larguras[] = {55, 180, 190, 65, 90};
    for (int c = 0; c < 5; ++c)
        lvPaises->setColumnWidth(c, larguras[c]);
    lvPaises->setFrameShape(QFrame::NoFrame);
    lvPaises->setStyleSheet(lvPaises->styleSheet() + QStringLiteral(" QTreeWidget { border: 5px solid black; }"));
    lvPaises->setToolTip(QStringLiteral("Duplo clique no pais para detalhar"));
    connect(lvPaises, &QTreeWidget::itemDoubleClicked, this, &TfrLiderEntrada::lvPaisesDblClick);
}

void TfrLiderEntrada::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TfrLiderEntrada::FormShow()
{
    Image1->Carregar(QString::fromLatin1(Recursos::FundoLiderEntrada));
    // The "my country" button shows only when PaisLiderado is not "0", the value it has when the
    // user leads no country.
    imMeuPais->setVisible(Sessao.PaisLiderado != QLatin1String("0"));
    // The list is emptied and then filled again from the server's reply to "LidLis", so the rows
    // never come from an earlier visit.
    lvPaises->clear();
    EnviarMensagem(QStringLiteral("LidLis"));
}

void TfrLiderEntrada::imMeuPaisClick()
{
    AbrirDetalheLider(Sessao.PaisLiderado, true);
}

void TfrLiderEntrada::lvPaisesDblClick()
{
    // The current row's first column is sent as the country, and false marks the request as not
    // for the user's own country.
    if (const QTreeWidgetItem* item = lvPaises->currentItem())
        AbrirDetalheLider(item->text(0), false);
}

void AbrirDetalheLider(const QString& pais, bool proprio)
{
    // The name, the four counters and the member list are reset before the request, so nothing
    // from the previous country stays on screen while the reply is on its way.
    frLiderDetalhe->lbPais->clear();
    for (QLabel* rotulo : {frLiderDetalhe->lbRank, frLiderDetalhe->lbVitorias, frLiderDetalhe->lbPartidas, frLiderDetalhe->lbDesercoes})
        rotulo->setText(QStringLiteral("0"));
    frLiderDetalhe->LiderJog->clear();
    // Already open on another country: its leader's buttons must not stay for this one.
    if (frLiderDetalhe->isVisible())
        for (TImagem* botao : {frLiderDetalhe->imConvidar, frLiderDetalhe->imExpulsar, frLiderDetalhe->imPromover,
                 frLiderDetalhe->imDemitir})
            botao->hide();
    EnviarMensagem(QStringLiteral("LidDet"), {pais, proprio ? QStringLiteral("S") : QStringLiteral("N")});
    // show() on a hidden window runs FormShow, which hides the management buttons; on a window
    // already visible it does not, which is why the buttons are hidden above.
    frLiderDetalhe->show();
    frLiderEntrada->close();
}
