// What the main window asks of the stair-floor grid and of the building and scenario panels.
// The main window holds one implementation (none until the grid is plugged in: the grid
// actions then stay disabled) and calls it from its actions and from its own steps of the
// project lifecycle and view switching.
#pragma once

#include "ui/grid/SelectieSoort.h"

#include <cstdint>

// The four groups of the group bar, in their order.
enum class TGroep { Projectgegevens = 0, Gebouwdefinitie = 1, Scenarios = 2, Resultaten = 3 };

class IGridCommandos {
public:
    virtual ~IGridCommandos() = default;

    // ---- Actions of the Bewerken menu, the toolbar and the context menu ----
    // Kopiëren and Plakken go to the grid only while it has the focus; otherwise the main
    // window lets the focused text input copy or paste. Knippen never reaches the grid.
    virtual bool GridHeeftFocus() const = 0;
    virtual void KopieerSelectie() = 0;
    virtual void PlakKlembord() = 0;
    // Bedreigd (1), Beïnvloed (2), Geen dreiging of invloed (0) for every selected cell.
    virtual void ZetStatus(std::uint8_t status) = 0;
    virtual void TrappenhuisToevoegen() = 0;
    virtual void TrappenhuisVerwijderen() = 0;
    virtual void ScenarioToevoegen() = 0;
    virtual void ScenarioDupliceren() = 0;
    virtual void ScenariosPerVerdieping() = 0;
    virtual void ScenarioVerwijderen() = 0;

    // ---- Steps of the main window's own algorithms ----
    // Closes the open cell editors before the grid shows another tab, view or project: an
    // editor left open would write into whatever the grid shows next.
    virtual void BeeindigBewerken() {}
    // True when every modified numeric input of the building panel is in range.
    virtual bool ValidateInputs() { return true; }
    // The panels' part of clearing the inputs: building inputs to their defaults, grid and
    // scenario-grid selection cleared, scenario description emptied, scenario grid 2 rows.
    virtual void ClearInputs() {}
    // The panels' part of showing the project; with layout: the grid gets its size and the
    // scenario grid one row per scenario. The main window has already added the tabs.
    virtual void ShowProject(bool /*metIndeling*/) {}
    // The group's part of updating the view (building panel, selection classification and
    // scenario panel). Called with the tab bar already shown or hidden.
    virtual void UpdateViewForGroup(TGroep /*groep*/) {}
    // A group was opened and may stay open: the building panel takes over the selection, or
    // the results view clears the selection and simulates the scenario of the selected tab.
    virtual void GroepGeopend(TGroep /*groep*/) {}
    // Another tab was selected (tab t shows scenario t-1) while the group is open.
    virtual void TabGewijzigd(TGroep /*groep*/, int /*tab*/) {}
    // The main window became the active window (the phasing choices are reloaded).
    virtual void Geactiveerd() {}
    // The classification of the grid's selection, from which the window enables the grid's
    // actions.
    virtual TSelectieSoort Selectie() const { return {}; }
};
