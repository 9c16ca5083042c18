// The actions of the main window with their captions, shortcuts, hints and icons, and the
// menus, toolbar and context menu they appear in, in their fixed order.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QToolBar;
class QWidget;

struct TActies {
    QAction* FileNew = nullptr;
    QAction* FileOpen = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveAs = nullptr;
    QAction* PrintDlg = nullptr;
    QAction* FilePrintPreview = nullptr;
    QAction* RapportPdf = nullptr;
    QAction* ExportTussenRes = nullptr;
    QAction* FileExit = nullptr;
    QAction* OngedaanMaken = nullptr;
    QAction* Opnieuw = nullptr;
    QAction* Knippen = nullptr;
    QAction* Kopieren = nullptr;
    QAction* Plakken = nullptr;
    QAction* TrappenhuisToevoegen = nullptr;
    QAction* TrappenhuisVerwijderen = nullptr;
    QAction* ScenarioToevoegen = nullptr;
    QAction* ScenarioDupliceren = nullptr;
    QAction* ScenariosPerVerdieping = nullptr;
    QAction* ScenarioVerwijderen = nullptr;
    QAction* TrapVerdBedreigd = nullptr;
    QAction* TrapVerdBeinvloed = nullptr;
    QAction* TrapVerdGeenDreiging = nullptr;
    QAction* IfcImporteren = nullptr;
    QAction* ProjectgegevensOpenen = nullptr;
    QAction* GebouwdefOpenen = nullptr;
    QAction* ScenariosOpenen = nullptr;
    QAction* ResultatenOpenen = nullptr;
    QAction* GrafiekenInRapport = nullptr; // checked: the report gets the graphs appendix
    QAction* MaximaleBezettingInRapport = nullptr; // checked: the report gets "MAXIMALE BEZETTING"
    QAction* Help = nullptr;
    QAction* Info = nullptr;
};

// Creates every action, owned by `eigenaar`; each carries its traditional name as object name
// ("FileOpen1", "actKopieren", ...).
TActies MaakActies(QObject* eigenaar);

// A hint "short | long": the short part becomes the tooltip, the long part the status text.
void ZetHint(QAction* actie, const QString& hint);
// What "Scenario's per verdieping..." does, or, where it cannot be used, where it can.
QString ScenariosPerVerdiepingHint(bool beschikbaar);

// `recenteBestanden` is the window's own submenu, filled when it opens.
void BouwMenus(QMenuBar* balk, const TActies& acties, QMenu* recenteBestanden);
void BouwWerkbalk(QToolBar* balk, const TActies& acties);
// The context menu of the stair-floor grid and of the tab bar.
QMenu* MaakContextMenu(QWidget* eigenaar, const TActies& acties);
