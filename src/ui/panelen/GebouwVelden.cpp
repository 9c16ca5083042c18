/*
 * Holds one constant table that tells the panel and the selection code how to label, limit, read
 * and write each input. A row carries plain function pointers: a floor value uses the pair on the
 * floor definition, a stairwell value the pair on the stairwell, and a name has neither, its
 * reading and writing being done in TGebouwSelectie. Users find a row by the number of its
 * enumerator, so row order is part of the contract. The compile-time checks keep that order and
 * the item counts in step with the enumeration and the model.
 */
#include "ui/panelen/GebouwVelden.h"

#include "model/Enums.h"

#include <cstdint>
#include <iterator>

namespace gebouwveld {

namespace {

// The item texts of the radio groups. The item index is the model's value, which the model
// checks against its own table of that enumeration.
constexpr const char* KolomAB[] = {"A", "B"};
// The check compares counts, not texts or order: a third entry in the model's table stops the
// build here, but swapped items would compile and store the wrong value. Item 0 is A, so choosing
// B hands 1 to SetBBKolomAB.
static_assert(std::size(KolomAB) == BBKolomABTeksten.size());
constexpr const char* Hoogteverschillen[] = {"=< 1", "> 1"};
// Items are positions, not heights: picking the second one passes 1 to the setter, whatever its
// text says.
static_assert(std::size(Hoogteverschillen) == HoogteVerschilTrapTeksten.size());
constexpr const char* Ontruimingstijden[] = {"15", "20", "30"};
// The stored value is the position and not the minutes: picking 20 passes 1 to
// SetToetsMaxOntrTijd, and a stored 2 shows as 30.
static_assert(std::size(Ontruimingstijden) == ToetsMaxOntrTijdTeksten.size());
// "Ja" comes first, while the model's value of "Ja" is 1.
constexpr const char* JaNee[] = {"Ja", "Nee"};
// The position is therefore turned round in both directions by the row's functions: item 0 writes
// 1, item 1 writes 0, and a nonzero value reads back as item 0. The other choices pass their
// position through unchanged.
static_assert(std::size(JaNee) == BijeenkomstFunctieTeksten.size());
constexpr const char* DeurSoorten[] = {"Enkel", "Dubbel"};
// EnkeleDeur reads like a flag but is used as a position: 0 shows as Enkel and 1 as Dubbel. The
// floor doors, the ground-floor door and the exit door share these two items.
static_assert(std::size(DeurSoorten) == EnkeleDeurTeksten.size());
constexpr const char* Hoeken[] = {"< 135°", ">= 135°"};
// The degree sign is not ASCII, so these texts must be read as UTF-8, which is how the panel makes
// its strings. Position 0 is the smaller angle.
static_assert(std::size(Hoeken) == OpeningshoekTeksten.size());
constexpr const char* Scheidingen[] = {"Geen", "Ra", "R200 + B30"};
// The rows that use these items ask for two columns; the position still counts through the list,
// so R200 + B30 is 2.
static_assert(std::size(Scheidingen) == ScheidingsTypeTeksten.size());

// Lets an integer range stand in the table's one range type. The number of steps is a 32-bit
// integer, which a double holds exactly, so limits and default survive the conversion; MaakGeheel
// gets the limits back through a cast to int. It is constexpr because the table is.
template <typename T> constexpr TInvoerbereik<double> AlsReeel(const TInvoerbereik<T>& bereik) {
    return {static_cast<double>(bereik.Minimum), static_cast<double>(bereik.Maximum),
            static_cast<double>(bereik.Standaard)};
}

// Narrows an item position to the model's byte. The cast does not check: 256 would become 0.
// SchrijfKeuze has by then refused a position below 0 or beyond the row's items, so what arrives
// is a small valid index.
std::uint8_t Byte(int index) {
    return static_cast<std::uint8_t>(index);
}
} // namespace

// Hands out a reference to one table that is built at compile time and lives as long as the
// program, so callers may keep pointers to rows. The functions in it capture nothing, which lets
// them become plain function pointers. Fields a row leaves out keep the defaults of TVeldOpzet: no
// method means both methods, and a null function tells TGebouwSelectie to try the stairwell's
// functions or to treat the row as a name. The initialisers of a row must follow the order in
// which the struct declares its fields.
const std::array<TVeldOpzet, AantalVelden>& Velden() {
    using V = TVeld;
    using N = TNiveau;
    using S = TVeldOpzet;
    using D = TTrapVerdDefinitie;
    using T = TTrappenhuisDefinitie;
    namespace w = verdiepingwaarden;
    // A row marked with this method is greyed by ZetActiefVolgensMethode when the project
    // calculates by NEN 6089; its value stays in the model and is still shown.
    constexpr int Bbl = rekenmethode::Bbl;

    // clang-format off
    static constexpr std::array<TVeldOpzet, AantalVelden> velden{{
        // Frame "Invoerniveau trappenhuis".
        {.veld = V::TrappenhuisNaam, .niveau = N::Trappenhuis, .soort = S::Naam,
         .label = "Naam trappenhuis", .objectNaam = "edtstrTraphNaam",
         .stap = "Naam trappenhuis"},
        {.veld = V::BBKolomAB, .niveau = N::Trappenhuis, .soort = S::Keuze,
         .label = "NEN 6089 bijlage E kolom", .objectNaam = "rdgrpBouwbKolomAB",
         .stap = "NEN 6089 bijlage E kolom", .methode = rekenmethode::Nen6089,
         .items = KolomAB, .alleenVerschil = true,
         .trappenhuisKeuze = [](const T& t) -> int { return t.BBKolomAB(); },
         .trappenhuisKies = [](T& t, int i) { t.SetBBKolomAB(Byte(i)); }},
        {.veld = V::HoogteVerschilTrap, .niveau = N::Trappenhuis, .soort = S::Keuze,
         .label = "Hoogteverschil trap [m]", .objectNaam = "rdgrpHoogteVerschilTrap",
         .stap = "Hoogteverschil trap", .methode = Bbl,
         .items = Hoogteverschillen, .alleenVerschil = true,
         .trappenhuisKeuze = [](const T& t) -> int { return t.HoogteVerschilTrap(); },
         .trappenhuisKies = [](T& t, int i) { t.SetHoogteVerschilTrap(Byte(i)); }},
        {.veld = V::ToetsMaxOntrTijd, .niveau = N::Trappenhuis, .soort = S::Keuze,
         .label = "Toets max. ontruimingstijd [min]", .objectNaam = "rdgrpToetsMaxOntTijd",
         .stap = "Toets max. ontruimingstijd",
         .items = Ontruimingstijden, .alleenVerschil = true,
         .trappenhuisKeuze = [](const T& t) -> int { return t.ToetsMaxOntrTijd(); },
         .trappenhuisKies = [](T& t, int i) { t.SetToetsMaxOntrTijd(Byte(i)); }},

        // Frame "Invoerniveau verdiepingen".
        {.veld = V::VerdiepingNaam, .niveau = N::Verdieping, .soort = S::Naam,
         .label = "Naam verdieping", .objectNaam = "edtstrNaamVerd",
         .stap = "Naam verdieping"},
        {.veld = V::BijeenkomstFunctie, .niveau = N::Verdieping, .soort = S::Keuze,
         .label = "Bevat het brandcompartiment\neen Bijeenkomstfunctie?",
         .objectNaam = "rdgrpBijeenkomstFunctie",
         .stap = "Bijeenkomstfunctie", .methode = Bbl,
         .items = JaNee,
         .keuze = [](const D& d) { return d.BijeenkomstFunctie() ? 0 : 1; },
         .kies = [](D& d, int i) { d.SetBijeenkomstFunctie(i == 0 ? 1 : 0); }},
        {.veld = V::Deurbreedte, .niveau = N::Verdieping, .soort = S::Reeel,
         .label = "Deurbreedte [m]", .objectNaam = "edtdblDeurbr",
         .stap = "Deurbreedte",
         .hint = "Let op!\nHiermee wordt de breedte van de totale doorgang mee bedoeld.",
         .bereik = w::Deurbreedte, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.Deurbreedte(); },
         .zetGetal = [](D& d, double x) { d.SetDeurbreedte(x); }},
        {.veld = V::EnkeleDeur, .niveau = N::Verdieping, .soort = S::Keuze,
         .label = "Enkele / dubbele deur", .objectNaam = "rdgrpEnkeleDubbeleDeurVerd",
         .stap = "Enkele / dubbele deur", .methode = Bbl,
         .items = DeurSoorten,
         .keuze = [](const D& d) -> int { return d.EnkeleDeur(); },
         .kies = [](D& d, int i) { d.SetEnkeleDeur(Byte(i)); }},
        {.veld = V::Openingshoek, .niveau = N::Verdieping, .soort = S::Keuze,
         .label = "Openingshoek", .objectNaam = "rdgrpOpeningshoekVerd",
         .stap = "Openingshoek", .methode = Bbl,
         .items = Hoeken,
         .keuze = [](const D& d) -> int { return d.Openingshoek(); },
         .kies = [](D& d, int i) { d.SetOpeningshoek(Byte(i)); }},
        {.veld = V::OppBovenBordes, .niveau = N::Verdieping, .soort = S::Reeel,
         .label = "Oppervlakte bovenbordes [m2]", .objectNaam = "edtdblOppBBordes",
         .stap = "Oppervlakte bovenbordes",
         .bereik = w::OppBovenBordes, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.OppBovenBordes(); },
         .zetGetal = [](D& d, double x) { d.SetOppBovenBordes(x); }},
        {.veld = V::OppMiddenBordes, .niveau = N::Verdieping, .soort = S::Reeel,
         .label = "Oppervlakte middenbordes [m2]", .objectNaam = "edtdblOppMBordes",
         .stap = "Oppervlakte middenbordes",
         .bereik = w::OppMiddenBordes, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.OppMiddenBordes(); },
         .zetGetal = [](D& d, double x) { d.SetOppMiddenBordes(x); }},
        {.veld = V::Trapbreedte, .niveau = N::Verdieping, .soort = S::Reeel,
         .label = "Trapbreedte [m]", .objectNaam = "edtdblTrapBr",
         .stap = "Trapbreedte",
         .bereik = w::Trapbreedte, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.Trapbreedte(); },
         .zetGetal = [](D& d, double x) { d.SetTrapbreedte(x); }},
        {.veld = V::Aantrede, .niveau = N::Verdieping, .soort = S::Reeel,
         .label = "Trapbreedte met aantrede\n>= 0,17m [m]", .objectNaam = "edtdblAantrede",
         .stap = "Trapbreedte met aantrede", .methode = Bbl,
         .bereik = w::Aantrede, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.Aantrede(); },
         .zetGetal = [](D& d, double x) { d.SetAantrede(x); }},
        {.veld = V::AantalTreden, .niveau = N::Verdieping, .soort = S::Geheel,
         .label = "Aantal traptreden [-]", .objectNaam = "edtintAantTraptreden",
         .stap = "Aantal traptreden",
         .bereik = AlsReeel(w::AantalTreden), .decimalen = 0, .tekens = 4,
         .getal = [](const D& d) -> double { return d.AantalTreden(); },
         .zetGetal = [](D& d, double x) { d.SetAantalTreden(static_cast<std::int32_t>(x)); }},
        {.veld = V::ScheidingsType, .niveau = N::Verdieping, .soort = S::Keuze,
         .label = "Scheidingstype", .objectNaam = "rdgrpScheidingsType",
         .stap = "Scheidingstype",
         .items = Scheidingen, .alleenVerschil = true, .kolommen = 2,
         .keuze = [](const D& d) -> int { return d.ScheidingsType(); },
         .kies = [](D& d, int i) { d.SetScheidingsType(Byte(i)); }},

        // Frame "Invoerniveau begane grond". The ground floor keeps its stairwell's floor area
        // in OppBovenBordes and the exit door width in Trapbreedte.
        {.veld = V::BeganeGrondNaam, .niveau = N::BeganeGrond, .soort = S::Naam,
         .label = "Naam begane grond", .objectNaam = "edtstrNaamBG",
         .stap = "Naam begane grond"},
        {.veld = V::DeurbreedteBG, .niveau = N::BeganeGrond, .soort = S::Reeel,
         .label = "Deurbreedte [m]", .objectNaam = "edtdblDeurbreedteBG",
         .stap = "Deurbreedte begane grond",
         .bereik = w::Deurbreedte, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.Deurbreedte(); },
         .zetGetal = [](D& d, double x) { d.SetDeurbreedte(x); }},
        {.veld = V::EnkeleDeurBG, .niveau = N::BeganeGrond, .soort = S::Keuze,
         .label = "Enkele / dubbele deur", .objectNaam = "rdgrpEnkeleDubbeleDeurBG",
         .stap = "Enkele / dubbele deur begane grond", .methode = Bbl,
         .items = DeurSoorten,
         .keuze = [](const D& d) -> int { return d.EnkeleDeur(); },
         .kies = [](D& d, int i) { d.SetEnkeleDeur(Byte(i)); }},
        {.veld = V::OpeningshoekBG, .niveau = N::BeganeGrond, .soort = S::Keuze,
         .label = "Openingshoek", .objectNaam = "rdgrpOpeningshoekBG",
         .stap = "Openingshoek begane grond", .methode = Bbl,
         .items = Hoeken,
         .keuze = [](const D& d) -> int { return d.Openingshoek(); },
         .kies = [](D& d, int i) { d.SetOpeningshoek(Byte(i)); }},
        {.veld = V::OppVloerTrappenhuis, .niveau = N::BeganeGrond, .soort = S::Reeel,
         .label = "Opp. vloer trappenhuis [m2]", .objectNaam = "edtdblOppVloerTr",
         .stap = "Oppervlakte vloer trappenhuis",
         .bereik = w::OppBovenBordes, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.OppBovenBordes(); },
         .zetGetal = [](D& d, double x) { d.SetOppBovenBordes(x); }},
        {.veld = V::DeurbreedteUitgang, .niveau = N::BeganeGrond, .soort = S::Reeel,
         .label = "Deurbreedte uitgang [m]", .objectNaam = "edtdblDeurbrUitgangBG",
         .stap = "Deurbreedte uitgang",
         .bereik = w::Trapbreedte, .decimalen = w::Decimalen, .tekens = 7,
         .getal = [](const D& d) { return d.Trapbreedte(); },
         .zetGetal = [](D& d, double x) { d.SetTrapbreedte(x); }},
        {.veld = V::EnkeleDeurUitgang, .niveau = N::BeganeGrond, .soort = S::Keuze,
         .label = "Enkele / dubbele deur uitgang", .objectNaam = "rdgrpEnkeleDubbeleDeurUitgangBG",
         .stap = "Enkele / dubbele deur uitgang", .methode = Bbl,
         .items = DeurSoorten,
         .trappenhuisKeuze = [](const T& t) -> int { return t.EnkeleDeurUitgang(); },
         .trappenhuisKies = [](T& t, int i) { t.SetEnkeleDeurUitgang(Byte(i)); }},
        {.veld = V::OpeningshoekUitgang, .niveau = N::BeganeGrond, .soort = S::Keuze,
         .label = "Openingshoek deur uitgang", .objectNaam = "rdgrpOpeningshoekUitgangBG",
         .stap = "Openingshoek deur uitgang", .methode = Bbl,
         .items = Hoeken,
         .trappenhuisKeuze = [](const T& t) -> int { return t.OpeningshoekUitgang(); },
         .trappenhuisKies = [](T& t, int i) { t.SetOpeningshoekUitgang(Byte(i)); }},
        {.veld = V::ScheidingsTypeBG, .niveau = N::BeganeGrond, .soort = S::Keuze,
         .label = "Scheidingstype", .objectNaam = "rdgrpScheidingstypeBG",
         .stap = "Scheidingstype begane grond",
         .items = Scheidingen, .alleenVerschil = true, .kolommen = 2,
         .keuze = [](const D& d) -> int { return d.ScheidingsType(); },
         .kies = [](D& d, int i) { d.SetScheidingsType(Byte(i)); }},
    }};
    // clang-format on
    static_assert(
        [] {
            // Code indexes this table with the enumerator itself, so two swapped rows would make
            // one input edit another's value; here the build fails instead. A forgotten row is
            // caught too: the array would end in an empty row whose veld is 0, which differs from
            // its position. The hint test protects BouwFrames, which casts an input with a hint to
            // TValidateEdit and would do so wrongly with a radio group.
            for (int i = 0; i < AantalVelden; ++i)
                if (static_cast<int>(velden[i].veld) != i ||
                    (velden[i].hint && !velden[i].IsGetal()))
                    return false;
            return true;
        }(),
        "the rows follow TVeld; only numeric inputs have a hint");
    return velden;
}

} // namespace gebouwveld
