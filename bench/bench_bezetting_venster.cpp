// The window while the maximum occupancy is searched in the background: the typical building
// (8 layers, 2 stairwells) and the tower (40 layers, 8 stairwells, 300 persons per floor), each
// with four scenarios. A 1 ms timer on the window's
// thread measures the longest the event loop was kept from it while the search ran
// (grootste_pauze_ms, against a frame of 16 ms), and zoektijd_ms how long the search of all
// scenarios took to arrive. Run with QT_QPA_PLATFORM=offscreen.
#include "GebouwFabriek.h"

#include "model/Gebouw.h"
#include "ui/commandos/BezettingBerekening.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The building with three more scenarios, each with another floor threatened as well.
void ZoektochtNaastHetVenster(benchmark::State& state, const TBenchGebouw& gebouw) {
    std::unique_ptr<TProject> project = MaakBenchProject(gebouw);
    for (int i = 0; i < 3; ++i)
        project->Gebouw().DupliceerScenario(0).Trappenhuis(i % gebouw.trappenhuizen)
            .Verdieping(1 + i * (gebouw.lagen - 1) / 3).SetStatus(status::Bedreigd);
    double pauze = 0.0;
    double zoektijd = 0.0;
    for (auto _ : state) {
        TBezettingBerekening berekening;
        QEventLoop lus;
        QObject::connect(&berekening, &TBezettingBerekening::AllesBerekend, &lus, &QEventLoop::quit);
        QElapsedTimer klok;
        QElapsedTimer tik;
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            pauze = std::max(pauze, static_cast<double>(tik.nsecsElapsed()) / 1e6);
            tik.restart();
        });
        klok.start();
        tik.start();
        timer.start();
        berekening.Start(*project, 0);
        lus.exec();
        zoektijd = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    }
    state.counters["grootste_pauze_ms"] = pauze;
    state.counters["zoektijd_ms"] = zoektijd;
}

void BM_ZoektochtNaastHetVenster_Typisch(benchmark::State& state) {
    ZoektochtNaastHetVenster(state, Typisch);
}

void BM_ZoektochtNaastHetVenster_Toren(benchmark::State& state) {
    ZoektochtNaastHetVenster(state, Toren);
}

} // namespace

BENCHMARK(BM_ZoektochtNaastHetVenster_Typisch)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZoektochtNaastHetVenster_Toren)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
