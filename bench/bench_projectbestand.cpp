// Saving and opening the largest project the model allows in practice: 100 building layers,
// 100 stairwells and 10 scenarios with persons, statuses and results on every floor. Files
// are written into $ZELK_BENCH_DIR (the system's temporary folder by default). Run one
// benchmark per process so that piekgeheugen_MiB belongs to that benchmark alone.
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/Projectbestand.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace fs = std::filesystem;

namespace {

constexpr int Lagen = 100;
constexpr int Trappenhuizen = 100;
constexpr int Scenarios = 10;

std::unique_ptr<TProject> MaakGrootProject() {
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Bbl, Trappenhuizen, Lagen);
    TGebouw& gebouw = project->Gebouw();
    for (int t = 0; t < Trappenhuizen; ++t) {
        TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        for (int v = 0; v < Lagen; ++v) {
            // Widths run from 0.85 to 1.15 and repeat every 7 floors; the landing areas below vary
            // by stairwell instead.
            definitie.Verdieping(v).SetDeurbreedte(0.85 + (v % 7) * 0.05);
            definitie.Verdieping(v).SetOppBovenBordes(3.25 + (t % 5) * 0.5);
        }
    }
    // Starts at 1 because scenario 0 is already there after Bevestig; it gets no fire location
    // here.
    for (int s = 1; s < Scenarios; ++s)
        gebouw.VoegScenarioToe().SetBrandlocatie("Verdieping " + std::to_string(s * 9));
    for (int s = 0; s < Scenarios; ++s) {
        TScenario& scenario = gebouw.Scenario(s);
        for (int t = 0; t < Trappenhuizen; ++t) {
            TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
            for (int v = 0; v < Lagen; ++v) {
                TTrappenhuisVerdieping& verdieping = trappenhuis.Verdieping(v);
                // Gives 40 to 239 persons: scenario 2, stairwell 3, floor 5 yields 40 + (62 + 21 +
                // 5) % 200 = 128.
                verdieping.SetAantPers(40 + (s * 31 + t * 7 + v) % 200);
                // The threatened floor moves up 9 per scenario, with the floor above it
                // influenced. Scenario 9 uses floors 81 and 82, which still fit in the 100 layers.
                verdieping.SetStatus(v == s * 9       ? status::Bedreigd
                                     : v == s * 9 + 1 ? status::Beinvloed
                                                      : 0);
                // Results are written straight into the floors, so no calculation has to run
                // first.
                verdieping.SchrijfResWachttijd((v * 13 + t) % 90);
                verdieping.SchrijfVoldoetAanNorm(voldoet::Ja);
            }
        }
    }
    return project;
}

// Built on the first call and shared by both benchmarks in a process; they call it before their
// loops, so building is not timed.
TProject& GrootProject() {
    static const std::unique_ptr<TProject> project = MaakGrootProject();
    return *project;
}

// An empty variable counts as unset. Both benchmarks use this one path, so each save replaces the
// previous file.
std::string Bestand() {
    const char* map = std::getenv("ZELK_BENCH_DIR");
    const fs::path pad = map && *map ? fs::path(map) : fs::temp_directory_path();
    return (pad / "zelk-bench-groot.zlk").string();
}

void MeldGeheugenEnGrootte(benchmark::State& state) {
    // Linux reports ru_maxrss in KiB, hence one division by 1024. It is the peak of the whole
    // process, building the project included.
    rusage gebruik{};
    ::getrusage(RUSAGE_SELF, &gebruik);
    state.counters["piekgeheugen_MiB"] = static_cast<double>(gebruik.ru_maxrss) / 1024.0;
    // The file must exist by now, as file_size throws otherwise.
    state.counters["bestand_MiB"] =
        static_cast<double>(fs::file_size(Bestand())) / (1024.0 * 1024.0);
}

void Opslaan(benchmark::State& state) {
    TProject& project = GrootProject();
    for (auto _ : state)
        project.SaveToFile(Bestand());
    MeldGeheugenEnGrootte(state);
}

void Openen(benchmark::State& state) {
    // Saved before timing, so opening does not depend on Opslaan having run; the peak therefore
    // also covers this save.
    GrootProject().SaveToFile(Bestand());
    for (auto _ : state) {
        // The opened project is destroyed at the end of each iteration, so its release is timed
        // too.
        auto project = OpenProject(Bestand());
        benchmark::DoNotOptimize(project.get());
    }
    MeldGeheugenEnGrootte(state);
}

} // namespace

// The sizes in these names are plain text; change them together with the constants.
BENCHMARK(Opslaan)->Name("opslaan_100x100x10")->Unit(benchmark::kMillisecond);
BENCHMARK(Openen)->Name("openen_100x100x10")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
