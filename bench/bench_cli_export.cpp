// Throughput of the intermediate results export of the tower building (40 layers, 8
// stairwells, 300 persons per floor, phased on one stairwell): after a full calculation, and
// after a summary calculation whose courses the export simulates again. Files are written
// into $ZELK_BENCH_DIR (the system's temporary folder by default); bench_cli.sh compares the
// figure with dd writing the same number of bytes into the same folder.
#include "GebouwFabriek.h"
#include "calc/Rekenhart.h"
#include "calc/Tussenresultaten.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace fs = std::filesystem;

namespace {

fs::path Uitvoermap() {
    const char* map = std::getenv("ZELK_BENCH_DIR");
    return map && *map ? fs::path(map) : fs::temp_directory_path();
}

void ExporteerToren(benchmark::State& state, TTijdstapDetail detail) {
    auto project = MaakBenchProject(Toren);
    TGebouw& gebouw = project->Gebouw();
    TRekenhart(gebouw, gebouw.Scenario(0), detail).Bereken();
    const fs::path projectnaam = Uitvoermap() / "zelk-bench-toren.zlk";
    const fs::path bestand = TussenresultatenBestandsnaam(projectnaam.string(), gebouw.Scenario(0).Naam());
    int mislukt = 0;
    for (auto _ : state)
        mislukt += ExporteerTussenresultaten(gebouw, projectnaam.string(), nullptr, ';');
    if (mislukt) {
        state.SkipWithError("export failed");
        return;
    }
    const auto grootte = static_cast<std::int64_t>(fs::file_size(bestand));
    state.SetBytesProcessed(state.iterations() * grootte);
    state.counters["bestand_bytes"] = static_cast<double>(grootte);
    fs::remove(bestand);
}

// What dd if=/dev/zero bs=256k conv=fsync does with the same number of bytes: the reference
// for the export's throughput on the same disk in the same run.
void SchrijfZoalsDd(benchmark::State& state) {
    const fs::path bestand = Uitvoermap() / "zelk-bench-dd.out";
    const size_t grootte = static_cast<size_t>(state.range(0));
    const std::vector<char> blok(256 * 1024, 0);
    for (auto _ : state) {
        const int fd = ::open(bestand.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool goed = fd >= 0;
        for (size_t gedaan = 0; goed && gedaan < grootte; gedaan += blok.size())
            goed = ::write(fd, blok.data(), std::min(blok.size(), grootte - gedaan)) > 0;
        goed = goed && ::fsync(fd) == 0;
        goed = ::close(fd) == 0 && goed;
        if (!goed) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(grootte));
    fs::remove(bestand);
}

} // namespace

BENCHMARK_CAPTURE(ExporteerToren, na_volledige_berekening, TTijdstapDetail::Volledig)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ExporteerToren, na_berekening_alleen_aantal, TTijdstapDetail::AlleenAantal)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The size of the tower's export file.
BENCHMARK(SchrijfZoalsDd)->Arg(2197699)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
