// Maximale bezetting: the largest number of persons each floor can hold while a scenario
// still passes, what limits it, the growth the whole occupancy can take, and the sizes that
// would make a failing scenario pass. Every answer comes from the same simulation and
// assessment that judge the scenario; nothing here changes the project it is given.
#pragma once

#include "model/Fout.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class TGebouw;

class TProject;

// The largest count a search tries per floor; a floor that passes at every count up to it is
// shown as "≥ 9999".
inline constexpr std::int32_t BezettingZoekGrens = 9999;
// The largest percentage of the current occupancy the reserve search tries.
inline constexpr int ReserveZoekGrens = 1000;

// A search stopped through its cancel flag; its partial answers are not returned.
class EBezettingAfgebroken : public EZelkFout {
public:
    EBezettingAfgebroken() : EZelkFout("Berekening van de maximale bezetting afgebroken") {}
};

enum class TBeperkingSoort {
    Wachttijd,       // a threatened or influenced floor waits longer than its limit
    Ontruimingstijd, // without threat: the stairwell takes longer than its limit
    NietBerekenbaar, // the calculation refuses the input (a capacity below one person, ...)
};

// The check that fails first, as the results summary writes it.
struct TBeperkendeToets {
    TBeperkingSoort soort = TBeperkingSoort::Wachttijd;
    int trappenhuis = 0;
    int verdieping = -1;     // the floor for Wachttijd, -1 otherwise
    std::uint8_t status = 0; // the floor's threat status for Wachttijd
    int tijd = 0;            // waiting or evacuation time, in steps of 30 seconds
    int max = 0;             // its limit, in steps
    // "3e verdieping, bedreigd: wachttijd 1:30, max. 1:00",
    // "Trappenhuis A: ontruimingstijd 12:30, max. 10:00", or the calculation's own message.
    std::string tekst;
};

struct TVerdiepingMaximum {
    int verdieping = 0;      // 1 .. floors - 1; the ground floor holds nobody to search for
    std::int32_t huidig = 0; // the persons the floor holds now
    // The largest n such that the scenario passes for every count 0..n on this floor, all
    // else unchanged; -1 when it fails already at 0 ("geen"); BezettingZoekGrens when every
    // count up to it passes.
    std::int32_t max = -1;
    // What fails at the smallest failing count (max + 1); absent when none fails.
    bool heeftBeperking = false;
    TBeperkendeToets beperking;
};

struct TTrappenhuisMaxima {
    int trappenhuis = 0;
    std::vector<TVerdiepingMaximum> verdiepingen; // from the first floor up
};

// Floor V over every stairwell.
struct TVerdiepingTotaal {
    int verdieping = 0;
    long long huidig = 0;
    long long max = 0;           // sum of the maxima, a floor without maximum counting 0
    bool zonderMaximum = false;  // some stairwell has no maximum on this floor
    bool aanZoekGrens = false;   // some stairwell reached BezettingZoekGrens: the sum is a lower bound
};

enum class TMaatInvoer {
    Deurbreedte,     // door of a floor into the stairwell [m]
    Trapbreedte,     // stair width [m]
    Aantrede,        // stair width where the tread is at least 0.17 m [m]; only where the method uses it
    OppBovenBordes,  // upper landing [m2]
    OppMiddenBordes, // middle landing [m2]
    DeurbrUitg,      // exit door on the ground floor [m]
};

// One input that, alone changed to `nodig`, makes the failing scenario pass; the smallest
// such value from the current one up to the panel's maximum, at the panel's two decimals.
struct TBenodigdeMaat {
    TMaatInvoer invoer = TMaatInvoer::Deurbreedte;
    int trappenhuis = 0;
    int verdieping = -1; // -1 for the exit door
    double huidig = 0.0;
    double nodig = 0.0;
    std::string tekst;   // "Deurbreedte 3e verdieping: 0,90 → 1,15 m"
};

struct TBezettingsAnalyse {
    int scenario = 0;
    bool voldoet = false; // the scenario as it stands, exactly as the summary judges it
    // A scenario that cannot be calculated as it stands (or is not confirmed): the Dutch
    // reason, shown in the tables' place. The other fields are then empty.
    std::string reden;
    // The largest whole p in 0..ReserveZoekGrens such that every floor holding
    // floor(persons * q / 100) passes for every q in 0..p; -1 when even 0 % fails. A floor
    // that would hold more than a floor can (9999), or a stairwell more than 99,999, fails.
    int reservePercentage = -1;
    // The persons the scenario holds now, every stairwell and floor (the ground floor too).
    long long personen = 0;
    std::vector<TTrappenhuisMaxima> trappenhuizen;
    std::vector<TVerdiepingTotaal> totalen; // from the first floor up
    // Only for a failing scenario: the stairwells that fail and the inputs that alone can make
    // it pass. Empty with voldoet false: no single input can.
    std::vector<TBenodigdeMaat> benodigdeMaten;
};

// "Bezetting kan 35 % groeien" (p = 135), "Bezetting moet 20 % omlaag" (p = 80), and the
// texts for p = 100 and p = -1. A scenario without any persons has no reserve to speak of:
// every percentage of nothing is nothing, so it says that instead of a growth.
std::string ReserveTekst(const TBezettingsAnalyse& analyse);

// A floor total or governing maximum as the tables show it: "≥ " before a sum that holds a
// floor at BezettingZoekGrens (a lower bound), "*" after one that counts a stairwell without
// maximum as 0 (ZonderMaximumVoetnoot explains the mark).
std::string TotaalTekst(long long max, bool aanZoekGrens, bool zonderMaximum);
std::string ZonderMaximumVoetnoot();

// "Beperkt door" in the row of stairwell `trappenhuis`: the limiting check's text, with the
// name of the stairwell it belongs to in front where that is another one, since a waiting time
// names only its floor and every stairwell has one of that name.
std::string BeperktDoorTekst(const TGebouw& gebouw, int trappenhuis, const TBeperkendeToets& beperking);

// Under "Benodigde maten" of a failing scenario for which no single input can make it pass.
std::string GeenBenodigdeMaatTekst();

// Searches one scenario. `afbreken` may be set from another thread; the search then throws
// EBezettingAfgebroken at its next calculation. Works on its own copy of what it changes.
TBezettingsAnalyse AnalyseerBezetting(const TProject& project, int scenario,
                                      const std::atomic<bool>* afbreken = nullptr);

// Over all scenarios, per floor (from the first floor up): the smallest floor total and the
// scenario that sets it; scenarios that cannot be calculated take no part.
struct TMaatgevend {
    int verdieping = 0;
    long long max = 0;
    bool aanZoekGrens = false;
    bool zonderMaximum = false; // the governing total counts a stairwell without maximum as 0
    int scenario = -1;          // -1 when no scenario could be calculated
};
std::vector<TMaatgevend> Maatgevend(const std::vector<TBezettingsAnalyse>& analyses);
