// The real server over real sockets: the login request's bytes, two players, retransmission,
// the account port, and clients that misbehave.
#include "Contas.h"
#include "apoio/ClienteScript.h"
#include "apoio/Impressao.h"
#include "apoio/ServidorEmThread.h"
#include "net/Quadro.h"

#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

namespace {

/// The login as the client does it: the web request for the port, then the game connection.
std::unique_ptr<TClienteScript> Jogador(const TServidorEmThread& servidor, const QString& nick,
    const QString& senha = QString::fromLatin1(SenhaInicial))
{
    // Asks the login port over HTTP for the game port; with no port the caller gets null, and its
    // ASSERT stops the test.
    const std::optional<int> porta = PortaDaResposta(PedirLogin(servidor.PortaLogin, nick));
    if (!porta)
        return nullptr;
    auto cliente = std::make_unique<TClienteScript>(quint16(*porta));
    // The login's outcome is not checked here; callers look at Token or at the lines seen.
    cliente->Entrar(nick, senha);
    return cliente;
}

} // namespace

TEST(PontaAPonta, DoisJogadoresEntramSeVeemEConversam)
{
    TServidorEmThread servidor;
    // If the server could not start, Erro says why and the test stops.
    ASSERT_TRUE(servidor.Erro.isEmpty()) << servidor.Erro.toStdString();
    const QByteArray resposta = PedirLogin(servidor.PortaLogin, QStringLiteral("Soldado"));
    EXPECT_TRUE(resposta.startsWith("HTTP/1.1 200 OK\r\n"));
    // The port in the HTTP reply is the server's game port.
    EXPECT_EQ(PortaDaResposta(resposta), servidor.PortaJogo);

    auto a = Jogador(servidor, "Soldado");
    ASSERT_TRUE(a && a->Token != "0000");
    // SrvSel is the first line the game port sends.
    EXPECT_EQ(a->Vistas.value(0), "SrvSel");
    auto b = Jogador(servidor, "cabo");
    ASSERT_TRUE(b && b->Token != "0000");
    // Each session gets its own token.
    EXPECT_NE(a->Token, b->Token);
    ASSERT_TRUE(a->Esperar("LisJog 5,1,Cabo,"));
    EXPECT_TRUE(b->Esperar("LisJog 5,1,Cabo,"));
    EXPECT_TRUE(b->Esperar("LisJog 3,1,Soldado,"));
    EXPECT_TRUE(b->Esperar("SrvMsg Bem-vindo"));

    // Accented letters and the euro sign travel as single Windows-1252 bytes and come back whole.
    b->Numerada(QStringLiteral("EnvMsg olá, ação custa 5 €"));
    // The sender gets its own message too, as in the lobby tests.
    EXPECT_EQ(a->Esperar("EnvMsg "), QStringLiteral("EnvMsg Cabo,olá, ação custa 5 €"));
    EXPECT_EQ(b->Esperar("EnvMsg "), QStringLiteral("EnvMsg Cabo,olá, ação custa 5 €"));
    a->Numerada(QStringLiteral("MsgPri Cabo,psiu"));
    EXPECT_EQ(b->Esperar("MsgPri "), "MsgPri Soldado,Cabo,psiu");

    // Destroying the client closes its socket, and the other player is told with SaiJog.
    b.reset();
    EXPECT_EQ(a->Esperar("SaiJog "), "SaiJog Cabo");
    EXPECT_TRUE(a->NumeracaoOk);
}

TEST(PontaAPonta, SenhaErradaDizOMotivoESegundoLoginDerrubaOPrimeiro)
{
    TServidorEmThread servidor;
    auto errado = Jogador(servidor, "Soldado", "errada");
    ASSERT_TRUE(errado);
    // A wrong password ends with LogFal, and the server closes the socket.
    EXPECT_EQ(errado->Vistas.last(), "LogFal  Senha incorreta.");
    EXPECT_TRUE(errado->FechadaPeloServidor());

    auto primeiro = Jogador(servidor, "Soldado");
    auto segundo = Jogador(servidor, "Soldado");
    ASSERT_TRUE(primeiro && segundo);
    // A second login of the same account drops the first with DscIns; the second keeps working, as
    // its keep-alive is answered.
    EXPECT_TRUE(primeiro->Esperar("DscIns"));
    EXPECT_TRUE(primeiro->FechadaPeloServidor());
    segundo->Numerada("InfAti " + segundo->Token);
    EXPECT_TRUE(segundo->Esperar("InfAti"));
}

TEST(PontaAPonta, RetransmiteOPedidoPorUltRecEPedeUltMsgNaLacuna)
{
    TServidorEmThread servidor;
    auto a = Jogador(servidor, "Soldado");
    ASSERT_TRUE(a);
    // Gathers for 300 ms what the login sent.
    a->Coletar(300);
    const QStringList originais = a->Vistas;
    ASSERT_GE(originais.size(), 6);

    // The client asks for everything after 0002: it gets the same texts with the same numbers.
    a->Direta("UltRec 0002");
    a->UltimaRecebida = 2;
    const QStringList repetidas = a->Coletar(300);
    // The replay is the original lines without the first two.
    EXPECT_EQ(repetidas, originais.mid(2));
    EXPECT_TRUE(a->NumeracaoOk);

    a->Numerada("InfAti x"); // 0000
    EXPECT_EQ(a->Proxima(), "InfAti");
    // Skipping 0001: the server answers once with UltMsg 0000 and acts on neither request.
    a->SeqEnvio = 2;
    a->Numerada("InfAti y"); // 0002: 0001 is missing
    a->Numerada("InfAti z"); // 0003: one request per gap
    EXPECT_EQ(a->Coletar(300), QStringList{"UltMsg 0000"});
    // Resending from 0001 gets exactly two answers, so the two sent early were dropped, not held.
    a->SeqEnvio = 1;
    a->Numerada("InfAti y");
    a->Numerada("InfAti z");
    EXPECT_EQ(a->Coletar(300), (QStringList{"InfAti", "InfAti"}));
}

TEST(PontaAPonta, ContaCriadaPelaPortaDeCadastroGuardaOsDadosMesmoComOClienteDesligandoLogo)
{
    TServidorEmThread servidor;
    {
        TClienteScript novo(servidor.PortaCadastro);
        // On the account port, ChkNic with a free nick creates the account: ConCri, then ChkNic 0.
        novo.Direta("ChkNic Recruta,ab12");
        EXPECT_EQ(novo.Proxima(), "ConCri");
        EXPECT_EQ(novo.Proxima(), "ChkNic 0");
        // The new-account window sends its six items and hangs up at once.
        QByteArray rajada;
        // Each item is framed with a number field of 0000; all six go in one write, and leaving
        // the block disconnects the client.
        for (const char* dado : {"1,RECRUTA", "2,2000-01-31", "3,F", "4,r@velmor.local", "5,NATAL", "6,RN"})
            rajada += Enquadrar("0000SetVa2 Recruta," + QByteArray(dado));
        novo.EnviarBytes(rajada);
    }
    TBancoContas banco(servidor.Pasta.filePath("velmor.db"));
    // Polls the database file for up to two seconds, 100 tries of 20 ms, until the six items are
    // stored.
    for (int i = 0; i < 100 && !banco.Buscar("Recruta")->DadosCompletos(); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(banco.Buscar("Recruta")->DadosCompletos());
    auto jogador = Jogador(servidor, "Recruta", "ab12");
    ASSERT_TRUE(jogador && jogador->Token != "0000");
    EXPECT_TRUE(jogador->Vistas.filter("Perfil").isEmpty());
}

TEST(PontaAPonta, EnxurradaDeLixoNaoAtrapalhaQuemSeComporta)
{
    TServidorEmThread servidor;
    auto bom = Jogador(servidor, "Soldado");
    ASSERT_TRUE(bom && bom->Token != "0000");

    // Half a frame, then silence: it holds nothing up.
    TClienteScript lento(servidor.PortaJogo);
    // Two bytes of a frame header and nothing more; this connection stays open and must not stall
    // the others.
    lento.EnviarBytes(QByteArray("\x10\x00", 2));

    TClienteScript lixo(servidor.PortaJogo);
    // A fixed seed makes every run send the same 5000 frames of 0 to 119 random bytes.
    QRandomGenerator aleatorio(42);
    QByteArray enxurrada;
    for (int i = 0; i < 5000; ++i) {
        QByteArray carga(int(aleatorio.bounded(120)), Qt::Uninitialized);
        for (char& b : carga)
            b = char(aleatorio.bounded(256));
        // Every seventh frame looks like a numbered chat line, and none of it may reach the player
        // who behaves.
        if (i % 7 == 0)
            carga = "0000" + QByteArray::number(i % 10000).rightJustified(4, '0') + "EnvMsg lixo";
        enxurrada += Enquadrar(carga);
    }
    lixo.EnviarBytes(enxurrada);

    TClienteScript enorme(servidor.PortaJogo);
    // The header announces one byte more than TamanhoMaximoQuadro, and the server must close this
    // connection.
    enorme.EnviarBytes(CabecalhoQuadro(TamanhoMaximoQuadro + 1) + QByteArray(1000, 'x'));

    bom->Numerada("EnvMsg ainda estou aqui");
    EXPECT_TRUE(bom->Esperar("EnvMsg Soldado,ainda estou aqui"));
    EXPECT_TRUE(lixo.FechadaPeloServidor());
    EXPECT_TRUE(enorme.FechadaPeloServidor());
    EXPECT_TRUE(lento.Conectado());
    bom->Numerada("InfAti " + bom->Token);
    EXPECT_TRUE(bom->Esperar("InfAti"));
    // None of the flood's chat lines reached the good client.
    EXPECT_TRUE(bom->Vistas.filter("lixo").isEmpty());
    auto outro = Jogador(servidor, "Cabo");
    EXPECT_TRUE(outro && outro->Token != "0000");
}

TEST(PontaAPonta, QuemNaoEntraATempoEFechado)
{
    TLimites limites;
    // With a 100 ms login limit, a connection that never logs in is closed, and the test allows up
    // to 4 s for that.
    limites.EsperaLoginMs = 100;
    TServidorEmThread servidor(limites);
    TClienteScript calado(servidor.PortaJogo);
    EXPECT_TRUE(calado.FechadaPeloServidor(4000));
    auto ativo = Jogador(servidor, "Soldado");
    ASSERT_TRUE(ativo && ativo->Token != "0000");
    QThread::msleep(1500); // past the limit, but logged in
    ativo->Numerada("InfAti " + ativo->Token);
    // A session that has logged in is kept past the limit and still answered.
    EXPECT_TRUE(ativo->Esperar("InfAti"));
}

// A whole room over real sockets: computer players seated by a chat command, the roulette run by
// the server's clock, the start's messages, and the computer players paced by the server's timer.
TEST(PontaAPonta, SalaComComputadoresComecaAPartida)
{
    TLimites limites;
    // A short pause for computer players keeps their turns quick.
    limites.PausaRoboMs = 20;
    TServidorEmThread servidor(limites);
    ASSERT_TRUE(servidor.Erro.isEmpty()) << servidor.Erro.toStdString();
    auto a = Jogador(servidor, "Soldado");
    ASSERT_TRUE(a && a->Token != "0000");
    a->Numerada(QStringLiteral("CriJog Soldado,Japão,SemSenha"));
    const std::optional<QString> criada = a->Esperar("JogCri ");
    ASSERT_TRUE(criada);
    EXPECT_TRUE(criada->endsWith(QStringLiteral(",Japão,Soldado")));
    // The four characters after "JogCri " name the room in the requests that follow.
    const QString g = criada->mid(7, 4);
    a->Numerada("SaiCha");
    a->Numerada("JogEnt Soldado," + g);
    ASSERT_TRUE(a->Esperar("EntJog 1,Soldado,"));
    // The /robos chat command seats computer players; the test waits for the entry at seat 6.
    a->Numerada("MsgJog " + g + ",/robos");
    ASSERT_TRUE(a->Esperar("EntJog 6,Veterano Vermelho,"));
    a->Numerada("Pronto " + g + ",1");
    ASSERT_TRUE(a->Esperar("Pronto 111111"));
    a->Numerada("ExeSel " + g + ",123456");
    ASSERT_TRUE(a->Esperar("ValSor "));
    // The start waits for the server's clock, hence the 15 s limit; the line has a fixed length of
    // 122.
    const std::optional<QString> iniPar = a->Esperar("IniPar ", 15000);
    ASSERT_TRUE(iniPar);
    EXPECT_EQ(iniPar->size(), 122);
    EXPECT_TRUE(a->Esperar("MapJog "));
    EXPECT_TRUE(a->Esperar("MeuObj "));
    // The computers play their first turns until Soldado's comes.
    const std::optional<QString> vez = a->Esperar("PodJog 1", 30000);
    ASSERT_TRUE(vez);
    a->Numerada("AvaScr " + g);
    EXPECT_TRUE(a->Esperar("TerDir "));
    EXPECT_TRUE(a->NumeracaoOk);
}
