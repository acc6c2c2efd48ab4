// The preparation room: its opening, its buttons' messages, the ready lamps and the roulette.
#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Prepara.h"
#include "lobby/ChatMetal.h"

#include <QTest>

namespace {

// Each test starts inside the game with the preparation window already shown. The sent list is
// cleared after the show, so the messages of that opening never reach a test's expectations.
class Sala : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        EntrarNoJogo();
        FrPrepara->show();
        Enviadas.clear();
    }
    /// Seats the given nicks: seat digit to nick.
    void Sentar(std::initializer_list<std::pair<int, const char*>> lugares)
    {
        for (const auto& [lugar, nick] : lugares)
            FrPrepara->PreencherLugar(lugar, QString::fromUtf8(nick), {}, {});
    }
    // The image path of each of the six roulette lamps, in seat order.
    QStringList Lampadas() const
    {
        QStringList caminhos;
        for (const TImagem* lampada : FrPrepara->Roleta)
            caminhos << lampada->Caminho();
        return caminhos;
    }
};

QString Esfera(int d)
{
    return Recursos::Esfera(d);
}

} // namespace

// The window is hidden first so that the following show runs the opening again over the stale
// seat, chat, soldier tag and started flag set here. The expectations then check each of those:
// the soldier's tag is copied into the troop type for seat 3, and the rest is cleared.
TEST_F(Sala, AberturaPedeOsLugaresEApagaASala)
{
    FrPrepara->hide();
    FrPrepara->Jogador[2]->setText("Velho");
    FrPrepara->ChatInGame->setPlainText("antiga");
    FrPrepara->Soldados[3]->Tag = 2;
    EstadoJogo.PartidaComecou = true;
    EstadoJogo.SouCriador = false;
    FrChat->show();
    Enviadas.clear();
    FrPrepara->show();
    EXPECT_EQ(Enviadas, QStringList{"00000002SolJog G042"});
    EXPECT_FALSE(FrChat->isVisible());
    EXPECT_EQ(FrPrepara->Jogador[2]->text(), "");
    EXPECT_EQ(FrPrepara->ChatInGame->toPlainText(), "");
    EXPECT_EQ(EstadoJogo.TipoTropa[3], "2");
    EXPECT_FALSE(EstadoJogo.PartidaComecou);
    // With SouCriador false, the start button stays hidden inside the window.
    EXPECT_FALSE(FrPrepara->imgIniciar->isVisibleTo(FrPrepara));
    EXPECT_EQ(Lampadas(), QStringList(6, Esfera(0)));
    EXPECT_TRUE(FrPrepara->PaginaAnuncio.startsWith("adsense_s"));
    EXPECT_EQ(FrPrepara->EnderecoAnuncio, "http://127.0.0.1/adsense/" + FrPrepara->PaginaAnuncio);
}

// The sent-selection message lists the occupied seat digits padded with zeros to six (seats 2 and
// 5 give "250000"), and the names message follows with each nick trimmed and followed by a comma.
// Mode 0 refuses two players while mode 1 accepts them, and a seat holding only spaces does not
// count as occupied.
TEST_F(Sala, IniciarPedeJogadoresSuficientes)
{
    struct Caso {
        std::vector<std::pair<int, const char*>> Lugares;
        int Modo;
        QStringList Esperadas;
    };
    const QString recusa = QString::fromUtf8("00000001MsgJog G042,Mínimo para iniciar a partida são 3 jogadores !");
    const Caso casos[] = {
        {{{2, "Ana"}, {5, "Bia"}}, 0, {recusa}},
        {{{2, "Ana"}, {5, "Bia"}}, 1, {"00000001ExeSel G042,250000", "00000002NomJog G042,Ana,Bia,"}},
        {{{3, "Ana"}}, 1, {recusa}},
        {{{1, "Ana"}, {2, " Bia "}, {3, "Caio"}, {4, "Duda"}, {5, "Edu"}, {6, "Fábio"}}, 0,
            {"00000001ExeSel G042,123456", QString::fromUtf8("00000002NomJog G042,Ana,Bia,Caio,Duda,Edu,Fábio,")}},
        {{{1, "Ana"}, {4, "Bia"}, {6, "   "}}, 3, {"00000001ExeSel G042,140000", "00000002NomJog G042,Ana,Bia,"}},
    };
    for (const Caso& c : casos) {
        // Every seat is emptied first so that one case's players do not carry over into the next.
        for (int lugar = 1; lugar <= 6; ++lugar)
            FrPrepara->PreencherLugar(lugar, {}, {}, {});
        for (const auto& [lugar, nick] : c.Lugares)
            FrPrepara->PreencherLugar(lugar, QString::fromUtf8(nick), {}, {});
        FrPrepara->DefinirModo(c.Modo);
        Enviadas.clear();
        // Resetting the counter makes each case's first message number 00000001.
        Sessao.SeqEnvio = 1;
        FrPrepara->imgIniciarClick();
        EXPECT_EQ(Enviadas, c.Esperadas) << FrPrepara->LugaresOcupados().toStdString() << " modo " << c.Modo;
    }
}

TEST_F(Sala, BotoesDaSala)
{
    Sentar({{2, "Bia"}, {4, "Ana"}});
    // Hidden here so that the final visibility check shows the back button brought the chat window
    // back.
    FrChat->hide();
    // The soldier at index 5 goes out as seat 6, together with the user's nick.
    QTest::mouseClick(FrPrepara->Soldados[5], Qt::LeftButton);
    FrPrepara->ModoClick(2);
    FrPrepara->Image2Click();
    FrPrepara->Edit1->setText("   ");
    QTest::keyClick(FrPrepara->Edit1, Qt::Key_Return);
    EXPECT_EQ(FrPrepara->Edit1->text(), "   "); // a blank line is not sent and stays
    FrPrepara->Edit1->setText(" oi, gente ");
    QTest::keyClick(FrPrepara->Edit1, Qt::Key_Return);
    EXPECT_EQ(FrPrepara->Edit1->text(), "");
    QTest::keyClick(FrPrepara->Edit1, Qt::Key_F1);
    QTest::keyClick(FrPrepara->Edit1, Qt::Key_F8);
    QTest::keyClick(FrPrepara->Edit1, Qt::Key_F9);
    // Going back sends five messages in a row, hides the room, shows the chat and leaves the
    // preparation state.
    FrPrepara->Image3Click();
    // The chat line goes out untrimmed, and F1 and F8 each send their own sound number.
    EXPECT_EQ(Enviadas, (QStringList{"00000001MovJog G042,6,Ana", "00000002GamMod G042,2", "00000003Pronto G042,4",
                            "00000004MsgJog G042, oi, gente ", "00000005TocSom G042,1", "00000006TocSom G042,8",
                            "00000007RetJog G042,4", "00000008ExeEsc G042,40", "00000009JogAnd", "00000010VolCha Ana",
                            "00000011EnvMsg "}));
    EXPECT_TRUE(FrChat->isVisible());
    EXPECT_FALSE(FrPrepara->isVisible());
    EXPECT_FALSE(Sessao.NaPreparacao);
}

// Once the match has started, the back button sends nothing and the room stays open.
TEST_F(Sala, VoltarNadaFazDepoisDoInicio)
{
    EstadoJogo.PartidaComecou = true;
    FrPrepara->Image3Click();
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_TRUE(FrPrepara->isVisible());
}

TEST_F(Sala, MeuLugarEOsOcupados)
{
    EXPECT_EQ(FrPrepara->LugaresOcupados(), "");
    EXPECT_EQ(FrPrepara->MeuLugar(), "");
    // Seat 4 holds "ana", which does not count as the user's seat because the nick differs in
    // case.
    Sentar({{1, "Bia"}, {2, "Ana"}, {4, "ana"}, {6, "Ana"}});
    EXPECT_EQ(FrPrepara->LugaresOcupados(), "1246");
    EXPECT_EQ(FrPrepara->MeuLugar(), "6"); // the highest seat showing the own nick exactly
}

// Each digit sets one seat's lamp, and digit 1 lights sphere 4 while 0, 2, 3 and 9 show their own
// number. A non-digit and any seat beyond the string's length show sphere 0, as "9x1" gives 9, 0,
// 4, 0, 0, 0.
TEST_F(Sala, LampadasDeProntos)
{
    FrPrepara->MostrarEsferas("120300");
    EXPECT_EQ(Lampadas(), (QStringList{Esfera(4), Esfera(2), Esfera(0), Esfera(3), Esfera(0), Esfera(0)}));
    FrPrepara->MostrarEsferas("9x1");
    EXPECT_EQ(Lampadas(), (QStringList{Esfera(9), Esfera(0), Esfera(4), Esfera(0), Esfera(0), Esfera(0)}));
}

// Each step plays one "Direito" sound and one 250 ms pause, moving over the occupied seats only.
// Five steps over seats 1, 3 and 5 end on seat 3, which is the user's, so the seat is claimed. The
// message counter keeps running across the clears, which makes the last claim number 00000002.
TEST_F(Sala, RoletaParaNoLugarSorteado)
{
    Sentar({{1, "Bia"}, {3, "Ana"}, {5, "Caio"}});
    FrPrepara->GirarRoleta(5);
    EXPECT_EQ(Sons, QStringList(5, "Direito"));
    EXPECT_EQ(Pausas, std::vector<int>(5, 250));
    EXPECT_EQ(Lampadas(), (QStringList{Esfera(0), Esfera(0), Esfera(3), Esfera(0), Esfera(0), Esfera(0)}));
    EXPECT_EQ(Enviadas, QStringList{"00000001QueCom G042,3"});

    Enviadas.clear();
    FrPrepara->GirarRoleta(4); // stops on seat 1, another player's
    EXPECT_EQ(Lampadas(), (QStringList{Esfera(3), Esfera(0), Esfera(0), Esfera(0), Esfera(0), Esfera(0)}));
    EXPECT_TRUE(Enviadas.isEmpty());

    Sons.clear();
    FrPrepara->MostrarEsferas("000000");
    FrPrepara->PreencherLugar(1, "Ana", {}, {});
    FrPrepara->GirarRoleta(0); // nothing lights; the claim looks at the first seat
    EXPECT_TRUE(Sons.isEmpty());
    EXPECT_EQ(Lampadas(), QStringList(6, Esfera(0)));
    EXPECT_EQ(Enviadas, QStringList{"00000002QueCom G042,1"});
}

TEST_F(Sala, RoletaAcendeCadaLugarNaOrdem)
{
    // The visiting order wraps from the last occupied seat back to the first.
    Sentar({{1, "Bia"}, {3, "Ana"}, {5, "Caio"}});
    // The lamp left lit after n steps is the n-th step's: together they give the order.
    QStringList ordem;
    for (int passos = 1; passos <= 5; ++passos) {
        // The lamps are switched off before each run, so only the current run's last lamp is lit.
        FrPrepara->MostrarEsferas("000000");
        FrPrepara->GirarRoleta(passos);
        for (int lugar = 1; lugar <= 6; ++lugar)
            if (FrPrepara->Roleta[size_t(lugar - 1)]->Caminho() == Esfera(3))
                ordem << QString::number(lugar);
    }
    EXPECT_EQ(ordem, (QStringList{"1", "3", "5", "1", "3"}));
}

// The table shows no request after one or two events and exactly one after three to six events of
// either kind. Hiding and showing the window again resets the count for the next case.
TEST_F(Sala, AnuncioPedeABencaoUmaVezPorAbertura)
{
    struct Caso { const char* eventos; int pedidos; };
    // d: page complete, n: new window.
    const Caso casos[] = {{"ddd", 1}, {"ddn", 1}, {"dn", 0}, {"dddddd", 1}, {"ddnd", 1}, {"nnn", 1}, {"n", 0}};
    for (const Caso& c : casos) {
        FrPrepara->hide();
        FrPrepara->show();
        Enviadas.clear();
        for (const char* e = c.eventos; *e; ++e)
            *e == 'd' ? FrPrepara->WebAdsenseDocumentoCompleto() : FrPrepara->WebAdsenseNovaJanela();
        EXPECT_EQ(Enviadas.size(), c.pedidos) << c.eventos;
    }
    // After these openings, the blessing flag stays set.
    EXPECT_TRUE(EstadoJogo.BencaoAres);
}
