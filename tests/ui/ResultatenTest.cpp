// The results view in the main window: the scenario of the selected tab is calculated when
// the group opens and when the tab changes; a refused calculation warns and shows no
// results; a large one runs beside a progress window.
#include "TrapVerdGridVenster.h"

#include "ui/commandos/Resultaten.h"
#include "ui/panelen/ResultatenSamenvatting.h"

#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

class ResultatenTest : public TrapVerdGridVenster {
protected:
    QString Tekst(int kolom, int rij) { return Grid().GridModel()->CelTekst(kolom, rij); }
    TResultatenSamenvatting& Samenvatting() { return m_besturing->ResultatenSamenvatting(); }
    // The shown columns of a row of the summary, joined by "|".
    static QString Rij(const QTreeWidget* lijst, const QTreeWidgetItem* rij) {
        QStringList kolommen;
        for (int k = 0; k < lijst->columnCount(); ++k)
            if (!lijst->isColumnHidden(k))
                kolommen << rij->text(k);
        return kolommen.join(u'|');
    }
};

// The contention example of the calculation: one stairwell, NEN 6089 column B, persons
// 10, 40 and 40 from the ground up, floor 2 threatened, floor 1 influenced.
TEST_F(ResultatenTest, OpenenRekentHetScenarioVanDeTabDoor) {
    Bevestig(1, 3);
    m_venster->OpenGroep(TGroep::Scenarios);
    Vloer(0, 0).SetAantPers(10);
    Vloer(0, 1).SetAantPers(40);
    Vloer(0, 2).SetAantPers(40);
    Klik(1, 1);
    m_venster->Acties().TrapVerdBedreigd->trigger();
    Klik(1, 2);
    m_venster->Acties().TrapVerdBeinvloed->trigger();

    m_venster->OpenGroep(TGroep::Resultaten);
    EXPECT_TRUE(Grid().SelectedCells().empty()) << "opening the group clears the selection";
    EXPECT_EQ(
        Tekst(1, 0),
        QStringLiteral("<font color=\"clWindowText\"><b>Trappenhuis 1</b><BR><p align=\"right\">"
                       "2:00<BR>n.v.t.</p></font>"));
    EXPECT_EQ(
        Tekst(1, 1),
        QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">40</font><BR>1:00<BR><b>"
                       "<font color=\"#00CA00\">Ja</font></b></p>"));
    EXPECT_EQ(
        Tekst(1, 2),
        QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">40</font><BR>1:00<BR><b>"
                       "<font color=\"#FF8080\">Nee</font></b></p>"));
    EXPECT_EQ(Tekst(1, 3),
              QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">10</font><BR>0:30<BR>"
                             "<font color=\"clWindowText\">n.v.t.</font></p>"));
    EXPECT_EQ(Gebouw().Scenario(0).Trappenhuis(0).Tijdstappen().Aantal(), 5);
    EXPECT_FALSE(Gebouw().Scenario(0).Trappenhuis(0).Tijdstappen().HeeftDetails())
        << "the view needs no course";

    // A click selects the cell, to be copied; it changes nothing.
    Klik(1, 1);
    EXPECT_EQ(Grid().SelectedCells().size(), 1u);
    EXPECT_FALSE(Grid().GridModel()->KanBewerken(1, 1));

    // Back in the scenario view the persons change; the results view calculates again.
    m_venster->OpenGroep(TGroep::Scenarios);
    Klik(1, 1);
    Typ(Scenarios().AantalPersonen(), QStringLiteral("100"));
    m_venster->OpenGroep(TGroep::Resultaten);
    EXPECT_TRUE(Tekst(1, 1).contains(QStringLiteral("\">100</font>")));
    EXPECT_FALSE(Tekst(1, 0).contains(QStringLiteral("2:00")));
}

TEST_F(ResultatenTest, TabWisselRekentHetAndereScenarioDoor) {
    Bevestig(2, 2);
    m_venster->OpenGroep(TGroep::Scenarios);
    m_venster->Acties().ScenarioToevoegen->trigger();
    m_venster->Tabs()->setCurrentIndex(1);
    Vloer(0, 1, 1).SetAantPers(30);
    m_venster->OpenGroep(TGroep::Resultaten);
    EXPECT_EQ(Gebouw().Scenario(1).Trappenhuis(0).Ontruimingstijd(), -1)
        << "only the selected scenario";
    auto* scenarionaam =
        Samenvatting().findChild<QLabel*>(QStringLiteral("lblSamenvattingScenario"));
    ASSERT_NE(scenarionaam, nullptr);
    EXPECT_EQ(scenarionaam->text(), QStringLiteral("Scenario 1"));
    m_venster->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(Gebouw().Scenario(1).Trappenhuis(0).Ontruimingstijd(), 2);
    EXPECT_TRUE(Tekst(1, 0).contains(QStringLiteral("1:00<BR>Ja")));
    EXPECT_EQ(scenarionaam->text(), QStringLiteral("Scenario 2")) << "the summary follows the tab";
}

// Results of other input are never shown: after a refusal the scenario has none, and the
// reason stays in view until the input can be calculated again.
TEST_F(ResultatenTest, GeweigerdeBerekeningWaarschuwtEnToontGeenOordelen) {
    Bevestig(1, 2);
    Vloer(0, 1).SetAantPers(30);
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_EQ(Gebouw().Scenario(0).Trappenhuis(0).Ontruimingstijd(), 2);
    ASSERT_EQ(Vloer(0, 1).ResWachttijd(), 1);
    ASSERT_TRUE(m_berichten.empty());
    auto* reden = m_venster->findChild<QLabel*>(QStringLiteral("lblRekenfout"));
    ASSERT_NE(reden, nullptr);
    EXPECT_TRUE(reden->isHidden());

    // No middle landing and one tread: the flight holds nobody, so nobody can leave.
    Definitie(0, 1).SetOppMiddenBordes(0);
    Definitie(0, 1).SetAantalTreden(1);
    Vloer(0, 1).SetAantPers(50);
    m_venster->OpenGroep(TGroep::Scenarios);
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_EQ(m_berichten.size(), 1u);
    EXPECT_EQ(m_berichten[0].IcoonType, berichticoon::Waarschuwing);
    EXPECT_TRUE(m_berichten[0].Tekst.contains(QStringLiteral("niet mogelijk")))
        << m_berichten[0].Tekst.toStdString();
    const TTrappenhuis& trappenhuis = Gebouw().Scenario(0).Trappenhuis(0);
    EXPECT_EQ(trappenhuis.VoldoetAanNorm(), voldoet::NietBeoordeeld);
    EXPECT_EQ(trappenhuis.Tijdstappen().Aantal(), 0);
    EXPECT_EQ(Vloer(0, 1).VoldoetAanNorm(), voldoet::NietBeoordeeld);
    EXPECT_EQ(Vloer(0, 1).ResWachttijd(), 0);
    const TVexaGridModel* model = Grid().GridModel();
    EXPECT_EQ(model->CelTekst(1, 0), QStringLiteral("<b>Trappenhuis 1</b>"));
    EXPECT_EQ(model->CelTekst(1, 1),
              QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">50</font></p>"));
    EXPECT_TRUE(model->CelTekst(0, 0).contains(QStringLiteral("Berekening niet mogelijk")));
    EXPECT_FALSE(reden->isHidden());
    EXPECT_EQ(reden->text(), m_berichten[0].Tekst);
    TResultatenSamenvatting& samenvatting = m_besturing->ResultatenSamenvatting();
    EXPECT_EQ(samenvatting.Oordeel()->text(), QStringLiteral("Geen oordeel"));
    EXPECT_EQ(samenvatting.Toelichting()->text(), m_berichten[0].Tekst);
    EXPECT_FALSE(samenvatting.Trappenhuizen()->isVisible());

    // Another view hides the reason; corrected input brings the results back.
    m_venster->OpenGroep(TGroep::Scenarios);
    EXPECT_TRUE(reden->isHidden());
    Definitie(0, 1).SetAantalTreden(18);
    Definitie(0, 1).SetOppMiddenBordes(3);
    m_venster->OpenGroep(TGroep::Resultaten);
    EXPECT_EQ(trappenhuis.VoldoetAanNorm(), voldoet::Ja);
    EXPECT_TRUE(reden->isHidden());
    EXPECT_TRUE(model->CelTekst(1, 0).contains(QStringLiteral("Ja")));
    EXPECT_EQ(samenvatting.Oordeel()->text(), QStringLiteral("Voldoet"));
}

// The summary beside the grid explains the same calculation: the contention example with a
// threatened floor that passes and an influenced floor without separation that fails, then
// without threat, judged on the evacuation time.
TEST_F(ResultatenTest, SamenvattingLegtHetOordeelUit) {
    Bevestig(1, 3);
    m_venster->OpenGroep(TGroep::Scenarios);
    Vloer(0, 0).SetAantPers(10);
    Vloer(0, 1).SetAantPers(40);
    Vloer(0, 2).SetAantPers(40);
    Vloer(0, 2).SetStatus(status::Bedreigd);
    Vloer(0, 1).SetStatus(status::Beinvloed);

    EXPECT_FALSE(Samenvatting().isVisible()) << "only in the results group";
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_TRUE(Samenvatting().isVisible());
    EXPECT_EQ(Samenvatting().Oordeel()->text(), QStringLiteral("Voldoet niet"));
    EXPECT_EQ(Samenvatting().Toelichting()->text(),
              QStringLiteral("1 van 2 getoetste verdiepingen voldoet niet."));
    EXPECT_EQ(Samenvatting().Rekenmethode()->text(), QStringLiteral("NEN 6089 + C1:2012"));
    EXPECT_TRUE(Samenvatting().Grondslag()->text().startsWith(QStringLiteral("wachttijden")));

    const QTreeWidget* vloeren = Samenvatting().Verdiepingen();
    ASSERT_TRUE(vloeren->isVisible());
    ASSERT_EQ(vloeren->topLevelItemCount(), 1);
    const QTreeWidgetItem* trappenhuis = vloeren->topLevelItem(0);
    EXPECT_EQ(trappenhuis->text(0), QStringLiteral("Trappenhuis 1"));
    ASSERT_EQ(trappenhuis->childCount(), 2) << "the floor without status is not judged";
    // Top floor first, as in the grid; limit, waiting time, margin, verdict.
    EXPECT_EQ(Rij(vloeren, trappenhuis->child(0)),
              QStringLiteral("Verdieping 2|Bedreigd|1:30|1:00|+0:30|Ja"));
    EXPECT_EQ(Rij(vloeren, trappenhuis->child(1)),
              QStringLiteral("Verdieping 1|Beïnvloed|0:00|1:00|\u22121:00|Nee"));
    const QTreeWidget* trappenhuizen = Samenvatting().Trappenhuizen();
    ASSERT_EQ(trappenhuizen->topLevelItemCount(), 1);
    EXPECT_EQ(Rij(trappenhuizen, trappenhuizen->topLevelItem(0)),
              QStringLiteral("Trappenhuis 1|2:00|Nee"))
        << "no limit or verdict for a stairwell judged per floor";

    // Without threat the stairwell is judged on its evacuation time against 15:00; phasing
    // without a threatened floor holds everyone back for two steps.
    m_venster->OpenGroep(TGroep::Scenarios);
    Vloer(0, 1).SetStatus(status::Geen);
    Vloer(0, 2).SetStatus(status::Geen);
    Gebouw().Scenario(0).Trappenhuis(0).SetFaseringstijd(2);
    m_venster->OpenGroep(TGroep::Resultaten);
    EXPECT_EQ(Samenvatting().Oordeel()->text(), QStringLiteral("Voldoet"));
    EXPECT_EQ(Samenvatting().Toelichting()->text(),
              QStringLiteral("Het getoetste trappenhuis voldoet."));
    EXPECT_TRUE(Samenvatting().Grondslag()->text().startsWith(QStringLiteral("ontruimingstijd")));
    EXPECT_FALSE(vloeren->isVisible());
    EXPECT_EQ(Rij(trappenhuizen, trappenhuizen->topLevelItem(0)),
              QStringLiteral("Trappenhuis 1|3:00|15:00|+12:00|Ja|1:00"));
}

// A scenario above the threshold runs on its own thread while the window waits.
TEST_F(ResultatenTest, GroteBerekeningLooptNaastEenVoortgangsvenster) {
    Bevestig(1, 100, rekenmethode::Bbl);
    for (int v = 0; v < 100; ++v)
        Vloer(0, v).SetAantPers(2000);
    ASSERT_GE(Rekenomvang(Gebouw().Scenario(0)), RekenomvangMetVoortgang);
    const std::optional<QString> fout = BerekenResultaten(Gebouw(), Gebouw().Scenario(0), &Grid());
    EXPECT_FALSE(fout.has_value());
    EXPECT_GT(Gebouw().Scenario(0).Trappenhuis(0).Ontruimingstijd(), 100);
    EXPECT_TRUE(Grid().updatesEnabled());
}

// The summary warns with "Pas op!" where the grid does, and shows a long floor name whole
// (wrapped) in a narrow pane, not cut to "2e verdieping (grot...".
TEST_F(ResultatenTest, SamenvattingToontPasOpEnHeleVerdiepingsnamen) {
    Bevestig(1, 3, rekenmethode::Bbl);
    const std::string naam = "2e verdieping (grote zaal met podium en foyer)";
    Gebouw().SetVerdiepingsnaam(2, naam);
    Definitie(0, 2).SetBijeenkomstFunctie(1);
    m_venster->OpenGroep(TGroep::Scenarios);
    Vloer(0, 2).SetAantPers(1000);
    Klik(1, 1);
    m_venster->Acties().TrapVerdBedreigd->trigger();
    m_venster->resize(1000, 700);
    m_venster->OpenGroep(TGroep::Resultaten);
    QApplication::processEvents();
    ASSERT_TRUE(Vloer(0, 2).PasOp());
    ASSERT_TRUE(Tekst(1, 1).contains(QStringLiteral("Pas op!")));

    QLabel* pasOp = Samenvatting().PasOp();
    ASSERT_NE(pasOp, nullptr);
    EXPECT_TRUE(pasOp->isVisible());
    EXPECT_TRUE(pasOp->text().contains(QStringLiteral("Pas op!")));
    EXPECT_TRUE(pasOp->text().contains(QString::fromStdString(naam)));

    // The floor's row in the list: the name column is narrower than the name, yet the row
    // is as high as the wrapped name needs.
    QTreeWidget* lijst = Samenvatting().Verdiepingen();
    ASSERT_TRUE(lijst->isVisible());
    QTreeWidgetItem* rij = lijst->topLevelItem(0)->child(0);
    ASSERT_NE(rij, nullptr);
    ASSERT_EQ(rij->text(0).replace(u'\n', u' '), QString::fromStdString(naam));
    QApplication::processEvents(); // the rows' layout follows the columns' widths
    const QRect vak = lijst->visualItemRect(rij);
    const int breedte = lijst->columnWidth(0);
    const int nodig = lijst->fontMetrics().horizontalAdvance(QString::fromStdString(naam));
    ASSERT_LT(breedte, nodig) << "the pane is narrow enough to show the fault";
    EXPECT_GE(vak.height(), 2 * lijst->fontMetrics().height())
        << "a name wider than its column wraps instead of being cut";
    EXPECT_GE(lijst->viewport()->height(), vak.bottom()) << "the list shows the whole row";

    // Opening another project clears the status bar of the project before.
    m_venster->statusBar()->showMessage(QStringLiteral("Tussenresultaten geschreven"));
    m_antwoorden.push_back(1); // do not save the changes
    m_venster->Acties().FileNew->trigger();
    ASSERT_FALSE(Project().Bevestigd());
    EXPECT_TRUE(m_venster->statusBar()->currentMessage().isEmpty());
}

} // namespace
