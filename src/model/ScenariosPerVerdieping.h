// "Scenario's per verdieping": one scenario for every floor that may be on fire, the fire
// floor threatened in every stairwell and, as chosen, the floor above and the floor below
// influenced (how much that influence weighs follows from the building's own separation type
// of each floor). The persons and the phasing are those of the scenario the user starts from.
#pragma once

#include <string>
#include <vector>

class TGebouw;

struct TBrandkeuze {
    std::vector<int> brandVerdiepingen; // the floors that may be on fire, 0 = ground floor
    bool bovenBeinvloed = true;         // the floor above the fire is influenced
    bool onderBeinvloed = false;        // the floor below the fire is influenced
};

// The floor's name as a scenario name takes it; a floor without a name is "Verdieping 3".
std::string BrandVerdiepingNaam(const TGebouw& gebouw, int verdieping);

// A floor's name as it reads inside a sentence: "Begane grond" becomes "begane grond", but only
// a capital followed by a lower-case letter is lowered, so that "3e verdieping", "A-vleugel"
// and "BG" stay as they are.
std::string VerdiepingsnaamInZin(const std::string& naam);

// The names of the scenarios MaakScenariosPerVerdieping would add, in their order: "Brand "
// followed by the floor's name as it reads in a sentence, numbered "(2)", "(3)" where that
// name is taken already.
// Floors outside the building or named twice are left out.
std::vector<std::string> ScenarioNamenPerVerdieping(const TGebouw& gebouw, const TBrandkeuze& keuze);

// Adds those scenarios after the last one, persons and phasing copied from scenario `bron`;
// returns how many. Raises EBuitenBereik for a `bron` that does not exist, changing nothing.
int MaakScenariosPerVerdieping(TGebouw& gebouw, int bron, const TBrandkeuze& keuze);
