// The calculation report laid out on a fixed 300 dpi A4 device and dumped as text (one line
// per baseline, page breaks marked), compared with reviewed dumps in tests/data/report, and
// a few rows per fixture checked against the model on their own.
// Set ZELK_SCHRIJF_DUMPS=1 to rewrite the expected files after a deliberate change: the test
// then fails, so that the new dumps are reviewed (git diff) before they count.
#include "report/Rapport.h"
#include "report/RapportBouwen.h"
#include "calc/AlleScenarios.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "printing/PrintJob.h"
#include "support/Paginadump.h"
#include "support/TestPlatform.h"

#include <QDateTime>
#include <QFile>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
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
    BouwRapport(project, r.uitvoer, {bestand, QLocale(QLocale::Dutch, QLocale::Netherlands)});
    r.dump = DumpPaginas(r.uitvoer.Paginas());
    for (const auto& pagina : r.uitvoer.Paginas())
        for (const auto& t : TekstenVan(*pagina))
            r.tekst += t.tekst.toStdString() + "\n";
    return r;
}

// The texts of every printed line (one baseline of one page), left to right.
std::vector<QStringList> Regels(const Rapport& r) {
    std::vector<QStringList> regels;
    for (const auto& pagina : r.uitvoer.Paginas()) {
        std::map<int, std::map<int, QString>> perY;
        for (const TGeplaatsteTekst& t : TekstenVan(*pagina))
            perY[t.y][t.x] = t.tekst;
        for (const auto& [y, rij] : perY) {
            QStringList teksten;
            for (const auto& [x, tekst] : rij)
                teksten << tekst;
            regels.push_back(teksten);
        }
    }
    return regels;
}

// The report prints exactly these cells, in this order, on one line.
::testing::AssertionResult HeeftRegel(const Rapport& r, const QStringList& cellen) {
    for (const QStringList& regel : Regels(r))
        if (regel == cellen)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no line reads \"" << cellen.join(QStringLiteral(" | ")).toStdString() << "\"";
}

QString Tijd(int stappen) {
    return QString::fromStdString(TijdTekst(stappen));
}

QString Getal(double waarde) {
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(waarde, 'g', 15);
}

QString WachtOordeel(std::uint8_t voldoet) {
    return voldoet == voldoet::Ja ? QStringLiteral("Ja") : QStringLiteral("Nee, wachttijd te lang");
}

// The line of one judged floor in the waiting-time table, read from the model.
QStringList Wachtregel(const TGebouw& g, const TScenario& s, int trap, int vloer,
                       const QString& status, const QString& maximum) {
    const TTrappenhuisVerdieping& v = s.Trappenhuis(trap).Verdieping(vloer);
    EXPECT_NE(v.VoldoetAanNorm(), voldoet::NietBeoordeeld);
    return {QString::fromStdString(g.TrappenhuisDefinitie(trap).Naam()),
            QString::fromStdString(g.Verdiepingsnaam(vloer)),
            status,
            maximum,
            Tijd(v.ResWachttijd()),
            WachtOordeel(v.VoldoetAanNorm())};
}

// The dumps hold positions measured with Liberation Sans and Mono, the metric twins of
// Arial and Courier New; with other faces every position differs.
std::optional<std::string> LettertypenOntbreken() {
    std::string fout;
    for (const auto& [naam, verwacht] :
         {std::pair{"Arial", "Liberation Sans"}, std::pair{"Courier New", "Liberation Mono"}}) {
        const QString gevonden =
            QFontInfo(MaakFont(TLetter{QString::fromLatin1(naam), 7.0, false})).family();
        if (gevonden != QLatin1String(verwacht))
            fout += std::string(naam) + " is drawn with \"" + gevonden.toStdString() +
                    "\" instead of " + verwacht + ". ";
    }
    if (fout.empty())
        return std::nullopt;
    return fout + "The report dumps need the Liberation fonts (Debian package "
                  "fonts-liberation2); the layout cannot be compared without them.";
}

void VergelijkMetBestand(const std::string& dump, const std::string& naam) {
    if (const std::optional<std::string> fout = LettertypenOntbreken()) {
        ADD_FAILURE() << *fout;
        return;
    }
    const std::string pad = DumpMap + naam;
    if (std::getenv("ZELK_SCHRIJF_DUMPS")) {
        std::ofstream(pad, std::ios::binary) << dump;
        ADD_FAILURE() << pad
                      << " was rewritten (ZELK_SCHRIJF_DUMPS): review the change with "
                         "git diff and run the test again without the variable";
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
        if (const char* tz = std::getenv("TZ"))
            m_tz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (m_tz)
            setenv("TZ", m_tz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> m_tz;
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

    // Rows read against the model on their own.
    TTrapVerdDefinitie& a2 = g.TrappenhuisDefinitie(0).Verdieping(2);
    TTrapVerdDefinitie& b2 = g.TrappenhuisDefinitie(1).Verdieping(2);
    EXPECT_TRUE(HeeftRegel(r, {"Gebouw", "Trap A", "Trap B"}));
    EXPECT_TRUE(HeeftRegel(r, {"Deurbreedte", "[m]", Getal(a2.Deurbreedte()), "1,25"}));
    EXPECT_TRUE(HeeftRegel(r, {"Doorstroomcapaciteit deur", "[Pers./min.]",
                               QString::number(a2.DCDeurPerMinuut()),
                               QString::number(b2.DCDeurPerMinuut())}));
    EXPECT_TRUE(HeeftRegel(r, Wachtregel(g, s, 0, 2, "Direct bedreigd", "01:00")));
    // An influenced floor without separation may not wait at all: judged against 00:00.
    EXPECT_TRUE(HeeftRegel(r, Wachtregel(g, s, 0, 1, "Beïnvloed - Geen", "00:00")));
    EXPECT_TRUE(HeeftRegel(r, Wachtregel(g, s, 0, 0, "Beïnvloed - Ra", "03:30")));
    const TTrappenhuis& zb = z.Trappenhuis(1);
    EXPECT_TRUE(HeeftRegel(
        r, {"Trap B", QString::fromStdString(g.TrappenhuisDefinitie(1).ToetsMaxOntrTijdTekst()),
            Tijd(zb.Ontruimingstijd()),
            zb.VoldoetAanNorm() == voldoet::Ja ? "Ja" : "Nee, ontruimingstijd te lang"}));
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

    TTrapVerdDefinitie& zuid = g.TrappenhuisDefinitie(1).Verdieping(2);
    ASSERT_TRUE(zuid.IsBovenbordesBeperkt());
    EXPECT_TRUE(
        HeeftRegel(r, {"Opvangcapaciteit bovenbordes", "[Personen]",
                       QString::number(g.TrappenhuisDefinitie(0).Verdieping(2).OCBovenbordes()),
                       QString::number(zuid.OCBovenbordes()) + "*"}));
    EXPECT_TRUE(HeeftRegel(r, {"Omschrijving", ":", "-"}));
    EXPECT_TRUE(HeeftRegel(r, Wachtregel(g, s, 0, 0, "Direct bedreigd", "01:30")));
    EXPECT_TRUE(HeeftRegel(r, {"Totaal: 35 personen"}));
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

    EXPECT_TRUE(HeeftRegel(r, {"Gebouw", "T1", "T2", "T3", "T4", "T5", "T6"}));
    EXPECT_TRUE(HeeftRegel(r, {"Gebouw", "T7"}));
    EXPECT_TRUE(HeeftRegel(r, {"Aantal personen", "[-]", "16"})) << "T7 alone in its group";
    for (int t = 0; t < 7; ++t) {
        const TTrappenhuis& th = g.Scenario(0).Trappenhuis(t);
        ASSERT_EQ(th.VoldoetAanNorm(), voldoet::Ja);
        EXPECT_TRUE(HeeftRegel(
            r, {QStringLiteral("T%1").arg(t + 1), "15:00", Tijd(th.Ontruimingstijd()), "Ja"}));
    }
    EXPECT_TRUE(HeeftRegel(r, {"Conclusie: het scenario voldoet."}));
}

// Names wider than their 2.1 cm column (the congress centre's three "Trappenhuis ..."
// columns, and one long word) show whole on as many lines as they need, in the header of
// every stairwell table and in the results; the columns keep their widths.
TEST_F(RapportTest, LongStairwellNamesShowWholeAndTheColumnsKeepTheirPlaces) {
    const std::vector<std::string> namen{"Trappenhuis West", "Trappenhuis Midden",
                                         "Trappenhuis Oost", "Noordvleugeltrappenhuisgebouw"};
    TProject p;
    VulProjectgegevens(p);
    p.Bevestig(rekenmethode::Bbl, 4, 2);
    TGebouw& g = p.Gebouw();
    for (int t = 0; t < 4; ++t) {
        g.TrappenhuisDefinitie(t).SetNaam(namen[t]);
        g.Scenario(0).Trappenhuis(t).Verdieping(1).SetAantPers(30);
        g.Scenario(0).Trappenhuis(t).Verdieping(1).SetStatus(status::Bedreigd);
    }
    const Rapport r = Maak(p);
    EXPECT_EQ(r.tekst.find("..."), std::string::npos) << "nothing is cut off";

    // Every header, in the building definition and in the scenario's distribution.
    int koppen = 0;
    for (const auto& pagina : r.uitvoer.Paginas()) {
        const std::vector<TGeplaatsteTekst> teksten = TekstenVan(*pagina);
        for (const TGeplaatsteTekst& gebouw : teksten) {
            if (gebouw.tekst != QStringLiteral("Gebouw"))
                continue;
            ++koppen;
            // The first line of values below the header: its stairwell columns start where
            // the names do.
            int onder = INT_MAX;
            for (const TGeplaatsteTekst& t : teksten)
                if (t.y > gebouw.y && t.x == gebouw.x && !t.letter.vet)
                    onder = std::min(onder, t.y);
            ASSERT_NE(onder, INT_MAX);
            std::vector<int> kolommen;
            for (const TGeplaatsteTekst& t : teksten)
                if (t.y == onder && t.x > gebouw.x)
                    kolommen.push_back(t.x);
            std::sort(kolommen.begin(), kolommen.end());
            ASSERT_EQ(kolommen.size(), 5u) << "unit and four stairwells";
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(namen[k]);
                QString naam;
                int regels = 0;
                for (const TGeplaatsteTekst& t : teksten)
                    if (t.x == kolommen[k + 1] && t.y >= gebouw.y && t.y < onder) {
                        naam += t.tekst;
                        ++regels;
                    }
                EXPECT_EQ(naam, QString::fromStdString(namen[k]).remove(QLatin1Char(' ')));
                EXPECT_GE(regels, 2);
            }
        }
    }
    EXPECT_GE(koppen, 2) << "the building definition's and the distribution's at least";
}

// After each scenario's results one line gives its verdict as the results summary does,
// naming what fails: the first six failing floors or stairwells, then how many more.
TEST_F(RapportTest, EachScenarioEndsWithItsConclusion) {
    struct Geval {
        const char* wat;
        int trappenhuizen;
        int bedreigdMetTeVeel; // stairwells whose top floor is threatened with 400 persons
        int bedreigdMetWeinig; // and with 5 persons
        int zonderDreiging;    // persons on the top floor of each stairwell, no threat
        const char* conclusie;
    };
    const Geval gevallen[] = {
        {"one floor judged, it meets", 1, 0, 1, 0, "Conclusie: het scenario voldoet."},
        {"one floor judged, it fails", 2, 1, 0, 0,
         "Conclusie: het scenario voldoet niet. De getoetste verdieping voldoet niet: T1, "
         "Verdieping 2."},
        {"two of three fail", 3, 2, 1, 0,
         "Conclusie: het scenario voldoet niet. 2 van 3 getoetste verdiepingen voldoen niet: "
         "T1, Verdieping 2; T2, Verdieping 2."},
        {"eight fail", 8, 8, 0, 0,
         "Conclusie: het scenario voldoet niet. 8 van 8 getoetste verdiepingen voldoen niet: "
         "T1, Verdieping 2; T2, Verdieping 2; T3, Verdieping 2; T4, Verdieping 2; "
         "T5, Verdieping 2; T6, Verdieping 2 en 2 andere."},
        {"evacuation time met", 2, 0, 0, 10, "Conclusie: het scenario voldoet."},
        {"evacuation time too long", 2, 0, 0, 3000,
         "Conclusie: het scenario voldoet niet. 2 van 2 getoetste trappenhuizen voldoen niet: "
         "T1; T2."},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        TProject p;
        VulProjectgegevens(p);
        p.Bevestig(rekenmethode::Bbl, geval.trappenhuizen, 3);
        TGebouw& g = p.Gebouw();
        TScenario& s = g.Scenario(0);
        for (int t = 0; t < geval.trappenhuizen; ++t) {
            g.TrappenhuisDefinitie(t).SetNaam("T" + std::to_string(t + 1));
            TTrappenhuisVerdieping& boven = s.Trappenhuis(t).Verdieping(2);
            if (t < geval.bedreigdMetTeVeel + geval.bedreigdMetWeinig) {
                boven.SetAantPers(t < geval.bedreigdMetTeVeel ? 400 : 5);
                boven.SetStatus(status::Bedreigd);
            } else {
                boven.SetAantPers(geval.zonderDreiging);
            }
        }
        const Rapport r = Maak(p);
        // The conclusion is the scenario's last text: it and any lines it wraps onto run up
        // to the footer of its page.
        const std::vector<QStringList> regels = Regels(r);
        QStringList conclusie;
        bool gevonden = false;
        for (const QStringList& regel : regels) {
            if (regel.first().startsWith(QStringLiteral("Conclusie:"))) {
                EXPECT_FALSE(gevonden) << "one conclusion for one scenario";
                gevonden = true;
            } else if (regel.first() == QStringLiteral("Zelk V2.10")) {
                if (gevonden)
                    break;
                continue;
            }
            if (gevonden)
                conclusie << regel.join(QLatin1Char(' '));
        }
        EXPECT_EQ(conclusie.join(QLatin1Char(' ')).toStdString(), geval.conclusie);
    }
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

    // The footer says when there is no saved file to date the report.
    EXPECT_EQ(TNPRPrint::FooterDateText(pad), QStringLiteral("7 mrt 2024 - 14:05"));
    EXPECT_EQ(TNPRPrint::FooterDateText(""),
              QStringLiteral("14 nov 2023 - 22:13 (niet opgeslagen)"));
    EXPECT_EQ(TNPRPrint::FooterDateText("/niet/bestaand.zlk"),
              QStringLiteral("14 nov 2023 - 22:13 (niet opgeslagen)"));
}

TEST_F(RapportTest, NothingWithoutAProjectOrForABuildingThatIsNotConfirmed) {
    TProject onbevestigd;
    VulProjectgegevens(onbevestigd);
    for (TProject* project : {static_cast<TProject*>(nullptr), &onbevestigd}) {
        TOpnameUitvoer uitvoer(TApparaat::A4(300));
        {
            TPrintJob job(uitvoer);
            TNPRPrint(std::string(), project).BuildReport(job);
            job.Finish();
        }
        EXPECT_TRUE(uitvoer.Paginas().empty());
    }
}

} // namespace
