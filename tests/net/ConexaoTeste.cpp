// The game connection through a real loopback peer: framing, code page, disconnects, hand-over.
#include "apoio/Ambiente.h"
#include "apoio/ParLoopback.h"

#include "app/Erros.h"
#include "app/Pausas.h"
#include "net/Quadro.h"
#include "net/Rede.h"

#include <QTest>

#include <memory>

namespace {

// One delivered message: the decoded text and the raw bytes it came from.
struct TRecebida {
    QString Texto;
    QByteArray Bruto;
};

class Conexao : public TAmbiente {
protected:
    // The peer sends only after Aceitar, so callbacks installed right after the connection is
    // constructed miss nothing.
    void Abrir()
    {
        conexao = std::make_unique<TConexaoJogo>("127.0.0.1", par.Porta());
        conexao->OnMensagem = [this](const QString& t, const QByteArray& b) { recebidas.push_back({t, b}); };
        // This counts the disconnect notices the connection raises. Several tests expect it to
        // stay at 0 when the connection is closed locally.
        conexao->OnDesconexao = [this](TConexaoJogo*) { ++desconexoes; };
        ASSERT_TRUE(par.Aceitar());
    }

    TParLoopback par;
    std::unique_ptr<TConexaoJogo> conexao;
    std::vector<TRecebida> recebidas;
    int desconexoes = 0;
};

} // namespace

TEST_F(Conexao, QuadroPicadoEQuadrosJuntosChegamInteiros)
{
    Abrir();
    const QByteArray quadro = Enquadrar("EnvMsg Ana,ola");
    // Sending one byte at a time with a 1 ms sleep between bytes spreads the frame over many
    // reads, so the receiver has to put it back together.
    for (const char b : quadro) { // one frame over many segments
        par.Enviar(QByteArray(1, b));
        QTest::qSleep(1);
    }
    par.Enviar(Enquadrar("SrvSel") + Enquadrar("InfAti")); // two frames in one segment
    ASSERT_TRUE(EsperarAte([&] { return recebidas.size() == 3; }));
    EXPECT_EQ(recebidas[0].Texto, "EnvMsg Ana,ola");
    EXPECT_EQ(recebidas[1].Texto, "SrvSel");
    EXPECT_EQ(recebidas[2].Texto, "InfAti");
    // The client must not answer any of these frames.
    EXPECT_TRUE(par.Silencioso(50));
    EXPECT_EQ(desconexoes, 0);
}

TEST_F(Conexao, TamanhosZeroEMaximoSaoEntreguesAcimaDoMaximoEncerra)
{
    Abrir();
    // A zero-length frame is delivered with empty text and empty bytes. A frame of exactly
    // TamanhoMaximoQuadro bytes is still delivered.
    par.EnviarQuadro({});
    par.EnviarQuadro(QByteArray(TamanhoMaximoQuadro, 'x'));
    ASSERT_TRUE(EsperarAte([&] { return recebidas.size() == 2; }));
    EXPECT_TRUE(recebidas[0].Texto.isEmpty());
    EXPECT_TRUE(recebidas[0].Bruto.isEmpty());
    EXPECT_EQ(recebidas[1].Bruto.size(), qsizetype(TamanhoMaximoQuadro));

    // A header announcing one byte over the maximum ends the connection with a single notice and
    // no third message, even though bytes follow the header.
    par.Enviar(CabecalhoQuadro(TamanhoMaximoQuadro + 1) + "abc");
    ASSERT_TRUE(EsperarAte([&] { return desconexoes == 1; }));
    EXPECT_EQ(recebidas.size(), 2u);
}

TEST_F(Conexao, PaginaDeCodigoNosDoisSentidos)
{
    Abrir();
    par.EnviarQuadro("MsgJog Ze,\x80 \xE7");
    ASSERT_TRUE(EsperarAte([&] { return recebidas.size() == 1; }));
    EXPECT_EQ(recebidas[0].Texto, QString::fromUtf8("MsgJog Ze,€ ç"));
    EXPECT_EQ(recebidas[0].Bruto, QByteArray("MsgJog Ze,\x80 \xE7"));

    conexao->Enviar(QString::fromUtf8("€ç😀!"));
    // The header is four bytes long: 7 received minus 3 of body. The emoji has no byte in the code
    // page and is dropped, leaving 3 bytes. An empty message is sent as a header of four zero
    // bytes.
    EXPECT_EQ(par.Receber(7), CabecalhoQuadro(3) + "\x80\xE7!");
    conexao->Enviar({});
    EXPECT_EQ(par.Receber(4), QByteArray(4, '\0'));
}

TEST_F(Conexao, ServidorQueFechaAvisaEncerrarLocalNao)
{
    Abrir();
    // A close by the peer raises exactly one notice. Closing locally with Encerrar or by
    // destruction raises none, even after events have been processed.
    par.FecharConexao();
    ASSERT_TRUE(EsperarAte([&] { return desconexoes == 1; }));

    desconexoes = 0;
    Abrir();
    conexao->Encerrar();
    QTest::qWait(100);
    EXPECT_EQ(desconexoes, 0);
    conexao.reset();
    QTest::qWait(50);
    EXPECT_EQ(desconexoes, 0);
}

TEST_F(Conexao, AvisoNaFilaNaoRodaDepoisDaConexaoDestruida)
{
    Abrir();
    par.FecharConexao();
    // The reader queues the notice; destroying the connection before the queue runs drops it.
    QTest::qSleep(100);
    conexao.reset();
    QTest::qWait(50);
    EXPECT_EQ(desconexoes, 0);
}

TEST_F(Conexao, DestruirEnquantoOLeitorEsperaEntregaAMensagem)
{
    Abrir();
    par.EnviarQuadro("SrvSel");
    QTest::qSleep(100); // the reader now waits in its hand-over; the GUI thread has not run it
    conexao.reset();
    // Right after reset, with no event processing in between, the pending message has already been
    // delivered.
    ASSERT_EQ(recebidas.size(), 1u);
    EXPECT_EQ(recebidas[0].Texto, "SrvSel");
}

TEST_F(Conexao, DestruirDeDentroDaPropriaEntregaNaoTrava)
{
    Abrir();
    conexao->OnMensagem = [this](const QString& t, const QByteArray& b) {
        recebidas.push_back({t, b});
        // Resetting the unique_ptr destroys the connection while it is inside its own delivery.
        // The wait ends once the pointer is null, with exactly one message delivered.
        conexao.reset(); // e.g. a new connection replacing this one from inside a handler
    };
    par.EnviarQuadro("SrvSel");
    ASSERT_TRUE(EsperarAte([&] { return !conexao; }));
    EXPECT_EQ(recebidas.size(), 1u);
}

TEST_F(Conexao, MensagemEsperaOFimDeUmaSequenciaPausada)
{
    // Test pauses are turned off so the steps run on real 30 ms timers.
    DefinirPausasDeTeste(nullptr); // real timers: the window must stay live between the steps
    QObject contexto;
    QStringList ordem;
    Abrir();
    conexao->OnMensagem = [&](const QString& t, const QByteArray&) {
        ordem << t;
        if (t == "ValSor")
            ExecutarComPausas(&contexto, 30, {[&] { ordem << "passo1"; }, [&] { ordem << "passo2"; }, [&] { ordem << "fim"; }});
    };
    par.EnviarQuadro("ValSor");
    par.EnviarQuadro("IniPar");
    ASSERT_TRUE(EsperarAte([&] { return ordem.size() == 5; }));
    // IniPar arrives while the paused sequence started by ValSor is still running. It is held
    // until "fim" and only then delivered.
    EXPECT_EQ(ordem, (QStringList{"ValSor", "passo1", "passo2", "fim", "IniPar"}));
}

TEST_F(Conexao, DestruirDuranteUmaSequenciaPausadaNaoTrava)
{
    DefinirPausasDeTeste(nullptr);
    auto contexto = std::make_unique<QObject>();
    Abrir();
    conexao->OnMensagem = [&](const QString& t, const QByteArray& b) {
        recebidas.push_back({t, b});
        // Each step waits 10 s, so the sequence is still running when the connection is destroyed.
        ExecutarComPausas(contexto.get(), 10000, {[] {}, [] {}});
    };
    par.EnviarQuadro("ValSor");
    ASSERT_TRUE(EsperarAte([&] { return recebidas.size() == 1; }));
    conexao.reset(); // the reader waits for the sequence; the connection must still go away
    contexto.reset();
    // Once the connection and the context are gone, Retencao must report nothing still active.
    EXPECT_FALSE(Retencao::Ativa());
}

TEST_F(Conexao, ConexaoRecusadaLevantaErro)
{
    // The port comes from a listener that then stops listening, so a connection to it is refused.
    TParLoopback fechado;
    const auto porta = fechado.Porta();
    fechado.PararDeEscutar();
    EXPECT_THROW(TConexaoJogo("127.0.0.1", porta), EErroRede);
    // The .invalid top-level domain is reserved and never resolves, so the name lookup fails.
    EXPECT_THROW(TConexaoJogo("nome.que.nao.existe.invalid", 10800), EErroRede);
}

// ---- the login-server request ----

namespace {

class PedidoLogin : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        // The login server's port is static. It is pointed at the peer here and set back to 80 in
        // TearDown so that it does not carry over into other tests.
        TPedidoLogin::PortaServidorLogin = par.Porta();
    }
    void TearDown() override
    {
        TPedidoLogin::PortaServidorLogin = 80;
        TAmbiente::TearDown();
    }
    void Pedir(const QString& caminho = "velmor/login?nick=%61")
    {
        // Each line the request delivers is appended to linhas.
        TPedidoLogin::Iniciar("127.0.0.1", caminho, [this](const QString& l) { linhas << l; });
    }

    TParLoopback par;
    QStringList linhas;
};

} // namespace

TEST_F(PedidoLogin, BytesExatosELinhasEntregues)
{
    Pedir("velmor/login?nick=%41%20%2C%E7");
    ASSERT_TRUE(par.Aceitar());
    // The path goes out exactly as given, with no further encoding, and Host is the only header.
    const QByteArray pedido("GET /velmor/login?nick=%41%20%2C%E7 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(par.Receber(int(pedido.size())), pedido);
    EXPECT_TRUE(par.Silencioso(50)); // nothing more: no other header, no body
    // Lines are split on LF and one trailing CR is removed, so "dois CR\r\r\n" becomes "dois
    // CR\r". Byte 0xE7 is decoded. The last line, which has no line ending, is delivered when the
    // peer closes, giving six lines including the blank one after the headers.
    par.Enviar("HTTP/1.1 200 OK\r\nX: 1\r\n\r\n{10800}\r\ndois CR\r\r\nacento \xE7\nsem fim");
    par.FecharConexao();
    ASSERT_TRUE(EsperarAte([&] { return linhas.size() == 6; }));
    // This short wait checks that no extra line arrives after the sixth.
    QTest::qWait(50);
    EXPECT_EQ(linhas, (QStringList{"HTTP/1.1 200 OK", "X: 1", "", "{10800}", "dois CR\r", QString::fromUtf8("acento ç")}));
}

TEST_F(PedidoLogin, NadaEscutandoNaoEntregaNada)
{
    par.PararDeEscutar();
    Pedir();
    QTest::qWait(200);
    // A refused connection delivers no lines and shows no dialog.
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(Dialogos.Mostrados.empty());
}

TEST_F(PedidoLogin, ErroDoReceptorEncerraOPedidoEmSilencio)
{
    TPedidoLogin::Iniciar("127.0.0.1", "x", [this](const QString& l) {
        linhas << l;
        // The receiver throws on the first line. The request stops there, so "dois" is never
        // delivered and nothing escapes to the test.
        throw EErroConversao("porta");
    });
    ASSERT_TRUE(par.Aceitar());
    par.Enviar("um\ndois\n");
    ASSERT_TRUE(EsperarAte([&] { return !linhas.isEmpty(); }));
    QTest::qWait(100);
    EXPECT_EQ(linhas, QStringList{"um"});
}
