// Fuzz target: the server's side of a client connection on a real loopback socket. The input
// sets how many bytes the server reads at a time and how many messages it keeps for resends,
// then gives a byte stream cut into arbitrary segments. Every request that comes out must be
// exactly what the stream's frames, the request syntax and the client's numbering allow, and
// everything the server writes back must be a well-formed frame.
#include "Entrada.h"
#include "Esperar.h"
#include "Silencio.h"
#include "Verificar.h"

#include "Conexao.h"
#include "Numeracao.h"
#include "Pedido.h"
#include "app/Windows1252.h"
#include "net/Quadro.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

QTcpServer* Escuta = nullptr;

int Conectar()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(Escuta->serverPort());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0) {
        std::perror("connect");
        VERIFICAR(false);
    }
    return fd;
}

void EnviarTudo(int fd, const QByteArray& bytes)
{
    qsizetype feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + feito, size_t(bytes.size() - feito), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0)
            return; // the server dropped the connection, or will read the rest later
        feito += n;
    }
}

QByteArray ReceberTudo(int fd)
{
    QByteArray recebido;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0)
            return recebido;
        recebido.append(buffer, n);
    }
}

// The requests a stream must give, by the rules of the wire, the syntax and the numbering.
std::vector<TPedido> Esperados(const QByteArray& fluxo)
{
    TDivisorQuadros divisor;
    divisor.Acrescentar(fluxo);
    TNumeracaoEntrada numeracao;
    std::vector<TPedido> pedidos;
    while (const std::optional<QByteArray> carga = divisor.Proximo()) {
        const std::optional<TPedido> pedido = LerPedido(DeWindows1252(*carga));
        if (!pedido || (pedido->Numerada && numeracao.Verificar(pedido->Numero) != TVeredito::Aceita))
            continue;
        if (pedido->Codigo != QLatin1String("UltRec"))
            pedidos.push_back(*pedido);
    }
    return pedidos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    SilenciarQt();
    Escuta = new QTcpServer;
    VERIFICAR(Escuta->listen(QHostAddress::LocalHost));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    TDecisoes decisoes(dados, tamanho);
    TLimites limites;
    // No rate limit here: the clock must not decide what an input does.
    limites.MensagensRajada = limites.MensagensPorSegundo = 1e12;
    const std::uint8_t leitura = decisoes.Byte();
    limites.LeituraPorVez = leitura < 128 ? leitura % 64 + 1 : limites.LeituraPorVez;
    limites.HistoricoSaida = decisoes.Byte() % 16 + 1;
    std::vector<QByteArray> segmentos;
    QByteArray fluxo;
    while (!decisoes.Vazia()) {
        segmentos.push_back(decisoes.Bytes(std::size_t(decisoes.Byte()) + 1));
        fluxo += segmentos.back();
    }

    const int cliente = Conectar();
    VERIFICAR(Escuta->waitForNewConnection(5000));
    QTcpSocket* socket = Escuta->nextPendingConnection();
    VERIFICAR(socket);
    auto* conexao = new TConexaoCliente(socket, limites, true);
    std::vector<TPedido> recebidos;
    bool encerrada = false;
    conexao->AoPedido = [&](TConexaoCliente* c, const TPedido& p) {
        recebidos.push_back(p);
        // An answer to each, so a later "UltRec" finds something to send again.
        c->Enviar(QStringLiteral("SrvMsg ") + p.Codigo);
    };
    conexao->AoEncerrar = [&](TConexaoCliente*) { encerrada = true; };

    QByteArray resposta;
    for (const QByteArray& segmento : segmentos) {
        EnviarTudo(cliente, segmento);
        QCoreApplication::processEvents();
        resposta += ReceberTudo(cliente);
    }
    ::shutdown(cliente, SHUT_WR);
    VERIFICAR(EsperarAte([&] {
        resposta += ReceberTudo(cliente);
        return encerrada;
    }));
    // A reset instead of a close: thousands of connections a minute would use up the ports.
    const linger imediato{1, 0};
    ::setsockopt(cliente, SOL_SOCKET, SO_LINGER, &imediato, sizeof imediato);
    ::close(cliente);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // What got through is what the stream allows, in order; a dropped connection stops early.
    const std::vector<TPedido> esperados = Esperados(fluxo);
    VERIFICAR(recebidos.size() <= esperados.size());
    for (std::size_t i = 0; i < recebidos.size(); ++i) {
        VERIFICAR(recebidos[i].Token == esperados[i].Token);
        VERIFICAR(recebidos[i].Codigo == esperados[i].Codigo);
        VERIFICAR(recebidos[i].Campos == esperados[i].Campos);
    }
    // Everything written back is whole frames of numbered or control messages.
    TDivisorQuadros divisor;
    divisor.Acrescentar(resposta);
    while (const std::optional<QByteArray> carga = divisor.Proximo()) {
        VERIFICAR(carga->size() >= 6);
        const bool numerada = carga->at(0) >= '0' && carga->at(0) <= '9';
        VERIFICAR(numerada || carga->startsWith("UltMsg ") || carga->startsWith("SrvMsg "));
    }
    VERIFICAR(!divisor.Invalido());
    return 0;
}
