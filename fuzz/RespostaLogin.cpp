// Fuzz target: the login server's answer as the client reads it, byte by byte into lines, and
// the "{" line's port rule; and the practice server's own answer read back the same way.
#include "Entrada.h"
#include "Verificar.h"

#include "Http.h"
#include "app/Erros.h"
#include "app/Windows1252.h"
#include "net/RespostaLogin.h"

#include <vector>

namespace {

struct TLeitura {
    std::vector<QByteArray> Linhas;
    std::vector<int> Portas;
    bool Excedeu = false;
};

// What the request thread and the login window make of an answer.
TLeitura Ler(const QByteArray& resposta)
{
    TLeitura l;
    TDivisorLinhas divisor;
    for (const char b : resposta) {
        if (divisor.Excedeu()) {
            l.Excedeu = true;
            break;
        }
        const std::optional<QByteArray> linha = divisor.Acrescentar(b);
        if (!linha)
            continue;
        VERIFICAR(!linha->contains('\n') && linha->size() <= TamanhoMaximoLinhaLogin);
        l.Linhas.push_back(*linha);
        try {
            if (const std::optional<int> porta = PortaDaRespostaLogin(DeWindows1252(*linha)))
                l.Portas.push_back(*porta);
        } catch (const EErroConversao&) {
            // The request ends here, silently.
            break;
        }
    }
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray resposta = BytesDaEntrada(dados, tamanho);
    const TLeitura l = Ler(resposta);
    VERIFICAR(qsizetype(l.Linhas.size()) <= resposta.count('\n'));
    for (const int porta : l.Portas)
        VERIFICAR(porta >= -9999 && porta <= 99999);

    // Whatever port the server announces, the client reads that port and no other.
    if (tamanho >= 2) {
        const quint16 porta = quint16(dados[0] | dados[1] << 8);
        const TLeitura daServidor = Ler(RespostaLogin(porta));
        VERIFICAR(daServidor.Portas.size() == 1 && daServidor.Portas[0] == porta);
    }
    return 0;
}
