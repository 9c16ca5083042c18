// The evacuation simulation of one scenario in steps of 30 seconds, stairwell by stairwell,
// and the assessment of its waiting and evacuation times.
#pragma once

#include "model/Fout.h"
#include "model/Tijdstappen.h"

#include <cstdint>
#include <vector>

class TGebouw;
class TScenario;

// The longest waiting time, in steps, that a floor of the given threat status may have under
// the method and the floor's separation type; -1 for a floor that is not judged on it. The
// assessment and everything that explains it read the limit here, so they cannot disagree.
int MaxWachttijdStappen(std::uint8_t rekenMethode, std::uint8_t status, std::uint8_t scheidingsType);

// A stairwell that cannot be simulated: a capacity on the way out is below one person, or
// the persons can no longer move. The message is Dutch and meant for the user.
class ERekenFout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};

// A measure of the work of calculating a scenario: per stairwell its persons times its
// floors, summed. Decides whether stairwells run in parallel and whether the window shows
// progress.
long long Rekenomvang(const TScenario& scenario);

enum class TTijdstapDetail {
    Volledig,      // keep the amounts of every step (results view of one scenario, export, tests)
    AlleenAantal,  // keep only the number of steps (batch runs of the largest buildings)
    Verloop,       // the number of steps and the few series a course graph shows (TVerloop)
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
    // Working state of one stairwell's run; one per thread when stairwells run in parallel.
    struct TWerk {
        std::vector<VerdiepingData> stap; // the step being computed
        bool afwisselen = false;
        std::int32_t instroomVerdieping = 0;
        std::int32_t instroomBoven = 0;
        std::int64_t verplaatst = 0; // persons moved in the current step, for the stall guard
    };

    void BerekenTrappenhuis(int index, TTijdstapLijst& doel, TWerk& werk);
    void ControleerCapaciteiten(int index, const std::vector<VerdiepingData>& stap0) const;
    static void VerwerkTijdstap(TWerk& werk, int fase);
    static std::int32_t VerwerkVerdieping(TWerk& werk, int fase, int verdieping);
    static std::int32_t Doorstroom(TWerk& werk, TPaar& bron, TPaar& doorgang, TPaar& doel);
    static std::int32_t DoorstroomBegrensd(TWerk& werk, TPaar& bron, TPaar& doorgang, TPaar& doel,
                                           std::int32_t grens);
    static std::int32_t Afdalen(TWerk& werk, TPaar& trap, TPaar& bordes);

    TGebouw& m_gebouw;
    TScenario& m_scenario;
    TTijdstapDetail m_detail;
    // Per stairwell and floor: the step in which the last waiting person entered.
    std::vector<std::vector<std::int32_t>> m_wachttijden;
};
