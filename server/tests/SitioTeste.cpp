// The login web port's media: the radio stream, the pages, and the limits on slow or large requests.
#include "ServidorLogin.h"
#include "Sitio.h"
#include "Transmissao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Polls the condition and pumps the Qt event loop in waits of up to 20 ms, so sockets and server
// advance on this single thread. Returns false once more than `ms` pass without success. A
// condition that is always false turns it into a plain pause that keeps serving events.
bool Esperar(const std::function<bool()>& condicao, int ms = 5000)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

/// A login web server on an ephemeral loopback port with the build's radio loop.
class Sitio : public ::testing::Test {
protected:
    // The port lambda yields 10800, which the login answer reports back (see the "{10800}" check).
    // Port 0 lets the system pick a free port. A failing ASSERT here only leaves this helper, not
    // the test.
    void Iniciar(const TLimites& limites = {}, const TLimitesRadio& radio = {}, const QString& arquivo = VELMOR_RADIO_MP3)
    {
        FServidor = std::make_unique<TServidorLogin>([] { return quint16(10800); }, limites, nullptr, arquivo, radio);
        ASSERT_TRUE(FServidor->Escutar(QHostAddress::LocalHost, 0));
    }

    /// Connects and sends `pedido` as it is.
    std::unique_ptr<QTcpSocket> Conectar(const QByteArray& pedido)
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, FServidor->Porta());
        // EXPECT rather than ASSERT, so the socket is returned even after a failed connect.
        EXPECT_TRUE(socket->waitForConnected(3000));
        socket->write(pedido);
        return socket;
    }

    /// The whole answer to a GET of `caminho` (the server closes after a page).
    QByteArray Pegar(const QByteArray& caminho)
    {
        // Data may arrive in pieces, so each poll appends what is readable. The final readAll
        // catches bytes that came with the close. After 5 s without a close, whatever was read is
        // returned.
        auto socket = Conectar("GET " + caminho + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray resposta;
        Esperar([&] {
            resposta += socket->readAll();
            return socket->state() == QAbstractSocket::UnconnectedState;
        });
        return resposta + socket->readAll();
    }

    // Body after the first blank line. Without one, indexOf gives -1 and mid(3) returns everything
    // from byte 3.
    static QByteArray Corpo(const QByteArray& resposta) { return resposta.mid(resposta.indexOf("\r\n\r\n") + 4); }

    std::unique_ptr<TServidorLogin> FServidor;
};

/// Checks the header bits of an MPEG-1 layer III frame the way a decoder does.
bool CabecalhoMp3Valido(const QByteArray& dados)
{
    if (dados.size() < 4)
        return false;
    const auto b = reinterpret_cast<const unsigned char*>(dados.constData());
    // The first 11 bits must all be set (frame sync).
    const bool sincronia = b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
    // Bits 4-3 of byte 1 equal to 3 mean MPEG-1, and bits 2-1 equal to 1 mean layer III; e.g. 0xFB
    // passes both.
    const bool mpeg1CamadaIII = ((b[1] >> 3) & 3) == 3 && ((b[1] >> 1) & 3) == 1;
    const int taxa = b[2] >> 4;
    const int amostragem = (b[2] >> 2) & 3;
    // Bitrate index 0 (free format) and 15 are refused, as is the reserved sample-rate index 3.
    return sincronia && mpeg1CamadaIII && taxa != 0 && taxa != 15 && amostragem != 3;
}

} // namespace

TEST_F(Sitio, RadioComecaNumQuadroMp3ESegueNoRitmo)
{
    Iniciar();
    ASSERT_TRUE(FServidor->Radio().NoAr());
    EXPECT_EQ(FServidor->Radio().FaixaAtual(), QString::fromUtf8("Marcha dos Seis Exércitos"));
    auto socket = Conectar("GET /radio.mp3 HTTP/1.1\r\nHost: 127.0.0.1\r\nIcy-MetaData: 1\r\n\r\n");
    QByteArray recebido;
    // Over 64 KiB ensures the headers and several whole frames are in hand.
    ASSERT_TRUE(Esperar([&] {
        recebido += socket->readAll();
        return recebido.size() > 64 * 1024;
    }));
    ASSERT_TRUE(recebido.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(recebido.contains("Content-Type: audio/mpeg\r\n"));
    const QByteArray audio = Corpo(recebido);
    ASSERT_TRUE(CabecalhoMp3Valido(audio)) << audio.left(4).toHex().toStdString();
    // Frame after frame: the next header sits exactly one frame further.
    const std::optional<TQuadroMp3> primeiro = LerQuadroMp3(audio.constData(), audio.size());
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->Taxa, 44100);
    EXPECT_TRUE(CabecalhoMp3Valido(audio.mid(primeiro->Tamanho)));
    // The first seconds arrive at once; then no more than the pace allows (128 kbit/s).
    const qint64 antes = audio.size();
    Esperar([] { return false; }, 600);
    recebido += socket->readAll();
    // 128 kbit/s is 16000 bytes/s, so two seconds' worth is a loose ceiling for the 600 ms waited.
    EXPECT_LT(Corpo(recebido).size() - antes, 16000 * 2);
    EXPECT_EQ(FServidor->Radio().Ouvintes(), 1);
    socket->abort();
    // Aborting the client must bring the listener count back to zero.
    EXPECT_TRUE(Esperar([&] { return FServidor->Radio().Ouvintes() == 0; }));
}

TEST_F(Sitio, OuvinteQueNaoLeECortadoEOsDemaisEsperam)
{
    TLimitesRadio limites;
    limites.Velocidade = 80; // 1.3 MB/s: the buffers of a reader that stopped fill in seconds
    limites.SaidaMaxima = 64 << 10;
    limites.Ouvintes = 1;
    Iniciar({}, limites);
    auto parado = Conectar("GET /radio.mp3 HTTP/1.1\r\n\r\n");
    // The client keeps only 1 KiB and stops draining the kernel, so the server's output backs up
    // toward SaidaMaxima.
    parado->setReadBufferSize(1024);
    ASSERT_TRUE(Esperar([&] { return FServidor->Radio().Ouvintes() == 1; }));
    // With Ouvintes at 1, a second listener is refused while the stalled one holds the slot.
    const QByteArray cheio = Pegar("/radio.mp3");
    EXPECT_TRUE(cheio.startsWith("HTTP/1.1 503 ")) << cheio.left(40).toStdString();
    EXPECT_TRUE(Esperar([&] { return FServidor->Radio().Ouvintes() == 0; }, 20000)) << "a listener that never reads is dropped";
}

TEST_F(Sitio, PaginasRespondemHtmlEmPortugues)
{
    Iniciar();
    struct Caso {
        const char* Caminho;
        const char* Trecho;
    };
    const Caso casos[] = {
        {"/velmor/radio?server=10800&nick=%5A%E9", "Bom jogo, Zé!"},
        {"/velmor/radio?server=10800&nick=%3Cb%3E", "Bom jogo, &lt;b&gt;!"},
        {"/velmor/radio", "Marcha dos Seis Exércitos"},
        {"/adsense/adsense_s0.php", "location.replace"},
        {"/adsense/adsense_s99.php?exibir=1", "target=\"_blank\""},
        {"/adsense/adsense_s7.php?exibir=1", "Anúncio 7"},
        {"/janela/tutorial", "Sala de preparação"},
        {"/janela/patentes", "Marechal"},
        {"/janela/regras", "Cartas e trocas"},
        {"/forum", "Fórum do Velmor"},
    };
    for (const Caso& c : casos) {
        const QByteArray resposta = Pegar(c.Caminho);
        EXPECT_TRUE(resposta.startsWith("HTTP/1.1 200 OK\r\n")) << c.Caminho;
        EXPECT_TRUE(resposta.contains("Content-Type: text/html; charset=utf-8\r\n")) << c.Caminho;
        EXPECT_TRUE(QString::fromUtf8(Corpo(resposta)).contains(QString::fromUtf8(c.Trecho), Qt::CaseInsensitive))
            << c.Caminho << " sem " << c.Trecho;
    }
    const QByteArray patentes = Corpo(Pegar("/janela/patentes"));
    // The ranks page must list exactly 61 table rows.
    EXPECT_EQ(patentes.count("<tr><td>"), 61);
    // Refused paths: an ad index of 100, an index with a leading zero, a ".." segment, an empty
    // window name and a suffix after the stream's name.
    for (const char* ausente : {"/nada", "/adsense/adsense_s100.php", "/adsense/adsense_s07.php", "/adsense/../forum",
             "/janela/", "/radio.mp3x"})
        EXPECT_TRUE(Pegar(ausente).startsWith("HTTP/1.1 404 ")) << ausente;
    // The login answer is still the port.
    EXPECT_TRUE(Corpo(Pegar("/velmor/login?nick=Ana")).startsWith("{10800}"));
}

TEST_F(Sitio, PedidoGrandeOuLentoECortado)
{
    TLimites limites;
    limites.EsperaHttpMs = 300;
    Iniciar(limites);
    // One header line of 10000 bytes that never ends must bring a 431 rather than a wait for more.
    auto grande = Conectar("GET /forum HTTP/1.1\r\nX: " + QByteArray(10000, 'a'));
    QByteArray resposta;
    ASSERT_TRUE(Esperar([&] {
        resposta += grande->readAll();
        return grande->state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_TRUE((resposta + grande->readAll()).startsWith("HTTP/1.1 431 "));

    // Headers without the closing blank line. The server should wait about EsperaHttpMs (300 ms)
    // and then close without answering; 250 leaves room for timer slack.
    auto lento = Conectar("GET /forum HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_TRUE(Esperar([&] { return lento->state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_GE(relogio.elapsed(), 250);
    EXPECT_TRUE(lento->readAll().isEmpty());
}

TEST_F(Sitio, SemMusicaARadioFicaForaDoAr)
{
    // Content that is not MP3 must leave the radio off the air, giving a 503 on the stream and
    // "Fora do ar" on the radio page.
    QTemporaryFile falso;
    ASSERT_TRUE(falso.open());
    falso.write("isto não é um mp3");
    falso.close();
    Iniciar({}, {}, falso.fileName());
    EXPECT_FALSE(FServidor->Radio().NoAr());
    EXPECT_TRUE(Pegar("/radio.mp3").startsWith("HTTP/1.1 503 "));
    EXPECT_TRUE(QString::fromUtf8(Corpo(Pegar("/velmor/radio"))).contains("Fora do ar"));
}
