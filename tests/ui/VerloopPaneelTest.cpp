// The section and course graph below the results grid: they show the scenario of the selected
// tab and the stairwell of the current column, follow a click in the grid or in the section,
// and only read what the results view calculated. "Grafieken in rapport" in the Beeld menu.
#include "TrapVerdGridVenster.h"

#include "graphs/DoorsnedeWeergave.h"
#include "graphs/Verloopgrafiek.h"
#include "graphs/VerloopPaneel.h"
#include "printing/PrintJob.h"
#include "ui/commandos/RapportCommandos.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class VerloopPaneelTest : public TrapVerdGridVenster {
protected:
    TVerloopPaneel& Paneel() { return m_besturing->VerloopPaneel(); }
    QString Titel() {
        QChart* grafiek = Paneel().Grafiek()->chart();
        return grafiek ? grafiek->title() : QString();
    }
    // The last value of a series of the chart shown.
    double Laatste(const char* naam) {
        for (QAbstractSeries* s : Paneel().Grafiek()->chart()->series())
            if (s->name() == QString::fromUtf8(naam))
                return static_cast<QLineSeries*>(s)->points().constLast().y();
        ADD_FAILURE() << "no series " << naam;
        return -1;
    }
    // Two stairwells of three layers; scenario 1 has 30 and 50 persons on floor 2 of the two
    // stairwells, scenario 2 holds 70 on floor 1 of the second.
    void MaakProject() {
        Bevestig(2, 3);
        m_venster->OpenGroep(TGroep::Scenarios);
        m_venster->Acties().ScenarioToevoegen->trigger();
        Gebouw().TrappenhuisDefinitie(0).SetNaam("West");
        Gebouw().TrappenhuisDefinitie(1).SetNaam("Oost");
        Gebouw().Scenario(0).SetNaam("Een");
        Gebouw().Scenario(1).SetNaam("Twee");
        Vloer(0, 2, 0).SetAantPers(30);
        Vloer(1, 2, 0).SetAantPers(50);
        Vloer(1, 1, 1).SetAantPers(70);
    }
};

TEST_F(VerloopPaneelTest, FollowsTabAndColumnWithoutCalculating) {
    MaakProject();
    QWidget* plaats = m_venster->ResultatenPlaats();
    EXPECT_FALSE(plaats->isVisible()) << "only in the results view";
    m_venster->Tabs()->setCurrentIndex(1);
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_TRUE(plaats->isVisible());
    EXPECT_TRUE(Paneel().isVisible());
    // Below the grid, in a splitter the user can drag.
    EXPECT_NE(qobject_cast<QSplitter*>(plaats->parentWidget()), nullptr);

    ASSERT_TRUE(Paneel().Doorsnede()->Doorsnede().has_value());
    EXPECT_EQ(Paneel().Doorsnede()->Doorsnede()->Gegevens().scenario, QStringLiteral("Een"));
    EXPECT_TRUE(Titel().startsWith(QStringLiteral("West – Een"))) << Titel().toStdString();
    EXPECT_EQ(Laatste(grafiektekst::Buiten), 30.0);

    // From here on nothing may calculate: a change to the persons that a calculation would
    // pick up stays invisible while only the column changes.
    Vloer(1, 2, 0).SetAantPers(999);
    Klik(2, 1);
    EXPECT_EQ(Paneel().GekozenTrappenhuis(), 1);
    EXPECT_EQ(Paneel().Doorsnede()->GekozenTrappenhuis(), 1);
    EXPECT_TRUE(Titel().startsWith(QStringLiteral("Oost – Een"))) << Titel().toStdString();
    EXPECT_EQ(Laatste(grafiektekst::Buiten), 50.0);
    Vloer(1, 2, 0).SetAantPers(50);

    // Another tab: the results view calculates that scenario, the pane shows it and keeps
    // the stairwell.
    m_venster->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(Paneel().Doorsnede()->Doorsnede()->Gegevens().scenario, QStringLiteral("Twee"));
    EXPECT_TRUE(Titel().startsWith(QStringLiteral("Oost – Twee"))) << Titel().toStdString();
    EXPECT_EQ(Laatste(grafiektekst::Buiten), 70.0);

    // A click in the section chooses the stairwell there, and the grid's current column with it.
    TDoorsnedeWeergave* doorsnede = Paneel().Doorsnede();
    const TDoorsnede& d = *doorsnede->Doorsnede();
    // The chosen column was scrolled into view; the first is scrolled back as a user would.
    EXPECT_EQ(doorsnede->TrappenhuisOp(QPoint(d.KopBreedte() + 2, d.KopHoogte() + 2)),
              doorsnede->horizontalScrollBar()->value() / d.CelBreedte());
    doorsnede->horizontalScrollBar()->setValue(0);
    QTest::mouseClick(doorsnede->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(d.KopBreedte() + d.CelBreedte() / 2, d.KopHoogte() + d.CelHoogte() / 2));
    EXPECT_EQ(Paneel().GekozenTrappenhuis(), 0);
    EXPECT_TRUE(Titel().startsWith(QStringLiteral("West – Twee"))) << Titel().toStdString();
    EXPECT_EQ(Grid().currentIndex().column(), 0);

    // Out of the results view the pane goes.
    m_venster->OpenGroep(TGroep::Scenarios);
    EXPECT_FALSE(plaats->isVisible());
}

TEST_F(VerloopPaneelTest, FloorCurvesOnRequestRemembered) {
    Bevestig(1, 3);
    Vloer(0, 2).SetAantPers(40);
    Vloer(0, 2).SetStatus(status::Bedreigd);
    m_venster->OpenGroep(TGroep::Resultaten);
    QCheckBox* verdiepingen = Paneel().Verdiepingen();
    EXPECT_FALSE(verdiepingen->isChecked());
    auto reeksen = [this] { return Paneel().Grafiek()->chart()->series().size(); };
    const auto zonder = reeksen();
    verdiepingen->click();
    EXPECT_EQ(reeksen(), zonder + 1) << "the threatened floor's waiting curve";
    EXPECT_TRUE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"))
                    .value(QStringLiteral("Resultaten/WachtendenPerVerdieping"))
                    .toBool());
    verdiepingen->click();
    EXPECT_EQ(reeksen(), zonder);
}

// Off by default, so the report stays as it was; checked, the report gets the appendix; the
// choice is remembered for the next window.
TEST_F(VerloopPaneelTest, GrafiekenInRapportInTheBeeldMenu) {
    QAction* actie = m_venster->Acties().GrafiekenInRapport;
    ASSERT_NE(actie, nullptr);
    EXPECT_TRUE(actie->isCheckable());
    EXPECT_FALSE(actie->isChecked());
    QMenu* beeld = nullptr;
    for (QAction* menu : m_venster->menuBar()->actions())
        if (menu->text() == QStringLiteral("Bee&ld"))
            beeld = menu->menu();
    ASSERT_NE(beeld, nullptr);
    EXPECT_TRUE(beeld->actions().contains(actie));

    Bevestig(2, 3);
    Vloer(0, 2).SetAantPers(30);
    std::vector<QStringList> paginas;
    TRapportCommandos& r = m_venster->RapportCommandos();
    r.SetPrinterLijst([] { return QStringList{QStringLiteral("PDF")}; });
    r.SetNieuwePrinter([] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    });
    r.SetToonVoorbeeld([&](QWidget*, const TVoorbeeldPaginas& v) {
        paginas.clear();
        for (const auto& pagina : v.paginas) {
            QStringList teksten;
            for (const TPagina::TItem& item : pagina->Items())
                if (item.soort == TPagina::TSoort::Tekst)
                    teksten << pagina->Teksten()[item.index];
            if (!pagina->Figuren().empty())
                teksten << QStringLiteral("[figuur]");
            paginas.push_back(teksten);
        }
        return false;
    });
    auto heeftBijlage = [&] {
        return std::any_of(paginas.begin(), paginas.end(), [](const QStringList& p) {
            return p.contains(QStringLiteral("BIJLAGE: VERLOOP PER TRAPPENHUIS"));
        });
    };
    m_venster->Acties().FilePrintPreview->trigger();
    ASSERT_FALSE(paginas.empty());
    const size_t gewoon = paginas.size();
    EXPECT_FALSE(heeftBijlage());

    actie->trigger();
    m_venster->Acties().FilePrintPreview->trigger();
    EXPECT_TRUE(heeftBijlage());
    EXPECT_GT(paginas.size(), gewoon);
    EXPECT_TRUE(paginas.back().contains(QStringLiteral("[figuur]")));

    // The next window starts with the choice made here.
    TfrmMain volgende;
    EXPECT_TRUE(volgende.Acties().GrafiekenInRapport->isChecked());
    actie->trigger();
    EXPECT_FALSE(TfrmMain().Acties().GrafiekenInRapport->isChecked());
}

// Right-click on the course graph or on the section offers Kopiëren and Opslaan als..., the
// pictures as zelk-cli grafiek writes them (PNG or SVG by the name chosen).
TEST_F(VerloopPaneelTest, RechterklikKopieertOfSlaatDeGrafiekOp) {
    MaakProject();
    m_venster->Tabs()->setCurrentIndex(1);
    m_venster->OpenGroep(TGroep::Resultaten);
    ASSERT_TRUE(Paneel().isVisible());
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QString gekozen;
    QString voorstel;
    Paneel().SetBestandKeuze([&](QWidget*, const QString& v) {
        voorstel = v;
        return gekozen;
    });
    // Right-clicks `bron` and chooses the menu item `keuze`.
    auto kies = [](QAbstractScrollArea* bron, const QString& keuze) {
        QStringList aangeboden;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* gekozen = nullptr;
            for (QAction* actie : menu->actions()) {
                aangeboden << actie->text();
                if (actie->text() == keuze)
                    gekozen = actie;
            }
            menu->close();
            if (gekozen)
                gekozen->trigger();
        });
        const QPoint plek = bron->viewport()->rect().center();
        QContextMenuEvent verzoek(QContextMenuEvent::Mouse, plek, bron->viewport()->mapToGlobal(plek));
        QApplication::sendEvent(bron->viewport(), &verzoek);
        return aangeboden;
    };

    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(kies(Paneel().Grafiek(), QStringLiteral("Kopiëren")),
              (QStringList{QStringLiteral("Kopiëren"), QStringLiteral("Opslaan als...")}));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1200, 675));

    gekozen = map.filePath(QStringLiteral("verloop.svg"));
    kies(Paneel().Grafiek(), QStringLiteral("Opslaan als..."));
    EXPECT_EQ(voorstel, QStringLiteral("Een verloop West.png"));
    QFile svg(gekozen);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray inhoud = svg.readAll();
    EXPECT_TRUE(inhoud.contains("<svg")) << "an SVG by its name";
    EXPECT_TRUE(inhoud.contains("West")) << "texts as texts";

    gekozen = map.filePath(QStringLiteral("doorsnede.png"));
    kies(Paneel().Doorsnede(), QStringLiteral("Opslaan als..."));
    EXPECT_EQ(voorstel, QStringLiteral("Een doorsnede.png"));
    const QImage doorsnede(gekozen);
    EXPECT_FALSE(doorsnede.isNull());
    EXPECT_GT(doorsnede.width(), 100);
}

// At a laptop's 1366 x 768, at the default size with the floors' curves, on a small screen and
// in a window only 700 pixels wide, the persons axis shows its numbers (Qt Charts writes "..."
// for a label it has no room for), the legend gives way to the graph, and the graph lies within
// its pane; also for the chart of another scenario and the chart an undo brings back, each
// taking the place of one of the same size.
TEST_F(VerloopPaneelTest, DeGrafiekBlijftLeesbaarInEenKleinVenster) {
    Bevestig(1, 8);
    for (int v = 0; v < 8; ++v) {
        Vloer(0, v).SetAantPers(120 + 10 * v);
        Vloer(0, v).SetStatus(v % 2 ? status::Bedreigd : status::Beinvloed);
    }
    m_venster->OpenGroep(TGroep::Scenarios);
    m_venster->Acties().ScenarioDupliceren->trigger();
    ASSERT_EQ(m_venster->Project().Gebouw().AantalScenarios(), 2);
    for (int v = 0; v < 8; ++v)
        m_venster->Project().Gebouw().Scenario(1).Trappenhuis(0).Verdieping(v).SetAantPers(30 + 40 * v);
    m_venster->OpenGroep(TGroep::Resultaten);
    Paneel().Verdiepingen()->setChecked(true);
    const QSize maten[] = {{1366, 740}, {1014, 922}, {700, 728}, {1024, 560}};
    for (const QSize& maat : maten)
        for (int stap : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(maat.width()) + " x " + std::to_string(maat.height()) +
                         ", stap " + std::to_string(stap));
            m_venster->resize(maat);
            if (stap < 3) {
                m_venster->Tabs()->setCurrentIndex(stap);
            } else {
                // More persons and back again: the chart is rebuilt twice at the same size.
                Vloer(0, 3).SetAantPers(Vloer(0, 3).AantPers() + 200);
                m_venster->Document().Vastleggen(QStringLiteral("Aantal personen"), TWijziging::Personen);
                for (int i = 0; i < 5; ++i)
                    QApplication::processEvents();
                m_venster->Acties().OngedaanMaken->trigger();
            }
            // The chart lays out in steps, and fits its axis to the room it got.
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            QChartView* view = Paneel().Grafiek();
            ASSERT_TRUE(view->isVisible());
            // The axes' labels and titles; the chart's title may give way in a narrow window.
            QStringList afgekapt;
            for (QGraphicsItem* item : view->scene()->items())
                if (auto* tekst = dynamic_cast<QGraphicsTextItem*>(item);
                    tekst && tekst->isVisible() && tekst->toPlainText().endsWith(QStringLiteral("...")) &&
                    !view->chart()->title().startsWith(tekst->toPlainText().chopped(3)))
                    afgekapt << tekst->toPlainText();
            EXPECT_TRUE(afgekapt.isEmpty()) << afgekapt.join(QStringLiteral(", ")).toStdString();
            // The graph gets more room than its legend.
            auto* legenda = Paneel().findChild<QWidget*>(QStringLiteral("VerloopLegenda"));
            ASSERT_NE(legenda, nullptr);
            EXPECT_GT(view->height(), legenda->height());
            // Nothing of the graph lies beyond the pane.
            const QRect vak(view->mapTo(&Paneel(), QPoint(0, 0)), view->size());
            EXPECT_TRUE(Paneel().rect().contains(vak))
                << "graph " << vak.right() << "," << vak.bottom() << " pane " << Paneel().width() << ","
                << Paneel().height();
            const QRect inVenster(Paneel().mapTo(m_venster.get(), QPoint(0, 0)), Paneel().size());
            EXPECT_LE(inVenster.right(), m_venster->width()) << "the pane lies within the window";
        }
}

} // namespace
