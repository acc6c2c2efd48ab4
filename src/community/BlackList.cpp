// The blacklist window: the players the user will not play with.
#include "community/BlackList.h"

#include "app/Caminhos.h"
#include "app/Envio.h"
#include "app/Recursos.h"

#include <QShowEvent>

namespace {

// Alphabetical as people read it: "ana" before "Bia".
class TItemAlfabetico final : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // Case is ignored first, and ties are broken case-sensitively so the order stays strict: "ana"
    // comes before "Bia", and "Ana" comes before "ana" because 'A' (65) is less than 'a' (97).
    bool operator<(const QListWidgetItem& outro) const override
    {
        const int ordem = text().compare(outro.text(), Qt::CaseInsensitive);
        return ordem != 0 ? ordem < 0 : text() < outro.text();
    }
};

} // namespace

// The window stays on top of the others and has no parent.
TfrBlackList::TfrBlackList()
    : TFormulario(QStringLiteral("TfrBlackList"), QStringLiteral("Lista Negra"), 640, 480,
        Botoes::Fechar | Qt::WindowStaysOnTopHint)
{
    setStyleSheet(QStringLiteral("TfrBlackList { background: silver; }"));
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    lbInimigos = new QListWidget(this);
    lbInimigos->setObjectName(QStringLiteral("lbInimigos"));
    lbInimigos->setGeometry(12, 100, 184, 202);
    // With sorting on, the list orders its items by their operator<, so only items added as
    // TItemAlfabetico get the case-ignoring order.
    lbInimigos->setSortingEnabled(true);
    lbInimigos->setFont(FontePontos(QStringLiteral("Verdana"), 12));
    lbInimigos->setStyleSheet(QStringLiteral("QListWidget { background: black; color: yellow; }"
                                             " QListWidget::item { height: 18px; }"));
    // A double-click copies the nick into the field, so the remove button can then act on it.
    connect(lbInimigos, &QListWidget::itemDoubleClicked, this, &TfrBlackList::lbInimigosDblClick);

    Label1 = CriarRotulo(this, QStringLiteral("Label1"), {13, 306, 0, 0}, QStringLiteral("Jogador"),
        FontePontos(QStringLiteral("Verdana"), 10), Qt::yellow);
    Jogador = new TEdicao(this, QStringLiteral("Jogador"), {68, 304, 129, 21}, 14);
    Jogador->setToolTip(QStringLiteral("Digite aqui o seu nome de usuário no Velmor"));
    Jogador->setFont(FontePontos(QStringLiteral("Courier New"), 12));
    Jogador->setStyleSheet(QStringLiteral("color: white; background: maroon;"));
    Image2 = CriarBotao(this, "TfrBlackList", "Image2", {16, 328, 78, 49}, QStringLiteral("Adicionar à Lista Negra"));
    connect(Image2, &TImagem::Clique, this, &TfrBlackList::Button2Click);
    Image3 = CriarBotao(this, "TfrBlackList", "Image3", {112, 328, 78, 49}, QStringLiteral("Remover da Lista Negra"));
    connect(Image3, &TImagem::Clique, this, &TfrBlackList::Button1Click);
    Status = CriarRotulo(this, QStringLiteral("Status"), {24, 424, 593, 16}, QStringLiteral("Aguardando Solicitação"),
        FontePontos(QStringLiteral("Courier New"), 12, true), Qt::white);
    Status->setAlignment(Qt::AlignCenter);
}

void TfrBlackList::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TfrBlackList::FormShow()
{
    Image1->Carregar(CaminhoImagem(QString::fromLatin1(Recursos::FundoBlackList)));
    lbInimigos->clear();
    // "BlkLis L" asks for the whole list, and each nick comes back through AdicionarInimigo into
    // the list emptied just above.
    EnviarMensagem(QStringLiteral("BlkLis"), {QStringLiteral("L")});
    // The status is reset on every show so that text from an earlier request does not linger.
    Status->setText(QStringLiteral("Aguardando Solicitação"));
}

void TfrBlackList::AdicionarInimigo(const QString& nick)
{
    lbInimigos->addItem(new TItemAlfabetico(nick));
}

void TfrBlackList::Pedir(const QString& operacao)
{
    // Nicks of two characters or fewer are refused here: "ab" gets the prompt, while "abc" is
    // sent.
    if (Jogador->text().size() <= 2) {
        Status->setText(QStringLiteral("Digite antes o nome do jogador"));
        return;
    }
    EnviarMensagem(QStringLiteral("BlkLis"), {operacao, Jogador->text()});
    // The list itself is not changed here; it only reflects what the server sends back.
    Status->setText(QStringLiteral("Solicitação enviada ... aguardando resposta"));
}

void TfrBlackList::Button2Click()
{
    Pedir(QStringLiteral("I"));
}

// The remove button, Image3, is connected to this handler, and the add button, Image2, to
// Button2Click.
void TfrBlackList::Button1Click()
{
    Pedir(QStringLiteral("D"));
}

void TfrBlackList::lbInimigosDblClick()
{
    // On an empty list there is no current item, and the field is left as it is.
    if (QListWidgetItem* item = lbInimigos->currentItem())
        Jogador->setText(item->text());
}
