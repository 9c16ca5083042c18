// The main window: it owns the open project's document, hosts the four views (group bar on the
// left, tab bar and stair-floor grid on the right), carries every action, and runs the project
// lifecycle (new, open, save, save as, close) and the switching between views. The grid's
// controller reaches it through IGridVenster only.
#pragma once

#include "ui/commandos/GridVenster.h"
#include "ui/commandos/IGridCommando.h"
#include "ui/dialogen/MessageDialog.h"
#include "ui/document/ProjectDocument.h"
#include "ui/venster/Acties.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QMenu;
class QSplitter;
class QTabBar;
class QToolBox;
class QVBoxLayout;
class TProject;
class TProjectDocument;
class TProjectgegevensPagina;
class TRapportCommandos;

// The status bar's word after an export: "3 bestanden geschreven in /map".
QString ExportMelding(int aantal, const QString& map);

class TfrmMain : public QMainWindow, public IGridVenster {
    Q_OBJECT
public:
    // The dialogs the window opens, replaceable so that the lifecycle can be driven without
    // modal windows. A file choice returns an empty text when the user cancels.
    using TBerichtFunctie = std::function<int(QWidget* eigenaar, const TBericht& bericht)>;
    using TBestandKeuze = std::function<QString(QWidget* eigenaar, const QString& map)>;
    using TFoutMelding = std::function<void(QWidget* eigenaar, const QString& tekst)>;

    // `argumenten` are the command-line arguments without the program name; a project file
    // among them is opened on the first activation.
    explicit TfrmMain(QStringList argumenten = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- The project ----
    TProject& Project() override;
    TProjectDocument& Document() override { return *m_document; }
    const QString& CurrentFileName() const { return m_document->Bestand(); }
    // Releases the open project and takes the new one (Wijzigen). The document announces
    // it; the views that follow the document let go of the old content and show the new.
    void VervangProject(std::unique_ptr<TProject> nieuw) override;
    // Every view shows the project anew: ClearInputs, ShowProject with layout,
    // UpdateViewForGroup, UpdateActions.
    void WerkWeergavenBij();
    // Suspends repainting of the window while many controls are filled at once; nests.
    void SchortHertekenenOp() override;
    void HervatHertekenen() override;

    // ---- Groups, tabs and the places the grid and its panels live in ----
    TGroep OpenGroep() const override;
    // Opens a group as a click in the group bar does (nothing happens when it is open).
    void OpenGroep(TGroep groep) override;
    QToolBox* GroepBalk() const { return m_groepBalk; }
    QWidget* GebouwdefinitiePagina() const { return m_gebouwdefinitiePagina; }
    QWidget* ScenarioPagina() const { return m_scenarioPagina; }
    // The area below the tab bar in which the stair-floor grid is placed (a QVBoxLayout).
    QWidget* GridPlaats() const { return m_gridPlaats; }
    // Below the grid, resizable, shown in the results view only (a QVBoxLayout).
    QWidget* ResultatenPlaats() const { return m_resultatenPlaats; }
    QTabBar* Tabs() const { return m_tabs; }
    // Tab 0 is "Gebouwdefinitie"; tab t (t >= 1) shows scenario t-1.
    int GeselecteerdeTab() const override;
    void KiesTab(int tab) override;
    int AantalTabs() const override;
    // Removes every tab but "Gebouwdefinitie".
    void VerwijderScenarioTabs();
    bool TabControlZichtbaar() const;
    TProjectgegevensPagina* ProjectgegevensPagina() const { return m_projectgegevens; }

    // ---- The grid and its panels plug in here ----
    // Plugging in a grid brings every view up to date with the open project.
    void SetGridCommandos(IGridCommandos* grid) override;
    IGridCommandos* GridCommandos() const override { return m_grid; }
    QWidget& Venster() override { return *this; }
    TGridPlaatsen GridPlaatsen() const override;
    void KlembordActiesAan(bool plakken) override;
    void VerdeelResultatenRuimte(int gridHoogte) override;
    // The clipboard holds cells copied from a grid (not text for an input field).
    bool GridCopied() const;
    // The context menu of the grid and of the tab bar.
    QMenu* ContextMenu() const { return m_contextMenu; }
    QMenu* RecenteBestandenMenu() const { return m_recenteBestanden; }
    // Opens a project of the recent-files list, as Openen does after its dialog.
    void OpenRecentBestand(const QString& pad);
    const TActies& Acties() const { return m_acties; }

    // ---- Steps the other views call ----
    void UpdateActions() override;
    void UpdateViewForGroup() override;
    bool ValidateInputs();
    void ClearInputs();
    void ShowProject(bool metIndeling);
    // Simulates every scenario of a confirmed project; returns the messages of the
    // scenarios that could not be simulated (their results stay as far as they got).
    QStringList BerekenAlleScenarios();

    // ---- Project commands ----
    void Nieuw();
    // Makes `project` the open project as a new, unsaved document (Nieuw, the IFC import).
    void NieuwProject(std::unique_ptr<TProject> project);
    void Openen();
    // False when nothing was saved (no file chosen, an invalid input, a write failure).
    bool Opslaan();
    bool OpslaanAls();
    // Opens a file into a fresh project; on failure the error is shown and the open project,
    // its file name and the views stay exactly as they were.
    bool OpenProjectFile(const QString& pad);
    // Puts the window back at the size and place it had when it was last closed.
    void HerstelVensterpositie();
    // 0 after "Ja" and a successful save, 1 for "Nee", -1 for "Annuleren", Escape, the close
    // box, and a "Ja" whose save did not happen.
    int AskSaveFirst();
    // Opslaan als onto an existing file other than the project's own asks first.
    bool MagVervangen(const QString& pad);
    void ExporteerTussenresultaten();
    void ToonHelp();
    void ToonInfo();

    // ---- Dialogs ----
    int ToonBericht(const TBericht& bericht) override;
    void SetBerichtFunctie(TBerichtFunctie functie) { m_toonBericht = std::move(functie); }
    void SetOpenBestandKeuze(TBestandKeuze keuze) { m_kiesOpenBestand = std::move(keuze); }
    void SetOpslaanBestandKeuze(TBestandKeuze keuze) { m_kiesOpslaanBestand = std::move(keuze); }
    void SetFoutMelding(TFoutMelding melding) { m_toonFout = std::move(melding); }
    void SetInfoVenster(std::function<void(QWidget*)> toon) { m_toonInfo = std::move(toon); }
    // Afdrukken, Afdrukvoorbeeld and Rapport opslaan als PDF, with their dialogs.
    TRapportCommandos& RapportCommandos() { return *m_rapport; }
    // Called once on the first activation to close the splash window.
    void SetSplashSluiten(std::function<void()> sluiten) { m_sluitSplash = std::move(sluiten); }

    // What every activation of the window does; the first one also opens the project file
    // of the command line and closes the splash window.
    void Activeer();
    bool EersteActiveringGedaan() const { return m_eersteActiveringGedaan; }

signals:
    // A group was opened (also when the opening was then redirected).
    void GroepGeopend(TGroep groep);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BouwVenster();
    void VerbindActies();
    void OpGroepGewijzigd(int index);
    void OpTabGewijzigd(int tab);
    bool SchrijfNaar(const QString& pad);
    // The save question of Nieuw, Openen and closing, with the answers of AskSaveFirst.
    int VraagOpslaan(const QString& vraag);
    // Of `totaal`, the grid gets `gridHoogte` at most three fifths, the results the rest.
    void ZetGridSplitsing(int totaal, int gridHoogte);
    void Kopieren();
    void Plakken();
    void Knippen();
    void ToonContextMenu(const QPoint& positie);
    void OngedaanMaken();
    void Opnieuw();
    // The window's frame follows the project: scenario tabs, project data, actions, caption.
    void OpDocumentGewijzigd(TWijzigingen soort, const QObject* bron);
    // One tab per scenario, named as it; the selected tab stays where it can.
    void VolgScenarioTabs();
    void WerkGeschiedenisActiesBij();
    // Caption: the file name (or "Naamloos") with the unsaved-changes marker, then the program.
    void WerkTitelBij();
    void VulRecenteBestanden();

    // Not a child object: the views, which read the project, go before it.
    std::unique_ptr<TProjectDocument> m_document;
    QStringList m_argumenten;
    TActies m_acties;
    IGridCommandos* m_grid = nullptr;
    bool m_eersteActiveringGedaan = false;
    // The user moved the divider above the results: the grid keeps the height they chose.
    bool m_resultatenVerdeeld = false;
    int m_hertekenenOpgeschort = 0;

    QToolBox* m_groepBalk = nullptr;
    TProjectgegevensPagina* m_projectgegevens = nullptr;
    QWidget* m_gebouwdefinitiePagina = nullptr;
    QWidget* m_scenarioPagina = nullptr;
    QWidget* m_resultatenPagina = nullptr;
    QWidget* m_tabControl = nullptr;
    QWidget* m_rechts = nullptr;
    QTabBar* m_tabs = nullptr;
    QWidget* m_gridPlaats = nullptr;
    QWidget* m_resultatenPlaats = nullptr;
    QSplitter* m_gridSplitter = nullptr;
    QMenu* m_contextMenu = nullptr;
    QMenu* m_recenteBestanden = nullptr;

    TBerichtFunctie m_toonBericht;
    TBestandKeuze m_kiesOpenBestand;
    TBestandKeuze m_kiesOpslaanBestand;
    TFoutMelding m_toonFout;
    std::function<void(QWidget*)> m_toonInfo;
    std::unique_ptr<TRapportCommandos> m_rapport;
    std::function<void()> m_sluitSplash;
};
