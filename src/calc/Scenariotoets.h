// The assessment of one scenario as a consultant reads it: what it was judged on, every
// judged floor and stairwell with its limit and margin, and one verdict for the whole
// scenario. It reads the results the last calculation wrote and calculates nothing itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TGebouw;
class TScenario;

enum class TToetsgrondslag {
    Wachttijden,     // some floor is threatened or influenced: those floors are judged
    Ontruimingstijd, // no threat anywhere: every stairwell is judged on its evacuation time
};

// A threatened or influenced floor. Times in steps of 30 seconds.
struct TVerdiepingToets {
    int trappenhuis = 0;
    int verdieping = 0;
    std::uint8_t status = 0;
    std::uint8_t scheidingsType = 0;
    int maxWachttijd = 0;
    int wachttijd = 0;
    int marge = 0; // maxWachttijd - wachttijd: negative when the floor waits too long
    std::uint8_t voldoet = 0;
};

// Every stairwell; limit, margin and verdict count only when judged on evacuation time.
struct TTrappenhuisToets {
    int trappenhuis = 0;
    int ontruimingstijd = -1; // -1 when the stairwell was not simulated
    int maxOntruimingstijd = 0;
    int marge = 0;
    std::uint8_t voldoet = 0;
    std::uint8_t faseringstijd = 0;
};

struct TScenarioToets {
    std::uint8_t rekenMethode = 0;
    TToetsgrondslag grondslag = TToetsgrondslag::Ontruimingstijd;
    std::vector<TVerdiepingToets>
        verdiepingen; // judged floors, by stairwell, then from the ground up
    std::vector<TTrappenhuisToets> trappenhuizen;
    // Every stairwell was simulated; results read from a file or left by a refused
    // calculation are not a verdict on the input as it is now.
    bool berekend = false;
    int aantalGetoetst = 0;
    int aantalVoldoetNiet = 0;
    // voldoet::Ja when every judged item meets its limit, Nee when one does not, and
    // NietBeoordeeld when the scenario was not calculated or an item has no verdict.
    std::uint8_t voldoet = 0;
};

TScenarioToets ToetsVan(const TGebouw& gebouw, const TScenario& scenario);

// How many of the judged items fail, as one sentence: "De getoetste verdieping voldoet.",
// "Alle 3 getoetste trappenhuizen voldoen.", "1 van 3 getoetste verdiepingen voldoet niet.".
std::string TellingTekst(const TScenarioToets& toets);

// One judged item as a line of text, the way a consultant quotes it:
// "3e verdieping, bedreigd: wachttijd 1:30, max. 1:00" and
// "Trappenhuis A: ontruimingstijd 12:30, max. 10:00".
std::string ToetsTekst(const TGebouw& gebouw, const TVerdiepingToets& toets);
std::string ToetsTekst(const TGebouw& gebouw, const TTrappenhuisToets& toets);
