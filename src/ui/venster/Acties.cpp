/*
 * Creates the program's actions once and places the same objects in the menu bar, the toolbar and
 * the context menu. MaakActies must run first, as the builders only arrange the pointers in the
 * TActies it returns. Because the objects are shared, disabling an action or changing its hint
 * shows in each place that holds it. Texts, shortcuts, hints and icons are set here; what an
 * action does when triggered is connected elsewhere.
 */
#include "ui/venster/Acties.h"

#include "ui/bronnen/Iconen.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Makes one action as a child of eigenaar, which deletes it. An empty shortcut, an empty hint or a
// null icon name means that the property is not set; without a hint Qt derives the tooltip from
// the caption. The object name is separate from the TActies member and can differ from it:
// FileOpen is named FileOpen1.
QAction* Maak(QObject* eigenaar, const char* naam, const QString& opschrift,
              const QKeySequence& toets, const QString& hint, const char* icoon) {
    auto* actie = new QAction(opschrift, eigenaar);
    actie->setObjectName(QLatin1String(naam));
    if (!toets.isEmpty())
        actie->setShortcut(toets);
    if (!hint.isEmpty())
        ZetHint(actie, hint);
    if (icoon)
        actie->setIcon(Icoon(QLatin1String(icoon)));
    return actie;
}

} // namespace

// Splits a hint at its first bar into a tooltip and a status bar text: "Nieuw project | Een nieuw
// project aanmaken" gives the tooltip "Nieuw project" and the rest as status text. Without a bar
// both get the whole hint. Any later bar stays in the long part, and trimming allows for spaces
// around the bar.
void ZetHint(QAction* actie, const QString& hint) {
    const qsizetype streep = hint.indexOf(QLatin1Char('|'));
    const QString kort = (streep < 0 ? hint : hint.left(streep)).trimmed();
    const QString lang = (streep < 0 ? hint : hint.mid(streep + 1)).trimmed();
    actie->setToolTip(kort);
    actie->setStatusTip(lang);
}

// Both variants have the same part before the bar, so the tooltip stays equal and only the status
// text tells whether the action can be used. The result still contains the bar and has to go
// through ZetHint to be split.
QString ScenariosPerVerdiepingHint(bool beschikbaar) {
    return beschikbaar ? QStringLiteral("Scenario's per verdieping | Per verdieping die in brand kan staan een "
                                        "scenario toevoegen, met de personen van het geselecteerde scenario")
                       : QStringLiteral("Scenario's per verdieping | Te gebruiken in de groep Scenario's, na het "
                                        "bevestigen van de gebouwdefinitie");
}

// Makes a new set of actions at each call, owned by e; the returned struct holds plain pointers
// that are valid as long as e keeps the actions. A new shortcut must not be taken yet, because Qt
// triggers neither action when two active ones in a window share a key. An ampersand in a caption
// marks the letter that selects the entry in an open menu.
TActies MaakActies(QObject* e) {
    TActies a;
    a.FileNew = Maak(e, "FileNew", QStringLiteral("Nieuw"), QKeySequence(Qt::CTRL | Qt::Key_N),
                     QStringLiteral("Nieuw project | Een nieuw project aanmaken"), "nieuw");
    a.FileOpen =
        Maak(e, "FileOpen1", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O),
             QStringLiteral("Open project | Een bestaand project openen"), "openen");
    a.FileSave = Maak(e, "FileSave", QStringLiteral("Opslaan"), QKeySequence(Qt::CTRL | Qt::Key_S),
                      QStringLiteral("Project opslaan | Het huidige project opslaan"), "opslaan");
    a.FileSaveAs =
        Maak(e, "FileSaveAs1", QStringLiteral("Opslaan Als..."),
             QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S),
             QStringLiteral("Opslaan als | Het huidige project opslaan als"), "opslaanals");
    a.PrintDlg =
        Maak(e, "PrintDlg1", QStringLiteral("Afdrukken..."), QKeySequence(Qt::CTRL | Qt::Key_P),
             QStringLiteral("Afdrukken | Het project afdrukken"), "afdrukken");
    a.FilePrintPreview =
        Maak(e, "FilePrintPreview", QStringLiteral("Afdrukvoorbeeld"), {},
             QStringLiteral("Afdrukvoorbeeld | Het afdrukvoorbeeld bekijken"), "afdrukvoorbeeld");
    a.RapportPdf = Maak(e, "actRapportPdf", QStringLiteral("Rapport opslaan als PDF..."),
                        QKeySequence(Qt::CTRL | Qt::Key_R),
                        QStringLiteral("Rapport opslaan als PDF | Het rapport als PDF-bestand "
                                       "opslaan"),
                        "rapport_pdf");
    a.IfcImporteren = Maak(e, "actIfcImporteren", QStringLiteral("Importeren uit IFC..."), {},
                           QStringLiteral("Importeren uit IFC | Een nieuw project maken uit een IFC-model "
                                          "van de architect"),
                           nullptr);
    // The hint is empty here, so Maak skips ZetHint and the action has no status text.
    a.ExportTussenRes = Maak(e, "actExportTussenRes", QStringLiteral("Exporteer tussenresultaten"),
                             QKeySequence(Qt::CTRL | Qt::Key_T), {}, "exporteren");
    a.FileExit =
        Maak(e, "FileExit1", QStringLiteral("Afsluiten"), {},
             QStringLiteral("Project sluiten | Het huidige project afsluiten"), "afsluiten");
    a.Knippen = Maak(e, "actKnippen", QStringLiteral("&Knippen"), QKeySequence(Qt::CTRL | Qt::Key_X),
                     QStringLiteral("Knippen | De selectie knippen en op het klembord plaatsen"),
                     "knippen");
    // The starting hints of undo and redo say that there is nothing to take back or repeat, which
    // fits only an empty history.
    a.OngedaanMaken = Maak(e, "actOngedaanMaken", QStringLiteral("&Ongedaan maken"),
                           QKeySequence(Qt::CTRL | Qt::Key_Z),
                           QStringLiteral("Ongedaan maken | Niets om ongedaan te maken"),
                           "ongedaan_maken");
    a.Opnieuw = Maak(e, "actOpnieuw", QStringLiteral("Opn&ieuw"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                     QStringLiteral("Opnieuw | Niets om opnieuw te doen"), "opnieuw");
    // setShortcuts replaces the key that Maak has set, so Ctrl+Y is listed again. It stays first
    // because Qt treats the first key as the primary one, the one a menu shows.
    a.Opnieuw->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    a.Kopieren =
        Maak(e, "actKopieren", QStringLiteral("Ko&piëren"), QKeySequence(Qt::CTRL | Qt::Key_C),
             QStringLiteral("Kopiëren | De selectie kopiëren naar het klembord"), "kopieren");
    a.Plakken = Maak(e, "actPlakken", QStringLiteral("P&lakken"), QKeySequence(Qt::CTRL | Qt::Key_V),
                     QStringLiteral("Plakken |  De klembordinhoud plakken"), "plakken");
    a.TrappenhuisToevoegen =
        Maak(e, "actTrappenhuisToevoegen", QStringLiteral("&Trappenhuis toevoegen"), {},
             QStringLiteral("Trappenhuis toevoegen | Een nieuw trappenhuis toevoegen"),
             "trappenhuis_toevoegen");
    a.TrappenhuisVerwijderen =
        Maak(e, "actTrappenhuisVerwijderen", QStringLiteral("Trappenhuis &verwijderen"), {},
             QStringLiteral("Trappenhuis verwijderen | Het geselecteerde trappenhuis verwijderen"),
             "trappenhuis_verwijderen");
    a.ScenarioToevoegen = Maak(e, "actScenarioToevoegen", QStringLiteral("&Scenario toevoegen"), {},
                               QStringLiteral("Scenario toevoegen | Een nieuw scenario toevoegen"),
                               "scenario_toevoegen");
    a.ScenarioDupliceren = Maak(
        e, "actScenarioDupliceren", QStringLiteral("Scenario &dupliceren"), {},
        QStringLiteral("Scenario dupliceren | Een kopie van het geselecteerde scenario toevoegen"),
        "scenario_dupliceren");
    // Starts with the hint for the available state. It has no icon and is placed only in the edit
    // menu, not in the toolbar or the context menu.
    a.ScenariosPerVerdieping =
        Maak(e, "actScenariosPerVerdieping", QStringLiteral("Scenario's pe&r verdieping..."), {},
             ScenariosPerVerdiepingHint(true), nullptr);
    a.ScenarioVerwijderen =
        Maak(e, "actScenarioVerwijderen", QStringLiteral("S&cenario verwijderen"), {},
             QStringLiteral("Scenario verwijderen | Het geselecteerde scenario verwijderen"),
             "scenario_verwijderen");
    a.TrapVerdBedreigd = Maak(
        e, "actTrapVerdBedreigd", QStringLiteral("&Bedreigd"), {},
        QStringLiteral("Wachtruimte bedreigd | Deze wachtruimte wordt bedreigd door een brand"),
        "bedreigd");
    a.TrapVerdBeinvloed = Maak(
        e, "actTrapVerdBeinvloed", QStringLiteral("B&eïnvloed"), {},
        QStringLiteral("Wachtruimte beïnvloed | Deze wachtruimte wordt beïnvloed door een brand"),
        "beinvloed");
    a.TrapVerdGeenDreiging =
        Maak(e, "actTrapVerdGeenDreiging", QStringLiteral("&Geen dreiging of invloed"), {},
             QStringLiteral("Wachtruimte geen dreiging | Deze wachtruimte wordt niet bedreigd of "
                            "beïnvloed door een brand"),
             "geen_dreiging");
    // F5 to F8 open the four groups in the same order as the entries of the view menu, so a group
    // placed in between affects both.
    a.ProjectgegevensOpenen = Maak(
        e, "actProjectgegevensOpenen", QStringLiteral("Projectgegevens"), QKeySequence(Qt::Key_F5),
        QStringLiteral("Projectgegevens | Naar de invoer van de projectgegevens gaan"),
        "projectgegevens");
    a.GebouwdefOpenen =
        Maak(e, "actGebouwdefOpenen", QStringLiteral("Gebouwdefinitie"), QKeySequence(Qt::Key_F6),
             QStringLiteral("Gebouwdefinitie | Naar de gebouwdefinitie gaan"), "gebouwdefinitie");
    a.ScenariosOpenen =
        Maak(e, "actScenariosOpenen", QStringLiteral("Scenario's"), QKeySequence(Qt::Key_F7),
             QStringLiteral("Scenario's | Naar de invoer van de scenario's gaan"), "scenarios");
    a.ResultatenOpenen =
        Maak(e, "actResultatenOpenen", QStringLiteral("Resultaten"), QKeySequence(Qt::Key_F8),
             QStringLiteral("Resultaten | Naar de resultaten gaan"), "resultaten");
    a.GrafiekenInRapport =
        Maak(e, "actGrafiekenInRapport", QStringLiteral("&Grafieken in rapport"), {},
             QStringLiteral("Grafieken in rapport | Het rapport krijgt een bijlage met per scenario de "
                            "doorsnede en het verloop per trappenhuis"),
             nullptr);
    // Without this Qt ignores setChecked and the entry shows no check mark. Both report options
    // start unchecked.
    a.GrafiekenInRapport->setCheckable(true);
    a.MaximaleBezettingInRapport =
        Maak(e, "actMaximaleBezettingInRapport", QStringLiteral("&Maximale bezetting in rapport"), {},
             QStringLiteral("Maximale bezetting in rapport | Het rapport krijgt het hoofdstuk Maximale "
                            "bezetting: per scenario het grootste aantal personen per verdieping"),
             nullptr);
    a.MaximaleBezettingInRapport->setCheckable(true);
    a.Help = Maak(e, "actHelp", QStringLiteral("Help"), QKeySequence(Qt::Key_F1),
                  QStringLiteral("Help | De help weergeven"), "help");
    a.Info = Maak(e, "actInfo", QStringLiteral("Info ..."), {},
                  QStringLiteral("Info | Programmaversie informatie weergeven"), "info");
    return a;
}

// Fills the bar with four menus that the bar owns. recenteBestanden is made by the caller and must
// not be null; Qt does not take ownership of a menu that is added this way, so it has to stay
// alive as long as the file menu uses it.
void BouwMenus(QMenuBar* balk, const TActies& a, QMenu* recenteBestanden) {
    QMenu* bestand = balk->addMenu(QStringLiteral("&Bestand"));
    bestand->addActions({a.FileNew, a.FileOpen, a.FileSave, a.FileSaveAs});
    bestand->addAction(a.IfcImporteren);
    bestand->addSeparator();
    bestand->addActions({a.PrintDlg, a.FilePrintPreview, a.RapportPdf});
    bestand->addSeparator();
    bestand->addAction(a.ExportTussenRes);
    bestand->addSeparator();
    bestand->addMenu(recenteBestanden);
    bestand->addSeparator();
    bestand->addAction(a.FileExit);

    // The marked letters of the entries in this menu all differ: O, I, K, P, L, T, V, S, D, R, C,
    // B, E and G. With a duplicate letter Qt only moves between the matching entries instead of
    // triggering one, so a new entry needs a free letter.
    QMenu* bewerken = balk->addMenu(QStringLiteral("Be&werken"));
    bewerken->addActions({a.OngedaanMaken, a.Opnieuw});
    bewerken->addSeparator();
    bewerken->addActions({a.Knippen, a.Kopieren, a.Plakken});
    bewerken->addSeparator();
    bewerken->addActions({a.TrappenhuisToevoegen, a.TrappenhuisVerwijderen});
    bewerken->addSeparator();
    bewerken->addActions({a.ScenarioToevoegen, a.ScenarioDupliceren, a.ScenariosPerVerdieping,
                          a.ScenarioVerwijderen,
                          a.TrapVerdBedreigd,
                          a.TrapVerdBeinvloed, a.TrapVerdGeenDreiging});

    QMenu* beeld = balk->addMenu(QStringLiteral("Bee&ld"));
    beeld->addActions(
        {a.ProjectgegevensOpenen, a.GebouwdefOpenen, a.ScenariosOpenen, a.ResultatenOpenen});
    beeld->addSeparator();
    beeld->addActions({a.GrafiekenInRapport, a.MaximaleBezettingInRapport});

    QMenu* help = balk->addMenu(QStringLiteral("&Help"));
    help->addAction(a.Help);
    help->addSeparator();
    help->addAction(a.Info);
}

// Holds a selection of the menu actions, grouped by separators in the order of the menus. Each
// action placed here was given an icon name in MaakActies; a button without an icon would show its
// caption instead.
void BouwWerkbalk(QToolBar* balk, const TActies& a) {
    balk->addActions({a.FileNew, a.FileOpen, a.FileSave, a.PrintDlg, a.FilePrintPreview});
    balk->addSeparator();
    balk->addActions({a.OngedaanMaken, a.Opnieuw});
    balk->addSeparator();
    balk->addActions({a.Knippen, a.Kopieren, a.Plakken});
    balk->addSeparator();
    balk->addActions({a.TrappenhuisToevoegen, a.TrappenhuisVerwijderen});
    balk->addSeparator();
    balk->addActions({a.ScenarioToevoegen, a.ScenarioVerwijderen});
    balk->addSeparator();
    balk->addActions({a.TrapVerdBedreigd, a.TrapVerdBeinvloed, a.TrapVerdGeenDreiging});
    balk->addSeparator();
    balk->addAction(a.Help);
}

// Makes a new menu at each call, with eigenaar as its parent. Closing the menu does not delete it,
// so a caller that asks for one at each right click collects menus until eigenaar is destroyed;
// keeping one and showing it again avoids that. The actions themselves are not owned by the menu
// and survive it.
QMenu* MaakContextMenu(QWidget* eigenaar, const TActies& a) {
    auto* menu = new QMenu(eigenaar);
    menu->addActions({a.Knippen, a.Kopieren, a.Plakken, a.TrappenhuisToevoegen,
                      a.TrappenhuisVerwijderen, a.ScenarioToevoegen, a.ScenarioDupliceren,
                      a.ScenarioVerwijderen, a.TrapVerdBedreigd, a.TrapVerdBeinvloed, a.TrapVerdGeenDreiging});
    return menu;
}
