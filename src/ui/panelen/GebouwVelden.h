// The table of the building panel's inputs: per input of the three level frames its label,
// kind, undo step, limits and how it reads and writes the model. It describes the inputs
// without making any, so that reading and writing the selected cells can use it without a
// window. The texts are the panel's, which is why it lives beside the panel and not in the
// model.
#pragma once

#include "model/Gebouw.h"
#include "model/Grenzen.h"

#include <array>
#include <cstddef>
#include <span>

namespace gebouwveld {

// The inputs of the three level frames, top to bottom.
enum class TVeld {
    TrappenhuisNaam,
    BBKolomAB,
    HoogteVerschilTrap,
    ToetsMaxOntrTijd,
    VerdiepingNaam,
    BijeenkomstFunctie,
    Deurbreedte,
    EnkeleDeur,
    Openingshoek,
    OppBovenBordes,
    OppMiddenBordes,
    Trapbreedte,
    Aantrede,
    AantalTreden,
    ScheidingsType,
    BeganeGrondNaam,
    DeurbreedteBG,
    EnkeleDeurBG,
    OpeningshoekBG,
    OppVloerTrappenhuis,
    DeurbreedteUitgang,
    EnkeleDeurUitgang,
    OpeningshoekUitgang,
    ScheidingsTypeBG,
    Aantal
};
inline constexpr int AantalVelden = static_cast<int>(TVeld::Aantal);
constexpr std::size_t Index(TVeld veld) { return static_cast<std::size_t>(veld); }

// The frame an input is in, and the cells it edits: whole stairwell columns, the floors
// above the ground floor, the ground floor.
enum class TNiveau { Trappenhuis, Verdieping, BeganeGrond };

// One row of the table of inputs. A value of a floor definition is read and written on the
// definition of each selected cell of the row's level; a value of a stairwell on the stairwell
// of each such cell.
struct TVeldOpzet {
    enum TSoort { Naam, Keuze, Reeel, Geheel };

    TVeld veld;
    TNiveau niveau;
    TSoort soort;
    const char* label;
    const char* objectNaam;
    // The undo step is "<stap> wijzigen".
    const char* stap;
    // Enabled under this calculation method only; -1 under both.
    int methode = -1;
    const char* hint = nullptr;
    // Choices: the items, and the columns they take (0: one row).
    std::span<const char* const> items{};
    // Written only where the value differs, so that the others are not marked as changed.
    bool alleenVerschil = false;
    int kolommen = 0;
    // Numbers: what may be typed and what a new floor holds, the decimals and the length.
    TInvoerbereik<double> bereik{};
    int decimalen = 0;
    int tekens = 0;

    double (*getal)(const TTrapVerdDefinitie&) = nullptr;
    void (*zetGetal)(TTrapVerdDefinitie&, double) = nullptr;
    // Choices as the item index.
    int (*keuze)(const TTrapVerdDefinitie&) = nullptr;
    void (*kies)(TTrapVerdDefinitie&, int) = nullptr;
    int (*trappenhuisKeuze)(const TTrappenhuisDefinitie&) = nullptr;
    void (*trappenhuisKies)(TTrappenhuisDefinitie&, int) = nullptr;

    constexpr bool IsGetal() const { return soort == Reeel || soort == Geheel; }
};

// The rows, in the order of TVeld.
const std::array<TVeldOpzet, AantalVelden>& Velden();

} // namespace gebouwveld
