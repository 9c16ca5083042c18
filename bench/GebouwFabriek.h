// Buildings of known size for the benchmarks.
#pragma once

#include "model/Project.h"
#include "model/Scenario.h"

#include <memory>

// Input for MaakBenchProject; the persons count applies to each floor of each stairwell, so
// Typisch holds 8 * 2 * 100 = 1600 persons.
struct TBenchGebouw {
    int lagen;
    int trappenhuizen;
    int personenPerVerdieping;
    bool bedreigd;      // one threatened floor in the middle of every stairwell
    bool fasering;      // phasing on the first stairwell
};

// The caller owns the project. Only scenario 0 is filled, ground floor included.
inline std::unique_ptr<TProject> MaakBenchProject(const TBenchGebouw& b) {
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Bbl, b.trappenhuizen, b.lagen);
    TScenario& scenario = project->Gebouw().Scenario(0);
    for (int t = 0; t < b.trappenhuizen; ++t) {
        TTrappenhuis& s = scenario.Trappenhuis(t);
        for (int v = 0; v < b.lagen; ++v)
            s.Verdieping(v).SetAantPers(b.personenPerVerdieping);
        if (b.bedreigd)
            s.Verdieping(b.lagen / 2).SetStatus(status::Bedreigd);
    }
    // Phasing sets its own threatened floor, so Toren gets one at index 40 / 2 = 20 although its
    // bedreigd is false. Stairwell 0 must exist here.
    if (b.fasering) {
        scenario.Trappenhuis(0).Verdieping(b.lagen / 2).SetStatus(status::Bedreigd);
        scenario.Trappenhuis(0).SetFaseringstijd(3);
    }
    return project;
}

inline const TBenchGebouw Typisch{8, 2, 100, true, false};
inline const TBenchGebouw Toren{40, 8, 300, false, true};
inline const TBenchGebouw Maximaal{100, 100, 9999, false, false};
