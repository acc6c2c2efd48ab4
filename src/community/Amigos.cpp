// The friends window: the user's friends and their state.
#include "community/Amigos.h"

#include "app/Caminhos.h"
#include "app/Envio.h"
#include "app/Recursos.h"
#include "app/Texto.h"
#include "community/Listas.h"

#include <QShowEvent>

// The window stays on top of the others at 640x480, and Image1 fills its whole area as the
// background.
TfrAmigos::TfrAmigos()
    : TFormulario(QStringLiteral("TfrAmigos"), QStringLiteral("Lista de Amigos"), 640, 480,
        Botoes::Fechar | Qt::WindowStaysOnTopHint)
{
    setStyleSheet(QStringLiteral("TfrAmigos { background: #808080; }"));
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    imVoltar = CriarBotao(this, "TfrAmigos", "imVoltar", {459, 9, 78, 49}, QStringLiteral("Voltar para o chat"));
    // Going back only closes this window; the chat is not touched.
    connect(imVoltar, &TImagem::Clique, this, &QWidget::close);

    Amigos = CriarListaRelatorio(this, QStringLiteral("Amigos"), {11, 80, 618, 257},
        FontePontos(QStringLiteral("Verdana"), 12, true), Qt::yellow);
    Amigos->setHeaderLabels({QStringLiteral("Jogador"), QStringLiteral("Status / Local")});
    Amigos->setColumnWidth(0, 300);
    Amigos->setColumnWidth(1, 300);
    Amigos->setIconSize(QSize(33, 23));

    edConvida = new TEdicao(this, QStringLiteral("edConvida"), {129, 372, 181, 25}, 15);
    edConvida->setFont(FontePontos(QStringLiteral("Arial"), 12));
    edConvida->setStyleSheet(QStringLiteral("color: yellow; background: black;"));
    Image2 = CriarBotao(this, "TfrAmigos", "Image2", {313, 350, 78, 49}, QStringLiteral("Adicionar um novo amigo"));
    connect(Image2, &TImagem::Clique, this, &TfrAmigos::Image2Click);
    Image3 = CriarBotao(this, "TfrAmigos", "Image3", {435, 350, 78, 49}, QStringLiteral("Remover amigo selecionado"));
    connect(Image3, &TImagem::Clique, this, &TfrAmigos::Image3Click);

    Status = CriarRotulo(this, QStringLiteral("Status"), {24, 431, 593, 25}, QStringLiteral("Aguardando..."),
        FontePontos(QStringLiteral("Courier New"), 12, true), Qt::white);
    Status->setAlignment(Qt::AlignCenter);
}

void TfrAmigos::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // Only a show asked for by the program reloads the background, empties the list and queries
    // the server. A show from the window system, such as restoring from minimised, leaves the list
    // as it is.
    if (!evento->spontaneous())
        FormShow();
}

void TfrAmigos::FormShow()
{
    Image1->Carregar(QString::fromLatin1(Recursos::FundoListaAmigos));
    Amigos->clear();
    // The list is emptied before "AmiLis" goes out, and the server's answer refills it one friend
    // at a time through AdicionarAmigo.
    EnviarMensagem(QStringLiteral("AmiLis"));
}

void TfrAmigos::AdicionarAmigo(const QString& nick, const QString& estado)
{
    // Removing first leaves one entry per nick when the server sends a friend's state again.
    RemoverAmigo(nick);
    // A state of "Online,Sala 3" shows "Sala 3" with the online icon; any other state, such as
    // "Offline", is shown whole.
    const bool online = CampoCSV(estado, 1) == QLatin1String("Online");
    auto* item = new QTreeWidgetItem(Amigos, {nick, online ? CampoCSV(estado, 2) : estado});
    item->setIcon(0, QIcon(FiguraDaLista(Recursos::Amigo(online))));
    item->setData(0, Qt::UserRole, online ? 1 : 0);
}

void TfrAmigos::RemoverAmigo(const QString& nick)
{
    RemoverPrimeiroQueComeca(Amigos, nick);
}

void TfrAmigos::Image2Click()
{
    // An empty nick sends nothing. The field is cleared only after sending, and the list changes
    // only when the server answers.
    if (edConvida->text().isEmpty())
        return;
    EnviarMensagem(QStringLiteral("AmiPan"), {edConvida->text(), QStringLiteral("I")});
    edConvida->clear();
}

void TfrAmigos::Image3Click()
{
    // The current item can remain set while nothing is selected, so the item must also be selected
    // before its removal is asked for.
    if (QTreeWidgetItem* item = Amigos->currentItem(); item && item->isSelected())
        EnviarMensagem(QStringLiteral("AmiPan"), {item->text(0), QStringLiteral("D")});
}
