// Fuzz target: the client's frame reader on a real loopback connection. The input is a byte
// stream cut into arbitrary segments, with one of four endings: the server closes, the client
// closes right away, the client closes from inside a message's handler, or once all is in.
// Every whole frame must arrive once, in order, and nothing may outlive its connection.
#include "Entrada.h"
#include "Esperar.h"
#include "Silencio.h"
#include "Verificar.h"

#include "apoio/ParLoopback.h"
#include "app/Windows1252.h"
#include "net/Quadro.h"
#include "net/Rede.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <vector>

namespace {

enum class TFim { ServidorFecha, ClienteFechaJa, ClienteFechaNaMensagem, ClienteFechaNoFim };

struct TEsperado {
    std::vector<QByteArray> Quadros;
    bool Excedeu = false; ///< a length over the limit ends the stream
};

// The frames of a stream by the rule of the wire, independent of the reader under test.
TEsperado QuadrosDe(const QByteArray& fluxo)
{
    TEsperado e;
    qsizetype posicao = 0;
    while (fluxo.size() - posicao >= 4) {
        const std::uint32_t tamanho = LerCabecalhoQuadro(fluxo.constData() + posicao);
        if (tamanho > TamanhoMaximoQuadro) {
            e.Excedeu = true;
            break;
        }
        if (fluxo.size() - posicao - 4 < qsizetype(tamanho))
            break;
        e.Quadros.push_back(fluxo.mid(posicao + 4, tamanho));
        posicao += 4 + qsizetype(tamanho);
    }
    return e;
}

TParLoopback* Par = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    SilenciarQt();
    Par = new TParLoopback;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    TDecisoes decisoes(dados, tamanho);
    const auto fim = static_cast<TFim>(decisoes.Byte() % 4);
    const int mensagemQueFecha = decisoes.Byte();
    std::vector<QByteArray> segmentos;
    QByteArray fluxo;
    while (!decisoes.Vazia()) {
        segmentos.push_back(decisoes.Bytes(std::size_t(decisoes.Byte()) + 1));
        fluxo += segmentos.back();
    }
    const TEsperado esperado = QuadrosDe(fluxo);

    std::vector<QByteArray> recebidos;
    int desconexoes = 0;
    auto conexao = std::make_unique<TConexaoJogo>(QStringLiteral("127.0.0.1"), Par->Porta());
    QPointer<TConexaoJogo> viva = conexao.get();
    conexao->OnMensagem = [&](const QString& texto, const QByteArray& bruto) {
        VERIFICAR(texto == DeWindows1252(bruto));
        recebidos.push_back(bruto);
        // What the login window does on a refusal: close now, destroy after this message.
        if (fim == TFim::ClienteFechaNaMensagem && int(recebidos.size()) == mensagemQueFecha + 1 && conexao) {
            conexao->Encerrar();
            conexao.release()->deleteLater();
        }
    };
    conexao->OnDesconexao = [&](TConexaoJogo*) { ++desconexoes; };
    VERIFICAR(Par->Aceitar());

    for (const QByteArray& segmento : segmentos) {
        Par->Enviar(segmento);
        QCoreApplication::processEvents();
    }

    const bool fechaNaMensagem = fim == TFim::ClienteFechaNaMensagem && mensagemQueFecha < int(esperado.Quadros.size());
    switch (fim) {
    case TFim::ClienteFechaNaMensagem:
        if (fechaNaMensagem) {
            VERIFICAR(EsperarAte([&] { return viva.isNull(); }));
            break;
        }
        [[fallthrough]];
    case TFim::ServidorFecha:
        Par->EncerrarEnvio();
        VERIFICAR(EsperarAte([&] { return desconexoes > 0; }));
        break;
    case TFim::ClienteFechaNoFim:
        VERIFICAR(EsperarAte([&] { return recebidos.size() == esperado.Quadros.size(); }));
        [[fallthrough]];
    case TFim::ClienteFechaJa:
        conexao.reset();
        break;
    }
    conexao.reset();
    Par->Abortar();
    // A notice still queued for a destroyed connection must not run now.
    QCoreApplication::processEvents();

    if (fechaNaMensagem) {
        VERIFICAR(recebidos.size() == std::size_t(mensagemQueFecha) + 1);
        VERIFICAR(desconexoes == 0);
    } else if (fim == TFim::ClienteFechaJa) {
        VERIFICAR(recebidos.size() <= esperado.Quadros.size());
    } else {
        VERIFICAR(recebidos.size() == esperado.Quadros.size());
    }
    // The notice comes when the server closes, or when the reader stopped by itself at an
    // oversized length before the client closed; never twice, never after a local close.
    if (fim == TFim::ServidorFecha || (fim == TFim::ClienteFechaNaMensagem && !fechaNaMensagem))
        VERIFICAR(desconexoes == 1);
    else
        VERIFICAR(desconexoes <= (esperado.Excedeu ? 1 : 0));
    for (std::size_t i = 0; i < recebidos.size(); ++i)
        VERIFICAR(recebidos[i] == esperado.Quadros[i]);
    return 0;
}
