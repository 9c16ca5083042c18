// zelk-cli bezetting as a separate process: its exit codes, the tables and the JSON, which
// must give what the core's search gives.
#include "CliUitvoering.h"
#include "JsonLezer.h"

#include "calc/MaximaleBezetting.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Folder of the example projects, fixed at compile time by the macro.
const fs::path Voorbeelden = ZELK_EXAMPLES_DIR;

// Loads the file the program was given a second time, inside the test, so that the expected
// answers come from the core itself. The caller owns the project and must keep it while using
// references to its building.
std::unique_ptr<TProject> Open(const fs::path& pad) {
    auto project = std::make_unique<TProject>();
    project->LoadFromFile(pad.string());
    return project;
}

// Two stairwells, one scenario; the flight of the second stairwell's floor 2 holds nobody.
std::string OnberekenbaarProject(const fs::path& pad) {
    // Without a middle landing and with a single tread that flight has no room, while the 20
    // persons above still have to pass it. The stairwell has index 1, which the messages call
    // "Trappenhuis 2". The path is returned as text, ready to serve as an argument.
    TProject project;
    project.Bevestig(rekenmethode::Nen6089, 2, 3);
    for (int t = 0; t < 2; ++t)
        for (int v = 0; v < 3; ++v)
            project.Gebouw().Scenario(0).Trappenhuis(t).Verdieping(v).SetAantPers(20);
    project.Gebouw().TrappenhuisDefinitie(1).Verdieping(2).SetOppMiddenBordes(0.0);
    project.Gebouw().TrappenhuisDefinitie(1).Verdieping(2).SetAantalTreden(1);
    project.SaveToFile(pad.string());
    return pad.string();
}

} // namespace

TEST(BezettingCli, ExitCodesAndMessages) {
    TijdelijkeMap map;
    const std::string kantoor = (Voorbeelden / "kantoor-de-wissel.zlk").string();
    const std::string onberekenbaar = OnberekenbaarProject(map.Pad() / "onberekenbaar.zlk");
    const std::string onbevestigd = (map.Pad() / "onbevestigd.zlk").string();
    // Saved without Bevestig, for the case of a building that is not confirmed yet.
    TProject().SaveToFile(onbevestigd);
    // An empty `inUit` or `inFout` demands nothing, since searching for an empty text succeeds at
    // position 0.
    struct Geval {
        std::vector<std::string> argumenten;
        int code;
        std::string inUit;
        std::string inFout;
    };
    // Code 2 stands for a wrong command line, 1 for a request that cannot be met (file or scenario
    // not found, no calculation possible) and 0 for an answer, which includes the unconfirmed
    // building. Help wins even after a file name. The name with a trailing space shows that the
    // choice is not trimmed. A stairwell that cannot be calculated still gets its reason in the
    // output, besides the error text.
    const Geval gevallen[] = {
        {{"--help"}, 0, "zelk-cli bezetting BESTAND.zlk [--scenario N] [--json]", ""},
        {{"bezetting", kantoor, "--help"}, 0, "zelk-cli bezetting", ""},
        {{"bezetting"}, 2, "", "Geen projectbestand"},
        {{"bezetting", kantoor, "--save", "x.zlk"},
         2,
         "",
         "Onbekende optie voor bezetting: --save"},
        {{"bezetting", kantoor, "--scenario"}, 2, "", "Optie --scenario verwacht een waarde."},
        {{"bezetting", (map.Pad() / "ontbreekt.zlk").string()}, 1, "", "niet gevonden"},
        {{"bezetting", kantoor, "--scenario", "9"},
         1,
         "",
         "Geen scenario 9 in het project (1 tot en met 2"},
        {{"bezetting", kantoor, "--scenario", "Brand entreehal"},
         0,
         "Scenario: Brand entreehal",
         ""},
        {{"bezetting", kantoor, "--scenario", "BRAND entreeHAL"},
         0,
         "Scenario: Brand entreehal",
         ""},
        {{"bezetting", kantoor, "--scenario", "Brand entreehal "},
         1,
         "",
         "Geen scenario Brand entreehal  in het project"},
        {{"bezetting", onbevestigd}, 0, "", "het gebouw is nog niet bevestigd"},
        {{"bezetting", onberekenbaar},
         1,
         "Geen maximale bezetting: Berekening van Trappenhuis 2 niet mogelijk",
         "zelk-cli: Scenario 1: Berekening van Trappenhuis 2 niet mogelijk"},
        {{"bezetting", onberekenbaar, "--json"},
         1,
         "\"reden\": \"Berekening van Trappenhuis 2 niet mogelijk",
         "Berekening van Trappenhuis 2 niet mogelijk"},
    };
    for (const Geval& g : gevallen) {
        const Uitvoering u = VoerCliUit(g.argumenten, map.Pad());
        // The arguments are joined only to show in a failure which case it was.
        std::string args;
        for (const auto& a : g.argumenten)
            args += a + " ";
        EXPECT_EQ(u.code, g.code) << args << "\n" << u.fout;
        EXPECT_NE(u.uit.find(g.inUit), std::string::npos) << args << "\n" << u.uit;
        EXPECT_NE(u.fout.find(g.inFout), std::string::npos) << args << "\n" << u.fout;
    }
}

TEST(BezettingCli, TheTableShowsEveryStairwellFloorTheReserveAndTheGoverningScenario) {
    TijdelijkeMap map;
    const fs::path pad = Voorbeelden / "kantoor-de-wissel.zlk";
    const Uitvoering u = VoerCliUit({"bezetting", pad.string()}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    auto project = Open(pad);
    const TGebouw& g = project->Gebouw();
    for (int s = 0; s < g.AantalScenarios(); ++s) {
        const TBezettingsAnalyse a = AnalyseerBezetting(*project, s);
        // Name, verdict and reserve are searched as one text, so they must follow each other
        // directly and belong to the same scenario; separate searches could be satisfied by lines
        // of different scenarios.
        EXPECT_NE(u.uit.find("Scenario: " + g.Scenario(s).Naam() +
                             "\nOordeel: " + (a.voldoet ? "Voldoet\n" : "Voldoet niet\n") +
                             ReserveTekst(a)),
                  std::string::npos)
            << u.uit;
        for (const TTrappenhuisMaxima& t : a.trappenhuizen)
            for (const TVerdiepingMaximum& m : t.verdiepingen)
                if (m.heeftBeperking) {
                    // The maximum and its limiting check must stand in one row, two spaces apart.
                    // Floors without a limiting check are passed over here.
                    EXPECT_NE(u.uit.find(std::to_string(m.max) + "  " + m.beperking.tekst),
                              std::string::npos)
                        << m.beperking.tekst;
                }
    }
    EXPECT_NE(u.uit.find("\nMaatgevend\n"), std::string::npos);
}

TEST(BezettingCli, JsonIsShapedLikeCalcAndGivesTheSearchsAnswers) {
    TijdelijkeMap map;
    const fs::path pad = Voorbeelden / "kantoor-de-wissel.zlk";
    const Uitvoering u = VoerCliUit({"bezetting", pad.string(), "--json"}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    const JsonWaarde json = JsonLezer::Lees(u.uit);
    auto project = Open(pad);
    const TGebouw& g = project->Gebouw();
    using Sleutels = std::vector<std::string>;
    // Compared as a complete list, so an extra key fails just like a missing one.
    EXPECT_EQ(json.Sleutels(), (Sleutels{"scenarios", "maatgevend"}));
    ASSERT_EQ(json["scenarios"].lijst.size(), static_cast<size_t>(g.AantalScenarios()));
    std::vector<TBezettingsAnalyse> analyses;
    for (int s = 0; s < g.AantalScenarios(); ++s) {
        // Kept for all scenarios because Maatgevend, further down, needs them together.
        analyses.push_back(AnalyseerBezetting(*project, s));
        // Refers to an element of the vector, so it is valid only until the next push_back, which
        // comes in the next round.
        const TBezettingsAnalyse& a = analyses.back();
        const JsonWaarde& sj = json["scenarios"][static_cast<size_t>(s)];
        EXPECT_EQ(sj.Sleutels(),
                  (Sleutels{"naam", "reden", "voldoet", "reservePercentage", "reserveTekst",
                            "benodigdeMaten", "trappenhuizen", "totalen"}));
        EXPECT_EQ(sj["naam"].tekst, g.Scenario(s).Naam());
        // The key is present even when the calculation succeeds, and then holds null. Only a
        // scenario that cannot be calculated gives a text here.
        EXPECT_EQ(sj["reden"].soort, JsonWaarde::Soort::Null);
        EXPECT_EQ(sj["voldoet"].waarheid, a.voldoet);
        EXPECT_EQ(sj["reservePercentage"].getal, a.reservePercentage);
        EXPECT_EQ(sj["reserveTekst"].tekst, ReserveTekst(a));
        EXPECT_EQ(sj["benodigdeMaten"].lijst.size(), a.benodigdeMaten.size());
        ASSERT_EQ(sj["trappenhuizen"].lijst.size(), static_cast<size_t>(g.AantalTrappenhuizen()));
        for (int t = 0; t < g.AantalTrappenhuizen(); ++t) {
            const JsonWaarde& tj = sj["trappenhuizen"][static_cast<size_t>(t)];
            EXPECT_EQ(tj["naam"].tekst, g.TrappenhuisDefinitie(t).Naam());
            // Floors as calc --json lists them: the ground floor first, without a maximum.
            const JsonWaarde& vloeren = tj["verdiepingen"];
            ASSERT_EQ(vloeren.lijst.size(), static_cast<size_t>(g.AantalVerdiepingen()));
            EXPECT_EQ(vloeren[0]["naam"].tekst, g.Verdiepingsnaam(0));
            EXPECT_EQ(vloeren[0]["max"].soort, JsonWaarde::Soort::Null);
            for (int v = 1; v < g.AantalVerdiepingen(); ++v) {
                const JsonWaarde& vj = vloeren[static_cast<size_t>(v)];
                // The analysis starts at floor 1 and the JSON at the ground floor, hence the shift
                // by one: floor 2 is `vloeren[2]` but `verdiepingen[1]`.
                const TVerdiepingMaximum& m = a.trappenhuizen[static_cast<size_t>(t)]
                                                  .verdiepingen[static_cast<size_t>(v - 1)];
                EXPECT_EQ(vj.Sleutels(),
                          (Sleutels{"naam", "huidig", "max", "aanZoekGrens", "beperkendeToets"}));
                EXPECT_EQ(vj["naam"].tekst, g.Verdiepingsnaam(v));
                EXPECT_EQ(vj["huidig"].getal, m.huidig);
                // A negative maximum means that there is none. The JSON gives null for it, so a
                // reader never meets the internal negative value.
                if (m.max < 0) {
                    EXPECT_EQ(vj["max"].soort, JsonWaarde::Soort::Null);
                } else {
                    EXPECT_EQ(vj["max"].getal, m.max);
                }
                // A maximum that reaches the limit of the search is only a lower bound; this flag
                // tells it apart from a maximum that was really found.
                EXPECT_EQ(vj["aanZoekGrens"].waarheid, m.max >= BezettingZoekGrens);
                if (!m.heeftBeperking) {
                    EXPECT_EQ(vj["beperkendeToets"].soort, JsonWaarde::Soort::Null);
                    // Nothing to compare beyond the null; the fields below exist only when a check
                    // limits the floor.
                    continue;
                }
                const JsonWaarde& bj = vj["beperkendeToets"];
                EXPECT_EQ(bj["tekst"].tekst, m.beperking.tekst);
                // The limiting check carries its own stairwell index, so the name is looked up
                // through that and not through `t`.
                EXPECT_EQ(bj["trappenhuis"].tekst,
                          g.TrappenhuisDefinitie(m.beperking.trappenhuis).Naam());
                EXPECT_EQ(bj["tijd"].getal, m.beperking.tijd);
                EXPECT_EQ(bj["tijdTekst"].tekst, TijdTekst(m.beperking.tijd));
                EXPECT_EQ(bj["max"].getal, m.beperking.max);
            }
        }
    }
    // Works across the scenarios, so it can run only now that every analysis is in. Its rows are
    // compared by position, so their order counts too.
    const std::vector<TMaatgevend> maatgevend = Maatgevend(analyses);
    ASSERT_EQ(json["maatgevend"].lijst.size(), maatgevend.size());
    for (size_t i = 0; i < maatgevend.size(); ++i) {
        const JsonWaarde& mj = json["maatgevend"][i];
        EXPECT_EQ(mj["verdieping"].tekst, g.Verdiepingsnaam(maatgevend[i].verdieping));
        EXPECT_EQ(mj["max"].getal, maatgevend[i].max);
        EXPECT_EQ(mj["scenario"].tekst, g.Scenario(maatgevend[i].scenario).Naam());
    }
}

namespace {

// Two stairwells of three floors, 20 persons on every floor; `aanpassen` sets the scenario.
std::string KleinProject(const fs::path& pad, const std::function<void(TScenario&)>& aanpassen) {
    TProject project;
    project.Bevestig(rekenmethode::Nen6089, 2, 3);
    TGebouw& g = project.Gebouw();
    g.SetVerdiepingsnaam(1, "1e verdieping");
    g.SetVerdiepingsnaam(2, "2e verdieping");
    for (int t = 0; t < 2; ++t)
        for (int v = 0; v < 3; ++v)
            g.Scenario(0).Trappenhuis(t).Verdieping(v).SetAantPers(20);
    // Called after the default persons are set and before saving, so an adjustment can override
    // them and ends up in the file that the program reads.
    aanpassen(g.Scenario(0));
    project.SaveToFile(pad.string());
    return pad.string();
}

} // namespace

// The marks of the totals and the texts the window and the report share: a total that counts a
// stairwell without maximum as 0 carries "*" and the footnote, in the scenario's table and in
// "Maatgevend"; a sum of floors at the search's limit reads "≥ <sum>"; a scenario without
// persons says it has no reserve; where no single size helps, the shared sentence says so.
TEST(BezettingCli, TotalsMarksAndSharedTexts) {
    TijdelijkeMap map;
    // `naam` also serves as the file name and as the trace in failures, so it has to be unique and
    // fit for a file name.
    struct Geval {
        const char* naam;
        std::function<void(TScenario&)> aanpassen;
        std::vector<std::string> inUit;
        std::vector<std::string> nietInUit;
    };
    const std::string voetnoot = ZonderMaximumVoetnoot();
    // The indents tell the two footnotes apart: four spaces in the scenario's table, two under
    // "Maatgevend". The leading line break in the second text keeps it from matching inside the
    // first. "≥ 1" pins only the first digit of a sum: two stairwells at 9999 would give 19998.
    // Forbidding "*" altogether shows that no total lacks a maximum there.
    const std::vector<Geval> gevallen{
        {"beide-te-vol",
         [](TScenario& s) {
             // Both stairwells get the same overload; with only one of them changed, the other
             // could still offer a size that helps.
             for (int t = 0; t < 2; ++t) {
                 s.Trappenhuis(t).Verdieping(2).SetStatus(status::Bedreigd);
                 s.Trappenhuis(t).Verdieping(2).SetAantPers(400);
             }
         },
         {"    " + voetnoot + "\n", "\n  " + voetnoot + "\n",
          "    " + GeenBenodigdeMaatTekst() + "\n"},
         {}},
        {"zoekgrens",
         [](TScenario& s) { s.Trappenhuis(0).Verdieping(1).SetStatus(status::Bedreigd); },
         {"≥ 9999", "≥ 1"},
         {voetnoot, "*"}},
        {"leeg",
         [](TScenario& s) {
             // Clears the 20 persons that KleinProject put on every floor, the ground floor
             // included.
             for (int t = 0; t < 2; ++t)
                 for (int v = 0; v < 3; ++v)
                     s.Trappenhuis(t).Verdieping(v).SetAantPers(0);
             s.Trappenhuis(0).Verdieping(2).SetStatus(status::Bedreigd);
         },
         {"Geen personen ingevoerd: er is geen bezettingsreserve te bepalen\n"},
         {"900 %"}},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const std::string pad =
            KleinProject(map.Pad() / (std::string(geval.naam) + ".zlk"), geval.aanpassen);
        const Uitvoering u = VoerCliUit({"bezetting", pad}, map.Pad());
        // Ends the whole test, later cases included, as there is no output left worth searching.
        ASSERT_EQ(u.code, 0) << u.fout;
        for (const std::string& tekst : geval.inUit)
            EXPECT_NE(u.uit.find(tekst), std::string::npos) << tekst << "\n" << u.uit;
        for (const std::string& tekst : geval.nietInUit)
            EXPECT_EQ(u.uit.find(tekst), std::string::npos) << tekst << "\n" << u.uit;

        // Every total and governing row as the core writes it, and the marks in the JSON.
        auto project = Open(pad);
        // KleinProject makes one scenario, so this single analysis is all that Maatgevend needs.
        const std::vector<TBezettingsAnalyse> analyses{AnalyseerBezetting(*project, 0)};
        for (const TVerdiepingTotaal& t : analyses[0].totalen)
            EXPECT_NE(u.uit.find(TotaalTekst(t.max, t.aanZoekGrens, t.zonderMaximum)),
                      std::string::npos);
        // A second run on the same file, to check that the marks which the table shows as "≥" and
        // "*" come back in the JSON as separate flags.
        const Uitvoering j = VoerCliUit({"bezetting", pad, "--json"}, map.Pad());
        ASSERT_EQ(j.code, 0) << j.fout;
        const JsonWaarde json = JsonLezer::Lees(j.uit);
        EXPECT_EQ(json["scenarios"][0]["reserveTekst"].tekst, ReserveTekst(analyses[0]));
        const std::vector<TMaatgevend> maatgevend = Maatgevend(analyses);
        ASSERT_EQ(json["maatgevend"].lijst.size(), maatgevend.size());
        for (size_t i = 0; i < maatgevend.size(); ++i) {
            EXPECT_EQ(json["maatgevend"][i]["zonderMaximum"].waarheid, maatgevend[i].zonderMaximum);
            EXPECT_EQ(json["maatgevend"][i]["aanZoekGrens"].waarheid, maatgevend[i].aanZoekGrens);
        }
    }
}

// A name is matched exactly first; only where none matches do capitals not count, and then
// only when they pick out one scenario.
TEST(BezettingCli, AScenarioByNameExactFirstThenWithoutCapitals) {
    TijdelijkeMap map;
    const std::string pad = KleinProject(map.Pad() / "namen.zlk", [](TScenario& s) {
        s.SetNaam("Brand trappenhuis");
    });
    {
        // Reopens the file to add three copies of the first scenario, each renamed at once through
        // the returned reference. Two names now differ only in capitals.
        TProject project;
        project.LoadFromFile(pad);
        TGebouw& g = project.Gebouw();
        g.DupliceerScenario(0).SetNaam("BRAND trappenhuis");
        g.DupliceerScenario(0).SetNaam("Ontruiming");
        g.DupliceerScenario(0).SetNaam("Étage");
        project.SaveToFile(pad);
    }
    struct Geval {
        const char* keuze;
        int code;
        std::string inUit;
        std::string inFout;
    };
    // Both spellings of "Brand trappenhuis" are found exactly. "brand TRAPPENHUIS" matches neither
    // exactly and both without capitals, so it is refused instead of picking one. "étage" does not
    // find "Étage": ignoring capitals does not extend to the accented letter. "Ontruimin" shows
    // that the beginning of a name is not enough.
    for (const Geval& g : {
             Geval{"Brand trappenhuis", 0, "Scenario: Brand trappenhuis\n", ""},
             Geval{"BRAND trappenhuis", 0, "Scenario: BRAND trappenhuis\n", ""},
             Geval{"brand TRAPPENHUIS", 1, "", "Meer dan één scenario heet brand TRAPPENHUIS"},
             Geval{"ontruiMING", 0, "Scenario: Ontruiming\n", ""},
             Geval{"étage", 1, "", "Geen scenario étage in het project"},
             Geval{"Ontruimin", 1, "", "Geen scenario Ontruimin in het project"},
         }) {
        SCOPED_TRACE(g.keuze);
        const Uitvoering u = VoerCliUit({"bezetting", pad, "--scenario", g.keuze}, map.Pad());
        EXPECT_EQ(u.code, g.code) << u.fout;
        EXPECT_NE(u.uit.find(g.inUit), std::string::npos) << u.uit;
        EXPECT_NE(u.fout.find(g.inFout), std::string::npos) << u.fout;
        // Looks for a second heading after the first. Where there is none at all, npos + 1 wraps
        // to 0 and the search again finds nothing, so the refused cases pass as well.
        EXPECT_EQ(u.uit.find("Scenario: ", u.uit.find("Scenario: ") + 1), std::string::npos)
            << "one scenario only";
    }
}
