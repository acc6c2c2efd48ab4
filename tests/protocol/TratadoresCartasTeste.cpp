// Handlers of the cards, the objectives and the end of the game; Ares's blessing kept per game.
#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/Bencao.h"
#include "game/EstadoJogo.h"
#include "game/FimDeJogo.h"
#include "game/Mapa.h"
#include "protocol/Catalogo.h"
#include "protocol/Despacho.h"

#include <QFile>

namespace {

// Each test starts in a game as colour 1 with the map open, the send sequence back at 1 and the
// sent list empty, so expectations see only the messages the test itself causes.
class TratadoresCartas : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        EntrarNoJogo();
        // A colour other than 0 makes the user a player; LinhasDosTokens sets it to 0 to get an
        // observer's game.
        EstadoJogo.MinhaCor = 1;
        FrMapa->show();
        Sessao.SeqEnvio = 1;
        Enviadas.clear();
    }
    // Feeds the text through the login window's receive entry, as both the string and its Latin-1
    // bytes.
    void Receber(const QString& texto) { FrLogin->MensagemRecebida(texto, texto.toLatin1()); }
    // Hands the 42 territories round-robin over the given colours: with {1, 2, 3, 4}, territory 1
    // gets colour 1 and territory 5 gets colour 1 again.
    static void Donos(std::vector<int> cores)
    {
        for (int t = 1; t <= 42; ++t)
            EstadoJogo.Pais(t).Dono = QString::number(cores[size_t(t - 1) % cores.size()]);
    }
};

} // namespace

// Any Cartas-family code in the catalogue without a handler fails and prints that code.
TEST_F(TratadoresCartas, TodoCodigoTemTratador)
{
    for (const TCodigoEntrada& c : CodigosEntrada())
        if (c.Familia == TFamilia::Cartas) {
            EXPECT_TRUE(TemTratador(c.Codigo)) << c.Codigo;
        }
}

// "07", "12xx" and "43" are kept as two-digit codes, so "12xx" gives "12". "44" and the one-digit
// "7" are dropped. The three kept cards give three NovaCarta sounds, and the four symbol counters
// add up to 3.
TEST_F(TratadoresCartas, CartasRecebidasEContadas)
{
    Receber("RecCar 07");
    Receber("RecCar 12xx");
    Receber("RecCar 43");
    Receber("RecCar 44");
    Receber("RecCar 7");
    EXPECT_EQ(EstadoJogo.Cartas, "071243");
    EXPECT_EQ(FrMapa->CartaT->text(), "1");
    EXPECT_EQ(FrMapa->CartaB->text(), "1");
    EXPECT_EQ(FrMapa->CartaQ->text(), "0");
    EXPECT_EQ(FrMapa->CartaC->text(), "1");
    EXPECT_EQ(Sons, QStringList(3, "NovaCarta"));
}

// With two cards, TemTro answers at once with an advance and waits, and that advance is not
// counted. With three cards the phase stays TemTro and nothing is sent until the user chooses.
TEST_F(TratadoresCartas, PassoDeTroca)
{
    EstadoJogo.MinhaVez = true;
    EstadoJogo.Cartas = "0712";
    Receber("TemTro");
    EXPECT_EQ(EstadoJogo.Fase, "Aguarde");
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"AvaScr G042"});
    EXPECT_EQ(EstadoJogo.AvancosEnviados, 0) << "this advance is not counted";
    Enviadas.clear();
    EstadoJogo.Cartas = "071243";
    Receber("TemTro");
    EXPECT_EQ(EstadoJogo.Fase, "TemTro");
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_EQ(FrMapa->Acao->toolTip(), "Verificar se Jogador quer troca");

    EstadoJogo.Pais(4).Marca = "1";
    EstadoJogo.AvancosEnviados = 1;
    // ExeTro resets the advance counter and territory 4's mark. It then shows the received number
    // to distribute and updates the exchange counters.
    Receber("ExeTro 04");
    EXPECT_EQ(EstadoJogo.Fase, "DisTro");
    EXPECT_EQ(FrMapa->ADistribuir->text(), "04");
    EXPECT_EQ(FrMapa->NTroca->text(), "02");
    EXPECT_EQ(FrMapa->ExTroca->text(), "06");
    EXPECT_EQ(EstadoJogo.AvancosEnviados, 0);
    EXPECT_EQ(EstadoJogo.Pais(4).Marca, "0");
    // Setting NTroca by hand shows that ExTroca is worked out from the current counter and not
    // from a stored one.
    FrMapa->NTroca->setText("05");
    Receber("ExeTro 12");
    EXPECT_EQ(FrMapa->ExTroca->text(), "15");
}

// MeuObj stores a valid objective and clears the phase, except during a reentry. "99" is refused,
// so "07" stays.
TEST_F(TratadoresCartas, ObjetivosEEliminacao)
{
    EstadoJogo.Fase = "PodAta";
    Receber("MeuObj 05");
    EXPECT_EQ(EstadoJogo.NumeroObjetivo, "05");
    EXPECT_EQ(EstadoJogo.Fase, "");
    EstadoJogo.Reentrando = true;
    EstadoJogo.Fase = "PodAta";
    Receber("MeuObj 07");
    EXPECT_EQ(EstadoJogo.Fase, "PodAta");
    Receber("MeuObj 99");
    EXPECT_EQ(EstadoJogo.NumeroObjetivo, "07");
    Receber("SolObj");
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"SolObj Ana,G042"});

    Enviadas.clear();
    EstadoJogo.MinhaVez = true;
    // A revealed objective for another colour only marks and shows it, on a white window, and
    // sends nothing. The user's own colour, 1, sends the elimination points instead.
    Receber("ObjRev 3,11");
    EXPECT_EQ(EstadoJogo.MarcasPartida, "NSN");
    EXPECT_EQ(EstadoJogo.CorAlvo, "3");
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_TRUE(FrEliminado->isVisible());
    EXPECT_EQ(FrEliminado->Image1->Caminho(), Recursos::Objetivo(11));
    EXPECT_EQ(FrEliminado->palette().color(QPalette::Window), QColor(Qt::white));
    Receber("ObjRev 1,04");
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"PtsPe1 Ana,100"});
}

// Showing the window sets the counter to 11. Each tick counts down, so ten ticks reach "1s" and
// the eleventh closes the window and stops the timer. On the first pass the window is shown again
// before that eleventh tick, so the second pass must run the full count again from 11.
TEST_F(TratadoresCartas, JanelaDoEliminadoFechaSozinha)
{
    for (int vez = 0; vez < 2; ++vez) {
        FrEliminado->MostrarEliminado("2", "05");
        EXPECT_EQ(FrEliminado->tmrAutoClose->Tag, 11);
        FrEliminado->tmrAutoCloseTimer();
        EXPECT_EQ(FrEliminado->Label1->text(), "Fechando em 10s");
        for (int s = 0; s < 9; ++s)
            FrEliminado->tmrAutoCloseTimer();
        EXPECT_EQ(FrEliminado->Label1->text(), "Fechando em 1s");
        EXPECT_TRUE(FrEliminado->isVisible());
        if (vez == 0)
            continue; // shown again while open: the countdown starts over
        FrEliminado->tmrAutoCloseTimer();
        EXPECT_FALSE(FrEliminado->isVisible());
        EXPECT_FALSE(FrEliminado->tmrAutoClose->Ligado());
    }
}

// The order field "3142" puts colour 3's panel first, in white. Four players fill four panels and
// leave the sixth grey. The user's own score, 0100, is sent. After the win the user's colour goes
// back to 0 and the Bemvindo sound plays.
TEST_F(TratadoresCartas, VitoriaComOsPontos)
{
    Donos({1, 2, 3, 4});
    EstadoJogo.PesoPartida = 4;
    EstadoJogo.MinhaVez = true;
    EstadoJogo.NumeroObjetivo = "05";
    Receber("JogVit 050102030000000000,3142,3,0,000000");
    EXPECT_EQ(EstadoJogo.Fase, "Vitoria");
    EXPECT_FALSE(EstadoJogo.MinhaVez);
    EXPECT_EQ(EstadoJogo.MarcasPartida, "SNS");
    EXPECT_TRUE(FrVitoria->isVisible());
    const QStringList pontos{"0700", "0100", "0100", "0000", "0000", "0000"};
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(FrVitoria->Pontos[size_t(p)]->text(), pontos[p]) << p;
    EXPECT_EQ(FrVitoria->Image[0]->Caminho(), Recursos::Objetivo(5));
    EXPECT_TRUE(FrVitoria->Image[3]->isVisibleTo(FrVitoria));
    EXPECT_FALSE(FrVitoria->Image[4]->isVisibleTo(FrVitoria));
    EXPECT_EQ(FrVitoria->Panel[0]->palette().color(QPalette::Window), QColor(Qt::white)) << "colour 3 came first";
    EXPECT_EQ(FrVitoria->Panel[5]->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"PtsRe1 Ana,0100,0"});
    EXPECT_EQ(EstadoJogo.MinhaCor, 0);
    EXPECT_EQ(Sons.last(), "Bemvindo");
}

// The blessing adds 25%: a 300-point win becomes 0375. A chat message announcing the 75 bonus goes
// out before the points.
TEST_F(TratadoresCartas, VitoriaComABencao)
{
    Donos({1, 2});
    EstadoJogo.PesoPartida = 2;
    EstadoJogo.BencaoAres = true;
    Receber("JogVit 0102,12,1,0,100000");
    EXPECT_EQ(EnviadasSemNumero(), (QStringList{QString::fromUtf8("MsgJog G042,Benção a Ares, bonus de 75 pontos"), "PtsRe1 Ana,0375,0"}));
    EXPECT_EQ(FrVitoria->Pontos[0]->text(), "0375");

    Enviadas.clear();
    EstadoJogo.MinhaCor = 1;
    // MinhaCor is set back to 1 because the previous victory cleared it.
    Receber("JogVit 0102,1x,1,0,100000"); // a bad order stops before any points are sent
    EXPECT_TRUE(Enviadas.isEmpty());
}

// One line per held territory is tagged 30-, preceded by an extra "00" line, and one more per
// territory is tagged 35-. With seven territories that makes 8 + 7 = 15 lines, and the old text is
// gone.
TEST_F(TratadoresCartas, LinhasDosTokens)
{
    // The user holds all of South America (6, 9, 11, 13) and three more.
    Donos({2});
    for (const int t : {6, 9, 11, 13, 1, 2, 3})
        EstadoJogo.Pais(t).Dono = "1";
    EstadoJogo.PesoPartida = 3;
    EstadoJogo.NumeroObjetivo = "02";
    FrLogin->memTokens->setPlainText("antiga");
    Receber("JogVit 0201,21,2,0,000000");
    const QStringList linhas = FrLogin->memTokens->toPlainText().split('\n');
    ASSERT_EQ(linhas.size(), 15);
    EXPECT_EQ(linhas[0], "SNN30-0002");
    EXPECT_EQ(linhas[1], "SNN30-0102");
    EXPECT_EQ(linhas[7], "SNN30-1302");
    EXPECT_EQ(linhas[8], "SNN35-0102");
    EXPECT_EQ(linhas[14], "SNN35-1302");

    // An observer's game leaves the records alone.
    EstadoJogo.MinhaCor = 0;
    Receber("JogVit 0201,21,2,0,000000");
    EXPECT_EQ(FrLogin->memTokens->toPlainText().split('\n').size(), 15);
}

// The save file counts only when its first line, with CR/LF trimmed, names the current game. An
// observer never gets the blessing, and neither does an empty or missing file. Hiding and showing
// the map rereads the file.
TEST_F(TratadoresCartas, BencaoGuardadaPorJogo)
{
    struct Caso { const char* arquivo; bool observador; bool bencao; };
    const Caso casos[] = {{"G042\n", false, true}, {"G041\n", false, false}, {"", false, false},
        {"G042\r\noutra", false, true}, {"G042\n", true, false}, {nullptr, false, false}};
    for (const Caso& c : casos) {
        QFile::remove("AresBless.sav");
        if (c.arquivo) {
            QFile arquivo("AresBless.sav");
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(c.arquivo);
        }
        EstadoJogo.BencaoAres = false;
        Sessao.Observador = c.observador;
        FrMapa->hide();
        FrMapa->show();
        EXPECT_EQ(EstadoJogo.BencaoAres, c.bencao) << (c.arquivo ? c.arquivo : "(sem arquivo)") << c.observador;
    }
    Sessao.Observador = false;
    Enviadas.clear();
    // Asking twice sends the announcement twice, and the file still holds just the game code.
    PedirBencao();
    PedirBencao();
    EXPECT_EQ(EnviadasSemNumero(), QStringList(2, QString::fromUtf8("MsgJog G042,Pedi a Benção a Ares - Deus da Guerra. (+25% pontos na vitória)")));
    EXPECT_EQ(LerArquivo("AresBless.sav").trimmed(), "G042");
}
