// The evacuation simulation of one scenario in steps of 30 seconds, stairwell by stairwell,
// and the assessment of its waiting and evacuation times.
#pragma once

#include "model/Fout.h"
#include "model/Tijdstappen.h"

#include <cstdint>
#include <vector>

class TGebouw;
class TScenario;
class TTrappenhuisDefinitie;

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

// Watches the queue of one floor during the first steps of a run. It stays `verzadigd` when at
// every moment of those steps the floor had more persons waiting than there was room on its
// landing and at least as many as were coming down the stair from above: then the number
// waiting decided nothing in those steps, and any larger number would have run them exactly
// the same way (see VerwerkVerdieping).
struct TWachtrijBewaking {
    int verdieping = -1;
    int totStap = 0;
    bool verzadigd = true;
};

// A floor judged on its waiting time, with its limit in steps.
struct TGetoetsteVloer {
    int verdieping;
    int maxWachttijd;
};

// What a run reads of one floor's sizes: the capacities of its landing, its flight (outside on
// the ground floor), the flow onto the flight (the exit on the ground floor) and its door.
struct TVloerCapaciteiten {
    std::int32_t bordes = 0;
    std::int32_t trap = 0;
    std::int32_t doorstroomTrap = 0;
    std::int32_t doorstroomDeur = 0;
};
// One floor of a stairwell definition, and every floor from the ground floor up.
TVloerCapaciteiten VloerCapaciteit(TTrappenhuisDefinitie& definitie, int verdieping);
std::vector<TVloerCapaciteiten> VloerCapaciteiten(TTrappenhuisDefinitie& definitie);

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

    // Stops every stairwell after this step (0: runs to the end), for a caller that needs only
    // the verdict against limits shorter than it. A floor still waiting then gets one step
    // more as its waiting time, a stairwell still holding persons the last step simulated as
    // its evacuation time: less than the truth, but beyond any limit below the step.
    void BegrensStappen(int stappen) { m_stapGrens = stappen; }
    // For a caller that needs only the verdict of a scenario judged on waiting times: stops a
    // run as soon as every floor given has settled it, each having emptied its queue or
    // waited beyond its limit (nullptr: runs on). Waiting times of floors still waiting are
    // then counted as in BegrensStappen.
    void StopBijOordeel(const std::vector<TGetoetsteVloer>* getoetst) { m_getoetst = getoetst; }
    // Watches a queue in the runs that follow (nullptr: none); see TWachtrijBewaking.
    void Bewaak(TWachtrijBewaking* bewaking) { m_bewaking = bewaking; }
    // Capacities worked out before (VloerCapaciteiten of the stairwell as it stands), for a
    // caller that runs the same stairwell again and again; nullptr works them out each run.
    void GebruikCapaciteiten(const std::vector<TVloerCapaciteiten>* capaciteiten) { m_capaciteiten = capaciteiten; }

private:
    // Working state of one stairwell's run; one per thread when stairwells run in parallel.
    struct TWerk {
        std::vector<VerdiepingData> stap; // the step being computed
        bool afwisselen = false;
        std::int32_t instroomVerdieping = 0;
        std::int32_t instroomBoven = 0;
        std::int64_t verplaatst = 0; // persons moved in the current step, for the stall guard
        int nummer = 0;              // the step being computed
        TWachtrijBewaking* bewaking = nullptr;
    };

    void BerekenTrappenhuis(int index, TTijdstapLijst& doel, TWerk& werk);
    void ControleerCapaciteiten(int index, const std::vector<VerdiepingData>& stap0) const;
    bool OordeelVast(const std::vector<bool>& wachtend, int nummer) const;
    static void VerwerkTijdstap(TWerk& werk, int fase);
    static std::int32_t VerwerkVerdieping(TWerk& werk, int fase, int verdieping);
    static std::int32_t Doorstroom(TWerk& werk, TPaar& bron, TPaar& doorgang, TPaar& doel);
    static std::int32_t DoorstroomBegrensd(TWerk& werk, TPaar& bron, TPaar& doorgang, TPaar& doel,
                                           std::int32_t grens);
    static std::int32_t Afdalen(TWerk& werk, TPaar& trap, TPaar& bordes);

    TGebouw& m_gebouw;
    TScenario& m_scenario;
    TTijdstapDetail m_detail;
    int m_stapGrens = 0;
    TWachtrijBewaking* m_bewaking = nullptr;
    const std::vector<TVloerCapaciteiten>* m_capaciteiten = nullptr;
    const std::vector<TGetoetsteVloer>* m_getoetst = nullptr;
    // Per stairwell and floor: the step in which the last waiting person entered.
    std::vector<std::vector<std::int32_t>> m_wachttijden;
};
