// The card window: the hand view and its scrolling, choosing cards, and the trade's messages.
#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Troca.h"

#include <QTest>

namespace {

// Every test acts as colour 1 on its own turn in the trade phase. All territories belong to colour
// 2 unless a test gives some to colour 1, and sending is numbered from 1.
class Troca : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        EntrarNoJogo();
        EstadoJogo.MinhaCor = 1;
        EstadoJogo.MinhaVez = true;
        EstadoJogo.Fase = "TemTro";
        for (int t = 1; t <= 42; ++t)
            EstadoJogo.Pais(t).Dono = "2";
        Sessao.SeqEnvio = 1;
    }
    // The window is reopened so that it rebuilds its view from the new hand. The messages of that
    // opening are then dropped.
    void Abrir(const QString& mao)
    {
        EstadoJogo.Cartas = mao;
        FrTroca->hide();
        FrTroca->show();
        Enviadas.clear();
    }
    // The file name shown in each of the five places, without the image folder prefix.
    static QStringList Vista()
    {
        QStringList cartas;
        for (TImagem* lugar : FrTroca->Carta)
            cartas << lugar->Caminho().mid(QString("Imagens\\").size());
        return cartas;
    }
    // Places are counted from 1.
    static void Escolher(int lugar) { QTest::mouseDClick(FrTroca->Carta[size_t(lugar - 1)], Qt::LeftButton); }
};

} // namespace

TEST_F(Troca, MaoDeCincoCartas)
{
    EstadoJogo.Pais(14).Dono = "1";
    // Only territory 14 belongs to the user, and it is the second card in the hand.
    Abrir("0714432109");
    EXPECT_EQ(Vista(), (QStringList{"Carta07.bmp", "Carta14.bmp", "Carta43.bmp", "Carta21.bmp", "Carta09.bmp"}));
    // A hand of five fits all places, so both scroll buttons are disabled.
    EXPECT_FALSE(FrTroca->BtAnterior->isEnabled());
    EXPECT_FALSE(FrTroca->BtProxima->isEnabled());
    EXPECT_EQ(FrTroca->Carta[1]->toolTip(), QString::fromUtf8("Exército Amarelo"));
    EXPECT_EQ(FrTroca->Carta[2]->toolTip(), "CORINGA");
    EXPECT_EQ(FrTroca->Carta[0]->toolTip(), "Exército Azul");
    for (TImagem* sel : FrTroca->Sel)
        EXPECT_EQ(sel->Caminho(), QString::fromLatin1(Recursos::CartaVazia));
}

TEST_F(Troca, SeteCartasRolam)
{
    // Seven cards overflow the five places, so the next button becomes enabled and each click
    // moves the view by one card.
    Abrir("01020304050607");
    EXPECT_TRUE(FrTroca->BtProxima->isEnabled());
    QTest::mouseClick(FrTroca->BtProxima, Qt::LeftButton);
    EXPECT_EQ(Vista().first(), "Carta02.bmp");
    QTest::mouseClick(FrTroca->BtProxima, Qt::LeftButton);
    QTest::mouseClick(FrTroca->BtProxima, Qt::LeftButton);
    EXPECT_EQ(Vista(), (QStringList{"Carta03.bmp", "Carta04.bmp", "Carta05.bmp", "Carta06.bmp", "Carta07.bmp"}));
    Escolher(5); // card 7 of the hand, seen in the fifth place
    // The choice records the card's position in the hand, 7, rather than its place on screen or
    // its card code.
    EXPECT_EQ(FrTroca->CartasEscolhidas, (std::array<int, 3>{7, 0, 0}));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(FrTroca->BtAnterior, Qt::LeftButton);
    EXPECT_EQ(Vista().first(), "Carta01.bmp");
    Abrir("0102");
    // Places beyond a short hand show the empty card.
    EXPECT_EQ(Vista(), (QStringList{"Carta01.bmp", "Carta02.bmp", "CartaVazia.bmp", "CartaVazia.bmp", "CartaVazia.bmp"}));
}

TEST_F(Troca, EscolherEDevolver)
{
    Abrir("0714432109");
    Escolher(2);
    Escolher(2); // the same card fills one choice only
    Escolher(4);
    EXPECT_EQ(FrTroca->CartasEscolhidas, (std::array<int, 3>{2, 4, 0}));
    // Place 4 of the hand 07,14,43,21,09 holds card 21.
    EXPECT_EQ(FrTroca->Sel[1]->Caminho(), Recursos::Carta(21));
    QTest::mouseDClick(FrTroca->Sel[0], Qt::LeftButton);
    // Returning the first choice frees its slot, and the next choice (place 5) fills that first
    // free slot.
    EXPECT_EQ(FrTroca->CartasEscolhidas, (std::array<int, 3>{0, 4, 0}));
    Escolher(5);
    Escolher(1);
    Escolher(3); // all three taken
    EXPECT_EQ(FrTroca->CartasEscolhidas, (std::array<int, 3>{5, 4, 1}));
}

TEST_F(Troca, TrocasEnviadasOuRecusadas)
{
    struct Caso {
        const char* mao;
        std::vector<int> lugares;
        std::vector<int> meus;
        QStringList esperadas;
        const char* resto;
    };
    // For a valid trade, each chosen territory the user owns first sends a quantity update and two
    // DisExe messages. The trade message then lists the traded codes and the remaining hand. An
    // invalid set sends nothing and keeps the hand, yet the window closes in every case.
    const Caso casos[] = {
        // T, Q, joker; the user holds Congo only.
        {"0714432109", {1, 2, 3}, {14},
            {"AtuQtd G042,02", "DisExe G042,1,14", "DisExe G042,1,14", "TemTro G042,071443,2109"}, "2109"},
        // B, B, Q: not a trade.
        {"09031401", {1, 2, 3}, {}, {}, "09031401"},
        // T, B, Q: one of each.
        {"010914", {1, 2, 3}, {}, {"TemTro G042,010914,"}, ""},
        // Three jokers: the later copies go first.
        {"4307434321", {1, 3, 4}, {}, {"TemTro G042,434343,0721"}, "0721"},
    };
    for (const Caso& c : casos) {
        // Ownership is reset for each case, so only that case's own territories belong to colour
        // 1.
        for (int t = 1; t <= 42; ++t)
            EstadoJogo.Pais(t).Dono = "2";
        for (const int t : c.meus)
            EstadoJogo.Pais(t).Dono = "1";
        Abrir(c.mao);
        for (const int lugar : c.lugares)
            Escolher(lugar);
        QTest::mouseClick(FrTroca->Image2, Qt::LeftButton);
        EXPECT_EQ(EnviadasSemNumero(), c.esperadas) << c.mao;
        EXPECT_EQ(EstadoJogo.Cartas, c.resto) << c.mao;
        EXPECT_FALSE(FrTroca->isVisible()) << c.mao;
    }
}

// Outside the trade phase, or off the user's turn, confirming three valid cards sends nothing and
// the window stays open.
TEST_F(Troca, TrocarSoNoPassoENaVez)
{
    const std::pair<const char*, bool> casos[] = {{"PodAta", true}, {"TemTro", false}};
    for (const auto& [fase, vez] : casos) {
        EstadoJogo.Fase = fase;
        EstadoJogo.MinhaVez = vez;
        Abrir("010914");
        Escolher(1);
        Escolher(2);
        Escolher(3);
        QTest::mouseClick(FrTroca->Image2, Qt::LeftButton);
        EXPECT_TRUE(Enviadas.isEmpty()) << fase;
        EXPECT_TRUE(FrTroca->isVisible()) << fase;
    }
    EstadoJogo.Fase = "TemTro";
    EstadoJogo.MinhaVez = true;
    Abrir("010914");
    Escolher(1);
    QTest::mouseClick(FrTroca->Image2, Qt::LeftButton);
    EXPECT_TRUE(FrTroca->isVisible()) << "three cards are needed";
    // The other button closes the window without trading.
    QTest::mouseClick(FrTroca->Image1, Qt::LeftButton);
    EXPECT_FALSE(FrTroca->isVisible());
}
