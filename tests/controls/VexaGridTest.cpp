// The data grid's own rules: the invalid-cell lock (selection, colour, hint, focus), the
// cell colours, the editor links' conversions, the selection order and the geometry.
#include "controls/VexaGrid.h"
#include "controls/ValidateEdit.h"
#include "controls/VexaGridEditors.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

namespace {

// A grid of whole numbers: 3 data columns and 3 data rows, editable except where told.
class TGetallenModel : public TVexaGridModel {
public:
    // Every cell shares one link with range 0 to 9999, both ends allowed, so the tests make a cell
    // invalid by storing -1, 10000 or 12345.
    TGetallenModel() {
        m_link.MinValue = 0;
        m_link.MaxValue = 9999;
    }
    // The count includes fixed column 0, and GridRijen() likewise counts fixed row 0, so data
    // cells run from 1 to 3 both ways.
    int GridKolommen() const override { return 4; }
    int GridRijen() const override { return 4; }
    QString CelTekst(int kolom, int rij) const override {
        if (kolom == 0 || rij == 0)
            return QStringLiteral("<b>%1,%2</b>").arg(kolom).arg(rij);
        // A cell never written reads as 0, which lies inside the range, so a fresh grid has no
        // invalid cell.
        return QString::number(Waarde(kolom, rij));
    }
    QString CelHint(int kolom, int rij) const override {
        return QStringLiteral("hint %1,%2").arg(kolom).arg(rij);
    }
    bool KanBewerken(int kolom, int rij) const override {
        // Only the presence of the key counts; the stored bool is never read.
        return !m_alleenLezen.count({kolom, rij});
    }
    // The pointer refers to a member of the model, which keeps ownership. It is handed out for
    // fixed cells too, so their validity cannot depend on a missing link.
    const TVexaEditLink* EditLink(int, int) const override { return &m_link; }
    QString BewerkTekst(int kolom, int rij) const override {
        return QString::number(Waarde(kolom, rij));
    }
    // Text that is no whole number, empty text included, leaves the old value in place. The range
    // is deliberately not checked here: 10000 must reach the model for the cell to become invalid.
    void ZetBewerkTekst(int kolom, int rij, const QString& tekst) override {
        bool ok = false;
        const int waarde = tekst.toInt(&ok);
        if (ok)
            ZetWaarde(kolom, rij, waarde);
    }

    int Waarde(int kolom, int rij) const {
        const auto it = m_waarden.find({kolom, rij});
        return it == m_waarden.end() ? 0 : it->second;
    }
    void ZetWaarde(int kolom, int rij, int waarde) {
        m_waarden[{kolom, rij}] = waarde;
        // Called after the store, so anything that reacts to it already reads the new value.
        AllesGewijzigd();
    }
    // Announces no change itself; CelKleuren calls it before ZetWaarde(), which does.
    void MaakAlleenLezen(int kolom, int rij) { m_alleenLezen[{kolom, rij}] = true; }

private:
    TvexaGridIntegerEdit m_link;
    std::map<std::pair<int, int>, int> m_waarden;
    std::map<std::pair<int, int>, bool> m_alleenLezen;
};

// The grid and the second field are children of m_venster, which deletes them; the raw pointers
// here own nothing. A QApplication must exist before the fixture is built.
class VexaGridTest : public testing::Test {
protected:
    VexaGridTest() {
        auto* layout = new QVBoxLayout(&m_venster);
        m_grid = new TvexaGrid(&m_venster);
        m_anderVeld = new QLineEdit(&m_venster);
        layout->addWidget(m_grid);
        layout->addWidget(m_anderVeld);
        m_grid->ZetModel(&m_model);
        // Three data columns of 60 and three data rows of 24 take 180 by 72 pixels of the 400 by
        // 300 window, which leaves the clicked cells in view without scrolling.
        m_grid->SetDefaultColWidth(60);
        for (int r = 1; r < 4; ++r)
            m_grid->SetRowHeight(r, 24);
        m_venster.resize(400, 300);
        m_venster.show();
        // Keyboard focus follows the active window, and several tests assert hasFocus().
        m_venster.activateWindow();
        // The clicks need real cell rectangles, so the window has to be on screen first. EXPECT is
        // used because a constructor cannot hold an ASSERT, which returns.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_venster));
    }

    void Klik(int kolom, int rij, Qt::KeyboardModifiers toetsen = Qt::NoModifier) {
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, toetsen,
                          m_grid->CelRechthoek({kolom, rij}).center());
    }

    QWidget m_venster;
    TGetallenModel m_model;
    TvexaGrid* m_grid;
    QLineEdit* m_anderVeld;
};

TEST_F(VexaGridTest, OngeldigeCelHoudtSelectieKleurHintEnFocusVast) {
    // A valid current cell is needed first, so that the refused click further on has a position to
    // stay at.
    Klik(1, 1);
    ASSERT_EQ(m_grid->CurrentCell(), (TGridCel{1, 1}));
    // Set through the model, without an editor: the lock must also hold for values that were not
    // typed.
    m_model.ZetWaarde(2, 2, 10000);

    EXPECT_FALSE(m_grid->IsCellValid(2, 2));
    EXPECT_EQ(m_grid->CelAchtergrond(2, 2), QColor(Qt::red));
    EXPECT_EQ(m_grid->CellErrorText(2, 2), QStringLiteral("0 <= Waarde <= 9999"));

    // The selection may only go to the invalid cell.
    Klik(3, 3);
    EXPECT_EQ(m_grid->CurrentCell(), (TGridCel{1, 1}));
    EXPECT_FALSE(m_grid->IsSelected(3, 3));
    EXPECT_EQ(m_grid->Hint(), QStringLiteral("0 <= Waarde <= 9999"));
    EXPECT_EQ(m_grid->SelectieKleur(), QColor(Qt::red));
    Klik(2, 2);
    EXPECT_EQ(m_grid->CurrentCell(), (TGridCel{2, 2}));
    // Without the lock this key would move the selection on to 2,3.
    QTest::keyClick(m_grid, Qt::Key_Down);
    EXPECT_EQ(m_grid->CurrentCell(), (TGridCel{2, 2}));

    // Leaving the grid brings the focus back.
    m_grid->setFocus();
    m_anderVeld->setFocus();
    // The focus may come back only after setFocus() has returned; the wait runs the event loop so
    // that a deferred return lands before the check.
    QTest::qWait(20);
    QApplication::processEvents();
    EXPECT_TRUE(m_grid->hasFocus());

    // Corrected: the next selection restores the colour and clears the hint.
    m_model.ZetWaarde(2, 2, 100);
    Klik(3, 3);
    EXPECT_EQ(m_grid->CurrentCell(), (TGridCel{3, 3}));
    EXPECT_EQ(m_grid->SelectieKleur(), m_grid->NormaleSelectieKleur());
    EXPECT_TRUE(m_grid->Hint().isEmpty());
    m_anderVeld->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(m_anderVeld->hasFocus());
}

// An out-of-range value typed in the cell editor: leaving for another control brings the
// focus back to the grid, on the invalid cell; the editor itself does not pull it.
TEST_F(VexaGridTest, OngeldigeWaardeInDeCeleditorBrengtDeFocusTerugNaarDeGrid) {
    Klik(1, 1);
    QTest::keyClick(m_grid, Qt::Key_F2);
    // The search covers descendants of the grid only, so it has to follow F2 and cannot find
    // m_anderVeld, which belongs to the window.
    auto* editor = m_grid->findChild<TValidateEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->InGrid());
    // Typing then replaces the 0 already shown instead of joining onto it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("10000"));
    // Each key is written through: 1, 10, 100 and 1000 are valid, and the last 0 makes the cell
    // invalid while the editor is still open.
    ASSERT_EQ(m_model.Waarde(1, 1), 10000);

    m_anderVeld->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m_grid);
    EXPECT_EQ(m_grid->CurrentCell(), (TGridCel{1, 1}));
    EXPECT_EQ(m_grid->CelAchtergrond(1, 1), QColor(Qt::red));
}

TEST_F(VexaGridTest, VanTweeOngeldigeCellenMagAlleenDeEersteKolom) {
    m_model.ZetWaarde(2, 3, -1);
    // Stored second yet expected first: the column decides, not the order in which the cells went
    // wrong.
    m_model.ZetWaarde(1, 3, 12345);
    EXPECT_EQ(m_grid->EersteOngeldigeCel(), (TGridCel{1, 3}));
    Klik(2, 3);
    EXPECT_FALSE(m_grid->IsSelected(2, 3));
    Klik(1, 3);
    EXPECT_TRUE(m_grid->IsSelected(1, 3));
    // Captions and the corner select nothing while a cell is invalid.
    m_grid->selectColumn(2);
    // selectColumn() counts from the first data column, as column 0 sits in the vertical header,
    // so its 2 is grid column 3.
    EXPECT_FALSE(m_grid->IsSelected(3, 1));
}

TEST_F(VexaGridTest, CelKleuren) {
    m_model.MaakAlleenLezen(3, 1);
    // Far above 9999, so an editable cell would turn red here.
    m_model.ZetWaarde(3, 1, 50000);
    EXPECT_EQ(m_grid->CelAchtergrond(3, 1), m_grid->ReadOnlyColor())
        << "a cell that cannot be edited is read-only whatever it holds";
    EXPECT_EQ(m_grid->CelAchtergrond(1, 1), m_grid->palette().color(QPalette::Base));
    EXPECT_TRUE(m_grid->IsCellValid(0, 2)) << "fixed cells are never invalid";
    EXPECT_TRUE(m_grid->IsCellValid(2, 0));
    EXPECT_TRUE(m_grid->CellErrorText(1, 1).isEmpty());
}

TEST_F(VexaGridTest, SelectieVolgordeLosseCellenEerstDanBereikPerKolom) {
    Klik(2, 1);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      m_grid->CelRechthoek({3, 2}).center());
    Klik(1, 3, Qt::ControlModifier);
    Klik(3, 3, Qt::ControlModifier);
    // The Shift+click spans columns 2 to 3 and rows 1 to 2. The two Ctrl cells come first although
    // clicked last; the block follows column by column, so 2,2 precedes 3,1.
    const std::vector<TGridCel> verwacht{{1, 3}, {3, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
    EXPECT_EQ(m_grid->SelectedCells(), verwacht);

    // Ctrl+click on a selected single cell takes it out again.
    Klik(1, 3, Qt::ControlModifier);
    EXPECT_FALSE(m_grid->IsSelected(1, 3));
    EXPECT_EQ(m_grid->SelectedCells().front(), (TGridCel{3, 3}));

    // While another key is held, Ctrl+click is a plain click.
    QTest::keyPress(m_grid, Qt::Key_A);
    EXPECT_FALSE(m_grid->LosseCellenAan());
    // keyPress() leaves A held down until this release, which is what switches loose-cell
    // selection on again.
    QTest::keyRelease(m_grid, Qt::Key_A);
    EXPECT_TRUE(m_grid->LosseCellenAan());
}

TEST_F(VexaGridTest, VasteRijEnKolomMaten) {
    QSignalSpy breedtes(m_grid, &TvexaGrid::ColWidthsChanged);
    m_grid->SetColWidth(0, 145);
    m_grid->SetColWidth(2, 95);
    m_grid->SetRowHeight(0, 45);
    EXPECT_EQ(m_grid->ColWidth(0), 145);
    EXPECT_EQ(m_grid->ColWidth(2), 95);
    EXPECT_EQ(m_grid->RowHeight(0), 45);
    // Column 0 is drawn by the vertical header and row 0 by the horizontal one, so their sizes
    // must reach those widgets.
    EXPECT_EQ(m_grid->verticalHeader()->width(), 145);
    EXPECT_EQ(m_grid->horizontalHeader()->height(), 45);
    // One signal for each SetColWidth() call, the fixed column included; the row height adds none.
    EXPECT_EQ(breedtes.count(), 2);
}

TEST_F(VexaGridTest, BewerkenSchrijftElkeToetsDoor) {
    Klik(1, 1);
    QTest::keyClick(m_grid, Qt::Key_F2);
    auto* editor = m_grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("42"));
    EXPECT_EQ(m_model.Waarde(1, 1), 42) << "the model follows the typing";
    QTest::keyClicks(editor, QStringLiteral("x"));
    EXPECT_EQ(editor->text(), QStringLiteral("42")) << "the integer field drops letters";
}

struct TIntegerGeval {
    const char* Tekst;
    bool Geldig;
    // The parsed number is expected even when it is out of range: 12345 stays 12345 though
    // invalid.
    int Getal;
    const char* Herschreven;
};

class IntegerLink : public testing::TestWithParam<TIntegerGeval> {};

TEST_P(IntegerLink, Conversies) {
    TvexaGridIntegerEdit link;
    link.MinValue = 2;
    link.MaxValue = 9999;
    // Outside 2 to 9999 on purpose: "0" is valid as the empty value and is rewritten to "", while
    // "1" fails. "abc" also yields 0 but is invalid, so the number alone does not tell whether a
    // text is valid.
    link.EmptyValue = 0;
    const TIntegerGeval& g = GetParam();
    const QString tekst = QString::fromUtf8(g.Tekst);
    EXPECT_EQ(link.IsValid(tekst), g.Geldig);
    EXPECT_EQ(link.StringToInteger(tekst), g.Getal);
    EXPECT_EQ(link.ReformatString(tekst), QString::fromUtf8(g.Herschreven));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, IntegerLink,
    testing::Values(TIntegerGeval{"", true, 0, ""}, TIntegerGeval{"0", true, 0, ""},
                    TIntegerGeval{"1", false, 1, ""}, TIntegerGeval{"2", true, 2, "2"},
                    TIntegerGeval{"9999", true, 9999, "9999"},
                    TIntegerGeval{"12345", false, 12345, ""}, TIntegerGeval{"abc", false, 0, ""}));

TEST(StringLink, MoetGevuld) {
    TvexaGridStringEdit link;
    // Empty text passes until MustBeFilled is set.
    EXPECT_TRUE(link.IsValid(QString()));
    link.MustBeFilled = true;
    EXPECT_FALSE(link.IsValid(QString()));
    EXPECT_TRUE(link.IsValid(QStringLiteral("x")));
    EXPECT_EQ(link.FoutTekst(), QStringLiteral("Ongeldige waarde"));
}

} // namespace
