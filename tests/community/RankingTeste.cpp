// The rankings, the ranks table, the rules and the screenshot tool.
#include "Comunidade.h"

#include "community/Gradua.h"
#include "community/NovaConta.h"
#include "community/Printar.h"
#include "community/Ranking.h"
#include "community/Regras.h"
#include "lobby/ChatMetal.h"

#include <QFile>
#include <QImageReader>

namespace {

using Ranking = TTesteComunidade;

} // namespace

// FrRanking does not exist until the lobby's Image4 is clicked. The click creates it hidden and
// sends "Rankin". Row 7's picture sits 345 px right of the first column, and the points labels
// keep the mixed names "pontos5" and "Pontos6".
TEST_F(Ranking, OBotaoDoLobbyCriaAJanelaEPede)
{
    EXPECT_EQ(FrRanking, nullptr);
    FrChat->Image4Click();
    ASSERT_NE(FrRanking, nullptr);
    EXPECT_FALSE(FrRanking->isVisible()); // shown when the answer arrives
    EXPECT_EQ(Pedidos(), QStringList{"Rankin"});
    EXPECT_EQ(FrRanking->size(), QSize(721, 641));
    EXPECT_EQ(FrRanking->Label3->text(), "Os 10 Melhores Combatentes");
    EXPECT_EQ(FrRanking->Posicao(1).Nome->pos(), QPoint(94, 225));
    EXPECT_EQ(FrRanking->Posicao(7).pat->pos(), QPoint(82 + 345, 330));
    EXPECT_EQ(FrRanking->Posicao(5).pontos->objectName(), "pontos5");
    EXPECT_EQ(FrRanking->Posicao(6).pontos->objectName(), "Pontos6");
}

TEST_F(Ranking, RankinCriaMostraEPreenche)
{
    // A Rankin answer creates the window if needed, shows it and plays "Ataque". Its fields are
    // rank, position, points and name; rank 20 gives "Marechal - Exercito" and a 69x25 picture in
    // row 1.
    Receber("Rankin 20,1,93200,Marechal");
    ASSERT_NE(FrRanking, nullptr);
    EXPECT_TRUE(FrRanking->isVisible());
    const TFrRanking::TPosicao& p = FrRanking->Posicao(1);
    EXPECT_EQ(p.pontos->text(), "93200");
    EXPECT_EQ(p.Grau->text(), "Marechal - Exercito");
    EXPECT_EQ(p.Nome->text(), "Marechal");
    EXPECT_EQ(p.pat->pixmap().size(), QSize(69, 25));
    EXPECT_EQ(Sons, QStringList{"Ataque"});

    FrRanking->hide();
    Receber("Rankin 3,11,1,Fora"); // out of range: shown, sound, no row changes
    Receber("Rankin 62,2,5,Estranho"); // a rank outside the table: no name, no picture
    EXPECT_TRUE(FrRanking->isVisible());
    EXPECT_EQ(FrRanking->Posicao(2).Nome->text(), "Estranho");
    EXPECT_TRUE(FrRanking->Posicao(2).Grau->text().isEmpty());
    // Both answers above played a sound, making three in all.
    EXPECT_EQ(Sons.size(), 3);
    Receber("Rankin x,3,5,Erro"); // strict: the message ends, the window is still shown
    EXPECT_TRUE(FrRanking->Posicao(3).Nome->text().isEmpty());
    // The malformed message played no sound, so the count stays at three.
    EXPECT_EQ(Sons.size(), 3);
}

// Showing the duel list empties it first, then sends "Ranki2". Each answer appends a row with the
// position and "°", two names and the points. The third field is stored as UserRole data: 3
// becomes 2 and "x" becomes 0.
TEST_F(Ranking, DuelosEsvaziaPedeEAcrescenta)
{
    new QTreeWidgetItem(FrRanking2->RankJog, {"velho"});
    FrRanking2->show();
    EXPECT_EQ(FrRanking2->RankJog->topLevelItemCount(), 0);
    EXPECT_EQ(Pedidos(), QStringList{"Ranki2"});
    Receber("Ranki2 1,4200,3,Marechal,Gladiador");
    Receber("Ranki2 2,100,x,Cabo,Aprendiz");
    ASSERT_EQ(FrRanking2->RankJog->topLevelItemCount(), 2);
    const QTreeWidgetItem* primeiro = FrRanking2->RankJog->topLevelItem(0);
    EXPECT_EQ(primeiro->text(0), QString::fromUtf8("1°"));
    EXPECT_EQ(primeiro->text(1), "Marechal");
    EXPECT_EQ(primeiro->text(2), "Gladiador");
    EXPECT_EQ(primeiro->text(3), "4200");
    EXPECT_EQ(primeiro->data(0, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(FrRanking2->RankJog->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(Sons, (QStringList{"Ataque", "Ataque"}));
}

TEST_F(Ranking, PatentesERegras)
{
    // Legenda gives "name - min a max" per rank. Labels and insignias are found by object name;
    // Legenda11 sits 96 px right of the insignia column at x 384.
    EXPECT_EQ(FrGradua->windowTitle(), "Pontos e Patentes");
    EXPECT_EQ(TFrGradua::Legenda(1), "Soldado - 0 a 2499");
    EXPECT_EQ(TFrGradua::Legenda(20), "Marechal - 90000 a 99999");
    const QLabel* legenda = FrGradua->findChild<QLabel*>("Legenda11");
    ASSERT_NE(legenda, nullptr);
    EXPECT_EQ(legenda->text(), "2 Tenente - 45000 a 49999");
    EXPECT_EQ(legenda->pos(), QPoint(384 + 96, 206));
    const QWidget* insignia = FrGradua->findChild<QWidget*>("Insignia20");
    ASSERT_NE(insignia, nullptr);
    EXPECT_EQ(insignia->geometry(), QRect(384, 689, 94, 37));

    // Openers: a rank picture of the top ten, the rules link of the new-account window.
    Receber("Rankin 20,1,93200,Marechal");
    // Clicking the rank picture of top-ten row 1 must open the ranks window.
    FrRanking->Posicao(1).pat->Clique();
    EXPECT_TRUE(FrGradua->isVisible());
    // Emitting linkActivated directly stands for a click on the rules link of the new-account
    // window.
    emit frNovaConta->lbRegulamento->linkActivated("regulamento");
    EXPECT_TRUE(FRRegvelmor->isVisible());

    EXPECT_EQ(FRRegvelmor->windowTitle(), "FRRegvelmor");
    EXPECT_TRUE(FRRegvelmor->Memo1->isReadOnly());
    const QString regras = FRRegvelmor->Memo1->toPlainText();
    EXPECT_TRUE(regras.startsWith("Regulamento Velmor"));
    // The section titles are matched as they stand in the text, the three quotes included.
    for (const char* secao : {"1 - Dos jogadores", "3 - Das Punições", "5 - Pontuação", "7 - Da Admissão ao Quadro de Staff'''s",
             "8 - Da Administração do Velmor"})
        EXPECT_TRUE(regras.contains(QString::fromUtf8(secao))) << secao;
}

TEST(Printar, NomeDoArquivo)
{
    // NomeDoArquivo replaces the last extension with an upper-case ".JPG", or adds it when there
    // is none; "a.b.bmp" keeps "a.b".
    EXPECT_EQ(TFrPrintar::NomeDoArquivo("tela"), "tela.JPG");
    EXPECT_EQ(TFrPrintar::NomeDoArquivo("tela.png"), "tela.JPG");
    EXPECT_EQ(TFrPrintar::NomeDoArquivo("tela.jpg"), "tela.JPG");
    EXPECT_EQ(TFrPrintar::NomeDoArquivo("a.b.bmp"), "a.b.JPG");
}

TEST_F(Ranking, PrintGravaATelaSemAJanela)
{
    // The capture wait is cut to 50 ms for this test and set back to 1000 after the save.
    TFrPrintar::EsperaMs = 50;
    FrPrintar->show();
    FrPrintar->Edit1->clear();
    FrPrintar->Image1Click(); // no name: closes without saving
    EXPECT_FALSE(FrPrintar->isVisible());

    FrPrintar->show();
    FrPrintar->Edit1->setText("minha tela.png");
    FrPrintar->Image1Click();
    TFrPrintar::EsperaMs = 1000;
    EXPECT_FALSE(FrPrintar->isVisible());
    // The typed .png name is not used. The file is written as JPEG under the .JPG name, and the
    // capture must be at least 640 pixels wide.
    EXPECT_FALSE(QFile::exists("minha tela.png"));
    QImageReader leitor("minha tela.JPG");
    EXPECT_EQ(leitor.format(), "jpeg");
    const QImage tela = leitor.read();
    ASSERT_FALSE(tela.isNull()) << leitor.errorString().toStdString();
    EXPECT_GE(tela.width(), 640);
}
