/*
 * Connects the grid, its side panels, the results summary and the course graph to the window's
 * open group, its selected tab and its document. The constructor builds and connects the widgets;
 * from then on control comes in through the window's commands, the signals of grid and panels, and
 * the announcements of the document. The scenario commands check whether they apply, close an open
 * editor, change the model and record the step with Vastleggen, in that order. The document's
 * announcement then shows the open group anew or calculates the selected scenario again. Scenario
 * numbers are one lower than tab numbers, so tab 0 belongs to no scenario.
 */
#include "ui/commandos/TrapVerdGridBesturing.h"

#include "controls/VexaGrid.h"
#include "graphs/VerloopPaneel.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "ui/commandos/BezettingBesturing.h"
#include "ui/commandos/Resultaten.h"
#include "ui/dialogen/MessageDialog.h"
#include "ui/dialogen/ScenariosPerVerdiepingDialoog.h"
#include "ui/document/ProjectDocument.h"
#include "ui/grid/TrapVerdGrid.h"
#include "ui/panelen/BezettingWeergave.h"
#include "ui/panelen/GebouwdefinitiePanel.h"
#include "ui/panelen/ResultatenSamenvatting.h"
#include "ui/panelen/ScenarioPanel.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Without a default label a compiler can warn when a group is added and forgotten here. The return
// at the end serves the project data and any value outside the enumeration.
TGridWeergave WeergaveVan(TGroep groep) {
    switch (groep) {
    case TGroep::Gebouwdefinitie:
        return TGridWeergave::Gebouwdefinitie;
    case TGroep::Scenarios:
        return TGridWeergave::Scenarios;
    case TGroep::Resultaten:
        return TGridWeergave::Resultaten;
    case TGroep::Projectgegevens:
        break;
    }
    return TGridWeergave::Projectgegevens;
}

// Wijzigen starts a new project; the project data the window still shows go with it, so that
// what the window shows and what the model holds agree.
void NeemProjectgegevensOver(const TProjectgegevens& oud, TProjectgegevens& nieuw) {
    // Copied field by field: a field that is added to the project data and shown in the window has
    // to be added here too, or Wijzigen loses it.
    nieuw.SetOmschrijving(oud.Omschrijving());
    nieuw.SetProjNummer(oud.ProjNummer());
    nieuw.SetOmschrBouwwerk(oud.OmschrBouwwerk());
    nieuw.SetStraatHuisnr(oud.StraatHuisnr());
    nieuw.SetPostcode(oud.Postcode());
    nieuw.SetPlaats(oud.Plaats());
    nieuw.SetRedenWijziging(oud.RedenWijziging());
    nieuw.SetOverigeInfoRegels(oud.OverigeInfo());
    nieuw.SetRekenMethode(oud.RekenMethode());
    nieuw.GecreeerdDoor = oud.GecreeerdDoor;
    nieuw.GecreeerdOp = oud.GecreeerdOp;
    nieuw.LaatstGewijzigdDoor = oud.LaatstGewijzigdDoor;
    nieuw.LaatstGewijzigdOp = oud.LaatstGewijzigdOp;
}

} // namespace

TTrapVerdGridBesturing::TTrapVerdGridBesturing(IGridVenster& venster)
    : QObject(&venster.Venster()), m_venster(venster) {
    // A window has one of these objects. A second one removes itself through deleteLater, as it
    // cannot be deleted inside its own constructor, and it may not be used meanwhile because its
    // widgets were not made.
    if (dynamic_cast<TTrapVerdGridBesturing*>(m_venster.GridCommandos())) {
        deleteLater();
        return;
    }
    const TGridPlaatsen plaatsen = m_venster.GridPlaatsen();
    m_contextMenu = plaatsen.contextMenu;
    m_statusbalk = plaatsen.statusbalk;
    // Made without a parent, as are the other widgets here: the layout or scroll area they are
    // added to makes them children of its page, which then deletes them.
    m_grid = new TTrapVerdGrid;
    m_grid->setObjectName(QStringLiteral("grdTrapVerd"));
    plaatsen.grid->layout()->addWidget(m_grid);
    m_grid->SetProject(&m_venster.Project());

    // The panels work on the grid and take it by reference, so the grid has to exist first.
    m_gebouwPanel = new TGebouwdefinitiePanel(*m_grid);
    auto* schuif = new QScrollArea;
    schuif->setWidget(m_gebouwPanel);
    schuif->setWidgetResizable(true);
    schuif->setFrameShape(QFrame::NoFrame);
    schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    schuif->setFocusPolicy(Qt::NoFocus); // a Tab stop here would show nothing
    plaatsen.gebouwdefinitie->layout()->addWidget(schuif);
    m_scenarioPanel = new TScenarioPanel(*m_grid);
    plaatsen.scenarios->layout()->addWidget(m_scenarioPanel);
    // The results group has no inputs: it explains the results beside it, and keeps the
    // room below the summary free.
    m_samenvatting = new TResultatenSamenvatting;
    auto* bezetting = new TBezettingWeergave;
    m_samenvatting->VoegBezettingToe(bezetting->Reserveregel(), bezetting);
    // Has this object as its parent and works on the view just placed in the summary.
    m_bezetting = new TBezettingBesturing(*bezetting, m_venster.Project(), this);
    if (QWidget* pagina = plaatsen.resultaten) {
        // A stretch can be added to a box layout; any other layout simply gets the widget.
        if (auto* indeling = qobject_cast<QVBoxLayout*>(pagina->layout())) {
            indeling->addWidget(m_samenvatting);
            indeling->addStretch(1);
        } else {
            pagina->layout()->addWidget(m_samenvatting);
        }
    }
    // Below the grid: the section and the course graph of the stairwell of the current column
    // (the model's columns are the stairwells; the captions are the header).
    m_verloop = new TVerloopPaneel;
    plaatsen.onderGrid->layout()->addWidget(m_verloop);
    // This connection and the next keep grid and graph on the same stairwell. They do not go round
    // in circles, because the selection model sends currentChanged just when the current cell
    // differs. The connection is to the grid's present selection model, so giving the view another
    // model would silently end it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& huidig) {
                if (m_venster.OpenGroep() == TGroep::Resultaten && huidig.isValid())
                    m_verloop->KiesTrappenhuis(huidig.column());
            });
    // The current row is kept and the column alone moves. Without a current cell the first row is
    // used.
    connect(m_verloop, &TVerloopPaneel::TrappenhuisGekozen, this, [this](int trappenhuis) {
        const QModelIndex huidig = m_grid->currentIndex();
        m_grid->setCurrentIndex(m_grid->model()->index(huidig.isValid() ? huidig.row() : 0, trappenhuis));
    });

    m_brandkeuzeVraag = &TScenariosPerVerdiepingDialoog::Vraag;

    // The field in the building panel is left first and then judged, so that the check sees what
    // the panel holds after that. While the answer is false, the input in the panel still has to
    // be corrected.
    m_grid->SetMagKlikken([this] {
        m_gebouwPanel->VerlaatInvoer();
        return m_gebouwPanel->ValidateInputs();
    });
    // The grid and its two headers are separate widgets that each report a position of their own,
    // so the source is passed along for ToonContextMenu to convert it.
    for (QWidget* bron :
         {static_cast<QWidget*>(m_grid), static_cast<QWidget*>(m_grid->horizontalHeader()),
          static_cast<QWidget*>(m_grid->verticalHeader())}) {
        bron->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bron, &QWidget::customContextMenuRequested, this,
                [this, bron](const QPoint& positie) { ToonContextMenu(bron, positie); });
    }

    connect(m_grid, &TTrapVerdGrid::SelectieGewijzigd, this,
            &TTrapVerdGridBesturing::OpSelectieGewijzigd);
    // The window enables the grid's actions from the grid's own selection.
    connect(m_grid, &TTrapVerdGrid::SelectieGeclassificeerd, this,
            [this] { m_venster.UpdateActions(); });
    connect(m_grid, &TTrapVerdGrid::FocusOntvangen, this,
            [this] { m_venster.KlembordActiesAan(false); });
    connect(m_gebouwPanel, &TGebouwdefinitiePanel::BevestigenGekozen, this,
            &TTrapVerdGridBesturing::Bevestig);
    connect(m_gebouwPanel, &TGebouwdefinitiePanel::WijzigenGekozen, this,
            &TTrapVerdGridBesturing::Wijzig);
    // Every edit of the grid and its panels is a step of the project's history; the views
    // follow the announcements of the document, this one last: the open group is shown
    // anew once the grid has its new layout.
    TProjectDocument* document = &m_venster.Document();
    m_grid->Volg(*document);
    m_gebouwPanel->Volg(*document);
    m_scenarioPanel->Volg(*document);
    // Slots run in the order in which they were connected, so the Volg calls above have to stay
    // ahead of these: showing the group anew needs a grid and panels that have already followed
    // the change.
    connect(document, &TProjectDocument::Gewijzigd, this,
            &TTrapVerdGridBesturing::OpDocumentGewijzigd);
    connect(document, &TProjectDocument::Vervangen, this,
            &TTrapVerdGridBesturing::OpProjectVervangen);
    connect(m_grid, &TTrapVerdGrid::Bewerkt, document, &TProjectDocument::Vastleggen);
    connect(m_gebouwPanel, &TGebouwdefinitiePanel::Bewerkt, document,
            &TProjectDocument::Vastleggen);
    connect(m_scenarioPanel, &TScenarioPanel::Bewerkt, document, &TProjectDocument::Vastleggen);
    connect(m_gebouwPanel, &TGebouwdefinitiePanel::Teruggedraaid, document,
            &TProjectDocument::VolgVeldOngedaan);
    connect(m_scenarioPanel, &TScenarioPanel::Teruggedraaid, document,
            &TProjectDocument::VolgVeldOngedaan);
    // Typing after another selection is another step, even in the same field.
    connect(m_grid, &TTrapVerdGrid::SelectieGewijzigd, document,
            &TProjectDocument::SluitSamenvoegen);
    // When the panel reports the tab that is already selected, nothing happens; this keeps the
    // panel and the tab bar from setting each other off.
    connect(m_scenarioPanel, &TScenarioPanel::ScenarioGekozen, this, [this](int tab) {
        if (tab != m_venster.GeselecteerdeTab())
            m_venster.KiesTab(tab);
    });

    // The calculation, the refused input and the import mark each have a label of their own, so
    // that one message does not wipe another.
    m_rekenfout = new QLabel;
    m_rekenfout->setObjectName(QStringLiteral("lblRekenfout"));
    m_rekenfout->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_rekenfout->hide();
    m_statusbalk->addWidget(m_rekenfout, 1);
    // A refused cell value says in the status bar what was typed and why it was refused, for
    // as long as the cell holds it.
    m_invoerfout = new QLabel;
    m_invoerfout->setObjectName(QStringLiteral("lblInvoerfout"));
    m_invoerfout->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_invoerfout->hide();
    m_statusbalk->addWidget(m_invoerfout, 1);
    connect(m_grid, &TTrapVerdGrid::Gemeld, this,
            [this](const QString& melding) { m_statusbalk->showMessage(melding); });
    connect(m_grid, &TTrapVerdGrid::InvoerGeweigerd, this, [this](const QString& melding) {
        // A temporary message covers the ordinary widgets of a status bar, so it has to go before
        // this label can be seen.
        if (!melding.isEmpty())
            m_statusbalk->clearMessage();
        m_invoerfout->setText(melding);
        m_invoerfout->setVisible(!melding.isEmpty());
    });

    // A cell whose value an IFC import could not find says so while it is selected.
    m_ifcMarkering = new QLabel;
    m_ifcMarkering->setObjectName(QStringLiteral("lblIfcMarkering"));
    m_ifcMarkering->setStyleSheet(QStringLiteral("color: #8A5000;"));
    m_ifcMarkering->hide();
    m_statusbalk->addWidget(m_ifcMarkering, 1);
    // Works the text out anew from the selected cells at each call, so several signals for one
    // change do no harm. An empty text hides the label.
    const auto toonMarkering = [this] {
        const QString melding = m_grid->Model().IfcMarkeringStatus(m_grid->SelectedCells());
        m_ifcMarkering->setText(melding);
        m_ifcMarkering->setToolTip(melding);
        m_ifcMarkering->setVisible(!melding.isEmpty());
    };
    connect(m_grid, &TTrapVerdGrid::SelectieGeclassificeerd, this, toonMarkering);
    connect(&m_grid->Model(), &QAbstractItemModel::dataChanged, this, toonMarkering);
    // Marks follow the history, which the document reports after the cells are written.
    connect(document, &TProjectDocument::Gewijzigd, this,
            [this, toonMarkering] { QTimer::singleShot(0, this, toonMarkering); });
    connect(document, &TProjectDocument::Vervangen, this, toonMarkering);

    // Done last, so that the window can reach this object once all its widgets exist. It is also
    // what the check at the top of the constructor finds for a second object.
    m_venster.SetGridCommandos(this);
}

// The tooltip repeats the text for when the status bar is too narrow to show all of it. An empty
// reason hides the label.
void TTrapVerdGridBesturing::ToonRekenfout(const QString& reden) {
    m_rekenfout->setText(reden);
    m_rekenfout->setToolTip(reden);
    m_rekenfout->setVisible(!reden.isEmpty());
}

void TTrapVerdGridBesturing::ToonContextMenu(QWidget* bron, const QPoint& positie) {
    // A scroll area such as the grid reports the position relative to its viewport. Converted from
    // the grid itself, the menu would be off by the size of the headers.
    const QPoint globaal =
        bron == m_grid ? m_grid->viewport()->mapToGlobal(positie) : bron->mapToGlobal(positie);
    m_contextMenu->popup(globaal);
}

// ---- The window's commands ----

bool TTrapVerdGridBesturing::GridHeeftFocus() const {
    return m_grid->hasFocus();
}

void TTrapVerdGridBesturing::KopieerSelectie() {
    m_grid->Kopieer();
}

void TTrapVerdGridBesturing::PlakKlembord() {
    m_grid->Plak();
}

void TTrapVerdGridBesturing::ZetStatus(std::uint8_t status) {
    // The status belongs to the cells of a scenario, so the command does nothing in the other
    // groups.
    if (m_venster.OpenGroep() == TGroep::Scenarios)
        m_grid->ZetStatus(status);
}

// There are two grids that can have an open editor: the main one and the scenario panel's own. The
// commands call this before they change the model, as an editor left open could later commit its
// value into a cell that has moved or gone.
void TTrapVerdGridBesturing::BeeindigBewerken() {
    m_grid->BeeindigBewerken();
    m_scenarioPanel->ScenarioGrid()->BeeindigBewerken();
}

void TTrapVerdGridBesturing::TrappenhuisToevoegen() {
    if (m_venster.OpenGroep() != TGroep::Gebouwdefinitie)
        return;
    BeeindigBewerken();
    // No Vastleggen here, unlike the scenario commands: edits of the grid reach the history
    // through its Bewerkt signal.
    m_grid->TrappenhuisToevoegen();
}

void TTrapVerdGridBesturing::TrappenhuisVerwijderen() {
    if (m_venster.OpenGroep() != TGroep::Gebouwdefinitie)
        return;
    BeeindigBewerken();
    m_grid->TrappenhuisVerwijderen();
}

void TTrapVerdGridBesturing::ScenarioToevoegen() {
    TProject& project = m_venster.Project();
    if (!project.Bevestigd())
        return;
    BeeindigBewerken();
    project.Gebouw().VoegScenarioToe();
    // Recorded before the tab is chosen: the window's tabs follow the announcement, and the last
    // tab is the new scenario's from then on.
    m_venster.Document().Vastleggen(QStringLiteral("Scenario toevoegen"), TWijziging::Scenarios);
    // As with Dupliceren: the new scenario is what the user will fill in next.
    m_venster.KiesTab(m_venster.AantalTabs() - 1);
}

void TTrapVerdGridBesturing::ScenarioDupliceren() {
    TProject& project = m_venster.Project();
    const int tab = m_venster.GeselecteerdeTab();
    // With three scenarios, tabs 1 to 3 are scenarios 0 to 2, so tab 2 duplicates scenario 1. Tab
    // 0 and a tab past the last scenario do nothing.
    if (!project.Bevestigd() || tab < 1 || tab > project.Gebouw().AantalScenarios())
        return;
    BeeindigBewerken();
    project.Gebouw().DupliceerScenario(tab - 1);
    m_venster.Document().Vastleggen(QStringLiteral("Scenario dupliceren"), TWijziging::Scenarios);
    // The copy is what the user will edit next.
    m_venster.KiesTab(m_venster.AantalTabs() - 1);
}

void TTrapVerdGridBesturing::ScenariosPerVerdieping() {
    TProject& project = m_venster.Project();
    const int tab = m_venster.GeselecteerdeTab();
    if (!project.Bevestigd() || tab < 1 || tab > project.Gebouw().AantalScenarios())
        return;
    BeeindigBewerken();
    const std::optional<TBrandkeuze> keuze = m_brandkeuzeVraag(&m_venster.Venster(), project.Gebouw(), tab - 1);
    // Counted before any scenario is added, which makes it the index of the first new one: with 3
    // scenarios present that is index 3, shown on tab 4.
    const int eersteNieuwe = project.Gebouw().AantalScenarios();
    // A cancelled dialog or a choice that yields no scenario leaves no step in the history.
    if (!keuze || MaakScenariosPerVerdieping(project.Gebouw(), tab - 1, *keuze) == 0)
        return;
    m_venster.Document().Vastleggen(QStringLiteral("Scenario's per verdieping"), TWijziging::Scenarios);
    // The first new scenario, for the user to look over.
    m_venster.KiesTab(eersteNieuwe + 1);
}

void TTrapVerdGridBesturing::ScenarioVerwijderen() {
    TProject& project = m_venster.Project();
    const int tab = m_venster.GeselecteerdeTab();
    // The first scenario cannot be removed.
    if (!project.Bevestigd() || tab < 2 || tab > project.Gebouw().AantalScenarios())
        return;
    BeeindigBewerken();
    project.Gebouw().VerwijderScenario(tab - 1);
    // The selection may still refer to the removed scenario, so it is cleared before the
    // announcement makes the views read the model again.
    m_scenarioPanel->WisScenarioSelectie();
    m_venster.Document().Vastleggen(QStringLiteral("Scenario verwijderen"),
                                    TWijziging::Scenarios);
}

bool TTrapVerdGridBesturing::ValidateInputs() {
    return m_gebouwPanel->ValidateInputs();
}

void TTrapVerdGridBesturing::ClearInputs() {
    // An editor still open could put its value back after the fields have been cleared.
    BeeindigBewerken();
    m_gebouwPanel->ClearInputs();
    m_grid->ClearGridSelection();
    m_scenarioPanel->WisBeschrijving();
    m_scenarioPanel->WisScenarioSelectie();
    m_scenarioPanel->ToonScenarios();
}

void TTrapVerdGridBesturing::ShowProject(bool metIndeling) {
    TProject& project = m_venster.Project();
    // The grid works with a pointer to the project. Set on each call, it also follows when the
    // window has got another project object.
    m_grid->SetProject(&project);
    if (metIndeling) {
        const TGebouw& gebouw = project.Gebouw();
        // With `metIndeling` false the grid keeps its size and the list of scenarios stays as it
        // is; just the building panel is refreshed.
        m_grid->SetGridSize(gebouw.AantalTrappenhuizen(), gebouw.AantalVerdiepingen());
        m_scenarioPanel->ToonScenarios();
    }
    m_gebouwPanel->UpdateBuildingPanel();
}

void TTrapVerdGridBesturing::UpdateViewForGroup(TGroep groep) {
    BeeindigBewerken();
    // Outside the results an old calculation error has no meaning and is cleared. A confirmed
    // project in the results group keeps what is shown until the calculation, which GroepGeopend
    // starts.
    if (groep != TGroep::Resultaten)
        ToonRekenfout(QString());
    else if (!m_venster.Project().Bevestigd())
        m_samenvatting->ToonNietBerekend();
    m_grid->SetWeergave(WeergaveVan(groep));
    // Tab 0 passes -1, which stands for no scenario.
    m_grid->SetScenario(m_venster.GeselecteerdeTab() - 1);
    m_scenarioPanel->SetGeopend(groep == TGroep::Scenarios);
    switch (groep) {
    case TGroep::Gebouwdefinitie:
        m_gebouwPanel->UpdateBuildingPanel();
        break;
    case TGroep::Scenarios:
        // The grid has just got another view and scenario, so the kind of selection is determined
        // again for those.
        m_grid->ClassifySelection();
        m_scenarioPanel->TabGewijzigd(m_venster.GeselecteerdeTab());
        break;
    default:
        break;
    }
}

void TTrapVerdGridBesturing::GroepGeopend(TGroep groep) {
    // Back from a refused attempt to leave: filling the panel from the cells would put the
    // old values over the refused ones and hide why the view could not be left.
    if (groep == TGroep::Gebouwdefinitie && !m_gebouwPanel->ValidateInputs()) {
        m_gebouwPanel->ToonGeweigerdeInvoer();
    } else if (groep == TGroep::Gebouwdefinitie && !m_grid->SelectedCells().empty()) {
        m_gebouwPanel->SelectieAfhandelen();
    } else if (groep == TGroep::Resultaten) {
        // The scenario is calculated each time the group opens. That is why an edit made while
        // another group is open does not have to start a calculation.
        m_grid->ClearGridSelection();
        BerekenGeselecteerdScenario();
    }
}

void TTrapVerdGridBesturing::TabGewijzigd(TGroep groep, int tab) {
    // Closed before the grid changes scenario, so that a value being typed ends up in the scenario
    // it was typed for.
    BeeindigBewerken();
    m_grid->SetScenario(tab - 1);
    if (groep == TGroep::Scenarios)
        m_scenarioPanel->TabGewijzigd(tab);
    else if (groep == TGroep::Resultaten)
        BerekenGeselecteerdScenario();
}

void TTrapVerdGridBesturing::Geactiveerd() {
    m_scenarioPanel->LaadFaseringskeuzes();
    // Drops the column an earlier right click may have left behind.
    m_grid->SetRightClickedColumn(-1);
}

// ---- Confirming and changing the building ----

void TTrapVerdGridBesturing::Bevestig(int trappenhuizen, int bouwlagen) {
    TProject& project = m_venster.Project();
    // Confirming again would lay out the building anew over what has been filled in, so it is
    // ignored.
    if (project.Bevestigd())
        return;
    BeeindigBewerken();
    project.Bevestig(project.Projectgegevens().RekenMethode(), trappenhuizen, bouwlagen);
    // A named object, so that it lasts until the end of the function and covers the announcement
    // by Vastleggen; a temporary would be gone before that line.
    const TOpgeschort stil(m_venster);
    m_venster.Document().Vastleggen(QStringLiteral("Gebouwdefinitie bevestigen"), AlleInvoer);
}

void TTrapVerdGridBesturing::Wijzig() {
    TProject& oud = m_venster.Project();
    if (!oud.Bevestigd())
        return;
    const int keuze =
        m_venster.ToonBericht({berichticoon::Informatie,
                               QStringLiteral("Zelk"),
                               QStringLiteral("Let op! Bij wijzigen gaan alle reeds ingevulde "
                                              "waarden verloren. Weet u zeker dat u wilt "
                                              "wijzigen?"),
                               {QStringLiteral("Ja"), QStringLiteral("Nee")},
                               1,
                               1, // losing every value takes a deliberate "Ja"
                               0,
                               1});
    // Answer 0 is "Ja", the first button; any other answer leaves the project as it is.
    if (keuze != 0)
        return;
    BeeindigBewerken();
    auto nieuw = std::make_unique<TProject>();
    // `oud` refers to the project that is about to be replaced, so what has to be kept is copied
    // first and `oud` is not used after VervangProject.
    NeemProjectgegevensOver(oud.Projectgegevens(), nieuw->Projectgegevens());
    oud.SetBevestigd(false);
    const TOpgeschort stil(m_venster);
    m_venster.VervangProject(std::move(nieuw));
    m_venster.Document().Vastleggen(QStringLiteral("Gebouwdefinitie wijzigen"), AlleInvoer);
}

// ---- Reacting to the grid ----

void TTrapVerdGridBesturing::OpProjectVervangen() {
    // The summary read the project that went; it explains nothing until a calculation.
    m_bezetting->Vervallen();
    m_bezetting->Verberg();
    m_samenvatting->ToonNietBerekend();
    m_verloop->ToonNietBerekend();
}

void TTrapVerdGridBesturing::OpDocumentGewijzigd(TWijzigingen soort) {
    // Before the results view calculates again and asks for the search anew.
    if (soort & AlleInvoer)
        m_bezetting->Vervallen();
    // A new layout shows the whole group anew, and that already calculates when the results are
    // open; the else keeps it from happening twice. TWijziging::Resultaten has to stay outside
    // AlleInvoer: a calculation ends by announcing it, with the busy flag already cleared, and
    // could otherwise set itself off again.
    if (soort & TWijziging::Indeling)
        ToonGroepOpnieuw();
    else if (m_venster.OpenGroep() == TGroep::Resultaten && (soort & AlleInvoer))
        BerekenGeselecteerdScenario();
}

void TTrapVerdGridBesturing::ToonGroepOpnieuw() {
    const TGroep groep = m_venster.OpenGroep();
    const bool bevestigd = m_venster.Project().Bevestigd();
    // Without a confirmed building there are no scenarios or results to show.
    if (!bevestigd && (groep == TGroep::Scenarios || groep == TGroep::Resultaten)) {
        // Opening the other group leaves the rest to the window, so this function stops here.
        m_venster.OpenGroep(TGroep::Gebouwdefinitie);
        return;
    }
    // Goes before GroepGeopend, which calculates and fills panels on the strength of the view and
    // scenario set here.
    m_venster.UpdateViewForGroup();
    m_venster.UpdateActions();
    if (bevestigd)
        GroepGeopend(groep);
}

void TTrapVerdGridBesturing::OpSelectieGewijzigd() {
    switch (m_venster.OpenGroep()) {
    case TGroep::Gebouwdefinitie:
        // The clipboard actions go on for a selection in the two groups with cells to fill in;
        // when the grid merely receives the focus, they are switched off.
        m_venster.KlembordActiesAan(true);
        m_gebouwPanel->SelectieAfhandelen();
        break;
    case TGroep::Scenarios:
        m_venster.KlembordActiesAan(true);
        m_scenarioPanel->SelectieAfhandelen();
        break;
    default:
        break;
    }
}

TSelectieSoort TTrapVerdGridBesturing::Selectie() const {
    return m_grid->SelectieSoort();
}

int TTrapVerdGridBesturing::GridHoogte() const {
    // The height at which all rows fit without scrolling, with room kept for the horizontal scroll
    // bar even when it is hidden. A frame of 1, a scroll bar of 15 and ten rows of 20 give 2 + 15
    // + 200 = 217.
    int nodig = 2 * m_grid->frameWidth() + m_grid->horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < m_grid->RowCount(); ++r)
        nodig += m_grid->RowHeight(r);
    return nodig;
}

void TTrapVerdGridBesturing::BerekenGeselecteerdScenario() {
    TProject& project = m_venster.Project();
    const int scenario = m_venster.GeselecteerdeTab() - 1;
    // A long calculation runs behind a progress window, and events handled meanwhile can lead back
    // here. Such a second call is dropped, so that two calculations do not work on the same
    // scenario.
    if (m_bezigMetRekenen)
        return;
    // On tab 0 the index is -1. Summary, graph and search are emptied together, so that none of
    // them keeps showing an earlier scenario.
    if (!project.Bevestigd() || scenario < 0 || scenario >= project.Gebouw().AantalScenarios()) {
        m_samenvatting->ToonNietBerekend();
        m_verloop->ToonNietBerekend();
        m_bezetting->Verberg();
        return;
    }
    m_bezigMetRekenen = true;
    TScenario& berekend = project.Gebouw().Scenario(scenario);
    // The grid is the window the progress window belongs to. It appears from a Rekenomvang of
    // 20,000,000; at 19,999,999 the calculation simply runs here. After a refusal the scenario has
    // no results left.
    const std::optional<QString> fout = BerekenResultaten(project.Gebouw(), berekend, m_grid);
    m_bezigMetRekenen = false;
    // The model has to know of the refusal too, as the grid shows its cells from there.
    m_grid->Model().SetBerekeningGeweigerd(fout.has_value());
    ToonRekenfout(fout.value_or(QString()));
    if (fout) {
        m_samenvatting->ToonGeweigerd(*fout);
        m_verloop->ToonNietBerekend(*fout);
        // The search says why too, in the place of its tables.
        m_bezetting->ToonScenario(scenario);
    } else {
        m_samenvatting->Toon(project.Gebouw(), berekend);
        // After the results show: the search works in the background.
        m_bezetting->ToonScenario(scenario);
        const QModelIndex huidig = m_grid->currentIndex();
        // Without a current cell the column is -1, which names no stairwell.
        m_verloop->Toon(project, scenario, huidig.isValid() ? huidig.column() : -1);
        m_venster.VerdeelResultatenRuimte(GridHoogte());
    }
    // Announced after a refusal as well, as the earlier results have then been cleared.
    m_venster.Document().Meld(TWijziging::Resultaten);
    // Comes last because it waits for the user: by then the reason already stands in the status
    // bar, the summary and the graph.
    if (fout)
        m_venster.ToonBericht(
            {berichticoon::Waarschuwing, QStringLiteral("Zelk"), *fout, {}, -1, 0, 0, -1});
}
