// Pasting into the stair-floor grid along the user's path (select, Ctrl+V): the status bar
// says what was pasted, what was refused and why, what fell beyond the grid, and the layout
// a table of definition values must have.
#include "TrapVerdGridVenster.h"

#include <QClipboard>
#include <QStatusBar>

namespace {

// Each test starts from a building of three stairwells with three floors and pastes through the
// real clipboard and keyboard. In both grid views the rows run from the top floor down: with the
// selection at (1, 1), the first pasted column goes to stairwell 0 and the first row, or block of
// seven rows, to floor 2.
class PlakkenTest : public TrapVerdGridVenster {
protected:
    void SetUp() override {
        TrapVerdGridVenster::SetUp();
        Bevestig(3, 3);
    }
    // Pastes `tekst` from the system clipboard at cell (1, 1) of the given view.
    QString Plak(TGroep groep, const QString& tekst) {
        m_venster->OpenGroep(groep);
        Klik(1, 1);
        Grid().setFocus();
        QGuiApplication::clipboard()->setText(tekst);
        QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
        // The key click is handled before it returns, so the status bar already holds the message
        // of this paste.
        return m_venster->statusBar()->currentMessage();
    }
};

QString GroteTabel(int rijen, int kolommen) {
    QStringList regels;
    const QString regel = QStringList(kolommen, QStringLiteral("1")).join(u'\t');
    for (int r = 0; r < rijen; ++r)
        regels << regel;
    // No newline follows the last row, so the table has exactly `rijen` rows.
    return regels.join(u'\n');
}

TEST_F(PlakkenTest, PersonenGeplaktEnGeweigerdStaanInDeStatusbalk) {
    const QString melding = Plak(TGroep::Scenarios, QStringLiteral("11\tabc\n99999\t5"));
    // Refusal goes per value here: 11 and 5 land, while the cells meant for abc and 99999 stay at
    // 0.
    EXPECT_EQ(Vloer(0, 2).AantPers(), 11);
    EXPECT_EQ(Vloer(1, 1).AantPers(), 5);
    EXPECT_EQ(Vloer(1, 2).AantPers(), 0);
    EXPECT_EQ(Vloer(0, 1).AantPers(), 0);
    EXPECT_EQ(melding, QStringLiteral("2 cellen geplakt. 2 waarden geweigerd: abc is geen "
                                      "geheel getal; 99999 is meer dan 9999."));
}

TEST_F(PlakkenTest, EenTeGroteTabelZegtWatBuitenHetRasterViel) {
    const QString melding = Plak(TGroep::Scenarios, GroteTabel(5000, 50));
    EXPECT_EQ(Vloer(2, 0).AantPers(), 1);
    // 5000 x 50 gives 250000 values; the 3 x 3 cells take 9 of them, which leaves 249991.
    EXPECT_EQ(melding, QStringLiteral("9 cellen geplakt. 249991 waarden vielen buiten het "
                                      "raster."));
}

TEST_F(PlakkenTest, EenTabelZonderDeIndelingVanDeGebouwdefinitieNoemtDeIndeling) {
    const double voor = Definitie(0, 2).Deurbreedte();
    const QString melding = Plak(TGroep::Gebouwdefinitie, QStringLiteral("1,5\t1,6"));
    // Nothing may have been written, so the doubles are compared exactly.
    EXPECT_EQ(Definitie(0, 2).Deurbreedte(), voor);
    EXPECT_TRUE(melding.startsWith(QStringLiteral("Niets geplakt. Een tabel voor de "
                                                  "gebouwdefinitie heeft per verdieping 7 "
                                                  "regels")))
        << melding.toStdString();
}

TEST_F(PlakkenTest, EenMaatBuitenBereikHoudtDeCelEnNoemtDeReden) {
    const double voor = Definitie(0, 1).Deurbreedte();
    // Two floors of seven lines each, top floor first. The empty fifth line belongs to the layout
    // and is not counted as refused.
    const QString melding =
        Plak(TGroep::Gebouwdefinitie, QStringLiteral("1,5\n3\n2\n1,2\n\n12\nRa\n"
                                                     "99999\n3\n2\n1,2\n\n12\nRa"));
    EXPECT_DOUBLE_EQ(Definitie(0, 2).Deurbreedte(), 1.5);
    EXPECT_EQ(Definitie(0, 1).Deurbreedte(), voor) << "a refused value keeps the whole cell";
    EXPECT_EQ(melding, QStringLiteral("1 cel geplakt. 1 waarde geweigerd: 99999 is meer dan "
                                      "9999,00."));
}

TEST_F(PlakkenTest, ZonderWaardenZegtHetDatErNietsTePlakkenViel) {
    EXPECT_EQ(Plak(TGroep::Scenarios, QStringLiteral("\t\n")),
              QStringLiteral("Niets geplakt: het klembord heeft geen waarden voor deze cellen."));
}

} // namespace
