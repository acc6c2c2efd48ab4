// The friends and blacklist windows: what they ask, what the answers do, what their buttons send.
#include "Comunidade.h"

#include "community/Amigos.h"
#include "community/BlackList.h"
#include "protocol/Catalogo.h"
#include "protocol/Despacho.h"

namespace {

using Amigos = TTesteComunidade;
using ListaNegra = TTesteComunidade;

// One string per top-level row: column 0, column 1 and the UserRole value of column 0 joined by
// '|', so one comparison checks a whole row.
QStringList Linhas(const QTreeWidget* lista)
{
    QStringList linhas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lista->topLevelItem(i);
        linhas << item->text(0) + "|" + item->text(1) + "|" + item->data(0, Qt::UserRole).toString();
    }
    return linhas;
}

QStringList Itens(const QListWidget* lista)
{
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        itens << lista->item(i)->text();
    return itens;
}

} // namespace

// Every inbound code of the community family must have a handler; a failure names the code.
TEST(Comunidade, TodoCodigoDaComunidadeTemTratador)
{
    for (const TCodigoEntrada& c : CodigosEntrada())
        if (c.Familia == TFamilia::Comunidade) {
            EXPECT_TRUE(TemTratador(c.Codigo)) << c.Codigo;
        }
}

TEST_F(Amigos, JanelaComoDesenhada)
{
    EXPECT_EQ(frAmigos->size(), QSize(640, 480));
    EXPECT_EQ(frAmigos->windowTitle(), "Lista de Amigos");
    EXPECT_TRUE(frAmigos->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(frAmigos->Amigos->geometry(), QRect(11, 80, 618, 257));
    EXPECT_EQ(frAmigos->Amigos->headerItem()->text(1), "Status / Local");
    EXPECT_EQ(frAmigos->edConvida->geometry(), QRect(129, 372, 181, 25));
    EXPECT_EQ(frAmigos->edConvida->maxLength(), 15);
    EXPECT_EQ(frAmigos->Image2->geometry(), QRect(313, 350, 78, 49));
    EXPECT_EQ(frAmigos->Image3->toolTip(), "Remover amigo selecionado");
    EXPECT_EQ(frAmigos->Status->text(), "Aguardando...");
}

// A row received before showing is cleared on show, and show asks for the list again.
TEST_F(Amigos, AoMostrarEsvaziaEPede)
{
    Receber("AmiLis Bia,Offline");
    frAmigos->show();
    EXPECT_EQ(frAmigos->Amigos->topLevelItemCount(), 0);
    EXPECT_EQ(Pedidos(), QStringList{"AmiLis"});
}

TEST_F(Amigos, RespostasMudamALista)
{
    // Online rows show a space and the whereabouts with value 1; other statuses show the status,
    // with any extra field after ", ", and value 0.
    Receber("AmiLis Bia,Online,Sala Brasil"); // online: the picture 1 and only the whereabouts
    Receber("AmiLis Ze,Offline");
    Receber("AmiLis Zeca,Desconectado,visto em 12/05/2026");
    EXPECT_EQ(Linhas(frAmigos->Amigos), (QStringList{"Bia| Sala Brasil|1", "Ze|Offline|0",
                                            "Zeca|Desconectado, visto em 12/05/2026|0"}));
    // After this the list is Bia, Zeca, Ze, so the removal below takes Zeca, the first row
    // beginning with "Ze".
    Receber("AmiLis Ze,Online,Chat"); // replaces his entry, at the end
    EXPECT_EQ(Linhas(frAmigos->Amigos), (QStringList{"Bia| Sala Brasil|1", "Zeca|Desconectado, visto em 12/05/2026|0",
                                            "Ze| Chat|1"}));
    Receber("AmiRet Ze"); // the first entry that begins with it
    EXPECT_EQ(Linhas(frAmigos->Amigos), (QStringList{"Bia| Sala Brasil|1", "Ze| Chat|1"}));
    Receber("AmiRet "); // an empty nick takes nobody
    EXPECT_EQ(frAmigos->Amigos->topLevelItemCount(), 2);
    // The status keeps only the first 100 characters.
    Receber("AmiMsg " + QString(120, 'x'));
    EXPECT_EQ(frAmigos->Status->text(), QString(100, 'x'));
}

TEST_F(Amigos, BotoesAdicionarERemover)
{
    // Adding sends "AmiPan nick,I" and clears the field; removing needs a selected row and sends
    // its nick with D.
    frAmigos->Image2Click(); // empty: nothing at all
    EXPECT_TRUE(Enviadas.isEmpty());
    frAmigos->edConvida->setText("Bia");
    frAmigos->Image2Click();
    EXPECT_EQ(Pedidos(), QStringList{"AmiPan Bia,I"});
    EXPECT_TRUE(frAmigos->edConvida->text().isEmpty());

    Esquecer();
    Receber("AmiLis Bia,Offline");
    Receber("AmiLis Caio,Offline");
    frAmigos->Image3Click(); // nothing selected
    EXPECT_TRUE(Enviadas.isEmpty());
    frAmigos->Amigos->setCurrentItem(frAmigos->Amigos->topLevelItem(1));
    frAmigos->Image3Click();
    EXPECT_EQ(Pedidos(), QStringList{"AmiPan Caio,D"});
    frAmigos->imVoltar->Clique();
    EXPECT_FALSE(frAmigos->isVisible());
}

TEST_F(ListaNegra, JanelaComoDesenhada)
{
    EXPECT_EQ(frBlackList->lbInimigos->geometry(), QRect(12, 100, 184, 202));
    EXPECT_EQ(frBlackList->Jogador->geometry(), QRect(68, 304, 129, 21));
    EXPECT_EQ(frBlackList->Jogador->maxLength(), 14);
    EXPECT_EQ(frBlackList->Image2->geometry(), QRect(16, 328, 78, 49));
    EXPECT_EQ(frBlackList->Image3->geometry(), QRect(112, 328, 78, 49));
    EXPECT_EQ(frBlackList->Status->geometry(), QRect(24, 424, 593, 16));
    EXPECT_EQ(frBlackList->Label1->text(), "Jogador");
}

TEST_F(ListaNegra, AoMostrarEsvaziaEPede)
{
    frBlackList->lbInimigos->addItem("Velho");
    frBlackList->Status->setText("outro");
    frBlackList->show();
    EXPECT_EQ(frBlackList->lbInimigos->count(), 0);
    // Show clears the list, resets the status and asks for the list with L.
    EXPECT_EQ(Pedidos(), QStringList{"BlkLis L"});
    EXPECT_EQ(frBlackList->Status->text(), QString::fromUtf8("Aguardando Solicitação"));
}

TEST_F(ListaNegra, BotoesPedemComONick)
{
    struct Caso {
        const char* Nick;
        void (TfrBlackList::*Botao)();
        const char* Pedido;
    };
    const Caso casos[] = {
        {"Zé", &TfrBlackList::Button2Click, nullptr},
        {"Bia", &TfrBlackList::Button2Click, "BlkLis I,Bia"},
        {"Bia", &TfrBlackList::Button1Click, "BlkLis D,Bia"},
        {"", &TfrBlackList::Button1Click, nullptr},
    };
    for (const Caso& c : casos) {
        Esquecer();
        frBlackList->Jogador->setText(QString::fromUtf8(c.Nick));
        (frBlackList->*c.Botao)();
        EXPECT_EQ(Pedidos(), c.Pedido ? QStringList{c.Pedido} : QStringList{}) << c.Nick;
        EXPECT_EQ(frBlackList->Status->text(), QString::fromUtf8(c.Pedido ? "Solicitação enviada ... aguardando resposta"
                                                                         : "Digite antes o nome do jogador"));
    }
}

TEST_F(ListaNegra, RespostasMantemAListaOrdenada)
{
    // Rows are kept sorted without regard to case: ana, Bia, Zeca.
    for (const char* nick : {"Zeca", "ana", "Bia"})
        Receber(QStringLiteral("BlkLis L,,") + nick);
    EXPECT_EQ(Itens(frBlackList->lbInimigos), (QStringList{"ana", "Bia", "Zeca"}));

    frBlackList->Jogador->setText("Caio");
    Receber("BlkLis S,I,Caio entrou na sua Lista Negra");
    EXPECT_EQ(Itens(frBlackList->lbInimigos), (QStringList{"ana", "Bia", "Caio", "Zeca"}));
    EXPECT_EQ(frBlackList->Status->text(), "Caio entrou na sua Lista Negra");
    EXPECT_TRUE(frBlackList->Jogador->text().isEmpty());

    // A removal takes the entry selected at that moment: the one double-clicked before.
    frBlackList->lbInimigos->setCurrentRow(3);
    frBlackList->lbInimigosDblClick();
    EXPECT_EQ(frBlackList->Jogador->text(), "Zeca");
    Receber("BlkLis S,D,Zeca saiu da sua Lista Negra");
    EXPECT_EQ(Itens(frBlackList->lbInimigos), (QStringList{"ana", "Bia", "Caio"}));
    frBlackList->lbInimigos->clearSelection();
    // With nothing selected, an S,D answer removes no row.
    Receber("BlkLis S,D,nada selecionado");
    EXPECT_EQ(frBlackList->lbInimigos->count(), 3);

    frBlackList->Jogador->setText("Fica");
    // An E answer sets only the status, leaving the list and the typed nick.
    Receber("BlkLis E,,Jogador não encontrado: Fica"); // a refusal changes only the status
    EXPECT_EQ(frBlackList->lbInimigos->count(), 3);
    EXPECT_EQ(frBlackList->Jogador->text(), "Fica");
}
