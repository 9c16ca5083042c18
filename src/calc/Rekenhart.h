// The evacuation simulation of one scenario in steps of 30 seconds, stairwell by stairwell,
// and the assessment of its waiting and evacuation times.
#pragma once

#include "model/Fout.h"
#include "model/Tijdstappen.h"

#include <cstdint>
#include <vector>

class TGebouw;
class TScenario;

// A stairwell that cannot be simulated: a capacity on the way out is below one person, or
// the persons can no longer move. The message is Dutch and meant for the user.
class ERekenFout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};

enum class TTijdstapDetail {
    Volledig,      // keep the amounts of every step (results view of one scenario, export, tests)
    AlleenAantal,  // keep only the number of steps (batch runs of the largest buildings)
};

class TRekenhart {
public:
    TRekenhart(TGebouw& gebouw, TScenario& scenario,
               TTijdstapDetail detail = TTijdstapDetail::Volledig);

    // Simulates every stairwell, then assesses the results. Throws ERekenFout for a
    // stairwell whose persons could never all leave; earlier stairwells keep their results.
    void Bereken();
    // Simulates one stairwell only, into its own time steps.
    void BerekenTrappenhuis(int index);
    // Simulates one stairwell into the given list, leaving its own time steps as they are;
    // the export uses it to regenerate a course that a summary run did not keep.
    void BerekenTrappenhuis(int index, TTijdstapLijst& doel);
    void Beoordeel();

private:
    void ControleerCapaciteiten(int index, const std::vector<VerdiepingData>& stap0) const;
    void VerwerkTijdstap(int fase);
    std::int32_t VerwerkVerdieping(int fase, int verdieping);
    std::int32_t Doorstroom(TPaar& bron, TPaar& doorgang, TPaar& doel);
    std::int32_t DoorstroomBegrensd(TPaar& bron, TPaar& doorgang, TPaar& doel, std::int32_t grens);
    std::int32_t Afdalen(TPaar& trap, TPaar& bordes);

    TGebouw& m_gebouw;
    TScenario& m_scenario;
    TTijdstapDetail m_detail;

    std::vector<VerdiepingData> m_stap; // the step being computed
    bool m_afwisselen = false;
    std::int32_t m_instroomVerdieping = 0;
    std::int32_t m_instroomBoven = 0;
    std::int64_t m_verplaatst = 0; // persons moved in the current step, for the stall guard
    // Per stairwell and floor: the step in which the last waiting person entered.
    std::vector<std::vector<std::int32_t>> m_wachttijden;
};
