// The calculation report laid out on a fixed 300 dpi A4 device and dumped as text (one line
// per baseline, page breaks marked), compared with reviewed dumps in tests/data/report.
// Set ZELK_SCHRIJF_DUMPS=1 to rewrite the expected files after a deliberate change.
#include "report/Rapport.h"
#include "calc/AlleScenarios.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "printing/PrintJob.h"
#include "support/Paginadump.h"
#include "support/TestPlatform.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

const std::string DumpMap = ZELK_TESTDATA_DIR "/report/";

struct Rapport {
    TOpnameUitvoer uitvoer{TApparaat::A4(300)};
    std::string dump;
    std::string tekst; // all texts in order, one per line, for quick searches
};

Rapport Maak(TProject& project, const std::string& bestand = std::string()) {
    BerekenAlleScenarios(project, TTijdstapDetail::AlleenAantal);
    Rapport r;
    {
        TPrintJob job(r.uitvoer);
        TNPRPrint::PrepareJob(job);
        TNPRPrint rapport(bestand, &project, QLocale(QLocale::Dutch, QLocale::Netherlands));
        rapport.BuildReport(job);
        job.Finish();
    }
    r.dump = DumpPaginas(r.uitvoer.Paginas());
    for (const auto& pagina : r.uitvoer.Paginas())
        for (const auto& t : TekstenVan(*pagina))
            r.tekst += t.tekst.toStdString() + "\n";
    return r;
}

void VergelijkMetBestand(const std::string& dump, const std::string& naam) {
    const std::string pad = DumpMap + naam;
    if (std::getenv("ZELK_SCHRIJF_DUMPS")) {
        std::ofstream(pad, std::ios::binary) << dump;
        return;
    }
    std::ifstream in(pad, std::ios::binary);
    ASSERT_TRUE(in) << "missing expected dump " << pad;
    std::stringstream verwacht;
    verwacht << in.rdbuf();
    if (verwacht.str() != dump) {
        std::ofstream(::testing::TempDir() + naam, std::ios::binary) << dump;
        // Report the first differing line rather than two whole dumps.
        std::istringstream a(verwacht.str()), b(dump);
        std::string la, lb;
        int regel = 0;
        while (true) {
            const bool ma = static_cast<bool>(std::getline(a, la));
            const bool mb = static_cast<bool>(std::getline(b, lb));
            ++regel;
            if (!ma && !mb)
                break;
            if (la != lb || ma != mb) {
                ADD_FAILURE() << naam << " differs at line " << regel << ":\n  expected: " << la
                              << "\n  actual:   " << lb << "\n(whole dump in "
                              << ::testing::TempDir() + naam << ")";
                return;
            }
        }
    }
}

class RapportTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // 14 nov 2023 22:13:20 UTC
    MetTestPlatform platform{"tester", 1700000000};
};

void VulProjectgegevens(TProject& p) {
    TProjectgegevens& pg = p.Projectgegevens();
    pg.SetOmschrijving("Kantoor De Wissel");
    pg.SetProjNummer("2024-017");
    pg.SetOmschrBouwwerk("Kantoorgebouw met 3 bouwlagen");
    pg.SetStraatHuisnr("Stationsplein 4");
    pg.SetPostcode("3511 ED");
    pg.SetPlaats("Utrecht");
    pg.GecreeerdDoor = "tester";
    pg.GecreeerdOp = "7-3-2024 14:05:00";
    pg.LaatstGewijzigdDoor = "tester";
    pg.LaatstGewijzigdOp = "8-3-2024 9:00:00";
    pg.SetRedenWijziging("Nieuwe indeling");
}

// 3 layers, 2 stairwells, method "Besluit bouwwerken leefomgeving": the second floor is on
// fire, the first influenced behind no separation, the ground floor influenced behind Ra;
// a three-line description. A second scenario has no threat at all.
TEST_F(RapportTest, SmallBuildingUnderTheBuildingRegulation) {
    TProject p;
    VulProjectgegevens(p);
    p.Projectgegevens().SetOverigeInfoRegels({"Eerste regel", "Tweede regel"});
    p.Bevestig(rekenmethode::Bbl, 2, 3);
    TGebouw& g = p.Gebouw();
    g.TrappenhuisDefinitie(0).SetNaam("Trap A");
    g.TrappenhuisDefinitie(1).SetNaam("Trap B");
    g.TrappenhuisDefinitie(0).SetHoogteVerschilTrap(0);
    g.TrappenhuisDefinitie(1).SetToetsMaxOntrTijd(2);
    g.TrappenhuisDefinitie(0).Verdieping(1).SetScheidingsType(scheiding::Geen);
    g.TrappenhuisDefinitie(0).Verdieping(0).SetScheidingsType(scheiding::Ra);
    g.TrappenhuisDefinitie(1).Verdieping(2).SetDeurbreedte(1.25);
    TScenario& s = g.Scenario(0);
    s.SetBeschrScenarioRegels(
        {"Brand op de tweede verdieping", "in de kantoortuin", "met ontruiming van alles"});
    s.SetBrandlocatie("Verdieping 2");
    for (int t = 0; t < 2; ++t)
        for (int v = 0; v < 3; ++v)
            s.Trappenhuis(t).Verdieping(v).SetAantPers(20 + 10 * v + t);
    s.Trappenhuis(0).Verdieping(2).SetStatus(status::Bedreigd);
    s.Trappenhuis(0).Verdieping(1).SetStatus(status::Beinvloed);
    s.Trappenhuis(0).Verdieping(0).SetStatus(status::Beinvloed);
    s.Trappenhuis(1).SetFaseringstijd(2);
    TScenario& z = g.VoegScenarioToe();
    z.SetNaam("Zonder dreiging");
    z.Trappenhuis(0).Verdieping(2).SetAantPers(200);
    z.Trappenhuis(1).Verdieping(1).SetAantPers(15);

    const Rapport r = Maak(p);
    VergelijkMetBestand(r.dump, "klein_bbl.txt");
    // The stair height is shown as a reader must see it.
    EXPECT_NE(r.tekst.find("=< 1\n"), std::string::npos);
    EXPECT_EQ(r.tekst.find("&lt;"), std::string::npos);
}

// Method NEN 6089: column rows instead of door kinds; a large top landing is limited and
// starred with its note; a scenario without description.
TEST_F(RapportTest, SmallBuildingUnderNen6089WithLimitedLanding) {
    TProject p;
    VulProjectgegevens(p);
    p.Bevestig(rekenmethode::Nen6089, 2, 3);
    TGebouw& g = p.Gebouw();
    g.TrappenhuisDefinitie(0).SetNaam("Noord");
    g.TrappenhuisDefinitie(1).SetNaam("Zuid");
    g.TrappenhuisDefinitie(1).Verdieping(2).SetOppBovenBordes(25);
    TScenario& s = g.Scenario(0);
    s.SetBrandlocatie("Begane grond");
    s.Trappenhuis(0).Verdieping(0).SetAantPers(40);
    s.Trappenhuis(0).Verdieping(0).SetStatus(status::Bedreigd);
    s.Trappenhuis(1).Verdieping(2).SetAantPers(35);

    const Rapport r = Maak(p);
    VergelijkMetBestand(r.dump, "klein_nen.txt");
    EXPECT_NE(
        r.tekst.find(
            "* Er wordt gerekend met een beperkte opvangcapaciteit van het bovenbordes vanwege "
            "artikel 5.5 d, NEN 6089:2008"),
        std::string::npos);
}

// Seven stairwells: two groups, the second starting on a new page with one stairwell and
// five empty slots; floor totals count all seven.
TEST_F(RapportTest, SevenStairwellsMakeTwoGroups) {
    TProject p;
    VulProjectgegevens(p);
    p.Bevestig(rekenmethode::Bbl, 7, 2);
    TGebouw& g = p.Gebouw();
    for (int t = 0; t < 7; ++t) {
        g.TrappenhuisDefinitie(t).SetNaam("T" + std::to_string(t + 1));
        g.Scenario(0).Trappenhuis(t).Verdieping(1).SetAantPers(10 + t);
    }
    const Rapport r = Maak(p);
    VergelijkMetBestand(r.dump, "zeven_trappenhuizen.txt");
    EXPECT_NE(r.tekst.find("Totaal: 91 personen"), std::string::npos);
}

TEST_F(RapportTest, FooterDateComesFromTheProjectFileOrElseFromNow) {
    EXPECT_EQ(TNPRPrint::DateText(""), QStringLiteral("14 nov 2023 - 22:13"));
    EXPECT_EQ(TNPRPrint::DateText("/niet/bestaand.zlk"), QStringLiteral("14 nov 2023 - 22:13"));
    const std::string pad = ::testing::TempDir() + "datum.zlk";
    std::ofstream(pad) << "x";
    QFile bestand(QString::fromStdString(pad));
    ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
    // 7 March 2024 14:05 UTC
    ASSERT_TRUE(bestand.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(14, 5), Qt::UTC),
                                    QFileDevice::FileModificationTime));
    bestand.close();
    EXPECT_EQ(TNPRPrint::DateText(pad), QStringLiteral("7 mrt 2024 - 14:05"));
}

TEST_F(RapportTest, NothingWithoutAProject) {
    TOpnameUitvoer uitvoer(TApparaat::A4(300));
    {
        TPrintJob job(uitvoer);
        TNPRPrint(std::string(), nullptr).BuildReport(job);
        job.Finish();
    }
    EXPECT_TRUE(uitvoer.Paginas().empty());
}

} // namespace
