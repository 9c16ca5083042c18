/*
 * Turns a read IFC model into a proposal of stairwells, with a value, status, source and reason
 * for each field on each chosen storey, and copies that proposal into a project. StelVloerenVoor
 * or VloerenUitNamen yields the storey indices for MaakIfcVoorstel, whose result goes with the
 * same model to VulProjectUitIfcVoorstel. Within MaakIfcVoorstel, Groepeer first joins stairs into
 * stairwells; doors, flights and landings are then matched to each group by storey, height and
 * position in plan. Schat and BinnenBereik can lower a value from found to estimated, but never
 * raise it.
 */
#include "ifc/IfcVoorstel.h"

#include "ifc/IfcNamen.h"
#include "model/Ansi.h"
#include "model/Grenzen.h"
#include "model/Project.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

namespace {

// How far in plan a stair, door or landing may lie outside a stairwell space and still
// belong to it, and how close two stairs must be to count as one stairwell without spaces.
constexpr double Marge = 0.5;
// Also the reach of a stairwell space that has a position but no plan outline; see RuimteBevat.
constexpr double Nabij = 3.0;
// Heights within this of a storey's elevation count as on it.
constexpr double Hoogtemarge = 0.05;

// Formats with a decimal comma for the Dutch messages: Getal(0.175, 3) gives "0,175". The buffer
// bounds the length, so a very large number is cut off rather than written past the end.
std::string Getal(double waarde, int decimalen = 2) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimalen, waarde);
    std::string tekst = buffer;
    std::replace(tekst.begin(), tekst.end(), '.', ',');
    return tekst;
}

std::string Klein(std::string tekst) {
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tekst;
}

// Looks for the words anywhere in the name and in any case, so "Bovenkant fundering" counts as no
// floor just as "Fundering" does.
bool IsGeenVloerNaam(const std::string& naam) {
    const std::string klein = Klein(naam);
    for (const char* woord : {"fundering", "fundatie", "foundation", "fundament", "dak", "roof", "dach", "top of"})
        if (klein.find(woord) != std::string::npos)
            return true;
    return false;
}

// A missing value still carries a usable number, the default, so a proposal can be put into a
// project as it is. The status, not the number, tells that the model did not supply it.
TIfcVoorstelWaarde Ontbreekt(double standaard, const std::string& reden) {
    return {standaard, TIfcStatus::Ontbreekt, "", reden};
}

TIfcVoorstelWaarde Gevonden(double waarde, const std::string& bron) { return {waarde, TIfcStatus::Gevonden, bron, ""}; }

// Adds a doubt to a value. Found becomes estimated, while estimated and missing keep their status,
// so a missing value can gather reasons without seeming to come from the model. Reasons are joined
// with "; ", and the order of the calls is the order in which they are read.
void Schat(TIfcVoorstelWaarde& waarde, const std::string& reden) {
    if (waarde.status == TIfcStatus::Gevonden)
        waarde.status = TIfcStatus::Geschat;
    waarde.reden += (waarde.reden.empty() ? "" : "; ") + reden;
}

// A value that lies outside what the building definition accepts is brought within it.
template <typename T>
void BinnenBereik(TIfcVoorstelWaarde& waarde, const TInvoerbereik<T>& bereik) {
    // The isfinite test is needed for NaN, for which both comparisons are false.
    if (waarde.waarde < bereik.Minimum || waarde.waarde > bereik.Maximum || !std::isfinite(waarde.waarde)) {
        // The reason is recorded before the value is changed, so that it names the number that was
        // rejected and not the corrected one.
        Schat(waarde, Getal(waarde.waarde) + " ligt buiten het invoerbereik");
        // An infinite or NaN value has no sensible nearest limit and gets the default; anything
        // else moves to the limit it passed.
        waarde.waarde = std::isfinite(waarde.waarde) ? std::clamp<double>(waarde.waarde, bereik.Minimum, bereik.Maximum)
                                                     : bereik.Standaard;
    }
}

// One stairwell in the making. The pointers refer to elements of the model, which must stay alive
// and unchanged while a group is in use. Groepeer creates a group only for a stair, so trappen is
// never empty; ruimtes may be.
struct TGroep {
    std::vector<const TIfcTrap*> trappen;
    std::vector<const TIfcRuimte*> ruimtes;
};

// Compares the two bounding rectangles. Touching edges count as overlap: spaces running from x = 0
// to 4 and from 4 to 8 overlap if their y ranges do as well.
bool Overlapt(const TIfcPlattegrond& a, const TIfcPlattegrond& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// With an outline the point may lie up to Marge outside it. Without one, only the distance to the
// space's own position is left to go by, so the wider Nabij is used.
bool RuimteBevat(const TIfcRuimte& ruimte, double x, double y) {
    if (ruimte.plattegrond)
        return ruimte.plattegrond->Bevat(x, y, Marge);
    return std::hypot(ruimte.x - x, ruimte.y - y) <= Nabij;
}

// Whether a point in plan belongs to the stairwell: inside one of its spaces, or, where it
// has none, near one of its stairs.
bool InGroep(const TGroep& groep, double x, double y) {
    // Once a group has spaces, they alone decide: a door 1 m from a stair but outside every space
    // does not belong to it.
    if (!groep.ruimtes.empty())
        return std::any_of(groep.ruimtes.begin(), groep.ruimtes.end(),
                           [&](const TIfcRuimte* r) { return RuimteBevat(*r, x, y); });
    for (const TIfcTrap* trap : groep.trappen)
        if (std::hypot(trap->x - x, trap->y - y) <= Nabij)
            return true;
    return false;
}

// Stairs become stairwells: stairs inside the same stairwell space, or stacked spaces that
// overlap in plan, or (without spaces) stairs close together form one.
std::vector<TGroep> Groepeer(const TIfcModel& model) {
    // The groups are built as a union-find over the stair indices: each stair starts as its own
    // root, and every pair that belongs together has its roots joined. This makes the relation
    // carry over: if A goes with B and B with C, all three form one stairwell, even where A and C
    // lie far apart.
    const size_t n = model.trappen.size();
    std::vector<size_t> ouder(n);
    std::iota(ouder.begin(), ouder.end(), 0);
    const auto wortel = [&](size_t i) {
        // Each step also points the stair at its grandparent, which keeps the chains short for
        // later lookups.
        while (ouder[i] != i)
            i = ouder[i] = ouder[ouder[i]];
        return i;
    };
    // For each stair, the stairwell spaces that contain it. Spaces of another kind are left out
    // here, so they cannot join stairs.
    std::vector<std::vector<const TIfcRuimte*>> ruimtesVan(n);
    for (size_t i = 0; i < n; ++i)
        for (const TIfcRuimte& r : model.ruimtes)
            if (r.isTrappenhuis && RuimteBevat(r, model.trappen[i].x, model.trappen[i].y))
                ruimtesVan[i].push_back(&r);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // The wide distance applies only when neither stair lies in a stairwell space. If one
            // does, nearness counts only up to Marge, so that two stairwells side by side, with
            // stairs 2 m apart in spaces of their own, are not merged by distance alone.
            bool samen = std::hypot(model.trappen[i].x - model.trappen[j].x, model.trappen[i].y - model.trappen[j].y) <=
                         (ruimtesVan[i].empty() && ruimtesVan[j].empty() ? Nabij : Marge);
            // A shared space joins two stairs, and so do two different spaces whose outlines
            // overlap. The storey is not compared, which is what lets stairs on successive storeys
            // become one stairwell.
            for (const TIfcRuimte* a : ruimtesVan[i])
                for (const TIfcRuimte* b : ruimtesVan[j])
                    samen = samen || a == b || (a->plattegrond && b->plattegrond && Overlapt(*a->plattegrond, *b->plattegrond));
            if (samen)
                ouder[wortel(j)] = wortel(i);
        }
    }
    // Keyed by root index, so the order of the stairwells, and with it their numbering, is the
    // same on each run for the same model.
    std::map<size_t, TGroep> groepen;
    for (size_t i = 0; i < n; ++i) {
        TGroep& g = groepen[wortel(i)];
        g.trappen.push_back(&model.trappen[i]);
        // Several stairs of a group can lie in the same space; it is kept once.
        for (const TIfcRuimte* r : ruimtesVan[i])
            if (std::find(g.ruimtes.begin(), g.ruimtes.end(), r) == g.ruimtes.end())
                g.ruimtes.push_back(r);
    }
    // The stairwell spaces on storeys the stair itself does not reach, stacked above those found.
    std::vector<TGroep> uit;
    for (auto& [w, g] : groepen) {
        for (const TIfcRuimte& r : model.ruimtes) {
            if (!r.isTrappenhuis || std::find(g.ruimtes.begin(), g.ruimtes.end(), &r) != g.ruimtes.end())
                continue;
            // A group without spaces has nothing to overlap with and gains none here. A space that
            // is added takes part in the test for the spaces after it in the model.
            const bool gestapeld = std::any_of(g.ruimtes.begin(), g.ruimtes.end(), [&](const TIfcRuimte* a) {
                return a->plattegrond && r.plattegrond && Overlapt(*a->plattegrond, *r.plattegrond);
            });
            if (gestapeld)
                g.ruimtes.push_back(&r);
        }
        uit.push_back(std::move(g));
    }
    return uit;
}

// The storey an element stands on: its containment where the model gives one, else its height.
int BouwlaagVan(const TIfcModel& model, int bouwlaag, double z) {
    // A negative index means that the model gives no storey for the element.
    if (bouwlaag >= 0)
        return bouwlaag;
    // The last storey at or below z wins, which relies on the storeys running from low to high.
    // With storeys at 0 and 3 m, z = 2.97 already falls on the upper one through Hoogtemarge. An
    // element below all storeys gives -1, which matches no chosen floor.
    int beste = -1;
    for (size_t i = 0; i < model.bouwlagen.size(); ++i)
        if (model.bouwlagen[i].hoogte <= z + Hoogtemarge)
            beste = static_cast<int>(i);
    return beste;
}

// The result is at best an estimate, even with a width in the model, because the size including
// the frame is not the clear passage. A width outside 0.5 to 3.0 m is kept but gets a second
// reason.
TIfcVoorstelWaarde Deurbreedte(const TIfcDeur& deur) {
    if (!deur.breedte)
        return Ontbreekt(verdiepingwaarden::Deurbreedte.Standaard, "de deur " + deur.naam + " heeft geen breedte");
    TIfcVoorstelWaarde w = Gevonden(deur.breedte->waarde, deur.breedte->bron + " (" + deur.naam + ")");
    Schat(w, "de breedte in het model is de maat met kozijn, niet de vrije doorgang");
    if (w.waarde < 0.5 || w.waarde > 3.0)
        Schat(w, "onwaarschijnlijke deurbreedte " + Getal(w.waarde) + " m");
    return w;
}

// A door's operation type as the consultant reads it: its IFC name stays in the source.
std::string BedieningInWoorden(const std::string& b) {
    const bool dubbel = b.find("DOUBLE") != std::string::npos;
    if (b.find("SLIDING") != std::string::npos)
        return dubbel ? "dubbele schuifdeur" : "schuifdeur";
    if (b.find("FOLDING") != std::string::npos)
        return dubbel ? "dubbele vouwdeur" : "vouwdeur";
    if (b == "REVOLVING")
        return "carrouseldeur";
    if (b == "ROLLINGUP")
        return "roldeur";
    if (b.find("LIFTING") != std::string::npos)
        return "hefdeur";
    if (b.empty() || b == "NOTDEFINED")
        return "draairichting niet opgegeven";
    if (b == "USERDEFINED")
        return "eigen bedieningswijze van de tekenaar";
    return "onbekende bedieningswijze";
}

// The value is 1 for a double door and 0 for a single one, despite the name of the field.
TIfcVoorstelWaarde EnkeleDeur(const TIfcDeur& deur) {
    const std::string& b = deur.bediening;
    const std::string bron = deur.bedieningBron.empty() ? std::string() : deur.bedieningBron + " = " + b + " (" + deur.naam + ")";
    // This prefix must come before the words searched for below: names starting with DOUBLE_DOOR
    // are settled here.
    if (b.rfind("DOUBLE_DOOR", 0) == 0)
        return Gevonden(1, bron);
    // DOUBLE_SWING is a single leaf that swings both ways, so it gives 0 although its name starts
    // with DOUBLE.
    if (b.rfind("SINGLE_SWING", 0) == 0 || b.rfind("DOUBLE_SWING", 0) == 0 || b.rfind("SWING_FIXED", 0) == 0)
        return Gevonden(0, bron);
    if (b.find("SLIDING") != std::string::npos || b.find("FOLDING") != std::string::npos ||
        b == "REVOLVING" || b == "ROLLINGUP" || b.find("LIFTING") != std::string::npos) {
        // Whether such a door may count as an escape door is for the user to judge, hence an
        // estimate with a request to check.
        TIfcVoorstelWaarde w{0, TIfcStatus::Geschat, bron,
                             "geen draaideur (" + BedieningInWoorden(b) + "): controleer of de deur als vluchtdeur telt"};
        // DOUBLE_DOOR has already returned above, so this concerns names such as
        // DOUBLE_PANEL_SLIDING.
        if (b.find("DOUBLE") != std::string::npos)
            w.waarde = 1;
        return w;
    }
    TIfcVoorstelWaarde w = Ontbreekt(0, b.empty() ? "de deur " + deur.naam + " noemt geen bedieningswijze"
                                                  : BedieningInWoorden(b) + ": niet te zeggen of de deur enkel of dubbel is");
    // The source is kept although the value is missing, so the user can still see what the model
    // said.
    w.bron = bron;
    return w;
}

// No model gives the width where the tread is at least 0,17 m; it is never more than the stair
// width, and on a straight flight it is the stair width. A stair width found is taken as an
// estimate; else the default, but not above the stair width put in.
void StelAantredeVoor(TIfcVoorstelVerdieping& v) {
    const TIfcVoorstelWaarde& trap = v.Waarde(TIfcVeld::Trapbreedte);
    TIfcVoorstelWaarde& aantrede = v.Waarde(TIfcVeld::Aantrede);
    // The status decides, not the number, since a missing stair width holds a default too. The
    // source is copied along because the estimate rests on the same property.
    if (trap.status != TIfcStatus::Ontbreekt) {
        aantrede = {trap.waarde, TIfcStatus::Geschat, trap.bron,
                    "gelijk aan de trapbreedte genomen; bij een gewende of gebogen trap is de breedte waar de "
                    "aantrede ten minste 0,17 m is kleiner"};
    } else if (aantrede.waarde > trap.waarde) {
        aantrede.waarde = trap.waarde;
    }
}

struct TSteekInInterval {
    const TIfcSteek* steek;
    const TIfcTrap* trap;
};

} // namespace

const char* IfcStatusTekst(TIfcStatus status) {
    switch (status) {
    case TIfcStatus::Ontbreekt: return "ontbreekt";
    case TIfcStatus::Geschat: return "geschat";
    case TIfcStatus::Gevonden: return "gevonden";
    }
    return "";
}

// On the ground floor two fields hold something else: Trapbreedte is the width of the exit and
// OppBovenBordes the floor area of the stairwell. MaakIfcVoorstel fills them that way, so the
// labels here must stay in step with it.
std::string IfcVeldNaam(TIfcVeld veld, bool beganeGrond) {
    switch (veld) {
    case TIfcVeld::Deurbreedte: return "Deurbreedte [m]";
    case TIfcVeld::EnkeleDeur: return "Enkele / dubbele deur";
    case TIfcVeld::Trapbreedte: return beganeGrond ? "Breedte uitgang [m]" : "Trapbreedte [m]";
    case TIfcVeld::Aantrede: return "Breedte bij aantrede >= 0,17 m [m]";
    case TIfcVeld::OppBovenBordes: return beganeGrond ? "Oppervlakte vloer trappenhuis [m²]" : "Oppervlakte bovenbordes [m²]";
    case TIfcVeld::OppMiddenBordes: return "Oppervlakte middenbordes [m²]";
    case TIfcVeld::AantalTreden: return "Aantal treden";
    case TIfcVeld::ScheidingsType: return "Scheidingstype";
    case TIfcVeld::Openingshoek: return "Openingshoek deur";
    }
    return {};
}

std::string IfcWaardeTekst(TIfcVeld veld, double waarde) {
    // Clamped before the cast, because converting a double outside the range of the integer type
    // is undefined.
    const auto keuze = static_cast<std::uint8_t>(std::clamp(waarde, 0.0, 255.0));
    switch (veld) {
    case TIfcVeld::EnkeleDeur: return EnumTekst(EnkeleDeurTeksten, keuze);
    case TIfcVeld::ScheidingsType: return EnumTekst(ScheidingsTypeTeksten, keuze);
    case TIfcVeld::Openingshoek: return EnumTekst(OpeningshoekTeksten, keuze);
    case TIfcVeld::AantalTreden: return Getal(waarde, 0);
    default: return Getal(waarde, verdiepingwaarden::Decimalen);
    }
}

// The ground floor has no flight down to a lower floor, so the fields that describe such a flight
// do not apply there.
bool IfcVeldGeldt(TIfcVeld veld, bool beganeGrond) {
    return !beganeGrond ||
           (veld != TIfcVeld::Aantrede && veld != TIfcVeld::OppMiddenBordes && veld != TIfcVeld::AantalTreden);
}

// Reads a building definition back field by field as a double, the scale a proposal uses, so the
// two can be laid side by side. The fields pair up as in VulProjectUitIfcVoorstel.
double IfcVeldWaarde(const TTrapVerdDefinitie& d, TIfcVeld veld) {
    switch (veld) {
    case TIfcVeld::Deurbreedte: return d.Deurbreedte();
    case TIfcVeld::EnkeleDeur: return d.EnkeleDeur();
    case TIfcVeld::Trapbreedte: return d.Trapbreedte();
    case TIfcVeld::Aantrede: return d.Aantrede();
    case TIfcVeld::OppBovenBordes: return d.OppBovenBordes();
    case TIfcVeld::OppMiddenBordes: return d.OppMiddenBordes();
    case TIfcVeld::AantalTreden: return d.AantalTreden();
    case TIfcVeld::ScheidingsType: return d.ScheidingsType();
    case TIfcVeld::Openingshoek: return d.Openingshoek();
    }
    return 0.0;
}

std::vector<TIfcOntbrekend> OntbrekendeWaarden(const TIfcVoorstel& voorstel) {
    std::vector<TIfcOntbrekend> uit;
    // The indices returned are positions within the proposal: f = 0 is the lowest chosen storey,
    // not the first storey of the model. Ground floor fields that do not apply are also marked
    // missing, and IfcVeldGeldt keeps them off this list.
    for (size_t t = 0; t < voorstel.trappenhuizen.size(); ++t) {
        const std::vector<TIfcVoorstelVerdieping>& verdiepingen = voorstel.trappenhuizen[t].verdiepingen;
        for (size_t f = 0; f < verdiepingen.size(); ++f)
            for (int v = 0; v < AantalIfcVelden; ++v) {
                // The cast relies on the fields of TIfcVeld being numbered from 0 without gaps up
                // to AantalIfcVelden.
                const auto veld = static_cast<TIfcVeld>(v);
                const TIfcVoorstelWaarde& w = verdiepingen[f].Waarde(veld);
                if (w.status == TIfcStatus::Ontbreekt && IfcVeldGeldt(veld, f == 0))
                    uit.push_back({static_cast<int>(t), static_cast<int>(f), veld, w.reden});
            }
    }
    return uit;
}

std::string IfcAantal(std::size_t aantal, const char* enkelvoud, const char* meervoud) {
    return std::to_string(aantal) + " " + (aantal == 1 ? enkelvoud : meervoud);
}

// With storeys at -3, 0, 3 and 6 m, the search stops at index 1 and the result is 1, 2, 3, less
// any whose name marks a foundation or roof. An empty model gives an empty list.
std::vector<int> StelVloerenVoor(const TIfcModel& model) {
    std::vector<int> vloeren;
    if (model.bouwlagen.empty())
        return vloeren;
    // The storey nearest to level 0 is taken as the ground floor; what lies below it
    // (basements, foundations) has no place in a stairwell's descent to the exit.
    size_t maaiveld = 0;
    // Strictly smaller, so of two storeys equally far from level 0 the first is kept.
    for (size_t i = 1; i < model.bouwlagen.size(); ++i)
        if (std::abs(model.bouwlagen[i].hoogte) < std::abs(model.bouwlagen[maaiveld].hoogte))
            maaiveld = i;
    for (size_t i = maaiveld; i < model.bouwlagen.size(); ++i)
        if (!IsGeenVloerNaam(model.bouwlagen[i].naam))
            vloeren.push_back(static_cast<int>(i));
    return vloeren;
}

// Names must match exactly, including case, and the first storey with the name is taken. The
// result follows the order of the names given and may hold duplicates; MaakIfcVoorstel sorts and
// removes those.
std::vector<int> VloerenUitNamen(const TIfcModel& model, const std::vector<std::string>& namen) {
    std::vector<int> vloeren;
    for (const std::string& naam : namen) {
        const auto gevonden = std::find_if(model.bouwlagen.begin(), model.bouwlagen.end(),
                                           [&](const TIfcBouwlaag& b) { return b.naam == naam; });
        // The message lists the names the model does have, so the user can correct the choice.
        if (gevonden == model.bouwlagen.end()) {
            std::string bekend;
            for (const TIfcBouwlaag& b : model.bouwlagen)
                bekend += (bekend.empty() ? "" : ", ") + b.naam;
            throw EIfcFout("Het IFC-bestand " + model.bestand + " heeft geen bouwlaag \"" + naam +
                           "\"; het heeft: " + bekend + ".");
        }
        vloeren.push_back(static_cast<int>(gevonden - model.bouwlagen.begin()));
    }
    return vloeren;
}

TIfcVoorstel MaakIfcVoorstel(const TIfcModel& model, std::vector<int> vloeren) {
    TIfcVoorstel voorstel;
    // Everything below relies on ascending, unique and valid indices: the first is the ground
    // floor, and the element before a floor is the floor beneath it. Sorting must come first, as
    // std::unique removes only neighbouring duplicates.
    std::sort(vloeren.begin(), vloeren.end());
    vloeren.erase(std::unique(vloeren.begin(), vloeren.end()), vloeren.end());
    vloeren.erase(std::remove_if(vloeren.begin(), vloeren.end(),
                                 [&](int v) { return v < 0 || v >= static_cast<int>(model.bouwlagen.size()); }),
                  vloeren.end());
    voorstel.vloeren = vloeren;
    voorstel.meldingen = model.meldingen;

    // The groups point into the model, but the proposal takes only entity numbers and copied text
    // from them, so it holds no pointer into these groups.
    const std::vector<TGroep> groepen = Groepeer(model);
    int nummer = 0;
    for (const TGroep& groep : groepen) {
        TIfcVoorstelTrappenhuis th;
        ++nummer;
        for (const TIfcTrap* trap : groep.trappen)
            th.trappen.push_back(trap->entiteit);
        for (const TIfcRuimte* r : groep.ruimtes)
            th.ruimtes.push_back(r->entiteit);
        // The name comes from the first space, else the first stair, else a running number. Taking
        // the front stair needs no test, since a group has at least one.
        th.naam = !groep.ruimtes.empty() && !groep.ruimtes.front()->naam.empty() ? groep.ruimtes.front()->naam
                  : !groep.trappen.front()->naam.empty()                          ? groep.trappen.front()->naam
                                                                                   : "Trappenhuis " + std::to_string(nummer);
        for (const TIfcTrap* trap : groep.trappen)
            if (trap->zonderSteken)
                voorstel.meldingen.push_back("De trap #" + std::to_string(trap->entiteit) + " " + trap->naam +
                                             " heeft geen trapsteken; zijn eigen eigenschappen zijn als één steek gelezen.");

        for (size_t i = 0; i < vloeren.size(); ++i) {
            const bool beganeGrond = i == 0;
            const TIfcBouwlaag& laag = model.bouwlagen[static_cast<size_t>(vloeren[i])];
            TIfcVoorstelVerdieping v;
            v.bouwlaag = vloeren[i];
            v.naam = laag.naam;

            // The doors of this storey that belong to the stairwell: by space boundary first,
            // else the nearest inside the stairwell.
            std::vector<const TIfcDeur*> grens, binnen;
            for (const TIfcDeur& d : model.deuren) {
                // Doors on a storey that was not chosen drop out here; they are not moved to a
                // neighbouring floor.
                const int b = BouwlaagVan(model, d.bouwlaag, d.z);
                if (b != vloeren[i])
                    continue;
                // A door lists the entity numbers of the spaces it bounds; one shared with the
                // group is enough.
                const bool aanRuimte = std::any_of(d.ruimtes.begin(), d.ruimtes.end(), [&](int r) {
                    return std::any_of(groep.ruimtes.begin(), groep.ruimtes.end(),
                                       [&](const TIfcRuimte* g) { return g->entiteit == r; });
                });
                if (aanRuimte)
                    grens.push_back(&d);
                else if (InGroep(groep, d.x, d.y))
                    binnen.push_back(&d);
            }
            // Picks the internal or the external door nearest to any stair of the group. The doors
            // found by space boundary are tried first, and the others only if that list has no
            // door of the wanted kind, so a bounding door wins even from a nearer one inside the
            // stairwell.
            const auto kies = [&](bool extern_) -> const TIfcDeur* {
                for (const auto* lijst : {&grens, &binnen}) {
                    const TIfcDeur* beste = nullptr;
                    double afstand = 1e300;
                    for (const TIfcDeur* d : *lijst) {
                        if (d->extern_ != extern_)
                            continue;
                        double a = 1e300;
                        for (const TIfcTrap* t : groep.trappen)
                            a = std::min(a, std::hypot(t->x - d->x, t->y - d->y));
                        if (!beste || a < afstand) {
                            beste = d;
                            afstand = a;
                        }
                    }
                    if (beste)
                        return beste;
                }
                return nullptr;
            };
            const TIfcDeur* deur = kies(false);
            if (deur) {
                v.Waarde(TIfcVeld::Deurbreedte) = Deurbreedte(*deur);
                v.Waarde(TIfcVeld::EnkeleDeur) = EnkeleDeur(*deur);
                // A door chosen by position alone is less certain, which lowers both of the values
                // taken from it.
                if (std::find(grens.begin(), grens.end(), deur) == grens.end()) {
                    Schat(v.Waarde(TIfcVeld::Deurbreedte), "dichtstbijzijnde deur bij de trap, niet via een ruimtegrens");
                    Schat(v.Waarde(TIfcVeld::EnkeleDeur), "dichtstbijzijnde deur bij de trap, niet via een ruimtegrens");
                }
                th.deuren.push_back(deur->entiteit);
            } else {
                v.Waarde(TIfcVeld::Deurbreedte) =
                    Ontbreekt(verdiepingwaarden::Deurbreedte.Standaard, "geen deur van de verdieping naar het trappenhuis gevonden");
                v.Waarde(TIfcVeld::EnkeleDeur) = Ontbreekt(0, "geen deur van de verdieping naar het trappenhuis gevonden");
            }
            // On the floors above the ground floor this default is reconsidered by
            // StelAantredeVoor, once the stair width is known.
            v.Waarde(TIfcVeld::Aantrede) = Ontbreekt(verdiepingwaarden::Aantrede.Standaard,
                                                    "de breedte waar de aantrede ten minste 0,17 m is staat niet in IFC");
            v.Waarde(TIfcVeld::ScheidingsType) =
                Ontbreekt(0, "brandwerendheid staat in IFC-modellen alleen als plaatshouder");
            v.Waarde(TIfcVeld::Openingshoek) = Ontbreekt(0, "de openingshoek staat niet in de gangbare eigenschappen");

            if (beganeGrond) {
                // The ground floor needs two doors: the internal one above, and here the external
                // one, whose width goes into Trapbreedte as the width of the exit.
                const TIfcDeur* uitgang = kies(true);
                if (uitgang) {
                    v.Waarde(TIfcVeld::Trapbreedte) = Deurbreedte(*uitgang);
                    th.deuren.push_back(uitgang->entiteit);
                } else {
                    v.Waarde(TIfcVeld::Trapbreedte) = Ontbreekt(verdiepingwaarden::Trapbreedte.Standaard,
                                                               "geen buitendeur van het trappenhuis gevonden");
                }
                const TIfcRuimte* vloer = nullptr;
                // A space without a storey is looked up at this floor's own height, so it normally
                // counts as lying here. There is no break: if several spaces qualify, the last is
                // used.
                for (const TIfcRuimte* r : groep.ruimtes)
                    if (r->oppervlakte && BouwlaagVan(model, r->bouwlaag, laag.hoogte) == vloeren[i])
                        vloer = r;
                if (vloer) {
                    TIfcVoorstelWaarde w = Gevonden(vloer->oppervlakte->waarde, vloer->oppervlakte->bron + " (" + vloer->naam + ")");
                    if (!vloer->oppervlakteReden.empty())
                        Schat(w, vloer->oppervlakteReden);
                    if (w.waarde < 1.0 || w.waarde > 500.0)
                        Schat(w, "onwaarschijnlijke oppervlakte " + Getal(w.waarde) + " m²");
                    v.Waarde(TIfcVeld::OppBovenBordes) = w;
                } else {
                    v.Waarde(TIfcVeld::OppBovenBordes) = Ontbreekt(verdiepingwaarden::OppBovenBordes.Standaard,
                                                                  "geen trappenhuisruimte met oppervlakte op deze bouwlaag");
                }
                // No reason is given, because these fields do not apply on the ground floor and
                // are never reported as missing there.
                v.Waarde(TIfcVeld::OppMiddenBordes) = Ontbreekt(verdiepingwaarden::OppMiddenBordes.Standaard, "");
                v.Waarde(TIfcVeld::AantalTreden) = Ontbreekt(verdiepingwaarden::AantalTreden.Standaard, "");
            } else {
                v.Waarde(TIfcVeld::OppBovenBordes) = Ontbreekt(verdiepingwaarden::OppBovenBordes.Standaard,
                                                              "het bordes voor de deur staat niet in IFC");
                // Every flight from this floor down to the floor below.
                const double onder = model.bouwlagen[static_cast<size_t>(vloeren[i - 1])].hoogte;
                const double boven = laag.hoogte;
                std::vector<TSteekInInterval> steken;
                for (const TIfcTrap* t : groep.trappen)
                    for (const TIfcSteek& s : t->steken)
                        if (s.z >= onder - Hoogtemarge && s.z < boven - Hoogtemarge)
                            steken.push_back({&s, t});
                TIfcVoorstelWaarde breedte = Ontbreekt(verdiepingwaarden::Trapbreedte.Standaard,
                                                       steken.empty() ? "geen trapsteek tussen deze en de onderliggende verdieping"
                                                                      : "de trapbreedte staat niet in de eigenschappen (alleen in de geometrie)");
                for (const TSteekInInterval& s : steken)
                    if (s.steek->breedte && breedte.status == TIfcStatus::Ontbreekt) {
                        breedte = Gevonden(s.steek->breedte->waarde, s.steek->breedte->bron);
                        if (breedte.waarde < 0.6 || breedte.waarde > 5.0)
                            Schat(breedte, "onwaarschijnlijke trapbreedte " + Getal(breedte.waarde) + " m");
                    }
                v.Waarde(TIfcVeld::Trapbreedte) = breedte;

                TIfcVoorstelWaarde treden = Ontbreekt(verdiepingwaarden::AantalTreden.Standaard,
                                                      "geen trapsteek tussen deze en de onderliggende verdieping");
                if (!steken.empty()) {
                    // Treads and rise are added up over all flights between the two floors. Two
                    // flights of 9 risers of 0.175 m, without a tread count of their own, give 8 +
                    // 8 = 16 treads and a rise of 3.15 m.
                    double aantal = 0.0, stijging = 0.0;
                    bool volledig = true, hoogteBekend = true;
                    std::string bron, reden;
                    for (const TSteekInInterval& s : steken) {
                        const TIfcSteek& k = *s.steek;
                        // The building definition counts treads, from this floor down to the
                        // floor below. A flight of n risers has n - 1 treads: its top step is the
                        // landing or floor it arrives on.
                        if (!k.treden && !k.optreden) {
                            // The other flights still count, but the total is then marked as an
                            // estimate below.
                            volledig = false;
                            continue;
                        }
                        if (k.treden) {
                            aantal += k.treden->waarde;
                            bron += (bron.empty() ? "" : " + ") + k.treden->bron;
                        } else {
                            // Kept at zero or more, so a flight with 0 risers does not take a
                            // tread off the total.
                            aantal += std::max(0.0, k.optreden->waarde - 1.0);
                            bron += (bron.empty() ? "" : " + ") + k.optreden->bron + " - 1";
                            reden += (reden.empty() ? "" : "; ") + std::string("aantal treden van #") +
                                     std::to_string(k.entiteit) + " " + k.naam +
                                     " ontbreekt: aantal optreden min één genomen";
                        }
                        // The rise needs both the number of risers and their height; if a flight
                        // lacks either, the comparison with the storey height is dropped.
                        if (k.optreden && k.optrede) {
                            stijging += k.optreden->waarde * k.optrede->waarde;
                            if (k.optrede->waarde < 0.12 || k.optrede->waarde > 0.23)
                                reden += (reden.empty() ? "" : "; ") + std::string("optrede ") + Getal(k.optrede->waarde, 3) +
                                         " m van #" + std::to_string(k.entiteit) + " ligt buiten 0,12-0,23 m";
                        } else {
                            hoogteBekend = false;
                        }
                        // Only reported, with no effect on the count. The limit is 5% of the
                        // property's value: against 0.175 m, an attribute of 0.18 passes and one
                        // of 0.19 gives a message.
                        if (k.optrede && k.optredeAttribuut &&
                            std::abs(k.optredeAttribuut->waarde - k.optrede->waarde) > 0.05 * k.optrede->waarde)
                            voorstel.meldingen.push_back(
                                "De trapsteek #" + std::to_string(k.entiteit) + " noemt zelf een optrede van " +
                                Getal(k.optredeAttribuut->waarde, 3) + " m (" + k.optredeAttribuut->bron +
                                "), zijn eigenschappen " + Getal(k.optrede->waarde, 3) +
                                " m; de eigenschappen zijn gebruikt.");
                    }
                    if (aantal > 0.0) {
                        treden = Gevonden(aantal, bron);
                        if (!reden.empty())
                            Schat(treden, reden);
                        if (!volledig)
                            Schat(treden, "niet elke trapsteek noemt zijn aantal treden");
                        const double verschil = boven - onder;
                        // The tolerance is 5% of the storey height but at least 0.1 m. Two flights
                        // of 8 risers of 0.175 m rise 2.80 m; between floors 3.00 m apart the
                        // difference of 0.20 exceeds 0.15, so the count becomes an estimate.
                        if (hoogteBekend && std::abs(stijging - verschil) > std::max(0.1, 0.05 * verschil))
                            Schat(treden, "optreden x optrede = " + Getal(stijging) + " m, maar de verdiepingen liggen " +
                                              Getal(verschil) + " m uit elkaar");
                        else if (!hoogteBekend)
                            Schat(treden, "de optrede ontbreekt: niet getoetst aan de verdiepingshoogte");
                    }
                }
                v.Waarde(TIfcVeld::AantalTreden) = treden;

                TIfcVoorstelWaarde midden = Ontbreekt(verdiepingwaarden::OppMiddenBordes.Standaard,
                                                      "geen bordesvloer tussen deze en de onderliggende verdieping");
                double som = 0.0;
                std::string bron, reden;
                for (const TIfcBordes& b : model.bordessen) {
                    // The margin applies inwards at both ends, so a slab level with either floor
                    // is not taken for an intermediate landing.
                    if (!b.oppervlakte || b.z <= onder + Hoogtemarge || b.z >= boven - Hoogtemarge || !InGroep(groep, b.x, b.y))
                        continue;
                    som += b.oppervlakte->waarde;
                    bron += (bron.empty() ? "" : " + ") + b.oppervlakte->bron;
                    if (!b.oppervlakteReden.empty())
                        reden = b.oppervlakteReden;
                }
                // The joined sources double as the sign that a landing was found; a sum of zero
                // would not tell that apart from none.
                if (!bron.empty()) {
                    midden = Gevonden(som, bron);
                    if (!reden.empty())
                        Schat(midden, reden);
                    if (som > 50.0)
                        Schat(midden, "onwaarschijnlijke oppervlakte " + Getal(som) + " m²");
                }
                v.Waarde(TIfcVeld::OppMiddenBordes) = midden;
            }

            // The ranges are applied before StelAantredeVoor, which copies the stair width and
            // must see the corrected one.
            BinnenBereik(v.Waarde(TIfcVeld::Deurbreedte), verdiepingwaarden::Deurbreedte);
            BinnenBereik(v.Waarde(TIfcVeld::Trapbreedte), verdiepingwaarden::Trapbreedte);
            BinnenBereik(v.Waarde(TIfcVeld::OppBovenBordes), verdiepingwaarden::OppBovenBordes);
            BinnenBereik(v.Waarde(TIfcVeld::OppMiddenBordes), verdiepingwaarden::OppMiddenBordes);
            BinnenBereik(v.Waarde(TIfcVeld::AantalTreden), verdiepingwaarden::AantalTreden);
            if (!beganeGrond)
                StelAantredeVoor(v);
            // A building definition holds a whole number of treads, while the model's counts are
            // summed as doubles. Rounding here makes the proposal show what will be stored.
            v.Waarde(TIfcVeld::AantalTreden).waarde = std::round(v.Waarde(TIfcVeld::AantalTreden).waarde);
            th.verdiepingen.push_back(std::move(v));
        }
        voorstel.trappenhuizen.push_back(std::move(th));
    }
    // Here an empty model only gives a message, so the proposal can still be shown;
    // VulProjectUitIfcVoorstel refuses it.
    if (model.bouwlagen.empty())
        voorstel.meldingen.push_back("Het IFC-bestand " + model.bestand + " heeft geen bouwlagen (IfcBuildingStorey).");
    if (model.trappen.empty())
        voorstel.meldingen.push_back("Het IFC-bestand " + model.bestand + " heeft geen trappen (IfcStair).");
    return voorstel;
}

void VulProjectUitIfcVoorstel(TProject& project, const TIfcModel& model, const TIfcVoorstel& voorstel,
                              std::uint8_t rekenMethode) {
    // The proposal must be made from this same model, since its floors are indices into
    // model.bouwlagen. All checks come before the first change to the project, so a refusal by one
    // of them leaves the project as it was.
    const int trappenhuizen = static_cast<int>(voorstel.trappenhuizen.size());
    const int verdiepingen = static_cast<int>(voorstel.vloeren.size());
    if (model.bouwlagen.empty())
        throw EIfcFout("Het IFC-bestand " + model.bestand + " heeft geen bouwlagen (IfcBuildingStorey); er is geen gebouw te maken.");
    if (trappenhuizen == 0)
        throw EIfcFout("Het IFC-bestand " + model.bestand + " heeft geen trappen (IfcStair); er is geen trappenhuis te maken.");
    if (verdiepingen < projectgrenzen::MinVerdiepingen || verdiepingen > projectgrenzen::MaxVerdiepingen)
        throw EIfcFout("Kies " + std::to_string(projectgrenzen::MinVerdiepingen) + " tot " +
                       std::to_string(projectgrenzen::MaxVerdiepingen) + " bouwlagen als verdieping; nu zijn het er " +
                       std::to_string(verdiepingen) + ".");
    if (trappenhuizen > projectgrenzen::MaxTrappenhuizen)
        throw EIfcFout("Het IFC-bestand " + model.bestand + " heeft meer dan " +
                       std::to_string(projectgrenzen::MaxTrappenhuizen) + " trappenhuizen.");
    // Only what a project file can hold: the names pass through its character set.
    const auto tekst = [](const std::string& t) { return AnsiNaarUtf8(Utf8NaarAnsi(t)); };
    // Receives the numbers of stairwells and floors that the loops below index by, so it has to
    // come before the building is filled.
    project.Bevestig(rekenMethode, trappenhuizen, verdiepingen);
    TGebouw& gebouw = project.Gebouw();
    for (int f = 0; f < verdiepingen; ++f) {
        const std::string& naam = model.bouwlagen[static_cast<size_t>(voorstel.vloeren[static_cast<size_t>(f)])].naam;
        // An unnamed storey leaves the floor name in the project alone.
        if (!naam.empty())
            gebouw.SetVerdiepingsnaam(f, tekst(naam));
    }
    for (int t = 0; t < trappenhuizen; ++t) {
        const TIfcVoorstelTrappenhuis& th = voorstel.trappenhuizen[static_cast<size_t>(t)];
        TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        definitie.SetNaam(tekst(th.naam));
        for (int f = 0; f < verdiepingen; ++f) {
            const TIfcVoorstelVerdieping& v = th.verdiepingen[static_cast<size_t>(f)];
            TTrapVerdDefinitie& d = definitie.Verdieping(f);
            const auto waarde = [&](TIfcVeld veld) { return v.Waarde(veld).waarde; };
            d.SetDeurbreedte(waarde(TIfcVeld::Deurbreedte));
            // Any value other than zero becomes 1, so the stored choice is 0 or 1 whatever double
            // the proposal holds.
            d.SetEnkeleDeur(static_cast<std::uint8_t>(waarde(TIfcVeld::EnkeleDeur) != 0.0));
            d.SetTrapbreedte(waarde(TIfcVeld::Trapbreedte));
            d.SetOppBovenBordes(waarde(TIfcVeld::OppBovenBordes));
            // Limited to 0 to 2 before the cast, so a value outside that range cannot wrap into
            // another choice.
            d.SetScheidingsType(static_cast<std::uint8_t>(std::clamp(waarde(TIfcVeld::ScheidingsType), 0.0, 2.0)));
            d.SetOpeningshoek(static_cast<std::uint8_t>(waarde(TIfcVeld::Openingshoek) != 0.0));
            // The ground floor has no flight below it: those keep the program's defaults.
            if (f == 0)
                continue;
            d.SetAantrede(waarde(TIfcVeld::Aantrede));
            d.SetOppMiddenBordes(waarde(TIfcVeld::OppMiddenBordes));
            d.SetAantalTreden(static_cast<std::int32_t>(std::lround(waarde(TIfcVeld::AantalTreden))));
        }
    }
    // The origin is added after the lines already present, which are read first and written back
    // together with the new one. The date is named only if the model has one.
    std::vector<std::string> regels = project.Projectgegevens().OverigeInfo();
    regels.push_back(tekst("Gebouw ingelezen uit het IFC-bestand " + model.bestand +
                           (model.datum.empty() ? std::string() : " van " + model.datum) + "."));
    project.Projectgegevens().SetOverigeInfoRegels(std::move(regels));
}
