// The scenario panel of the group "Scenario's": the list of scenarios with their names and
// fire locations edited in place, the persons of the cells selected in the stair-floor
// grid, the phasing of a single threatened stairwell and the scenario's description.
#pragma once

#include "ui/document/ProjectDocument.h"

#include <QWidget>

class QLabel;
class TScenarioGridModel;
class TTrapVerdGrid;
class TvexaGrid;
class TVexaComboBox;
class TVexaIntegerEdit;
class TVexaMemo;

class TScenarioPanel : public QWidget {
    Q_OBJECT
public:
    explicit TScenarioPanel(TTrapVerdGrid& grid, QWidget* ouder = nullptr);
    ~TScenarioPanel() override;

    // The scenario list shows texts only while the group is open.
    void SetGeopend(bool geopend);
    // One row per scenario, at least one (empty) row.
    void ToonScenarios();
    void WisScenarioSelectie();
    void LaadFaseringskeuzes();
    // The selection of the stair-floor grid changed (not while the mouse is down on it).
    void SelectieAfhandelen();
    // Another scenario tab was selected (tab t shows scenario t-1).
    void TabGewijzigd(int tab);
    void UpdateScenarioPanel();
    // Empties the description (a new project).
    void WisBeschrijving();

    // Shows what others change (the grid, undo, redo, scenarios added or removed); the
    // panel's own typing stays as typed.
    void Volg(TProjectDocument& document);
    TvexaGrid* ScenarioGrid() const { return m_grdScenarios; }
    TVexaIntegerEdit* AantalPersonen() const { return m_edtintAantPers; }
    TVexaComboBox* Fasering() const { return m_cmbxFasering; }
    TVexaMemo* Beschrijving() const { return m_mmScenarioBeschrijving; }
    bool PersonenVerschillen() const { return m_personenVerschillen; }

signals:
    // A row of the list was selected: its tab should be selected.
    void ScenarioGekozen(int tab);
    // The panel changed the project: one undo step; the same key in a row is one step.
    void Bewerkt(const QString& naam, TWijzigingen soort, TSamenvoegsleutel samenvoegen);
    // The persons field's own Ctrl+Z took its typing back (`terug`) or put it back: the step
    // of key `samenvoegen` follows.
    void Teruggedraaid(TSamenvoegsleutel samenvoegen, bool terug);

private:
    void KleurPersonen();
    void SchrijfPersonen();
    void KiesFasering(int index);
    void SchrijfBeschrijving();
    bool MagSchrijven() const;

    TTrapVerdGrid& m_grid;
    TScenarioGridModel* m_model;
    TvexaGrid* m_grdScenarios;
    QLabel* m_lblAantPers;
    TVexaIntegerEdit* m_edtintAantPers;
    QLabel* m_lblFasering;
    TVexaComboBox* m_cmbxFasering;
    QLabel* m_lblBeschrijving;
    TVexaMemo* m_mmScenarioBeschrijving;
    bool m_personenVerschillen = false;
    bool m_vullen = false;
};
