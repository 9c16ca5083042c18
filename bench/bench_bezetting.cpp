// The maximum-occupancy search of one scenario (every stairwell floor, the reserve and, for a
// failing scenario, the needed sizes) on an office tower of 40 floors and 8 stairwells with
// realistic persons, per kind of scenario, and how its cost grows with floors and persons.
#include "calc/MaximaleBezetting.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

enum class TSoort { BrandRa, BrandR200B30, BrandTeVol, ZonderDreiging };

// Persons vary from floor to floor between 30 and 79, the ground floor empty; the fire floor
// is threatened and the floors above and below it influenced, separated as asked. The scenario
// that is too full has 150 persons on its fire floor in the first stairwell only, so that one
// stairwell fails and its needed sizes are searched.
std::unique_ptr<TProject> MaakToren(int lagen, int trappenhuizen, int personen, TSoort soort) {
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Bbl, trappenhuizen, lagen);
    TGebouw& gebouw = project->Gebouw();
    for (int v = 1; v < lagen; ++v)
        gebouw.SetVerdiepingsnaam(v, std::to_string(v) + "e verdieping");
    const int brand = lagen / 2;
    const std::uint8_t scheiding =
        soort == TSoort::BrandR200B30 ? scheiding::R200B30 : scheiding::Ra;
    for (int t = 0; t < trappenhuizen; ++t) {
        TTrappenhuisDefinitie& d = gebouw.TrappenhuisDefinitie(t);
        d.SetNaam("Trappenhuis " + std::to_string(t + 1));
        d.SetToetsMaxOntrTijd(2);
        d.Verdieping(0).SetTrapbreedte(1.6);
        for (int v = 1; v < lagen; ++v) {
            d.Verdieping(v).SetScheidingsType(scheiding);
            d.Verdieping(v).SetDeurbreedte(1.2);
            d.Verdieping(v).SetTrapbreedte(1.2);
            d.Verdieping(v).SetAantrede(1.2);
        }
        TTrappenhuis& s = gebouw.Scenario(0).Trappenhuis(t);
        for (int v = 1; v < lagen; ++v)
            s.Verdieping(v).SetAantPers(personen * (30 + (v * 7 + t * 13) % 50) / 50);
        if (soort == TSoort::ZonderDreiging)
            continue;
        s.Verdieping(brand).SetStatus(status::Bedreigd);
        s.Verdieping(brand + 1).SetStatus(status::Beinvloed);
        s.Verdieping(brand - 1).SetStatus(status::Beinvloed);
        if (soort == TSoort::BrandTeVol && t == 0)
            s.Verdieping(brand).SetAantPers(150);
    }
    return project;
}

void Analyseer(benchmark::State& state, TSoort soort) {
    const int lagen = static_cast<int>(state.range(0));
    const int trappenhuizen = static_cast<int>(state.range(1));
    const int personen = static_cast<int>(state.range(2));
    auto project = MaakToren(lagen, trappenhuizen, personen, soort);
    TBezettingsAnalyse analyse;
    for (auto _ : state) {
        analyse = AnalyseerBezetting(*project, 0);
        benchmark::DoNotOptimize(analyse);
    }
    state.counters["voldoet"] = analyse.voldoet;
    state.counters["reserve_pct"] = analyse.reservePercentage;
    state.counters["benodigde_maten"] = static_cast<double>(analyse.benodigdeMaten.size());
    if (!analyse.reden.empty())
        state.SkipWithError(analyse.reden.c_str());
}

// The tower: 40 floors, 8 stairwells, 15 to 39 persons per floor and stairwell (about 1000 a
// stairwell, 8000 in the building).
void Toren(benchmark::internal::Benchmark* b) {
    b->Args({40, 8, 25})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Growth: floors at a fixed number of persons per floor, then persons at 40 floors; two
// stairwells, in buildings that pass (a failing stairwell leaves the others nothing to search).
void Groei(benchmark::internal::Benchmark* b) {
    for (int lagen : {10, 20, 40})
        b->Args({lagen, 2, 25});
    for (int personen : {12, 18})
        b->Args({40, 2, personen});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(Analyseer, brand_ra, TSoort::BrandRa)->Apply(Toren);
BENCHMARK_CAPTURE(Analyseer, brand_r200b30, TSoort::BrandR200B30)->Apply(Toren);
BENCHMARK_CAPTURE(Analyseer, brand_te_vol, TSoort::BrandTeVol)->Apply(Toren);
BENCHMARK_CAPTURE(Analyseer, zonder_dreiging, TSoort::ZonderDreiging)->Apply(Toren);
BENCHMARK_CAPTURE(Analyseer, groei_brand_r200b30, TSoort::BrandR200B30)->Apply(Groei);
BENCHMARK_CAPTURE(Analyseer, groei_zonder_dreiging, TSoort::ZonderDreiging)->Apply(Groei);

BENCHMARK_MAIN();
