// zelk-cli ifc as a separate process: handed to zelk-cli-ifc, the listing as text and JSON,
// the draft project it writes, and what it refuses; only the ifc command loads IFC++.
#include "CliUitvoering.h"
#include "JsonLezer.h"

#include "cli/Opdrachtregel.h"
#include "model/Project.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets its own `map`, and works on copies in it, so the test data itself is never the
// file handed to zelk-cli. Without IFC++ the tests are skipped and do not fail.
class IfcCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IfcBeschikbaar())
            GTEST_SKIP() << "this zelk-cli is built without IFC++";
    }
    // Returns the full path of the copy. copy_file throws when the target exists, so a test can
    // copy each name only once.
    std::string Kopie(const std::string& naam) {
        const fs::path doel = map.Pad() / naam;
        fs::copy_file(fs::path(ZELK_TESTDATA_DIR) / "ifc" / naam, doel);
        return doel.string();
    }
    TijdelijkeMap map;
};

// Goes the whole way from IFC file to calculation: the draft is read back through TProject and
// then given to `calc`, so it must be a real project file and not just text that looks right.
TEST_F(IfcCli, WritesADraftProjectThatOpensAndLeavesTheIfcFileAlone) {
    const std::string ifc = Kopie("kantoor-ifc4-meter.ifc");
    // The whole content is kept, to compare byte for byte after the run.
    const std::string voor = LeesBestand(ifc);
    // The last argument makes the test folder the working folder, which is why the bare name
    // concept.zlk lands there and is reported back without a path.
    const Uitvoering u = VoerCliUit({"ifc", ifc, "-o", "concept.zlk", "--methode", "0", "--verdiepingen",
                                     "00 Begane grond,02 Tweede verdieping"},
                                    map.Pad(), map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_NE(u.uit.find("Geschreven: concept.zlk"), std::string::npos) << u.uit;
    EXPECT_NE(u.uit.find("1 trappenhuis, 2 verdiepingen; "), std::string::npos) << u.uit;
    EXPECT_NE(u.uit.find("waarden ontbreken"), std::string::npos) << u.uit;
    EXPECT_EQ(LeesBestand(ifc), voor);
    TProject project;
    project.LoadFromFile((map.Pad() / "concept.zlk").string());
    EXPECT_TRUE(project.Bevestigd());
    EXPECT_EQ(project.Projectgegevens().RekenMethode(), 0);
    ASSERT_EQ(project.Gebouw().AantalVerdiepingen(), 2);
    // Index 1 is the second storey chosen on the command line, so the numbering in the draft
    // follows the selection: "00 Begane grond" is 0 and "02 Tweede verdieping" is 1.
    EXPECT_EQ(project.Gebouw().Verdiepingsnaam(1), "02 Tweede verdieping");
    EXPECT_EQ(project.Gebouw().TrappenhuisDefinitie(0).Verdieping(1).AantalTreden(), 36);
    // The draft calculates like any project.
    const Uitvoering calc = VoerCliUit({"calc", "concept.zlk"}, map.Pad(), map.Pad());
    EXPECT_EQ(calc.code, 0) << calc.fout;
}

// A key that is absent makes JsonWaarde throw, which fails the test, so each lookup below also
// checks that the key exists.
TEST_F(IfcCli, JsonListsStoreysStairsDoorsSpacesAndEveryValueWithSourceAndStatus) {
    const std::string ifc = Kopie("woongebouw-ifc2x3-mm.ifc");
    const Uitvoering u = VoerCliUit({"ifc", ifc, "--json"}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    const JsonWaarde json = JsonLezer::Lees(u.uit);
    EXPECT_EQ(json["schema"].tekst, "IFC2X3");
    EXPECT_EQ(json["bouwlagen"].lijst.size(), 3u);
    EXPECT_FALSE(json["bouwlagen"][2]["vloer"].waarheid) << "Roof";
    EXPECT_EQ(json["trappen"][0]["steken"][0]["optrede"]["bron"].tekst, "#120 Pset_StairFlightCommon.RiserHeight");
    EXPECT_EQ(json["deuren"].lijst.size(), 3u);
    EXPECT_EQ(json["trappenhuisruimtes"][0]["naam"].tekst, "Stair Stairwell");
    // A reference into `json`, which has to stay alive while the values are walked through.
    const JsonWaarde& waarden = json["trappenhuizen"][0]["verdiepingen"][1]["waarden"];
    // The checks on the number of treads run only when that name turns up. The flag makes the test
    // fail when it does not, instead of passing with nothing checked.
    bool treden = false;
    for (const JsonWaarde& w : waarden.lijst) {
        EXPECT_FALSE(w["status"].tekst.empty());
        if (w["naam"].tekst == "Aantal treden") {
            treden = true;
            // Whole numbers of this size are exact in a double, so comparing without a tolerance
            // is sound.
            EXPECT_EQ(w["waarde"].getal, 15.0);
            EXPECT_EQ(w["status"].tekst, "gevonden");
            EXPECT_EQ(w["bron"].tekst, "#120 Pset_StairFlightCommon.NumberOfTreads");
        }
    }
    EXPECT_TRUE(treden);
    EXPECT_EQ(json["meldingen"].lijst.size(), 1u);
    // Progress on standard error only when asked for, for the window.
    EXPECT_EQ(u.fout, "");
    const Uitvoering metVoortgang = VoerCliUit({"ifc", ifc, "--json", "--voortgang"}, map.Pad());
    EXPECT_NE(metVoortgang.fout.find("voortgang 100\n"), std::string::npos) << metVoortgang.fout;
    // Asking for progress may add to standard error only: the JSON must stay identical, since
    // whoever parses it reads standard output.
    EXPECT_EQ(metVoortgang.uit, u.uit);
}

// The overview ends with the notes about the model, and without a heading where there are none.
TEST_F(IfcCli, TheOverviewListsNotesOnlyWhereThereAreAny) {
    struct Geval {
        const char* bestand;
        bool meldingen;
    };
    // The two files differ in name, so both copies fit in the one folder that the cases share.
    for (const Geval& g : std::vector<Geval>{{"kantoor-ifc4-meter.ifc", false}, {"woongebouw-ifc2x3-mm.ifc", true}}) {
        SCOPED_TRACE(g.bestand);
        const Uitvoering u = VoerCliUit({"ifc", Kopie(g.bestand)}, map.Pad());
        ASSERT_EQ(u.code, 0) << u.fout;
        EXPECT_NE(u.uit.find("Trappenhuis \""), std::string::npos) << u.uit;
        // Compares presence with the expected presence, so one line covers both cases: with
        // `meldingen` false the heading must be absent, with true it must be there. The next check
        // does the same for the list items.
        EXPECT_EQ(u.uit.find("Meldingen:") != std::string::npos, g.meldingen) << u.uit;
        EXPECT_EQ(u.uit.find("\n  - ") != std::string::npos, g.meldingen) << u.uit;
    }
}

// Every option of the ifc command stands in its usage line.
TEST_F(IfcCli, TheUsageNamesEveryOptionOfTheCommand) {
    const Uitvoering u = VoerCliUit({"--help"}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    // Only the part before "Opdrachten:" counts as usage, so an option mentioned in the later
    // explanation does not satisfy the test.
    const std::string gebruik = u.uit.substr(0, u.uit.find("Opdrachten:"));
    // Cuts from the ifc line up to the --help line, so options of commands outside that stretch do
    // not count. The second argument of substr is a length, hence the end position minus the start
    // position.
    const std::string ifc = gebruik.substr(gebruik.find("zelk-cli ifc"), gebruik.find("zelk-cli --help") - gebruik.find("zelk-cli ifc"));
    for (const char* optie : {"--json", "-o UIT.zlk", "--verdiepingen", "--methode", "--voortgang"})
        EXPECT_NE(ifc.find(optie), std::string::npos) << optie << " in\n" << ifc;
}

// All cases run in one folder and use relative names, so anything a refused command leaves behind
// shows up in the checks after it or in the listing at the end.
TEST_F(IfcCli, RefusalsExitWithAReasonAndWriteNothing) {
    const std::string ifc = Kopie("kantoor-ifc4-meter.ifc");
    Kopie("zonder-bouwlagen.ifc");
    Kopie("schema-ifc4x3.ifc");
    Kopie("afgebroken.ifc");
    // The first case names the input itself as output, so its content is compared again after all
    // cases have run.
    const std::string voor = LeesBestand(ifc);
    struct Geval {
        std::vector<std::string> argumenten;
        int code;
        std::string fout;
    };
    // Code 2 stands for arguments that are refused as such, like a wrong method or two options
    // that exclude each other. Code 1 is for what goes wrong with the files: a storey the model
    // does not have, a schema or file that is refused, a folder that is not there. The first case
    // spells the same file as "./kantoor-ifc4-meter.ifc", so comparing the two names as text would
    // not be enough to notice it.
    const std::vector<Geval> gevallen{
        {{"ifc", "kantoor-ifc4-meter.ifc", "-o", "./kantoor-ifc4-meter.ifc"}, 1, "niet over het IFC-bestand"},
        {{"ifc", "kantoor-ifc4-meter.ifc", "-o", "uit.zlk", "--verdiepingen", "Zolder"}, 1, "geen bouwlaag \"Zolder\""},
        {{"ifc", "kantoor-ifc4-meter.ifc", "-o", "uit.zlk", "--verdiepingen", "Dak"}, 1, "Kies 2 tot 100"},
        {{"ifc", "zonder-bouwlagen.ifc", "-o", "uit.zlk"}, 1, "geen bouwlagen"},
        {{"ifc", "schema-ifc4x3.ifc", "-o", "uit.zlk"}, 1, "IFC4X3"},
        {{"ifc", "afgebroken.ifc"}, 1, "onvolledig"},
        {{"ifc", "kantoor-ifc4-meter.ifc", "-o", "geen-map/uit.zlk"}, 1, "Kan project niet opslaan"},
        {{"ifc", "kantoor-ifc4-meter.ifc", "--methode", "2"}, 2, "Ongeldige methode"},
        {{"ifc", "kantoor-ifc4-meter.ifc", "--json", "-o", "uit.zlk"}, 2, "niet beide"},
        {{"ifc", "kantoor-ifc4-meter.ifc", "--verdiepingen", "A,,B"}, 2, "--verdiepingen"},
        {{"ifc"}, 2, "Geen IFC-bestand opgegeven"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.argumenten.back());
        const Uitvoering u = VoerCliUit(g.argumenten, map.Pad(), map.Pad());
        EXPECT_EQ(u.code, g.code) << u.fout;
        EXPECT_NE(u.fout.find(g.fout), std::string::npos) << u.fout;
        // Checked after every case, so that a file written by mistake is reported under the case
        // that wrote it.
        EXPECT_FALSE(fs::exists(map.Pad() / "uit.zlk"));
    }
    EXPECT_EQ(LeesBestand(ifc), voor);
    // The exact set is compared, so a leftover under any name fails the test. VoerCliUit has
    // already removed its own two output files.
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"kantoor-ifc4-meter.ifc", "zonder-bouwlagen.ifc",
                                                             "schema-ifc4x3.ifc", "afgebroken.ifc"}))
        << "no temporary file left behind";
}

TEST_F(IfcCli, OnlyTheIfcCommandLoadsTheIfcLibrary) {
    const std::string ifc = Kopie("kantoor-ifc4-meter.ifc");
    fs::copy_file(fs::path(ZELK_EXAMPLES_DIR) / "kantoor-de-wissel.zlk", map.Pad() / "kantoor.zlk");
    // Set in the test's own environment, which the child inherits; the loader then reports on
    // standard error, and so ends up in `fout`.
    setenv("LD_DEBUG", "libs", 1);
    const Uitvoering calc = VoerCliUit({"calc", (map.Pad() / "kantoor.zlk").string()}, map.Pad());
    const Uitvoering lees = VoerCliUit({"ifc", ifc}, map.Pad());
    // Cleared before the checks, because a failing ASSERT leaves the test at once and would keep
    // the variable set for the tests that follow.
    unsetenv("LD_DEBUG");
    EXPECT_EQ(calc.code, 0);
    // Proves that the loader reported at all. Without that, the check that the library is not
    // mentioned would also pass on empty output.
    ASSERT_NE(calc.fout.find("calling init: "), std::string::npos) << calc.fout;
    EXPECT_EQ(calc.fout.find("libIfcPlusPlus"), std::string::npos) << calc.fout;
    EXPECT_EQ(lees.code, 0);
    EXPECT_NE(lees.fout.find("libIfcPlusPlus"), std::string::npos) << "handed over to zelk-cli-ifc";
}

} // namespace
