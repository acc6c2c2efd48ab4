// The login web server.
#include "ServidorLogin.h"

#include "Http.h"
#include "Sitio.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

// The lambda takes every pending connection in one pass, because a single newConnection signal can
// stand for several queued sockets. Each socket goes to Atender.
Q_LOGGING_CATEGORY(lcLogin, "velmor.login")

TServidorLogin::TServidorLogin(std::function<quint16()> portaJogo, const TLimites& limites, QObject* pai,
    const QString& arquivoRadio, const TLimitesRadio& limitesRadio)
    : QObject(pai), FServidor(this), FPortaJogo(std::move(portaJogo)), FLimites(limites), FRadio(arquivoRadio, limitesRadio, this)
{
    connect(&FServidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = FServidor.nextPendingConnection())
            Atender(socket);
    });
}

bool TServidorLogin::Escutar(const QHostAddress& endereco, quint16 porta)
{
    // Returns QTcpServer's own result. On false the reason is available from Erro().
    return FServidor.listen(endereco, porta);
}

void TServidorLogin::Atender(QTcpSocket* socket)
{
    // Making this object the parent means the socket is destroyed with the login server even if it
    // never disconnects.
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // A client that never finishes its request (or never takes its answer) is cut, so it holds
    // nothing for long; only a radio listener stays, under the transmission's own limits.
    auto* prazo = new QTimer(socket);
    prazo->setSingleShot(true);
    connect(prazo, &QTimer::timeout, socket, [socket] { socket->abort(); socket->deleteLater(); });
    // The deadline counts from accept, not from the last byte received, so a request trickled in
    // slowly is still cut at EsperaHttpMs.
    prazo->start(FLimites.EsperaHttpMs);
    struct TEstado {
        QByteArray Recebido;
        bool Respondido = false;
    };
    // The per-connection state sits in a shared_ptr captured by the lambda. Each socket therefore
    // has its own buffer, and the buffer lives as long as the connection.
    auto estado = std::make_shared<TEstado>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, estado, prazo] {
        // Once an answer is queued, any further bytes are read and dropped so they do not pile up.
        if (estado->Respondido) {
            socket->readAll();
            return;
        }
        estado->Recebido += socket->readAll();
        const qsizetype fim = FimDoCabecalho(estado->Recebido);
        // The code keeps waiting while no end of header has arrived and the buffer is still within
        // the cap. Once the cap is passed with no end found, the request gets 431.
        if (fim < 0 && estado->Recebido.size() <= TamanhoMaximoCabecalhoHttp)
            return;
        QByteArray resposta;
        if (fim < 0) {
            resposta = RespostaErroHttp(431, "Request Header Fields Too Large");
        } else if (const std::optional<QByteArray> caminho = CaminhoDoGet(estado->Recebido.left(fim)); !caminho) {
            resposta = RespostaErroHttp(400, "Bad Request");
        } else if (*caminho == "/radio.mp3") {
            // The flag is set before Ouvir so that later bytes from a listener are discarded. On
            // the 503 path it is set again below.
            estado->Respondido = true;
            estado->Recebido.clear();
            if (FRadio.Ouvir(socket)) {
                // Stopping the deadline keeps the listener connected. From here on, only the
                // transmission's own unread-output cap drops it.
                prazo->stop();
                return;
            }
            resposta = RespostaErroHttp(503, "Service Unavailable");
        } else if (const std::optional<QString> nick = NickDoLogin(*caminho); !nick) {
            // Any path that is not a login request falls through to the web pages. An unknown path
            // becomes 404.
            resposta = ResponderPagina(*caminho, FRadio).value_or(RespostaErroHttp(404, "Not Found"));
        } else {
            qCInfo(lcLogin) << "pedido de login de" << nick->left(20) << "por" << socket->peerAddress().toString();
            resposta = RespostaLogin(FPortaJogo());
        }
        estado->Respondido = true;
        estado->Recebido.clear();
        socket->write(resposta);
        // The client reads until the server closes: that is how it knows the answer is whole.
        socket->disconnectFromHost();
    });
}
