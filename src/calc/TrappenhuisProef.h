// One stairwell of one scenario, copied into a project of its own, so that a search can change
// its persons and sizes and judge it again as often as it needs without touching the project
// it came from. Stairwells are simulated independently, so the verdict of a scenario is that
// of each of its stairwells together; only the way the scenario is judged (waiting times when
// any floor of any stairwell is threatened or influenced, evacuation times otherwise) is the
// whole scenario's, and the copy keeps it.
#pragma once

#include "calc/MaximaleBezetting.h"
#include "calc/Rekenhart.h"
#include "model/Project.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TScenario;
class TTrappenhuis;
class TTrapVerdDefinitie;
class TTrappenhuisDefinitie;

// The most persons one stairwell may hold for a search to calculate it; beyond that the
// stairwell counts as one that cannot be calculated.
inline constexpr long long MaxPersonenPerTrappenhuis = 99'999;

class TTrappenhuisProef {
public:
    // `afbreken`, when given, is read before every calculation; once set, the next one
    // throws EBezettingAfgebroken.
    TTrappenhuisProef(const TProject& project, int scenario, int trappenhuis,
                      const std::atomic<bool>* afbreken = nullptr);

    int Trappenhuis() const { return m_trappenhuis; }
    int AantalVerdiepingen() const;
    std::int32_t Personen(int verdieping) const;
    long long Totaal() const;
    // Persons 0 .. projectgrenzen::MaxPersonen, as the model takes them.
    void ZetPersonen(int verdieping, std::int32_t aantal);
    // The sizes of a floor of the copy, to change and read back; that floor's capacities are
    // worked out again at the next calculation.
    TTrapVerdDefinitie& Definitie(int verdieping);
    const TGebouw& Gebouw() const { return m_kopie.Gebouw(); }

    // Whether every check of the stairwell passes as it now stands; a stairwell that cannot
    // be calculated does not pass. Simulates only the steps the verdict depends on
    // (StapGrens), watching the given queue while it does.
    bool Voldoet(TWachtrijBewaking* bewaking = nullptr);
    // The steps that decide the verdict: one more than the longest limit judged. A floor's
    // waiting time is the step in which its queue empties, and a queue never fills again, so
    // whether it is within its limit is settled by the end of that limit's step; likewise
    // whether a stairwell is empty within its evacuation limit.
    int StapGrens() const { return m_stapGrens; }
    // Judged on waiting times: the floors of this stairwell that are judged, with their limits
    // in steps. Empty when the scenario is judged on evacuation times, or nothing of this
    // stairwell is judged.
    bool OpWachttijden() const { return m_opWachttijden; }
    using TGetoetst = TGetoetsteVloer;
    const std::vector<TGetoetst>& Getoetst() const { return m_getoetst; }
    // What fails as it now stands: of the failing checks the one furthest over its limit, or
    // why it cannot be calculated. Only for a stairwell that does not pass.
    TBeperkendeToets Beperking();
    // Why the stairwell cannot be calculated as it now stands; empty when it can.
    std::string Weigering();

private:
    TTrappenhuisDefinitie& Def() const;
    TTrappenhuis& Bezetting() const;
    TScenario& Scenario() const;
    // Simulates and assesses; false with the reason when the calculation refuses.
    bool Bereken(std::string* weigering, int stapGrens = 0, TWachtrijBewaking* bewaking = nullptr);

    TProject m_kopie;
    int m_trappenhuis;
    // The scenario is judged on waiting times, but none of this stairwell's floors is
    // threatened or influenced: nothing of it is judged, it passes whenever it can be
    // calculated.
    bool m_zonderToetsen = false;
    int m_stapGrens = 0;
    std::vector<TVloerCapaciteiten> m_capaciteiten;
    std::vector<bool> m_teHerberekenen; // floors whose sizes may have changed since
    bool m_opWachttijden = false;
    std::vector<TGetoetst> m_getoetst;
    const std::atomic<bool>* m_afbreken;
};
