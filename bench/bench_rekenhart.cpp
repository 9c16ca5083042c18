// Time per calculation of a whole scenario, and the process's peak memory, for a typical
// building, a tower and the largest building the inputs allow. Run one benchmark per process
// (--benchmark_filter) to read each one's own peak.
#include "GebouwFabriek.h"
#include "calc/Rekenhart.h"

#include <algorithm>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double PiekGeheugenMiB() {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return static_cast<double>(gebruik.ru_maxrss) / 1024.0;
}

void Bereken(benchmark::State& state, const TBenchGebouw& gebouw, TTijdstapDetail detail) {
    auto project = MaakBenchProject(gebouw);
    TScenario& scenario = project->Gebouw().Scenario(0);
    for (auto _ : state) {
        TRekenhart(project->Gebouw(), scenario, detail).Bereken();
        benchmark::ClobberMemory();
    }
    int stappen = 0;
    for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t)
        stappen = std::max(stappen, scenario.Trappenhuis(t).Ontruimingstijd());
    state.counters["langste_ontruiming_stappen"] = stappen;
    state.counters["piekgeheugen_MiB"] = PiekGeheugenMiB();
}

} // namespace

BENCHMARK_CAPTURE(Bereken, typisch_volledig, Typisch, TTijdstapDetail::Volledig)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bereken, toren_volledig, Toren, TTijdstapDetail::Volledig)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bereken, toren_alleen_aantal, Toren, TTijdstapDetail::AlleenAantal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bereken, maximaal_alleen_aantal, Maximaal, TTijdstapDetail::AlleenAantal)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
// What the results view keeps: the number of steps and the course graph's series.
BENCHMARK_CAPTURE(Bereken, typisch_verloop, Typisch, TTijdstapDetail::Verloop)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bereken, maximaal_verloop, Maximaal, TTijdstapDetail::Verloop)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK_MAIN();
