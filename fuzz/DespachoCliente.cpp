// Fuzz target: the client's dispatcher with the real windows, offscreen. One input is a
// sequence of inbound messages, one per line, handled in order as the reader hands them over;
// the windows and the program-wide state start afresh for every input.
#include "Entrada.h"
#include "Silencio.h"
#include "Verificar.h"

#include "apoio/Provisorios.h"
#include "app/Aplicacao.h"
#include "app/Controles.h"
#include "app/Janelas.h"
#include "app/Navegador.h"
#include "app/Pausas.h"
#include "app/RitmoQuadros.h"
#include "app/Sessao.h"
#include "app/Sorteio.h"
#include "app/Windows1252.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "media/Som.h"
#include "protocol/Catalogo.h"
#include "protocol/Mensagem.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

struct TAmbienteFuzz {
    QTemporaryDir Pasta;
    QString PastaDoFuzzer; ///< libFuzzer reads and writes its corpus relative to it
    TDialogosFalsos Dialogos;
    QStringList Enviadas;
    QStringList Sons;
    QStringList Paginas;
    std::vector<int> Pausas;
    std::deque<int> Sorteados;
};

TAmbienteFuzz* Ambiente = nullptr;

// Whatever came in, what goes out is the session's token, maybe a number, and a known code.
void VerificarEnviada(const QString& texto)
{
    VERIFICAR(texto.startsWith(Sessao.TokenSessao));
    const QString semToken = texto.mid(Sessao.TokenSessao.size());
    const bool numerada = semToken.size() >= 4 + TamanhoCodigo && semToken[0].isDigit();
    const QString codigo = CodigoDe(numerada ? semToken.mid(4) : semToken);
    VERIFICAR(BuscarCodigoSaida(codigo) != nullptr);
}

void VerificarEstado()
{
    const TEstadoJogo& e = EstadoJogo;
    VERIFICAR(e.MinhaCor >= 0 && e.MinhaCor <= NumeroCores);
    for (const int t : {e.AlvoAtaque, e.AlvoDefesa, e.MovOrigem, e.MovDestino, e.Atacantes[0], e.Atacantes[1], e.Atacantes[2]})
        VERIFICAR(t >= 0 && t <= NumeroTerritorios);
    VERIFICAR(e.DadosAtaque >= 0 && e.DadosAtaque <= 3);
    VERIFICAR(e.Cartas.size() % 2 == 0);
    for (qsizetype i = 0; i < e.Cartas.size(); i += 2) {
        const int carta = e.Cartas.mid(i, 2).toInt();
        VERIFICAR(carta >= 1 && carta <= NumeroCartas);
    }
    VERIFICAR(Sessao.UltimaSeqRecebida >= 0 && Sessao.UltimaSeqRecebida <= 9999);
}

// Leaves only the placeholder assets in the working folder: logs and settings start afresh.
void LimparPasta()
{
    QDir pasta(Ambiente->Pasta.path());
    for (const QFileInfo& item : pasta.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (item.fileName() != QLatin1String("Imagens") && item.fileName() != QLatin1String("Sons")) {
            if (item.isDir())
                QDir(item.filePath()).removeRecursively();
            else
                QFile::remove(item.filePath());
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SilenciarQt();
    auto* aplicacao = new TAplicacao(*argc, *argv);
    aplicacao->setQuitOnLastWindowClosed(false);
    RegistrarFontes();
    Ambiente = new TAmbienteFuzz;
    Ambiente->PastaDoFuzzer = QDir::currentPath();
    QDir::setCurrent(Ambiente->Pasta.path());
    CriarRecursosProvisorios();
    QDir::setCurrent(Ambiente->PastaDoFuzzer);
    DefinirDialogos(&Ambiente->Dialogos);
    DefinirRegistroSons(&Ambiente->Sons);
    DefinirRegistroNavegador(&Ambiente->Paginas);
    DefinirPausasDeTeste(&Ambiente->Pausas);
    Sorteio::DefinirValoresDeTeste(&Ambiente->Sorteados);
    DesligarSaidaReal();
    TFrLogin::SaidaDeTeste = [](const QString& texto) {
        VerificarEnviada(texto);
        Ambiente->Enviadas << texto;
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    // The client reads its pictures and writes its logs in the working folder.
    QDir::setCurrent(Ambiente->Pasta.path());
    Sessao.Reiniciar();
    EstadoJogo.Reiniciar();
    EsquecerTermino();
    // The dice and the roulette draw the same numbers for the same input.
    QRandomGenerator sorteio(20260517);
    Ambiente->Sorteados.clear();
    for (int i = 0; i < 512; ++i)
        Ambiente->Sorteados.push_back(int(sorteio.bounded(1, 100)));

    CriarJanelas({QStringLiteral("velmor"), QStringLiteral("_dqtekp")});
    FrLogin->LgUsuario->setText(QStringLiteral("Ana"));
    for (const QByteArray& linha : LinhasDaEntrada(dados, tamanho)) {
        FrLogin->MensagemRecebida(DeWindows1252(linha), linha);
        // What the handler left for the event loop (deferred calls, paced steps) runs before
        // the next message, as it would behind the reader's hand-over.
        QCoreApplication::processEvents();
        // And the frame's work the views put off (the board's markers, the lists).
        RitmoQuadros().Quadro();
        VerificarEstado();
    }
    DestruirJanelas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ambiente->Enviadas.clear();
    Ambiente->Sons.clear();
    Ambiente->Paginas.clear();
    Ambiente->Pausas.clear();
    Ambiente->Dialogos.Mostrados.clear();
    LimparPasta();
    QDir::setCurrent(Ambiente->PastaDoFuzzer);
    return 0;
}
