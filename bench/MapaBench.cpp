// A whole-board update on the real board window offscreen: "MapJog" handled (42 markers redrawn, the
// counters) and the paint that follows, with the generated pictures.
#include "app/Aplicacao.h"
#include "app/Controles.h"
#include "app/Janelas.h"
#include "app/Pausas.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "media/Som.h"

#include <QDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

QString Mapa(int semente, int maximo = 40)
{
    QString texto = QStringLiteral("MapJog ");
    for (int t = 1; t <= 42; ++t)
        texto += QString::number((t + semente) % 6 + 1)
            + QStringLiteral("%1").arg((t * 7 + semente) % maximo + 1, 3, 10, QLatin1Char('0'));
    return texto;
}

void BM_MapJog(benchmark::State& estado)
{
    const QString mapas[] = {Mapa(0), Mapa(1)};
    const QByteArray brutos[] = {mapas[0].toLatin1(), mapas[1].toLatin1()};
    int i = 0;
    for (auto _ : estado) {
        FrLogin->MensagemRecebida(mapas[i], brutos[i]);
        // The frame's work and the paint the update asked for.
        FrMapa->PintarPendentes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::sendPostedEvents(FrMapa->windowHandle(), QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        i = 1 - i;
    }
}
BENCHMARK(BM_MapJog)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Boards never seen before: every marker drawn and laid on the map anew (the first maps of a game).
void BM_MapJogNovo(benchmark::State& estado)
{
    int semente = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const QString mapa = Mapa(semente += 43, 999);
        const QByteArray bruto = mapa.toLatin1();
        estado.ResumeTiming();
        FrLogin->MensagemRecebida(mapa, bruto);
        FrMapa->PintarPendentes();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MapJogNovo)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Without the window's paint: what the dispatch and drawing the 42 markers cost.
void BM_MapJogSemPintura(benchmark::State& estado)
{
    const QString mapas[] = {Mapa(0), Mapa(1)};
    const QByteArray brutos[] = {mapas[0].toLatin1(), mapas[1].toLatin1()};
    int i = 0;
    for (auto _ : estado) {
        FrLogin->MensagemRecebida(mapas[i], brutos[i]);
        FrMapa->PintarPendentes();
        i = 1 - i;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_MapJogSemPintura)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    TAplicacao aplicacao(argcQt, argv);
    QDir::setCurrent(QStringLiteral(VELMOR_PASTA_EXECUCAO));
    RegistrarFontes();
    QStringList sons;
    DefinirRegistroSons(&sons);
    TFrLogin::SaidaDeTeste = [](const QString&) {};
    CriarJanelas({QStringLiteral("velmor"), QStringLiteral("_dqtekp")});
    FrLogin->LgUsuario->setText(QStringLiteral("Ana"));
    EstadoJogo.JogoAtual = QStringLiteral("G042");
    FrMapa->show();
    while (!FrMapa->windowHandle() || !FrMapa->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TFrLogin::SaidaDeTeste = nullptr;
    DefinirRegistroSons(nullptr);
    DestruirJanelas();
    return 0;
}
