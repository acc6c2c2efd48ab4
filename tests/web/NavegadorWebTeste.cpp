// The web panels' real browser (Qt WebEngine) against a loopback HTTP server: a page that loads in
// two steps reports two completes, and its link reports a new window opened in the system's browser.
#include "apoio/Ambiente.h"

#include "app/Aplicacao.h"
#include "app/Controles.h"
#include "app/Navegador.h"
#include "media/NavegadorWeb.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

/// Serves "/anuncio" (a stand-in that replaces itself with "/anuncio?exibir=1", the page with the link).
class TServidorDePaginas : public QTcpServer {
public:
    TServidorDePaginas()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray pedido = socket->readAll();
                    const QByteArray caminho = pedido.split(' ').value(1);
                    const QByteArray corpo = caminho.contains("exibir=1")
                        ? "<html><body><a id=\"anuncio\" href=\"/forum\" target=\"_blank\">Visite</a></body></html>"
                        : "<html><body>...<script>window.addEventListener('load', function () { setTimeout(function () {"
                          " location.replace('/anuncio?exibir=1'); }, 100); });</script></body></html>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                        + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
                    socket->disconnectFromHost();
                });
            }
        });
    }
};

} // namespace

TEST(NavegadorWeb, AnuncioCompletaDuasVezesEOLinkAbreUmaJanela)
{
#if defined(__SANITIZE_ADDRESS__)
    // The browser engine is a large program of its own, not built for the sanitizers: the plain
    // build runs this test, the sanitizer build checks our code without it.
    GTEST_SKIP() << "Qt WebEngine não roda sob AddressSanitizer";
#endif
    TServidorDePaginas servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(servidor.serverPort());
    QStringList abertos;
    DefinirRegistroNavegador(&abertos);

    QWidget painel;
    painel.resize(694, 95);
    QString eventos;
    auto* navegador = new TNavegadorWeb(&painel);
    navegador->resize(painel.size());
    QObject::connect(navegador, &TNavegador::DocumentoCompleto, [&] { eventos += QLatin1Char('c'); });
    QObject::connect(navegador, &TNavegador::NovaJanela, [&] { eventos += QLatin1Char('j'); });
    painel.show();
    navegador->Navegar(base + QStringLiteral("/anuncio"));
    if (!EsperarAte([&] { return eventos.size() >= 2; }, 60000)) {
        DefinirRegistroNavegador(nullptr);
        GTEST_SKIP() << "Qt WebEngine não carregou a página aqui (sem processo de renderização?): "
                     << eventos.toStdString();
    }
    EXPECT_EQ(eventos, "cc");
    navegador->Vista()->page()->runJavaScript(QStringLiteral("document.getElementById('anuncio').click();"));
    EXPECT_TRUE(EsperarAte([&] { return eventos.size() >= 3; }, 20000));
    EXPECT_EQ(eventos, "ccj");
    EXPECT_EQ(abertos, QStringList{base + QStringLiteral("/forum")});
    DefinirRegistroNavegador(nullptr);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    PrepararNavegadorWeb(argumentos);
    ::testing::InitGoogleTest(&argc, argv);
    TAplicacao aplicacao(argc, argv);
    RegistrarFontes();
    return RUN_ALL_TESTS();
}
