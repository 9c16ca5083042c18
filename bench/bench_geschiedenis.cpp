// The undo history of the window: the cost of recording an edit as a step and of undoing and
// redoing it on the typical building, and the memory that 100 steps hold on the largest
// project (100 layers x 100 stairwells x 10 scenarios). Run one benchmark per process so that
// piekgeheugen_MiB belongs to that benchmark alone.
#include "GebouwFabriek.h"

#include "model/Gebouw.h"
#include "ui/document/ProjectDocument.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double PiekGeheugenMiB() {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return static_cast<double>(gebruik.ru_maxrss) / 1024.0;
}

TTrapVerdDefinitie& Definitie(TProject& project, int trappenhuis, int verdieping) {
    return project.Gebouw().TrappenhuisDefinitie(trappenhuis).Verdieping(verdieping);
}

// One door width typed into one cell and recorded, as the panel does per keystroke.
void BM_StapVastleggen_Typisch(benchmark::State& state) {
    TProjectDocument document;
    document.Vervang(MaakBenchProject(Typisch));
    document.BeginGeschiedenis();
    int teller = 0;
    for (auto _ : state) {
        Definitie(document.Project(), teller % 2, 3).SetDeurbreedte(1.0 + 0.01 * (teller % 90));
        document.Vastleggen(QStringLiteral("Deurbreedte wijzigen"));
        ++teller;
    }
    state.counters["stappen"] = document.Geschiedenis().count();
}

// Undo and redo of one such step (the pair, each puts a whole state back into the project).
void BM_OngedaanMakenEnOpnieuw_Typisch(benchmark::State& state) {
    TProjectDocument document;
    document.Vervang(MaakBenchProject(Typisch));
    document.BeginGeschiedenis();
    Definitie(document.Project(), 1, 3).SetDeurbreedte(1.4);
    document.Vastleggen(QStringLiteral("Deurbreedte wijzigen"));
    for (auto _ : state) {
        document.Geschiedenis().undo();
        document.Geschiedenis().redo();
    }
    if (Definitie(document.Project(), 1, 3).Deurbreedte() != 1.4)
        state.SkipWithError("redo did not put the edit back");
}

// 100 steps on the largest project: each applies one value to a whole column of 100 cells,
// every tenth one to all 10,000 cells, or types persons into a scenario's column.
void BM_HonderdStappen_Maximaal(benchmark::State& state) {
    TProjectDocument document;
    document.Vervang(MaakBenchProject(Maximaal));
    for (int s = 1; s < 10; ++s)
        document.Project().Gebouw().VoegScenarioToe();
    document.BeginGeschiedenis();
    TGebouw& gebouw = document.Project().Gebouw();
    for (auto _ : state) {
        for (int stap = 0; stap < 100; ++stap) {
            const double breedte = 1.0 + 0.01 * (stap % 80);
            if (stap % 10 == 0) {
                for (int t = 0; t < 100; ++t)
                    for (int v = 1; v < 100; ++v)
                        Definitie(document.Project(), t, v).SetDeurbreedte(breedte);
            } else if (stap % 2 == 0) {
                for (int v = 1; v < 100; ++v)
                    Definitie(document.Project(), stap, v).SetTrapbreedte(breedte);
            } else {
                TScenario& scenario = gebouw.Scenario(stap % 10);
                for (int v = 0; v < 100; ++v)
                    scenario.Trappenhuis(stap).Verdieping(v).SetAantPers(stap + v);
            }
            document.Vastleggen(QStringLiteral("Stap %1").arg(stap));
        }
    }
    state.counters["stappen"] = document.Geschiedenis().count();
    state.counters["piekgeheugen_MiB"] = PiekGeheugenMiB();
}

} // namespace

BENCHMARK(BM_StapVastleggen_Typisch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OngedaanMakenEnOpnieuw_Typisch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HonderdStappen_Maximaal)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
