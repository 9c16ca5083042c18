// `zelk-cli report` end to end: the PDF is read back with poppler's pdftotext and pdfinfo,
// a real PDF reader, and compared with the calculation of the same project.
#include "CliUitvoering.h"

#include "calc/AlleScenarios.h"
#include "cli/Opdrachtregel.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

namespace fs = std::filesystem;

namespace {

const fs::path Voorbeelden = ZELK_EXAMPLES_DIR;

std::string PdfTekst(const fs::path& pdf) {
    const fs::path txt = fs::path(pdf).replace_extension(".txt");
    const std::string opdracht = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
    EXPECT_EQ(std::system(opdracht.c_str()), 0) << opdracht;
    return LeesBestand(txt);
}

std::string PdfInfo(const fs::path& pdf) {
    const fs::path info = fs::path(pdf).replace_extension(".info");
    const std::string opdracht = "pdfinfo '" + pdf.string() + "' > '" + info.string() + "'";
    EXPECT_EQ(std::system(opdracht.c_str()), 0) << opdracht;
    return LeesBestand(info);
}

// Cells of one printed row, separated by the spaces pdftotext puts between columns.
std::regex Rij(const std::vector<std::string>& cellen) {
    std::string patroon;
    for (const std::string& cel : cellen) {
        std::string veilig;
        for (char c : cel) {
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
                veilig += '\\';
            veilig += c;
        }
        patroon += (patroon.empty() ? "" : "\\s+") + veilig;
    }
    return std::regex(patroon);
}

class RapportCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RapportBeschikbaar())
            GTEST_SKIP() << "this zelk-cli is built without Qt and has no report";
    }
    TijdelijkeMap map;
};

TEST_F(RapportCli, ReportOfASampleHoldsSectionsCapacitiesAndVerdicts) {
    const fs::path project = map.Pad() / "kantoor.zlk";
    fs::copy_file(Voorbeelden / "kantoor-de-wissel.zlk", project);
    const Uitvoering u = VoerCliUit({"report", project.string()}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    const fs::path pdf = map.Pad() / "kantoor.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << "the default is the project's name with .pdf beside it";
    EXPECT_NE(u.uit.find("kantoor.pdf"), std::string::npos);
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"kantoor.zlk", "kantoor.pdf"}))
        << "no temporary file is left";

    const std::string info = PdfInfo(pdf);
    EXPECT_TRUE(std::regex_search(
        info, std::regex("Page size:\\s+59[45](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
        << info;
    std::smatch paginas;
    ASSERT_TRUE(std::regex_search(info, paginas, std::regex("Pages:\\s+(\\d+)")));
    EXPECT_GE(std::stoi(paginas[1]), 3);

    const std::string tekst = PdfTekst(pdf);
    for (const char* titel : {"PROJECTGEGEVENS", "GEBOUWDEFINITIE", "SCENARIOS EN RESULTATEN",
                              "Berekening opvang- en doorstroomcapaciteit", "Zelk V2.10"})
        EXPECT_NE(tekst.find(titel), std::string::npos) << titel;

    TProject p;
    p.LoadFromFile(project.string());
    BerekenAlleScenarios(p, TTijdstapDetail::AlleenAantal);
    TGebouw& g = p.Gebouw();
    // The capacities of the first floor above the ground floor, both stairwells.
    TTrapVerdDefinitie& a = g.TrappenhuisDefinitie(0).Verdieping(1);
    TTrapVerdDefinitie& b = g.TrappenhuisDefinitie(1).Verdieping(1);
    const std::vector<std::vector<std::string>> capaciteiten{
        {"Doorstroomcapaciteit deur", "[Pers./min.]", std::to_string(a.DCDeurPerMinuut()),
         std::to_string(b.DCDeurPerMinuut())},
        {"Opvangcapaciteit bovenbordes", "[Personen]", std::to_string(a.OCBovenbordes()),
         std::to_string(b.OCBovenbordes())},
        {"Opvangcap. middenbordes + trap", "[Personen]", std::to_string(a.OCTrapMiddenbordes()),
         std::to_string(b.OCTrapMiddenbordes())},
        {"Doorstroomcapaciteit trap", "[Pers./min.]", std::to_string(a.DCTrapPerMinuut()),
         std::to_string(b.DCTrapPerMinuut())},
        {"Doorstroomcap. deur uitgang", "[Pers./min.]",
         std::to_string(g.TrappenhuisDefinitie(0).DCUitgangPerMinuut()),
         std::to_string(g.TrappenhuisDefinitie(1).DCUitgangPerMinuut())},
    };
    for (const auto& rij : capaciteiten)
        EXPECT_TRUE(std::regex_search(tekst, Rij(rij))) << rij[0];

    // Every judged floor with its waiting time and verdict.
    int rijen = 0;
    for (int s = 0; s < g.AantalScenarios(); ++s) {
        TScenario& sc = g.Scenario(s);
        ASSERT_TRUE(sc.HeeftDreiging());
        for (int t = 0; t < sc.AantalTrappenhuizen(); ++t)
            for (int v = 0; v < sc.Trappenhuis(t).AantalVerdiepingen(); ++v) {
                const TTrappenhuisVerdieping& tv = sc.Trappenhuis(t).Verdieping(v);
                if (tv.Status() == status::Geen)
                    continue;
                ++rijen;
                const std::string label =
                    tv.Status() == status::Bedreigd ? "Direct bedreigd" : "Beïnvloed - R200 + B30";
                const std::string max = tv.Status() == status::Bedreigd ? "01:00" : "06:00";
                const std::string oordeel =
                    tv.VoldoetAanNorm() == voldoet::Ja ? "Ja" : "Nee, wachttijd te lang";
                EXPECT_TRUE(std::regex_search(
                    tekst, Rij({g.TrappenhuisDefinitie(t).Naam(), g.Verdiepingsnaam(v), label, max,
                                TijdTekst(tv.ResWachttijd()), oordeel})))
                    << sc.Naam() << " " << t << " " << v;
            }
    }
    EXPECT_GT(rijen, 3);
}

TEST_F(RapportCli, OutputOptionAndFailuresLeaveNoPartialFile) {
    const std::string school = (Voorbeelden / "school-het-baken.zlk").string();
    const fs::path doel = map.Pad() / "uit.pdf";
    std::ofstream(doel) << "oud";

    // A folder that does not exist: nothing is written, exit code 1.
    Uitvoering u =
        VoerCliUit({"report", school, "-o", (map.Pad() / "geen" / "x.pdf").string()}, map.Pad());
    EXPECT_EQ(u.code, 1);
    EXPECT_NE(u.fout.find("x.pdf"), std::string::npos) << u.fout;

    // A target that is a folder.
    u = VoerCliUit({"report", school, "-o", map.Pad().string()}, map.Pad());
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"uit.pdf"}));
    EXPECT_EQ(LeesBestand(doel), "oud");

    u = VoerCliUit({"report", school, "-o", doel.string()}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(LeesBestand(doel).substr(0, 5), "%PDF-") << "the old file is replaced whole";
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"uit.pdf"}));
    const std::string tekst = PdfTekst(doel);
    EXPECT_TRUE(std::regex_search(tekst, Rij({"Locatie brand", ":", "Lokaal 2.14"})));
    EXPECT_TRUE(std::regex_search(
        tekst, Rij({"Locatie brand", ":", "Geen, scenario-onafhankelijke ontruiming"})));
    EXPECT_NE(tekst.find("Max. toegestane ontruimingstijd"), std::string::npos);
}

// The words of every page of a PDF with their boxes, in millimetres from the sheet's top left
// corner, as poppler places them.
struct TWoord {
    double links, boven, rechts, onder;
    std::string tekst;
};
std::vector<TWoord> PdfWoorden(const fs::path& pdf) {
    const fs::path html = fs::path(pdf).replace_extension(".html");
    const std::string opdracht = "pdftotext -bbox '" + pdf.string() + "' '" + html.string() + "'";
    EXPECT_EQ(std::system(opdracht.c_str()), 0) << opdracht;
    const std::string inhoud = LeesBestand(html);
    const std::regex woord("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                           "yMax=\"([0-9.]+)\">([^<]*)</word>");
    constexpr double MmPerPunt = 25.4 / 72.0;
    std::vector<TWoord> woorden;
    for (std::sregex_iterator it(inhoud.begin(), inhoud.end(), woord), eind; it != eind; ++it)
        woorden.push_back({std::stod((*it)[1]) * MmPerPunt, std::stod((*it)[2]) * MmPerPunt,
                           std::stod((*it)[3]) * MmPerPunt, std::stod((*it)[4]) * MmPerPunt,
                           (*it)[5]});
    return woorden;
}

// An office printer cannot print the outer 4 to 6 mm of a sheet. The PDF has the printable
// area of such a printer (a border of 5 mm) and the report's margins (left 10, top 20, right
// 5, bottom 20 mm) lie inside it, so the page numbers at the right margin are not cut off.
TEST_F(RapportCli, ThePdfKeepsItsMarginsInsideAnOfficePrintersPrintableArea) {
    const fs::path project = map.Pad() / "kantoor.zlk";
    fs::copy_file(Voorbeelden / "kantoor-de-wissel.zlk", project);
    const Uitvoering u = VoerCliUit({"report", project.string()}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    const std::vector<TWoord> woorden = PdfWoorden(map.Pad() / "kantoor.pdf");
    ASSERT_GT(woorden.size(), 100u);
    double links = 1e9, boven = 1e9, rechts = 0, onder = 0;
    for (const TWoord& w : woorden) {
        links = std::min(links, w.links);
        boven = std::min(boven, w.boven);
        rechts = std::max(rechts, w.rechts);
        onder = std::max(onder, w.onder);
    }
    constexpr double Rand = 5.0, Breedte = 210.0, Hoogte = 297.0;
    EXPECT_NEAR(links, Rand + 10.0, 0.5) << "the left margin";
    EXPECT_NEAR(rechts, Breedte - Rand - 5.0, 0.5)
        << "the header and page numbers end at the right margin";
    EXPECT_NEAR(boven, Rand + 20.0, 0.5) << "the header at the top margin";
    // The footer's place is fixed before its text is set, so it reaches a few millimetres
    // into the bottom margin, as it always did; the border stays clear below it.
    EXPECT_LE(onder, Hoogte - Rand - 15.0) << "the footer inside the printable area";
    EXPECT_GE(onder, Hoogte - Rand - 20.0);
}

// As for a scenario that cannot be calculated: no report, a reason and exit code 1.
TEST_F(RapportCli, AProjectWhoseBuildingIsNotConfirmedGivesNoReport) {
    const fs::path project = map.Pad() / "leeg.zlk";
    TProject leeg;
    leeg.SaveToFile(project.string());
    const Uitvoering u = VoerCliUit({"report", project.string()}, map.Pad());
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(
        u.fout,
        "zelk-cli: Het rapport kan niet worden gemaakt, omdat het gebouw nog niet is bevestigd.\n");
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"leeg.zlk"}));
}

// The section "MAXIMALE BEZETTING" only with --bezetting; the pages before it stay as they were.
TEST_F(RapportCli, ReportWithMaximumOccupancyOnlyWhenAskedFor) {
    const fs::path project = map.Pad() / "kantoor.zlk";
    fs::copy_file(Voorbeelden / "kantoor-de-wissel.zlk", project);
    const fs::path zonder = map.Pad() / "zonder.pdf";
    const fs::path met = map.Pad() / "met.pdf";
    ASSERT_EQ(VoerCliUit({"report", project.string(), "-o", zonder.string()}, map.Pad()).code, 0);
    const Uitvoering u = VoerCliUit({"report", project.string(), "--bezetting", "-o", met.string()}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    const std::string zonderTekst = PdfTekst(zonder);
    const std::string metTekst = PdfTekst(met);
    EXPECT_EQ(zonderTekst.find("MAXIMALE BEZETTING"), std::string::npos);
    const size_t sectie = metTekst.find("MAXIMALE BEZETTING");
    ASSERT_NE(sectie, std::string::npos);
    EXPECT_GT(sectie, metTekst.find("SCENARIOS EN RESULTATEN"));
    EXPECT_NE(metTekst.find("Maatgevend over alle scenario's", sectie), std::string::npos);
    EXPECT_NE(metTekst.find("Beperkt door", sectie), std::string::npos);
    EXPECT_EQ(metTekst.substr(0, zonderTekst.size()), zonderTekst) << "the pages before it are the same";
}

TEST_F(RapportCli, UsageErrorsAndHelp) {
    EXPECT_EQ(VoerCliUit({"report"}, map.Pad()).code, 2);
    EXPECT_EQ(VoerCliUit({"report", "a.zlk", "-o"}, map.Pad()).code, 2);
    EXPECT_EQ(VoerCliUit({"report", "a.zlk", "--sep", ";"}, map.Pad()).code, 2);
    EXPECT_EQ(VoerCliUit({"report", (map.Pad() / "ontbreekt.zlk").string()}, map.Pad()).code, 1);
    const Uitvoering hulp = VoerCliUit({"--help"}, map.Pad());
    EXPECT_NE(hulp.uit.find("zelk-cli report BESTAND.zlk [-o UIT.pdf] [--bezetting]"), std::string::npos);
    EXPECT_NE(hulp.uit.find("--bezetting     met het hoofdstuk"), std::string::npos);
}

} // namespace

// A build without Qt keeps the other commands and says plainly that it cannot make a report.
TEST(RapportZonderQt, RefusedWithAReasonAndNothingWritten) {
    if (RapportBeschikbaar())
        GTEST_SKIP() << "this zelk-cli has the report";
    TijdelijkeMap map;
    const fs::path project = map.Pad() / "school.zlk";
    fs::copy_file(Voorbeelden / "school-het-baken.zlk", project);
    const Uitvoering u = VoerCliUit({"report", project.string()}, map.Pad());
    EXPECT_EQ(u.code, 1);
    EXPECT_NE(u.fout.find("zonder Qt"), std::string::npos) << u.fout;
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"school.zlk"}));
    EXPECT_EQ(VoerCliUit({"--help"}, map.Pad()).uit.find("report"), std::string::npos);
}
