/*
 * Builds the main window around one project document: a group bar on the left, a tab bar with the
 * places for the grid and the results on the right, and the actions that drive them. The open
 * group and whether the project is confirmed decide what is visible and enabled;
 * UpdateViewForGroup and UpdateActions work that out afresh, in that order. A new, opened or
 * imported project takes one path: swap the project, set its file, refill the views, restart the
 * history, set the title. The grid is attached later through SetGridCommandos and may be absent,
 * so calls to it first test m_grid.
 */
#include "ui/venster/MainWindow.h"

#include "calc/Rekenhart.h"
#include "calc/Tussenresultaten.h"
#include "controls/GridKlembord.h"
#include "help/Help.h"
#include "model/Grenzen.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/ZelfdeBestand.h"
#include "settings/FormPositie.h"
#include "settings/GrafiekenInRapport.h"
#include "settings/RecenteBestanden.h"
#include "ui/bronnen/Iconen.h"
#include "ui/bronnen/Versie.h"
#include "ui/commandos/RapportCommandos.h"
#include "ui/commandos/Resultaten.h"
#include "ui/dialogen/About.h"
#include "ui/venster/IfcImport.h"
#include "ui/document/ProjectDocument.h"
#include "ui/panelen/ProjectgegevensPagina.h"
#include "ui/venster/Opdrachtregel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

#include <limits>

namespace {

const char* const Applicatietitel = ProductNaam;

// Returns an empty string when the user cancels, which Openen takes as nothing to do.
QString KiesOpenBestand(QWidget* eigenaar, const QString& map) {
    QFileDialog dialoog(eigenaar, QStringLiteral("Selecteer het te openen bestand"), map);
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFile);
    dialoog.setNameFilters(
        {QStringLiteral("Zelk-bestanden (*.zlk)"), QStringLiteral("Alle bestanden (*)")});
    dialoog.setDefaultSuffix(QStringLiteral("zlk"));
    dialoog.setSizeGripEnabled(true);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return {};
    return dialoog.selectedFiles().constFirst();
}

// Keeps asking until the user cancels or names a file that is new or can be written. A read-only
// file is refused here, before anything tries to save to it.
QString KiesOpslaanBestand(QWidget* eigenaar, const QString& map) {
    QFileDialog dialoog(eigenaar, QStringLiteral("Opslaan als"), map);
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setNameFilter(QStringLiteral("Zelk-bestanden (*.zlk)"));
    dialoog.setDefaultSuffix(QStringLiteral("zlk"));
    // The dialog's own question is off because OpslaanAls asks through MagVervangen; with both,
    // the user would have to confirm twice.
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    dialoog.setSizeGripEnabled(true);
    for (;;) {
        if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
            return {};
        const QString pad = dialoog.selectedFiles().constFirst();
        const QFileInfo info(pad);
        if (!info.exists() || info.isWritable())
            return pad;
        QMessageBox::warning(&dialoog, QStringLiteral("Opslaan als"),
                             QStringLiteral("%1 is alleen-lezen.\nKies een andere naam.")
                                 .arg(QDir::toNativeSeparators(pad)));
    }
}

void ToonFoutVenster(QWidget* eigenaar, const QString& tekst) {
    QMessageBox::critical(eigenaar, QLatin1String(Applicatietitel), tekst);
}

// The folder in which the file dialogs start. A project without a file has none, and the dialogs
// then get an empty folder.
QString Map(const QString& pad) {
    return pad.isEmpty() ? QString() : QFileInfo(pad).absolutePath();
}

// Kopiëren, Plakken and Knippen outside the grid go to the text input that has the focus.
template <typename TRegelOpdracht, typename TMemoOpdracht>
void OpTekstinvoer(TRegelOpdracht regelOpdracht, TMemoOpdracht memoOpdracht) {
    // Looks up the focus when the command runs. With the focus on another kind of widget, or
    // nowhere, both casts give null and the command does nothing.
    QWidget* focus = QApplication::focusWidget();
    if (auto* regel = qobject_cast<QLineEdit*>(focus))
        (regel->*regelOpdracht)();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(focus))
        (memo->*memoOpdracht)();
}

} // namespace

// The dialogs and message boxes are kept in function members, and the commands call them through
// those members instead of directly.
TfrmMain::TfrmMain(QStringList argumenten, QWidget* parent)
    : QMainWindow(parent), m_document(std::make_unique<TProjectDocument>()),
      m_argumenten(std::move(argumenten)),
      m_toonBericht(qOverload<QWidget*, const TBericht&>(&ShowMessageDialog)),
      m_kiesOpenBestand(&KiesOpenBestand), m_kiesOpslaanBestand(&KiesOpslaanBestand),
      m_toonFout(&ToonFoutVenster), m_toonInfo([](QWidget* eigenaar) { ToonAbout(eigenaar); }) {
    setWindowIcon(Icoon(QStringLiteral("zelk")));
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    // A size in pixels does not grow with the screen's resolution setting, as a size in points
    // would.
    lettertype.setPixelSize(11);
    setFont(lettertype);

    // The order matters: BouwVenster puts these actions in the menus and the toolbar, the report
    // commands take the central widget that BouwVenster makes, and VerbindActies connects to
    // widgets, actions and document together.
    m_acties = MaakActies(this);
    BouwVenster();
    // The report commands get functions instead of values, so the check marks of the two report
    // options and the validity of the inputs are read at the moment a report is made.
    m_rapport = std::make_unique<TRapportCommandos>(TRapportOmgeving{
        *m_document, this, centralWidget(),
        [this](const TBericht& bericht) { return ToonBericht(bericht); },
        [this] { return ValidateInputs(); },
        [this] {
            if (m_grid)
                m_grid->BeeindigBewerken();
        },
        [this] { return m_acties.GrafiekenInRapport->isChecked(); },
        [this] { return m_acties.MaximaleBezettingInRapport->isChecked(); },
        [this](const QString& tekst) { statusBar()->showMessage(tekst); }});
    VerbindActies();

    // The page must know its project before ShowProject fills it. The calls after this bring a
    // window without a grid to a complete state; SetGridCommandos repeats the filling once there
    // is one.
    m_projectgegevens->SetProject(&Project());
    m_groepBalk->setCurrentIndex(static_cast<int>(TGroep::Projectgegevens));
    ClearInputs();
    ShowProject(true);
    UpdateViewForGroup();
    UpdateActions();
}

// Members are destroyed before the QMainWindow base deletes its child widgets, so without this the
// document would be gone while the pages still point into its project.
TfrmMain::~TfrmMain() {
    // The views read the project until they are gone, even while the window closes; they go
    // before it does.
    delete takeCentralWidget();
}

void TfrmMain::BouwVenster() {
    m_recenteBestanden = new QMenu(QStringLiteral("&Recente bestanden"), this);
    m_recenteBestanden->setObjectName(QStringLiteral("mnuRecenteBestanden"));
    m_recenteBestanden->menuAction()->setStatusTip(
        QStringLiteral("Een van de laatst geopende of opgeslagen projecten openen"));
    // Menus do not show tooltips by default, and here the tooltip holds the full path, while the
    // caption has just the file name.
    m_recenteBestanden->setToolTipsVisible(true);
    // Built anew each time it opens, so that a file removed meanwhile shows as missing.
    connect(m_recenteBestanden, &QMenu::aboutToShow, this, &TfrmMain::VulRecenteBestanden);
    BouwMenus(menuBar(), m_acties, m_recenteBestanden);

    auto* werkbalk = addToolBar(QStringLiteral("Werkbalk"));
    werkbalk->setObjectName(QStringLiteral("Werkbalk"));
    werkbalk->setIconSize(QSize(16, 16));
    werkbalk->setFixedHeight(30);
    BouwWerkbalk(werkbalk, m_acties);

    // Left: the group bar, one group open at a time.
    auto* links = new QWidget;
    links->setMinimumWidth(298);
    auto* linksIndeling = new QVBoxLayout(links);
    linksIndeling->setContentsMargins(0, 0, 0, 0);
    m_groepBalk = new QToolBox;
    m_groepBalk->setObjectName(QStringLiteral("grpbrMainForm"));
    linksIndeling->addWidget(m_groepBalk);

    m_projectgegevens = new TProjectgegevensPagina;
    auto* projectScroll = new QScrollArea;
    projectScroll->setWidget(m_projectgegevens);
    projectScroll->setWidgetResizable(true);
    projectScroll->setFrameShape(QFrame::NoFrame);

    // Makes an empty page with a layout. The window puts nothing in these three pages itself;
    // GridPlaatsen hands them out to be filled.
    auto maakPagina = [](const char* naam) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QLatin1String(naam));
        auto* indeling = new QVBoxLayout(pagina);
        indeling->setContentsMargins(4, 4, 4, 4);
        return pagina;
    };
    m_gebouwdefinitiePagina = maakPagina("RzGrpGebouwdefinitie");
    m_scenarioPagina = maakPagina("RzGrpScenarios");
    m_resultatenPagina = maakPagina("RzGrpResultaten");
    // The order of the four pages must equal the values of TGroep, because both OpenGroep methods
    // cast between page index and enum. A page inserted in between would make every later group
    // open the wrong page.
    m_groepBalk->addItem(projectScroll, Icoon(QStringLiteral("projectgegevens")),
                         QStringLiteral("Projectgegevens"));
    m_groepBalk->addItem(m_gebouwdefinitiePagina, Icoon(QStringLiteral("gebouwdefinitie")),
                         QStringLiteral("Gebouwdefinitie"));
    m_groepBalk->addItem(m_scenarioPagina, Icoon(QStringLiteral("scenarios")),
                         QStringLiteral("Scenario's"));
    m_groepBalk->addItem(m_resultatenPagina, Icoon(QStringLiteral("resultaten")),
                         QStringLiteral("Resultaten"));
    // The group bar puts each page in a scroll area of its own: Tab would stop on them and show
    // nothing. The inputs inside take the focus; the wheel still scrolls.
    for (QScrollArea* schuif : m_groepBalk->findChildren<QScrollArea*>())
        schuif->setFocusPolicy(Qt::NoFocus);

    // Right: the tab bar above the place of the stair-floor grid; together they are the tab
    // control that the views show or hide.
    auto* rechts = new QWidget;
    m_rechts = rechts;
    auto* rechtsIndeling = new QVBoxLayout(rechts);
    rechtsIndeling->setContentsMargins(0, 0, 0, 0);
    m_tabControl = new QWidget;
    m_tabControl->setObjectName(QStringLiteral("tbctrlGebouwdefScenarioResultaten"));
    auto* tabIndeling = new QVBoxLayout(m_tabControl);
    tabIndeling->setContentsMargins(0, 2, 0, 0);
    tabIndeling->setSpacing(0);
    m_tabs = new QTabBar;
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(true);
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    // Tab 0 belongs to the building definition for good, so scenario s, counted from 0, has tab s
    // + 1. VolgScenarioTabs, VerwijderScenarioTabs and UpdateActions count on this.
    m_tabs->addTab(QStringLiteral("Gebouwdefinitie"));
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    tabIndeling->addWidget(m_tabs);
    m_gridPlaats = new QWidget;
    m_gridPlaats->setObjectName(QStringLiteral("GridPlaats"));
    auto* gridIndeling = new QVBoxLayout(m_gridPlaats);
    gridIndeling->setContentsMargins(0, 0, 0, 0);
    m_resultatenPlaats = new QWidget;
    m_resultatenPlaats->setObjectName(QStringLiteral("ResultatenPlaats"));
    (new QVBoxLayout(m_resultatenPlaats))->setContentsMargins(0, 0, 0, 0);
    // Hidden until UpdateViewForGroup opens the results of a confirmed project.
    m_resultatenPlaats->hide();
    m_gridSplitter = new QSplitter(Qt::Vertical);
    m_gridSplitter->setObjectName(QStringLiteral("GridSplitter"));
    m_gridSplitter->setHandleWidth(5);
    m_gridSplitter->addWidget(m_gridPlaats);
    m_gridSplitter->addWidget(m_resultatenPlaats);
    // The grid cannot be dragged away to nothing, and through its stretch factor it gets the extra
    // height when the window grows.
    m_gridSplitter->setCollapsible(0, false);
    m_gridSplitter->setStretchFactor(0, 1);
    m_gridSplitter->setSizes({480, 360});
    // The signal comes from dragging the handle, not from setSizes, so the flag records a choice
    // of the user. From then on VerdeelResultatenRuimte leaves the division alone.
    connect(m_gridSplitter, &QSplitter::splitterMoved, this, [this] { m_resultatenVerdeeld = true; });
    tabIndeling->addWidget(m_gridSplitter, 1);
    rechtsIndeling->addWidget(m_tabControl);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setHandleWidth(5);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(links);
    splitter->addWidget(rechts);
    rechts->setMinimumWidth(50);
    // Extra width goes to the right side; the group bar keeps its width when the window is
    // enlarged.
    splitter->setStretchFactor(1, 1);
    // The panels' width; the grid keeps room for its caption column and several stairwells.
    splitter->setSizes({400, 614});
    setCentralWidget(splitter);

    m_contextMenu = MaakContextMenu(this, m_acties);
    statusBar()->setSizeGripEnabled(true);

    // Client area 1014 x 922 at the top-left of the screen, as far as the screen allows.
    const QRect beschikbaar = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    // The menu bar lies inside the window's own height, so its height is added to the 922 of the
    // client area.
    const int menuHoogte = menuBar()->sizeHint().height();
    // Both heights are capped in the same way. With 1366 x 728 available, the minimum height is
    // min(944, 688) = 688 and the window becomes 1014 x 688; without the cap on the minimum, the
    // window could not shrink to fit such a screen.
    setMinimumSize(700, qMin(944, beschikbaar.height() - 40));
    resize(qMin(1014, beschikbaar.width()), qMin(922 + menuHoogte, beschikbaar.height() - 40));
    move(beschikbaar.topLeft());
}

// Runs once, from the constructor. VervangProject swaps the project inside m_document and leaves
// the document object itself in place, so the connections to the document hold for every later
// project.
void TfrmMain::VerbindActies() {
    const TActies& a = m_acties;
    connect(a.FileNew, &QAction::triggered, this, &TfrmMain::Nieuw);
    connect(a.FileOpen, &QAction::triggered, this, &TfrmMain::Openen);
    connect(a.FileSave, &QAction::triggered, this, [this] { Opslaan(); });
    connect(a.FileSaveAs, &QAction::triggered, this, [this] { OpslaanAls(); });
    connect(a.PrintDlg, &QAction::triggered, this, [this] { m_rapport->Afdrukken(); });
    connect(a.FilePrintPreview, &QAction::triggered, this,
            [this] { m_rapport->Afdrukvoorbeeld(); });
    connect(a.RapportPdf, &QAction::triggered, this, [this] { m_rapport->OpslaanAlsPdf(); });
    connect(a.ExportTussenRes, &QAction::triggered, this, &TfrmMain::ExporteerTussenresultaten);
    connect(a.IfcImporteren, &QAction::triggered, this, [this] { TIfcImport::VoerUit(*this); });
    connect(a.FileExit, &QAction::triggered, this, &QWidget::close);
    connect(a.Knippen, &QAction::triggered, this, &TfrmMain::Knippen);
    connect(a.OngedaanMaken, &QAction::triggered, this, &TfrmMain::OngedaanMaken);
    connect(a.Opnieuw, &QAction::triggered, this, &TfrmMain::Opnieuw);
    QUndoStack& geschiedenis = m_document->Geschiedenis();
    // Both signals are needed: the index moves with each step and changes the captions, while the
    // clean state can also change without a move of the index and then affects the title.
    connect(&geschiedenis, &QUndoStack::indexChanged, this, &TfrmMain::WerkGeschiedenisActiesBij);
    connect(&geschiedenis, &QUndoStack::cleanChanged, this, &TfrmMain::WerkGeschiedenisActiesBij);
    connect(m_document.get(), &TProjectDocument::Gewijzigd, this, &TfrmMain::OpDocumentGewijzigd);
    connect(m_projectgegevens, &TProjectgegevensPagina::Bewerkt, m_document.get(),
            &TProjectDocument::Vastleggen);
    // Leaving a field for another part of the window ends its typing: what it committed is a
    // step of its own. A menu, a dialog or another program taking the focus for a moment is
    // no leaving.
    connect(qApp, &QApplication::focusChanged, m_document.get(),
            [this](const QWidget* oud, const QWidget* nieuw) {
                // When another program takes the focus, `nieuw` is null, and a dialog is a
                // window() of its own, so neither ends the typing.
                if (oud && nieuw && oud->window() == this && nieuw->window() == this)
                    m_document->SluitSamenvoegen();
            });
    // No signal has come yet, so the first call is made by hand to set the captions, the enabled
    // state and the title.
    WerkGeschiedenisActiesBij();
    connect(a.Kopieren, &QAction::triggered, this, &TfrmMain::Kopieren);
    connect(a.Plakken, &QAction::triggered, this, &TfrmMain::Plakken);
    // The grid is looked up when the action is triggered, not when it is connected, because the
    // constructor runs before SetGridCommandos.
    auto naarGrid = [this](QAction* actie, auto opdracht) {
        connect(actie, &QAction::triggered, this, [this, opdracht] {
            if (m_grid)
                opdracht(*m_grid);
        });
    };
    naarGrid(a.TrappenhuisToevoegen, [](IGridCommandos& g) { g.TrappenhuisToevoegen(); });
    naarGrid(a.TrappenhuisVerwijderen, [](IGridCommandos& g) { g.TrappenhuisVerwijderen(); });
    naarGrid(a.ScenarioToevoegen, [](IGridCommandos& g) { g.ScenarioToevoegen(); });
    naarGrid(a.ScenarioDupliceren, [](IGridCommandos& g) { g.ScenarioDupliceren(); });
    naarGrid(a.ScenariosPerVerdieping, [](IGridCommandos& g) { g.ScenariosPerVerdieping(); });
    naarGrid(a.ScenarioVerwijderen, [](IGridCommandos& g) { g.ScenarioVerwijderen(); });
    naarGrid(a.TrapVerdBedreigd, [](IGridCommandos& g) { g.ZetStatus(status::Bedreigd); });
    naarGrid(a.TrapVerdBeinvloed, [](IGridCommandos& g) { g.ZetStatus(status::Beinvloed); });
    naarGrid(a.TrapVerdGeenDreiging, [](IGridCommandos& g) { g.ZetStatus(status::Geen); });
    connect(a.ProjectgegevensOpenen, &QAction::triggered, this,
            [this] { OpenGroep(TGroep::Projectgegevens); });
    connect(a.GebouwdefOpenen, &QAction::triggered, this,
            [this] { OpenGroep(TGroep::Gebouwdefinitie); });
    connect(a.ScenariosOpenen, &QAction::triggered, this, [this] { OpenGroep(TGroep::Scenarios); });
    connect(a.ResultatenOpenen, &QAction::triggered, this,
            [this] { OpenGroep(TGroep::Resultaten); });
    // The check mark is set before toggled is connected, so restoring the stored setting does not
    // write it back.
    a.GrafiekenInRapport->setChecked(::GrafiekenInRapport());
    connect(a.GrafiekenInRapport, &QAction::toggled, this, [](bool aan) { SetGrafiekenInRapport(aan); });
    a.MaximaleBezettingInRapport->setChecked(::MaximaleBezettingInRapport());
    connect(a.MaximaleBezettingInRapport, &QAction::toggled, this,
            [](bool aan) { SetMaximaleBezettingInRapport(aan); });
    connect(a.Help, &QAction::triggered, this, &TfrmMain::ToonHelp);
    connect(a.Info, &QAction::triggered, this, &TfrmMain::ToonInfo);

    // Connected after BouwVenster has filled both bars; adding the first page and the first tab
    // there changes the current index and would otherwise run these handlers on a half-built
    // window.
    connect(m_groepBalk, &QToolBox::currentChanged, this, &TfrmMain::OpGroepGewijzigd);
    connect(m_tabs, &QTabBar::currentChanged, this, &TfrmMain::OpTabGewijzigd);
    connect(m_tabs, &QWidget::customContextMenuRequested, this, &TfrmMain::ToonContextMenu);
}

// ---- The project ----

TProject& TfrmMain::Project() {
    return m_document->Project();
}

void TfrmMain::VervangProject(std::unique_ptr<TProject> nieuw) {
    // A null pointer stands for an empty project, so the document is never left without one by
    // this call.
    if (!nieuw)
        nieuw = std::make_unique<TProject>();
    // Editing ends while the old project is still there, since an open cell editor belongs to that
    // project.
    if (m_grid)
        m_grid->BeeindigBewerken();
    // The views point at the project and let go of it while they follow the signal (a
    // cleared selection is still handled on the old project): it goes only after that.
    // A message about the project that goes (where its export went) would be read as being
    // about the next one.
    statusBar()->clearMessage();
    const std::unique_ptr<TProject> oud = m_document->Vervang(std::move(nieuw));
}

// Refills everything from the project that is already open. The view goes before the actions,
// because UpdateViewForGroup may select another tab with signals blocked and UpdateActions reads
// the selected tab.
void TfrmMain::WerkWeergavenBij() {
    ClearInputs();
    ShowProject(true);
    UpdateViewForGroup();
    UpdateActions();
}

// Calls may nest and are counted: the first one switches painting off. After two suspensions and
// one resumption the count is 1 and the window still does not paint.
void TfrmMain::SchortHertekenenOp() {
    if (m_hertekenenOpgeschort++ == 0)
        setUpdatesEnabled(false);
}

// The resumption that brings the count to 0 switches painting on again. One without a matching
// suspension finds 0 and changes nothing, so the count cannot become negative.
void TfrmMain::HervatHertekenen() {
    if (m_hertekenenOpgeschort > 0 && --m_hertekenenOpgeschort == 0)
        setUpdatesEnabled(true);
}

// ---- Groups and tabs ----

TGroep TfrmMain::OpenGroep() const {
    return static_cast<TGroep>(m_groepBalk->currentIndex());
}

// Goes through the group bar, so a real change runs OpGroepGewijzigd. Opening the group that is
// already open gives no signal; callers that need a refresh in that case must call
// UpdateViewForGroup themselves.
void TfrmMain::OpenGroep(TGroep groep) {
    m_groepBalk->setCurrentIndex(static_cast<int>(groep));
}

int TfrmMain::GeselecteerdeTab() const {
    return m_tabs->currentIndex();
}

// Brings the number and names of the tabs in line with the project, keeping the tabs that can
// stay. With 3 scenarios and 2 tabs, two are added to make 4, and tabs 1 to 3 get the scenario
// names. An unconfirmed project counts as 0 scenarios and keeps just tab 0.
void TfrmMain::VolgScenarioTabs() {
    const TProject& project = Project();
    const int scenarios = project.Bevestigd() ? project.Gebouw().AantalScenarios() : 0;
    const int voor = m_tabs->currentIndex();
    {
        // Without the blocker, each removal that moves the selection would reach the grid while
        // tabs and scenarios do not match yet. One call after the block makes up for it.
        const QSignalBlocker stil(m_tabs);
        while (m_tabs->count() > scenarios + 1)
            m_tabs->removeTab(m_tabs->count() - 1);
        // A new tab shows only where scenario tabs show.
        const TGroep groep = OpenGroep();
        while (m_tabs->count() < scenarios + 1) {
            const int tab = m_tabs->addTab(QString());
            m_tabs->setTabVisible(tab, groep == TGroep::Scenarios || groep == TGroep::Resultaten);
        }
        for (int s = 0; s < scenarios; ++s) {
            const QString naam = QString::fromStdString(project.Gebouw().Scenario(s).Naam());
            if (m_tabs->tabText(s + 1) != naam)
                m_tabs->setTabText(s + 1, naam);
        }
    }
    // The selected tab went with its scenario: the grid shows the one now selected.
    if (m_tabs->currentIndex() != voor)
        OpTabGewijzigd(m_tabs->currentIndex());
}

// Signals are not blocked here, so a change of tab runs OpTabGewijzigd and the grid follows.
void TfrmMain::KiesTab(int tab) {
    m_tabs->setCurrentIndex(tab);
}

int TfrmMain::AantalTabs() const {
    return m_tabs->count();
}

TGridPlaatsen TfrmMain::GridPlaatsen() const {
    return {m_gebouwdefinitiePagina, m_scenarioPagina, m_resultatenPagina, m_gridPlaats,
            m_resultatenPlaats, m_contextMenu, statusBar()};
}

// This method can enable the two actions but not disable them, and UpdateActions leaves both
// alone, so once enabled they stay so here.
void TfrmMain::KlembordActiesAan(bool plakken) {
    m_acties.Kopieren->setEnabled(true);
    if (plakken)
        m_acties.Plakken->setEnabled(true);
}

// The grid gets the height it asks for, up to three fifths of the total, so the results keep at
// least two fifths. Of 800, a grid asking 300 gets 300 and leaves 500; one asking 700 gets 480 and
// leaves 320.
void TfrmMain::ZetGridSplitsing(int totaal, int gridHoogte) {
    const int boven = std::min(gridHoogte, totaal * 3 / 5);
    m_gridSplitter->setSizes({boven, totaal - boven});
}

// Does nothing once the user has dragged the handle, or while the splitter is not visible. The
// handle takes room too, so it is left out: a splitter 805 high with its handle of 5 divides 800.
void TfrmMain::VerdeelResultatenRuimte(int gridHoogte) {
    if (!m_resultatenVerdeeld && m_gridSplitter->isVisible())
        ZetGridSplitsing(m_gridSplitter->height() - m_gridSplitter->handleWidth(), gridHoogte);
}

void TfrmMain::VerwijderScenarioTabs() {
    const QSignalBlocker stil(m_tabs);
    // Tab 0 is hidden in the scenario and result groups, so it is shown before it is selected.
    // With tab 0 selected, removing the others from the end does not move the selection.
    m_tabs->setTabVisible(0, true);
    m_tabs->setCurrentIndex(0);
    while (m_tabs->count() > 1)
        m_tabs->removeTab(m_tabs->count() - 1);
}

// Asks whether the tab control itself was hidden, not whether it can be seen now; isVisible would
// be false as long as the window is not shown.
bool TfrmMain::TabControlZichtbaar() const {
    return !m_tabControl->isHidden();
}

// Null detaches the grid; then there is nothing to refill and just the actions are brought up to
// date.
void TfrmMain::SetGridCommandos(IGridCommandos* grid) {
    m_grid = grid;
    // A grid that arrives after the window was filled shows the open project like the rest.
    if (m_grid)
        WerkWeergavenBij();
    else
        UpdateActions();
}

// ---- View switching ----

void TfrmMain::UpdateViewForGroup() {
    // Derives what is visible from the open group and the confirmed state alone, so it can be
    // called at any time and as often as needed; Activeer does so on each activation.
    const TGroep groep = OpenGroep();
    const bool bevestigd = Project().Bevestigd();
    {
    // Showing, hiding and selecting tabs below would each run OpTabGewijzigd. The grid is told
    // once instead, at the end, when the tab bar is in its final state.
    const QSignalBlocker stil(m_tabs);
    switch (groep) {
    case TGroep::Projectgegevens:
        m_tabControl->hide();
        break;
    case TGroep::Gebouwdefinitie:
        if (bevestigd) {
            m_tabControl->show();
            // Tab 0 is shown and selected before the scenario tabs are hidden, so the bar does not
            // have to pick a replacement for a selected tab that disappears.
            m_tabs->setTabVisible(0, true);
            m_tabs->setCurrentIndex(0);
            for (int t = 1; t < m_tabs->count(); ++t)
                m_tabs->setTabVisible(t, false);
        } else {
            m_tabControl->hide();
        }
        break;
    case TGroep::Scenarios:
    case TGroep::Resultaten:
        if (bevestigd) {
            m_tabControl->show();
            for (int t = 1; t < m_tabs->count(); ++t)
                m_tabs->setTabVisible(t, true);
            // Coming from the building definition, tab 0 is selected and tab 1 takes over; coming
            // from another scenario view with tab 3 selected, tab 3 stays. This goes before tab 0
            // is hidden, for the same reason as above.
            if (m_tabs->currentIndex() < 1 && m_tabs->count() > 1)
                m_tabs->setCurrentIndex(1);
            m_tabs->setTabVisible(0, false);
        } else {
            m_tabControl->hide();
        }
        break;
    }
    }
    // The grid has nothing to show beside the project data; their long texts get the room.
    m_rechts->setVisible(groep != TGroep::Projectgegevens);
    const bool resultaten = groep == TGroep::Resultaten && bevestigd;
    // The division is looked at just when the results pane appears, so repeated calls leave it as
    // it is. The largest int as grid height means the full three fifths: a height of 500 gives 300
    // and 200. The lower bound of 2 gives 1 and 1 when there is no height yet, where 0 would give
    // both panes nothing.
    if (resultaten && m_resultatenPlaats->isHidden()) {
        m_resultatenPlaats->show();
        // A splitter gives a child that was hidden when it was laid out no room at all.
        if (m_gridSplitter->sizes().value(1) < m_resultatenPlaats->minimumSizeHint().height())
            ZetGridSplitsing(std::max(m_gridSplitter->height(), 2),
                             std::numeric_limits<int>::max());
    } else if (!resultaten) {
        m_resultatenPlaats->hide();
    }
    if (m_grid)
        m_grid->UpdateViewForGroup(groep);
}

// Runs after the group bar has switched, so a group that may not be opened has to be turned back
// instead of prevented.
void TfrmMain::OpGroepGewijzigd(int index) {
    if (index < 0)
        return;
    const TGroep groep = static_cast<TGroep>(index);
    // Editing ends before the views change and before ValidateInputs below judges the inputs.
    if (m_grid)
        m_grid->BeeindigBewerken();
    UpdateViewForGroup();
    UpdateActions();
    // Sent before the inputs are checked, so a listener also hears of a group that is turned back
    // a moment later.
    emit GroepGeopend(groep);
    if (!Project().Bevestigd())
        return;
    // The building definition cannot be left while one of its inputs is out of range.
    if (groep != TGroep::Gebouwdefinitie && !ValidateInputs()) {
        // This calls the handler again from within itself. That inner run is for the building
        // definition, passes the test above and informs the grid; the return then keeps the outer
        // run from reporting the refused group to the grid as opened.
        OpenGroep(TGroep::Gebouwdefinitie);
        return;
    }
    if (m_grid)
        m_grid->GroepGeopend(groep);
}

void TfrmMain::OpTabGewijzigd(int tab) {
    if (tab < 0)
        return;
    const TGroep groep = OpenGroep();
    if (m_grid)
        m_grid->BeeindigBewerken();
    // In the other two groups no scenario tab is shown, so a change of tab has nothing to say to
    // the grid.
    if (m_grid && (groep == TGroep::Scenarios || groep == TGroep::Resultaten))
        m_grid->TabGewijzigd(groep, tab);
    UpdateActions();
}

// Without a grid there are no building inputs to refuse, so saving, opening and printing are not
// held up.
bool TfrmMain::ValidateInputs() {
    return m_grid ? m_grid->ValidateInputs() : true;
}

// Starts from a fixed state, with the general commands on and the commands on building and
// scenarios off, and then switches on what the open group allows. An early return therefore leaves
// the building and scenario commands disabled.
void TfrmMain::UpdateActions() {
    const TActies& a = m_acties;
    for (QAction* actie :
         {a.ProjectgegevensOpenen, a.GebouwdefOpenen, a.ScenariosOpenen, a.ResultatenOpenen,
          a.FileNew, a.FileOpen, a.FileSave, a.FileSaveAs, a.PrintDlg, a.FilePrintPreview,
          a.RapportPdf, a.Help})
        actie->setEnabled(true);
    for (QAction* actie :
         {a.TrappenhuisToevoegen, a.TrappenhuisVerwijderen, a.ScenarioToevoegen, a.ScenarioDupliceren,
          a.ScenariosPerVerdieping, a.ScenarioVerwijderen, a.TrapVerdBedreigd, a.TrapVerdBeinvloed, a.TrapVerdGeenDreiging})
        actie->setEnabled(false);

    // An unconfirmed project has no building to work on, so the hints, the export and the group
    // commands below all depend on this.
    const bool bevestigd = Project().Bevestigd();
    // A disabled command says why, so that it does not look broken.
    const bool eersteScenario = bevestigd && GeselecteerdeTab() == 1;
    ZetHint(a.ScenarioVerwijderen,
            eersteScenario ? QStringLiteral("Scenario verwijderen | Het eerste scenario kan niet "
                                            "worden verwijderd")
                           : QStringLiteral("Scenario verwijderen | Het geselecteerde scenario "
                                            "verwijderen"));
    ZetHint(a.ScenariosPerVerdieping,
            ScenariosPerVerdiepingHint(bevestigd && m_grid && OpenGroep() == TGroep::Scenarios));
    a.ExportTussenRes->setVisible(bevestigd);
    a.ExportTussenRes->setEnabled(bevestigd);
    // The building is read from here on, which needs a confirmed project, and the selection is
    // asked of the grid, which must exist.
    if (!m_grid || !bevestigd)
        return;
    const TGebouw& gebouw = Project().Gebouw();
    // The limit on stairwells decides both the hint and the enabled state, so a disabled command
    // also tells the maximum.
    const bool ruimte = gebouw.KanTrappenhuisToevoegen();
    ZetHint(a.TrappenhuisToevoegen,
            ruimte ? QStringLiteral("Trappenhuis toevoegen | Een nieuw trappenhuis toevoegen")
                   : QStringLiteral("Trappenhuis toevoegen | Een gebouw heeft ten hoogste %1 "
                                    "trappenhuizen")
                         .arg(projectgrenzen::MaxTrappenhuizen));
    switch (OpenGroep()) {
    case TGroep::Gebouwdefinitie:
        a.TrappenhuisToevoegen->setEnabled(ruimte);
        // At least one stairwell must remain, and the selection must lie in a single column so
        // that it is clear which one goes.
        a.TrappenhuisVerwijderen->setEnabled(gebouw.AantalTrappenhuizen() > 1 &&
                                             m_grid->Selectie().OneColumn);
        break;
    case TGroep::Scenarios:
        for (QAction* actie :
             {a.ScenarioToevoegen, a.ScenarioDupliceren, a.ScenariosPerVerdieping, a.TrapVerdBedreigd,
              a.TrapVerdBeinvloed,
              a.TrapVerdGeenDreiging})
            actie->setEnabled(true);
        // With three scenarios the command is off on tab 1 and on for tabs 2 and 3; with one
        // scenario it is off altogether.
        a.ScenarioVerwijderen->setEnabled(gebouw.AantalScenarios() > 1 && !eersteScenario);
        break;
    // The project data and the results change neither stairwells nor scenarios, so their commands
    // stay disabled.
    default:
        break;
    }
}

// ---- Filling the views ----

void TfrmMain::ClearInputs() {
    const TOpgeschort stil(*this);
    m_projectgegevens->Leeg();
    // Also puts the selection back on tab 0; UpdateViewForGroup has to follow to choose the right
    // tab for the open group.
    VerwijderScenarioTabs();
    if (m_grid)
        m_grid->ClearInputs();
}

// With `metIndeling` the tabs are also matched to the scenarios, as a new or newly opened project
// needs. Saving passes false: the project keeps its scenarios and the selected tab is left alone.
void TfrmMain::ShowProject(bool metIndeling) {
    const TOpgeschort stil(*this);
    m_projectgegevens->Toon(Project());
    if (metIndeling)
        VolgScenarioTabs();
    if (m_grid)
        m_grid->ShowProject(metIndeling);
}

QStringList TfrmMain::BerekenAlleScenarios() {
    return ScenariosDoorrekenen(Project());
}

// ---- Project commands ----

int TfrmMain::ToonBericht(const TBericht& bericht) {
    return m_toonBericht(this, bericht);
}

bool TfrmMain::MagVervangen(const QString& pad) {
    // Another project chosen by a slip of the mouse would be lost without a word; the file
    // this project came from is replaced as Opslaan does.
    if (!QFileInfo::exists(pad) ||
        (!m_document->Bestand().isEmpty() &&
         IsZelfdeBestand(TProjectDocument::Bestandsnaam(pad),
                         TProjectDocument::Bestandsnaam(m_document->Bestand()))))
        return true;
    // "Ja" is the first button and gives 0; every other result counts as a refusal, and OpslaanAls
    // then stops without writing.
    return ToonBericht({berichticoon::Waarschuwing,
                        QStringLiteral("Opslaan als"),
                        QStringLiteral("Het bestand %1 bestaat al.$Wilt u het vervangen?")
                            .arg(QDir::toNativeSeparators(pad)),
                        {QStringLiteral("Ja"), QStringLiteral("Nee")},
                        1,
                        1,
                        0,
                        1}) == 0;
}

// Returns 0 when the project was saved, 1 when the user does not want to save, and -1 when the
// action that asked must not go on. "Ja" followed by a cancelled file dialog gives -1, because
// Opslaan returns false. Callers need to test for -1 alone.
int TfrmMain::VraagOpslaan(const QString& vraag) {
    const int keuze =
        ToonBericht({berichticoon::Vraag,
                     QLatin1String(Applicatietitel),
                     vraag,
                     {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren")},
                     2,
                     0,
                     0,
                     2});
    if (keuze == 0)
        return Opslaan() ? 0 : -1;
    return keuze == 1 ? 1 : -1;
}

int TfrmMain::AskSaveFirst() {
    return VraagOpslaan(QStringLiteral("Wilt u het huidige project eerst opslaan?"));
}

void TfrmMain::Nieuw() {
    // A project without changes is replaced without a question, since AskSaveFirst is reached just
    // when IsGewijzigd is true.
    if (m_document->IsGewijzigd() && AskSaveFirst() == -1)
        return;
    NieuwProject(std::make_unique<TProject>());
}

void TfrmMain::NieuwProject(std::unique_ptr<TProject> project) {
    // The old project is still open here, so OpGroepGewijzigd can turn this switch back to the
    // building definition when one of its inputs is out of range. That is why the group is opened
    // again after the new project is in place.
    OpenGroep(TGroep::Projectgegevens);
    VervangProject(std::move(project));
    // An empty file name marks the project as not saved yet: Opslaan then goes to OpslaanAls and
    // the title reads "Naamloos".
    m_document->SetBestand(QString());
    ClearInputs();
    ShowProject(true);
    OpenGroep(TGroep::Projectgegevens);
    // Called explicitly because the line above gives no signal when the project data was already
    // the open group.
    UpdateViewForGroup();
    UpdateActions();
    m_document->BeginGeschiedenis();
    // The title comes last, since it shows both the file name and the modified state set above.
    WerkTitelBij();
}

void TfrmMain::Openen() {
    if (m_document->IsGewijzigd() && AskSaveFirst() == -1)
        return;
    const QString pad = m_kiesOpenBestand(this, Map(m_document->Bestand()));
    // An out-of-range input of the open project stops the opening even after a file was chosen.
    if (pad.isEmpty() || !ValidateInputs())
        return;
    OpenProjectFile(pad);
}

// Does not ask about unsaved changes: Openen and OpenRecentBestand have done so before, and
// Activeer calls it at the first activation. A new caller must ask for itself.
bool TfrmMain::OpenProjectFile(const QString& pad) {
    // Read into a fresh project and switch only when it succeeded, so that a damaged file
    // leaves the open project exactly as it was.
    QString fout;
    std::unique_ptr<TProject> nieuw = TProjectDocument::LeesBestand(pad, fout);
    if (!nieuw) {
        m_toonFout(this, fout);
        return false;
    }
    OpenGroep(TGroep::Projectgegevens);
    VervangProject(std::move(nieuw));
    m_document->SetBestand(pad);
    // Added after a successful read, so a file that could not be opened does not enter the list
    // through this path.
    TRecenteBestanden::Voeg(pad);
    ClearInputs();
    ShowProject(true);
    UpdateViewForGroup();
    UpdateActions();
    m_document->BeginGeschiedenis();
    WerkTitelBij();
    return true;
}

// Shared by Opslaan and OpslaanAls. The error is shown here, so they can return false without a
// message of their own.
bool TfrmMain::SchrijfNaar(const QString& pad) {
    QString fout;
    if (!m_document->SchrijfBestand(pad, fout)) {
        m_toonFout(this, fout);
        return false;
    }
    TRecenteBestanden::Voeg(pad);
    return true;
}

bool TfrmMain::Opslaan() {
    // Nothing is written while an input is refused. VraagOpslaan then returns -1, so closing the
    // window or opening another project stops as well.
    if (!ValidateInputs())
        return false;
    if (m_document->Bestand().isEmpty())
        return OpslaanAls();
    if (!SchrijfNaar(m_document->Bestand()))
        return false;
    m_document->BeginGeschiedenis();
    WerkTitelBij();
    ShowProject(false);
    return true;
}

bool TfrmMain::OpslaanAls() {
    const QString pad = m_kiesOpslaanBestand(this, Map(m_document->Bestand()));
    // Tested from left to right: a cancelled dialog ends it quietly, and the question about
    // replacing a file is not put for a project that cannot be saved anyway.
    if (pad.isEmpty() || !ValidateInputs() || !MagVervangen(pad))
        return false;
    if (!SchrijfNaar(pad))
        return false;
    m_document->BeginGeschiedenis();
    WerkTitelBij();
    ShowProject(false);
    return true;
}

QString ExportMelding(int aantal, const QString& map) {
    const QString waar = QDir::toNativeSeparators(map);
    if (aantal == 0)
        return QStringLiteral("Geen bestanden geschreven in %1").arg(waar);
    // One file gives "1 bestand geschreven in ..." and three give "3 bestanden geschreven in ...".
    // The word and the folder go into one arg call, so a "%1" in the folder name is not taken for
    // a place to fill in.
    return QStringLiteral("%1 %2 geschreven in %3")
        .arg(aantal)
        .arg(aantal == 1 ? QStringLiteral("bestand") : QStringLiteral("bestanden"), waar);
}

void TfrmMain::ExporteerTussenresultaten() {
    if (!Project().Bevestigd())
        return;
    // The files are named after the project file and written beside it; a project without a
    // file would put them wherever the program happened to be started.
    if (m_document->Bestand().isEmpty()) {
        const int keuze = ToonBericht(
            {berichticoon::Informatie,
             QLatin1String(Applicatietitel),
             QStringLiteral("De tussenresultaten worden naast het projectbestand opgeslagen.$"
                            "Sla het project eerst op."),
             {QStringLiteral("Opslaan"), QStringLiteral("Annuleren")},
             1,
             0,
             0,
             1});
        // Goes on just after "Opslaan" and a save that succeeded, because the export below needs
        // the file's name and folder.
        if (keuze != 0 || !OpslaanAls())
            return;
    }
    // All scenarios are calculated before the export reads the building, so the files do not
    // depend on which results the user has looked at.
    BerekenAlleScenarios();
    std::vector<std::string> geschreven;
    ::ExporteerTussenresultaten(
        Project().Gebouw(), TProjectDocument::Bestandsnaam(m_document->Bestand()),
        [this](const std::string& titel, const std::string& tekst) {
            ToonBericht({berichticoon::Waarschuwing,
                         QString::fromStdString(titel),
                         QString::fromStdString(tekst),
                         {QStringLiteral("OK")},
                         -1,
                         0,
                         0,
                         0});
        },
        &geschreven);
    // The calculation above renewed the results in the project, so the document reports them as
    // changed.
    m_document->Meld(TWijziging::Resultaten);
    statusBar()->showMessage(ExportMelding(static_cast<int>(geschreven.size()),
                                           QFileInfo(m_document->Bestand()).absolutePath()));
}

void TfrmMain::ToonHelp() {
    THelp::ToonInhoud(this);
}

void TfrmMain::ToonInfo() {
    if (m_toonInfo)
        m_toonInfo(this);
}

// ---- Clipboard ----

// The grid marks the cells it copies, so that whether the clipboard holds cells is a fact
// about the clipboard: text copied afterwards, here or in another program, is text again.
bool TfrmMain::GridCopied() const {
    return KlembordHoudtGridCellen();
}

void TfrmMain::Kopieren() {
    // The grid goes first: when it has the focus, copying means its selected cells. In all other
    // cases the command goes to the focused text field.
    if (m_grid && m_grid->GridHeeftFocus()) {
        m_grid->KopieerSelectie();
        return;
    }
    OpTekstinvoer(&QLineEdit::copy, &QPlainTextEdit::copy);
}

void TfrmMain::Plakken() {
    if (m_grid && m_grid->GridHeeftFocus()) {
        m_grid->PlakKlembord();
        return;
    }
    // Cells copied from the grid are no text for any input field, the grid's own cell
    // editors included; the fields refuse them the same way for their own keys and menus.
    if (GridCopied())
        return;
    OpTekstinvoer(&QLineEdit::paste, &QPlainTextEdit::paste);
}

// Unlike copying and pasting, cutting has no route to the grid; it reaches a focused text field
// and nothing else.
void TfrmMain::Knippen() {
    OpTekstinvoer(&QLineEdit::cut, &QPlainTextEdit::cut);
}

// ---- Undo and redo ----

void TfrmMain::OngedaanMaken() {
    // An open cell editor or a refused panel value belongs to the state being left.
    if (m_grid)
        m_grid->BeeindigBewerken();
    // A refused input stops the undo, so the user can correct it first.
    if (!ValidateInputs())
        return;
    m_document->Geschiedenis().undo();
}

void TfrmMain::Opnieuw() {
    if (m_grid)
        m_grid->BeeindigBewerken();
    // Redo follows the same steps as undo: editing ended, inputs accepted, and then the move
    // through the history.
    if (!ValidateInputs())
        return;
    m_document->Geschiedenis().redo();
}

void TfrmMain::VulRecenteBestanden() {
    // Clearing also deletes the entries of the previous time, together with their connections.
    m_recenteBestanden->clear();
    const QStringList lijst = TRecenteBestanden::Lijst();
    bool ontbrekend = false;
    int nummer = 0;
    for (const QString& pad : lijst) {
        ++nummer;
        const bool bestaat = QFileInfo::exists(pad);
        // Remembers whether at least one file is missing; the command that removes missing files
        // is enabled just in that case.
        ontbrekend = ontbrekend || !bestaat;
        QString naam = QFileInfo(pad).fileName();
        // In a menu caption a single "&" marks the access key, so one in a file name is doubled.
        // As third entry, "a&b.zlk" becomes "&3 a&&b.zlk" and shows as "3 a&b.zlk".
        naam.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Access keys 1 to 8, as in every program with such a list.
        QAction* actie = m_recenteBestanden->addAction(
            QStringLiteral("&%1 %2%3").arg(nummer).arg(
                naam, bestaat ? QString() : QStringLiteral(" (niet gevonden)")));
        actie->setToolTip(QDir::toNativeSeparators(pad));
        actie->setStatusTip(QDir::toNativeSeparators(pad));
        // A missing file stays in the list but cannot be chosen.
        actie->setEnabled(bestaat);
        // The path is captured by value, because `pad` refers to an element of a list that is gone
        // when the user clicks.
        connect(actie, &QAction::triggered, this, [this, pad] { OpenRecentBestand(pad); });
    }
    if (lijst.isEmpty()) {
        // An empty list gets one disabled line and no commands to tidy it.
        m_recenteBestanden->addAction(QStringLiteral("(geen)"))->setEnabled(false);
        return;
    }
    m_recenteBestanden->addSeparator();
    QAction* opruimen =
        m_recenteBestanden->addAction(QStringLiteral("Niet gevonden bestanden verwijderen"));
    opruimen->setStatusTip(
        QStringLiteral("De bestanden die niet meer bestaan uit deze lijst verwijderen"));
    opruimen->setEnabled(ontbrekend);
    // The menu need not be refreshed after this or after clearing the list; it is filled again
    // from the stored list when it next opens.
    connect(opruimen, &QAction::triggered, this, [] { TRecenteBestanden::VerwijderOntbrekende(); });
    QAction* wissen = m_recenteBestanden->addAction(QStringLiteral("Lijst wissen"));
    wissen->setStatusTip(QStringLiteral("Alle bestanden uit deze lijst verwijderen"));
    connect(wissen, &QAction::triggered, this, [] { TRecenteBestanden::Wis(); });
}

// Asks the same questions as Openen before it replaces the project; just the file dialog is left
// out.
void TfrmMain::OpenRecentBestand(const QString& pad) {
    if (m_document->IsGewijzigd() && AskSaveFirst() == -1)
        return;
    if (!ValidateInputs())
        return;
    OpenProjectFile(pad);
}

void TfrmMain::WerkTitelBij() {
    const QString& bestand = m_document->Bestand();
    QString naam = bestand.isEmpty() ? QStringLiteral("Naamloos") : QFileInfo(bestand).fileName();
    // "[*]" is the marker's place holder; one in the file name itself is doubled to stay text.
    naam.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowFilePath(bestand);
    setWindowTitle(QStringLiteral("%1[*] - %2 %3")
                       .arg(naam, QLatin1String(ProductNaam), QLatin1String(VersieTekst)));
    // Shows or hides the modified mark at the "[*]" of the title: "huis.zlk*" with changes,
    // "huis.zlk" without.
    setWindowModified(m_document->IsGewijzigd());
}

// Connected to the index and the clean state of the history, so after each step the title, the
// captions and the enabled state agree with it.
void TfrmMain::WerkGeschiedenisActiesBij() {
    WerkTitelBij();
    const QUndoStack& geschiedenis = m_document->Geschiedenis();
    const TActies& a = m_acties;
    a.OngedaanMaken->setEnabled(geschiedenis.canUndo());
    a.Opnieuw->setEnabled(geschiedenis.canRedo());
    const QString terug = geschiedenis.undoText();
    const QString vooruit = geschiedenis.redoText();
    // The step's own text is added when there is one. With "Plakken" the caption becomes
    // "&Ongedaan maken: Plakken" and the status text "Plakken ongedaan maken".
    a.OngedaanMaken->setText(terug.isEmpty() ? QStringLiteral("&Ongedaan maken")
                                             : QStringLiteral("&Ongedaan maken: %1").arg(terug));
    a.OngedaanMaken->setStatusTip(terug.isEmpty()
                                      ? QStringLiteral("Niets om ongedaan te maken")
                                      : QStringLiteral("%1 ongedaan maken").arg(terug));
    // text() returns a copy, so removing the "&" for the tooltip leaves the access key in the
    // caption itself.
    a.OngedaanMaken->setToolTip(a.OngedaanMaken->text().remove(u'&'));
    a.Opnieuw->setText(vooruit.isEmpty() ? QStringLiteral("Opn&ieuw")
                                         : QStringLiteral("Opn&ieuw: %1").arg(vooruit));
    a.Opnieuw->setStatusTip(vooruit.isEmpty() ? QStringLiteral("Niets om opnieuw te doen")
                                              : QStringLiteral("%1 opnieuw doen").arg(vooruit));
    a.Opnieuw->setToolTip(a.Opnieuw->text().remove(u'&'));
}

void TfrmMain::OpDocumentGewijzigd(TWijzigingen soort, const QObject* bron) {
    if (soort & (TWijziging::Scenarios | TWijziging::Indeling))
        VolgScenarioTabs();
    // The page the user types in already shows what they typed.
    if ((soort & TWijziging::Projectgegevens) && bron != m_projectgegevens)
        m_projectgegevens->Toon(Project());
    // Done for every kind of change, since the number of scenarios or stairwells and the confirmed
    // state may all affect what is enabled.
    UpdateActions();
    WerkTitelBij();
}

void TfrmMain::ToonContextMenu(const QPoint& positie) {
    // The signal gives the position within the tab bar, while popup expects a position on the
    // screen.
    m_contextMenu->popup(m_tabs->mapToGlobal(positie));
}

// ---- Activation and closing ----

bool TfrmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Activeer();
    return QMainWindow::event(event);
}

// The first part runs each time the window becomes active; the part after the flag runs once, at
// the first activation.
void TfrmMain::Activeer() {
    if (m_grid)
        m_grid->Geactiveerd();
    UpdateViewForGroup();
    UpdateActions();
    if (m_eersteActiveringGedaan)
        return;
    // Set before the file is opened: an error message from OpenProjectFile takes the activation
    // away and gives it back when it closes, and without the flag the opening would then start
    // again.
    m_eersteActiveringGedaan = true;
    // The splash goes first: it stays on top and would hide a message about the file.
    if (m_sluitSplash) {
        // The function is taken out of the member before it is called, so an activation that comes
        // during the call finds nothing left to close.
        auto sluiten = std::move(m_sluitSplash);
        m_sluitSplash = nullptr;
        sluiten();
    }
    const QString pad = TeOpenenProjectbestand(m_argumenten);
    if (!pad.isEmpty())
        OpenProjectFile(pad);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // "Ja" whose save did not happen keeps the window open: the changes are not lost.
    if (m_document->IsGewijzigd() &&
        VraagOpslaan(QStringLiteral("Wilt u de wijzigingen opslaan?")) == -1) {
        event->ignore();
        return;
    }
    // Reached just when the window really closes, so a cancelled closing leaves the help windows
    // open and stores no position.
    THelp::SluitAlles();
    SaveFormPos(this, QStringLiteral("TfrmMain"));
    event->accept();
}

void TfrmMain::HerstelVensterpositie() {
    // Without a stored place the window keeps its own: the top-left of the screen.
    const QRect standaard = geometry();
    // When there is nothing to restore, the geometry read before the attempt is set again, so the
    // window ends up where it was.
    if (!RestoreFormPos(this, QStringLiteral("TfrmMain")))
        setGeometry(standaard);
}
