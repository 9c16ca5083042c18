// What the stair-floor grid's controller asks of the window it lives in: the places it builds
// the grid and its panels into, the open group and tab, the project document, the window's
// messages and the few steps of the window's own that follow a change. The main window
// implements it; the controller knows the window only through this.
#pragma once

#include "ui/commandos/IGridCommando.h"

#include <memory>

class QMenu;
class QStatusBar;
class QWidget;
class TProject;
class TProjectDocument;
struct TBericht;

// The places in the window the grid and its panels are built into.
struct TGridPlaatsen {
    QWidget* gebouwdefinitie = nullptr; // the page of the building group (a layout)
    QWidget* scenarios = nullptr;       // the page of the scenario group (a layout)
    QWidget* resultaten = nullptr;      // the page of the results group (a QVBoxLayout)
    QWidget* grid = nullptr;            // below the tab bar (a QVBoxLayout)
    QWidget* onderGrid = nullptr;       // below the grid, in the results view (a QVBoxLayout)
    QMenu* contextMenu = nullptr;       // of the grid and its headers
    QStatusBar* statusbalk = nullptr;
};

class IGridVenster {
public:
    virtual ~IGridVenster() = default;

    // The window itself: the owner of the controller and of the dialogs it opens.
    virtual QWidget& Venster() = 0;
    virtual TGridPlaatsen GridPlaatsen() const = 0;
    // The grid commands plugged in, none before the controller plugs itself in.
    virtual IGridCommandos* GridCommandos() const = 0;
    virtual void SetGridCommandos(IGridCommandos* grid) = 0;

    virtual TProjectDocument& Document() = 0;
    virtual TProject& Project() = 0;
    // Releases the open project and takes the new one (Wijzigen).
    virtual void VervangProject(std::unique_ptr<TProject> nieuw) = 0;

    virtual TGroep OpenGroep() const = 0;
    // Opens a group as a click in the group bar does.
    virtual void OpenGroep(TGroep groep) = 0;
    // Tab 0 is "Gebouwdefinitie"; tab t (t >= 1) shows scenario t-1.
    virtual int GeselecteerdeTab() const = 0;
    virtual void KiesTab(int tab) = 0;
    virtual int AantalTabs() const = 0;

    // The window's part of showing the open group anew, and of its actions.
    virtual void UpdateViewForGroup() = 0;
    virtual void UpdateActions() = 0;
    // The grid can copy (and, with `plakken`, paste) now that it holds a selection or the focus.
    virtual void KlembordActiesAan(bool plakken) = 0;
    // The results view gives the grid the height it needs, up to three fifths of the room,
    // until the user moves the divider.
    virtual void VerdeelResultatenRuimte(int gridHoogte) = 0;

    virtual int ToonBericht(const TBericht& bericht) = 0;
    // Suspends repainting of the window while many controls are filled at once; nests.
    virtual void SchortHertekenenOp() = 0;
    virtual void HervatHertekenen() = 0;
};

// Repainting suspended for as long as it lives.
class TOpgeschort {
public:
    explicit TOpgeschort(IGridVenster& venster) : m_venster(venster) {
        m_venster.SchortHertekenenOp();
    }
    ~TOpgeschort() { m_venster.HervatHertekenen(); }
    TOpgeschort(const TOpgeschort&) = delete;
    TOpgeschort& operator=(const TOpgeschort&) = delete;

private:
    IGridVenster& m_venster;
};
