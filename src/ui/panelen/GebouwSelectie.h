// The building definition of the cells selected in the stair-floor grid: what they share,
// input by input, and writing one input's value to every selected cell it applies to. It
// works on the project and the cells alone, so the panel only shows and forwards, and every
// write of the panel passes through the three Schrijf functions here.
#pragma once

#include "controls/VexaGridModel.h"
#include "ui/grid/TrapVerdGridTeksten.h"
#include "ui/panelen/GebouwVelden.h"

#include <string>
#include <vector>

class TProject;

// One input's value over the selected cells of its level.
struct TGedeeldeWaarde {
    // A selected cell of the input's level exists; without one the rest means nothing.
    bool Aanwezig = false;
    // The cells differ: the input shows its several-cells state. The value is the first
    // selected cell's then.
    bool Meerdere = false;
    double Getal = 0.0;
    // A choice as its item index.
    int Keuze = -1;
    std::string Naam;
};

class TGebouwSelectie {
public:
    // `cellen` in grid coordinates and in selection order: column c >= 1 is stairwell c-1,
    // the last row the ground floor. Cells outside the building are passed over.
    TGebouwSelectie(TProject& project, std::vector<TGridCel> cellen);

    // Every value is compared with the first selected cell's of its level; reals count as
    // equal when they are equal at two decimals. A stairwell's values (also those shown at
    // ground level) are compared between the stairwells of the cells.
    TGedeeldeWaarde Gedeeld(gebouwveld::TVeld veld) const;

    // Write the value into every selected cell the input applies to. A number outside the
    // input's limits, a choice that is no item, or a name input without a cell of its level
    // writes nothing and answers false.
    bool SchrijfGetal(gebouwveld::TVeld veld, double waarde);
    bool SchrijfKeuze(gebouwveld::TVeld veld, int index);
    bool SchrijfNaam(gebouwveld::TVeld veld, const std::string& naam);

    // The selected cells of the level, in selection order.
    std::vector<TGridCel> Cellen(gebouwveld::TNiveau niveau) const;

private:
    TProject& m_project;
    TTrapVerdTeksten m_teksten;
    std::vector<TGridCel> m_cellen;
};
