// The login web server's request and answers.
#include "Http.h"

#include "app/Texto.h"
#include "app/Windows1252.h"

#include <QUrlQuery>

namespace {

QByteArray Resposta(const QByteArray& status, const QByteArray& corpo)
{
    return RespostaHttp(status, "text/plain; charset=windows-1252", corpo);
}

} // namespace

QByteArray RespostaHttp(const QByteArray& status, const QByteArray& tipo, const QByteArray& corpo)
{
    return "HTTP/1.1 " + status + "\r\n"
        "Content-Type: " + tipo + "\r\n"
        "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n"
        "Cache-Control: no-cache\r\n"
        "Connection: close\r\n"
        "\r\n" + corpo;
}

// Returns the offset of the first body byte after whichever blank line ends the header first, or
// -1 while none has arrived. For "GET / HTTP/1.1\r\n\r\n" the CRLF pair is at 14, giving 18.
qsizetype FimDoCabecalho(const QByteArray& recebido)
{
    const qsizetype crlf = recebido.indexOf("\r\n\r\n");
    const qsizetype lf = recebido.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf + 2 <= lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

// Only the first line is examined. It must split into exactly three parts on single spaces. The
// path comes back with its query string intact.
std::optional<QByteArray> CaminhoDoGet(const QByteArray& cabecalho)
{
    qsizetype fim = cabecalho.indexOf('\n');
    QByteArray linha = cabecalho.left(fim < 0 ? cabecalho.size() : fim);
    if (linha.endsWith('\r'))
        linha.chop(1);
    const QList<QByteArray> partes = linha.split(' ');
    if (partes.size() != 3 || partes[0] != "GET" || !partes[1].startsWith('/') || !partes[2].startsWith("HTTP/1."))
        return std::nullopt;
    return partes[1];
}

// Takes the first pair that starts with "nome=", percent-decodes it, then reads the bytes as
// Windows-1252. A '+' is not turned into a space.
std::optional<QString> ParametroDaConsulta(const QByteArray& caminho, const QByteArray& nome)
{
    const qsizetype consulta = caminho.indexOf('?');
    if (consulta < 0)
        return std::nullopt;
    const QByteArray prefixo = nome + '=';
    for (const QByteArray& par : caminho.mid(consulta + 1).split('&'))
        if (par.startsWith(prefixo))
            return DeWindows1252(QByteArray::fromPercentEncoding(par.mid(prefixo.size())));
    return std::nullopt;
}

// nullopt means this is not the login path. An empty string means it is, but no nick was given.
std::optional<QString> NickDoLogin(const QByteArray& caminho)
{
    if (!caminho.startsWith("/velmor/login?"))
        return std::nullopt;
    return ParametroDaConsulta(caminho, "nick").value_or(QString());
}

// The body is the game port inside braces, followed by CRLF.
QByteArray RespostaLogin(quint16 portaJogo)
{
    return Resposta("200 OK", "{" + FormatarDigitos(portaJogo, 5).toLatin1() + "}\r\n");
}

QByteArray RespostaErroHttp(int status, const QByteArray& motivo)
{
    return Resposta(QByteArray::number(status) + ' ' + motivo, motivo + "\r\n");
}
