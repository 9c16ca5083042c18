/*
 * Builds sample and benchmark projects in code and saves them as project files. Two static tables
 * pair a file name with a function that creates the project; the caller runs that function and
 * passes the result to SchrijfVoorbeeld. The samples follow a fixed order: NieuwProject confirms
 * the building and fills in the project data, the stairwell dimensions come next, then the
 * scenarios with persons and statuses, and Afgerond calculates last. The benchmark buildings skip
 * the dimensions and the calculation and vary only in size, persons, statuses and number of
 * scenarios.
 */
#include "cli/Voorbeeldprojecten.h"

#include "calc/AlleScenarios.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <initializer_list>

namespace {

// The dimensions of one stairwell on a range of floors above the ground floor.
struct TTrapMaten {
    // The values are passed as brace lists without names, so the order of the fields is part of
    // every call. {1.0, 1.2, 1.1, 4.5, 3.5, 17, ...} means door width 1.0, stair width 1.2,
    // Aantrede 1.1, upper landing 4.5, middle landing 3.5 and 17 treads.
    double deurbreedte;
    double trapbreedte;
    double aantrede;
    double oppBovenBordes;
    double oppMiddenBordes;
    int aantalTreden;
    std::uint8_t scheidingsType;
};

// The exit on the ground floor: exit door width (held in Trapbreedte) and floor area.
struct TUitgangMaten {
    // Also filled by position: {1.0, 1.2, 8.0, ...} is a door of 1.0 into the stairwell, an exit
    // of 1.2 and a floor area of 8.0.
    double deurbreedte;
    double uitgangbreedte;
    double oppVloer;
    std::uint8_t scheidingsType;
};

// Gives floors `van` up to and including `tot` the same dimensions. Both must exist in the
// building, and floor 0 is left to ZetBeganeGrond. Exceptions for a single floor have to be set
// after this call, or they are overwritten.
void ZetVerdiepingen(TTrappenhuisDefinitie& d, int van, int tot, const TTrapMaten& m) {
    for (int v = van; v <= tot; ++v) {
        TTrapVerdDefinitie& f = d.Verdieping(v);
        f.SetDeurbreedte(m.deurbreedte);
        f.SetTrapbreedte(m.trapbreedte);
        f.SetAantrede(m.aantrede);
        f.SetOppBovenBordes(m.oppBovenBordes);
        f.SetOppMiddenBordes(m.oppMiddenBordes);
        f.SetAantalTreden(m.aantalTreden);
        f.SetScheidingsType(m.scheidingsType);
    }
}

// The exit width goes into three fields and the floor area into two, on the floor as well as on
// the stairwell. Setting them together from one source keeps them equal. The number of treads and
// the middle landing are not touched.
void ZetBeganeGrond(TTrappenhuisDefinitie& d, const TUitgangMaten& m) {
    TTrapVerdDefinitie& f = d.Verdieping(0);
    f.SetDeurbreedte(m.deurbreedte);
    f.SetTrapbreedte(m.uitgangbreedte);
    f.SetAantrede(m.uitgangbreedte);
    f.SetOppBovenBordes(m.oppVloer);
    f.SetScheidingsType(m.scheidingsType);
    d.SetDeurbrUitg(m.uitgangbreedte);
    d.SetOppVloerTrappenh(m.oppVloer);
}

// Persons per floor, ground floor first.
void ZetPersonen(TTrappenhuis& t, std::initializer_list<int> personen) {
    // The position in the list is the floor number, so {0, 70, 75, 50, 70, 55} puts nobody on the
    // ground floor and 55 persons on floor 5. The list may not be longer than the number of
    // floors; floors beyond a shorter list keep the number they had.
    int v = 0;
    for (int aantal : personen)
        t.Verdieping(v++).SetAantPers(aantal);
}

// Gives one floor the same status in every stairwell of the scenario, so that a fire floor is
// threatened from all sides.
void ZetStatus(TScenario& s, int verdieping, std::uint8_t status) {
    for (int t = 0; t < s.AantalTrappenhuizen(); ++t)
        s.Trappenhuis(t).Verdieping(verdieping).SetStatus(status);
}

// Names the floors from 1 up, as in "1e verdieping"; the ground floor keeps its name. Special
// names must be set after this call.
void Rangtelwoorden(TGebouw& g) {
    for (int v = 1; v < g.AantalVerdiepingen(); ++v)
        g.SetVerdiepingsnaam(v, std::to_string(v) + "e verdieping");
}

// Filled by position with eleven texts in this order. `door` is used both for who created the
// project and for who last changed it.
struct TGegevens {
    const char* omschrijving;
    const char* projNummer;
    const char* omschrBouwwerk;
    const char* straatHuisnr;
    const char* postcode;
    const char* plaats;
    const char* door;
    const char* gecreeerdOp;
    const char* gewijzigdOp;
    const char* redenWijziging;
    const char* overigeInfo;
};

// Bevestig comes first because it gives the building its stairwells and layers; the callers then
// index into them and use Scenario(0) without adding it. The dates are fixed texts, so they do not
// depend on the day the program runs.
std::unique_ptr<TProject> NieuwProject(const TGegevens& g, std::uint8_t methode, int trappenhuizen, int lagen) {
    auto project = std::make_unique<TProject>();
    project->Bevestig(methode, trappenhuizen, lagen);
    TProjectgegevens& p = project->Projectgegevens();
    p.SetOmschrijving(g.omschrijving);
    p.SetProjNummer(g.projNummer);
    p.SetOmschrBouwwerk(g.omschrBouwwerk);
    p.SetStraatHuisnr(g.straatHuisnr);
    p.SetPostcode(g.postcode);
    p.SetPlaats(g.plaats);
    p.SetRedenWijziging(g.redenWijziging);
    p.SetOverigeInfo(g.overigeInfo);
    p.GecreeerdDoor = g.door;
    p.GecreeerdOp = g.gecreeerdOp;
    p.LaatstGewijzigdDoor = g.door;
    p.LaatstGewijzigdOp = g.gewijzigdOp;
    return project;
}

// Results as the user last saw them, and no change left to stamp on saving.
std::unique_ptr<TProject> Afgerond(std::unique_ptr<TProject> project) {
    // Needs the complete input, so this is the last step of each sample. Clearing the changed mark
    // comes after the calculation, so that nothing done before it leaves the project marked.
    BerekenAlleScenarios(*project, TTijdstapDetail::AlleenAantal);
    project->WisGewijzigd();
    return project;
}

// An office of six layers under the building regulation; a fire on the third floor with
// phased evacuation, and a fire in the entrance hall.
std::unique_ptr<TProject> Kantoor() {
    auto project = NieuwProject(
        {"Kantoorgebouw De Wissel, toets trappenhuizen", "ZA-2024-031", "Kantoorgebouw, 6 bouwlagen, 2 trappenhuizen",
         "Spoorwissel 14", "3812 RT", "Amersfoort", "m.vandijk", "4-3-2024 09:12:40", "18-3-2024 16:05:11",
         "Fasering trappenhuis Noord toegevoegd",
         "Gebruiksfunctie: kantoorfunctie.\nBezetting volgens opgave gebruiker, 1 persoon per 12 m2 vvo."},
        rekenmethode::Bbl, 2, 6);
    TGebouw& g = project->Gebouw();
    Rangtelwoorden(g);
    const char* namen[] = {"Trappenhuis Noord", "Trappenhuis Zuid"};
    // The loop relies on two stairwells and six layers, as confirmed above: floors 1 to 5 get the
    // stair dimensions, floor 0 the exit.
    for (int t = 0; t < 2; ++t) {
        TTrappenhuisDefinitie& d = g.TrappenhuisDefinitie(t);
        d.SetNaam(namen[t]);
        d.SetHoogteVerschilTrap(1);
        d.SetToetsMaxOntrTijd(0);
        ZetVerdiepingen(d, 1, 5, {1.0, 1.2, 1.1, 4.5, 3.5, 17, scheiding::R200B30});
        ZetBeganeGrond(d, {1.0, 1.2, 8.0, scheiding::R200B30});
    }
    // Only the ground floor of the second stairwell gets this setting, which makes the two
    // stairwells differ.
    g.TrappenhuisDefinitie(1).Verdieping(0).SetEnkeleDeur(1);

    TScenario& brand3 = g.Scenario(0);
    brand3.SetNaam("Brand 3e verdieping");
    brand3.SetBrandlocatie("Kantoortuin 3e verdieping, oostzijde");
    brand3.SetBeschrScenario("Brand in de kantoortuin. De 3e verdieping ontruimt eerst;\n"
                             "de 2e en 4e verdieping volgen na 1 minuut.");
    // Persons belong to the scenario and not to the building, so every scenario sets its own
    // numbers for each stairwell.
    ZetPersonen(brand3.Trappenhuis(0), {0, 70, 75, 50, 70, 55});
    ZetPersonen(brand3.Trappenhuis(1), {0, 65, 70, 45, 70, 60});
    // The fire floor is threatened and the floors directly below and above it, 2 and 4, are
    // influenced.
    ZetStatus(brand3, 3, status::Bedreigd);
    ZetStatus(brand3, 2, status::Beinvloed);
    ZetStatus(brand3, 4, status::Beinvloed);
    brand3.Trappenhuis(0).SetFaseringstijd(2);
    brand3.Trappenhuis(1).SetFaseringstijd(2);

    // The first scenario is finished before the second is added, so its reference is not needed
    // after the list of scenarios has grown.
    TScenario& entree = g.VoegScenarioToe();
    entree.SetNaam("Brand entreehal");
    entree.SetBrandlocatie("Entreehal begane grond");
    entree.SetBeschrScenario("Brand in de entreehal; de 1e verdieping wordt beïnvloed.");
    // Same occupancy as in the first scenario, except that the ground floor now holds 20 and 25
    // persons.
    ZetPersonen(entree.Trappenhuis(0), {20, 70, 75, 50, 70, 55});
    ZetPersonen(entree.Trappenhuis(1), {25, 65, 70, 45, 70, 60});
    ZetStatus(entree, 0, status::Bedreigd);
    ZetStatus(entree, 1, status::Beinvloed);
    return Afgerond(std::move(project));
}

// A residential tower of twelve layers under NEN 6089, annex E column "B".
std::unique_ptr<TProject> Woontoren() {
    auto project = NieuwProject(
        {"Woontoren Horizon", "2023-118", "Woongebouw met 11 woonlagen boven een commerciële plint",
         "Havenkade 201", "3024 PD", "Rotterdam", "s.bakker", "12-10-2023 14:30:00", "2-2-2024 11:47:09",
         "Aantallen personen na herziening plattegronden", "Woonfunctie, 4 woningen per laag per trappenhuis."},
        rekenmethode::Nen6089, 2, 12);
    TGebouw& g = project->Gebouw();
    Rangtelwoorden(g);
    // Replaces the name Rangtelwoorden has just given to floor 1, so the order of these two calls
    // matters.
    g.SetVerdiepingsnaam(1, "1e verdieping (plint)");
    const char* namen[] = {"Trappenhuis A", "Trappenhuis B"};
    for (int t = 0; t < 2; ++t) {
        TTrappenhuisDefinitie& d = g.TrappenhuisDefinitie(t);
        d.SetNaam(namen[t]);
        d.SetBBKolomAB(1);
        d.SetToetsMaxOntrTijd(1);
        ZetVerdiepingen(d, 1, 11, {0.9, 1.1, 1.1, 3.0, 3.0, 18, scheiding::R200B30});
        ZetBeganeGrond(d, {0.9, 1.1, 6.0, scheiding::R200B30});
    }
    // The shops on the first floor have their own wider door into stairwell A.
    g.TrappenhuisDefinitie(0).Verdieping(1).SetDeurbreedte(1.2);
    // The door width and separation type of this floor must be set after the loop, because
    // ZetVerdiepingen writes both for floors 1 to 11.
    g.TrappenhuisDefinitie(0).Verdieping(1).SetScheidingsType(scheiding::Ra);

    TScenario& brand8 = g.Scenario(0);
    brand8.SetNaam("Brand woning 8e verdieping");
    brand8.SetBrandlocatie("Woning 8.03");
    for (int t = 0; t < 2; ++t) {
        // Twelve numbers for twelve layers. Floor 1 has 45 persons for stairwell A and 10 for B,
        // floors 2 to 9 have 12 each, floor 10 has 10 and floor 11 has 8.
        ZetPersonen(brand8.Trappenhuis(t), {0, t == 0 ? 45 : 10, 12, 12, 12, 12, 12, 12, 12, 12, 10, 8});
    }
    ZetStatus(brand8, 8, status::Bedreigd);
    ZetStatus(brand8, 7, status::Beinvloed);
    ZetStatus(brand8, 9, status::Beinvloed);

    TScenario& plint = g.VoegScenarioToe();
    plint.SetNaam("Brand winkel plint");
    plint.SetBrandlocatie("Winkelunit 1e verdieping");
    plint.SetBeschrScenario("Brand in de winkel; trappenhuis A gefaseerd.");
    for (int t = 0; t < 2; ++t)
        ZetPersonen(plint.Trappenhuis(t), {0, t == 0 ? 45 : 10, 12, 12, 12, 12, 12, 12, 12, 12, 10, 8});
    // With the fire on floor 1 only the floor above is marked as influenced; the ground floor,
    // which has no persons in this scenario, keeps its status.
    ZetStatus(plint, 1, status::Bedreigd);
    ZetStatus(plint, 2, status::Beinvloed);
    // Phasing applies to stairwell A alone, so the results of the two stairwells can be compared
    // within one scenario.
    plint.Trappenhuis(0).SetFaseringstijd(3);
    return Afgerond(std::move(project));
}

// A conference centre: an assembly function of more than 200 persons per stairwell on the
// hall floor, under the building regulation.
std::unique_ptr<TProject> Congrescentrum() {
    auto project = NieuwProject(
        {"Congrescentrum De Veste", "2024-007", "Congres- en evenementencentrum, 5 bouwlagen",
         "Vestingplein 3", "5211 KL", "'s-Hertogenbosch", "r.hendriks", "15-1-2024 10:00:00",
         "22-1-2024 15:31:54", "", "Grote zaal 2e verdieping: 750 zitplaatsen."},
        rekenmethode::Bbl, 3, 5);
    TGebouw& g = project->Gebouw();
    Rangtelwoorden(g);
    g.SetVerdiepingsnaam(2, "2e verdieping (grote zaal)");
    const char* namen[] = {"Trappenhuis West", "Trappenhuis Midden", "Trappenhuis Oost"};
    for (int t = 0; t < 3; ++t) {
        TTrappenhuisDefinitie& d = g.TrappenhuisDefinitie(t);
        d.SetNaam(namen[t]);
        d.SetHoogteVerschilTrap(1);
        ZetVerdiepingen(d, 1, 4, {1.2, 1.3, 1.2, 6.0, 4.0, 18, scheiding::R200B30});
        ZetBeganeGrond(d, {1.2, 1.4, 10.0, scheiding::R200B30});
        d.SetEnkeleDeurUitgang(1);
        // Covers the ground floor too. The bound 5 is the number of layers passed to NieuwProject
        // and has to change with it.
        for (int v = 0; v < 5; ++v)
            d.Verdieping(v).SetEnkeleDeur(1);
        // The hall floor and the floor below it are marked, the ones with 240 to 260 and 120
        // persons per stairwell.
        d.Verdieping(2).SetBijeenkomstFunctie(1);
        d.Verdieping(1).SetBijeenkomstFunctie(1);
    }

    TScenario& zaal = g.Scenario(0);
    zaal.SetNaam("Brand grote zaal");
    zaal.SetBrandlocatie("Podium grote zaal");
    // The hall's occupancy by stairwell: 260 + 240 + 250 = 750, the number of seats given in the
    // project data. Both scenarios use it.
    const int zaalBezetting[] = {260, 240, 250};
    for (int t = 0; t < 3; ++t)
        ZetPersonen(zaal.Trappenhuis(t), {0, 120, zaalBezetting[t], 60, 40});
    ZetStatus(zaal, 2, status::Bedreigd);
    ZetStatus(zaal, 1, status::Beinvloed);
    ZetStatus(zaal, 3, status::Beinvloed);

    TScenario& foyer = g.VoegScenarioToe();
    foyer.SetNaam("Brand foyer");
    foyer.SetBrandlocatie("Foyer begane grond");
    // Same occupancy as for the fire in the hall, plus 80 persons per stairwell on the ground
    // floor, where this fire is.
    for (int t = 0; t < 3; ++t)
        ZetPersonen(foyer.Trappenhuis(t), {80, 120, zaalBezetting[t], 60, 40});
    ZetStatus(foyer, 0, status::Bedreigd);
    ZetStatus(foyer, 1, status::Beinvloed);
    return Afgerond(std::move(project));
}

// A school with an evacuation drill without any threat, judged on the total evacuation time
// of each stairwell, and a fire in a science room.
std::unique_ptr<TProject> School() {
    auto project = NieuwProject(
        {"Scholengemeenschap Het Baken, nieuwbouw", "2024-052", "Onderwijsgebouw, 4 bouwlagen",
         "Bakenlaan 40", "8232 AZ", "Lelystad", "e.mulder", "6-5-2024 08:45:00", "6-5-2024 13:20:37",
         "", "Onderwijsfunctie; bezetting volgens lesrooster, piek 4e lesuur."},
        rekenmethode::Bbl, 2, 4);
    TGebouw& g = project->Gebouw();
    Rangtelwoorden(g);
    // The two stairwells differ in nearly every dimension, so they are set one by one instead of
    // in a loop.
    TTrappenhuisDefinitie& hoofd = g.TrappenhuisDefinitie(0);
    hoofd.SetNaam("Hoofdtrappenhuis");
    hoofd.SetToetsMaxOntrTijd(0);
    ZetVerdiepingen(hoofd, 1, 3, {1.2, 1.4, 1.3, 5.0, 4.0, 16, scheiding::Ra});
    ZetBeganeGrond(hoofd, {1.2, 1.4, 9.0, scheiding::Ra});
    hoofd.SetEnkeleDeurUitgang(1);
    TTrappenhuisDefinitie& nood = g.TrappenhuisDefinitie(1);
    nood.SetNaam("Noodtrappenhuis");
    nood.SetToetsMaxOntrTijd(0);
    ZetVerdiepingen(nood, 1, 3, {0.85, 0.9, 0.9, 2.5, 2.0, 16, scheiding::Ra});
    // The exit of 0.85 is narrower than the stair of 0.9 above it, unlike in the main stairwell,
    // where both are 1.4.
    ZetBeganeGrond(nood, {0.85, 0.85, 3.0, scheiding::Ra});

    TScenario& oefening = g.Scenario(0);
    oefening.SetNaam("Ontruimingsoefening");
    oefening.SetBeschrScenario("Volledige ontruiming zonder brand; toets op de ontruimingstijd.");
    // No fire location or status is set here, because a status on a floor would turn the drill
    // into a scenario with a threat.
    ZetPersonen(oefening.Trappenhuis(0), {60, 180, 200, 160});
    ZetPersonen(oefening.Trappenhuis(1), {0, 190, 210, 180});

    TScenario& lokaal = g.VoegScenarioToe();
    lokaal.SetNaam("Brand scheikundelokaal");
    lokaal.SetBrandlocatie("Lokaal 2.14");
    // Repeats the numbers of the drill, so the difference between the two scenarios lies in the
    // statuses alone.
    ZetPersonen(lokaal.Trappenhuis(0), {60, 180, 200, 160});
    ZetPersonen(lokaal.Trappenhuis(1), {0, 190, 210, 180});
    ZetStatus(lokaal, 2, status::Bedreigd);
    ZetStatus(lokaal, 1, status::Beinvloed);
    ZetStatus(lokaal, 3, status::Beinvloed);
    return Afgerond(std::move(project));
}

// Keeps the stairwell dimensions that a confirmed building starts with and puts the same number of
// persons on every floor, the ground floor included. The project is returned without results, so
// calculating it is left to whoever opens the file.
std::unique_ptr<TProject> Benchgebouw(int lagen, int trappenhuizen, int personen, bool fasering) {
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Bbl, trappenhuizen, lagen);
    TScenario& scenario = project->Gebouw().Scenario(0);
    for (int t = 0; t < trappenhuizen; ++t)
        for (int v = 0; v < lagen; ++v)
            scenario.Trappenhuis(t).Verdieping(v).SetAantPers(personen);
    if (fasering) {
        // Only the first stairwell gets a threat and phasing, on the middle floor: with 40 layers
        // that is floor 20. The other stairwells keep their initial status.
        scenario.Trappenhuis(0).Verdieping(lagen / 2).SetStatus(status::Bedreigd);
        scenario.Trappenhuis(0).SetFaseringstijd(3);
    }
    return project;
}

// 40 layers, 8 stairwells and 300 persons per floor and stairwell, 96,000 persons in all.
std::unique_ptr<TProject> Toren() { return Benchgebouw(40, 8, 300, true); }
// 100 layers and 100 stairwells with 9999 persons each time, which comes to 99,990,000 persons.
std::unique_ptr<TProject> Maximaal() { return Benchgebouw(100, 100, 9999, false); }

// Buildings for the report: several scenarios, the even ones with a fire on a floor of every
// stairwell (waiting-time tables), the odd ones without threat (evacuation-time tables).
std::unique_ptr<TProject> Rapportgebouw(int lagen, int trappenhuizen, int scenarios, int personen) {
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Bbl, trappenhuizen, lagen);
    TGebouw& g = project->Gebouw();
    for (int i = 0; i < scenarios; ++i) {
        // A confirmed building already has its first scenario, so only the later ones are added
        // and the total equals `scenarios`.
        TScenario& scenario = i == 0 ? g.Scenario(0) : g.VoegScenarioToe();
        scenario.SetNaam("Scenario " + std::to_string(i + 1));
        for (int t = 0; t < trappenhuizen; ++t) {
            for (int v = 0; v < lagen; ++v)
                scenario.Trappenhuis(t).Verdieping(v).SetAantPers(personen);
            if (i % 2 == 0) {
                // The fire floor moves up one with each stairwell and wraps round at the top, so
                // the tables differ from stairwell to stairwell. With 8 layers, scenario index 2
                // and stairwell 1 give floor 3.
                const int brand = (i + t) % lagen;
                scenario.Trappenhuis(t).Verdieping(brand).SetStatus(status::Bedreigd);
                // A fire on the top floor has no floor above it to influence. With 100 layers this
                // happens at index 0 in stairwell 99.
                if (brand + 1 < lagen)
                    scenario.Trappenhuis(t).Verdieping(brand + 1).SetStatus(status::Beinvloed);
            }
        }
        // The location names the fire floor of stairwell 0, where (i + t) % lagen equals i %
        // lagen; the other stairwells have theirs higher or wrapped round.
        if (i % 2 == 0)
            scenario.SetBrandlocatie("Verdieping " + std::to_string(i % lagen));
    }
    return project;
}

// Three scenarios: index 0 and 2 with a threat, index 1 without.
std::unique_ptr<TProject> Typisch() { return Rapportgebouw(8, 2, 3, 100); }
// Ten scenarios, five of each kind, on 100 layers and 100 stairwells.
std::unique_ptr<TProject> RapportMaximaal() { return Rapportgebouw(100, 100, 10, 50); }
// The same building with two scenarios, which is the smallest number that still gives one of each
// kind.
std::unique_ptr<TProject> RapportTweeScenarios() { return Rapportgebouw(100, 100, 2, 50); }

} // namespace

// The table holds functions, not projects, so a building exists only once the caller invokes
// `maak`. It is created at the first call and lives until the program ends, so the returned
// reference stays valid.
const std::vector<TVoorbeeld>& Voorbeeldprojecten() {
    static const std::vector<TVoorbeeld> voorbeelden{
        {"kantoor-de-wissel.zlk", Kantoor},
        {"woontoren-horizon.zlk", Woontoren},
        {"congrescentrum-de-veste.zlk", Congrescentrum},
        {"school-het-baken.zlk", School},
    };
    return voorbeelden;
}

// These projects are large, so building them one at a time through `maak` keeps the list itself
// cheap to ask for.
const std::vector<TVoorbeeld>& Benchmarkprojecten() {
    static const std::vector<TVoorbeeld> projecten{{"toren.zlk", Toren},
                                                   {"maximaal.zlk", Maximaal},
                                                   {"typisch.zlk", Typisch},
                                                   {"rapport-maximaal.zlk", RapportMaximaal},
                                                   {"rapport-2-scenarios.zlk", RapportTweeScenarios}};
    return projecten;
}

// The benchmark projects do not pass through Afgerond, so the changed mark is cleared here as
// well. It must happen before saving, so that the project is saved as unchanged.
void SchrijfVoorbeeld(TProject& project, const std::string& bestandsnaam) {
    project.WisGewijzigd();
    project.SaveToFile(bestandsnaam);
}
