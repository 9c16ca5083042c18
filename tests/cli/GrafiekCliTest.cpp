// `zelk-cli grafiek` and `zelk-cli report --grafieken` end to end: the pictures are read back
// with Qt's image reader and with rsvg-convert, the report with poppler's pdftotext.
#include "CliUitvoering.h"

#include "cli/Opdrachtregel.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

const fs::path Voorbeelden = ZELK_EXAMPLES_DIR;

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> regels;
    std::istringstream in(tekst);
    for (std::string regel; std::getline(in, regel);)
        regels.push_back(regel);
    return regels;
}

QImage LeesPng(const fs::path& pad) {
    QImageReader lezer(QString::fromStdString(pad.string()));
    EXPECT_EQ(lezer.format(), "png") << pad;
    QImage beeld = lezer.read();
    EXPECT_FALSE(beeld.isNull()) << pad << ": " << lezer.errorString().toStdString();
    return beeld;
}

std::string Systeem(const std::string& opdracht) {
    EXPECT_EQ(std::system(opdracht.c_str()), 0) << opdracht;
    return opdracht;
}

int Paginas(const fs::path& pdf) {
    const fs::path info = fs::path(pdf).replace_extension(".info");
    Systeem("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'");
    const std::string tekst = LeesBestand(info);
    const size_t plek = tekst.find("Pages:");
    return plek == std::string::npos ? -1 : std::stoi(tekst.substr(plek + 6));
}

std::string PdfTekst(const fs::path& pdf, int van = 0, int tot = 0) {
    const fs::path txt = fs::path(pdf).replace_extension(".txt");
    std::string bereik;
    if (van > 0)
        bereik = " -f " + std::to_string(van) + " -l " + std::to_string(tot);
    Systeem("pdftotext" + bereik + " '" + pdf.string() + "' '" + txt.string() + "'");
    return LeesBestand(txt);
}

class GrafiekCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GrafiekenBeschikbaar())
            GTEST_SKIP() << "this zelk-cli is built without the graphs";
    }
    TijdelijkeMap map;
};

// Every scenario's section and every stairwell's course, named after project, scenario and
// stairwell, as PNG files that a real reader opens.
TEST_F(GrafiekCli, WritesReadablePngFilesNamedAfterScenarioAndStairwell) {
    const fs::path project = map.Pad() / "kantoor.zlk";
    fs::copy_file(Voorbeelden / "kantoor-de-wissel.zlk", project);
    const Uitvoering u = VoerCliUit({"grafiek", project.string()}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    std::set<std::string> verwacht{"kantoor.zlk"};
    for (const char* scenario : {"Brand 3e verdieping", "Brand entreehal"}) {
        verwacht.insert(std::string("kantoor ") + scenario + " doorsnede.png");
        for (const char* trappenhuis : {"Trappenhuis Noord", "Trappenhuis Zuid"})
            verwacht.insert(std::string("kantoor ") + scenario + " verloop " + trappenhuis + ".png");
    }
    EXPECT_EQ(map.Inhoud(map.Pad()), verwacht);
    EXPECT_EQ(Regels(u.uit).size(), 6u) << u.uit;
    for (const std::string& naam : verwacht) {
        if (naam == "kantoor.zlk")
            continue;
        EXPECT_NE(u.uit.find("Geschreven: " + (map.Pad() / naam).string()), std::string::npos) << naam;
        const QImage beeld = LeesPng(map.Pad() / naam);
        if (naam.find("verloop") != std::string::npos) {
            EXPECT_EQ(beeld.size(), QSize(1200, 675));
        } else {
            // The section of 6 layers and 2 stairwells, with its legend: wider than high.
            EXPECT_GT(beeld.width(), 400);
            EXPECT_GT(beeld.height(), 300);
        }
        // Not an empty canvas: the picture has more than a handful of colours.
        std::set<QRgb> kleuren;
        for (int y = 0; y < beeld.height(); y += 3)
            for (int x = 0; x < beeld.width(); x += 3)
                kleuren.insert(beeld.pixel(x, y));
        EXPECT_GT(kleuren.size(), 8u) << naam;
    }
}

// One stairwell of one scenario, by name and by number, as SVG that rsvg-convert renders and
// whose texts are the graph's Dutch texts.
TEST_F(GrafiekCli, SvgOfOneStairwellReadByRsvg) {
    const fs::path project = Voorbeelden / "kantoor-de-wissel.zlk";
    const Uitvoering u = VoerCliUit({"grafiek", project.string(), "--scenario", "2", "--trappenhuis",
                                     "Trappenhuis Zuid", "-o", map.Pad().string(), "--formaat", "svg",
                                     "--verdiepingen"},
                                    map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    const std::string naam = "kantoor-de-wissel Brand entreehal verloop Trappenhuis Zuid.svg";
    ASSERT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{naam}));
    const fs::path svg = map.Pad() / naam;
    const fs::path png = map.Pad() / "gelezen.png";
    Systeem("rsvg-convert -o '" + png.string() + "' '" + svg.string() + "'");
    const QImage beeld = LeesPng(png);
    // The document's size is written in millimetres, to three decimals.
    EXPECT_NEAR(beeld.width(), 1200, 1);
    EXPECT_NEAR(beeld.height(), 675, 1);

    std::set<std::string> teksten;
    QXmlStreamReader lezer(QByteArray::fromStdString(LeesBestand(svg)));
    while (!lezer.atEnd())
        if (lezer.readNext() == QXmlStreamReader::StartElement && lezer.name() == QLatin1String("text"))
            teksten.insert(lezer.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString());
    EXPECT_FALSE(lezer.hasError());
    for (const char* tekst : {"Tijd [min.]", "Personen [-]", "Wachtend op verdiepingen", "Buiten (totaal)",
                              "Wachtend Begane grond, bedreigd", "Max. wachttijd bedreigd (1:00)"})
        EXPECT_EQ(teksten.count(tekst), 1u) << tekst;

    // The same stairwell by its number.
    fs::remove(svg);
    fs::remove(png);
    ASSERT_EQ(VoerCliUit({"grafiek", project.string(), "--scenario", "Brand entreehal", "--trappenhuis", "2",
                          "-o", map.Pad().string(), "--formaat=svg"},
                         map.Pad())
                  .code,
              0);
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{naam}));
}

// A name that would lead out of the folder is refused, like the export's; the rest is written
// and the command fails. Same-named stairwells get a file each.
TEST_F(GrafiekCli, UnsafeNamesRefusedAndSameNamesKeptApart) {
    {
        TProject p;
        p.Bevestig(rekenmethode::Bbl, 3, 3);
        p.Gebouw().TrappenhuisDefinitie(0).SetNaam("../weg");
        p.Gebouw().TrappenhuisDefinitie(1).SetNaam("Trap");
        p.Gebouw().TrappenhuisDefinitie(2).SetNaam("Trap");
        for (int t = 0; t < 3; ++t)
            p.Gebouw().Scenario(0).Trappenhuis(t).Verdieping(2).SetAantPers(50);
        p.SaveToFile((map.Pad() / "p.zlk").string());
    }
    const fs::path uit = map.Pad() / "uit";
    fs::create_directories(uit);
    const Uitvoering u = VoerCliUit({"grafiek", (map.Pad() / "p.zlk").string(), "-o", uit.string()}, map.Pad());
    EXPECT_EQ(u.code, 1);
    EXPECT_NE(u.fout.find("../weg"), std::string::npos) << u.fout;
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"p.zlk", "uit"}));
    EXPECT_EQ(map.Inhoud(uit), (std::set<std::string>{"p Scenario 1 doorsnede.png", "p Scenario 1 verloop Trap.png",
                                                      "p Scenario 1 verloop Trap (2).png"}));
}

TEST_F(GrafiekCli, UsageErrors) {
    const std::string kantoor = (Voorbeelden / "kantoor-de-wissel.zlk").string();
    EXPECT_EQ(VoerCliUit({"grafiek"}, map.Pad()).code, 2);
    EXPECT_EQ(VoerCliUit({"grafiek", kantoor, "--formaat", "gif"}, map.Pad()).code, 2);
    EXPECT_EQ(VoerCliUit({"grafiek", kantoor, "--scenario"}, map.Pad()).code, 2);
    EXPECT_EQ(VoerCliUit({"calc", kantoor, "--grafieken"}, map.Pad()).code, 2);
    const Uitvoering geen = VoerCliUit({"grafiek", kantoor, "--scenario", "9", "-o", map.Pad().string()}, map.Pad());
    EXPECT_EQ(geen.code, 1);
    EXPECT_NE(geen.fout.find("Geen scenario 9"), std::string::npos) << geen.fout;
    EXPECT_EQ(VoerCliUit({"grafiek", kantoor, "-o", (map.Pad() / "ontbreekt").string()}, map.Pad()).code, 1);
    EXPECT_TRUE(map.Inhoud(map.Pad()).empty());
    EXPECT_NE(VoerCliUit({"--help"}, map.Pad()).uit.find("zelk-cli grafiek BESTAND.zlk"), std::string::npos);
}

// The appendix follows the last section only when asked for; without it the report reads as
// before, page for page.
TEST_F(GrafiekCli, ReportWithGraphsHasTheAppendixAndWithoutItIsUnchanged) {
    const fs::path project = Voorbeelden / "congrescentrum-de-veste.zlk";
    const fs::path gewoon = map.Pad() / "gewoon.pdf";
    const fs::path met = map.Pad() / "met.pdf";
    ASSERT_EQ(VoerCliUit({"report", project.string(), "-o", gewoon.string()}, map.Pad()).code, 0);
    const Uitvoering u = VoerCliUit({"report", project.string(), "-o", met.string(), "--grafieken"}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;

    const int n = Paginas(gewoon);
    const int m = Paginas(met);
    ASSERT_GT(n, 0);
    // Per scenario a page or two: the section and three course graphs.
    EXPECT_GE(m, n + 2);
    const std::string zonder = PdfTekst(gewoon);
    EXPECT_EQ(zonder.find("BIJLAGE"), std::string::npos);
    EXPECT_EQ(PdfTekst(met, 1, n), zonder);

    const std::string bijlage = PdfTekst(met, n + 1, m);
    EXPECT_NE(bijlage.find("BIJLAGE: VERLOOP PER TRAPPENHUIS"), std::string::npos);
    // The section's texts are texts in the PDF, not outlines: findable, and a few bytes each.
    for (const char* tekst : {"Scenario: Brand grote zaal", "Scenario: Brand foyer", "Doorsnede van het gebouw",
                              "Trappenhuis Midden", "260 pers.", "wacht 7:30", "Bedreigd: Nee", "Pas op!"})
        EXPECT_NE(bijlage.find(tekst), std::string::npos) << tekst;
    EXPECT_LT(fs::file_size(met), 4 * fs::file_size(gewoon) + 200'000);
    EXPECT_LT(bijlage.find("Scenario: Brand grote zaal"), bijlage.find("Scenario: Brand foyer"));
}

} // namespace
