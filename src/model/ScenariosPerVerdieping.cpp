/*
 * Turns one chosen scenario into a set of copies, one for each distinct fire floor that exists,
 * and gives each copy its own name, fire location, description and floor statuses. The floors and
 * the names are worked out from the same choice, and both lists are complete before the first copy
 * is added, so one index serves both. The name helpers work on raw UTF-8 bytes to decide whether a
 * floor's name may start in lower case.
 */
#include "model/ScenariosPerVerdieping.h"

#include "model/Enums.h"
#include "model/Grenzen.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <set>

namespace {

// The fire floors of the choice that exist, each once, from the ground floor up.
std::vector<int> BrandVerdiepingen(const TGebouw& gebouw, const TBrandkeuze& keuze) {
    std::set<int> verdiepingen;
    // The set drops duplicates and sorts: in a building of four floors, {3, 1, 3, 7, -1} gives {1,
    // 3}.
    for (int v : keuze.brandVerdiepingen)
        if (v >= 0 && v < gebouw.AantalVerdiepingen())
            verdiepingen.insert(v);
    return {verdiepingen.begin(), verdiepingen.end()};
}

// A capital of plain ASCII or of the Latin-1 letters in UTF-8 ("É" is C3 89), and its
// lower-case form; Latin-1's lower-case letters lie 0x20 above their capitals.
bool IsHoofdletter(const std::string& tekst, size_t i, size_t* lengte) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    if (c >= 'A' && c <= 'Z') {
        *lengte = 1;
        return true;
    }
    // A lead byte with nothing after it is no letter. lengte may still be unset here, so a caller
    // can rely on it only after a true result.
    if (c != 0xC3 || i + 1 >= tekst.size())
        return false;
    const auto d = static_cast<unsigned char>(tekst[i + 1]);
    *lengte = 2;
    return d >= 0x80 && d <= 0x9E && d != 0x97; // not the multiplication sign
}

bool IsKleineLetter(const std::string& tekst, size_t i) {
    if (i >= tekst.size())
        return false;
    const auto c = static_cast<unsigned char>(tekst[i]);
    if (c >= 'a' && c <= 'z')
        return true;
    if (c != 0xC3 || i + 1 >= tekst.size())
        return false;
    const auto d = static_cast<unsigned char>(tekst[i + 1]);
    return d >= 0x9F && d <= 0xBF && d != 0xB7; // not the division sign
}

} // namespace

std::string VerdiepingsnaamInZin(const std::string& naam) {
    size_t lengte = 0;
    // The order matters: IsHoofdletter fills lengte, which is then the index where the second
    // letter starts. A single capital such as "A" has nothing after it and is returned as it is.
    if (naam.empty() || !IsHoofdletter(naam, 0, &lengte) || !IsKleineLetter(naam, lengte))
        return naam;
    std::string zin = naam;
    // Only the capital's last byte changes: 'B' goes from 42 to 62, and C3 89 becomes C3 A9 under
    // the same lead byte.
    zin[lengte - 1] = static_cast<char>(zin[lengte - 1] + 0x20);
    return zin;
}

namespace {

std::string Omschrijving(const TGebouw& gebouw, int verdieping, const TBrandkeuze& keuze) {
    std::string tekst = "Brand op " + VerdiepingsnaamInZin(BrandVerdiepingNaam(gebouw, verdieping));
    // The top floor has no floor above it and floor 0 none below, so the text leaves that
    // neighbour out whatever the choice says.
    const bool boven = keuze.bovenBeinvloed && verdieping + 1 < gebouw.AantalVerdiepingen();
    const bool onder = keuze.onderBeinvloed && verdieping > 0;
    if (boven && onder)
        tekst += "; de verdiepingen erboven en eronder beïnvloed";
    else if (boven)
        tekst += "; de verdieping erboven beïnvloed";
    else if (onder)
        tekst += "; de verdieping eronder beïnvloed";
    return tekst + ".";
}

} // namespace

std::string BrandVerdiepingNaam(const TGebouw& gebouw, int verdieping) {
    const std::string naam = gebouw.Verdiepingsnaam(verdieping);
    return naam.empty() ? "Verdieping " + std::to_string(verdieping) : naam;
}

std::vector<std::string> ScenarioNamenPerVerdieping(const TGebouw& gebouw, const TBrandkeuze& keuze) {
    std::set<std::string> bezet;
    for (int s = 0; s < gebouw.AantalScenarios(); ++s)
        bezet.insert(gebouw.Scenario(s).Naam());
    std::vector<std::string> namen;
    for (int v : BrandVerdiepingen(gebouw, keuze)) {
        const std::string basis = "Brand " + VerdiepingsnaamInZin(BrandVerdiepingNaam(gebouw, v));
        std::string naam = basis;
        // Names given earlier in this loop count as taken too: two floors called "Kelder" give
        // "Brand kelder" and "Brand kelder (2)".
        for (int n = 2; bezet.count(naam) > 0; ++n)
            naam = basis + " (" + std::to_string(n) + ")";
        bezet.insert(naam);
        namen.push_back(naam);
    }
    return namen;
}

int MaakScenariosPerVerdieping(TGebouw& gebouw, int bron, const TBrandkeuze& keuze) {
    if (bron < 0 || bron >= gebouw.AantalScenarios())
        throw EBuitenBereik("Scenario " + std::to_string(bron) + " bestaat niet");
    const std::vector<int> verdiepingen = BrandVerdiepingen(gebouw, keuze);
    const std::vector<std::string> namen = ScenarioNamenPerVerdieping(gebouw, keuze);
    for (size_t i = 0; i < verdiepingen.size(); ++i) {
        const int brand = verdiepingen[i];
        // The copy brings the persons and the phasing; the statuses are the fire's own.
        TScenario& scenario = gebouw.DupliceerScenario(bron);
        scenario.SetNaam(namen[i]);
        scenario.SetBrandlocatie(BrandVerdiepingNaam(gebouw, brand));
        scenario.SetBeschrScenarioRegels({Omschrijving(gebouw, brand, keuze)});
        for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
            TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
            for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v) {
                // Each floor is set, also to Geen, so no status of the source scenario survives in
                // the copy. With a fire on floor 2 and both neighbours chosen, floors 1 and 3
                // become Beinvloed and floor 2 Bedreigd.
                std::uint8_t toestand = status::Geen;
                if (v == brand)
                    toestand = status::Bedreigd;
                else if ((v == brand + 1 && keuze.bovenBeinvloed) ||
                         (v == brand - 1 && keuze.onderBeinvloed))
                    toestand = status::Beinvloed;
                trappenhuis.Verdieping(v).SetStatus(toestand);
            }
        }
    }
    return static_cast<int>(verdiepingen.size());
}
