// Puts the stair-floor grid, the building definition panel and the scenario panel into the
// main window and answers the window's grid commands: the clipboard, the threat status,
// stairwells and scenarios, confirming and changing the building, switching views and tabs,
// and the calculation behind the results view.
#pragma once

#include "ui/commandos/GridVenster.h"
#include "ui/commandos/IGridCommando.h"
#include "ui/document/ProjectDocument.h"

#include "model/ScenariosPerVerdieping.h"

#include <QObject>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QStatusBar;
class QWidget;
class TBezettingBesturing;
class TGebouw;
class TGebouwdefinitiePanel;
class TResultatenSamenvatting;
class TScenarioPanel;
class TTrapVerdGrid;
class TVerloopPaneel;

class TTrapVerdGridBesturing : public QObject, public IGridCommandos {
    Q_OBJECT
public:
    // Builds the grid and the panels into the window's places and plugs itself in. The
    // window creates one; a second one for the same window builds nothing and goes away.
    explicit TTrapVerdGridBesturing(IGridVenster& venster);

    TTrapVerdGrid& Grid() const { return *m_grid; }
    TGebouwdefinitiePanel& GebouwdefinitiePanel() const { return *m_gebouwPanel; }
    TScenarioPanel& ScenarioPanel() const { return *m_scenarioPanel; }
    TResultatenSamenvatting& ResultatenSamenvatting() const { return *m_samenvatting; }
    TVerloopPaneel& VerloopPaneel() const { return *m_verloop; }
    TBezettingBesturing& Bezetting() const { return *m_bezetting; }

    bool GridHeeftFocus() const override;
    void KopieerSelectie() override;
    void PlakKlembord() override;
    void ZetStatus(std::uint8_t status) override;
    void TrappenhuisToevoegen() override;
    void TrappenhuisVerwijderen() override;
    void ScenarioToevoegen() override;
    void ScenarioDupliceren() override;
    void ScenarioVerwijderen() override;
    bool ValidateInputs() override;
    void ClearInputs() override;
    void ShowProject(bool metIndeling) override;
    void UpdateViewForGroup(TGroep groep) override;
    void GroepGeopend(TGroep groep) override;
    void TabGewijzigd(TGroep groep, int tab) override;
    void Geactiveerd() override;
    void BeeindigBewerken() override;
    TSelectieSoort Selectie() const override;

    // Scenario's per verdieping: asks which floors may burn and adds their scenarios, with the
    // persons of the scenario of the selected tab, as one step of the history.
    void ScenariosPerVerdieping() override;
    // The question the command asks (the dialog by default); tests answer it themselves.
    using TBrandkeuzeVraag = std::function<std::optional<TBrandkeuze>(QWidget* ouder, const TGebouw& gebouw, int bron)>;
    void SetBrandkeuzeVraag(TBrandkeuzeVraag vraag) { m_brandkeuzeVraag = std::move(vraag); }

    // Bevestigen and Wijzigen of the building definition panel.
    void Bevestig(int trappenhuizen, int bouwlagen);
    void Wijzig();
    // Simulates the scenario of the selected tab for the results view; a refusal is shown
    // as a warning, the scenario keeps no results and the reason stays in the status bar.
    void BerekenGeselecteerdScenario();

private:
    void OpProjectVervangen();
    // The open group follows a changed layout; the results view shows results of the
    // input as it now is.
    void OpDocumentGewijzigd(TWijzigingen soort);
    void ToonGroepOpnieuw();
    void OpSelectieGewijzigd();
    void ToonRekenfout(const QString& reden);
    // The height the grid's rows need: in the results view the grid keeps it, up to three
    // fifths, and the section and the graph below get the rest.
    int GridHoogte() const;
    void ToonContextMenu(QWidget* bron, const QPoint& positie);

    IGridVenster& m_venster;
    QMenu* m_contextMenu = nullptr;
    QStatusBar* m_statusbalk = nullptr;
    TTrapVerdGrid* m_grid = nullptr;
    TGebouwdefinitiePanel* m_gebouwPanel = nullptr;
    TScenarioPanel* m_scenarioPanel = nullptr;
    TResultatenSamenvatting* m_samenvatting = nullptr;
    TVerloopPaneel* m_verloop = nullptr;
    TBezettingBesturing* m_bezetting = nullptr;
    TBrandkeuzeVraag m_brandkeuzeVraag;
    bool m_bezigMetRekenen = false;
    // Why the scenario in the results view has no results, in the status bar while shown.
    QLabel* m_rekenfout = nullptr;
    QLabel* m_invoerfout = nullptr;
    QLabel* m_ifcMarkering = nullptr;
};
