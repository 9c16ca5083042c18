// The stair-floor grid: its texts in the three views, geometry and mapping, the selection
// kinds, the clipboard, the threat status, in-place editing of persons, and adding and
// removing stairwells.
#include "ui/grid/TrapVerdGrid.h"
#include "ui/document/ProjectDocument.h"
#include "ui/grid/TrapVerdGridKlembord.h"
#include "ui/grid/TrapVerdGridSelectie.h"

#include "calc/Rekenhart.h"
#include "controls/GridKlembord.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds one project and one grid on top of it. Grid coordinates go column first and count the
// captions as column 0 and row 0, whereas the model counts stairwells and floors from 0 with the
// ground floor lowest. With three layers, cell (1, 1) is therefore stairwell 0 on floor 2, and
// cell (1, 3) is the ground floor of the same stairwell. Most expectations below rest on this
// conversion.
class TrapVerdGridTest : public testing::Test {
protected:
    // The expected texts and the pasted tables use the decimal comma, as in 0,90, so the Dutch
    // locale has to be the default before a test builds its grid. TearDown sets the C locale again
    // for whatever test runs next in the process.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void TearDown() override {
        // The grid was given a plain pointer to the project, so it goes first, while the project
        // and the Dutch locale are still there.
        m_grid.reset();
        QLocale::setDefault(QLocale::c());
    }

    // A confirmed building of `trappenhuizen` stairwells and `lagen` building layers, shown
    // in a grid of 1014 x 922 in the given view.
    void Maak(int trappenhuizen, int lagen, std::uint8_t methode = rekenmethode::Nen6089,
              TGridWeergave weergave = TGridWeergave::Gebouwdefinitie) {
        // Every call starts from a new project and a new grid. A test that calls Maak again, or in
        // a loop, thus begins from default values and carries nothing over from the case before.
        m_project = std::make_unique<TProject>();
        m_project->Bevestig(methode, trappenhuizen, lagen);
        m_grid = std::make_unique<TTrapVerdGrid>();
        m_grid->SetProject(m_project.get());
        m_grid->SetScenario(0);
        m_grid->SetGridSize(trappenhuizen, lagen);
        m_grid->SetWeergave(weergave);
        m_grid->resize(1014, 922);
        m_grid->show();
        // The tests click at positions taken from cell rectangles and header sections, so the
        // window has to be on screen and laid out before a test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_grid.get()));
    }

    TGebouw& Gebouw() { return m_project->Gebouw(); }
    // Dimensions belong to the building and have no scenario argument. Verdieping 0 is the ground
    // floor, so the number runs opposite to the grid rows.
    TTrapVerdDefinitie& Definitie(int trappenhuis, int verdieping) {
        return Gebouw().TrappenhuisDefinitie(trappenhuis).Verdieping(verdieping);
    }
    // Persons, status and warnings are kept per scenario. Without a third argument this is the
    // first scenario, the one that Maak shows in the grid.
    TTrappenhuisVerdieping& Vloer(int trappenhuis, int verdieping, int scenario = 0) {
        return Gebouw().Scenario(scenario).Trappenhuis(trappenhuis).Verdieping(verdieping);
    }
    // Reads the markup from the grid's model instead of the painted cell, so the tests compare
    // exact strings, tags and spaces included.
    QString Tekst(int kolom, int rij) { return m_grid->GridModel()->CelTekst(kolom, rij); }
    QString Hint(int kolom, int rij) { return m_grid->GridModel()->CelHint(kolom, rij); }
    // Sends a press and a release to the viewport, because cell rectangles are in viewport
    // coordinates. The modifiers make it a Shift or Ctrl click that extends or adds to the
    // selection.
    void Klik(int kolom, int rij, Qt::KeyboardModifiers toetsen = Qt::NoModifier) {
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, toetsen,
                          m_grid->CelRechthoek({kolom, rij}).center());
    }

    // Members are destroyed in reverse order of declaration, so the platform outlives the project,
    // and the project outlives the grid even when TearDown has not run.
    MetTestPlatform m_platform;
    std::unique_ptr<TProject> m_project;
    std::unique_ptr<TTrapVerdGrid> m_grid;
};

TEST_F(TrapVerdGridTest, RijenVanBovenNaarBeneden) {
    Maak(2, 3);
    EXPECT_EQ(m_grid->RowCount(), 4);
    EXPECT_EQ(m_grid->ColCount(), 3);
    EXPECT_TRUE(Tekst(0, 1).startsWith(QStringLiteral("<b>Verdieping 2</b>")));
    EXPECT_TRUE(Tekst(0, 2).startsWith(QStringLiteral("<b>Verdieping 1</b>")));
    EXPECT_TRUE(Tekst(0, 3).startsWith(QStringLiteral("<b>Begane grond</b>")));
    // Row 1 of three layers is floor 2 and column 2 is stairwell 1, hence Definitie(1, 2). Column
    // 3 lies beyond the two stairwells and gives a null pointer, so callers have to test the
    // result.
    EXPECT_EQ(m_grid->Teksten().FloorDefinitionOfCell(2, 1), &Definitie(1, 2));
    EXPECT_EQ(m_grid->Teksten().ScenarioFloorOfCell(1, 3), &Vloer(0, 0));
    EXPECT_EQ(m_grid->Teksten().FloorDefinitionOfCell(3, 1), nullptr);
    // Row heights and column widths of the definition view.
    EXPECT_EQ(m_grid->RowHeight(0), 45);
    // An upper row holds a title and seven values, the ground row a title and four. That is why
    // the last row is lower, 75 against 110. In the scenario view both kinds have the same number
    // of lines and the height is 60 throughout.
    EXPECT_EQ(m_grid->RowHeight(1), 110);
    EXPECT_EQ(m_grid->RowHeight(3), 75);
    EXPECT_EQ(m_grid->ColWidth(0), 145);
    EXPECT_EQ(m_grid->ColWidth(2), 95);
    m_grid->SetWeergave(TGridWeergave::Scenarios);
    EXPECT_EQ(m_grid->RowHeight(0), 60);
    EXPECT_EQ(m_grid->RowHeight(3), 60);
    m_grid->SetWeergave(TGridWeergave::Resultaten);
    EXPECT_EQ(m_grid->RowHeight(0), 45);
    EXPECT_EQ(m_grid->RowHeight(2), 75);
}

TEST_F(TrapVerdGridTest, TekstenGebouwdefinitieNen) {
    Maak(2, 3, rekenmethode::Nen6089);
    // 0.904 has more decimals than a cell shows. The text expected below is 0,90, so the cell
    // rounds to two decimals while the model keeps the full value.
    Definitie(0, 2).SetDeurbreedte(0.904);
    Definitie(0, 2).SetScheidingsType(scheiding::R200B30);
    EXPECT_EQ(Tekst(0, 0),
              QStringLiteral("<b>Gebouw</b><BR>NEN 6089 bijlage E kolom<BR>Toets max. ontr. tijd "
                             "<IND x=\"115\">[min.]"));
    EXPECT_EQ(Tekst(1, 0),
              QStringLiteral("<b>Trappenhuis 1</b><BR><p align=\"right\">B<BR>15:00</p>"));
    EXPECT_EQ(
        Tekst(0, 1),
        QStringLiteral(
            "<b>Verdieping 2</b><BR>Deurbreedte <IND x=\"115\">[m]<BR>Opp. bovenbordes "
            "<IND x=\"115\">[m2]<BR>Opp. middenbordes <IND x=\"115\">[m2]<BR>Trapbreedte "
            "<IND x=\"115\">[m]<BR>Trapbreedte>=0.17m  <IND x=\"115\">[m]<BR>Aantal traptreden "
            "<IND x=\"115\">[-]<BR>Scheidingstype"));
    EXPECT_EQ(
        Tekst(1, 1),
        QStringLiteral("<p align=\"right\"><BR>0,90<BR>3,00<BR>3,00<BR>1,10<BR>n.v.t.<BR>18<BR>"
                       "R200 + B30</p>"));
    EXPECT_EQ(
        Tekst(0, 3),
        QStringLiteral("<b>Begane grond</b><BR>Deurbreedte <IND x=\"115\">[m]<BR>Opp. vloer "
                       "trappenh. <IND x=\"115\">[m2]<BR>Deurbreedte uitgang <IND x=\"115\">[m]"
                       "<BR>Scheidingstype"));
    EXPECT_EQ(Tekst(2, 3),
              QStringLiteral("<p align=\"right\"><BR>0,90<BR>3,00<BR>1,10<BR>Geen</p>"));
    // Hints: door DC 81, landing OC 12, flight OC 29 and stair DC 49 under column B.
    EXPECT_EQ(
        Hint(1, 2),
        QStringLiteral("DC deur <IND x=\"115\"><b>81</b> pers./min<BR>OC bovenbordes"
                       "<IND x=\"115\"><b>12</b> pers. <BR>OC trap+m.bordes <IND x=\"115\"><b>29"
                       "</b> pers.<BR>DC trap <IND x=\"115\"><b>49</b> pers./min"));
    // The figures follow from the default dimensions. Door widths of 0,90 and 1,10 m give 81 and
    // 99 persons per minute, both 90 per metre, and 3,00 m2 of floor gives 12 persons, four per
    // m2.
    EXPECT_EQ(
        Hint(1, 3),
        QStringLiteral("DC deur <IND x=\"115\"><b>81</b> pers./min<BR>OC vloer trappenh. "
                       "<IND x=\"115\"><b>12</b> pers.<BR>DC deur uitgang <IND x=\"115\"><b>99"
                       "</b> pers./min"));
    // Captions name their stairwell or floor in full.
    EXPECT_EQ(Hint(1, 0), QStringLiteral("<b>Trappenhuis 1</b>"));
    // The expected hint is built from the building's own floor name, so this check holds whatever
    // default name the model gives floor 2.
    EXPECT_EQ(Hint(0, 1), QStringLiteral("<b>") +
                              QString::fromStdString(Gebouw().Verdiepingsnaam(2)) +
                              QStringLiteral("</b>"));
    EXPECT_TRUE(Hint(0, 0).isEmpty());
}

TEST_F(TrapVerdGridTest, BeperktBovenbordesKrijgtSterEnNoot) {
    Maak(1, 2, rekenmethode::Nen6089);
    Gebouw().TrappenhuisDefinitie(0).SetBBKolomAB(0); // column A: stair DC 25, landing at most 37
    // At four persons per m2 a landing of 10,0 m2 would hold 40, above the limit of 37, so the
    // hint shows 37 with a star and adds the note as its last line. With 9,0 m2 the result is 36,
    // which stays below the limit, and star and note both disappear.
    Definitie(0, 1).SetOppBovenBordes(10.0);
    const QString hint = Hint(1, 1);
    EXPECT_TRUE(hint.contains(QStringLiteral("<b>37</b> pers. *<BR>"))) << hint.toStdString();
    EXPECT_TRUE(
        hint.endsWith(QStringLiteral("</b> pers./min<BR>* Er wordt gerekend met een beperkte "
                                     "opvangcapaciteit van het bovenbordes vanwege artikel 5.5 d, "
                                     "NEN 6089:2008")));
    Definitie(0, 1).SetOppBovenBordes(9.0);
    EXPECT_FALSE(Hint(1, 1).contains(QStringLiteral("*")));
}

TEST_F(TrapVerdGridTest, TekstenGebouwdefinitieBbl) {
    Maak(1, 2, rekenmethode::Bbl);
    Definitie(0, 1).SetAantrede(1.25);
    EXPECT_EQ(Tekst(0, 0),
              QStringLiteral("<b>Gebouw</b><BR>Hoogteverschil trap [m]<BR>Toets max. ontr. tijd "
                             "<IND x=\"115\">[min.]"));
    EXPECT_EQ(Tekst(1, 0),
              QStringLiteral("<b>Trappenhuis 1</b><BR><p align=\"right\">> 1<BR>15:00</p>"));
    // Value 0 turns the caption from "> 1" into "=< 1". The less-than sign is expected in escaped
    // form because the cell text is markup and a bare one could be read as the start of a tag.
    Gebouw().TrappenhuisDefinitie(0).SetHoogteVerschilTrap(0);
    Gebouw().TrappenhuisDefinitie(0).SetToetsMaxOntrTijd(2);
    EXPECT_EQ(Tekst(1, 0),
              QStringLiteral("<b>Trappenhuis 1</b><BR><p align=\"right\">=&lt; 1<BR>30:00</p>"));
    EXPECT_EQ(Tekst(1, 1),
              QStringLiteral("<p align=\"right\"><BR>0,90<BR>3,00<BR>3,00<BR>1,10<BR>1,25<BR>18<BR>"
                             "Geen</p>"));
}

TEST_F(TrapVerdGridTest, TekstenScenario) {
    Maak(2, 2, rekenmethode::Bbl, TGridWeergave::Scenarios);
    // The persons are chosen so that each total can be told apart. Stairwell 1 has 10 + 5 = 15,
    // stairwell 2 has 7, floor 1 has 10 + 7 = 17 and the building has 22.
    Vloer(0, 1).SetAantPers(10);
    Vloer(0, 1).SetStatus(status::Bedreigd);
    Vloer(0, 0).SetAantPers(5);
    Vloer(1, 1).SetAantPers(7);
    Vloer(1, 1).SetStatus(status::Beinvloed);
    // Phasing is stored as a number of half minutes: 3 is shown as 1:30, and the 0 that stairwell
    // 1 still has is shown as Nee.
    Gebouw().Scenario(0).Trappenhuis(1).SetFaseringstijd(3);
    EXPECT_EQ(Tekst(0, 0),
              QStringLiteral("<b>Gebouw</b><BR>Aantal personen <IND x=\"85\">[-]<BR>Gefaseerd<BR>"
                             "Tot. aant. pers.: <IND x=\"85\">22"));
    EXPECT_EQ(Tekst(1, 0),
              QStringLiteral("<b>Trappenhuis 1</b><BR><p align=\"right\">15<BR>Nee</p>"));
    EXPECT_EQ(Tekst(2, 0),
              QStringLiteral("<b>Trappenhuis 2</b><BR><p align=\"right\">7<BR>1:30 [min.]</p>"));
    EXPECT_EQ(
        Tekst(0, 1),
        QStringLiteral("<b>Verdieping 1</b><BR>Aantal personen <IND x=\"85\">[-]<BR>Status<BR>"
                       "Tot. aant. pers.: <IND x=\"85\">17"));
    EXPECT_EQ(Tekst(1, 1),
              QStringLiteral("<p align=\"right\"><BR>10<BR><b><font color=\"clRed\">Bedreigd</font>"
                             "</b></p>"));
    EXPECT_EQ(Tekst(2, 1),
              QString::fromUtf8("<p align=\"right\"><BR>7<BR><b><font color=\"#FFAF00\">Beïnvloed"
                                "</font></b></p>"));
    EXPECT_EQ(
        Tekst(1, 2),
        QStringLiteral("<p align=\"right\"><BR>5<BR><font color=\"clWindowText\">n.v.t.</font>"
                       "</p>"));
    // In the scenario view the hint first repeats the dimensions and then gives the capacities.
    // Under Bbl the same doors pass more people than under NEN 6089: 0,90 m gives 99 and 1,10 m
    // gives 121, both 110 per metre.
    EXPECT_EQ(
        Hint(1, 2),
        QString::fromUtf8(
            "Deurbreedte <IND x=\"115\"><b>0,90</b> m<BR>Opp. vloer trappenh. <IND x=\"115\">"
            "<b>3,00</b> m²<BR>Deurbr. uitgang <IND x=\"115\"><b>1,10</b> m<BR>Scheidingstype "
            "<IND x=\"115\"><b>Geen</b><BR><BR>DC deur <IND x=\"115\"><b>99</b> pers./min<BR>"
            "OC vloer trappenh. <IND x=\"115\"><b>12</b> pers.<BR>DC deur uitgang <IND x=\"115\">"
            "<b>121</b> pers./min"));
    EXPECT_EQ(
        Hint(1, 1),
        QString::fromUtf8(
            "Deurbreedte <IND x=\"115\"><b>0,90</b> m<BR>Opp. bovenbordes <IND x=\"115\">"
            "<b>3,00</b> m²<BR>Opp. middenbordes <IND x=\"115\"><b>3,00</b> m²<BR>Trapbreedte "
            "<IND x=\"115\"><b>1,10</b> m<BR>Trapbreedte>=0.17m <IND x=\"115\"><b>1,10</b> m<BR>"
            "Aant. treden <IND x=\"115\"><b>18</b><BR>Scheidingstype <IND x=\"115\"><b>Geen</b>"
            "<BR><BR>DC deur <IND x=\"115\"><b>99</b> pers./min<BR>OC bovenbordes <IND x=\"115\">"
            "<b>12</b> pers. <BR>OC trap+m.bordes <IND x=\"115\"><b>21</b> pers.<BR>DC trap "
            "<IND x=\"115\"><b>49</b> pers./min"));
    // The warning flag is written by hand here, without a calculation. The hint has to pick it up
    // on the next read and put the warning after the capacities, separated by an empty line.
    Vloer(0, 1).SchrijfPasOp(true);
    EXPECT_TRUE(Hint(1, 1).endsWith(
        QStringLiteral("pers./min<BR><BR>Pas op: opvangtijd > 3.5 min en <BR>>200 "
                       "pers. Hou rekening met een <BR>opvangcapaciteit van 2 pers/m2.")));
}

TEST_F(TrapVerdGridTest, HintScenarioNenZonderAantrede) {
    // Under NEN 6089 this line reads n.v.t. without a unit, where the Bbl hint of the test above
    // gives 1,10 m. The two spaces before the line break are part of the expected text.
    Maak(1, 2, rekenmethode::Nen6089, TGridWeergave::Scenarios);
    EXPECT_TRUE(Hint(1, 1).contains(
        QStringLiteral("Trapbreedte>=0.17m <IND x=\"115\"><b>n.v.t.</b>  <BR>Aant. treden")));
}

// The contention example: one stairwell of three layers under NEN 6089 column B, persons
// 10, 40 and 40 from the ground up, floor 2 threatened and floor 1 influenced ("Geen").
TEST_F(TrapVerdGridTest, TekstenResultatenVanHetRekenvoorbeeld) {
    Maak(1, 3, rekenmethode::Nen6089, TGridWeergave::Resultaten);
    Vloer(0, 0).SetAantPers(10);
    Vloer(0, 1).SetAantPers(40);
    Vloer(0, 2).SetAantPers(40);
    Vloer(0, 2).SetStatus(status::Bedreigd);
    Vloer(0, 1).SetStatus(status::Beinvloed);
    // The calculation writes its times and verdicts into the scenario, and the texts read them
    // from there. Persons and statuses therefore have to be set before this call.
    TRekenhart(Gebouw(), Gebouw().Scenario(0), TTijdstapDetail::AlleenAantal).Bereken();

    EXPECT_EQ(Tekst(0, 0),
              QStringLiteral("<b>Gebouw</b><BR>Ontruimingstijd <IND x=\"85\">[min.]<BR>Voldoet?"));
    EXPECT_EQ(
        Tekst(1, 0),
        QStringLiteral("<font color=\"clWindowText\"><b>Trappenhuis 1</b><BR><p align=\"right\">"
                       "2:00<BR>n.v.t.</p></font>"));
    EXPECT_EQ(Tekst(0, 1),
              QStringLiteral("<b>Verdieping 2</b><BR>Aantal personen <IND x=\"85\">[-]<BR>Wachttijd"
                             "<IND x=\"85\">[min.]<BR>Voldoet?"));
    EXPECT_EQ(
        Tekst(1, 1),
        QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">40</font><BR>1:00<BR><b>"
                       "<font color=\"#00CA00\">Ja</font></b></p>"));
    // Both upper floors have 40 persons and wait 1:00, yet the threatened floor gets Ja and the
    // influenced one Nee. Equal waits do not give equal verdicts, so the two cells are checked
    // separately.
    EXPECT_EQ(
        Tekst(1, 2),
        QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">40</font><BR>1:00<BR><b>"
                       "<font color=\"#FF8080\">Nee</font></b></p>"));
    EXPECT_EQ(Tekst(1, 3),
              QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">10</font><BR>0:30<BR>"
                             "<font color=\"clWindowText\">n.v.t.</font></p>"));

    // Without any threat the stairwell is judged on its evacuation time.
    Vloer(0, 2).SetStatus(status::Geen);
    Vloer(0, 1).SetStatus(status::Geen);
    // A changed status does not update earlier results, so the calculation runs again. The
    // evacuation time stays 2:00, but the stairwell now gets a verdict of its own instead of
    // n.v.t.
    TRekenhart(Gebouw(), Gebouw().Scenario(0), TTijdstapDetail::AlleenAantal).Bereken();
    EXPECT_EQ(
        Tekst(1, 0),
        QStringLiteral("<b><font color=\"#00CA00\"><b>Trappenhuis 1</b><BR><p align=\"right\">"
                       "2:00<BR>Ja</p></font>"));
    // Verdict and warning are overwritten by hand and no calculation follows. The time therefore
    // still reads 2:00 while the caption turns to Nee, and the warning appears in row 2, the row
    // of floor 1.
    Gebouw().Scenario(0).Trappenhuis(0).SchrijfVoldoetAanNorm(voldoet::Nee);
    Vloer(0, 1).SchrijfPasOp(true);
    EXPECT_EQ(Tekst(1, 0),
              QStringLiteral("<font color=\"#FF8080\"><b>Trappenhuis 1</b><BR><p align=\"right\">"
                             "2:00<BR>Nee</p></font>"));
    EXPECT_TRUE(Tekst(1, 2).endsWith(
        QStringLiteral("n.v.t.</font><BR><b><font color=\"#FF8080\">Pas op!</font>"
                       "</b></p>")));
}

TEST_F(TrapVerdGridTest, GeenTekstZonderBevestiging) {
    Maak(1, 2);
    // The project keeps its stairwells and floors. Withdrawing the confirmation alone is enough to
    // make captions, cells and hints empty.
    m_project->SetBevestigd(false);
    EXPECT_TRUE(Tekst(0, 0).isEmpty());
    EXPECT_TRUE(Tekst(1, 1).isEmpty());
    EXPECT_TRUE(Hint(1, 1).isEmpty());
}

// ---- Selection kinds ----

struct TSelectieGeval {
    const char* Naam;
    int Trappenhuizen;
    int Lagen;
    // The selected cells, column first and counted from 1, since column 0 and row 0 are captions.
    // Row Lagen is the ground floor.
    std::vector<TGridCel> Cellen;
    TSelectieSoort Verwacht;
};

// The nine flags in their order: OneColumn, SeveralColumns, OneFloorRow, SeveralFloorRows,
// OneFloorCell, SeveralFloorCells, OneGroundCell, WholeGroundRow, SeveralGroundCells.
TSelectieSoort Soort(std::initializer_list<bool> vlaggen) {
    // The caller has to give all nine flags: the vector is read up to index 8 and the length is
    // not checked. Writing them as a row of ones and zeros keeps each table case on one line.
    const std::vector<bool> v(vlaggen);
    TSelectieSoort s;
    s.OneColumn = v[0];
    s.SeveralColumns = v[1];
    s.OneFloorRow = v[2];
    s.SeveralFloorRows = v[3];
    s.OneFloorCell = v[4];
    s.SeveralFloorCells = v[5];
    s.OneGroundCell = v[6];
    s.WholeGroundRow = v[7];
    s.SeveralGroundCells = v[8];
    return s;
}

// All rows of one column from the top floor down to and including the ground floor. Kolom(1, 3)
// gives (1, 1), (1, 2) and (1, 3).
std::vector<TGridCel> Kolom(int kolom, int lagen) {
    std::vector<TGridCel> cellen;
    for (int r = 1; r <= lagen; ++r)
        cellen.push_back({kolom, r});
    return cellen;
}

// Takes the first list by value, so the caller's list stays as it is. A cell present in both lists
// would appear twice, which does no harm here because the test only sets a mark per cell.
std::vector<TGridCel> Samen(std::vector<TGridCel> a, const std::vector<TGridCel>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SelectieSoortTabel : public testing::TestWithParam<TSelectieGeval> {};

TEST_P(SelectieSoortTabel, Classificatie) {
    const TSelectieGeval& g = GetParam();
    const int kolommen = g.Trappenhuizen + 1;
    const int rijen = g.Lagen + 1;
    // One mark per cell, row after row, with the caption row and column included. For two
    // stairwells and three layers that is 3 x 4 = 12 marks, and cell (2, 1) lands at 1 * 3 + 2 =
    // 5. Leaving out the captions would shift every index.
    std::vector<char> matrix(static_cast<size_t>(kolommen * rijen), 0);
    for (const TGridCel& cel : g.Cellen)
        matrix[static_cast<size_t>(cel.Rij * kolommen + cel.Kolom)] = 1;
    EXPECT_EQ(ClassificeerSelectie(matrix, kolommen, rijen), g.Verwacht) << g.Naam;
}

// The flags do not exclude each other. With one stairwell a whole column also fills every floor
// row, so both column and row flags are set. One extra cell beside a whole column clears OneColumn
// and leaves SeveralFloorCells and OneGroundCell. A full upper row with half of another has no row
// flag either and counts as loose cells, whereas selecting everything sets the column, floor row
// and ground row flags together.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, SelectieSoortTabel,
    testing::Values(
        TSelectieGeval{"niets", 2, 3, {}, Soort({0, 0, 0, 0, 0, 0, 0, 0, 0})},
        TSelectieGeval{"hele kolom, een trappenhuis", 1, 3, Kolom(1, 3),
                       Soort({1, 0, 0, 1, 0, 0, 1, 1, 0})},
        TSelectieGeval{"hele kolom, twee lagen", 1, 2, Kolom(1, 2),
                       Soort({1, 0, 1, 0, 1, 0, 1, 1, 0})},
        TSelectieGeval{
            "een bovencel, een trappenhuis", 1, 3, {{1, 1}}, Soort({0, 0, 1, 0, 1, 0, 0, 0, 0})},
        TSelectieGeval{"een bovencel van twee", 2, 3, {{2, 2}}, Soort({0, 0, 0, 0, 1, 0, 0, 0, 0})},
        TSelectieGeval{"twee hele kolommen", 3, 3, Samen(Kolom(1, 3), Kolom(3, 3)),
                       Soort({0, 1, 0, 0, 0, 1, 0, 0, 1})},
        TSelectieGeval{"kolom plus een cel", 2, 3, Samen(Kolom(1, 3), {{2, 1}}),
                       Soort({0, 0, 0, 0, 0, 1, 1, 0, 0})},
        TSelectieGeval{
            "hele bovenrij", 3, 3, {{1, 2}, {2, 2}, {3, 2}}, Soort({0, 0, 1, 0, 0, 0, 0, 0, 0})},
        TSelectieGeval{"twee hele bovenrijen",
                       2,
                       3,
                       {{1, 1}, {2, 1}, {1, 2}, {2, 2}},
                       Soort({0, 0, 0, 1, 0, 0, 0, 0, 0})},
        TSelectieGeval{"hele rij plus een halve",
                       2,
                       3,
                       {{1, 1}, {2, 1}, {1, 2}},
                       Soort({0, 0, 0, 0, 0, 1, 0, 0, 0})},
        TSelectieGeval{"hele begane grond",
                       3,
                       2,
                       {{1, 2}, {2, 2}, {3, 2}},
                       Soort({0, 0, 0, 0, 0, 0, 0, 1, 1})},
        TSelectieGeval{"een grondcel", 3, 2, {{2, 2}}, Soort({0, 0, 0, 0, 0, 0, 1, 0, 0})},
        TSelectieGeval{"alles", 2, 3, Samen(Kolom(1, 3), Kolom(2, 3)),
                       Soort({0, 1, 0, 1, 0, 0, 0, 1, 1})}));

TEST_F(TrapVerdGridTest, KolomkopSelecteertHeleKolomEnClassificeert) {
    Maak(3, 3);
    QSignalSpy gewijzigd(m_grid.get(), &TTrapVerdGrid::SelectieGewijzigd);
    // The caption column is the grid's vertical header, yet it still counts in the numbering:
    // section 1 of the horizontal header belongs to column 2 of the model, counted from 0 there
    // and from 1 among the stairwells. Hence the first selected cell is (2, 1).
    QTest::mouseClick(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(m_grid->horizontalHeader()->sectionViewportPosition(1) + 10, 10));
    EXPECT_TRUE(m_grid->SelectieSoort().OneColumn);
    // A whole column includes its ground cell, so this flag comes along with OneColumn. Code that
    // acts on a single ground cell has to look at OneColumn as well.
    EXPECT_TRUE(m_grid->SelectieSoort().OneGroundCell);
    EXPECT_EQ(m_grid->SelectedCells().size(), 3u);
    EXPECT_EQ(m_grid->SelectedCells().front(), (TGridCel{2, 1}));
    EXPECT_EQ(gewijzigd.count(), 1) << "handled once, when the button is released";
}

TEST_F(TrapVerdGridTest, SlepenWordtPasBijLoslatenAfgehandeld) {
    Maak(3, 3);
    QSignalSpy gewijzigd(m_grid.get(), &TTrapVerdGrid::SelectieGewijzigd);
    QTest::mousePress(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_grid->CelRechthoek({1, 1}).center());
    EXPECT_TRUE(m_grid->MouseDownOnGrid());
    // The move event is built by hand so that it reports the left button as held, which is what
    // makes it a drag. It is delivered at once, so the count checked next is the count before the
    // button is released.
    QMouseEvent beweging(
        QEvent::MouseMove, QPointF(m_grid->CelRechthoek({2, 2}).center()),
        QPointF(m_grid->viewport()->mapToGlobal(m_grid->CelRechthoek({2, 2}).center())),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_grid->viewport(), &beweging);
    EXPECT_EQ(gewijzigd.count(), 0);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                        m_grid->CelRechthoek({2, 2}).center());
    EXPECT_FALSE(m_grid->MouseDownOnGrid());
    EXPECT_EQ(gewijzigd.count(), 1);
    // From (1, 1) to (2, 2) is a block of 2 x 2 cells. With three stairwells no row is complete,
    // so they count as loose floor cells.
    EXPECT_EQ(m_grid->SelectedCells().size(), 4u);
    EXPECT_TRUE(m_grid->SelectieSoort().SeveralFloorCells);
}

TEST_F(TrapVerdGridTest, KlikInGebouwdefinitieAlleenAlsDeInvoerGeldigIs) {
    Maak(2, 3);
    bool geldig = false;
    int gevraagd = 0;
    // The counter separates two situations that look the same from outside: a click that was asked
    // about and allowed, and a click for which the grid did not ask at all.
    m_grid->SetMagKlikken([&]() {
        ++gevraagd;
        return geldig;
    });
    Klik(1, 1);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_FALSE(m_grid->IsSelected(1, 1));
    geldig = true;
    Klik(1, 1);
    EXPECT_TRUE(m_grid->IsSelected(1, 1));
    // The other views do not ask.
    m_grid->SetWeergave(TGridWeergave::Scenarios);
    // The answer is now no, so a selected cell together with a counter that stays at 2 proves that
    // the scenario view skipped the question.
    geldig = false;
    Klik(2, 2);
    EXPECT_EQ(gevraagd, 2);
    EXPECT_TRUE(m_grid->IsSelected(2, 2));
}

// The results are selected as the other views are (click, Shift+click, Ctrl+click, drag),
// only to be copied: Ctrl+C gives the block as a table, each cell's lines on rows of their own.
TEST_F(TrapVerdGridTest, ResultatenSelecterenEenBlokDatAlsTabelWordtGekopieerd) {
    Maak(2, 3, rekenmethode::Nen6089, TGridWeergave::Resultaten);
    Vloer(0, 2).SetAantPers(11);
    Vloer(1, 2).SetAantPers(12);
    Vloer(0, 1).SetAantPers(21);
    Vloer(1, 1).SetAantPers(22);
    Klik(1, 1);
    Klik(2, 2, Qt::ShiftModifier);
    EXPECT_EQ(m_grid->SelectedCells().size(), 4u);
    // Ctrl adds the ground cell to the block of four. The press and drag that follow carry no
    // modifier and so replace all five cells with a new block of four.
    Klik(1, 3, Qt::ControlModifier);
    EXPECT_EQ(m_grid->SelectedCells().size(), 5u);
    EXPECT_FALSE(m_grid->GridModel()->KanBewerken(1, 1));

    QTest::mousePress(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_grid->CelRechthoek({1, 1}).center());
    QMouseEvent slepen(QEvent::MouseMove, m_grid->CelRechthoek({2, 2}).center(),
                       m_grid->viewport()->mapToGlobal(m_grid->CelRechthoek({2, 2}).center()),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_grid->viewport(), &slepen);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                        m_grid->CelRechthoek({2, 2}).center());
    ASSERT_EQ(m_grid->SelectedCells().size(), 4u);

    m_grid->setFocus();
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    // The first line of a result cell is empty and is left out of the table, so row 0 already
    // holds the persons of floor 2, 11 and 12. The lines of floor 1 come after all lines of floor
    // 2, which is why 21 and 22 are searched for instead of expected at a fixed row.
    const QStringList regels = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_GE(regels.size(), 4);
    EXPECT_EQ(regels[0], QStringLiteral("11\t12")) << regels.join(u'|').toStdString();
    EXPECT_TRUE(regels.contains(QStringLiteral("21\t22"))) << regels.join(u'|').toStdString();
    EXPECT_EQ(regels.first().count(u'\t'), 1) << "a column per selected stairwell";
    EXPECT_FALSE(KlembordHoudtGridCellen()) << "results have no values of their own to paste";
}

TEST_F(TrapVerdGridTest, RechterklikOnthoudtDeKolom) {
    Maak(3, 3);
    QTest::mouseClick(m_grid->viewport(), Qt::RightButton, Qt::NoModifier,
                      m_grid->CelRechthoek({2, 2}).center());
    EXPECT_EQ(m_grid->RightClickedColumn(), 2);
    EXPECT_TRUE(m_grid->IsSelected(2, 2)) << "a right click also selects";
    // A right click on the caption column is remembered as column 0. TrappenhuisToevoegen uses the
    // remembered column as the place to insert, and there 0 means in front of the first stairwell.
    QTest::mouseClick(m_grid->verticalHeader()->viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(10, 10));
    EXPECT_EQ(m_grid->RightClickedColumn(), 0);
}

// ---- Clipboard ----

TEST_F(TrapVerdGridTest, KlembordRondgangGebouwdefinitie) {
    Maak(4, 3);
    Definitie(0, 2).SetDeurbreedte(1.234);
    Definitie(0, 2).SetAantalTreden(21);
    Definitie(1, 1).SetOppMiddenBordes(4.5);
    Definitie(1, 1).SetScheidingsType(scheiding::Ra);
    m_grid->SelectRange({1, 1}, {2, 2});
    // The block is quoted per cell, with a tab between cells. Inside the quotes come a heading and
    // seven values with all their decimals, so 1,234 is kept where the cell itself shows 1,23.
    const QString tekst = m_grid->KopieerTekst();
    EXPECT_TRUE(tekst.startsWith(
        QStringLiteral("\"Gebouwdefinitietekst\r\n1,234\r\n3\r\n3\r\n1,1\r\n21\r\n0\r\n1\r\n\""
                       "\t\"Gebouwdefinitietekst")));
    m_grid->SelectCell({3, 1});
    // With several cells in the text the current cell is the upper left corner of the target. The
    // block of columns 1 and 2 lands on columns 3 and 4 in the same rows, which the loop checks
    // with k + 2.
    m_grid->PlakTekst(tekst);
    for (int k = 1; k <= 2; ++k)
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(Tekst(k + 2, r), Tekst(k, r)) << k << "," << r;
    EXPECT_DOUBLE_EQ(Definitie(2, 2).Deurbreedte(), 1.234);

    // A paste at the right edge skips what falls outside: the grid never grows.
    m_grid->SelectCell({4, 3});
    // The current cell is the last column of the last row, so of the four copied cells one falls
    // inside the grid. The other three are dropped, without a new column or stairwell.
    m_grid->PlakTekst(tekst);
    EXPECT_EQ(m_grid->ColCount(), 5);
    EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 4);
}

// Kopiëren offers a spreadsheet the values as the cells show them, one table row per line of
// a cell, and keeps Zelk's own block under its own type; numbers from a spreadsheet paste
// into the persons cells with the usual range check.
TEST_F(TrapVerdGridTest, KlembordVoorEenRekenblad) {
    Maak(2, 3, rekenmethode::Bbl);
    Definitie(0, 2).SetDeurbreedte(1.234);
    Definitie(1, 2).SetScheidingsType(scheiding::Ra);
    m_grid->SelectRange({1, 1}, {2, 1});
    m_grid->Kopieer();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // One copy puts two forms on the clipboard: Zelk's own block with full precision and a plain
    // text table with the values as shown. The same door width is 1,234 in the first and 1,23 in
    // the second.
    EXPECT_EQ(GridCellenBlok(data), m_grid->KopieerTekst());
    const QStringList regels = data->text().split(u'\n');
    ASSERT_GE(regels.size(), 7);
    EXPECT_EQ(regels[0], QStringLiteral("1,23\t0,90")) << data->text().toStdString();
    EXPECT_EQ(regels.last(), QString()) << "ends with a line break";
    EXPECT_TRUE(regels.contains(QStringLiteral("Geen\tRa"))) << data->text().toStdString();

    // Within Zelk the block comes back whole, not the rounded table.
    m_grid->SelectCell({1, 2});
    m_grid->Plak();
    // The exact 1.234 shows that Plak prefers the own block when both forms are present. From the
    // text table it would have been 1.23.
    EXPECT_DOUBLE_EQ(Definitie(0, 1).Deurbreedte(), 1.234);

    Maak(2, 3, rekenmethode::Bbl, TGridWeergave::Scenarios);
    m_grid->SelectCell({1, 1});
    // Setting text replaces everything on the clipboard, the own block included, so Plak now has
    // to read the plain table. 12 and 13 go to floor 2, 14 and 12000 to floor 1. The refused 12000
    // does not stop the other three values.
    QGuiApplication::clipboard()->setText(QStringLiteral("12\t13\r\n14\t12000\r\n"));
    m_grid->Plak();
    EXPECT_EQ(Vloer(0, 2).AantPers(), 12);
    EXPECT_EQ(Vloer(1, 2).AantPers(), 13);
    EXPECT_EQ(Vloer(0, 1).AantPers(), 14);
    EXPECT_EQ(Vloer(1, 1).AantPers(), 0) << "beyond 9999 is refused as when typed";
    m_grid->SelectRange({1, 1}, {2, 2});
    m_grid->Kopieer();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("12\t13")))
        << QGuiApplication::clipboard()->text().toStdString();
}

// A table edited in a spreadsheet comes back into the definition cells laid out as Kopiëren
// wrote it: per cell one row per shown line, a ground-floor cell four rows, an upper one
// seven. A cell takes all its values or none.
TEST_F(TrapVerdGridTest, MatenUitEenRekenblad) {
    struct Geval {
        const char* naam;
        QString tabel;            // pasted with cell (1, 2) current
        double deur12, deur22;    // door widths of both stairwells' first floor afterwards
        std::uint8_t scheiding12; // separation of stairwell 1, first floor
        double deurGrond1;        // door width of stairwell 1's ground floor
    };
    // Seven rows for one upper floor, with a column for each of the two stairwells. The order is
    // that of the shown lines: door, upper landing, middle landing, stair width, the 0.17 m width,
    // treads and separation type. This differs from the own block, which has the treads fifth and
    // the separation type sixth.
    const QString zeven1 = QStringLiteral("1,234\t1,5\n4\t4\n2\t2\n1,2\t1,2\nn.v.t.\tn.v.t.\n"
                                          "16\t16\nRa\t2\n");
    // Values are judged per cell, not per table. In the third case the landing of 0,1 is refused,
    // so stairwell 2 keeps its door of 0,90 although 1,5 was valid, while stairwell 1 takes 1,3.
    // An empty value is no error: in the fourth case stairwell 2 does take its 1,5. In the second
    // case rows eight to eleven continue into the ground floor, whose door becomes 1,6.
    const Geval gevallen[] = {
        {"two floor cells, rounded as shown, a type by text and by code", zeven1, 1.23, 1.5,
         scheiding::Ra, 0.9},
        {"and the ground row below them", zeven1 + QStringLiteral("1,6\t1,7\n5\t5\n1,3\t1,3\nGeen\tGeen\n"),
         1.23, 1.5, scheiding::Ra, 1.6},
        {"a value out of range keeps that cell as it was",
         QStringLiteral("1,3\t1,5\n4\t0,1\n2\t2\n1,2\t1,2\nn.v.t.\tn.v.t.\n16\t16\nRa\tRa\n"), 1.3,
         0.9, scheiding::Ra, 0.9},
        {"empty values keep the cell's own",
         QStringLiteral("\t1,5\n\t\n\t\n\t\n\t\n\t\n\tR200 + B30\n"), 0.9, 1.5,
         scheiding::Geen, 0.9},
        {"a table cut off inside a cell changes nothing of it",
         QStringLiteral("1,3\t1,5\n4\t4\n2\t2\n"), 0.9, 0.9, scheiding::Geen, 0.9},
        {"an unknown type refuses the cell",
         QStringLiteral("1,3\t1,5\n4\t4\n2\t2\n1,2\t1,2\nn.v.t.\tn.v.t.\n16\t16\nRa\tR60\n"), 1.3,
         0.9, scheiding::Ra, 0.9},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A fresh building per case makes the defaults, a door of 0,90 and separation Geen, the
        // sign that a cell was left alone.
        Maak(2, 3);
        m_grid->SelectCell({1, 2});
        m_grid->PlakTekst(geval.tabel);
        EXPECT_DOUBLE_EQ(Definitie(0, 1).Deurbreedte(), geval.deur12);
        EXPECT_DOUBLE_EQ(Definitie(1, 1).Deurbreedte(), geval.deur22);
        EXPECT_EQ(Definitie(0, 1).ScheidingsType(), geval.scheiding12);
        EXPECT_DOUBLE_EQ(Definitie(0, 0).Deurbreedte(), geval.deurGrond1);
        EXPECT_DOUBLE_EQ(Definitie(0, 2).Deurbreedte(), 0.9) << "the row above is left alone";
    }

    // What Kopiëren wrote pastes back unchanged, and one cell's values fill a selection.
    Maak(2, 3, rekenmethode::Bbl);
    // The values chosen here have at most two decimals, so the rounded text table can carry them
    // without loss and the comparison of the whole project below is fair.
    Definitie(0, 2).SetDeurbreedte(1.25);
    Definitie(0, 2).SetAantrede(0.3);
    Definitie(1, 0).SetOppBovenBordes(7.5);
    m_grid->SelectRange({1, 1}, {2, 3});
    m_grid->Kopieer();
    const QString tabel = QGuiApplication::clipboard()->text();
    // The snapshot covers the whole project in one string. After two values are changed and the
    // table is pasted, an equal snapshot shows that both came back and that the paste altered
    // nothing else, in upper as well as ground cells.
    const std::string voor = TProjectDocument::Momentopname(*m_project);
    Definitie(0, 2).SetDeurbreedte(2);
    Definitie(1, 0).SetOppBovenBordes(3);
    m_grid->SelectCell({1, 1});
    m_grid->PlakTekst(tabel);
    EXPECT_TRUE(TProjectDocument::Momentopname(*m_project) == voor) << tabel.toStdString();
    m_grid->SelectCell({1, 1});
    m_grid->Kopieer();
    // The table now holds the seven rows of a single cell, while two cells are selected, so both
    // receive the same values. The check looks at the second one, stairwell 2 on floor 1.
    m_grid->SelectRange({1, 2}, {2, 2});
    m_grid->PlakTekst(QGuiApplication::clipboard()->text());
    EXPECT_DOUBLE_EQ(Definitie(1, 1).Deurbreedte(), 1.25);
    EXPECT_DOUBLE_EQ(Definitie(1, 1).Aantrede(), 0.3);
}

// A definition written with points (from a spreadsheet, or a program under another locale)
// pastes the same numbers: the point is a decimal separator, never a thousands separator.
TEST_F(TrapVerdGridTest, GeplakteMatenMetPuntOfKomma) {
    Maak(2, 3);
    m_grid->SelectRange({1, 1}, {2, 1});
    // Points and commas are mixed within one cell on purpose. The telling value is 1.100, which
    // has to become 1.1 and not eleven hundred. The text holds one cell and fills both selected
    // ones, so both stairwells are checked.
    m_grid->PlakTekst(QStringLiteral(
        "\"Gebouwdefinitietekst\r\n1.2\r\n3.25\r\n2,5\r\n1.100\r\n18\r\n0\r\n1\r\n\""));
    for (int trappenhuis = 0; trappenhuis < 2; ++trappenhuis) {
        SCOPED_TRACE(trappenhuis);
        const TTrapVerdDefinitie& d = Definitie(trappenhuis, 2);
        EXPECT_DOUBLE_EQ(d.Deurbreedte(), 1.2);
        EXPECT_DOUBLE_EQ(d.OppBovenBordes(), 3.25);
        EXPECT_DOUBLE_EQ(d.OppMiddenBordes(), 2.5);
        EXPECT_DOUBLE_EQ(d.Trapbreedte(), 1.1);
    }
}

TEST_F(TrapVerdGridTest, BovencelOpBeganeGrondNeemtAlleenDeurEnScheidingOver) {
    Maak(2, 3);
    TTrapVerdDefinitie& boven = Definitie(0, 1);
    boven.SetDeurbreedte(1.5);
    boven.SetOppBovenBordes(8);
    boven.SetTrapbreedte(2);
    boven.SetScheidingsType(scheiding::R200B30);
    m_grid->SelectCell({1, 2});
    const QString tekst = m_grid->KopieerTekst();
    m_grid->SelectCell({2, 3});
    // The target is the ground floor, whose values differ in kind from those of an upper floor.
    // Door and separation type are taken over, while the landing of 8 and the stair width of 2 are
    // not: the ground floor keeps its defaults of 3.0 and 1.1.
    m_grid->PlakTekst(tekst);
    const TTrapVerdDefinitie& grond = Definitie(1, 0);
    EXPECT_DOUBLE_EQ(grond.Deurbreedte(), 1.5);
    EXPECT_EQ(grond.ScheidingsType(), scheiding::R200B30);
    EXPECT_DOUBLE_EQ(grond.OppBovenBordes(), 3.0);
    EXPECT_DOUBLE_EQ(grond.Trapbreedte(), 1.1);

    // And the other way round.
    Definitie(1, 0).SetOppBovenBordes(6);
    m_grid->SelectCell({2, 3});
    const QString grondTekst = m_grid->KopieerTekst();
    m_grid->SelectCell({2, 1});
    // In this direction the door of 1,5 goes along again, and the area of 6 set on the ground
    // floor stays behind, so the upper landing remains 3.0.
    m_grid->PlakTekst(grondTekst);
    EXPECT_DOUBLE_EQ(Definitie(1, 2).Deurbreedte(), 1.5);
    EXPECT_DOUBLE_EQ(Definitie(1, 2).OppBovenBordes(), 3.0);
}

TEST_F(TrapVerdGridTest, EenGekopieerdeCelVultDeHeleSelectie) {
    Maak(3, 3, rekenmethode::Nen6089, TGridWeergave::Scenarios);
    Vloer(0, 2).SetAantPers(33);
    m_grid->SelectCell({1, 1});
    const QString tekst = m_grid->KopieerTekst();
    // A scenario cell is copied under its own heading with the persons as its one value. The
    // heading differs from that of a definition cell, so text from one view can be recognised and
    // refused in the other.
    EXPECT_EQ(tekst, QStringLiteral("\"Scenariotekst\r\n33\r\n\""));
    m_grid->SelectRange({2, 1}, {3, 2});
    m_grid->PlakTekst(tekst);
    EXPECT_EQ(Vloer(1, 2).AantPers(), 33);
    EXPECT_EQ(Vloer(2, 1).AantPers(), 33);
    EXPECT_EQ(Vloer(0, 0).AantPers(), 0);
}

TEST_F(TrapVerdGridTest, KlembordViaHetSysteemKlembord) {
    Maak(2, 2, rekenmethode::Nen6089, TGridWeergave::Scenarios);
    Vloer(0, 1).SetAantPers(12);
    m_grid->SelectCell({1, 1});
    m_grid->setFocus();
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    // Goes through the shortcut keys and the system clipboard, where the tests above hand the text
    // over directly. The target is the neighbouring stairwell on the same floor.
    m_grid->SelectCell({2, 1});
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Vloer(1, 1).AantPers(), 12);
}

struct TPlakGeval {
    const char* Naam;
    const char* Tekst;
};

// Combines the fixture with a parameter, so each bad text runs as a test of its own on a new
// building.
class OngeldigPlakken : public TrapVerdGridTest, public testing::WithParamInterface<TPlakGeval> {};

TEST_P(OngeldigPlakken, VerandertNiets) {
    Maak(1, 2);
    m_grid->SelectCell({1, 1});
    const QString voor = Tekst(1, 1);
    m_grid->PlakTekst(QString::fromUtf8(GetParam().Tekst));
    EXPECT_EQ(Tekst(1, 1), voor) << GetParam().Naam;
    // The cell text shows two decimals and could hide a small change. The changed flag of the
    // definition catches that, and also a write that happened to put back an equal value.
    EXPECT_FALSE(m_project->Gebouw().TrappenhuisDefinitie(0).Verdieping(1).Gewijzigd())
        << GetParam().Naam;
}

// A valid block is the heading plus seven values. The cases cover another heading, a value too
// few, text where a number belongs, two separators in one number, and values outside their range.
// In each of them a single bad value is enough to refuse the whole cell, even when the other six
// are in order.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OngeldigPlakken,
    testing::Values(
        TPlakGeval{"andere kop", "Scenariotekst\r\n5\r\n"},
        TPlakGeval{"te weinig regels", "Gebouwdefinitietekst\r\n1\r\n3\r\n3\r\n1,1\r\n18\r\n0\r\n"},
        TPlakGeval{"geen getal",
                   "Gebouwdefinitietekst\r\nbreed\r\n3\r\n3\r\n1,1\r\n18\r\n0\r\n1\r\n"},
        TPlakGeval{"duizendtalscheiding",
                   "Gebouwdefinitietekst\r\n1.100,5\r\n3\r\n3\r\n1,1\r\n18\r\n0\r\n1\r\n"},
        TPlakGeval{"twee scheidingen",
                   "Gebouwdefinitietekst\r\n1,100.5\r\n3\r\n3\r\n1,1\r\n18\r\n0\r\n1\r\n"},
        TPlakGeval{"nul breedte", "Gebouwdefinitietekst\r\n0\r\n3\r\n3\r\n1,1\r\n18\r\n0\r\n1\r\n"},
        TPlakGeval{"scheidingstype 7",
                   "Gebouwdefinitietekst\r\n1\r\n3\r\n3\r\n1,1\r\n18\r\n7\r\n1\r\n"},
        TPlakGeval{"nul treden", "Gebouwdefinitietekst\r\n1\r\n3\r\n3\r\n1,1\r\n0\r\n0\r\n1\r\n"},
        TPlakGeval{"leeg", ""}));

TEST(KlembordBlok, SchrijvenEnLezenGevenDezelfdeCellen) {
    // The sample contains what could be mistaken for structure: line breaks, a tab and quotes
    // inside a cell, and an empty cell at the end of a row. Writing and reading have to agree on
    // all of them.
    const TKlembordBlok blok{
        {QStringLiteral("a"), QStringLiteral("regel 1\r\nregel 2\r\n"), QString()},
        {QStringLiteral("met \"quote\""), QStringLiteral("tab\there"), QStringLiteral("z")}};
    const QString tekst = SchrijfKlembordBlok(blok);
    // Quotes are put around the cell with line breaks, while the plain a stays bare. The empty
    // third cell leaves its tab in place, so the row keeps three columns when it is read back.
    EXPECT_TRUE(tekst.contains(QStringLiteral("a\t\"regel 1\r\nregel 2\r\n\"\t\r\n")));
    EXPECT_EQ(LeesKlembordBlok(tekst), blok);
    EXPECT_EQ(LeesKlembordBlok(tekst + QStringLiteral("\r\n")), blok)
        << "a final line break adds no row";
    // Empty text gives no rows at all, rather than one row with an empty cell, so a paste of
    // nothing has nothing to write.
    EXPECT_TRUE(LeesKlembordBlok(QString()).empty());
}

// ---- Threat status and in-place editing ----

TEST_F(TrapVerdGridTest, DreigingVoorElkeGeselecteerdeCel) {
    Maak(2, 3, rekenmethode::Nen6089, TGridWeergave::Scenarios);
    m_grid->SelectRange({1, 1}, {2, 1});
    // Acts on the whole selection: both stairwells on floor 2 are threatened, and floor 1 below
    // them is untouched. A later call replaces the status, as the steps to Beinvloed and Geen
    // show.
    m_grid->ZetStatus(status::Bedreigd);
    EXPECT_EQ(Vloer(0, 2).Status(), status::Bedreigd);
    EXPECT_EQ(Vloer(1, 2).Status(), status::Bedreigd);
    EXPECT_EQ(Vloer(0, 1).Status(), status::Geen);
    m_grid->SelectCell({2, 1});
    m_grid->ZetStatus(status::Beinvloed);
    EXPECT_EQ(Vloer(1, 2).Status(), status::Beinvloed);
    m_grid->ZetStatus(status::Geen);
    EXPECT_EQ(Vloer(1, 2).Status(), status::Geen);
    // Not in the definition view.
    Vloer(0, 2).SetStatus(status::Geen);
    m_grid->SetWeergave(TGridWeergave::Gebouwdefinitie);
    m_grid->SelectCell({1, 1});
    // In this view the same call on a selected cell changes nothing. The status was first set to
    // Geen, so a write would be visible in the check below.
    m_grid->ZetStatus(status::Bedreigd);
    EXPECT_EQ(Vloer(0, 2).Status(), status::Geen);
    EXPECT_FALSE(m_grid->GridModel()->KanBewerken(1, 1));
}

TEST_F(TrapVerdGridTest, PersonenTypenInDeCelSchrijftInElkeGeselecteerdeCel) {
    Maak(2, 3, rekenmethode::Nen6089, TGridWeergave::Scenarios);
    Klik(2, 2);
    // The cell clicked last is the current one, so F2 opens the editor in (1, 1). The cell clicked
    // first stays selected and receives the typed number too, although no editor is shown in it.
    Klik(1, 1, Qt::ControlModifier);
    ASSERT_EQ(m_grid->SelectedCells().size(), 2u);
    QTest::keyClick(m_grid.get(), Qt::Key_F2);
    auto* editor = m_grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-15"));
    EXPECT_EQ(editor->text(), QStringLiteral("15")) << "only digits";
    EXPECT_EQ(Vloer(0, 2).AantPers(), 15);
    EXPECT_EQ(Vloer(1, 1).AantPers(), 15);
    EXPECT_EQ(Vloer(0, 1).AantPers(), 0);

    // Out of range: the cell turns invalid and holds the selection; the model keeps the
    // persons from before the edit.
    QTest::keyClicks(editor, QStringLiteral("000"));
    // The editor goes from 15 through 150 and 1500 to 15000, which exceeds 9999. The model then
    // holds 0 again, the number from before the edit, and not 1500, the last one that was still in
    // range. This goes for both selected cells.
    EXPECT_EQ(Vloer(0, 2).AantPers(), 0);
    EXPECT_EQ(Vloer(1, 1).AantPers(), 0);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(m_grid->IsCellValid(1, 1));
    // An invalid cell locks the selection: a click elsewhere is ignored until the value is
    // corrected or withdrawn. The grid's hint states the allowed range.
    Klik(2, 3);
    EXPECT_FALSE(m_grid->IsSelected(2, 3));
    EXPECT_EQ(m_grid->Hint(), QStringLiteral("0 <= Waarde <= 9999"));
}

TEST_F(TrapVerdGridTest, EscapeZetDeGetyptePersonenTerug) {
    Maak(2, 3, rekenmethode::Nen6089, TGridWeergave::Scenarios);
    Vloer(0, 2).SetAantPers(4);
    Vloer(1, 2).SetAantPers(6);
    m_grid->SelectRange({1, 1}, {2, 1});
    QTest::keyClick(m_grid.get(), Qt::Key_F2);
    auto* editor = m_grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("25"));
    // Confirms that typing had already overwritten the second cell. Without this step the checks
    // after Escape would also pass if nothing had been written.
    ASSERT_EQ(Vloer(1, 2).AantPers(), 25);
    QTest::keyClick(editor, Qt::Key_Escape);
    // The old numbers are remembered per cell: 4 and 6 come back separately, not one shared value
    // for the selection.
    EXPECT_EQ(Vloer(0, 2).AantPers(), 4);
    EXPECT_EQ(Vloer(1, 2).AantPers(), 6);
}

// A long name widens its column instead of being cut off; the caption's hint holds it whole.
TEST_F(TrapVerdGridTest, LangeNamenPassenInHunKolom) {
    Maak(2, 2);
    Gebouw().TrappenhuisDefinitie(0).SetNaam("Trappenhuis West bij de centrale hal");
    Gebouw().SetVerdiepingsnaam(1, "Eerste verdieping met de vergaderzalen");
    // The names are set directly on the building, so the grid is told that its content has changed
    // and the captions have to be measured again.
    m_grid->GridModel()->AllesGewijzigd();
    QFont vet = m_grid->font();
    // Captions are shown in bold, which runs wider than the normal font. Measuring with the normal
    // font would accept a column that still cuts off the name.
    vet.setBold(true);
    const QFontMetrics maat(vet);
    for (TGridWeergave weergave :
         {TGridWeergave::Gebouwdefinitie, TGridWeergave::Scenarios, TGridWeergave::Resultaten}) {
        m_grid->SetWeergave(weergave);
        EXPECT_GT(m_grid->ColWidth(1),
                  maat.horizontalAdvance(QStringLiteral("Trappenhuis West bij de centrale hal")));
        EXPECT_EQ(m_grid->ColWidth(2), 95) << "a short name keeps the standard width";
        EXPECT_GT(m_grid->ColWidth(0),
                  maat.horizontalAdvance(QStringLiteral("Eerste verdieping met de vergaderzalen")));
        EXPECT_EQ(Hint(1, 0), QStringLiteral("<b>Trappenhuis West bij de centrale hal</b>"));
        EXPECT_EQ(Hint(0, 1), QStringLiteral("<b>Eerste verdieping met de vergaderzalen</b>"));
    }
    // Renamed short again: back to the standard width.
    Gebouw().TrappenhuisDefinitie(0).SetNaam("Oost");
    // No change of view follows here, so this notice alone has to bring the column back from the
    // long name to 95.
    m_grid->GridModel()->AllesGewijzigd();
    EXPECT_EQ(m_grid->ColWidth(1), 95);
}

// ---- Stairwells ----

std::vector<std::string> Namen(const TGebouw& gebouw) {
    // Returns the names in building order, so the tests can see from one list both which
    // stairwells exist and where a new one was placed.
    std::vector<std::string> namen;
    for (int i = 0; i < gebouw.AantalTrappenhuizen(); ++i)
        namen.push_back(gebouw.TrappenhuisDefinitie(i).Naam());
    return namen;
}

TEST_F(TrapVerdGridTest, TrappenhuisToevoegenEnVerwijderen) {
    Maak(3, 2);
    Gebouw().VoegScenarioToe();
    // Marks the third stairwell in the second scenario, the one that is not shown. The 9 serves as
    // a tracer: it moves from index 2 to 1 after the removal and back to 2 after an insertion in
    // front of it, which shows that every scenario follows the building.
    Vloer(2, 1, 1).SetAantPers(9);
    QSignalSpy gewijzigd(m_grid.get(), &TTrapVerdGrid::Bewerkt);

    // Remove "Trappenhuis 2", then add one at the end: it is named 3 again.
    m_grid->SelectRange({2, 1}, {2, 2});
    // A selection made in code has no mouse release to handle it, so the kind is worked out here
    // explicitly. Whether a stairwell may be removed or where a new one goes depends on that
    // stored kind.
    ASSERT_TRUE(m_grid->ClassifySelection().OneColumn);
    ASSERT_TRUE(m_grid->KanTrappenhuisVerwijderen());
    m_grid->TrappenhuisVerwijderen();
    EXPECT_EQ(Namen(Gebouw()), (std::vector<std::string>{"Trappenhuis 1", "Trappenhuis 3"}));
    EXPECT_EQ(m_grid->ColCount(), 3);
    EXPECT_TRUE(m_grid->SelectedCells().empty());
    EXPECT_EQ(Gebouw().Scenario(1).AantalTrappenhuizen(), 2);
    EXPECT_EQ(Vloer(1, 1, 1).AantPers(), 9) << "the scenario lost the same stairwell";
    // The removal left the selection empty, so the new stairwell goes to the end. Its number is
    // the count plus one, 2 + 1 = 3, which gives two stairwells with the same name. Names can
    // therefore not serve as keys.
    m_grid->TrappenhuisToevoegen();
    EXPECT_EQ(Namen(Gebouw()),
              (std::vector<std::string>{"Trappenhuis 1", "Trappenhuis 3", "Trappenhuis 3"}));

    // With one whole column selected the new one comes right after it.
    m_grid->SelectRange({1, 1}, {1, 2});
    m_grid->ClassifySelection();
    m_grid->TrappenhuisToevoegen();
    // The list is now 1, 4, 3, 3: three stairwells existed, so the new one gets number 4, and it
    // stands directly after the selected first column.
    EXPECT_EQ(Namen(Gebouw())[1], "Trappenhuis 4");
    EXPECT_EQ(Gebouw().Scenario(1).AantalTrappenhuizen(), 4);
    EXPECT_EQ(Vloer(2, 1, 1).AantPers(), 9);
    EXPECT_EQ(m_grid->ColCount(), 5);
    EXPECT_EQ(Tekst(2, 0),
              QStringLiteral("<b>Trappenhuis 4</b><BR><p align=\"right\">B<BR>15:00</p>"));

    // A right-clicked caption column decides otherwise; column 0 puts it in front.
    m_grid->ClearGridSelection();
    m_grid->SetRightClickedColumn(0);
    m_grid->TrappenhuisToevoegen();
    EXPECT_EQ(Namen(Gebouw()).front(), "Trappenhuis 5");
    // The remembered column is used once and then set to -1. Otherwise a later addition without a
    // right click would again land in front.
    EXPECT_EQ(m_grid->RightClickedColumn(), -1);
    // One removal and three additions, each reported once.
    EXPECT_EQ(gewijzigd.count(), 4);

    // Removing needs one whole column and more than one stairwell.
    m_grid->SelectCell({1, 1});
    m_grid->ClassifySelection();
    EXPECT_FALSE(m_grid->KanTrappenhuisVerwijderen());
}

TEST_F(TrapVerdGridTest, LaatsteTrappenhuisBlijft) {
    Maak(1, 2);
    m_grid->SelectRange({1, 1}, {1, 2});
    m_grid->ClassifySelection();
    EXPECT_FALSE(m_grid->KanTrappenhuisVerwijderen());
    // The refusal is also built into the removal itself and does not depend on the caller asking
    // first. The column is whole here, so it is the single remaining stairwell that stops it.
    m_grid->TrappenhuisVerwijderen();
    EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 1);
}

} // namespace
