// Engine speed: whole games of six computer players of one strength, on one core.
#include "Simulacao.h"

#include <benchmark/benchmark.h>

namespace {

void PartidasDeSeis(benchmark::State& estado)
{
    // The benchmark's argument is the TForca value, passed as an int by the registrations below.
    const TForca forca = TForca(estado.range(0));
    std::vector<TJogadorSimulado> mesa;
    for (int c = 1; c <= 6; ++c)
        mesa.push_back({c, forca});
    // Each iteration plays the next seed, so the iterations of a run play different games, and
    // every run plays the same sequence.
    std::uint64_t semente = 1;
    long rodadas = 0;
    for (auto _ : estado) {
        const TFimSimulacao fim = SimularPartida(mesa, TModo::Normal, semente++, false);
        benchmark::DoNotOptimize(fim.Vencedor);
        rodadas += fim.Rodadas;
        if (!fim.Falha.isEmpty())
            estado.SkipWithError(qPrintable(fim.Falha));
    }
    estado.SetLabel(NomeForca(forca).toStdString());
    // kIsRate divides the iteration count by the elapsed time, giving games per second.
    estado.counters["partidas/s"] = benchmark::Counter(double(estado.iterations()), benchmark::Counter::kIsRate);
    // The mean number of rounds per game, from the sum kept above.
    estado.counters["rodadas"] = benchmark::Counter(double(rodadas) / double(estado.iterations()));
}

} // namespace

BENCHMARK(PartidasDeSeis)->Arg(int(TForca::Recruta))->Arg(int(TForca::Veterano))->Arg(int(TForca::General))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
