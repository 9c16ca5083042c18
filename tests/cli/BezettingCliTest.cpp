// zelk-cli bezetting as a separate process: its exit codes, the tables and the JSON, which
// must give what the core's search gives.
#include "CliUitvoering.h"
#include "JsonLezer.h"

#include "calc/MaximaleBezetting.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

const fs::path Voorbeelden = ZELK_EXAMPLES_DIR;

std::unique_ptr<TProject> Open(const fs::path& pad) {
    auto project = std::make_unique<TProject>();
    project->LoadFromFile(pad.string());
    return project;
}

// Two stairwells, one scenario; the flight of the second stairwell's floor 2 holds nobody.
std::string OnberekenbaarProject(const fs::path& pad) {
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
    TProject().SaveToFile(onbevestigd);
    struct Geval {
        std::vector<std::string> argumenten;
        int code;
        std::string inUit;
        std::string inFout;
    };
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
        EXPECT_NE(u.uit.find("Scenario: " + g.Scenario(s).Naam() +
                             "\nOordeel: " + (a.voldoet ? "Voldoet\n" : "Voldoet niet\n") +
                             ReserveTekst(a.reservePercentage)),
                  std::string::npos)
            << u.uit;
        for (const TTrappenhuisMaxima& t : a.trappenhuizen)
            for (const TVerdiepingMaximum& m : t.verdiepingen)
                if (m.heeftBeperking) {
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
    EXPECT_EQ(json.Sleutels(), (Sleutels{"scenarios", "maatgevend"}));
    ASSERT_EQ(json["scenarios"].lijst.size(), static_cast<size_t>(g.AantalScenarios()));
    std::vector<TBezettingsAnalyse> analyses;
    for (int s = 0; s < g.AantalScenarios(); ++s) {
        analyses.push_back(AnalyseerBezetting(*project, s));
        const TBezettingsAnalyse& a = analyses.back();
        const JsonWaarde& sj = json["scenarios"][static_cast<size_t>(s)];
        EXPECT_EQ(sj.Sleutels(),
                  (Sleutels{"naam", "reden", "voldoet", "reservePercentage", "reserveTekst",
                            "benodigdeMaten", "trappenhuizen", "totalen"}));
        EXPECT_EQ(sj["naam"].tekst, g.Scenario(s).Naam());
        EXPECT_EQ(sj["reden"].soort, JsonWaarde::Soort::Null);
        EXPECT_EQ(sj["voldoet"].waarheid, a.voldoet);
        EXPECT_EQ(sj["reservePercentage"].getal, a.reservePercentage);
        EXPECT_EQ(sj["reserveTekst"].tekst, ReserveTekst(a.reservePercentage));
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
                const TVerdiepingMaximum& m = a.trappenhuizen[static_cast<size_t>(t)]
                                                  .verdiepingen[static_cast<size_t>(v - 1)];
                EXPECT_EQ(vj.Sleutels(),
                          (Sleutels{"naam", "huidig", "max", "aanZoekGrens", "beperkendeToets"}));
                EXPECT_EQ(vj["naam"].tekst, g.Verdiepingsnaam(v));
                EXPECT_EQ(vj["huidig"].getal, m.huidig);
                if (m.max < 0) {
                    EXPECT_EQ(vj["max"].soort, JsonWaarde::Soort::Null);
                } else {
                    EXPECT_EQ(vj["max"].getal, m.max);
                }
                EXPECT_EQ(vj["aanZoekGrens"].waarheid, m.max >= BezettingZoekGrens);
                if (!m.heeftBeperking) {
                    EXPECT_EQ(vj["beperkendeToets"].soort, JsonWaarde::Soort::Null);
                    continue;
                }
                const JsonWaarde& bj = vj["beperkendeToets"];
                EXPECT_EQ(bj["tekst"].tekst, m.beperking.tekst);
                EXPECT_EQ(bj["trappenhuis"].tekst,
                          g.TrappenhuisDefinitie(m.beperking.trappenhuis).Naam());
                EXPECT_EQ(bj["tijd"].getal, m.beperking.tijd);
                EXPECT_EQ(bj["tijdTekst"].tekst, TijdTekst(m.beperking.tijd));
                EXPECT_EQ(bj["max"].getal, m.beperking.max);
            }
        }
    }
    const std::vector<TMaatgevend> maatgevend = Maatgevend(analyses);
    ASSERT_EQ(json["maatgevend"].lijst.size(), maatgevend.size());
    for (size_t i = 0; i < maatgevend.size(); ++i) {
        const JsonWaarde& mj = json["maatgevend"][i];
        EXPECT_EQ(mj["verdieping"].tekst, g.Verdiepingsnaam(maatgevend[i].verdieping));
        EXPECT_EQ(mj["max"].getal, maatgevend[i].max);
        EXPECT_EQ(mj["scenario"].tekst, g.Scenario(maatgevend[i].scenario).Naam());
    }
}
