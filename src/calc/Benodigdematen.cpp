#include "calc/Benodigdematen.h"

#include "calc/TrappenhuisProef.h"
#include "model/Gebouw.h"
#include "model/Grenzen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr std::int32_t Honderdsten = 100;
constexpr std::int32_t MaxHonderdsten =
    static_cast<std::int32_t>(verdiepingwaarden::MaxMaat) * Honderdsten;
// The regulation's stair widths jump at 1,10 m; see Capaciteitsregels.
constexpr std::int32_t BreedteSprong = 110;

// Everything of one floor the simulation reads from its sizes.
struct TCapaciteiten {
    std::int32_t deur = 0, trap = 0, uitgang = 0, bovenbordes = 0, middenbordes = 0;
    bool operator==(const TCapaciteiten&) const = default;
};

// The ground floor's flight is outside and its stair width is the exit door's; the exit is the
// ground floor's alone. What the simulation does not read is left at 0.
TCapaciteiten CapaciteitenVan(TTrapVerdDefinitie& d, int verdieping) {
    if (verdieping == 0)
        return {d.DCDeurPerTijdstap(), 0, d.DCUitgangPerTijdstap(), d.OCBovenbordes(), 0};
    return {d.DCDeurPerTijdstap(), d.DCTrapPerTijdstap(), 0, d.OCBovenbordes(),
            d.OCTrapMiddenbordes()};
}

// One input of one floor the search may change.
struct TInvoer {
    TMaatInvoer soort;
    int verdieping;
    double minimum;
    const char* naam;
    const char* eenheid;
    std::function<double(const TTrapVerdDefinitie&)> lees;
    std::function<void(TTrapVerdDefinitie&, double)> zet;
    // The part of the stair with a tread of at least 0,17 m is part of the stair: it is never
    // proposed wider than the floor's own stair width, which the search leaves as it is.
    bool totTrapbreedte = false;
};

// Whether no larger value of the input can change the calculation any more. Every capacity
// grows with each size it is made of, except the regulation's middle-landing capacity, which
// jumps once at a stair width of 1,10 m and then stays. A capacity that already equals its
// value at the largest size therefore stays there; one that holds every person who could
// pass it never limits a move and only decides the comparisons in which room on a landing is
// shared, which then all come out the same way. Persons only go down, a floor a step at most
// (see KleinsteFalendeAantal), and the search calculates only the steps that decide the
// verdict (TTrappenhuisProef::StapGrens): so a door is passed by its floor's persons only, and
// a floor's landing, flight and exit by those of that floor and of the floors above it that
// can reach it within those steps. Either way the calculation, and so the verdict, no longer
// changes.
bool Verzadigd(std::int32_t honderdsten, const TCapaciteiten& c, const TCapaciteiten& grootst,
               std::int32_t personenVloer, long long personenVanafVloer) {
    if (honderdsten <= BreedteSprong)
        return false;
    auto klaar = [&](std::int32_t waarde, std::int32_t eind, long long genoeg) {
        return waarde == eind || waarde >= genoeg;
    };
    return klaar(c.deur, grootst.deur, personenVloer) &&
           klaar(c.trap, grootst.trap, personenVanafVloer) &&
           klaar(c.uitgang, grootst.uitgang, personenVanafVloer) &&
           klaar(c.bovenbordes, grootst.bovenbordes, personenVanafVloer) &&
           klaar(c.middenbordes, grootst.middenbordes, personenVanafVloer);
}

// The smallest value of the input, in hundredths, with which the stairwell passes; -1 when
// none does. Values that give the floor the same capacities as the one tried before give the
// same calculation and are not tried again.
std::int32_t ZoekKleinste(TTrappenhuisProef& proef, const TInvoer& invoer) {
    TTrapVerdDefinitie& d = proef.Definitie(invoer.verdieping);
    const double huidig = invoer.lees(d);
    const TCapaciteiten nu = CapaciteitenVan(d, invoer.verdieping);
    const std::int32_t grootste =
        invoer.totTrapbreedte
            ? std::min(MaxHonderdsten, static_cast<std::int32_t>(
                                           std::floor(d.Trapbreedte() * Honderdsten + 1e-6)))
            : MaxHonderdsten;
    invoer.zet(proef.Definitie(invoer.verdieping),
               static_cast<double>(std::max(grootste, 0)) / Honderdsten);
    const TCapaciteiten grootst = CapaciteitenVan(d, invoer.verdieping);
    const std::int32_t personenVloer = proef.Personen(invoer.verdieping);
    long long personenVanafVloer = 0;
    const int bereik =
        std::min(proef.AantalVerdiepingen() - 1, invoer.verdieping + proef.StapGrens());
    for (int v = invoer.verdieping; v <= bereik; ++v)
        personenVanafVloer += proef.Personen(v);

    auto capaciteiten = [&](std::int32_t h) {
        invoer.zet(proef.Definitie(invoer.verdieping), static_cast<double>(h) / Honderdsten);
        return CapaciteitenVan(d, invoer.verdieping);
    };
    // The first value after h, up to `grens`, that gives other capacities than c (which h
    // gives); grens + 1 when there is none. Between the stair width's jump and on either side
    // of it every capacity grows with the value, so once a value gives c every value between it
    // and h does too: the search may leap ahead and halve back.
    auto volgende = [&](std::int32_t h, const TCapaciteiten& c, std::int32_t grens) {
        std::int32_t gelijk = h;
        std::int32_t anders = grens + 1;
        for (std::int32_t stap = 1; gelijk < grens; stap *= 2) {
            const std::int32_t probeer = std::min(grens, h + stap);
            if (!(capaciteiten(probeer) == c)) {
                anders = probeer;
                break;
            }
            gelijk = probeer;
        }
        while (anders - gelijk > 1) {
            const std::int32_t midden = gelijk + (anders - gelijk) / 2;
            (capaciteiten(midden) == c ? gelijk : anders) = midden;
        }
        return anders;
    };

    std::int32_t gevonden = -1;
    std::optional<TCapaciteiten> vorige;
    // Only sizes from the current one up count: the stairwell fails as it stands, and a
    // narrower door or smaller landing that passes only because it holds persons back on
    // their floor is no size a consultant can build to.
    const auto eerste = static_cast<std::int32_t>(
        std::ceil(std::max(invoer.minimum, huidig) * Honderdsten - 1e-6));
    for (std::int32_t h = eerste; h <= grootste;) {
        const TCapaciteiten c = capaciteiten(h);
        // The stairwell fails as it stands, and failed with the last capacities tried.
        if (!(c == nu) && !(vorige && c == *vorige)) {
            vorige = c;
            capaciteiten(h);
            if (proef.Voldoet()) {
                gevonden = h;
                break;
            }
            if (Verzadigd(h, c, grootst, personenVloer, personenVanafVloer))
                break;
        }
        h = volgende(h, c,
                     h <= BreedteSprong ? std::min(BreedteSprong, grootste) : grootste);
    }
    invoer.zet(proef.Definitie(invoer.verdieping), huidig);
    return gevonden;
}

} // namespace

std::string MaatTekst(double waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.2f", waarde);
    std::string uit = tekst;
    std::replace(uit.begin(), uit.end(), '.', ',');
    return uit;
}

std::vector<TBenodigdeMaat> BenodigdeMaten(TTrappenhuisProef& proef) {
    namespace w = verdiepingwaarden;
    const bool bbl = proef.Gebouw().RekenMethode() == rekenmethode::Bbl;
    const int aantal = proef.AantalVerdiepingen();
    std::vector<TInvoer> invoer;
    // A door without persons behind it is never passed: its width cannot matter.
    for (int v = 0; v < aantal; ++v)
        if (proef.Personen(v) > 0)
            invoer.push_back({TMaatInvoer::Deurbreedte, v, w::Deurbreedte.Minimum, "Deurbreedte",
                              "m", [](const TTrapVerdDefinitie& d) { return d.Deurbreedte(); },
                              [](TTrapVerdDefinitie& d, double x) { d.SetDeurbreedte(x); }});
    for (int v = 1; v < aantal; ++v)
        invoer.push_back({TMaatInvoer::Trapbreedte, v, w::Trapbreedte.Minimum, "Trapbreedte", "m",
                          [](const TTrapVerdDefinitie& d) { return d.Trapbreedte(); },
                          [](TTrapVerdDefinitie& d, double x) { d.SetTrapbreedte(x); }});
    if (bbl)
        for (int v = 1; v < aantal; ++v)
            invoer.push_back({TMaatInvoer::Aantrede, v, w::Aantrede.Minimum,
                              "Trapbreedte met aantrede ≥ 0,17 m", "m",
                              [](const TTrapVerdDefinitie& d) { return d.Aantrede(); },
                              [](TTrapVerdDefinitie& d, double x) { d.SetAantrede(x); }, true});
    for (int v = 1; v < aantal; ++v)
        invoer.push_back({TMaatInvoer::OppBovenBordes, v, w::OppBovenBordes.Minimum,
                          "Oppervlakte bovenbordes", "m²",
                          [](const TTrapVerdDefinitie& d) { return d.OppBovenBordes(); },
                          [](TTrapVerdDefinitie& d, double x) { d.SetOppBovenBordes(x); }});
    for (int v = 1; v < aantal; ++v)
        invoer.push_back({TMaatInvoer::OppMiddenBordes, v, w::OppMiddenBordes.Minimum,
                          "Oppervlakte middenbordes", "m²",
                          [](const TTrapVerdDefinitie& d) { return d.OppMiddenBordes(); },
                          [](TTrapVerdDefinitie& d, double x) { d.SetOppMiddenBordes(x); }});
    // On the ground floor the stair width holds the width of the exit door.
    invoer.push_back({TMaatInvoer::DeurbrUitg, 0, w::Trapbreedte.Minimum, "Deurbreedte uitgang",
                      "m", [](const TTrapVerdDefinitie& d) { return d.Trapbreedte(); },
                      [](TTrapVerdDefinitie& d, double x) { d.SetTrapbreedte(x); }});

    // Under threat, the sizes of a floor that lies at least its limit above every judged floor
    // cannot change a verdict (see KleinsteFalendeAantal: nothing on a floor reaches a floor
    // below it sooner than one step per floor) other than by refusing the calculation, which
    // fails too: the stairwell fails whatever they are.
    auto buitenBereik = [&](int verdieping) {
        bool buiten = proef.OpWachttijden();
        for (const TTrappenhuisProef::TGetoetst& j : proef.Getoetst())
            buiten &= j.verdieping < verdieping && verdieping - j.verdieping >= j.maxWachttijd;
        return buiten;
    };
    std::vector<TBenodigdeMaat> maten;
    for (const TInvoer& i : invoer) {
        if (buitenBereik(i.verdieping))
            continue;
        const std::int32_t h = ZoekKleinste(proef, i);
        if (h < 0)
            continue;
        TBenodigdeMaat maat;
        maat.invoer = i.soort;
        maat.trappenhuis = proef.Trappenhuis();
        maat.verdieping = i.soort == TMaatInvoer::DeurbrUitg ? -1 : i.verdieping;
        maat.huidig = i.lees(proef.Definitie(i.verdieping));
        maat.nodig = static_cast<double>(h) / Honderdsten;
        std::string waar = maat.verdieping < 0 ? std::string()
                                               : " " + proef.Gebouw().Verdiepingsnaam(i.verdieping);
        maat.tekst = i.naam + waar + ": " + MaatTekst(maat.huidig) + " → " + MaatTekst(maat.nodig) +
                     " " + i.eenheid;
        maten.push_back(std::move(maat));
    }
    return maten;
}
