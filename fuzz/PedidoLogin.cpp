// Fuzz target: the login web port reading a request head (its end, the GET line, the nick of the
// login path, the pages and their query); and the client's own request for any nick read back to
// that nick.
#include "Entrada.h"
#include "Silencio.h"
#include "Verificar.h"

#include "Http.h"
#include "Sitio.h"
#include "Transmissao.h"
#include "app/Windows1252.h"
#include "net/Rede.h"
#include "net/Url.h"

#include <QCoreApplication>

namespace {

TTransmissao* Radio = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    SilenciarQt();
    Radio = new TTransmissao(QStringLiteral("/nao/existe.mp3")); // off the air: the pages say so
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray recebido = BytesDaEntrada(dados, tamanho);
    const qsizetype fim = FimDoCabecalho(recebido);
    VERIFICAR(fim == -1 || (fim >= 2 && fim <= recebido.size()));
    if (fim >= 0) {
        VERIFICAR(recebido.left(fim).endsWith("\n\n") || recebido.left(fim).endsWith("\r\n\r\n"));
        if (const std::optional<QByteArray> caminho = CaminhoDoGet(recebido.left(fim))) {
            VERIFICAR(caminho->startsWith('/') && !caminho->contains(' '));
            if (const std::optional<QString> nick = NickDoLogin(*caminho))
                VERIFICAR(DeWindows1252(ParaWindows1252(*nick)) == *nick);
            if (const std::optional<QByteArray> pagina = ResponderPagina(*caminho, *Radio)) {
                VERIFICAR(pagina->startsWith("HTTP/1.1 "));
                // What the address carries reaches a page only escaped.
                const QString nick = ParametroDaConsulta(*caminho, "nick").value_or(QString()).left(20);
                if (nick.contains(QLatin1Char('<')))
                    VERIFICAR(!QString::fromUtf8(*pagina).contains(nick));
            }
        }
    }

    // Whatever the user types as a nick, the server reads what the client could encode of it.
    const QString nick = DeWindows1252(recebido.left(64));
    const QByteArray pedido = ParaWindows1252(
        QString::fromLatin1(TPedidoLogin::TextoPedido(QStringLiteral("127.0.0.1"), QStringLiteral("velmor/login?nick=") + CodificarURL(nick))));
    const qsizetype fimPedido = FimDoCabecalho(pedido);
    VERIFICAR(fimPedido == pedido.size());
    const std::optional<QByteArray> caminho = CaminhoDoGet(pedido.left(fimPedido));
    VERIFICAR(caminho);
    VERIFICAR(NickDoLogin(*caminho) == nick);
    return 0;
}
