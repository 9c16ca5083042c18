// The scenario panel in the main window: persons for the selected cells, the phasing of a
// threatened stairwell, the description, and adding, removing and renaming scenarios.
#include "TrapVerdGridVenster.h"

#include "controls/GridKlembord.h"
#include "controls/Markup.h"
#include "controls/VexaComboBox.h"
#include "controls/VexaGrid.h"
#include "controls/VexaMemo.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace {

class ScenarioPanelTest : public TrapVerdGridVenster {
protected:
    void SetUp() override {
        TrapVerdGridVenster::SetUp();
        Bevestig(3, 3);
        m_venster->OpenGroep(TGroep::Scenarios);
        ASSERT_EQ(m_venster->GeselecteerdeTab(), 1);
    }
    // The visible in-place editor of the stair-floor grid, if one is open.
    std::vector<std::string> Scenarionamen() {
        std::vector<std::string> namen;
        for (int s = 0; s < Gebouw().AantalScenarios(); ++s)
            namen.push_back(Gebouw().Scenario(s).Naam());
        return namen;
    }
};

// Whether the context menu of a text input offers Plakken.
bool MenuBiedtPlakkenAan(QWidget* veld) {
    QContextMenuEvent verzoek(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              veld->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(veld, &verzoek);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    // The memo's menu names its entries; the single-line field's menu has only captions.
    const QString plakken = QCoreApplication::translate("QLineEdit", "&Paste");
    bool aangeboden = false;
    for (const QAction* actie : menu->actions())
        if (actie->objectName() == QLatin1String("edit-paste") || actie->text().startsWith(plakken))
            aangeboden = actie->isEnabled();
    menu->close();
    return aangeboden;
}

// Cells copied from the grid are no text for an input field, whichever way the field is
// asked to paste: its own keys, its context menu, or the Plakken action. Ordinary text is.
TEST_F(ScenarioPanelTest, GekopieerdeCellenZijnGeenTekstVoorEenInvoerveld) {
    Vloer(0, 2).SetAantPers(12);
    Klik(1, 1);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(KlembordHoudtGridCellen());

    TVexaMemo* memo = Scenarios().Beschrijving();
    TVexaIntegerEdit* personen = Scenarios().AantalPersonen();
    const QString personenVoor = personen->text();
    for (QWidget* veld : {static_cast<QWidget*>(memo), static_cast<QWidget*>(personen)}) {
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(veld, Qt::Key_Insert, Qt::ShiftModifier);
        m_venster->Acties().Plakken->trigger();
        EXPECT_FALSE(MenuBiedtPlakkenAan(veld)) << veld->metaObject()->className();
    }
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(Gebouw().Scenario(0).BeschrScenarioTekst(), "");
    EXPECT_EQ(personen->text(), personenVoor);
    EXPECT_EQ(Vloer(0, 2).AantPers(), 12);

    // Text copied after the cells is ordinary text again, for the keys and for the action.
    QApplication::clipboard()->setText(QStringLiteral("Brand in de kelder"));
    memo->setFocus();
    EXPECT_TRUE(MenuBiedtPlakkenAan(memo));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Brand in de kelder"));
    memo->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Rook in trappenhuis"));
    m_venster->Acties().Plakken->trigger();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Rook in trappenhuis"));
    QApplication::clipboard()->setText(QStringLiteral("40"));
    personen->setFocus();
    EXPECT_TRUE(MenuBiedtPlakkenAan(personen));
    personen->selectAll();
    QTest::keyClick(personen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(personen->text(), QStringLiteral("40"));

    // The grid itself still takes its cells.
    Klik(1, 1);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    Klik(2, 1);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Vloer(1, 2).AantPers(), Vloer(0, 2).AantPers());
}

TEST_F(ScenarioPanelTest, PersonenVoorAlleGeselecteerdeCellen) {
    Vloer(0, 2).SetAantPers(10);
    Vloer(1, 2).SetAantPers(10);
    Vloer(2, 2).SetAantPers(12);
    QHeaderView* kop = Grid().verticalHeader();
    QTest::mouseClick(kop->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, kop->sectionViewportPosition(0) + 5));
    ASSERT_EQ(Grid().SelectedCells().size(), 3u);
    EXPECT_TRUE(Scenarios().AantalPersonen()->text().isEmpty());
    EXPECT_EQ(Scenarios().AantalPersonen()->Achtergrond(), TGebouwdefinitiePanel::Aqua());

    // Leaving without typing writes nothing and stays empty.
    Scenarios().AantalPersonen()->setFocus();
    Scenarios().Beschrijving()->setFocus();
    EXPECT_TRUE(Scenarios().AantalPersonen()->text().isEmpty());
    EXPECT_EQ(Vloer(2, 2).AantPers(), 12);

    Typ(Scenarios().AantalPersonen(), QStringLiteral("-15"));
    EXPECT_EQ(Scenarios().AantalPersonen()->text(), QStringLiteral("15"))
        << "the minus key is dropped";
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(Vloer(t, 2).AantPers(), 15);
    EXPECT_EQ(Vloer(0, 1).AantPers(), 0);
    EXPECT_TRUE(Grid().GridModel()->CelTekst(0, 1).endsWith(QStringLiteral("45")));

    // One cell: the window colour and its own number.
    Klik(1, 3);
    EXPECT_EQ(Scenarios().AantalPersonen()->text(), QStringLiteral("0"));
    EXPECT_EQ(Scenarios().AantalPersonen()->Achtergrond(),
              Scenarios().palette().color(QPalette::Base));
}

TEST_F(ScenarioPanelTest, FaseringAlleenVoorEenKolomMetEenBedreigdeVerdieping) {
    Vloer(1, 1).SetStatus(status::Beinvloed);
    KlikKolomkop(2);
    ASSERT_TRUE(Grid().SelectieSoort().OneColumn);
    EXPECT_FALSE(Scenarios().Fasering()->isEnabled()) << "influenced alone is not enough";
    EXPECT_EQ(Scenarios().Fasering()->currentIndex(), -1);

    Klik(2, 1);
    m_venster->Acties().TrapVerdBedreigd->trigger();
    EXPECT_EQ(Vloer(1, 2).Status(), status::Bedreigd);
    EXPECT_FALSE(Scenarios().Fasering()->isEnabled()) << "one cell is no whole column";
    KlikKolomkop(2);
    ASSERT_TRUE(Scenarios().Fasering()->isEnabled());
    EXPECT_EQ(Scenarios().Fasering()->currentText(), QStringLiteral("Nee"));
    Scenarios().Fasering()->setCurrentIndex(3);
    emit Scenarios().Fasering()->activated(3);
    EXPECT_EQ(Gebouw().Scenario(0).Trappenhuis(1).Faseringstijd(), 3);
    EXPECT_EQ(Gebouw().Scenario(0).Trappenhuis(0).Faseringstijd(), 0);
    EXPECT_TRUE(Grid().GridModel()->CelTekst(2, 0).contains(QStringLiteral("1:30 [min.]")));

    // Two whole columns: no phasing.
    QTest::mouseClick(Grid().horizontalHeader()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(Grid().horizontalHeader()->sectionViewportPosition(2) + 5, 5));
    EXPECT_TRUE(Grid().SelectieSoort().SeveralColumns);
    EXPECT_FALSE(Scenarios().Fasering()->isEnabled());
}

TEST_F(ScenarioPanelTest, ToevoegenVerwijderenEnHernoemen) {
    const TActies& a = m_venster->Acties();
    EXPECT_FALSE(a.ScenarioVerwijderen->isEnabled());
    a.ScenarioToevoegen->trigger();
    a.ScenarioToevoegen->trigger();
    EXPECT_EQ(Scenarionamen(),
              (std::vector<std::string>{"Scenario 1", "Scenario 2", "Scenario 3"}));
    EXPECT_EQ(m_venster->Tabs()->count(), 4);
    EXPECT_EQ(m_venster->GeselecteerdeTab(), 3) << "adding opens the new scenario";
    EXPECT_EQ(Scenarios().ScenarioGrid()->RowCount(), 4);
    EXPECT_EQ(Scenarios().ScenarioGrid()->CurrentCell().Rij, 3)
        << "the list's current row stays with the selected tab";
    m_venster->Tabs()->setCurrentIndex(1);

    // The first scenario cannot be removed: the command is off and says why.
    EXPECT_FALSE(a.ScenarioVerwijderen->isEnabled());
    EXPECT_EQ(a.ScenarioVerwijderen->statusTip(),
              QStringLiteral("Het eerste scenario kan niet worden verwijderd"));
    a.ScenarioVerwijderen->trigger();
    EXPECT_EQ(Gebouw().AantalScenarios(), 3);

    // Remove the second of three; the next one added is named after the count again.
    m_venster->Tabs()->setCurrentIndex(2);
    ASSERT_TRUE(a.ScenarioVerwijderen->isEnabled());
    EXPECT_EQ(a.ScenarioVerwijderen->statusTip(),
              QStringLiteral("Het geselecteerde scenario verwijderen"));
    a.ScenarioVerwijderen->trigger();
    EXPECT_EQ(Scenarionamen(), (std::vector<std::string>{"Scenario 1", "Scenario 3"}));
    EXPECT_EQ(m_venster->Tabs()->count(), 3);
    EXPECT_EQ(Scenarios().ScenarioGrid()->RowCount(), 3);
    EXPECT_EQ(Grid().Scenario(), m_venster->GeselecteerdeTab() - 1);
    a.ScenarioToevoegen->trigger();
    EXPECT_EQ(Scenarionamen().back(), "Scenario 3");

    // Renaming in the list renames the tab while typing.
    TvexaGrid* lijst = Scenarios().ScenarioGrid();
    const QRect naamCel = lijst->CelRechthoek({1, 2});
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, Qt::NoModifier, naamCel.center());
    EXPECT_EQ(m_venster->GeselecteerdeTab(), 2) << "selecting a row selects its tab";
    QTest::keyClick(lijst, Qt::Key_F2);
    auto* editor = lijst->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Brand"));
    EXPECT_EQ(Gebouw().Scenario(1).Naam(), "Brand");
    EXPECT_EQ(m_venster->Tabs()->tabText(2), QStringLiteral("Brand"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLineEdit* locatie = nullptr;
    for (QLineEdit* kandidaat : lijst->findChildren<QLineEdit*>())
        if (kandidaat->isVisible())
            locatie = kandidaat;
    ASSERT_NE(locatie, nullptr) << "Tab edits the next cell";
    QTest::keyClicks(locatie, QStringLiteral("Hal"));
    EXPECT_EQ(Gebouw().Scenario(1).Brandlocatie(), "Hal");
}

TEST_F(ScenarioPanelTest, DupliceerGeeftEenKopieOpEenEigenTab) {
    const TActies& a = m_venster->Acties();
    Vloer(1, 2).SetAantPers(35);
    Vloer(1, 2).SetStatus(status::Bedreigd);
    a.ScenarioToevoegen->trigger();
    EXPECT_EQ(m_venster->GeselecteerdeTab(), 2) << "Toevoegen opens the new scenario, as "
                                                   "Dupliceren does";
    m_venster->Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(a.ScenarioDupliceren->isEnabled());
    a.ScenarioDupliceren->trigger();
    EXPECT_EQ(Scenarionamen(), (std::vector<std::string>{"Scenario 1", "Scenario 2",
                                                         "Scenario 1 (kopie)"}));
    EXPECT_EQ(m_venster->Tabs()->tabText(3), QStringLiteral("Scenario 1 (kopie)"));
    EXPECT_EQ(m_venster->GeselecteerdeTab(), 3) << "the copy is shown to be edited";
    EXPECT_EQ(Grid().Scenario(), 2);
    EXPECT_EQ(Scenarios().ScenarioGrid()->RowCount(), 4);
    EXPECT_EQ(Vloer(1, 2, 2).AantPers(), 35);
    EXPECT_EQ(Vloer(1, 2, 2).Status(), status::Bedreigd);
}

TEST_F(ScenarioPanelTest, BeschrijvingHoortBijDeTab) {
    m_venster->Acties().ScenarioToevoegen->trigger();
    m_venster->Tabs()->setCurrentIndex(1);
    Scenarios().Beschrijving()->setFocus();
    QTest::keyClicks(Scenarios().Beschrijving(), QStringLiteral("Brand in de hal"));
    QTest::keyClick(Scenarios().Beschrijving(), Qt::Key_Return);
    QTest::keyClicks(Scenarios().Beschrijving(), QStringLiteral("oost"));
    EXPECT_EQ(Gebouw().Scenario(0).BeschrScenario(),
              (std::vector<std::string>{"Brand in de hal", "oost"}));
    m_venster->Tabs()->setCurrentIndex(2);
    EXPECT_TRUE(Scenarios().Beschrijving()->toPlainText().isEmpty());
    m_venster->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(Scenarios().Beschrijving()->toPlainText(), QStringLiteral("Brand in de hal\noost"));
}

TEST_F(ScenarioPanelTest, PersonenTypenInDeCelVanHetScenarioVanDeTab) {
    m_venster->Acties().ScenarioToevoegen->trigger();
    m_venster->Tabs()->setCurrentIndex(2);
    Klik(1, 1);
    QTest::keyClicks(&Grid(), QStringLiteral("7"));
    EXPECT_EQ(Vloer(0, 2, 1).AantPers(), 7);
    EXPECT_EQ(Vloer(0, 2, 0).AantPers(), 0);
}

// An editor left open would write into whatever the grid shows next; every change of tab,
// view or scenario list closes it first, keeping what was typed.
TEST_F(ScenarioPanelTest, EenOpenCelEditorSluitBijWisselVanTabGroepOfScenariolijst) {
    const TActies& a = m_venster->Acties();
    a.ScenarioToevoegen->trigger();
    m_venster->Tabs()->setCurrentIndex(1);

    // Tab change: 12 stays in scenario 1, the 3 typed after the switch goes to scenario 2.
    Klik(1, 1);
    TypInCel(QStringLiteral("12"));
    ASSERT_NE(OpenEditor(), nullptr);
    m_venster->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(OpenEditor(), nullptr);
    Klik(1, 1);
    QTest::keyClicks(&Grid(), QStringLiteral("3"));
    QTest::keyClick(OpenEditor(), Qt::Key_Escape);
    EXPECT_EQ(Vloer(0, 2, 0).AantPers(), 12);
    EXPECT_EQ(Vloer(0, 2, 1).AantPers(), 0) << "Escape puts back only the editor of this tab";

    // Removing the scenario from the tool bar (no focus taken) closes the editor before the
    // scenario's floors go; a late Escape has nothing left to put back.
    Klik(2, 2);
    QTest::keyClicks(&Grid(), QStringLiteral("5"));
    ASSERT_NE(OpenEditor(), nullptr);
    a.ScenarioVerwijderen->trigger();
    ASSERT_EQ(Gebouw().AantalScenarios(), 1);
    EXPECT_EQ(OpenEditor(), nullptr);
    QTest::keyClick(&Grid(), Qt::Key_Escape);
    EXPECT_EQ(Vloer(0, 2, 0).AantPers(), 12);

    // Opening another group keeps a valid value and closes the editor.
    Klik(1, 1);
    TypInCel(QStringLiteral("40"));
    m_venster->OpenGroep(TGroep::Resultaten);
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_EQ(Vloer(0, 2, 0).AantPers(), 40);
}

// A number outside 0..9999 never reaches the model, not even the digits on the way to it, so
// the project can always be saved and opened again.
TEST_F(ScenarioPanelTest, PersonenBuitenBereikBereikenHetModelNiet) {
    Vloer(0, 2).SetAantPers(7);
    Klik(1, 1);
    TypInCel(QStringLiteral("15000"));
    EXPECT_EQ(Vloer(0, 2).AantPers(), 7);
    EXPECT_FALSE(Grid().IsCellValid(1, 1)) << "the cell shows the refused text in red";
    QTest::keyClick(OpenEditor(), Qt::Key_Return);
    EXPECT_EQ(Grid().GridModel()->BewerkTekst(1, 1), QStringLiteral("15000"));
    Klik(2, 2);
    EXPECT_FALSE(Grid().IsSelected(2, 2)) << "the grid's lock holds the cell";

    const QString pad = QDir::temp().filePath(QStringLiteral("zelk-personen-%1.zlk")
                                                  .arg(QCoreApplication::applicationPid()));
    Project().SaveToFile(QFile::encodeName(pad).toStdString());
    TProject terug;
    EXPECT_NO_THROW(terug.LoadFromFile(QFile::encodeName(pad).toStdString()));
    QFile::remove(pad);
    EXPECT_EQ(terug.Gebouw().Scenario(0).Trappenhuis(0).Verdieping(2).AantPers(), 7);

    // Leaving the view drops the refused text and puts back the number from before.
    m_venster->OpenGroep(TGroep::Gebouwdefinitie);
    EXPECT_TRUE(Grid().IsCellValid(1, 1));
    EXPECT_EQ(Vloer(0, 2).AantPers(), 7);
}

// A refused persons value stays in sight with its reason in the status bar; Escape after
// Enter puts the cell's value back and frees the grid.
TEST_F(ScenarioPanelTest, GeweigerdAantalPersonenBlijftZichtbaarEnEscapeGeeftHetRasterVrij) {
    Vloer(0, 2).SetAantPers(7);
    auto* melding = m_venster->statusBar()->findChild<QLabel*>(QStringLiteral("lblInvoerfout"));
    ASSERT_NE(melding, nullptr);
    Klik(1, 1);
    TypInCel(QStringLiteral("999999"));
    QTest::keyClick(OpenEditor(), Qt::Key_Return);
    QApplication::processEvents(); // the editor closes after Enter is handled
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_TRUE(TMarkup::Parse(Grid().GridModel()->CelTekst(1, 1)).PlatteTekst().contains(
        QStringLiteral("999999")))
        << "the cell shows what was typed, not the old number";
    EXPECT_TRUE(melding->isVisible());
    EXPECT_TRUE(melding->text().contains(QStringLiteral("999999 is meer dan 9999")))
        << melding->text().toStdString();
    Klik(2, 2);
    EXPECT_FALSE(Grid().IsSelected(2, 2));

    QTest::keyClick(&Grid(), Qt::Key_Escape);
    EXPECT_TRUE(Grid().IsCellValid(1, 1));
    EXPECT_EQ(Vloer(0, 2).AantPers(), 7);
    EXPECT_TRUE(TMarkup::Parse(Grid().GridModel()->CelTekst(1, 1)).PlatteTekst().contains(
        QStringLiteral("7")));
    EXPECT_FALSE(melding->isVisible());
    Klik(2, 2);
    EXPECT_TRUE(Grid().IsSelected(2, 2)) << "the grid is free again";
}

} // namespace
