// The maximum occupancy in the results view and the command "Scenario's per verdieping...":
// the tables follow the background search and the scenario shown, start over when an input
// changes, say why a scenario cannot be calculated, and a window closed or a project changed
// during a search neither waits long nor crashes.
#include "TrapVerdGridVenster.h"

#include "ui/commandos/BezettingBerekening.h"
#include "ui/commandos/BezettingBesturing.h"
#include "ui/panelen/BezettingWeergave.h"
#include "ui/dialogen/ScenariosPerVerdiepingDialoog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

class BezettingTest : public TrapVerdGridVenster {
protected:
    TBezettingBerekening& Berekening() { return m_besturing->Bezetting().Berekening(); }
    TBezettingWeergave& Weergave() { return m_besturing->Bezetting().Weergave(); }

    // Waits for the background search of every scenario.
    bool WachtOpZoektocht() {
        return QTest::qWaitFor([this] { return Berekening().Gestart() && !Berekening().Bezig(); }, 60000);
    }

    static QStringList Rijen(const QTreeWidget* lijst) {
        QStringList rijen;
        for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
            QStringList cellen;
            for (int k = 0; k < lijst->columnCount(); ++k)
                cellen << lijst->topLevelItem(i)->text(k);
            rijen << cellen.join(u'|');
        }
        return rijen;
    }

    // Two stairwells of three layers under NEN 6089: floor 2 threatened, floor 1 influenced
    // behind no separation and empty, 10 persons on the other floors of the first stairwell
    // and 20 on the second's. The scenario passes.
    void KleinProject() {
        Bevestig(2, 3);
        for (int t = 0; t < 2; ++t) {
            for (int v = 0; v < 3; ++v)
                Vloer(t, v).SetAantPers(v == 1 ? 0 : 10 * (t + 1));
            Vloer(t, 2).SetStatus(status::Bedreigd);
            Vloer(t, 1).SetStatus(status::Beinvloed);
        }
        m_venster->Document().Vastleggen(QStringLiteral("Personen"), TWijziging::Personen);
        m_venster->OpenGroep(TGroep::Scenarios);
    }
};

} // namespace

TEST_F(BezettingTest, TabellenTonenDeZoektochtVanHetScenario) {
    KleinProject();
    m_venster->OpenGroep(TGroep::Resultaten);
    // The results show at once; the search follows.
    EXPECT_FALSE(Weergave().isHidden());
    ASSERT_TRUE(WachtOpZoektocht());
    const TBezettingsAnalyse verwacht = AnalyseerBezetting(Project(), 0);
    ASSERT_TRUE(verwacht.reden.empty()) << verwacht.reden;

    EXPECT_EQ(Weergave().Reserveregel()->text().toStdString(), ReserveTekst(verwacht));
    EXPECT_TRUE(Weergave().Melding()->isHidden());
    const QStringList rijen = Rijen(Weergave().Maxima());
    ASSERT_EQ(rijen.size(), 6) << rijen.join(u'\n').toStdString();
    // From the top floor down, each floor's stairwells and then its total.
    auto maximum = [&](int t, int v) {
        for (const TVerdiepingMaximum& m : verwacht.trappenhuizen[static_cast<size_t>(t)].verdiepingen)
            if (m.verdieping == v)
                return m;
        return TVerdiepingMaximum{};
    };
    const TVerdiepingMaximum boven = maximum(0, 2);
    EXPECT_EQ(rijen[0], QStringLiteral("Verdieping 2|Trappenhuis 1|10|%1|%2")
                            .arg(boven.max)
                            .arg(QString::fromStdString(boven.beperking.tekst)));
    EXPECT_TRUE(rijen[2].startsWith(QStringLiteral("|Totaal|30|%1|").arg(boven.max + maximum(1, 2).max)));
    // An influenced floor without separation may not wait at all: one person fails.
    EXPECT_EQ(rijen[3], QStringLiteral("Verdieping 1|Trappenhuis 1|0|0|Verdieping 1, beïnvloed: wachttijd 0:30, "
                                       "max. 0:00"));
    EXPECT_EQ(rijen[5], QStringLiteral("|Totaal|0|0|"));
    EXPECT_TRUE(rijen[4].startsWith(QStringLiteral("|Trappenhuis 2|0|0|"))) << "the floor's name once";
    EXPECT_TRUE(Weergave().Maxima()->topLevelItem(5)->font(0).bold()) << "a floor total stands out";

    // The scenario passes: no sizes are needed.
    EXPECT_TRUE(verwacht.voldoet);
    EXPECT_TRUE(Weergave().GeenMaat()->isHidden());
    EXPECT_TRUE(Weergave().BenodigdeMaten()->isHidden());

    const QStringList maatgevend = Rijen(Weergave().Maatgevend());
    ASSERT_EQ(maatgevend.size(), 2);
    EXPECT_EQ(maatgevend[1], QStringLiteral("Verdieping 1|0|Scenario 1"));
}

TEST_F(BezettingTest, EenFalendScenarioToontDeBenodigdeMaten) {
    // One stairwell, floor 1 threatened with more persons than its door lets through in time.
    Bevestig(1, 2);
    Vloer(0, 1).SetAantPers(100);
    Vloer(0, 1).SetStatus(status::Bedreigd);
    m_venster->Document().Vastleggen(QStringLiteral("Personen"), TWijziging::Personen);
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_TRUE(WachtOpZoektocht());
    const TBezettingsAnalyse verwacht = AnalyseerBezetting(Project(), 0);
    ASSERT_FALSE(verwacht.voldoet);
    ASSERT_FALSE(verwacht.benodigdeMaten.empty());
    EXPECT_FALSE(Weergave().BenodigdeMaten()->isHidden());
    const QStringList maten = Rijen(Weergave().BenodigdeMaten());
    ASSERT_EQ(maten.size(), static_cast<int>(verwacht.benodigdeMaten.size()));
    EXPECT_EQ(maten[0], QStringLiteral("Trappenhuis 1|") + QString::fromStdString(verwacht.benodigdeMaten[0].tekst));
    EXPECT_EQ(Weergave().Reserveregel()->text().toStdString(), ReserveTekst(verwacht));
}

TEST_F(BezettingTest, EenWijzigingLaatDeZoektochtOpnieuwBeginnen) {
    KleinProject();
    m_venster->Acties().ScenarioToevoegen->trigger();
    m_venster->Tabs()->setCurrentIndex(1);
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_TRUE(WachtOpZoektocht());
    ASSERT_TRUE(Rijen(Weergave().Maxima())[0].startsWith(QStringLiteral("Verdieping 2|Trappenhuis 1|10|")));

    // Another tab shows what is known already, without searching again.
    m_venster->Tabs()->setCurrentIndex(2);
    EXPECT_FALSE(Berekening().Bezig());
    EXPECT_TRUE(Weergave().Melding()->isHidden());

    m_venster->Tabs()->setCurrentIndex(1);
    Vloer(0, 2).SetAantPers(15);
    m_venster->Document().Vastleggen(QStringLiteral("Personen"), TWijziging::Personen);
    // Dropped at once; the answers that come are those of the changed project.
    EXPECT_TRUE(Berekening().Bezig());
    ASSERT_TRUE(WachtOpZoektocht());
    EXPECT_TRUE(Rijen(Weergave().Maxima())[0].startsWith(QStringLiteral("Verdieping 2|Trappenhuis 1|15|")));
    EXPECT_EQ(Weergave().Reserveregel()->text().toStdString(),
              ReserveTekst(AnalyseerBezetting(Project(), 0)));

    // Undo is a change as well.
    m_venster->Document().Geschiedenis().undo();
    ASSERT_TRUE(WachtOpZoektocht());
    EXPECT_TRUE(Rijen(Weergave().Maxima())[0].startsWith(QStringLiteral("Verdieping 2|Trappenhuis 1|10|")));
}

TEST_F(BezettingTest, EenOnberekenbaarScenarioZegtWaarom) {
    Bevestig(1, 2);
    // No middle landing and one tread: the flight holds nobody, so nobody can leave.
    Definitie(0, 1).SetOppMiddenBordes(0);
    Definitie(0, 1).SetAantalTreden(1);
    Vloer(0, 1).SetAantPers(50);
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_TRUE(WachtOpZoektocht());
    const TBezettingsAnalyse verwacht = AnalyseerBezetting(Project(), 0);
    ASSERT_FALSE(verwacht.reden.empty());
    EXPECT_FALSE(Weergave().isHidden());
    EXPECT_FALSE(Weergave().Melding()->isHidden());
    EXPECT_EQ(Weergave().Melding()->text(),
              QStringLiteral("Niet te berekenen: ") + QString::fromStdString(verwacht.reden));
    EXPECT_TRUE(Weergave().Maxima()->isHidden() || Weergave().Maxima()->topLevelItemCount() == 0);
    EXPECT_TRUE(Weergave().Reserveregel()->isHidden());
}

// A building large enough that the search is still running when the window goes: the window
// does not wait for the whole search, and the worker touches nothing of it afterwards.
TEST_F(BezettingTest, SluitenOfWijzigenTijdensDeZoektochtIsVeilig) {
    Bevestig(8, 40);
    for (int t = 0; t < 8; ++t)
        for (int v = 1; v < 40; ++v) {
            Vloer(t, v).SetAantPers(60);
            Vloer(t, v).SetStatus(v == 20 ? status::Bedreigd : status::Geen);
        }
    m_venster->Document().Vastleggen(QStringLiteral("Personen"), TWijziging::Personen);
    m_venster->OpenGroep(TGroep::Scenarios);
    for (int i = 0; i < 3; ++i)
        m_venster->Acties().ScenarioDupliceren->trigger();
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_TRUE(Berekening().Bezig());
    EXPECT_EQ(Weergave().Melding()->text(), QStringLiteral("Wordt berekend..."));
    // Changes while it runs: each drops the run before.
    for (int n = 0; n < 3; ++n) {
        QTest::qWait(20);
        Vloer(0, 5).SetAantPers(61 + n);
        m_venster->Document().Vastleggen(QStringLiteral("Personen"), TWijziging::Personen);
    }
    ASSERT_TRUE(Berekening().Bezig());
    m_venster->hide();
    m_venster.reset();
}

TEST_F(BezettingTest, ScenariosPerVerdiepingIsEenStap) {
    Bevestig(2, 4);
    m_venster->OpenGroep(TGroep::Scenarios);
    for (int v = 0; v < 4; ++v)
        Vloer(1, v).SetAantPers(5 + v);
    m_venster->Document().Vastleggen(QStringLiteral("Personen"), TWijziging::Personen);
    const int stappen = m_venster->Document().Geschiedenis().count();

    // The dialog as the user sees it: floors 1 to 3 chosen, the floor above influenced.
    {
        TScenariosPerVerdiepingDialoog dialoog(Gebouw(), 0);
        QStringList voorbeeld;
        for (int i = 0; i < dialoog.Voorbeeld()->count(); ++i)
            voorbeeld << dialoog.Voorbeeld()->item(i)->text();
        EXPECT_EQ(voorbeeld, (QStringList{QStringLiteral("Brand verdieping 1"), QStringLiteral("Brand verdieping 2"),
                                          QStringLiteral("Brand verdieping 3")}));
        dialoog.Verdiepingen()->item(0)->setCheckState(Qt::Unchecked); // the top floor
        EXPECT_EQ(dialoog.Voorbeeld()->count(), 2);
        dialoog.Onder()->setChecked(true);
        const TBrandkeuze keuze = dialoog.Keuze();
        EXPECT_EQ(keuze.brandVerdiepingen, (std::vector<int>{2, 1}));
        EXPECT_TRUE(keuze.bovenBeinvloed && keuze.onderBeinvloed);
        for (int i = 0; i < dialoog.Verdiepingen()->count(); ++i)
            dialoog.Verdiepingen()->item(i)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(dialoog.Knoppen()->button(QDialogButtonBox::Ok)->isEnabled()) << "nothing to add";
    }

    std::optional<TBrandkeuze> antwoord;
    int gevraagdBron = -1;
    m_besturing->SetBrandkeuzeVraag([&](QWidget*, const TGebouw&, int bron) {
        gevraagdBron = bron;
        return antwoord;
    });
    // Cancelled: nothing happens.
    m_venster->Acties().ScenariosPerVerdieping->trigger();
    EXPECT_EQ(gevraagdBron, 0);
    EXPECT_EQ(Gebouw().AantalScenarios(), 1);
    EXPECT_EQ(m_venster->Document().Geschiedenis().count(), stappen);

    antwoord = TBrandkeuze{{1, 3}, true, false};
    ASSERT_TRUE(m_venster->Acties().ScenariosPerVerdieping->isEnabled());
    m_venster->Acties().ScenariosPerVerdieping->trigger();
    ASSERT_EQ(Gebouw().AantalScenarios(), 3);
    EXPECT_EQ(Gebouw().Scenario(1).Naam(), "Brand verdieping 1");
    EXPECT_EQ(Vloer(1, 3, 2).AantPers(), 8) << "the persons of the selected scenario";
    EXPECT_EQ(Vloer(0, 3, 2).Status(), status::Bedreigd);
    EXPECT_EQ(m_venster->Tabs()->currentIndex(), 2) << "the first new scenario shows";
    EXPECT_EQ(m_venster->Tabs()->tabText(3), QStringLiteral("Brand verdieping 3"));
    EXPECT_EQ(m_venster->Document().Geschiedenis().count(), stappen + 1);

    m_venster->Acties().OngedaanMaken->trigger();
    EXPECT_EQ(Gebouw().AantalScenarios(), 1) << "one undo takes all of them back";
}
