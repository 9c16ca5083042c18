/*
 * Exercises the export of a scenario's simulated course, both as text in memory and as one CSV
 * file per scenario. Most tests build a small building through Project, set persons per floor, run
 * BerekenAlles and then read Tekst or export into a TijdelijkeMap. An export is judged by three
 * things together: the returned number of failed scenarios, the messages gathered by Meldingen,
 * and what the folder holds afterwards. The table layout is spelled out in a few tests; others
 * compare a file with Tekst byte for byte, so they keep holding when the layout changes.
 */
#include "calc/Rekenhart.h"
#include "calc/Tussenresultaten.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "support/TestPlatform.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TijdelijkeMap {
public:
    // Two random numbers go into the name because create_directories also succeeds on a folder
    // that already exists; a clash would silently share files between tests and upset the checks
    // on folder contents.
    TijdelijkeMap() {
        std::random_device bron;
        m_pad = fs::temp_directory_path() / ("zelk-tussenres-" + std::to_string(bron()) + std::to_string(bron()));
        fs::create_directories(m_pad);
    }
    ~TijdelijkeMap() {
        // The overload with an error_code does not throw when a file cannot be deleted. An
        // exception leaving a destructor would end the whole test program.
        std::error_code fout;
        fs::remove_all(m_pad, fout);
    }
    const fs::path& Pad() const { return m_pad; }
    // Lists one level only, and subfolders count as names too. The set makes comparisons
    // independent of the order in which the directory is read, which is unspecified.
    std::set<std::string> Inhoud(const fs::path& map) const {
        std::set<std::string> namen;
        for (const auto& item : fs::directory_iterator(map))
            namen.insert(item.path().filename().string());
        return namen;
    }

private:
    fs::path m_pad;
};

std::string LeesBestand(const fs::path& pad) {
    // Binary mode keeps CR LF as two bytes on Windows as well; text mode would turn it into LF
    // there and Regels would fail on every line. A file that cannot be opened gives an empty
    // string, the same as an empty file.
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream inhoud;
    inhoud << in.rdbuf();
    return inhoud.str();
}

// The lines of a CR LF file; fails the test when a line lacks its CR LF (the last one too).
std::vector<std::string> Regels(const std::string& inhoud) {
    // The CR LF ends a line rather than separating two, so "a\r\n\r\n" gives "a" and "", with no
    // extra empty line at the end. An unterminated rest is reported and left out of the result.
    std::vector<std::string> regels;
    size_t begin = 0;
    while (begin < inhoud.size()) {
        const size_t einde = inhoud.find("\r\n", begin);
        if (einde == std::string::npos) {
            ADD_FAILURE() << "line without CR LF: " << inhoud.substr(begin);
            break;
        }
        regels.push_back(inhoud.substr(begin, einde - begin));
        begin = einde + 2;
    }
    return regels;
}

// Counts separators plus one: "Verdiepingsnaam; ;OC;DC;0:00" has four and so gives 5 fields. An
// empty line counts as one field.
size_t AantalVelden(const std::string& regel, char scheiding = ';') {
    return static_cast<size_t>(std::count(regel.begin(), regel.end(), scheiding)) + 1;
}

// Method 0, column "B", initial dimensions: the capacities of the worked examples.
struct Project {
    // Declared before the project because members are constructed in this order and destroyed in
    // reverse: the platform is there before TProject is built and until after it is gone.
    MetTestPlatform platform;
    TProject project;
    // Takes floors first and stairwells second, the reverse of Bevestig. Project(3, 2) is thus
    // three floors and two stairwells.
    explicit Project(int verdiepingen = 2, int trappenhuizen = 1) {
        project.Bevestig(rekenmethode::Nen6089, trappenhuizen, verdiepingen);
    }
    TGebouw& Gebouw() { return project.Gebouw(); }
    TScenario& Scenario(int s = 0) { return project.Gebouw().Scenario(s); }
    // Run this after persons, status and phasing are set, as it simulates the scenarios as they
    // stand. With AlleenAantal the steps are kept without their details, which the summary test
    // relies on.
    void BerekenAlles(TTijdstapDetail detail = TTijdstapDetail::Volledig) {
        for (int s = 0; s < Gebouw().AantalScenarios(); ++s)
            TRekenhart(Gebouw(), Scenario(s), detail).Bereken();
    }
    // The text straight from the writer, without a file in between. Comparing it with LeesBestand
    // shows that the export adds, drops or converts no byte.
    std::string Tekst(int s = 0, char scheiding = ';') {
        std::ostringstream uit;
        SchrijfTussenresultaten(uit, Gebouw(), Scenario(s), scheiding);
        return uit.str();
    }
};

struct Melding {
    std::string titel;
    std::string tekst;
};

struct Meldingen {
    std::vector<Melding> lijst;
    // The returned function holds a pointer to this object, so the Meldingen must stay alive and
    // in place for as long as the export may call it. Messages are kept in the order in which they
    // arrive.
    TExportMelding Ontvanger() {
        return [this](const std::string& titel, const std::string& tekst) { lijst.push_back({titel, tekst}); };
    }
};

} // namespace

TEST(Tussenresultaten, ThirtyPersonsOnFloorOneLineByLine) {
    TijdelijkeMap map;
    Project p;
    p.Scenario().Trappenhuis(0).Verdieping(1).SetAantPers(30);
    p.BerekenAlles();
    Meldingen meldingen;
    const fs::path project = map.Pad() / "gebouw.zlk";
    EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), project.string(), meldingen.Ontvanger(), ';'), 0);
    EXPECT_TRUE(meldingen.lijst.empty());

    // In the first table each time column adds up to the 30 persons: 30 waiting at 0:00, then 6 on
    // the landing and 24 outside at 0:30, then 30 outside at 1:00. The second table counts
    // passages per step instead of a running total, so the exit shows 24 and then 6. Each table
    // closes with an empty line, hence the final "".
    const std::vector<std::string> verwacht{
        "Scenario naam: Scenario 1",
        "Trappenhuis: Trappenhuis 1",
        "Gefaseerd: Nee",
        "Gegevens: aantallen personen",
        "Verdiepingsnaam; ;OC;DC;0:00;0:30;1:00",
        "Verdieping 1;Personen voor trappenhuis;;81;30;0;0",
        " ;Personen op bovenbordes;12;;0;6;0",
        " ;Personen op trap en middenbordes;29;49;0;0;0",
        "Begane grond;Personen voor trappenhuis;;81;0;0;0",
        " ;Personen op onderste vloer trappenhuis;12;;0;0;0",
        " ;Personen buiten;oneindig;99;0;24;30",
        "",
        "Scenario naam: Scenario 1",
        "Trappenhuis: Trappenhuis 1",
        "Gefaseerd: Nee",
        "Gegevens: personen gepasseerd",
        "Verdiepingsnaam; ;OC;DC;0:00;0:30;1:00",
        "Verdieping 1;Deur trappenhuis gepasseerd;;81;0;30;0",
        " ;Eerste traptrede gepasseerd ;;49;0;24;6",
        "Begane grond;Deur trappenhuis gepasseerd;;81;0;0;0",
        " ;Deur uitgang gepasseerd;;99;0;24;6",
        "",
    };
    const std::string inhoud = LeesBestand(map.Pad() / "gebouw Scenario 1.csv");
    EXPECT_EQ(Regels(inhoud), verwacht);
    EXPECT_EQ(inhoud.substr(inhoud.size() - 4), "\r\n\r\n");
    // Nothing but the export itself is left in the folder.
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"gebouw Scenario 1.csv"}));
}

TEST(Tussenresultaten, EmptyStairwellHasOneValueColumn) {
    Project p(3, 2);
    p.Scenario().Trappenhuis(0).Verdieping(2).SetAantPers(50);
    p.Scenario().Trappenhuis(0).SetFaseringstijd(2);
    p.BerekenAlles();
    const std::vector<std::string> regels = Regels(p.Tekst());
    // Per stairwell: 5 + 3 x 3 lines, an empty line, 5 + 3 x 2 lines, an empty line.
    const size_t perTrappenhuis = 5 + 9 + 1 + 5 + 6 + 1;
    // Stops the test here if the count is off, because the fixed indexes and the iterator range
    // below would otherwise run past the end.
    ASSERT_EQ(regels.size(), 2 * perTrappenhuis);
    // The phasing time is set in steps and shown as time: 2 steps of 0:30 give 1:00.
    EXPECT_EQ(regels[2], "Gefaseerd: 1:00 [min.]");
    EXPECT_GT(AantalVelden(regels[4]), 5u);

    // The second stairwell's 27 lines, so that index 0 is again its scenario line.
    const std::vector<std::string> leeg(regels.begin() + perTrappenhuis, regels.end());
    EXPECT_EQ(leeg[1], "Trappenhuis: Trappenhuis 2");
    EXPECT_EQ(leeg[2], "Gefaseerd: Nee");
    EXPECT_EQ(leeg[4], "Verdiepingsnaam; ;OC;DC;0:00");
    // Indexes 5 to 13 are the nine rows of the first table and 20 to 25 the six of the second; 15
    // to 19 are the second heading. Five fields means floor name, row name, OC, DC and the single
    // value at 0:00.
    for (size_t i : {5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 20u, 21u, 22u, 23u, 24u, 25u})
        EXPECT_EQ(AantalVelden(leeg[i]), 5u) << leeg[i];
    EXPECT_EQ(leeg[5], "Verdieping 2;Personen voor trappenhuis;;81;0");
    EXPECT_EQ(leeg[13], " ;Personen buiten;oneindig;99;0");
    EXPECT_EQ(leeg[14], "");
    EXPECT_EQ(leeg[26], "");
}

TEST(Tussenresultaten, SummaryRunIsSimulatedAgainWithTheSameCourse) {
    Project vol(6, 3);
    Project kort(6, 3);
    // Both projects get identical input, with a different number on each floor and stairwell
    // (floor 5 of stairwell 2 gets 100 + 14 = 114), so that values written in the wrong place
    // would show.
    for (Project* p : {&vol, &kort}) {
        for (int t = 0; t < 3; ++t)
            for (int v = 0; v < 6; ++v)
                p->Scenario().Trappenhuis(t).Verdieping(v).SetAantPers(20 * v + 7 * t);
        // A threatened floor and a phased stairwell influence the course, so the repeated
        // simulation has to take them along to arrive at the same text.
        p->Scenario().Trappenhuis(1).Verdieping(4).SetStatus(status::Bedreigd);
        p->Scenario().Trappenhuis(1).SetFaseringstijd(3);
        p->Gebouw().SetVerdiepingsnaam(5, "Dakopbouw café");
    }
    vol.BerekenAlles(TTijdstapDetail::Volledig);
    kort.BerekenAlles(TTijdstapDetail::AlleenAantal);
    // Without this the comparison would prove nothing: had the details been kept, the export would
    // have no need to simulate again.
    ASSERT_FALSE(kort.Scenario().Trappenhuis(0).Tijdstappen().HeeftDetails());
    const std::string tekst = vol.Tekst();
    EXPECT_EQ(kort.Tekst(), tekst);
    // The results of the summary run stay as they were.
    EXPECT_FALSE(kort.Scenario().Trappenhuis(0).Tijdstappen().HeeftDetails());
    // Texts are Windows-1252: "é" is the single byte 0xE9.
    EXPECT_NE(tekst.find("Dakopbouw caf\xE9;Personen voor trappenhuis"), std::string::npos);
    // The two bytes that "é" takes in UTF-8 must not slip through unconverted.
    EXPECT_EQ(tekst.find("\xC3\xA9"), std::string::npos);
}

TEST(Tussenresultaten, SeparatorIsUsedForEveryField) {
    Project p;
    p.Scenario().Trappenhuis(0).Verdieping(1).SetAantPers(30);
    p.BerekenAlles();
    const std::vector<std::string> regels = Regels(p.Tekst(0, ','));
    EXPECT_EQ(regels[4], "Verdiepingsnaam, ,OC,DC,0:00,0:30,1:00");
    EXPECT_EQ(regels[10], " ,Personen buiten,oneindig,99,0,24,30");
}

TEST(Tussenresultaten, FileNameRule) {
    struct Geval {
        std::string project;
        std::string scenario;
        std::string verwacht;
    };
    // The suffix is cut from the file name only, so the dot in the folder "/p.d" stays, and of
    // "archief.2024.zlk" just the last part goes. Double spaces in a scenario name survive, and an
    // empty project path leaves a name that starts with the joining space.
    const Geval gevallen[] = {
        {"/p/gebouw.zlk", "Scenario 1", "/p/gebouw Scenario 1.csv"},
        {"C:\\Projecten\\gebouw.zlk", "Scenario 1", "C:\\Projecten\\gebouw Scenario 1.csv"},
        {"/p/gebouw", "Brand  hal", "/p/gebouw Brand  hal.csv"},
        {"/p.d/gebouw", "A", "/p.d/gebouw A.csv"},
        {"/p/archief.2024.zlk", "A", "/p/archief.2024 A.csv"},
        {"gebouw.ZLK", "A", "gebouw A.csv"},
        {"", "Scenario 1", " Scenario 1.csv"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(TussenresultatenBestandsnaam(g.project, g.scenario), g.verwacht) << g.project;
}

TEST(Tussenresultaten, NeverSavedProjectWritesIntoTheCurrentFolder) {
    TijdelijkeMap map;
    Project p;
    p.Scenario().Trappenhuis(0).Verdieping(1).SetAantPers(30);
    p.BerekenAlles();
    // The current folder belongs to the whole process. It is put back before the checks, and
    // before the temporary folder is removed, since Windows refuses to delete a folder that is in
    // use as the current one.
    const fs::path eerder = fs::current_path();
    fs::current_path(map.Pad());
    Meldingen meldingen;
    const int mislukt = ExporteerTussenresultaten(p.Gebouw(), "", meldingen.Ontvanger(), ';');
    fs::current_path(eerder);
    EXPECT_EQ(mislukt, 0);
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{" Scenario 1.csv"}));
}

TEST(Tussenresultaten, SameScenarioNameTwiceKeepsTheSecond) {
    TijdelijkeMap map;
    Project p;
    p.Gebouw().VoegScenarioToe();
    p.Scenario(0).SetNaam("Brand kelder");
    p.Scenario(1).SetNaam("Brand kelder");
    p.Scenario(0).Trappenhuis(0).Verdieping(1).SetAantPers(30);
    p.Scenario(1).Trappenhuis(0).Verdieping(1).SetAantPers(70);
    p.BerekenAlles();
    Meldingen meldingen;
    // Both scenarios lead to the same path. The second write replaces the first, and neither
    // counts as a failure.
    EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), (map.Pad() / "gebouw.zlk").string(),
                                        meldingen.Ontvanger(), ';'),
              0);
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"gebouw Brand kelder.csv"}));
    EXPECT_EQ(LeesBestand(map.Pad() / "gebouw Brand kelder.csv"), p.Tekst(1));
    // Guards the check above: with equal texts it could not tell which scenario ended up in the
    // file.
    EXPECT_NE(p.Tekst(0), p.Tekst(1));
}

TEST(Tussenresultaten, UnconfirmedProjectExportsNothing) {
    TijdelijkeMap map;
    // The Project helper is of no use here because it always calls Bevestig, so the platform has
    // to be set up by hand, again before the TProject.
    MetTestPlatform platform;
    TProject project;
    Meldingen meldingen;
    EXPECT_EQ(ExporteerTussenresultaten(project.Gebouw(), (map.Pad() / "gebouw.zlk").string(),
                                        meldingen.Ontvanger(), ';'),
              0);
    EXPECT_TRUE(meldingen.lijst.empty());
    EXPECT_TRUE(map.Inhoud(map.Pad()).empty());
}

TEST(Tussenresultaten, FailingFileIsReportedAndTheNextScenarioIsWritten) {
    TijdelijkeMap map;
    Project p;
    p.Gebouw().VoegScenarioToe();
    p.Gebouw().VoegScenarioToe();
    p.Scenario(1).Trappenhuis(0).Verdieping(1).SetAantPers(30);
    p.BerekenAlles();
    // A folder where the file of scenario 2 belongs: it cannot be replaced by a file.
    const fs::path bezet = map.Pad() / "gebouw Scenario 2.csv";
    fs::create_directory(bezet);
    Meldingen meldingen;
    // The result is the number of scenarios that failed, not a flag: 1 here, and 3 further down
    // where the target folder is missing.
    EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), (map.Pad() / "gebouw.zlk").string(),
                                        meldingen.Ontvanger(), ';'),
              1);
    ASSERT_EQ(meldingen.lijst.size(), 1u);
    EXPECT_EQ(meldingen.lijst[0].titel, "Wegschrijven tussenresultaten mislukt");
    EXPECT_EQ(meldingen.lijst[0].tekst, "Kan tussenresultaten niet wegschrijven. Mogelijk is het bestand " +
                                            bezet.string() + " reeds geopend.");
    EXPECT_TRUE(fs::is_directory(bezet));
    // Also shows that the failed attempt leaves no partial or temporary file behind; the entry for
    // scenario 2 is the folder made above.
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"gebouw Scenario 1.csv", "gebouw Scenario 2.csv",
                                                            "gebouw Scenario 3.csv"}));
    EXPECT_EQ(LeesBestand(map.Pad() / "gebouw Scenario 3.csv"), p.Tekst(2));

    // A folder that does not exist fails for every scenario, and each is reported.
    Meldingen nergens;
    EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), (map.Pad() / "ontbreekt" / "gebouw.zlk").string(),
                                        nergens.Ontvanger(), ';'),
              3);
    EXPECT_EQ(nergens.lijst.size(), 3u);
}

// A name that cannot be part of a file name says so, and touches no other scenario's file,
// even one whose name it would lead to.
TEST(Tussenresultaten, ANameWithAPathSeparatorIsReportedAsSuch) {
    TijdelijkeMap map;
    Project p;
    p.Gebouw().VoegScenarioToe();
    p.Gebouw().VoegScenarioToe();
    p.Scenario(0).SetNaam("kelder");
    p.Scenario(1).SetNaam("../kelder");
    p.Scenario(2).SetNaam("Brand\\hal");
    p.BerekenAlles();
    Meldingen meldingen;
    // The optional last argument receives the paths that were really written, so the two refused
    // scenarios are missing from it.
    std::vector<std::string> geschreven;
    EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), (map.Pad() / "gebouw.zlk").string(),
                                        meldingen.Ontvanger(), ';', &geschreven),
              2);
    ASSERT_EQ(meldingen.lijst.size(), 2u);
    EXPECT_EQ(meldingen.lijst[0].tekst, TekstOngeldigeScenarioNaam("../kelder"));
    EXPECT_NE(meldingen.lijst[0].tekst.find("mag geen / of \\ bevatten"), std::string::npos);
    EXPECT_EQ(meldingen.lijst[1].tekst, TekstOngeldigeScenarioNaam("Brand\\hal"));
    EXPECT_EQ(geschreven, (std::vector<std::string>{(map.Pad() / "gebouw kelder.csv").string()}));
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"gebouw kelder.csv"}));
    EXPECT_EQ(LeesBestand(map.Pad() / "gebouw kelder.csv"), p.Tekst(0));
}

TEST(Tussenresultaten, ExistingFileIsReplacedWhole) {
    TijdelijkeMap map;
    Project p;
    p.Scenario().Trappenhuis(0).Verdieping(1).SetAantPers(30);
    p.BerekenAlles();
    const fs::path doel = map.Pad() / "gebouw Scenario 1.csv";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the export starts. It is far longer than the new text; overwriting without truncating
    // would leave a tail of "x".
    std::ofstream(doel) << std::string(100000, 'x');
    Meldingen meldingen;
    EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), (map.Pad() / "gebouw.zlk").string(),
                                        meldingen.Ontvanger(), ';'),
              0);
    EXPECT_EQ(LeesBestand(doel), p.Tekst());
}

TEST(Tussenresultaten, UnsafeScenarioNamesWriteNothingOutsideTheFolder) {
    TijdelijkeMap map;
    const fs::path projectMap = map.Pad() / "project";
    fs::create_directories(projectMap);
    // With a folder named like the file-name stem, "/../../buiten" would lead out of it.
    fs::create_directory(projectMap / "gebouw ");
    // The last name needs its explicit length of 3, because a plain literal would end at the NUL
    // and become the valid name "a".
    const std::string onveilig[] = {"/../../buiten", "../../buiten", "a/b", "..\\..\\buiten", "a\\b", ".", "..",
                                    std::string("a\0b", 3)};
    for (const std::string& naam : onveilig) {
        EXPECT_FALSE(IsVeiligeScenarioNaam(naam)) << naam;
        Project p;
        p.Gebouw().VoegScenarioToe();
        p.Scenario(0).SetNaam(naam);
        p.Scenario(1).SetNaam("Veilig");
        p.BerekenAlles();
        Meldingen meldingen;
        EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), (projectMap / "gebouw.zlk").string(),
                                            meldingen.Ontvanger(), ';'),
                  1)
            << naam;
        ASSERT_EQ(meldingen.lijst.size(), 1u);
        EXPECT_EQ(meldingen.lijst[0].titel, "Wegschrijven tussenresultaten mislukt");
        // "gebouw /../../buiten" enters the folder "gebouw ", goes up to "project" and up again,
        // so a stray file would turn up here, next to "project".
        EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"project"}));
        // The folder is reused for each name. "gebouw Veilig.csv" is replaced every round, so the
        // expected contents stay the same, and it proves that a refused name does not hold back
        // the next scenario.
        EXPECT_EQ(map.Inhoud(projectMap), (std::set<std::string>{"gebouw ", "gebouw Veilig.csv"})) << naam;
        EXPECT_TRUE(map.Inhoud(projectMap / "gebouw ").empty());
    }
    // Dots and colons are accepted: a name is refused for being exactly "." or "..", not for
    // containing them.
    for (const std::string naam : {"Scenario 1", "...", "a.b", "Brand: hal 2 (nacht)"})
        EXPECT_TRUE(IsVeiligeScenarioNaam(naam)) << naam;
}

TEST(Tussenresultaten, StairwellThatCannotBeSimulatedIsReported) {
    TijdelijkeMap map;
    Project p(3);
    p.Gebouw().VoegScenarioToe();
    p.Scenario(0).Trappenhuis(0).Verdieping(2).SetAantPers(10);
    p.Scenario(1).Trappenhuis(0).Verdieping(2).SetAantPers(10);
    // No middle landing and a single tread: the flight holds nobody. Never calculated, so the
    // export has to simulate and meets the refusal itself.
    p.Gebouw().TrappenhuisDefinitie(0).Verdieping(2).SetOppMiddenBordes(0.0);
    p.Gebouw().TrappenhuisDefinitie(0).Verdieping(2).SetAantalTreden(1);
    p.Scenario(1).Trappenhuis(0).Verdieping(2).SetAantPers(0);
    p.Scenario(1).Trappenhuis(0).Verdieping(1).SetAantPers(10);
    Meldingen meldingen;
    EXPECT_EQ(ExporteerTussenresultaten(p.Gebouw(), (map.Pad() / "gebouw.zlk").string(),
                                        meldingen.Ontvanger(), ';'),
              1);
    ASSERT_EQ(meldingen.lijst.size(), 1u);
    EXPECT_NE(meldingen.lijst[0].tekst.find("niet mogelijk"), std::string::npos) << meldingen.lijst[0].tekst;
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"gebouw Scenario 2.csv"}));
}

TEST(Tussenresultaten, LargeAmountsAreWrittenWhole) {
    Project p;
    p.Scenario().Trappenhuis(0).Verdieping(0).SetAantPers(9999);
    p.Scenario().Trappenhuis(0).Verdieping(1).SetAantPers(9999);
    p.BerekenAlles();
    const std::vector<std::string> regels = Regels(p.Tekst());
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(regels[5].rfind("Verdieping 1;Personen voor trappenhuis;;81;9999;", 0), 0u) << regels[5];
    const std::string& buiten = regels[10];
    ASSERT_EQ(buiten.rfind(" ;Personen buiten;oneindig;99;0;", 0), 0u) << buiten;
    // 9999 on each of two floors: in the last column all 19998 are outside.
    EXPECT_EQ(buiten.substr(buiten.rfind(';') + 1), "19998");
    // Every amount outside is a whole number that never decreases.
    std::istringstream velden(buiten.substr(std::string(" ;Personen buiten;oneindig;99;").size()));
    std::string veld;
    long vorige = -1;
    while (std::getline(velden, veld, ';')) {
        const long waarde = std::stol(veld);
        // Writing the number back exposes any other notation: "1e+04" would be read as 1 and no
        // longer equal its field.
        EXPECT_EQ(std::to_string(waarde), veld);
        EXPECT_GE(waarde, vorige);
        vorige = waarde;
    }
}
