// Bursts of inbound messages over the whole road: a loopback peer writes N frames to the real
// client (reader thread, hand-over, dispatcher, real windows) and times the answer to a probe
// sent after them. Reports messages per second, as medians and as ratios to "HorSer", whose
// handler only sets a label of a hidden window (the cost of the road itself). The speed of the
// road swings from run to run with how the two threads are scheduled, so every burst is paired
// with a "HorSer" burst of the same size just before it, and the ratio is the median of pairs.
// The board's scenarios open the board window; the "tratador/" ones time the handlers alone.
// With --memoria it instead fills the lobby (300 players, 5000 chat lines) and prints the peak
// resident memory; --memoria=<file.png> also saves a picture of the lobby then.
#include "apoio/ParLoopback.h"

#include "app/Aplicacao.h"
#include "app/Controles.h"
#include "app/Dialogos.h"
#include "app/Janelas.h"
#include "app/RitmoQuadros.h"
#include "app/Windows1252.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Tabuleiro.h"
#include "lobby/ChatMetal.h"
#include "lobby/ChatView.h"
#include "media/Som.h"
#include "net/Quadro.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

/// Every dialog is answered at once: a modal box must not stop a burst.
class TDialogosMudos final : public IDialogos {
public:
    void Informacao(const QString&) override {}
    void Aviso(const QString&) override {}
    void Erro(const QString&) override {}
    void Mensagem(const QString&) override {}
    bool Confirmar(const QString&) override { return false; }
    std::optional<QString> Perguntar(const QString&, const QString&, const QString&) override { return {}; }
};

constexpr int Jogadores = 300;

QByteArray Nick(int n)
{
    // Same width for all: no nick is the beginning of another (the list removes by prefix).
    return "jog" + QByteArray::number(1000 + n % Jogadores);
}

const QByteArray Palavras[] = {"bom", "dia", "ataque", "na", "Africa", "agora,", "quem", "vai", "jogar?", "entrem",
    "no", "jogo", "do", "Brasil", "kkkk", "valeu", "pessoal!", "boa", "sorte", "exercitos", "cartas", "troca"};

/// A chat text of about `palavras` words, one emote among them.
QByteArray TextoChat(int n, int palavras)
{
    QByteArray texto;
    for (int i = 0; i < palavras; ++i) {
        if (i)
            texto += ' ';
        texto += Palavras[(n * 7 + i * 3) % std::size(Palavras)];
        if (i == 2)
            texto += " :0" + QByteArray::number(10 + n % 30);
    }
    return texto + " #" + QByteArray::number(n);
}

struct TCenario {
    const char* Nome;
    int Mensagens;
    std::function<QByteArray(int n)> Mensagem;
    std::function<void()> Preparar;              ///< GUI thread, before the burst (not timed)
    /// GUI thread, after the burst whose last message had number `ultima`: empty when all is right.
    std::function<QString(int ultima)> Conferir;
};

/// The client connected to the peer and logged into the lobby.
class TCliente {
public:
    TCliente()
    {
        QDir::setCurrent(FPasta.path());
        // The generated pictures: painting them is part of the cost.
        for (const char* pasta : {"Imagens", "Sons"})
            QFile::link(QStringLiteral(VELMOR_PASTA_EXECUCAO "/") + QLatin1String(pasta), QLatin1String(pasta));
        DefinirDialogos(&FDialogos);
        DefinirRegistroSons(&FSons);
        CriarJanelas({QStringLiteral("velmor"), QStringLiteral("_dqtekp")});
        FrLogin->LgUsuario->setText(QStringLiteral("Ana"));
        FrLogin->Conectar(QStringLiteral("127.0.0.1"), FPar.Porta());
        if (!FPar.Aceitar())
            qFatal("the client did not connect");
        FPar.EnviarQuadro("LogAce tok1,Ana,0,0");
        Esperar([] { return FrChat->isVisible(); });
        // No keep-alive or list refresh among the bursts.
        FrLogin->InfAti->DefinirLigado(false);
        FrChat->Timer1->stop();
    }

    ~TCliente()
    {
        DestruirJanelas();
        DefinirRegistroSons(nullptr);
        DefinirDialogos(nullptr);
    }

    static void Esperar(const std::function<bool()>& condicao)
    {
        QDeadlineTimer prazo(20000);
        while (!condicao() && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!condicao())
            qFatal("timed out");
    }

    /// Seconds from the first byte of the burst to the answer to the probe after it.
    double Rajada(const QByteArray& quadros)
    {
        // The probe: message 0000, then 0002; the gap makes the client ask for what follows 0000
        // ("UltRec", sent only for that). What else it sends meanwhile (handlers may send) is
        // passed over.
        const QByteArray sonda = Enquadrar("0000HorSer 00:00:00") + Enquadrar("0002HorSer 00:00:00");
        const QByteArray resposta = ParaWindows1252(Sessao.TokenSessao) + "UltRec 0000";
        FPar.ReceberTudo(5); // what the client sent before
        QEventLoop laco;
        std::atomic<double> segundos = -1;
        std::thread par([&] {
            QElapsedTimer relogio;
            relogio.start();
            FPar.Enviar(quadros);
            FPar.Enviar(sonda);
            for (QByteArray recebido; (recebido = FPar.ReceberQuadro(120000)) != resposta;)
                if (recebido.isEmpty())
                    break;
            if (relogio.elapsed() < 120000)
                segundos = double(relogio.nsecsElapsed()) / 1e9;
            QMetaObject::invokeMethod(&laco, &QEventLoop::quit, Qt::QueuedConnection);
        });
        laco.exec();
        par.join();
        if (segundos < 0)
            qFatal("no answer to the probe");
        return segundos;
    }

private:
    QTemporaryDir FPasta;
    TParLoopback FPar;
    TDialogosMudos FDialogos;
    QStringList FSons;
};

std::unique_ptr<TCliente> Cliente;

QByteArray Quadros(const TCenario& cenario, int inicio)
{
    QByteArray quadros;
    for (int n = 0; n < cenario.Mensagens; ++n)
        quadros += Enquadrar(cenario.Mensagem(inicio + n));
    return quadros;
}

// ---- the scenarios ----

/// Runs the event loop for a while: long enough for any pending paint.
void Pausar(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

QString ConferirChat(int mensagens, int ultima)
{
    // Every line kept in order, the newest last, the view at its end once painted.
    Pausar(50);
    const TChatView& chat = *FrChat->Chat;
    const size_t esperadas = size_t(std::min(mensagens, TChatView::MaximoLinhas));
    if (chat.Linhas().size() != esperadas)
        return QStringLiteral("linhas: %1").arg(chat.Linhas().size());
    for (size_t i = 0; i < esperadas; ++i) {
        QString texto;
        for (const TTrechoChat& t : chat.Linhas()[i])
            texto += t.Texto;
        if (!texto.endsWith(QStringLiteral(" #%1").arg(ultima - int(esperadas - 1 - i))))
            return QStringLiteral("linha %1: ").arg(i) + texto;
    }
    if (chat.Topo() != chat.Barra()->maximum())
        return QStringLiteral("não está no fim: %1 de %2").arg(chat.Topo()).arg(chat.Barra()->maximum());
    return {};
}

QByteArray LisJog(int i)
{
    return "LisJog " + QByteArray::number(1 + i % 60) + ",1," + Nick(i) + ',' + QByteArray::number(1000 + i)
        + ",20,1," + QByteArray::number(i % Jogadores + 1) + ",10,Jogador";
}

QString ConferirJogadores(int ultima)
{
    Pausar(50);
    const QTreeWidget& lista = *FrChat->JogChat;
    if (lista.topLevelItemCount() != Jogadores)
        return QStringLiteral("jogadores: %1").arg(lista.topLevelItemCount());
    for (int i = 0; i < Jogadores; ++i)
        if (lista.topLevelItem(i)->text(0) != QString::fromLatin1(Nick(ultima + 1 + i)))
            return QStringLiteral("fora de ordem na posição %1").arg(i);
    return {};
}

/// A whole board: territory t owned by colour 1..6 with 1..40 armies, different for every i.
QByteArray MapJog(int i)
{
    QByteArray texto = "MapJog ";
    for (int t = 1; t <= NumeroTerritorios; ++t)
        texto += QByteArray::number((t + i) % 6 + 1) + QByteArray::number(1000 + (t * 7 + i) % 40 + 1).mid(1);
    return texto;
}

void AbrirTabuleiro()
{
    if (FrMapa->isVisible())
        return;
    EstadoJogo.JogoAtual = QStringLiteral("G042");
    FrMapa->show();
    TCliente::Esperar([] { return FrMapa->windowHandle() && FrMapa->windowHandle()->isExposed(); });
}

QString ConferirMapa(int ultima)
{
    Pausar(50);
    const QByteArray mapa = MapJog(ultima).mid(7);
    for (int t = 1; t <= NumeroTerritorios; ++t)
        if (EstadoJogo.Pais(t).Exercitos != QString::fromLatin1(mapa.mid(4 * t - 3, 3)))
            return QStringLiteral("território %1: %2").arg(t).arg(EstadoJogo.Pais(t).Exercitos);
    return {};
}

/// A turn's distribution: "TerDir" with 84 armies to place, then one "DisExe" for each, two on
/// every territory; 40 turns in a burst, 80 armies more on every territory.
constexpr int DistribuicaoPorTurno = 2 * NumeroTerritorios;
constexpr int TurnosDeDistribuicao = 40;

QByteArray DisExe(int i)
{
    const int passo = i % (DistribuicaoPorTurno + 1);
    if (passo == 0)
        return "TerDir " + QByteArray::number(DistribuicaoPorTurno);
    return "DisExe " + QByteArray::number(100 + (passo - 1) % NumeroTerritorios + 1).mid(1);
}

QByteArray HorSer(int i)
{
    return "HorSer " + QByteArray::number(10 + i % 14) + ":00:00";
}

std::vector<TCenario> Cenarios()
{
    const auto chat = [](const char* nome, int n, int palavras) {
        return TCenario{nome, n,
            [palavras](int i) { return "EnvMsg " + Nick(i) + ',' + TextoChat(i, palavras); },
            [] { FrChat->Chat->Limpar(); },
            [n](int ultima) { return ConferirChat(n, ultima); }};
    };
    return {
        {"HorSer", 5000, HorSer, [] {}, [](int) { return QString(); }},
        // Bursts of several frames: the rate of a flood, frames included.
        chat("EnvMsg curta", 5000, 6),
        chat("EnvMsg de duas linhas", 5000, 24),
        {"LisJog", Jogadores, LisJog, [] { FrChat->JogChat->clear(); },
            [](int ultima) { return ConferirJogadores(ultima - Jogadores); }},
        // The text is the third field: a private message's text comes without commas.
        {"MsgPri", 5000, [](int i) { return "MsgPri " + Nick(i) + ",Ana," + TextoChat(i, 8).replace(',', ""); },
            [] { FrChat->Chat->Limpar(); }, [](int ultima) { return ConferirChat(5000, ultima); }},
        // The board last: it stays open once opened.
        {"MapJog", 2000, MapJog, AbrirTabuleiro, ConferirMapa},
        {"DisExe", TurnosDeDistribuicao * (DistribuicaoPorTurno + 1), DisExe,
            [] {
                AbrirTabuleiro();
                const QByteArray mapa = MapJog(0);
                FrLogin->MensagemRecebida(QString::fromLatin1(mapa), mapa);
            },
            [](int) {
                Pausar(50);
                const QByteArray mapa = MapJog(0).mid(7);
                for (int t = 1; t <= NumeroTerritorios; ++t)
                    if (EstadoJogo.Pais(t).Exercitos.toInt()
                        != mapa.mid(4 * t - 3, 3).toInt() + 2 * TurnosDeDistribuicao)
                        return QStringLiteral("território %1: %2").arg(t).arg(EstadoJogo.Pais(t).Exercitos);
                return QString();
            }},
    };
}

/// Messages per second of each burst, by scenario; and each one's ratio to the "HorSer" burst
/// of the same size run just before it.
std::map<std::string, std::vector<double>> Taxas;
std::map<std::string, std::vector<double>> Razoes;

void Medir(benchmark::State& estado, const TCenario& cenario)
{
    static int inicio = 0;
    for (auto _ : estado) {
        // Every burst numbers its messages on from the last, from a multiple of its size, so a
        // scenario can tell where in its burst a message is.
        inicio = (inicio + cenario.Mensagens - 1) / cenario.Mensagens * cenario.Mensagens;
        // The reference with the board closed: "HorSer" writes a label of the board.
        if (FrMapa->isVisible())
            FrMapa->hide();
        const double referencia = cenario.Mensagens / Cliente->Rajada(Quadros({"HorSer", cenario.Mensagens, HorSer}, 0));
        cenario.Preparar();
        const QByteArray quadros = Quadros(cenario, inicio);
        const double segundos = Cliente->Rajada(quadros);
        estado.SetIterationTime(segundos);
        Taxas[cenario.Nome].push_back(cenario.Mensagens / segundos);
        Razoes[cenario.Nome].push_back(cenario.Mensagens / segundos / referencia);
        const QString falha = cenario.Conferir(inicio + cenario.Mensagens - 1);
        if (!falha.isEmpty())
            estado.SkipWithError(qPrintable(falha));
        inicio += cenario.Mensagens;
    }
    estado.SetItemsProcessed(estado.iterations() * cenario.Mensagens);
}

/// The handlers alone, without the road: every message of the scenario handed straight to the
/// login window's message handler, as the reader's hand-over does, without the event loop between.
void MedirTratador(benchmark::State& estado, const TCenario& cenario)
{
    std::vector<QByteArray> mensagens;
    for (int n = 0; n < cenario.Mensagens; ++n)
        mensagens.push_back(cenario.Mensagem(n));
    for (auto _ : estado) {
        estado.PauseTiming();
        cenario.Preparar();
        estado.ResumeTiming();
        for (const QByteArray& m : mensagens)
            FrLogin->MensagemRecebida(QString::fromLatin1(m), m);
    }
    estado.SetItemsProcessed(estado.iterations() * cenario.Mensagens);
    RitmoQuadros().Quadro();
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void Resumo(const std::vector<TCenario>& cenarios)
{
    std::printf("\n%-24s %12s %10s %8s\n", "mensagem", "msg/s", "x HorSer", "rajadas");
    for (const TCenario& c : cenarios) {
        const auto taxas = Taxas.find(c.Nome);
        if (taxas == Taxas.end() || taxas->second.empty())
            continue;
        std::printf("%-24s %12.0f %10.2f %8zu\n", c.Nome, Mediana(taxas->second), Mediana(Razoes[c.Nome]),
            taxas->second.size());
    }
}

/// The lobby after login with 300 players and 5000 chat lines; prints the peak resident memory.
double PicoDeMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

int MedirMemoria(const QString& amostra)
{
    // The lobby alone first: its radio player, when the machine has an audio output, weighs more
    // than any burst.
    std::printf("memória de pico no lobby, antes das rajadas: %.1f MB\n", PicoDeMemoriaMB());
    Cliente->Rajada(Quadros(TCenario{"LisJog", Jogadores, LisJog}, 0));
    TCenario chat{"EnvMsg", 5000, [](int i) { return "EnvMsg " + Nick(i) + ',' + TextoChat(i, 6 + i % 20); }};
    Cliente->Rajada(Quadros(chat, 0));
    Pausar(100);
    std::printf("memória de pico: %.1f MB (jogadores %d, linhas no chat %zu)\n", PicoDeMemoriaMB(),
        FrChat->JogChat->topLevelItemCount(), FrChat->Chat->Linhas().size());
    return amostra.isEmpty() || FrChat->grab().save(amostra) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    TAplicacao aplicacao(argcQt, argv);
    QApplication::setApplicationName(QStringLiteral("Velmor"));
    QApplication::setQuitOnLastWindowClosed(false);
    RegistrarFontes();
    DesligarSaidaReal();
    Cliente = std::make_unique<TCliente>();

    for (int i = 1; i < argc; ++i) {
        const QString argumento = QString::fromLocal8Bit(argv[i]);
        if (argumento == QLatin1String("--memoria") || argumento.startsWith(QLatin1String("--memoria="))) {
            const int resultado = MedirMemoria(argumento.section(QLatin1Char('='), 1));
            Cliente.reset();
            return resultado;
        }
    }

    const std::vector<TCenario> cenarios = Cenarios();
    // The players first: the chat scenarios look up the sender's rank among them.
    Cliente->Rajada(Quadros(TCenario{"LisJog", Jogadores, LisJog}, 0));
    for (const TCenario& c : cenarios)
        benchmark::RegisterBenchmark(c.Nome, [&c](benchmark::State& estado) { Medir(estado, c); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);

    for (const TCenario& c : cenarios)
        benchmark::RegisterBenchmark((QByteArrayLiteral("tratador/") + c.Nome).constData(),
            [&c](benchmark::State& estado) { MedirTratador(estado, c); })
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Resumo(cenarios);
    Cliente.reset();
    return 0;
}
