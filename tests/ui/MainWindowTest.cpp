/*
 * Drives the main window without real dialogs and checks its commands, captions, enabling rules,
 * file handling and closing. The fixture builds a window and replaces its question, open, save and
 * error dialogs with callbacks that take prepared answers and paths from the fixture and record
 * what was asked. A test sets those answers first, triggers a command, then compares the project
 * model, the views and the recorded calls. A small fake grid supplies the selection and the input
 * validity that the window asks for, and logs what the window sends back. Files are written to a
 * temporary directory belonging to the fixture.
 */
#include "ui/venster/MainWindow.h"
#include "controls/RadioGroep.h"
#include "controls/StringEdit.h"
#include "controls/VexaMemo.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "settings/RecenteBestanden.h"
#include "support/TestPlatform.h"
#include "ui/panelen/ProjectgegevensPagina.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolBox>

#include <deque>

#include <gtest/gtest.h>

namespace {

// Stands in for the grid and its panels: counts what the window asks of it.
class NepGrid : public IGridCommandos {
public:
    bool GridHeeftFocus() const override { return false; }
    void KopieerSelectie() override {}
    void PlakKlembord() override {}
    // The raw status numbers are kept in call order, so a test can check both the mapping from
    // action to number and the sequence.
    void ZetStatus(std::uint8_t status) override { statussen.push_back(status); }
    void TrappenhuisToevoegen() override { ++trappenhuizenToegevoegd; }
    void TrappenhuisVerwijderen() override {}
    void ScenarioToevoegen() override {}
    void ScenarioDupliceren() override {}
    void ScenariosPerVerdieping() override {}
    void ScenarioVerwijderen() override {}
    // Returns a switch that the test sets, so the refusal path can be tested without a real input
    // field holding a bad value.
    bool ValidateInputs() override { return invoerGeldig; }
    // Logs the groups in the order the window reports them; the last element is the most recent
    // one.
    void GroepGeopend(TGroep groep) override { geopend.push_back(groep); }
    void Geactiveerd() override { ++activeringen; }
    // Hands out the public field as it is now. Changing that field notifies nobody, so a test has
    // to call UpdateActions afterwards to let the window read it again.
    TSelectieSoort Selectie() const override { return selectie; }

    bool invoerGeldig = true;
    TSelectieSoort selectie;
    std::vector<TGroep> geopend;
    std::vector<std::uint8_t> statussen;
    int trappenhuizenToegevoegd = 0;
    int activeringen = 0;
};

// Fixture in which a command never waits for a user: dialogs are answered from the members below,
// which a test fills before it triggers the command.
class MainWindowTest : public testing::Test {
protected:
    // Without a temporary directory the file tests would have nowhere to write, so setup stops
    // before building a window.
    void SetUp() override {
        ASSERT_TRUE(m_map.isValid());
        Maak({});
    }

    // Builds the window and installs the callbacks. Also called in the middle of a test to imitate
    // a new start of the program; the callbacks belong to the window, so they have to be set again
    // for the new one.
    void Maak(const QStringList& argumenten) {
        // The new window is complete before the assignment destroys the previous one, so both
        // exist for a moment during a restart.
        m_venster = std::make_unique<TfrmMain>(argumenten);
        // Records the question before looking for an answer, so m_vragen also holds a dialog
        // nobody expected. An empty queue fails the test and returns -1, which the tests also use
        // for a dismissed dialog; the command then ends without blocking.
        m_venster->SetBerichtFunctie([this](QWidget*, const TBericht& bericht) {
            m_vragen.push_back(bericht);
            if (m_antwoorden.empty()) {
                ADD_FAILURE() << "unexpected dialog: " << bericht.Tekst.toStdString();
                return -1;
            }
            const int antwoord = m_antwoorden.front();
            m_antwoorden.pop_front();
            return antwoord;
        });
        // An empty m_openPad stands for a cancelled dialog. The counter shows whether the window
        // got as far as asking for a file.
        m_venster->SetOpenBestandKeuze([this](QWidget*, const QString&) {
            ++m_openKeuzes;
            return m_openPad;
        });
        // As for opening: an empty path means cancelled, and the counter tells a save under the
        // known name from one that had to ask.
        m_venster->SetOpslaanBestandKeuze([this](QWidget*, const QString&) {
            ++m_opslaanKeuzes;
            return m_opslaanPad;
        });
        // Errors arrive here separately from the questions in m_vragen, so a test can require that
        // a command stays silent.
        m_venster->SetFoutMelding([this](QWidget*, const QString& tekst) { m_fouten << tekst; });
    }

    QString Pad(const QString& naam) const { return m_map.filePath(naam); }

    // A confirmed project of 2 stairwells and 3 layers with recognisable data, saved.
    QString BewaarVoorbeeld(const QString& naam, const std::string& omschrijving = "Kantoor") {
        // Made and saved outside the window, so the window's own project, file name and change
        // state are untouched. Confirming already gives one scenario; the one added here becomes
        // the second, at index 1.
        TProject project;
        project.Projectgegevens().SetOmschrijving(omschrijving);
        project.Bevestig(rekenmethode::Nen6089, 2, 3);
        project.Gebouw().VoegScenarioToe().SetNaam("Brand boven");
        project.SaveToFile(QFile::encodeName(Pad(naam)).toStdString());
        return Pad(naam);
    }

    // Reads the text the page shows, not the model. Tests compare the two separately to catch a
    // view that was not refreshed.
    QString Veldtekst(TProjectgegevensPagina::TVeld veld) const {
        return m_venster->ProjectgegevensPagina()->Veld(veld)->text();
    }

    // Sends real key presses, so the change takes the same path as a user's edit. The keys add to
    // the present text: typing " B" after "Kantoor" gives "Kantoor B".
    void TypInOmschrijving(const QString& tekst) {
        TVexaStringEdit* veld =
            m_venster->ProjectgegevensPagina()->Veld(TProjectgegevensPagina::ProjOmschrijving);
        QTest::keyClicks(veld, tekst);
    }

    // Walks the tabs by index, hidden ones included, so the result is the same whichever group is
    // open.
    QStringList TabTeksten() const {
        QStringList teksten;
        for (int t = 0; t < m_venster->Tabs()->count(); ++t)
            teksten << m_venster->Tabs()->tabText(t);
        return teksten;
    }

    // Declared before the window, so it is constructed earlier and destroyed later. The name given
    // here is the one expected in the created-by and changed-by fields.
    MetTestPlatform m_platform{"tester"};
    QTemporaryDir m_map;
    std::unique_ptr<TfrmMain> m_venster;
    // Every question in order of asking. It is not cleared between steps of a test, so an expected
    // size counts from the start of the test.
    std::vector<TBericht> m_vragen;
    // Button indices, used up from the front: for the save question 0 is Ja and 1 is Nee, while -1
    // stands for a dialog closed without a choice. Assigning a new list drops answers left over
    // from an earlier step.
    std::deque<int> m_antwoorden;
    QString m_openPad;
    QString m_opslaanPad;
    int m_openKeuzes = 0;
    int m_opslaanKeuzes = 0;
    QStringList m_fouten;
};

// Turns a menu or toolbar into a list of captions with "-" for a separator, so one comparison
// covers order, grouping and missing or extra items. The ampersands stay in, which makes the
// shortcut letters part of the comparison.
QStringList Opschriften(const QList<QAction*>& acties) {
    QStringList teksten;
    for (const QAction* actie : acties)
        teksten << (actie->isSeparator() ? QStringLiteral("-") : actie->text());
    return teksten;
}

TEST_F(MainWindowTest, ActionsCarryTheirCaptionShortcutAndHint) {
    struct Geval {
        const char* naam;
        const char* opschrift;
        const char* toets;
        const char* tooltip;
        const char* status;
    };
    // The first column is the object name by which the action is found; the others are the
    // expected texts. An empty shortcut means the action has none, and an empty tooltip means the
    // tooltip is not compared.
    const Geval gevallen[] = {
        {"FileNew", "Nieuw", "Ctrl+N", "Nieuw project", "Een nieuw project aanmaken"},
        {"FileOpen1", "&Open...", "Ctrl+O", "Open project", "Een bestaand project openen"},
        {"FileSave", "Opslaan", "Ctrl+S", "Project opslaan", "Het huidige project opslaan"},
        {"FileSaveAs1", "Opslaan Als...", "Ctrl+Shift+S", "Opslaan als",
         "Het huidige project opslaan als"},
        {"PrintDlg1", "Afdrukken...", "Ctrl+P", "Afdrukken", "Het project afdrukken"},
        {"FilePrintPreview", "Afdrukvoorbeeld", "", "Afdrukvoorbeeld",
         "Het afdrukvoorbeeld bekijken"},
        {"actRapportPdf", "Rapport opslaan als PDF...", "Ctrl+R", "Rapport opslaan als PDF",
         "Het rapport als PDF-bestand opslaan"},
        {"actExportTussenRes", "Exporteer tussenresultaten", "Ctrl+T", "", ""},
        {"FileExit1", "Afsluiten", "", "Project sluiten", "Het huidige project afsluiten"},
        {"actKnippen", "&Knippen", "Ctrl+X", "Knippen",
         "De selectie knippen en op het klembord plaatsen"},
        {"actKopieren", "Ko&piëren", "Ctrl+C", "Kopiëren", "De selectie kopiëren naar het klembord"},
        {"actPlakken", "P&lakken", "Ctrl+V", "Plakken", "De klembordinhoud plakken"},
        {"actTrappenhuisToevoegen", "&Trappenhuis toevoegen", "", "Trappenhuis toevoegen",
         "Een nieuw trappenhuis toevoegen"},
        {"actTrappenhuisVerwijderen", "Trappenhuis &verwijderen", "", "Trappenhuis verwijderen",
         "Het geselecteerde trappenhuis verwijderen"},
        {"actScenarioToevoegen", "&Scenario toevoegen", "", "Scenario toevoegen",
         "Een nieuw scenario toevoegen"},
        {"actScenarioDupliceren", "Scenario &dupliceren", "", "Scenario dupliceren",
         "Een kopie van het geselecteerde scenario toevoegen"},
        {"actScenarioVerwijderen", "S&cenario verwijderen", "", "Scenario verwijderen",
         "Het geselecteerde scenario verwijderen"},
        {"actTrapVerdBedreigd", "&Bedreigd", "", "Wachtruimte bedreigd",
         "Deze wachtruimte wordt bedreigd door een brand"},
        {"actTrapVerdBeinvloed", "B&eïnvloed", "", "Wachtruimte beïnvloed",
         "Deze wachtruimte wordt beïnvloed door een brand"},
        {"actTrapVerdGeenDreiging", "&Geen dreiging of invloed", "", "Wachtruimte geen dreiging",
         "Deze wachtruimte wordt niet bedreigd of beïnvloed door een brand"},
        {"actProjectgegevensOpenen", "Projectgegevens", "F5", "Projectgegevens",
         "Naar de invoer van de projectgegevens gaan"},
        {"actGebouwdefOpenen", "Gebouwdefinitie", "F6", "Gebouwdefinitie",
         "Naar de gebouwdefinitie gaan"},
        {"actScenariosOpenen", "Scenario's", "F7", "Scenario's",
         "Naar de invoer van de scenario's gaan"},
        {"actResultatenOpenen", "Resultaten", "F8", "Resultaten", "Naar de resultaten gaan"},
        {"actHelp", "Help", "F1", "Help", "De help weergeven"},
        {"actInfo", "Info ...", "", "Info", "Programmaversie informatie weergeven"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        auto* actie = m_venster->findChild<QAction*>(QLatin1String(geval.naam));
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(actie, nullptr);
        // The captions contain letters such as ë and ï, so they are decoded as UTF-8; the object
        // names are plain ASCII and can be read as Latin-1.
        EXPECT_EQ(actie->text(), QString::fromUtf8(geval.opschrift));
        // The default string form of a key sequence is the portable one, so "Ctrl+N" is expected
        // whatever the language or platform.
        EXPECT_EQ(actie->shortcut().toString(), QString::fromUtf8(geval.toets));
        // Qt derives a tooltip from the caption when none was set, so comparing with an empty
        // string would fail for such an action.
        if (*geval.tooltip) {
            EXPECT_EQ(actie->toolTip(), QString::fromUtf8(geval.tooltip));
        }
        EXPECT_EQ(actie->statusTip(), QString::fromUtf8(geval.status));
        // The export of intermediate results is left out of the icon check.
        if (std::string(geval.naam) != "actExportTussenRes") {
            EXPECT_FALSE(actie->icon().isNull());
        }
    }
}

TEST_F(MainWindowTest, MenusToolbarAndContextMenuKeepTheirOrder) {
    const QList<QAction*> menus = m_venster->menuBar()->actions();
    // Fatal, because the fixed indices 0 to 3 are used below.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(
        Opschriften(menus[0]->menu()->actions()),
        (QStringList{"Nieuw", "&Open...", "Opslaan", "Opslaan Als...", "Importeren uit IFC...", "-", "Afdrukken...",
                     "Afdrukvoorbeeld", "Rapport opslaan als PDF...", "-",
                     "Exporteer tussenresultaten", "-",
                     "&Recente bestanden", "-", "Afsluiten"}));
    EXPECT_EQ(
        Opschriften(menus[1]->menu()->actions()),
        (QStringList{"&Ongedaan maken", "Opn&ieuw", "-", "&Knippen", "Ko&piëren", "P&lakken", "-",
                     "&Trappenhuis toevoegen",
                     "Trappenhuis &verwijderen", "-", "&Scenario toevoegen", "Scenario &dupliceren",
                     "Scenario's pe&r verdieping...", "S&cenario verwijderen",
                     "&Bedreigd", "B&eïnvloed", "&Geen dreiging of invloed"}));
    EXPECT_EQ(Opschriften(menus[2]->menu()->actions()),
              (QStringList{"Projectgegevens", "Gebouwdefinitie", "Scenario's", "Resultaten", "-",
                           "&Grafieken in rapport", "&Maximale bezetting in rapport"}));
    EXPECT_EQ(Opschriften(menus[3]->menu()->actions()), (QStringList{"Help", "-", "Info ..."}));
    auto* werkbalk = m_venster->findChild<QToolBar*>(QStringLiteral("Werkbalk"));
    ASSERT_NE(werkbalk, nullptr);
    // The toolbar is a selection from the menus: Opslaan Als, for instance, is in the file menu
    // but not here. An action added to a menu changes this list only if it is put on the toolbar
    // too.
    EXPECT_EQ(Opschriften(werkbalk->actions()), (QStringList{"Nieuw",
                                                             "&Open...",
                                                             "Opslaan",
                                                             "Afdrukken...",
                                                             "Afdrukvoorbeeld",
                                                             "-",
                                                             "&Ongedaan maken",
                                                             "Opn&ieuw",
                                                             "-",
                                                             "&Knippen",
                                                             "Ko&piëren",
                                                             "P&lakken",
                                                             "-",
                                                             "&Trappenhuis toevoegen",
                                                             "Trappenhuis &verwijderen",
                                                             "-",
                                                             "&Scenario toevoegen",
                                                             "S&cenario verwijderen",
                                                             "-",
                                                             "&Bedreigd",
                                                             "B&eïnvloed",
                                                             "&Geen dreiging of invloed",
                                                             "-",
                                                             "Help"}));
    // No separators are expected here, and the per-storey scenario command of the edit menu is
    // absent.
    EXPECT_EQ(Opschriften(m_venster->ContextMenu()->actions()),
              (QStringList{"&Knippen", "Ko&piëren", "P&lakken", "&Trappenhuis toevoegen",
                           "Trappenhuis &verwijderen", "&Scenario toevoegen", "Scenario &dupliceren",
                           "S&cenario verwijderen",
                           "&Bedreigd", "B&eïnvloed", "&Geen dreiging of invloed"}));

    // Every item of Bewerken has an underlined letter of its own.
    QString letters;
    for (const QString& opschrift : Opschriften(menus[1]->menu()->actions())) {
        // A separator has no letter to check.
        if (opschrift == u"-")
            continue;
        // For "Opn&ieuw" the ampersand is at index 3 and the letter at index 4, an i. The check on
        // the next line has to be fatal: with -1 the code below would take the first letter of the
        // caption instead.
        const qsizetype teken = opschrift.indexOf(u'&');
        ASSERT_GE(teken, 0) << opschrift.toStdString();
        // Lower case, because the keyboard makes no difference between &Knippen and a lower-case
        // k. Without it two items could share a key unnoticed.
        const QChar letter = opschrift.at(teken + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << opschrift.toStdString();
        letters += letter;
    }
}

TEST_F(MainWindowTest, RecentFilesKeepTheLastEightNewestFirstAndGreyOutMissingOnes) {
    // The list is reached through static functions and does not belong to the window, so it is
    // emptied first; files opened earlier would otherwise take up places.
    TRecenteBestanden::Wis();
    QStringList paden;
    // Ten files for eight places: after the loop the list runs from project 10 down to project 3,
    // and projects 1 and 2 have dropped out.
    for (int i = 1; i <= 10; ++i) {
        paden << BewaarVoorbeeld(QStringLiteral("project %1.zlk").arg(i));
        ASSERT_TRUE(m_venster->OpenProjectFile(paden.back()));
    }
    // Project 5 is still in the list. It must move to the front instead of being added twice,
    // which gives 5, 10, 9, 8, 7, 6, 4, 3 and still eight entries.
    ASSERT_TRUE(m_venster->OpenProjectFile(paden[4])) << "opened again: to the top, once";
    QMenu* menu = m_venster->RecenteBestandenMenu();
    // The menu is brought up to date when it is about to open. It is never really shown here, so
    // the signal is sent by hand, and again after each change before the actions are read.
    emit menu->aboutToShow();
    QStringList teksten = Opschriften(menu->actions());
    EXPECT_EQ(teksten, (QStringList{"&1 project 5.zlk", "&2 project 10.zlk", "&3 project 9.zlk",
                                    "&4 project 8.zlk", "&5 project 7.zlk", "&6 project 6.zlk",
                                    "&7 project 4.zlk", "&8 project 3.zlk", "-",
                                    "Niet gevonden bestanden verwijderen", "Lijst wissen"}));
    // Entries 0 to 7 are the files and 8 is the separator, so 9 is the command that removes
    // missing files.
    EXPECT_FALSE(menu->actions()[9]->isEnabled()) << "nothing missing yet";

    // Index 8 is project 9, third in the list and therefore action 2 of the menu.
    ASSERT_TRUE(QFile::remove(paden[8]));
    emit menu->aboutToShow();
    QAction* weg = menu->actions()[2];
    // A missing file keeps its place and number; it is marked and disabled but not dropped until
    // the user asks for that.
    EXPECT_EQ(weg->text(), QStringLiteral("&3 project 9.zlk (niet gevonden)"));
    EXPECT_FALSE(weg->isEnabled());
    ASSERT_TRUE(menu->actions()[9]->isEnabled());
    // Removes the one missing file, so eight entries become seven.
    menu->actions()[9]->trigger();
    EXPECT_EQ(TRecenteBestanden::Lijst().size(), 7);
    EXPECT_FALSE(TRecenteBestanden::Lijst().contains(paden[8]));

    // An entry opens its project.
    emit menu->aboutToShow();
    // The list is now 5, 10, 8, 7, 6, 4, 3, so action 3 is project 7, whose path is at index 6.
    // Opening it moves it to the front.
    menu->actions()[3]->trigger(); // project 7
    EXPECT_EQ(m_venster->CurrentFileName(), paden[6]);
    EXPECT_EQ(TRecenteBestanden::Lijst().front(), paden[6]);
    // Leaves no paths behind that point into the temporary directory, which is about to disappear.
    TRecenteBestanden::Wis();
}

TEST_F(MainWindowTest, TheCaptionNamesTheFileAndMarksUnsavedChanges) {
    // windowTitle returns the raw text, in which [*] is Qt's placeholder for the modified mark.
    // Whether the mark shows follows from isWindowModified, so the two are checked separately.
    EXPECT_EQ(m_venster->windowTitle(), QStringLiteral("Naamloos[*] - Zelk V2.10"));
    EXPECT_FALSE(m_venster->isWindowModified());
    TypInOmschrijving(QStringLiteral("Kantoor"));
    EXPECT_TRUE(m_venster->isWindowModified());

    // A name that itself contains the placeholder. Qt shows a doubled [*] as literal text, so the
    // window has to double the one in the name and add a single one of its own at the end.
    m_opslaanPad = Pad(QStringLiteral("kantoor [*] west.zlk"));
    ASSERT_TRUE(m_venster->Opslaan());
    EXPECT_EQ(m_venster->windowTitle(),
              QStringLiteral("kantoor [*][*] west.zlk[*] - Zelk V2.10"))
        << "a marker in the file name stays text";
    EXPECT_FALSE(m_venster->isWindowModified());
    TypInOmschrijving(QStringLiteral(" Noord"));
    EXPECT_TRUE(m_venster->isWindowModified());
    // One undo takes back all six keys of " Noord" but not the "Kantoor" typed before saving. If
    // the step ran on across the save, undoing it would pass the saved state and the mark would
    // stay on.
    m_venster->Acties().OngedaanMaken->trigger();
    EXPECT_FALSE(m_venster->isWindowModified()) << "back at the saved state";

    m_antwoorden = {1};
    m_venster->Nieuw();
    EXPECT_EQ(m_venster->windowTitle(), QStringLiteral("Naamloos[*] - Zelk V2.10"));
}

// Each row puts the window in one state and compares the actions with the expected flags. Adding a
// stairwell needs a confirmed project in the building group; removing one also needs a one-column
// selection and a second stairwell. The scenario actions and the three statuses need the scenario
// group, and the first scenario cannot be removed even when there are two.
TEST_F(MainWindowTest, ActionsAreEnabledByGroupConfirmationAndSelection) {
    struct Geval {
        const char* wat;
        bool bevestigd;
        TGroep groep;
        int trappenhuizen;
        bool oneColumn;
        int scenarios;
        // Trappenhuis toevoegen/verwijderen, Scenario toevoegen/verwijderen, the three statuses
        bool th, thWeg, sc, scWeg, status;
        // The tab selected after opening the group (0: as the group leaves it).
        int tab = 0;
    };
    // For an unconfirmed project the stairwell and scenario counts are not used; they are zero to
    // keep the rows complete. In the last two rows a column is selected and there is enough to
    // remove, so the group alone must disable the actions.
    const Geval gevallen[] = {
        {"unconfirmed, building", false, TGroep::Gebouwdefinitie, 0, false, 0, false, false, false,
         false, false},
        {"unconfirmed, scenarios", false, TGroep::Scenarios, 0, false, 0, false, false, false,
         false, false},
        {"building, no column", true, TGroep::Gebouwdefinitie, 2, false, 1, true, false, false,
         false, false},
        {"building, one column", true, TGroep::Gebouwdefinitie, 2, true, 1, true, true, false,
         false, false},
        {"building, last stairwell", true, TGroep::Gebouwdefinitie, 1, true, 1, true, false, false,
         false, false},
        {"scenarios, one", true, TGroep::Scenarios, 2, true, 1, false, false, true, false, true},
        {"scenarios, two, first", true, TGroep::Scenarios, 2, false, 2, false, false, true, false,
         true},
        {"scenarios, two, second", true, TGroep::Scenarios, 2, false, 2, false, false, true, true,
         true, 2},
        {"project data", true, TGroep::Projectgegevens, 2, true, 2, false, false, false, false,
         false},
        {"results", true, TGroep::Resultaten, 2, true, 2, false, false, false, false, false},
    };
    NepGrid grid;
    m_venster->SetGridCommandos(&grid);
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // A fresh project for each row, so no stairwells or scenarios are carried over from the
        // previous one.
        auto project = std::make_unique<TProject>();
        if (geval.bevestigd) {
            project->Bevestig(rekenmethode::Bbl, geval.trappenhuizen, 3);
            // Starts at 1 because confirming already made the first scenario: for scenarios = 2
            // the loop runs once.
            for (int s = 1; s < geval.scenarios; ++s)
                project->Gebouw().VoegScenarioToe();
        }
        // The order matters: the tabs are made to match the new project before a group is opened,
        // and the group decides which tab is current before the row picks its own.
        m_venster->VervangProject(std::move(project));
        m_venster->WerkWeergavenBij();
        m_venster->OpenGroep(geval.groep);
        // Tab 0 is the building definition, so tab 2 is the second scenario.
        if (geval.tab > 0)
            m_venster->Tabs()->setCurrentIndex(geval.tab);
        grid.selectie.OneColumn = geval.oneColumn;
        // The selection was changed behind the window's back, so it is told to evaluate the
        // actions again.
        m_venster->UpdateActions();
        const TActies& a = m_venster->Acties();
        EXPECT_EQ(a.TrappenhuisToevoegen->isEnabled(), geval.th);
        EXPECT_EQ(a.TrappenhuisVerwijderen->isEnabled(), geval.thWeg);
        EXPECT_EQ(a.ScenarioToevoegen->isEnabled(), geval.sc);
        // Duplicating follows the same rule as adding, so it shares that column of the table.
        EXPECT_EQ(a.ScenarioDupliceren->isEnabled(), geval.sc);
        EXPECT_EQ(a.ScenarioVerwijderen->isEnabled(), geval.scWeg);
        EXPECT_EQ(a.TrapVerdBedreigd->isEnabled(), geval.status);
        EXPECT_EQ(a.TrapVerdBeinvloed->isEnabled(), geval.status);
        EXPECT_EQ(a.TrapVerdGeenDreiging->isEnabled(), geval.status);
        EXPECT_EQ(a.ExportTussenRes->isEnabled(), geval.bevestigd);
        // Export is hidden as well as disabled while the project is unconfirmed; the open group
        // and the selection play no part.
        EXPECT_EQ(a.ExportTussenRes->isVisible(), geval.bevestigd);
        // These stay enabled in every row, including the unconfirmed projects.
        for (QAction* actie :
             {a.FileNew, a.FileOpen, a.FileSave, a.FileSaveAs, a.PrintDlg, a.FilePrintPreview,
              a.RapportPdf, a.Help, a.ProjectgegevensOpenen, a.GebouwdefOpenen,
              a.ScenariosOpenen, a.ResultatenOpenen})
            EXPECT_TRUE(actie->isEnabled()) << actie->objectName().toStdString();
        grid.selectie = {};
    }
    // The window outlives this local grid and holds a pointer to it, so the grid is unplugged
    // before it goes out of scope. The other tests with a local grid end the same way.
    m_venster->SetGridCommandos(nullptr);
}

// The project is confirmed and the scenario group is open, so the absent grid is the one remaining
// reason for the actions to be disabled.
TEST_F(MainWindowTest, GridActionsStayDisabledUntilAGridIsPluggedIn) {
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Bbl, 2, 3);
    m_venster->VervangProject(std::move(project));
    m_venster->WerkWeergavenBij();
    m_venster->OpenGroep(TGroep::Scenarios);
    const TActies& a = m_venster->Acties();
    EXPECT_FALSE(a.ScenarioToevoegen->isEnabled());
    EXPECT_FALSE(a.TrapVerdBedreigd->isEnabled());
    NepGrid grid;
    m_venster->SetGridCommandos(&grid);
    // No UpdateActions call comes before this: plugging in the grid has to refresh the actions by
    // itself. The check is fatal because triggering a disabled action does nothing.
    ASSERT_TRUE(a.TrapVerdBedreigd->isEnabled());
    a.TrapVerdBedreigd->trigger();
    a.TrapVerdBeinvloed->trigger();
    a.TrapVerdGeenDreiging->trigger();
    // The numbers that reach the grid: threatened is 1, influenced is 2 and no threat is 0.
    EXPECT_EQ(grid.statussen, (std::vector<std::uint8_t>{1, 2, 0}));
    m_venster->SetGridCommandos(nullptr);
}

TEST_F(MainWindowTest, ANewProjectShowsTheSecondMethodAndEmptyTexts) {
    // Index 0 is Nen6089, as the clicked button and the opened example show elsewhere, so a new
    // project must not start on the first button.
    EXPECT_EQ(m_venster->ProjectgegevensPagina()->Rekenmethode()->ItemIndex(), 1);
    EXPECT_TRUE(Veldtekst(TProjectgegevensPagina::ProjOmschrijving).isEmpty());
    EXPECT_EQ(Veldtekst(TProjectgegevensPagina::GecreeerdDoor), QStringLiteral("tester"));
    EXPECT_FALSE(
        m_venster->ProjectgegevensPagina()->Veld(TProjectgegevensPagina::GecreeerdOp)->isEnabled());
    EXPECT_EQ(
        m_venster->ProjectgegevensPagina()->Veld(TProjectgegevensPagina::Postcode)->maxLength(), 7);
    EXPECT_EQ(m_venster->ProjectgegevensPagina()->Veld(TProjectgegevensPagina::Plaats)->maxLength(),
              30);
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Projectgegevens);
    EXPECT_FALSE(m_venster->TabControlZichtbaar());
    // Filling the page from a new project must not count as an edit; otherwise Nieuw and closing
    // would ask to save work that nobody did.
    EXPECT_FALSE(m_venster->Project().IsGewijzigd());
}

TEST_F(MainWindowTest, UserChangesGoStraightIntoTheProject) {
    TypInOmschrijving(QStringLiteral("Ziekenhuis"));
    // The model is read straight after the keys, with the field not left first, so the value
    // cannot depend on losing focus.
    EXPECT_EQ(m_venster->Project().Projectgegevens().Omschrijving(), "Ziekenhuis");
    EXPECT_TRUE(m_venster->Project().IsGewijzigd());
    TVexaRadioGroup* methode = m_venster->ProjectgegevensPagina()->Rekenmethode();
    // A mouse click instead of setting the index, so the change comes in as a user's choice.
    QTest::mouseClick(methode->Knop(0), Qt::LeftButton);
    EXPECT_EQ(m_venster->Project().Projectgegevens().RekenMethode(), rekenmethode::Nen6089);
    // The memo's single text has to arrive in the model as one string per line, split at the line
    // break.
    m_venster->ProjectgegevensPagina()->OverigeInfo()->setPlainText(
        QStringLiteral("regel 1\nregel 2"));
    EXPECT_EQ(m_venster->Project().Projectgegevens().OverigeInfo(),
              (std::vector<std::string>{"regel 1", "regel 2"}));
}

TEST_F(MainWindowTest, NieuwAsksOnlyForAChangedProjectAndAnnulerenKeepsEverything) {
    // No answer is queued, so a question here would also fail the test in the message callback.
    m_venster->Nieuw();
    EXPECT_TRUE(m_vragen.empty());

    TypInOmschrijving(QStringLiteral("Kantoor"));
    // Dismissing the question counts as Annuleren: the command stops, and both the model and the
    // page keep their text.
    m_antwoorden = {-1};
    m_venster->Nieuw();
    ASSERT_EQ(m_vragen.size(), 1u);
    EXPECT_EQ(m_vragen[0].Titel, QStringLiteral("Zelk"));
    EXPECT_EQ(m_vragen[0].Tekst, QStringLiteral("Wilt u het huidige project eerst opslaan?"));
    EXPECT_EQ(m_vragen[0].Knoppen, (QStringList{"Ja", "Nee", "Annuleren"}));
    EXPECT_EQ(m_vragen[0].StandaardIndex, 0);
    EXPECT_EQ(m_vragen[0].AnnuleerIndex, 2);
    EXPECT_EQ(m_vragen[0].IcoonType, berichticoon::Vraag);
    EXPECT_EQ(m_venster->Project().Projectgegevens().Omschrijving(), "Kantoor");
    EXPECT_EQ(Veldtekst(TProjectgegevensPagina::ProjOmschrijving), QStringLiteral("Kantoor"));

    // Nee discards the changes without the save dialog, which the zero count at the end confirms.
    m_antwoorden = {1};
    m_venster->Nieuw();
    EXPECT_EQ(m_venster->Project().Projectgegevens().Omschrijving(), "");
    EXPECT_TRUE(Veldtekst(TProjectgegevensPagina::ProjOmschrijving).isEmpty());
    EXPECT_EQ(m_opslaanKeuzes, 0);
}

// Ja followed by a cancelled file dialog means nothing was saved, so the command that asked has to
// stop as well.
TEST_F(MainWindowTest, JaSavesFirstAndACancelledSaveStopsTheCommand) {
    TypInOmschrijving(QStringLiteral("Kantoor"));
    m_antwoorden = {0};
    m_opslaanPad.clear(); // the user cancels the save-as dialog
    m_venster->Nieuw();
    EXPECT_EQ(m_opslaanKeuzes, 1);
    EXPECT_EQ(m_venster->Project().Projectgegevens().Omschrijving(), "Kantoor")
        << "the unsaved changes must not be discarded";

    // The same question again, now with a path: the project is written first and only then
    // replaced.
    m_antwoorden = {0};
    m_opslaanPad = Pad(QStringLiteral("kantoor.zlk"));
    m_venster->Nieuw();
    EXPECT_TRUE(QFile::exists(m_opslaanPad));
    EXPECT_EQ(m_venster->Project().Projectgegevens().Omschrijving(), "");
    // The name just used for saving belongs to the old project. If it stuck, the next save of the
    // new project would overwrite that file.
    EXPECT_TRUE(m_venster->CurrentFileName().isEmpty());
}

TEST_F(MainWindowTest, OpenAsksBeforeTheDialogAndOpensIntoTheViews) {
    const QString pad = BewaarVoorbeeld(QStringLiteral("gebouw.zlk"));
    TypInOmschrijving(QStringLiteral("x"));
    // The question comes before the file dialog, so cancelling it leaves the dialog count at zero.
    m_antwoorden = {-1};
    m_openPad = pad;
    m_venster->Openen();
    EXPECT_EQ(m_openKeuzes, 0);

    m_antwoorden = {1};
    m_venster->Openen();
    EXPECT_EQ(m_openKeuzes, 1);
    EXPECT_EQ(m_venster->CurrentFileName(), pad);
    EXPECT_EQ(Veldtekst(TProjectgegevensPagina::ProjOmschrijving), QStringLiteral("Kantoor"));
    // The example is saved with Nen6089, the first button, while a new project stands on the
    // second, so this shows that the page was really refilled.
    EXPECT_EQ(m_venster->ProjectgegevensPagina()->Rekenmethode()->ItemIndex(), 0);
    // The building definition, the scenario that came with confirming, and the one the example
    // adds.
    EXPECT_EQ(TabTeksten(), (QStringList{"Gebouwdefinitie", "Scenario 1", "Brand boven"}));
    EXPECT_FALSE(m_venster->Project().IsGewijzigd());
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Projectgegevens);
}

TEST_F(MainWindowTest, AFileThatCannotBeReadLeavesTheOpenProjectAsItWas) {
    const QString goed = BewaarVoorbeeld(QStringLiteral("goed.zlk"), "Eerste");
    ASSERT_TRUE(m_venster->OpenProjectFile(goed));
    // The address is kept to show that the same project object is still in place, not merely one
    // with equal contents.
    TProject* open = &m_venster->Project();

    QFile origineel(goed);
    ASSERT_TRUE(origineel.open(QIODevice::ReadOnly));
    const QByteArray bytes = origineel.readAll();
    QByteArray getal = bytes;
    const int deur = static_cast<int>(getal.indexOf("Deurbreedte="));
    // indexOf gives -1 when the text is not found, and the insertion below would then land in the
    // wrong place.
    ASSERT_GE(deur, 0);
    // "Deurbreedte=" is 12 characters long, so abc goes directly in front of the number. The value
    // read then begins with abc and continues with the old digits, which is why the expected
    // message has no closing quote.
    getal.insert(deur + 12, "abc");
    const int deurregel = static_cast<int>(getal.left(deur).count('\n')) + 1;
    struct Bericht {
        const char* naam;
        QByteArray inhoud;
        QString begin;
    };
    // An empty file and plain text are rejected as not being a project; the halved file and the
    // bad number are reported as damage. Where the halved file breaks depends on its contents, so
    // the expected text stops before the line number.
    const Bericht gevallen[] = {
        {"leeg.zlk", QByteArray(), QStringLiteral("leeg.zlk is geen Zelk-projectbestand.")},
        {"onzin.zlk", QByteArray("dit is geen projectbestand\r\n"),
         QStringLiteral("onzin.zlk is geen Zelk-projectbestand.")},
        {"afgekapt.zlk", bytes.left(bytes.size() / 2),
         QStringLiteral("Het projectbestand afgekapt.zlk is beschadigd op regel ")},
        {"getal.zlk", getal,
         QStringLiteral("Het projectbestand getal.zlk is beschadigd op regel %1 (Deurbreedte): "
                        "verwacht werd een getal, gevonden 'abc")
             .arg(deurregel)},
    };
    for (const Bericht& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        QFile bestand(Pad(QLatin1String(geval.naam)));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(geval.inhoud);
        // Closed before the window opens it, so everything written is on disk.
        bestand.close();
        m_fouten.clear();
        EXPECT_FALSE(m_venster->OpenProjectFile(bestand.fileName()));
        // Exactly one message per failed file; the list is cleared in every round so that the
        // count belongs to this case.
        ASSERT_EQ(m_fouten.size(), 1);
        // One Dutch message naming the file, and for damage the line, item and what was
        // expected.
        EXPECT_TRUE(m_fouten[0].startsWith(geval.begin)) << m_fouten[0].toStdString();
        EXPECT_EQ(&m_venster->Project(), open);
        EXPECT_EQ(m_venster->CurrentFileName(), goed);
        EXPECT_EQ(Veldtekst(TProjectgegevensPagina::ProjOmschrijving), QStringLiteral("Eerste"));
        // Three tabs as before: the views must not have been partly refilled from the rejected
        // file.
        EXPECT_EQ(TabTeksten().size(), 3);
    }
    m_fouten.clear();
    // A file that cannot be opened at all gives a different message from a damaged one: a first
    // line naming the file and a second with the reason.
    EXPECT_FALSE(m_venster->OpenProjectFile(Pad(QStringLiteral("bestaat-niet.zlk"))));
    ASSERT_EQ(m_fouten.size(), 1);
    const QStringList regels = m_fouten[0].split(QLatin1Char('\n'));
    ASSERT_EQ(regels.size(), 2);
    EXPECT_EQ(regels[0], QStringLiteral("Het projectbestand bestaat-niet.zlk kan niet worden geopend."));
    EXPECT_TRUE(regels[1].startsWith(QStringLiteral("Kan het bestand "))) << regels[1].toStdString();
    EXPECT_EQ(&m_venster->Project(), open);
}

TEST_F(MainWindowTest, SavingANewProjectAsksForANameAndShowsTheNewStamp) {
    TypInOmschrijving(QStringLiteral("Kantoor"));
    m_opslaanPad = Pad(QStringLiteral("nieuw.zlk"));
    // A new project has no file name yet, so a plain save must go through the dialog.
    EXPECT_TRUE(m_venster->Opslaan());
    EXPECT_EQ(m_opslaanKeuzes, 1);
    EXPECT_EQ(m_venster->CurrentFileName(), m_opslaanPad);
    EXPECT_FALSE(m_venster->Project().IsGewijzigd());
    EXPECT_EQ(Veldtekst(TProjectgegevensPagina::LaatstGewijzigdDoor), QStringLiteral("tester"));
    // Saving updates the stamp in the model, so the page has to be refreshed afterwards or it
    // would still show the old one.
    EXPECT_EQ(Veldtekst(TProjectgegevensPagina::LaatstGewijzigdOp),
              QString::fromStdString(m_venster->Project().Projectgegevens().LaatstGewijzigdOp));

    // Saved again under its own name, without a dialog.
    TypInOmschrijving(QStringLiteral(" B"));
    EXPECT_TRUE(m_venster->Opslaan());
    // Still 1: the second save used the name remembered from the first.
    EXPECT_EQ(m_opslaanKeuzes, 1);
    // Read back into a separate project, so the check is on the file's contents and not on what
    // the window holds in memory.
    TProject gelezen;
    gelezen.LoadFromFile(QFile::encodeName(m_opslaanPad).toStdString());
    EXPECT_EQ(gelezen.Projectgegevens().Omschrijving(), "Kantoor B");
}

TEST_F(MainWindowTest, AFailedWriteKeepsNameAndChangesAndSaysWhy) {
    TypInOmschrijving(QStringLiteral("Kantoor"));
    // The directory geen-map is not there, so the write fails although the user chose a name.
    m_opslaanPad = Pad(QStringLiteral("geen-map/bestand.zlk"));
    EXPECT_FALSE(m_venster->OpslaanAls());
    EXPECT_EQ(m_fouten.size(), 1);
    // The chosen name may be taken over only after a successful write; the project also stays
    // marked as changed, so closing will still ask.
    EXPECT_TRUE(m_venster->CurrentFileName().isEmpty());
    EXPECT_TRUE(m_venster->Project().IsGewijzigd());
}

TEST_F(MainWindowTest, AnInvalidBuildingInputStopsOpenAndSaveSilently) {
    NepGrid grid;
    grid.invoerGeldig = false;
    m_venster->SetGridCommandos(&grid);
    m_openPad = BewaarVoorbeeld(QStringLiteral("gebouw.zlk"));
    m_venster->Openen();
    // For opening, the dialog has been shown once by the time the invalid input stops the command;
    // the file is then not opened.
    EXPECT_EQ(m_openKeuzes, 1);
    EXPECT_TRUE(m_venster->CurrentFileName().isEmpty());
    m_opslaanPad = Pad(QStringLiteral("x.zlk"));
    EXPECT_FALSE(m_venster->Opslaan());
    EXPECT_FALSE(QFile::exists(m_opslaanPad));
    // The window adds no error of its own when the grid rejects the input.
    EXPECT_TRUE(m_fouten.isEmpty());
    m_venster->SetGridCommandos(nullptr);
}

TEST_F(MainWindowTest, ClosingAsksForAChangedProjectOnly) {
    m_venster->show();
    // An accepted close hides the window but the object remains, so the test can show it again and
    // go on.
    EXPECT_TRUE(m_venster->close());
    EXPECT_TRUE(m_vragen.empty());

    m_venster->show();
    TypInOmschrijving(QStringLiteral("Kantoor"));
    // Dismissing the question must refuse the close, so close returns false and the window stays
    // visible.
    m_antwoorden = {-1};
    EXPECT_FALSE(m_venster->close());
    ASSERT_EQ(m_vragen.size(), 1u);
    EXPECT_EQ(m_vragen[0].Tekst, QStringLiteral("Wilt u de wijzigingen opslaan?"));
    EXPECT_EQ(m_vragen[0].Knoppen, (QStringList{"Ja", "Nee", "Annuleren"}));
    EXPECT_EQ(m_vragen[0].StandaardIndex, 0);
    EXPECT_EQ(m_vragen[0].AnnuleerIndex, 2);
    EXPECT_TRUE(m_venster->isVisible());

    m_antwoorden = {0};
    m_opslaanPad.clear();
    EXPECT_FALSE(m_venster->close()) << "a cancelled save must not lose the changes";

    // With a path, Ja saves and the close goes through; the file's existence shows that it was
    // written before the window went.
    m_antwoorden = {0};
    m_opslaanPad = Pad(QStringLiteral("bij-sluiten.zlk"));
    EXPECT_TRUE(m_venster->close());
    EXPECT_TRUE(QFile::exists(m_opslaanPad));

    m_venster->show();
    // A new change after the save, so there is something to ask about again; Nee then closes
    // without saving it.
    TypInOmschrijving(QStringLiteral("weer"));
    m_antwoorden = {1};
    EXPECT_TRUE(m_venster->close());
}

TEST_F(MainWindowTest, TheFirstActivationOpensTheLastProjectFileOfTheCommandLineOnce) {
    const QString eerste = BewaarVoorbeeld(QStringLiteral("eerste.zlk"), "Eerste");
    // The extension in capitals must be recognised as a project file too.
    const QString tweede = BewaarVoorbeeld(QStringLiteral("TWEEDE.ZLK"), "Tweede");
    const QString tekst = Pad(QStringLiteral("notities.txt"));
    // Creates an empty file. It exists, so only its extension can be the reason to skip it.
    QFile(tekst).open(QIODevice::WriteOnly);
    // The last argument that is both an existing file and a project file wins: here tweede. The
    // missing file after it, the text file and the option are passed over without an error
    // message.
    Maak({eerste, tweede, Pad(QStringLiteral("weg.zlk")), tekst, QStringLiteral("--iets")});
    int splashGesloten = 0;
    m_venster->SetSplashSluiten([&] { ++splashGesloten; });
    // The constructor only takes the arguments; the file is opened at the first activation.
    EXPECT_TRUE(m_venster->CurrentFileName().isEmpty());
    m_venster->Activeer();
    EXPECT_EQ(m_venster->CurrentFileName(), tweede);
    EXPECT_EQ(Veldtekst(TProjectgegevensPagina::ProjOmschrijving), QStringLiteral("Tweede"));
    EXPECT_EQ(splashGesloten, 1);
    EXPECT_TRUE(m_fouten.isEmpty());

    m_venster->Nieuw();
    // A second activation must neither open the file again over the new project nor close the
    // splash a second time.
    m_venster->Activeer();
    EXPECT_TRUE(m_venster->CurrentFileName().isEmpty());
    EXPECT_EQ(splashGesloten, 1);
}

TEST_F(MainWindowTest, TheTabControlFollowsTheOpenGroup) {
    NepGrid grid;
    m_venster->SetGridCommandos(&grid);
    // The new project is not confirmed, so there is no building or scenario to choose a tab for
    // and the tab control stays hidden in these groups.
    for (TGroep groep : {TGroep::Gebouwdefinitie, TGroep::Scenarios, TGroep::Resultaten}) {
        m_venster->OpenGroep(groep);
        EXPECT_FALSE(m_venster->TabControlZichtbaar());
    }
    m_venster->OpenGroep(TGroep::Projectgegevens);
    ASSERT_TRUE(m_venster->OpenProjectFile(BewaarVoorbeeld(QStringLiteral("gebouw.zlk"))));
    QTabBar* tabs = m_venster->Tabs();

    // Tabs are hidden, not removed, so their indices stay fixed: 0 for the building and 1 onwards
    // for the scenarios.
    m_venster->OpenGroep(TGroep::Gebouwdefinitie);
    EXPECT_TRUE(m_venster->TabControlZichtbaar());
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentIndex(), 0);

    m_venster->OpenGroep(TGroep::Scenarios);
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(2));
    // The building tab that was current is now hidden, so the selection has to move to the first
    // scenario.
    EXPECT_EQ(tabs->currentIndex(), 1);
    tabs->setCurrentIndex(2);
    m_venster->OpenGroep(TGroep::Resultaten);
    EXPECT_EQ(tabs->currentIndex(), 2) << "a selected scenario tab stays selected";

    m_venster->OpenGroep(TGroep::Projectgegevens);
    EXPECT_FALSE(m_venster->TabControlZichtbaar());
    // Project data has no tabs, yet the grid is still told that this group was opened.
    EXPECT_EQ(grid.geopend.back(), TGroep::Projectgegevens);
    m_venster->SetGridCommandos(nullptr);
}

TEST_F(MainWindowTest, AnOutOfRangeBuildingInputKeepsTheBuildingGroupOpen) {
    NepGrid grid;
    m_venster->SetGridCommandos(&grid);
    ASSERT_TRUE(m_venster->OpenProjectFile(BewaarVoorbeeld(QStringLiteral("gebouw.zlk"))));
    m_venster->OpenGroep(TGroep::Gebouwdefinitie);
    // Made invalid after the building group is open, so it is leaving the group that gets refused.
    grid.invoerGeldig = false;
    m_venster->Acties().ScenariosOpenen->trigger();
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Gebouwdefinitie);
    // The group bar has to agree with the refused switch: index 1 is the building group, and a bar
    // left on the scenarios would show a group that is not open.
    EXPECT_EQ(m_venster->GroepBalk()->currentIndex(), 1);
    grid.invoerGeldig = true;
    m_venster->Acties().ScenariosOpenen->trigger();
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Scenarios);
    m_venster->SetGridCommandos(nullptr);
}

TEST_F(MainWindowTest, ExportWritesOneFilePerScenarioBesideTheProject) {
    const QString pad = BewaarVoorbeeld(QStringLiteral("gebouw.zlk"));
    ASSERT_TRUE(m_venster->OpenProjectFile(pad));
    ASSERT_TRUE(m_venster->Acties().ExportTussenRes->isEnabled());
    // Persons are put directly into the model and nothing is calculated here, so an evacuation
    // time above zero afterwards must come from the export itself.
    m_venster->Project().Gebouw().Scenario(0).Trappenhuis(0).Verdieping(2).SetAantPers(25);
    m_venster->Acties().ExportTussenRes->trigger();
    EXPECT_TRUE(m_vragen.empty());
    EXPECT_TRUE(QFile::exists(Pad(QStringLiteral("gebouw Scenario 1.csv"))));
    EXPECT_TRUE(QFile::exists(Pad(QStringLiteral("gebouw Brand boven.csv"))));
    // The export calculated the scenario first.
    EXPECT_GT(m_venster->Project().Gebouw().Scenario(0).Trappenhuis(0).Ontruimingstijd(), 0);
    EXPECT_EQ(m_venster->statusBar()->currentMessage(),
              QStringLiteral("2 bestanden geschreven in %1")
                  .arg(QDir::toNativeSeparators(QFileInfo(pad).absolutePath())));

    // A scenario whose name cannot be a file name is reported in the program's dialog.
    m_venster->Project().Gebouw().Scenario(1).SetNaam("a/b");
    // One answer for the one warning expected. Index 0 just closes it.
    m_antwoorden = {0};
    m_venster->Acties().ExportTussenRes->trigger();
    ASSERT_EQ(m_vragen.size(), 1u);
    EXPECT_EQ(m_vragen[0].Titel, QStringLiteral("Wegschrijven tussenresultaten mislukt"));
    EXPECT_EQ(m_vragen[0].IcoonType, berichticoon::Waarschuwing);
    EXPECT_TRUE(m_vragen[0].Tekst.contains(QStringLiteral("mag geen / of \\ bevatten")));
    // The scenario that cannot be written does not stop the other one: one file is still written,
    // and the status bar uses the singular form.
    EXPECT_TRUE(m_venster->statusBar()->currentMessage().startsWith(
        QStringLiteral("1 bestand geschreven in ")));
}

TEST_F(MainWindowTest, ExportOfANeverSavedProjectSavesItFirst) {
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Bbl, 1, 2);
    m_venster->VervangProject(std::move(project));
    m_venster->WerkWeergavenBij();
    // Nee to saving ends the export. Its files are named after the project file, so without a
    // saved project there is no name or place for them.
    m_antwoorden = {1};
    m_venster->ExporteerTussenresultaten();
    EXPECT_EQ(m_opslaanKeuzes, 0);
    // The directory is new for each test, so empty means that neither a project nor an export was
    // written.
    EXPECT_TRUE(QDir(m_map.path()).entryList(QDir::Files).isEmpty());

    m_antwoorden = {0};
    m_opslaanPad = Pad(QStringLiteral("toren.zlk"));
    m_venster->ExporteerTussenresultaten();
    // The name is built from the one just chosen: "toren" without its extension, a space and the
    // scenario's name.
    EXPECT_TRUE(QFile::exists(Pad(QStringLiteral("toren Scenario 1.csv"))));
}

// Closed and started again, the window comes back at its size and place, as the preview does.
TEST_F(MainWindowTest, DeVensterpositieKomtTerugNaEenHerstart) {
    m_venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_venster.get()));
    // Larger than the minimum size, so the window does not have to adjust the requested rectangle
    // and the comparison can be exact.
    const QRect plaats(130, 70, m_venster->minimumWidth() + 90, m_venster->minimumHeight() + 10);
    m_venster->setGeometry(plaats);
    // Lets pending move and resize events reach the window before it closes.
    QApplication::processEvents();
    ASSERT_TRUE(m_venster->close());
    // A new window object, so the geometry can only come from what was stored outside the first
    // one.
    Maak({});
    // Restoring is a separate call after construction, so the test makes it explicitly.
    m_venster->HerstelVensterpositie();
    EXPECT_EQ(m_venster->geometry(), plaats);
}

} // namespace
