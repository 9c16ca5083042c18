/*
 * Shows the section on the left and the course graph on the right, from a project it only points
 * to. Toon sets the project, scenario and stairwell; WerkGrafiekBij then builds the chart and its
 * legend from those and the check box. A click in the section and the check box end in that same
 * method. ToonNietBerekend clears the project pointer, which also switches off the menu, copying
 * and saving. Resizing builds no chart: it divides the room again through VerdeelRuimte and
 * PasLegendaAan.
 */
#include "graphs/VerloopPaneel.h"

#include "graphs/DoorsnedeWeergave.h"
#include "graphs/GrafiekBestanden.h"
#include "graphs/Verloopgegevens.h"
#include "graphs/Verloopgrafiek.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString InstellingVerdiepingen = QStringLiteral("Resultaten/WachtendenPerVerdieping");

// QSettings can be neither copied nor moved; returning it by value works because the object is
// built directly in the caller's place.
QSettings Instellingen() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"));
}

// A legend that wraps its entries over as many rows as its width needs.
class TLegenda : public QWidget {
public:
    TLegenda() {
        QSizePolicy beleid(QSizePolicy::Preferred, QSizePolicy::Fixed);
        beleid.setHeightForWidth(true);
        setSizePolicy(beleid);
        setMinimumWidth(60);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override { return Hoogte(breedte); }
    // Before the widget has a width, 200 pixels stands in for it, so that the hint has a usable
    // height.
    QSize sizeHint() const override { return {200, Hoogte(width() > 0 ? width() : 200)}; }

protected:
    virtual int Hoogte(int breedte) const = 0;
    // The splitter's children do not pass height-for-width on: the legend sets its own height.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        PasHoogteAan();
    }
    // Setting the height causes another resizeEvent; the comparison ends that round, since the
    // width is then unchanged. A subclass whose contents change has to call this itself, because
    // no resize announces it.
    void PasHoogteAan() {
        const int hoogte = Hoogte(width());
        if (hoogte != height())
            setFixedHeight(hoogte);
    }
};

// What each fill and band of the section means.
class TDoorsnedeLegenda : public TLegenda {
public:
    // The legend is measured and drawn from a section without data, so it needs no update when
    // another scenario is shown.
    TDoorsnedeLegenda() : m_doorsnede(TDoorsnedeGegevens{}, 11) {}

protected:
    int Hoogte(int breedte) const override { return m_doorsnede.LegendaHoogte(breedte); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_doorsnede.TekenLegenda(painter, rect());
    }

private:
    TDoorsnede m_doorsnede;
};

} // namespace

// The lines of the course graph, below it.
class TGrafiekLegendaWidget : public TLegenda {
public:
    void Zet(std::vector<TLegendaRegel> regels, int letter) {
        m_regels = std::move(regels);
        m_letter = letter;
        PasHoogteAan();
        // New entries may need the same height as the old ones, in which case no resize would
        // bring about a repaint.
        update();
    }

protected:
    // The 8 and the 2 are the margins paintEvent leaves: 4 pixels left and right, 1 above and
    // below. They have to change together, or the entries wrap differently from what was measured.
    int Hoogte(int breedte) const override { return LegendaHoogte(m_regels, breedte - 8, m_letter) + 2; }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        TekenGrafiekLegenda(painter, rect().adjusted(4, 1, -4, -1), m_regels, m_letter);
    }

private:
    std::vector<TLegendaRegel> m_regels;
    int m_letter = 11;
};

// Builds the pane from left to right and connects the signals last. Widgets made without a parent
// get one when they, or the layout holding them, are added, so Qt deletes them with the pane.
TVerloopPaneel::TVerloopPaneel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VerloopPaneel"));
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    m_splitser = new QSplitter(Qt::Horizontal);
    m_splitser->setChildrenCollapsible(false);
    indeling->addWidget(m_splitser);

    auto* links = new QWidget;
    auto* linksIndeling = new QVBoxLayout(links);
    linksIndeling->setContentsMargins(0, 0, 0, 0);
    linksIndeling->setSpacing(0);
    m_doorsnede = new TDoorsnedeWeergave;
    m_doorsnede->setMinimumSize(100, 100);
    linksIndeling->addWidget(m_doorsnede, 1);
    linksIndeling->addWidget(new TDoorsnedeLegenda);
    m_splitser->addWidget(links);

    auto* rechts = new QWidget;
    auto* rechtsIndeling = new QVBoxLayout(rechts);
    rechtsIndeling->setContentsMargins(0, 0, 0, 0);
    rechtsIndeling->setSpacing(2);
    m_stapel = new QStackedLayout;
    m_grafiek = new QChartView;
    m_grafiek->setObjectName(QStringLiteral("Verloopgrafiek"));
    m_grafiek->setRenderHint(QPainter::Antialiasing);
    // Small minimums: in a small window the graph shrinks with the pane instead of being cut.
    m_grafiek->setMinimumSize(160, 120);
    m_geenVerloop = new QLabel;
    m_geenVerloop->setAlignment(Qt::AlignCenter);
    m_geenVerloop->setWordWrap(true);
    m_geenVerloop->setForegroundRole(QPalette::PlaceholderText);
    m_stapel->addWidget(m_grafiek);
    m_stapel->addWidget(m_geenVerloop);
    rechtsIndeling->addLayout(m_stapel, 1);
    // The legend gives way first: at most a quarter of the pane, scrolling beyond that, so
    // that the graph keeps the room its axes need.
    m_legenda = new TGrafiekLegendaWidget;
    m_legendaSchuif = new QScrollArea;
    m_legendaSchuif->setObjectName(QStringLiteral("VerloopLegenda"));
    m_legendaSchuif->setWidget(m_legenda);
    // The legend follows the width of the scroll area, which makes it wrap its entries instead of
    // running out of sight sideways; the horizontal scroll bar is off.
    m_legendaSchuif->setWidgetResizable(true);
    m_legendaSchuif->setFrameShape(QFrame::NoFrame);
    m_legendaSchuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_legendaSchuif->setFocusPolicy(Qt::NoFocus);
    rechtsIndeling->addWidget(m_legendaSchuif);
    m_verdiepingen = new QCheckBox(QStringLiteral("Wachtenden per verdieping"));
    m_verdiepingen->setObjectName(QStringLiteral("chkWachtendenPerVerdieping"));
    m_verdiepingen->setToolTip(QStringLiteral(
        "Toont ook hoeveel personen er op elke bedreigde of beïnvloede verdieping nog wachten, tot de laatste in het trappenhuis is"));
    // Restored before toggled is connected below, so that this neither writes the setting back nor
    // draws a graph in an unfinished pane.
    m_verdiepingen->setChecked(Instellingen().value(InstellingVerdiepingen, false).toBool());
    // Its text sets no minimum for the pane: VerdeelRuimte leaves it the room it needs.
    m_verdiepingen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    rechtsIndeling->addWidget(m_verdiepingen);
    m_splitser->addWidget(rechts);
    m_splitser->setStretchFactor(0, 2);
    m_splitser->setStretchFactor(1, 3);

    // Qt emits splitterMoved when the handle is moved, not for setSizes, so the division made by
    // VerdeelRuimte does not count as the user's choice.
    connect(m_splitser, &QSplitter::splitterMoved, this, [this] { m_verdelingGekozen = true; });
    // The choice is made before the signal goes out, so a receiver already reads the new stairwell
    // from GekozenTrappenhuis. Calling KiesTrappenhuis from outside does not emit
    // TrappenhuisGekozen here, which lets a receiver call it without starting a loop.
    connect(m_doorsnede, &TDoorsnedeWeergave::TrappenhuisGeklikt, this, [this](int trappenhuis) {
        KiesTrappenhuis(trappenhuis);
        emit TrappenhuisGekozen(trappenhuis);
    });
    connect(m_verdiepingen, &QCheckBox::toggled, this, [this](bool aan) {
        Instellingen().setValue(InstellingVerdiepingen, aan);
        WerkGrafiekBij();
    });
    // Both views share one menu; the captured pointer tells ToonGrafiekMenu which picture was
    // clicked.
    for (QWidget* bron : {static_cast<QWidget*>(m_grafiek), static_cast<QWidget*>(m_doorsnede)}) {
        bron->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bron, &QWidget::customContextMenuRequested, this,
                [this, bron](const QPoint& positie) { ToonGrafiekMenu(bron, positie); });
    }
    // The default way to ask for a file; SetBestandKeuze replaces it. An empty answer means
    // cancelled, and the menu then writes nothing and gives no warning.
    m_kiesBestand = [](QWidget* eigenaar, const QString& voorstel) {
        return QFileDialog::getSaveFileName(eigenaar, QStringLiteral("Grafiek opslaan als"), voorstel,
                                            QStringLiteral("PNG-afbeelding (*.png);;SVG-tekening (*.svg)"));
    };
    // Starts the pane in the same state as after a refused calculation, with a message instead of
    // two empty views.
    ToonNietBerekend();
}

void TVerloopPaneel::ToonGrafiekMenu(QWidget* bron, const QPoint& positie) {
    if (!m_project)
        return;
    const bool doorsnede = bron == m_doorsnede;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Kopiëren"), this, [this, doorsnede] { KopieerGrafiek(doorsnede); });
    menu.addAction(QStringLiteral("Opslaan als..."), this, [this, doorsnede] {
        const TScenario& scenario = m_project->Gebouw().Scenario(m_scenario);
        const QString wat = doorsnede ? QStringLiteral("doorsnede")
                                      : QStringLiteral("verloop %1").arg(QString::fromStdString(
                                            m_project->Gebouw().TrappenhuisDefinitie(m_trappenhuis).Naam()));
        // The suggestion ends in .png; the extension of the path that comes back decides the
        // format, in SlaGrafiekOp.
        const QString pad = m_kiesBestand(
            this, QStringLiteral("%1 %2.png").arg(QString::fromStdString(scenario.Naam()), wat));
        if (!pad.isEmpty() && !SlaGrafiekOp(doorsnede, pad))
            QMessageBox::warning(this, QStringLiteral("Zelk"),
                                 QStringLiteral("Kan de grafiek niet wegschrijven naar %1.")
                                     .arg(QDir::toNativeSeparators(pad)));
    });
    // For a scroll area Qt reports the menu position in coordinates of its viewport, not of the
    // widget itself, so the viewport has to translate it to the screen.
    QWidget* viewport = bron == m_grafiek ? m_grafiek->viewport() : m_doorsnede->viewport();
    menu.exec(viewport->mapToGlobal(positie));
}

void TVerloopPaneel::KopieerGrafiek(bool doorsnede) {
    if (!m_project)
        return;
    // A stairwell of -1 asks for the section. The state of the check box goes along, so the copied
    // graph has the same choice of curves as the one on screen.
    const QImage afbeelding = GrafiekAfbeelding(*m_project, m_scenario, doorsnede ? -1 : m_trappenhuis,
                                                m_verdiepingen->isChecked());
    // A null picture leaves the clipboard as it was.
    if (!afbeelding.isNull())
        QGuiApplication::clipboard()->setImage(afbeelding);
}

bool TVerloopPaneel::SlaGrafiekOp(bool doorsnede, const QString& pad) {
    if (!m_project || pad.isEmpty())
        return false;
    // "verloop.SVG" gives SVG too; another extension, or none, counts as PNG, and the path is
    // passed on unchanged.
    const TGrafiekFormaat formaat = pad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
                                        ? TGrafiekFormaat::Svg
                                        : TGrafiekFormaat::Png;
    // encodeName turns the path into the bytes the platform uses for file names; plain UTF-8 could
    // differ from those.
    return SchrijfGrafiek(*m_project, m_scenario, doorsnede ? -1 : m_trappenhuis,
                          QFile::encodeName(pad).toStdString(), formaat, m_verdiepingen->isChecked());
}

// The order matters: the section comes first, because the stairwell count and VerdeelRuimte read
// from it, and the chosen column is scrolled into view after the division has settled the width of
// the section.
void TVerloopPaneel::Toon(const TProject& project, int scenario, int trappenhuis) {
    const TGebouw& gebouw = project.Gebouw();
    if (scenario < 0 || scenario >= gebouw.AantalScenarios()) {
        ToonNietBerekend();
        return;
    }
    m_project = &project;
    m_scenario = scenario;
    m_doorsnede->ToonDoorsnede(DoorsnedeVan(gebouw, gebouw.Scenario(scenario)));
    const int aantal = m_doorsnede->Doorsnede()->Gegevens().AantalTrappenhuizen();
    if (trappenhuis >= 0)
        m_trappenhuis = trappenhuis;
    // The remembered stairwell may come from a building with more of them: index 3 becomes 1 when
    // there are two stairwells. Without stairwells the inner max keeps the upper bound at 0, as
    // clamp may not get a bound below its lower one.
    m_trappenhuis = std::clamp(m_trappenhuis, 0, std::max(0, aantal - 1));
    m_doorsnede->KiesTrappenhuis(m_trappenhuis);
    VerdeelRuimte();
    m_doorsnede->MaakGekozenZichtbaar();
    WerkGrafiekBij();
}

void TVerloopPaneel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The division goes first, since the width it gives the legend determines how many rows the
    // entries take.
    VerdeelRuimte();
    PasLegendaAan();
}

// Gives the legend the height its rows need at the current width, but at most a quarter of the
// right pane and at least one row when the pane is very low. In a pane 400 pixels high, a legend
// needing 130 gets 100 and scrolls, while one needing 40 gets 40.
void TVerloopPaneel::PasLegendaAan() {
    const int breedte = m_legendaSchuif->width();
    const int nodig = m_legenda->heightForWidth(breedte > 0 ? breedte : 200);
    const int regel = fontMetrics().height() + 6;
    const int ruimte = m_grafiek->parentWidget() ? m_grafiek->parentWidget()->height() : height();
    const int hoogte = std::min(nodig, std::max(regel, ruimte / 4));
    // The minimum is compared as well: an area that happens to have the right height without being
    // fixed to it still has to be fixed.
    if (m_legendaSchuif->height() != hoogte || m_legendaSchuif->minimumHeight() != hoogte)
        m_legendaSchuif->setFixedHeight(hoogte);
}

void TVerloopPaneel::VerdeelRuimte() {
    const std::optional<TDoorsnede>& d = m_doorsnede->Doorsnede();
    // Without a section there is nothing to measure, and once the user has moved the divider the
    // sizes are left to the splitter.
    if (m_verdelingGekozen || !d)
        return;
    const int totaal = m_splitser->width() - m_splitser->handleWidth();
    // Room for a vertical scroll bar only when the rows will need one.
    const int hoog = d->KopHoogte() + d->Gegevens().AantalVerdiepingen() * d->CelHoogte() + d->VoetHoogte() + 1;
    // A vertical scroll bar takes width from the columns, which would bring up a horizontal one if
    // its width were not counted in.
    const int balk = hoog > m_doorsnede->viewport()->height() ? m_doorsnede->verticalScrollBar()->sizeHint().width() : 0;
    const int nodig = d->KopBreedte() + d->Gegevens().AantalTrappenhuizen() * d->CelBreedte() + 1 +
                      2 * m_doorsnede->frameWidth() + balk;
    // The graph keeps at least the width of its own controls; the section scrolls.
    const int rechts = std::max(m_grafiek->minimumWidth(), m_verdiepingen->sizeHint().width());
    // With 1000 pixels in total, 200 of them for the controls, a section needing 300 gets 300 and
    // one needing 700 gets 550, eleven twentieths. The max in the upper bound keeps it from
    // falling below the minimum width in a narrow pane, which clamp does not allow.
    const int links = std::clamp(std::min(nodig, totaal - rechts), m_doorsnede->minimumWidth(),
                                 std::max(totaal * 11 / 20, m_doorsnede->minimumWidth()));
    m_splitser->setSizes({links, std::max(totaal - links, 1)});
}

// The chosen stairwell is kept, so a later Toon without a stairwell returns to it. The legend is
// emptied too, or it would go on describing a graph that no longer shows.
void TVerloopPaneel::ToonNietBerekend(const QString& reden) {
    m_project = nullptr;
    m_scenario = -1;
    const QString tekst = reden.isEmpty() ? QStringLiteral("Geen resultaten: het scenario is niet doorgerekend.")
                                          : reden;
    m_doorsnede->ToonMelding(tekst);
    m_geenVerloop->setText(tekst);
    m_legenda->Zet({}, 11);
    PasLegendaAan();
    m_stapel->setCurrentWidget(m_geenVerloop);
}

void TVerloopPaneel::KiesTrappenhuis(int trappenhuis) {
    // Choosing the stairwell already shown does nothing, which saves building the same chart
    // again.
    if (trappenhuis < 0 || trappenhuis == m_trappenhuis)
        return;
    m_trappenhuis = trappenhuis;
    m_doorsnede->KiesTrappenhuis(trappenhuis);
    m_doorsnede->MaakGekozenZichtbaar();
    WerkGrafiekBij();
}

// Rebuilds the right side from the current state. Without a project, or without a course for this
// stairwell, the message label takes the place of the graph and the legend is emptied; otherwise a
// new chart replaces the old one.
void TVerloopPaneel::WerkGrafiekBij() {
    if (!m_project) {
        m_stapel->setCurrentWidget(m_geenVerloop);
        m_legenda->Zet({}, 11);
        PasLegendaAan();
        return;
    }
    const TGebouw& gebouw = m_project->Gebouw();
    if (m_scenario >= gebouw.AantalScenarios())
        return;
    const TVerloopGegevens gegevens = VerloopGegevensVan(gebouw, gebouw.Scenario(m_scenario), m_trappenhuis);
    if (!gegevens.heeftVerloop) {
        m_geenVerloop->setText(QStringLiteral("Geen verloop van %1: het scenario is niet doorgerekend.")
                                   .arg(gegevens.trappenhuis.isEmpty() ? QStringLiteral("dit trappenhuis")
                                                                       : gegevens.trappenhuis));
        m_stapel->setCurrentWidget(m_geenVerloop);
        m_legenda->Zet({}, 11);
        PasLegendaAan();
        return;
    }
    TGrafiekOpties opties;
    opties.ontruimingstijdInTitel = false;
    opties.verdiepingen = m_verdiepingen->isChecked();
    // QFontInfo gives the size in pixels also for a font set in points, where QFont itself would
    // return -1.
    opties.letter = std::max(10, QFontInfo(font()).pixelSize());
    // Twice the widest the view is likely to get: resizing needs no new chart.
    opties.kolommen = std::max(1000, 2 * m_grafiek->width());
    // The view lets go of its previous chart without deleting it.
    QChart* vorige = m_grafiek->chart();
    QChart* grafiek = MaakVerloopgrafiek(gegevens, opties);
    m_grafiek->setChart(grafiek);
    // Deleted after the view has its new chart, so the view does not hold a pointer to a deleted
    // one. Calls still queued for the old chart are dropped with it, because it is their context
    // object.
    delete vorige;
    m_legenda->Zet(LegendaVan(*grafiek), opties.letter);
    PasLegendaAan();
    // Fewer ticks on a low plot: every label keeps its number. A chart that takes the place of
    // one of the same size may have had its plot area laid out already, without a change to
    // come: it is fitted once in any case.
    const int letter = opties.letter;
    // Queued, so that the axes are changed after the layout that reported the new plot area has
    // finished, not in the middle of it.
    connect(grafiek, &QChart::plotAreaChanged, grafiek,
            [grafiek, letter] { PasAssenAan(*grafiek, letter); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(grafiek, [grafiek, letter] { PasAssenAan(*grafiek, letter); },
                              Qt::QueuedConnection);
    m_stapel->setCurrentWidget(m_grafiek);
}
