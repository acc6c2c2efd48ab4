// A whole short game on the real board, over a real connection, against a scripted peer that plays
// the server's side: the start, a trade, placing, an attack with dice both ways and a conquest, a
// card, a move, and the victory with its points.
#include "apoio/Ambiente.h"
#include "apoio/ParLoopback.h"

#include "app/Janelas.h"
#include "app/Sessao.h"
#include "app/Windows1252.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/FimDeJogo.h"
#include "game/Mapa.h"
#include "game/Troca.h"

#include <QTest>

namespace {

class PartidaRoteiro : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        GravarSaida = false;
        CriarJanelas();
        FrLogin->LgUsuario->setText("Ana");
        EstadoJogo.JogoAtual = "0001";
        FrLogin->Conectar("127.0.0.1", par.Porta());
        FrLogin->InfAti->DefinirLigado(false);
        ASSERT_TRUE(par.Aceitar());
    }
    void TearDown() override
    {
        FrLogin->DestruirConexao();
        TAmbiente::TearDown();
    }
    /// The peer sends a numbered message and waits until the client has handled it.
    void Servidor(const QString& texto)
    {
        ++seq;
        par.EnviarQuadro(ParaWindows1252(QStringLiteral("%1").arg(seq, 4, 10, QLatin1Char('0')) + texto));
        ASSERT_TRUE(EsperarAte([&] { return Sessao.UltimaSeqRecebida == seq; })) << texto.toStdString();
    }
    /// The client's next message, without its token and number.
    QString Cliente()
    {
        QCoreApplication::processEvents();
        return DeWindows1252(par.ReceberQuadro(3000)).mid(8);
    }
    /// The client's next messages must be these.
    void Espera(const QStringList& esperadas)
    {
        for (const QString& e : esperadas)
            EXPECT_EQ(Cliente(), e);
    }
    static void Clicar(QWidget* botao) { QTest::mouseClick(botao, Qt::LeftButton); }
    static void Clicar(int t) { QTest::mouseClick(FrMapa->ImagemPais(t), Qt::LeftButton); }

    TParLoopback par;
    int seq = 0;
};

QString IniPar()
{
    return QStringLiteral("IniPar 1") + QStringLiteral("Ana").leftJustified(18) + QStringLiteral("2")
        + QStringLiteral("Bia").leftJustified(18) + QStringLiteral("0").leftJustified(19).repeated(4) + QStringLiteral("2");
}

/// Ana (1) holds South America (6, 9, 11, 13) with three armies each; Bia (2) the rest with one.
QString Mapa()
{
    QString mapa = QStringLiteral("MapJog ");
    for (int t = 1; t <= 42; ++t)
        mapa += (t == 6 || t == 9 || t == 11 || t == 13) ? QStringLiteral("1003") : QStringLiteral("2001");
    return mapa;
}

} // namespace

TEST_F(PartidaRoteiro, PartidaCurtaAteAVitoria)
{
    for (int i = 0; i < 200; ++i)
        Sorteados.push_back(6); // the user's dice all show six

    Servidor(IniPar());
    ASSERT_TRUE(FrMapa->isVisible());
    FrMapa->MoveMsg->DefinirLigado(false); // the test runs the animation's ticks itself
    Espera({"SolMap 0001"});
    Servidor(Mapa());
    FrMapa->PintarPendentes();
    EXPECT_EQ(FrMapa->Territorios[0]->text(), "04");
    Servidor("MeuObj 02");
    for (const char* carta : {"RecCar 09", "RecCar 03", "RecCar 19"})
        Servidor(QString::fromLatin1(carta));
    EXPECT_EQ(FrMapa->CartaB->text(), "3");
    Servidor("PodJog 1");
    Espera({"AvaScr 0001"});

    // The trade: three cards of one symbol, one of them an own territory (Brasil).
    Servidor("TemTro");
    Clicar(FrMapa->Image4);
    ASSERT_TRUE(FrTroca->isVisible());
    for (int lugar = 1; lugar <= 3; ++lugar)
        QTest::mouseDClick(FrTroca->Carta[size_t(lugar - 1)], Qt::LeftButton);
    Clicar(FrTroca->Image2);
    Espera({"AtuQtd 0001,02", "DisExe 0001,1,09", "DisExe 0001,1,09", "TemTro 0001,090319,"});
    for (const char* m : {"AtuQtd 02", "DisExe 09", "DisExe 09", "ExeTro 04"})
        Servidor(QString::fromLatin1(m));
    EXPECT_EQ(EstadoJogo.Fase, "DisTro");
    EXPECT_EQ(FrMapa->NTroca->text(), "02");
    for (int i = 0; i < 4; ++i) {
        Clicar(9);
        Espera({"DisEx2 0001,1,09,01"});
        Servidor("DisEx2 09,01");
    }
    Espera({"AvaScr 0001"});
    EXPECT_EQ(EstadoJogo.Pais(9).Exercitos, "9");

    // Armies by right, five a click: the server gives what is due.
    Servidor("TerDir 03");
    Clicar(FrMapa->Seletor[1]);
    Clicar(9);
    Espera({"DisEx2 0001,1,09,05"});
    Servidor("DisEx2 09,03");
    Espera({"AvaScr 0001"});

    // South America's bonus.
    Servidor("TerCon AM02");
    Espera({"DisCon 0001,AM02"});
    Servidor("DisCon AM02");
    Clicar(6);
    Espera({"DisEx2 0001,1,06,05"});
    Servidor("DisEx2 06,02");
    Espera({"AvaScr 0001"});

    // The attack: México from Colômbia, the dice both ways, a conquest and one more army in.
    Servidor("PodAta");
    Clicar(25);
    Espera({"MarAlv 0001,25"});
    Servidor("AlvMar 25");
    Clicar(13);
    Espera({"MarAta 0001,13"});
    Servidor("AtaMar 13");
    Clicar(FrMapa->CopoAta);
    Espera({"JogDaA 0001,2"});
    Servidor("JogDaA 2");
    for (int i = 0; i < 30; ++i)
        FrMapa->MoveMsgTimer();
    Espera({"DadAta 0001,25,66"});
    Servidor("DadAta 66");
    Servidor("JogDaD 1");
    Servidor("DadDef 1");
    Espera({"VitAta 0001,1,25", "VerObj 0001,2", "MovAta 0001,13", "MovAta 0001,13"});
    Servidor("VitAta 1,25");
    Espera({"MovExe 0001,13,25"});
    Servidor("MovAta 1,13");
    Servidor("MovExe 13,25");
    EXPECT_EQ(EstadoJogo.Pais(25).Dono, "1");
    EXPECT_EQ(EstadoJogo.Fase, "MovAta");
    Clicar(13);
    Espera({"MovExe 0001,13,25"});
    Servidor("MovExe 13,25");
    Clicar(25);
    Espera({"ConAta 0001"});
    Servidor("PodAta");

    // Stopping the attack asks for the card of this turn.
    Clicar(FrMapa->Image2);
    Espera({"RecCar 0001", "AvaScr 0001"});
    Servidor("RecCar 43");
    EXPECT_EQ(EstadoJogo.Cartas, "43");
    EXPECT_EQ(FrMapa->CartaC->text(), "1");

    // A move, and the turn passes.
    Servidor("PodMov");
    Clicar(13);
    Clicar(9);
    Clicar(9);
    Espera({"MovEx2 0001,09,13,001"});
    Servidor("MovEx2 09,13,001");
    Clicar(FrMapa->Image3);
    Espera({"AvaScr 0001"});
    Servidor("PodJog 2");
    EXPECT_FALSE(EstadoJogo.MinhaVez);

    Servidor("JogVit 020100000000,12,1,0,000000");
    EXPECT_TRUE(FrVitoria->isVisible());
    EXPECT_EQ(FrVitoria->Pontos[0]->text(), "0300");
    EXPECT_EQ(FrVitoria->Pontos[1]->text(), "0000") << "the last one scores nothing";
    Espera({"PtsRe1 Ana,0300,0"});
    EXPECT_TRUE(par.Silencioso());
}
