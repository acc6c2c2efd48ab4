// A scripted client over real sockets.
#include "apoio/ClienteScript.h"

#include "app/Erros.h"
#include "app/Texto.h"
#include "app/Windows1252.h"
#include "net/Quadro.h"
#include "net/RespostaLogin.h"
#include "net/Url.h"
#include "protocol/Mensagem.h"

#include <QDeadlineTimer>
#include <QHostAddress>

// Fetches the login answer over HTTP. It connects to the login port, sends one GET with the nick
// URL-encoded, and reads until the server closes the socket or five seconds pass. If no connection
// is made within five seconds, it returns an empty array.
QByteArray PedirLogin(quint16 portaLogin, const QString& nick)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, portaLogin);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write("GET /velmor/login?nick=" + CodificarURL(nick).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    socket.waitForBytesWritten(5000);
    QByteArray resposta;
    QDeadlineTimer prazo(5000);
    while (!prazo.hasExpired() && socket.state() == QAbstractSocket::ConnectedState) {
        if (socket.waitForReadyRead(int(prazo.remainingTime())))
            resposta += socket.readAll();
    }
    // Bytes that arrive together with the close are still buffered when the loop ends, so one last
    // readAll picks them up.
    return resposta + socket.readAll();
}

// Feeds the raw answer one byte at a time to TDivisorLinhas and returns the port from the first
// complete line that PortaDaRespostaLogin recognises. If converting or parsing a line raises
// EErroConversao, the search ends with no port.
std::optional<int> PortaDaResposta(const QByteArray& resposta)
{
    TDivisorLinhas linhas;
    for (const char b : resposta) {
        const std::optional<QByteArray> linha = linhas.Acrescentar(b);
        if (!linha)
            continue;
        try {
            if (const std::optional<int> porta = PortaDaRespostaLogin(DeWindows1252(*linha)))
                return porta;
        } catch (const EErroConversao&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

TClienteScript::TClienteScript(quint16 porta)
{
    FSocket.connectToHost(QHostAddress::LocalHost, porta);
    // The wait's result is not checked, so a connection that failed shows up later as reads that
    // get nothing.
    FSocket.waitForConnected(5000);
}

void TClienteScript::EnviarBytes(const QByteArray& bytes)
{
    FSocket.write(bytes);
    FSocket.waitForBytesWritten(5000);
}

void TClienteScript::Direta(const QString& texto)
{
    // Every frame carries Token in front of the text, converted to Windows-1252 and wrapped by
    // Enquadrar. Token stays as it is until Entrar takes it from LogAce.
    EnviarBytes(Enquadrar(ParaWindows1252(Token + texto)));
}

void TClienteScript::Numerada(const QString& texto)
{
    const QString numero = FormatarDigitos(SeqEnvio, 4);
    // Send numbers wrap after 9999: with SeqEnvio at 9999, "9999" is sent in four digits and
    // SeqEnvio becomes 0.
    SeqEnvio = (SeqEnvio + 1) % 10000;
    Direta(numero + texto);
}

// A frame is a 4-byte header followed by a body whose size LerCabecalhoQuadro reads from that
// header. The header is only peeked until the whole frame is buffered, so on a timeout a partial
// frame stays in the socket for the next call.
std::optional<QByteArray> TClienteScript::LerQuadro(int ms)
{
    QDeadlineTimer prazo(ms);
    // Waits until n bytes are buffered or the deadline shared by both waits expires. qMax keeps
    // each wait at 1 ms or more.
    const auto garantir = [&](qint64 n) {
        while (FSocket.bytesAvailable() < n) {
            if (prazo.hasExpired() || !FSocket.waitForReadyRead(int(qMax<qint64>(1, prazo.remainingTime()))))
                return FSocket.bytesAvailable() >= n;
        }
        return true;
    };
    if (!garantir(4))
        return std::nullopt;
    QByteArray cabecalho = FSocket.peek(4);
    const qint64 tamanho = LerCabecalhoQuadro(cabecalho.constData());
    if (!garantir(4 + tamanho))
        return std::nullopt;
    FSocket.read(4);
    return FSocket.read(tamanho);
}

std::optional<QString> TClienteScript::Proxima(int ms)
{
    const std::optional<QByteArray> quadro = LerQuadro(ms);
    if (!quadro)
        return std::nullopt;
    // Each numbered message must be the last one plus one, modulo 10000 (0000 follows 9999). A gap
    // or repeat clears NumeracaoOk for good, and UltimaRecebida follows what arrived, so each gap
    // counts once. Every body, numbered or not, is kept in Vistas.
    const TNumeracao n = SepararNumero(DeWindows1252(*quadro));
    if (n.Numerada) {
        if (n.Numero != (UltimaRecebida + 1) % 10000)
            NumeracaoOk = false;
        UltimaRecebida = n.Numero;
    }
    Vistas.append(n.Resto);
    return n.Resto;
}

std::optional<QString> TClienteScript::Esperar(const QString& inicio, int ms)
{
    // Messages that do not start with `inicio` are skipped but still recorded in Vistas by
    // Proxima. A read that times out ends the wait with none.
    QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired()) {
        const std::optional<QString> m = Proxima(int(qMax<qint64>(1, prazo.remainingTime())));
        if (!m)
            return std::nullopt;
        if (m->startsWith(inicio))
            return m;
    }
    return std::nullopt;
}

QStringList TClienteScript::Coletar(int ms)
{
    QStringList recebidas;
    QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired()) {
        const std::optional<QString> m = Proxima(int(qMax<qint64>(1, prazo.remainingTime())));
        if (!m)
            break;
        recebidas.append(*m);
    }
    return recebidas;
}

// Discards whatever arrives until the socket leaves the connected state or time runs out; true
// means the server closed it.
bool TClienteScript::FechadaPeloServidor(int ms)
{
    QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired() && FSocket.state() == QAbstractSocket::ConnectedState) {
        FSocket.waitForReadyRead(int(qMax<qint64>(1, prazo.remainingTime())));
        FSocket.readAll();
    }
    return FSocket.state() != QAbstractSocket::ConnectedState;
}

// Both requests go direct, without a number. Replies are read until LogAce, whose field 1 becomes
// the token for later sends, or until LogFal or InvVer. Other messages in between are skipped, and
// a read that times out gives false.
bool TClienteScript::Entrar(const QString& nick, const QString& senha, const QString& versao)
{
    Direta(QStringLiteral("SrvSel .1"));
    Direta(QStringLiteral("LogSer ") + nick + QLatin1Char(',') + senha + QLatin1Char(',') + versao + QStringLiteral(",,,"));
    for (;;) {
        const std::optional<QString> m = Proxima();
        if (!m)
            return false;
        const QString codigo = CodigoDe(*m);
        if (codigo == QLatin1String("LogAce")) {
            Token = CampoCSV(CamposDe(*m), 1);
            return true;
        }
        if (codigo == QLatin1String("LogFal") || codigo == QLatin1String("InvVer"))
            return false;
    }
}
