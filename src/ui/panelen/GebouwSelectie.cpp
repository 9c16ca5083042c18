/*
 * Reads and writes building values over a list of grid cells, driven by the rows of the input
 * table. Cellen narrows the list to one level; the reader folds the values of those cells into one
 * answer with a flag for differences, and the writers put one value into the same cells. The grid
 * text helper turns a cell into a floor definition or stairwell, and a null from it skips the
 * cell. The project is held by reference, so it must outlive the object, and nothing here records
 * an undo step.
 */
#include "ui/panelen/GebouwSelectie.h"

#include "model/Gebouw.h"
#include "model/Project.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

using gebouwveld::TNiveau;
using gebouwveld::TVeld;
using gebouwveld::TVeldOpzet;

namespace {

// Reals count as equal when their texts with two decimals are equal.
bool DiffersAtTwoDecimals(double a, double b) {
    // Unequal numbers can still print alike: 1.201 and 1.204 both give 1.20 and count as equal,
    // while 1.204 and 1.206 give 1.20 and 1.21 and differ.
    if (a == b)
        return false;
    char tekstA[64];
    char tekstB[64];
    std::snprintf(tekstA, sizeof tekstA, "%.2f", a);
    std::snprintf(tekstB, sizeof tekstB, "%.2f", b);
    return std::strcmp(tekstA, tekstB) != 0;
}

// The input checks its range on the value as shown, rounded to its decimals, with the same
// small margin.
bool InBereik(const TVeldOpzet& opzet, double waarde) {
    if (!std::isfinite(waarde))
        return false;
    const double schaal = std::pow(10.0, opzet.decimalen);
    // With two decimals and a minimum of 0.85, 0.8496 becomes 84.96, rounds to 85 and passes as
    // 0.85. The rounding serves this check alone; SchrijfGetal stores the value it was given.
    const double getoond = std::round(waarde * schaal) / schaal;
    constexpr double Marge = 1e-10;
    return getoond >= opzet.bereik.Minimum - Marge && getoond <= opzet.bereik.Maximum + Marge;
}

bool Verschilt(const TVeldOpzet& opzet, const TGedeeldeWaarde& a, const TGedeeldeWaarde& b) {
    switch (opzet.soort) {
    case TVeldOpzet::Reeel:
        return DiffersAtTwoDecimals(a.Getal, b.Getal);
    case TVeldOpzet::Geheel:
        return a.Getal != b.Getal;
    case TVeldOpzet::Keuze:
        return a.Keuze != b.Keuze;
    case TVeldOpzet::Naam:
        break;
    }
    return a.Naam != b.Naam;
}

} // namespace

TGebouwSelectie::TGebouwSelectie(TProject& project, std::vector<TGridCel> cellen)
    : m_project(project), m_teksten(project, -1), m_cellen(std::move(cellen)) {}

std::vector<TGridCel> TGebouwSelectie::Cellen(TNiveau niveau) const {
    if (niveau == TNiveau::Trappenhuis)
        return m_cellen;
    std::vector<TGridCel> cellen;
    // Rows count downwards to the ground floor, so a smaller row number is a higher floor. The
    // stairwell level has already returned with all cells.
    const int grondRij = m_teksten.RijVanVerdieping(0);
    for (const TGridCel& cel : m_cellen)
        if (niveau == TNiveau::BeganeGrond ? cel.Rij == grondRij : cel.Rij < grondRij)
            cellen.push_back(cel);
    return cellen;
}

TGedeeldeWaarde TGebouwSelectie::Gedeeld(TVeld veld) const {
    const TVeldOpzet& opzet = gebouwveld::Velden()[gebouwveld::Index(veld)];
    const TGebouw& gebouw = m_project.Gebouw();
    TGedeeldeWaarde gedeeld;
    for (const TGridCel& cel : Cellen(opzet.niveau)) {
        const TTrapVerdDefinitie* d = m_teksten.FloorDefinitionOfCell(cel.Kolom, cel.Rij);
        if (!d)
            continue;
        TGedeeldeWaarde deze;
        deze.Aanwezig = true;
        // The first accessor the row has decides where the value comes from; a row with none is a
        // name.
        if (opzet.getal)
            deze.Getal = opzet.getal(*d);
        else if (opzet.keuze)
            deze.Keuze = opzet.keuze(*d);
        else if (opzet.trappenhuisKeuze)
            deze.Keuze = opzet.trappenhuisKeuze(d->Trappenhuis());
        else if (veld == TVeld::TrappenhuisNaam)
            deze.Naam = d->Trappenhuis().Naam();
        else
            deze.Naam = gebouw.Verdiepingsnaam(m_teksten.VerdiepingVanRij(cel.Rij));
        // Differences are measured against the first cell and the flag never goes back: 1.20,
        // 1.30, 1.20 stays marked as several.
        if (!gedeeld.Aanwezig)
            gedeeld = deze;
        else
            gedeeld.Meerdere |= Verschilt(opzet, gedeeld, deze);
    }
    return gedeeld;
}

bool TGebouwSelectie::SchrijfGetal(TVeld veld, double waarde) {
    const TVeldOpzet& opzet = gebouwveld::Velden()[gebouwveld::Index(veld)];
    if (!opzet.zetGetal || !InBereik(opzet, waarde))
        return false;
    for (const TGridCel& cel : Cellen(opzet.niveau))
        if (TTrapVerdDefinitie* d = m_teksten.FloorDefinitionOfCell(cel.Kolom, cel.Rij))
            opzet.zetGetal(*d, waarde);
    return true;
}

bool TGebouwSelectie::SchrijfKeuze(TVeld veld, int index) {
    const TVeldOpzet& opzet = gebouwveld::Velden()[gebouwveld::Index(veld)];
    if (opzet.soort != TVeldOpzet::Keuze || index < 0 ||
        index >= static_cast<int>(opzet.items.size()))
        return false;
    // Choices marked so are written only where they differ, so that the others are not
    // marked as changed.
    auto zetTrappenhuis = [&](TTrappenhuisDefinitie& t) {
        if (!opzet.alleenVerschil || opzet.trappenhuisKeuze(t) != index)
            opzet.trappenhuisKies(t, index);
    };
    if (opzet.niveau == TNiveau::Trappenhuis) {
        // Several selected cells of one column give the same stairwell; the set lets each be set
        // once.
        std::set<TTrappenhuisDefinitie*> gedaan;
        for (const TGridCel& cel : m_cellen)
            if (TTrappenhuisDefinitie* t = m_teksten.StairwellOfColumn(cel.Kolom);
                t && gedaan.insert(t).second)
                zetTrappenhuis(*t);
        return true;
    }
    for (const TGridCel& cel : Cellen(opzet.niveau)) {
        TTrapVerdDefinitie* d = m_teksten.FloorDefinitionOfCell(cel.Kolom, cel.Rij);
        if (!d)
            continue;
        // A row without a floor setter keeps its value on the stairwell, as the exit door's
        // choices do.
        if (!opzet.kies)
            zetTrappenhuis(d->Trappenhuis());
        else if (!opzet.alleenVerschil || opzet.keuze(*d) != index)
            opzet.kies(*d, index);
    }
    return true;
}

bool TGebouwSelectie::SchrijfNaam(TVeld veld, const std::string& naam) {
    TGebouw& gebouw = m_project.Gebouw();
    switch (veld) {
    case TVeld::TrappenhuisNaam:
        // The input is open with one column selected; the name is that column's.
        if (m_cellen.empty())
            return false;
        if (TTrappenhuisDefinitie* t = m_teksten.StairwellOfColumn(m_cellen.front().Kolom))
            t->SetNaam(naam);
        return true;
    case TVeld::VerdiepingNaam: {
        // Cells side by side in a row share one floor name, so each floor is named once; the test
        // above zero keeps the ground floor out.
        std::set<int> verdiepingen;
        for (const TGridCel& cel : Cellen(TNiveau::Verdieping))
            if (const int verdieping = m_teksten.VerdiepingVanRij(cel.Rij);
                verdieping > 0 && verdiepingen.insert(verdieping).second)
                gebouw.SetVerdiepingsnaam(verdieping, naam);
        return true;
    }
    case TVeld::BeganeGrondNaam:
        if (Cellen(TNiveau::BeganeGrond).empty())
            return false;
        gebouw.SetVerdiepingsnaam(0, naam);
        return true;
    default:
        return false;
    }
}
