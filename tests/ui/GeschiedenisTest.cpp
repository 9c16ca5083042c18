// Undo and redo of the window's edits: each kind of edit is one named step that puts the
// project back exactly (compared as file bytes) and forward again; the save question follows
// the history; a text field's own typing is undone first.
#include "TrapVerdGridVenster.h"

#include "controls/RadioGroep.h"
#include "controls/StringEdit.h"
#include "controls/VexaMemo.h"
#include "ui/document/ProjectDocument.h"
#include "ui/panelen/ProjectgegevensPagina.h"
#include "ui/venster/Acties.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

// Base for all tests in the file, adding three shorthands to the inherited window fixture. Each
// goes through m_venster when called and keeps nothing, because many tests run TearDown() and
// SetUp() again for every row of their table.
class GeschiedenisTest : public TrapVerdGridVenster {
protected:
    const TActies& Acties() const { return m_venster->Acties(); }
    // Takes the whole project as one string, so a single comparison also covers fields a test
    // never names. Tests compare these with == inside EXPECT_TRUE rather than with EXPECT_EQ,
    // which would print both strings on failure.
    std::string Bytes() { return TProjectDocument::Momentopname(Project()); }
    QUndoStack& Geschiedenis() { return m_venster->Document().Geschiedenis(); }

};

// One row of the edit table: the edit runs with groep open and must leave exactly one step called
// stap.
struct TBewerking {
    const char* stap; // the step's name as the menu shows it
    TGroep groep;
    // Called after the window has been set up again, so it has to look up its widgets when it runs
    // and may not capture a pointer to one.
    std::function<void()> doe;
};

// Runs every row through the same cycle: snapshot, edit, snapshot, undo to the first, redo to the
// second. An ASSERT that fails ends the whole test, so the rows after it are not tried.
TEST_F(GeschiedenisTest, ElkeBewerkingIsEenStapDieTerugEnVooruitGaat) {
    const TBewerking bewerkingen[] = {
        {"Deurbreedte wijzigen", TGroep::Gebouwdefinitie,
         [this] {
             // Two cells are selected, the second added with Ctrl, to show that an edit covering
             // several cells is still one step.
             Klik(1, 1);
             Klik(2, 1, Qt::ControlModifier);
             Typ(Panel().Deurbreedte(), QStringLiteral("1,55"));
         }},
        {"Scheidingstype wijzigen", TGroep::Gebouwdefinitie,
         [this] {
             Klik(1, 2);
             // The second button has to differ from the type the cell already has; otherwise the
             // bytes stay equal and the row fails as an edit that changed nothing.
             QTest::mouseClick(Panel().ScheidingsType()->findChildren<QRadioButton*>().at(1),
                               Qt::LeftButton);
         }},
        {"Trappenhuis toevoegen", TGroep::Gebouwdefinitie,
         [this] { Acties().TrappenhuisToevoegen->trigger(); }},
        {"Trappenhuis verwijderen", TGroep::Gebouwdefinitie,
         [this] {
             KlikKolomkop(2);
             Acties().TrappenhuisVerwijderen->trigger();
         }},
        {"Aantal personen wijzigen", TGroep::Scenarios,
         [this] {
             Klik(1, 2);
             TypInCel(QStringLiteral("125"));
             // Return commits the cell editor, so the number is in the project before the loop
             // takes its second snapshot.
             QTest::keyClick(OpenEditor(), Qt::Key_Return);
         }},
        {"Bedreigd maken", TGroep::Scenarios,
         [this] {
             Klik(2, 2);
             Acties().TrapVerdBedreigd->trigger();
         }},
        {"Plakken", TGroep::Scenarios,
         [this] {
             // The source cell holds the 77 set in the loop and the target cell (2, 3) does not.
             // Pasting an equal value would leave the bytes as they were and fail the row.
             Klik(1, 2);
             Grid().setFocus();
             Acties().Kopieren->trigger();
             Klik(2, 3);
             Acties().Plakken->trigger();
         }},
        {"Scenario toevoegen", TGroep::Scenarios,
         [this] { Acties().ScenarioToevoegen->trigger(); }},
        {"Scenario dupliceren", TGroep::Scenarios,
         [this] { Acties().ScenarioDupliceren->trigger(); }},
        {"Beschrijving scenario wijzigen", TGroep::Scenarios,
         [this] {
             TVexaMemo* memo = Scenarios().Beschrijving();
             memo->setFocus();
             // Nineteen keystrokes, which have to merge into a single step.
             QTest::keyClicks(memo, QStringLiteral("Brand in de kantine"));
         }},
        {"Projectomschrijving wijzigen", TGroep::Projectgegevens,
         [this] {
             QTest::keyClicks(m_venster->ProjectgegevensPagina()->Veld(
                                  TProjectgegevensPagina::ProjOmschrijving),
                              QStringLiteral("Kantoor Noord"));
         }},
        {"Gebouwdefinitie wijzigen", TGroep::Gebouwdefinitie,
         [this] {
             // The answer must be ready before the click, because the question is answered while
             // the click is handled. Index 0 is the first button.
             m_antwoorden = {0};
             QTest::mouseClick(Panel().Wijzigen(), Qt::LeftButton);
         }},
    };
    for (const TBewerking& bewerking : bewerkingen) {
        SCOPED_TRACE(bewerking.stap);
        // The framework has already called SetUp() before the body starts, so each round first
        // tears that down. The last round's SetUp() is matched by the framework's own TearDown().
        TearDown();
        SetUp();
        Bevestig(3, 4);
        // Grid rows run from the top floor down and column 0 is the header: with four floors, row
        // 2 is floor 4 - 2 = 2 and column 1 is staircase 0.
        Vloer(0, 2).SetAantPers(77); // in cell (1, 2): something worth copying
        m_venster->OpenGroep(bewerking.groep);
        // Starts the history after the preparation, so that confirming the building and setting
        // the 77 are not counted and the edit below is step one.
        m_venster->Document().BeginGeschiedenis();
        const std::string voor = Bytes();

        bewerking.doe();
        const std::string na = Bytes();
        ASSERT_TRUE(na != voor) << "the edit changed nothing";
        ASSERT_EQ(Geschiedenis().count(), 1) << "one edit, one step";
        // The step name is appended to the menu text, for example "&Ongedaan maken: Plakken".
        EXPECT_EQ(Acties().OngedaanMaken->text(),
                  QStringLiteral("&Ongedaan maken: %1").arg(QString::fromUtf8(bewerking.stap)));
        EXPECT_TRUE(Acties().OngedaanMaken->isEnabled());
        EXPECT_FALSE(Acties().Opnieuw->isEnabled());
        EXPECT_TRUE(m_venster->Document().IsGewijzigd());

        Acties().OngedaanMaken->trigger();
        EXPECT_TRUE(Bytes() == voor);
        EXPECT_FALSE(m_venster->Document().IsGewijzigd()) << "back at the state opened";
        EXPECT_FALSE(Acties().OngedaanMaken->isEnabled());
        EXPECT_EQ(Acties().Opnieuw->text(),
                  QStringLiteral("Opn&ieuw: %1").arg(QString::fromUtf8(bewerking.stap)));
        // One tab belongs to the building definition and each scenario adds one: with the added
        // scenario undone, one scenario is left and so two tabs.
        EXPECT_EQ(m_venster->Tabs()->count(), Gebouw().AantalScenarios() + 1);

        // Redo must give the same bytes as the edit itself did, not merely a project that differs
        // from the first snapshot.
        Acties().Opnieuw->trigger();
        EXPECT_TRUE(Bytes() == na);
        EXPECT_TRUE(m_venster->Document().IsGewijzigd());
    }
}

// What undo puts back is shown by every view on its own: tabs, scenario list, grid, panels,
// the open group, and results recalculated from the restored input.
TEST_F(GeschiedenisTest, ElkeWeergaveVolgtOngedaanMaken) {
    // BeginGeschiedenis() is not called here, so the confirmation stays in the history as its
    // first step and can be undone at the end of the test.
    Bevestig(2, 3);
    m_venster->OpenGroep(TGroep::Scenarios);
    Acties().ScenarioToevoegen->trigger();
    Acties().ScenarioToevoegen->trigger();
    // Tab 0 is the building definition, so tab 2 is scenario index 1, the middle one of three.
    // After its removal the third moves into tab 2 and keeps the name "Scenario 3"; names are not
    // renumbered.
    m_venster->Tabs()->setCurrentIndex(2);
    Acties().ScenarioVerwijderen->trigger();
    ASSERT_EQ(m_venster->Tabs()->tabText(2), QStringLiteral("Scenario 3"));

    Acties().OngedaanMaken->trigger();
    ASSERT_EQ(Gebouw().AantalScenarios(), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(m_venster->Tabs()->tabText(s + 1), QString::fromStdString(Gebouw().Scenario(s).Naam()));
    // A header row plus three scenarios.
    EXPECT_EQ(Scenarios().ScenarioGrid()->RowCount(), 4);
    EXPECT_EQ(Grid().Scenario(), m_venster->GeselecteerdeTab() - 1);

    // Undo both additions while the last tab is selected: the grid shows a scenario that
    // still exists.
    m_venster->Tabs()->setCurrentIndex(3);
    // The first undo takes back the second addition and the next one the first, from three
    // scenarios to one. The selected tab 3 is then gone and the selection has to fall back to tab
    // 1, scenario 0.
    Acties().OngedaanMaken->trigger();
    Acties().OngedaanMaken->trigger();
    ASSERT_EQ(Gebouw().AantalScenarios(), 1);
    EXPECT_EQ(m_venster->Tabs()->count(), 2);
    EXPECT_EQ(m_venster->GeselecteerdeTab(), 1);
    EXPECT_EQ(Grid().Scenario(), 0);

    // Persons typed in a cell; the panel field and the results view follow the undo.
    Klik(1, 2);
    // The threat is a step of its own, made before the persons are typed, so the single undo
    // further down takes back only the 400 and leaves the threat in place.
    Acties().TrapVerdBedreigd->trigger();
    TypInCel(QStringLiteral("400"));
    QTest::keyClick(OpenEditor(), Qt::Key_Return);
    Klik(1, 2);
    EXPECT_EQ(Scenarios().AantalPersonen()->text(), QStringLiteral("400"));
    m_venster->OpenGroep(TGroep::Resultaten);
    const QString met400 = Grid().GridModel()->CelTekst(1, 2);
    // Undoes on the stack itself while the results are open, so the grid has to follow the history
    // and not the menu action.
    m_venster->Document().Geschiedenis().undo();
    const QString naOngedaan = Grid().GridModel()->CelTekst(1, 2);
    EXPECT_NE(naOngedaan, met400) << "the results are those of the restored persons";
    ASSERT_NE(Vloer(0, 2).AantPers(), 400);
    m_venster->OpenGroep(TGroep::Scenarios);
    Klik(1, 2);
    EXPECT_EQ(Scenarios().AantalPersonen()->text(), QString::number(Vloer(0, 2).AantPers()));
    m_venster->OpenGroep(TGroep::Resultaten);
    // Leaving the results and coming back must not change the text: what undo showed was already
    // recalculated and not a leftover.
    EXPECT_EQ(Grid().GridModel()->CelTekst(1, 2), naOngedaan) << "as a fresh calculation shows";

    // Undoing the confirmation leaves nothing to show but the building definition.
    while (Acties().OngedaanMaken->isEnabled())
        Acties().OngedaanMaken->trigger();
    // The loop stops when the history has nothing left to undo, which is before the confirmation.
    // The checks below cover the window of an unconfirmed project.
    EXPECT_FALSE(Project().Bevestigd());
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Gebouwdefinitie);
    EXPECT_FALSE(m_venster->TabControlZichtbaar());
    EXPECT_EQ(m_venster->Tabs()->count(), 1);
    EXPECT_EQ(Grid().ColCount(), Gebouw().AantalTrappenhuizen() + 1);
    EXPECT_TRUE(Panel().Bevestigen()->isEnabled());
    // One redo brings back only the confirmation, the oldest step. The grid then has two
    // staircases plus the header column, 3 columns, and one scenario gives two tabs.
    Acties().Opnieuw->trigger();
    EXPECT_TRUE(Project().Bevestigd());
    EXPECT_EQ(Grid().ColCount(), 3);
    EXPECT_EQ(m_venster->Tabs()->count(), 2);
    EXPECT_FALSE(Panel().Bevestigen()->isEnabled());
}

// Opslaan als onto another existing project asks first and, unless told Ja, leaves it as it
// was; the project's own file is replaced without a question, as with Opslaan.
TEST_F(GeschiedenisTest, OpslaanAlsOverEenAnderProjectVraagtEerst) {
    QTemporaryDir map;
    const QString eigen = map.filePath(QStringLiteral("gebouw.zlk"));
    const QString ander = map.filePath(QStringLiteral("ander.zlk"));
    {
        // The block closes the file, which writes it out, before the window is asked to save over
        // it. The contents need not be a valid project; they only have to be recognisable
        // afterwards.
        QFile f(ander);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ander project");
    }
    // The chooser below captures this by reference, so assigning another path redirects the next
    // OpslaanAls() without setting a new chooser.
    QString gekozen = eigen;
    m_venster->SetOpslaanBestandKeuze([&](QWidget*, const QString&) { return gekozen; });
    Bevestig(2, 3);
    ASSERT_TRUE(m_venster->OpslaanAls());
    EXPECT_TRUE(m_berichten.empty()) << "a new file asks nothing";
    // The path is the same as in the first save, but now the file exists and belongs to the open
    // project.
    ASSERT_TRUE(m_venster->OpslaanAls());
    EXPECT_TRUE(m_berichten.empty()) << "the project's own file asks nothing";

    struct Geval {
        const char* naam;
        // Index of the button pressed: 0 is Ja, 1 is Nee, and -1 leaves the question without
        // choosing a button.
        int antwoord;
        bool vervangen;
    };
    // Ja must come last: it overwrites the file the other two rows expect untouched, and makes it
    // the project's own file, for which no question is asked any more.
    for (const Geval& g : {Geval{"Nee", 1, false}, Geval{"Escape", -1, false}, Geval{"Ja", 0, true}}) {
        SCOPED_TRACE(g.naam);
        m_berichten.clear();
        m_antwoorden = {g.antwoord};
        gekozen = ander;
        // The return value tells whether the project was really saved, so a refused replacement
        // counts as not saved.
        EXPECT_EQ(m_venster->OpslaanAls(), g.vervangen);
        ASSERT_EQ(m_berichten.size(), 1u);
        EXPECT_TRUE(m_berichten[0].Tekst.contains(QStringLiteral("bestaat al")));
        EXPECT_EQ(m_berichten[0].StandaardIndex, 1) << "Nee is the default";
        QFile f(ander);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compares two truth values: the old contents must still be there exactly when the file
        // was not to be replaced.
        EXPECT_EQ(f.readAll() == "ander project", !g.vervangen);
    }
}

// Saves, makes two steps, and checks the changed state at each point on the way back to the file
// and forward again. Closing the window must ask only when the project differs from what was
// saved.
TEST_F(GeschiedenisTest, DeOpslaanvraagVolgtDeGeschiedenis) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("gebouw.zlk"));
    m_venster->SetOpslaanBestandKeuze([&](QWidget*, const QString&) { return pad; });
    Bevestig(2, 3);
    ASSERT_TRUE(m_venster->Opslaan());
    EXPECT_FALSE(Acties().OngedaanMaken->isEnabled()) << "saving starts a fresh history";
    const std::string opgeslagen = Bytes();

    // The same field is used twice, but on different cells. The selection in between keeps the two
    // typings from merging, which gives two steps to undo.
    Klik(1, 1);
    Typ(Panel().Deurbreedte(), QStringLiteral("1,2"));
    Klik(2, 2);
    Typ(Panel().Deurbreedte(), QStringLiteral("1,4"));
    ASSERT_EQ(Geschiedenis().count(), 2) << "another selection, another step";
    Acties().OngedaanMaken->trigger();
    // One step of the two is still applied, so the project still differs from the file.
    EXPECT_TRUE(m_venster->Document().IsGewijzigd());
    Acties().OngedaanMaken->trigger();
    EXPECT_TRUE(Bytes() == opgeslagen);
    EXPECT_FALSE(m_venster->Document().IsGewijzigd());
    m_berichten.clear();
    EXPECT_TRUE(m_venster->close()) << "no question when nothing differs from the file";
    EXPECT_TRUE(m_berichten.empty());

    // A successful close() hides the window, so it is shown again for the second half. The history
    // has survived the close, and redo can make the project differ from its file once more.
    m_venster->show();
    Acties().Opnieuw->trigger();
    EXPECT_TRUE(m_venster->Document().IsGewijzigd());
    m_antwoorden = {-1}; // Annuleren
    // With the question cancelled, close() must return false and the window stays open.
    EXPECT_FALSE(m_venster->close());
    EXPECT_EQ(m_berichten.size(), 1u);
}

// A large selection edited from one field must give one step, not one per cell or per keystroke,
// and one undo must restore all of it.
TEST_F(GeschiedenisTest, TienduizendCellenZijnEenStap) {
    Bevestig(100, 100);
    m_venster->Document().BeginGeschiedenis();
    const std::string voor = Bytes();
    // Columns 1 to 100 by rows 1 to 100, 10,000 cells. The two cells checked below lie in the last
    // and the first column, near opposite ends of the selection.
    Grid().SelectRange({1, 1}, {100, 100});
    Typ(Panel().Deurbreedte(), QStringLiteral("1,75"));
    ASSERT_DOUBLE_EQ(Definitie(99, 99).Deurbreedte(), 1.75);
    ASSERT_DOUBLE_EQ(Definitie(0, 1).Deurbreedte(), 1.75);
    EXPECT_EQ(Geschiedenis().count(), 1);

    Acties().OngedaanMaken->trigger();
    EXPECT_TRUE(Bytes() == voor);
    EXPECT_EQ(Panel().Deurbreedte()->text(), QStringLiteral("0,90"))
        << "the panel shows the restored value of the still selected cells";
}

// Ctrl+Z in a text field has two levels: the field's own typing, then the document's history. Two
// fields are typed in, one step each, and the focus stays in the second while the keys walk
// through both levels.
TEST_F(GeschiedenisTest, CtrlZInEenVeldMaaktEerstHetTypenOngedaan) {
    m_venster->OpenGroep(TGroep::Projectgegevens);
    TVexaStringEdit* veld =
        m_venster->ProjectgegevensPagina()->Veld(TProjectgegevensPagina::ProjOmschrijving);
    veld->setFocus();
    QTest::keyClicks(veld, QStringLiteral("Kantoor"));
    TVexaStringEdit* nummer =
        m_venster->ProjectgegevensPagina()->Veld(TProjectgegevensPagina::ProjNummer);
    nummer->setFocus();
    QTest::keyClicks(nummer, QStringLiteral("P-12"));
    ASSERT_EQ(Geschiedenis().count(), 2);

    // The field's own typing goes first, and with it the step it made.
    QTest::keyClick(nummer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(nummer->text().isEmpty());
    EXPECT_EQ(Project().Projectgegevens().ProjNummer(), "");
    // QUndoStack still counts a step that was undone, so a count of 1 shows that the step of this
    // typing was removed from the stack and not just undone.
    EXPECT_EQ(Geschiedenis().count(), 1);
    // Pressed again, it puts the typing back; after that Ctrl+Z goes to the document's steps,
    // this typing's first.
    QTest::keyClick(nummer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(nummer->text(), QStringLiteral("P-12"));
    EXPECT_EQ(Project().Projectgegevens().ProjNummer(), "P-12");
    QTest::keyClick(nummer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(nummer->text().isEmpty());
    EXPECT_EQ(Project().Projectgegevens().ProjNummer(), "");
    EXPECT_EQ(Project().Projectgegevens().Omschrijving(), "Kantoor");
    // The focus is still in the number field, yet this undoes the description, the step before it.
    // Once a field has no typing of its own to take back, Ctrl+Z works on the whole project.
    QTest::keyClick(nummer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Project().Projectgegevens().Omschrijving(), "");
    EXPECT_TRUE(veld->text().isEmpty());
    EXPECT_FALSE(m_venster->Document().IsGewijzigd());
    // Redo runs in the opposite order, so the first step to return is the description, again in a
    // field that does not have the focus.
    QTest::keyClick(nummer, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Project().Projectgegevens().Omschrijving(), "Kantoor");
    EXPECT_EQ(veld->text(), QStringLiteral("Kantoor"));
}

// Ctrl+Z in a panel field takes its typing back out of the project too, every cell it covered
// included (also cells that differed, which the field cannot show); Ctrl+Y puts it back.
TEST_F(GeschiedenisTest, CtrlZInEenPaneelveldVolgtInHetProject) {
    struct Geval {
        const char* naam;
        TGroep groep;
        // A function rather than a pointer, because the table is built before the loop sets up the
        // window again.
        std::function<QLineEdit*()> veld;
        QString getypt;
    };
    const Geval gevallen[] = {
        {"Deurbreedte", TGroep::Gebouwdefinitie, [this] { return Panel().Deurbreedte(); },
         QStringLiteral("1,75")},
        {"Aantal personen", TGroep::Scenarios, [this] { return Scenarios().AantalPersonen(); },
         QStringLiteral("120")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TearDown();
        SetUp();
        Bevestig(2, 3);
        // With three floors the top row is floor 2, so index (1, 2) is cell (2, 1), the second
        // cell clicked below. Only that cell gets another value, set directly in the model before
        // the history begins, so the pair differs.
        Definitie(1, 2).SetDeurbreedte(1.2);
        Vloer(1, 2).SetAantPers(40);
        m_venster->OpenGroep(geval.groep);
        m_venster->Document().BeginGeschiedenis();
        const std::string voor = Bytes();
        Klik(1, 1);
        Klik(2, 1, Qt::ControlModifier);
        QLineEdit* veld = geval.veld();
        ASSERT_TRUE(veld->text().isEmpty()) << "the two cells differ";
        veld->setFocus();
        QTest::keyClicks(veld, geval.getypt);
        // Read while the field still has the focus: typing reaches the project without being
        // committed by Tab or Return.
        const std::string getypt = Bytes();
        ASSERT_TRUE(getypt != voor);

        QTest::keyClick(veld, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Bytes() == voor) << "both cells have their own values back";
        // Empty because the cells differ again. A value here would mean that both had been given
        // the same one.
        EXPECT_TRUE(veld->text().isEmpty());
        EXPECT_FALSE(m_venster->Document().IsGewijzigd());
        // The field shows the project again; Ctrl+Y redoes the typing as a document step.
        QTest::keyClick(veld, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(Bytes() == getypt);
        EXPECT_EQ(veld->text(), geval.getypt);
    }
}

// Ctrl+Z in a field takes its last typing back out of the project; pressed again it puts that
// same typing back (Ctrl+Y too), also when an earlier typing into the same field, made on
// another selection, is the step before it.
TEST_F(GeschiedenisTest, CtrlZInEenVeldWisseltAlleenDeLaatsteTyping) {
    enum Toets { Z, Y };
    struct Geval {
        const char* naam;
        int typingen;              // 1: cell A; 2: cell A, then cell B
        std::vector<Toets> toetsen;
        // For two typings and Ctrl+Z twice this is {1, 2}: the first press drops the second typing
        // and the next puts it back. Reaching 0 would mean that the second press had gone on to
        // the first typing.
        std::vector<int> toestanden; // after each key: 0 before any typing, i after typing i
    };
    const Geval gevallen[] = {
        {"een typing, Ctrl+Z", 1, {Z}, {0}},
        {"een typing, Ctrl+Z Ctrl+Z", 1, {Z, Z}, {0, 1}},
        {"een typing, Ctrl+Z Ctrl+Y", 1, {Z, Y}, {0, 1}},
        {"twee typingen, Ctrl+Z", 2, {Z}, {1}},
        {"twee typingen, Ctrl+Z Ctrl+Z", 2, {Z, Z}, {1, 2}},
        {"twee typingen, Ctrl+Z Ctrl+Y", 2, {Z, Y}, {1, 2}},
    };
    const std::pair<int, int> cellen[] = {{1, 1}, {2, 2}};
    const QString getypt[] = {QStringLiteral("1,20"), QStringLiteral("1,40")};
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TearDown();
        SetUp();
        Bevestig(2, 3);
        m_venster->Document().BeginGeschiedenis();
        TVexaDoubleEdit* veld = Panel().Deurbreedte();
        // Snapshots indexed like the expected states: 0 is before any typing, and each typing adds
        // one.
        std::vector<std::string> toestanden{Bytes()};
        QString vooraf; // what the field showed for the last typing's cell
        for (int t = 0; t < geval.typingen; ++t) {
            Klik(cellen[t].first, cellen[t].second);
            // Read after the click and before the typing. Every round overwrites it, so it ends up
            // as the original text of the last cell, the one still selected when the keys are
            // pressed.
            vooraf = veld->text();
            Typ(veld, getypt[t]);
            toestanden.push_back(Bytes());
        }
        ASSERT_EQ(Geschiedenis().count(), geval.typingen) << "each selection its own step";
        for (std::size_t k = 0; k < geval.toetsen.size(); ++k) {
            SCOPED_TRACE(k + 1);
            QTest::keyClick(veld, geval.toetsen[k] == Z ? Qt::Key_Z : Qt::Key_Y,
                            Qt::ControlModifier);
            const int verwacht = geval.toestanden[k];
            EXPECT_TRUE(Bytes() == toestanden[static_cast<std::size_t>(verwacht)])
                << "expected the state after typing " << verwacht;
            // The field follows the selected cell, not the whole project. With two typings and one
            // Ctrl+Z the state is 1, so the project holds 1,20 in the first cell, but the field
            // shows the old text of the second. State 0 never equals the number of typings, so the
            // index cannot become -1.
            EXPECT_EQ(veld->text(), verwacht == geval.typingen ? getypt[verwacht - 1] : vooraf)
                << "the field shows the selected cell";
        }
    }
}

// Leaving a field ends its typing: a value committed with Tab, then another typed after
// clicking back into the same field, are two steps, and Ctrl+Z takes back only the last.
TEST_F(GeschiedenisTest, ElkeVastgelegdeWaardeVanEenVeldIsEenEigenStap) {
    struct Geval {
        const char* naam;
        TGroep groep;
        std::function<QLineEdit*()> veld;
        // For the description the second value begins with the first, so undo has to return to
        // exactly "Kantoor" and not to an empty field.
        QString eerste, tweede;
    };
    const Geval gevallen[] = {
        {"Deurbreedte", TGroep::Gebouwdefinitie, [this] { return Panel().Deurbreedte(); },
         QStringLiteral("1,70"), QStringLiteral("1,80")},
        {"Aantal personen", TGroep::Scenarios, [this] { return Scenarios().AantalPersonen(); },
         QStringLiteral("56"), QStringLiteral("61")},
        {"Projectomschrijving", TGroep::Projectgegevens,
         [this] {
             return m_venster->ProjectgegevensPagina()->Veld(
                 TProjectgegevensPagina::ProjOmschrijving);
         },
         QStringLiteral("Kantoor"), QStringLiteral("Kantoor Noord")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TearDown();
        SetUp();
        Bevestig(2, 3);
        m_venster->OpenGroep(geval.groep);
        // The project details have no cell to select; the two panel fields need one to write to.
        if (geval.groep != TGroep::Projectgegevens)
            Klik(1, 2);
        m_venster->Document().BeginGeschiedenis();
        const std::string voor = Bytes();
        QLineEdit* veld = geval.veld();
        Typ(veld, geval.eerste);
        QTest::keyClick(veld, Qt::Key_Tab);
        ASSERT_FALSE(veld->hasFocus());
        const std::string eerste = Bytes();
        QTest::mouseClick(veld, Qt::LeftButton);
        ASSERT_TRUE(veld->hasFocus());
        // Selects the old text so that the typing replaces it instead of being added to it.
        veld->selectAll();
        QTest::keyClicks(veld, geval.tweede);
        QTest::keyClick(veld, Qt::Key_Tab);
        ASSERT_TRUE(Bytes() != eerste);
        EXPECT_EQ(Geschiedenis().count(), 2);

        // Tab has moved the focus out of the field, so the key goes to whichever widget has it
        // now. Undo must work from there too, and take back one committed value per press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Bytes() == eerste) << "the first committed value is back";
        EXPECT_EQ(veld->text(), geval.eerste);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Bytes() == voor);
    }
}

// "Laatst gewijzigd door/op" is stamped on every save of a project that differs from its
// file, also when the difference is what undo or redo left; a project undone back to its
// file keeps the stamp it had.
TEST_F(GeschiedenisTest, ElkeOpslagVanEenGewijzigdProjectStempelt) {
    enum Opslag { CtrlS, OpslaanAls };
    struct Geval {
        const char* naam;
        // Noord is edited first and Zuid second, so one Ctrl+Z returns only Zuid to 60 and leaves
        // Noord at 56. Two bring back 55 and 60, the contents of the file, and that is the one row
        // without a new stamp.
        std::vector<QKeySequence> toetsen; // after 55 -> 56 and 60 -> 61
        Opslag opslag;
        // Persons expected in the saved file for the two staircases.
        int noord, zuid;
        bool gestempeld;
    };
    const QKeySequence z(Qt::CTRL | Qt::Key_Z);
    const QKeySequence y(Qt::CTRL | Qt::Key_Y);
    const Geval gevallen[] = {
        {"Ctrl+Z, Ctrl+S", {z}, CtrlS, 56, 60, true},
        {"Ctrl+Z, Opslaan als", {z}, OpslaanAls, 56, 60, true},
        {"Ctrl+Z Ctrl+Y, Ctrl+S", {z, y}, CtrlS, 56, 61, true},
        {"Ctrl+Z Ctrl+Z, Ctrl+S", {z, z}, CtrlS, 55, 60, false},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TearDown();
        SetUp();
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("kantoor.zlk"));
        const QString anderPad = map.filePath(QStringLiteral("kantoor-2.zlk"));
        // Works on a copy, so saving does not change the example. QFile::copy takes the
        // permissions along, and a read-only example would give a copy that cannot be saved; hence
        // the write permission set next.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELK_EXAMPLES_DIR "/kantoor-de-wissel.zlk"), pad));
        QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(m_venster->OpenProjectFile(pad));
        m_venster->SetOpslaanBestandKeuze([&](QWidget*, const QString&) { return anderPad; });
        const std::string oudeStempel = Project().Projectgegevens().LaatstGewijzigdOp;
        // If the old stamp were already equal to the current one, a stamped file could not be told
        // from an unstamped one.
        ASSERT_NE(oudeStempel, DatumTijdTekst());

        // Scenario's, "5e verdieping" (the top row): Noord 55 -> 56, Zuid 60 -> 61.
        m_venster->OpenGroep(TGroep::Scenarios);
        // Checks the example's starting numbers first, since every expected value in the table is
        // derived from them.
        ASSERT_EQ(Vloer(0, 5).AantPers(), 55);
        ASSERT_EQ(Vloer(1, 5).AantPers(), 60);
        for (const auto& [kolom, getal] : {std::pair{1, "56"}, std::pair{2, "61"}}) {
            Klik(kolom, 1);
            TypInCel(QString::fromLatin1(getal));
            QTest::keyClick(OpenEditor(), Qt::Key_Return);
        }
        ASSERT_EQ(Vloer(1, 5).AantPers(), 61);
        for (const QKeySequence& toets : geval.toetsen)
            QTest::keySequence(QApplication::focusWidget(), toets);
        if (geval.opslag == CtrlS)
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_S));
        else
            Acties().FileSaveAs->trigger();

        // Reads the file back into a separate project, so the checks see what was written and not
        // what the window has in memory.
        TProject gelezen;
        gelezen.LoadFromFile(
            QFile::encodeName(geval.opslag == CtrlS ? pad : anderPad).toStdString());
        const TGebouw& gebouw = gelezen.Gebouw();
        EXPECT_EQ(gebouw.Scenario(0).Trappenhuis(0).Verdieping(5).AantPers(), geval.noord);
        EXPECT_EQ(gebouw.Scenario(0).Trappenhuis(1).Verdieping(5).AantPers(), geval.zuid);
        const TProjectgegevens& gegevens = gelezen.Projectgegevens();
        if (geval.gestempeld) {
            EXPECT_EQ(gegevens.LaatstGewijzigdDoor, "tester");
            EXPECT_EQ(gegevens.LaatstGewijzigdOp, DatumTijdTekst());
        } else {
            EXPECT_EQ(gegevens.LaatstGewijzigdDoor, "m.vandijk");
            EXPECT_EQ(gegevens.LaatstGewijzigdOp, oudeStempel);
        }
        // The stamp is set during the save, so the page has to be refreshed by it; the text is
        // compared with the file that was read back.
        EXPECT_EQ(m_venster->ProjectgegevensPagina()
                      ->Veld(TProjectgegevensPagina::LaatstGewijzigdOp)
                      ->text()
                      .toStdString(),
                  gegevens.LaatstGewijzigdOp)
            << "the window shows the stamp written";
        EXPECT_FALSE(m_venster->Document().IsGewijzigd());
    }
}

// An input given the value it already shows changes nothing either, although the model's
// setter writes it: the project stays unchanged, so closing would not ask to save.
TEST_F(GeschiedenisTest, DezelfdeWaardeOpnieuwIsGeenWijziging) {
    struct Geval {
        const char* naam;
        std::function<void()> doe;
    };
    const Geval gevallen[] = {
        {"Deurbreedte opnieuw getypt",
         [this] {
             Klik(1, 1);
             // The text is read after the click, so it is the value of the selected cell in the
             // field's own notation.
             Typ(Panel().Deurbreedte(), Panel().Deurbreedte()->text());
         }},
        {"Scheidingstype opnieuw gekozen",
         [this] {
             Klik(1, 2);
             // Clicks the button that is already checked, whichever that is, so the row does not
             // depend on the default type.
             for (QRadioButton* knop : Panel().ScheidingsType()->findChildren<QRadioButton*>())
                 if (knop->isChecked())
                     QTest::mouseClick(knop, Qt::LeftButton);
         }},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TearDown();
        SetUp();
        Bevestig(2, 3);
        m_venster->OpenGroep(TGroep::Gebouwdefinitie);
        Project().WisGewijzigd(); // as after saving
        m_venster->Document().BeginGeschiedenis();
        geval.doe();
        // No step at all may be made, not even one without effect, because it would give the user
        // an undo that does nothing visible.
        EXPECT_EQ(Geschiedenis().count(), 0);
        EXPECT_FALSE(m_venster->Document().IsGewijzigd());
    }
}

// A status a cell already has changes nothing: no step, and closing asks nothing.
TEST_F(GeschiedenisTest, EenStatusDieDeCelAlHeeftIsGeenWijziging) {
    Bevestig(2, 3);
    m_venster->OpenGroep(TGroep::Scenarios);
    Project().WisGewijzigd(); // as after saving
    m_venster->Document().BeginGeschiedenis();
    Klik(1, 2);
    // A cell in a new scenario already has this status, so the action has nothing to change.
    Acties().TrapVerdGeenDreiging->trigger();
    EXPECT_FALSE(m_venster->Document().IsGewijzigd());
    EXPECT_EQ(Geschiedenis().count(), 0);

    // The first trigger changes the status and the second finds it already set. One step is
    // therefore expected, and a single undo is enough to return to the start.
    Acties().TrapVerdBedreigd->trigger();
    Acties().TrapVerdBedreigd->trigger();
    EXPECT_EQ(Geschiedenis().count(), 1);
    Acties().OngedaanMaken->trigger();
    EXPECT_FALSE(m_venster->Document().IsGewijzigd()) << "back at the saved state";
}

} // namespace
