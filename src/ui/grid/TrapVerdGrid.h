// The stair-floor grid: one column per stairwell, one row per floor (top floor first), in
// the building definition, scenario and results views. It classifies its selection for the
// input panels, copies and pastes floor definitions and persons through the clipboard, sets
// the threat status of cells, and adds and removes stairwells.
#pragma once

#include "ui/document/ProjectDocument.h"

#include "controls/VexaGrid.h"
#include "ui/grid/SelectieSoort.h"
#include "ui/grid/TrapVerdGridModel.h"

#include <cstdint>
#include <functional>
#include <vector>

class TProject;

class TTrapVerdGrid : public TvexaGrid {
    Q_OBJECT
public:
    explicit TTrapVerdGrid(QWidget* ouder = nullptr);

    // Shows every change the document announces; a new layout or project clears the
    // selection and gives the grid its new size.
    void Volg(TProjectDocument& document);
    void SetProject(TProject* project);
    TProject* Project() const { return m_model.Project(); }
    // The open view: sets the row heights and column widths of that view.
    void SetWeergave(TGridWeergave weergave);
    TGridWeergave Weergave() const { return m_model.Weergave(); }
    // The scenario the selected tab shows (tab t shows scenario t-1); -1 for none.
    void SetScenario(int scenario);
    int Scenario() const { return m_model.Scenario(); }
    // Whether the grid shows an existing scenario of a confirmed project.
    bool HeeftScenario() const;
    void SetGridSize(int trappenhuizen, int verdiepingen);
    // Column widths of the open view: the standard widths, wider where a name needs it.
    void PasKolombreedtesAan();
    const TTrapVerdTeksten& Teksten() const { return m_model.Teksten(); }
    TTrapVerdGridModel& Model() { return m_model; }

    // The classification of the last handled selection.
    const TSelectieSoort& SelectieSoort() const { return m_soort; }
    const TSelectieSoort& ClassifySelection();
    bool MouseDownOnGrid() const { return m_mouseDown; }
    int RightClickedColumn() const { return m_rightClickedColumn; }
    void SetRightClickedColumn(int kolom) { m_rightClickedColumn = kolom; }
    // In the building definition view a click first asks this (the panel's leave handling
    // and ValidateInputs); a refused click selects nothing.
    void SetMagKlikken(std::function<bool()> magKlikken) { m_magKlikken = std::move(magKlikken); }

    // The selection as clipboard text, and a clipboard text pasted at the selection.
    QString KopieerTekst() const;
    // The selection as a spreadsheet reads it: tab-separated, the values as the cells show
    // them, each line of a cell on a row of its own.
    QString KopieerTabel() const;
    void PlakTekst(const QString& tekst);
    void Kopieer();
    void Plak();
    // Bedreigd (1), Beïnvloed (2) or none (0) for every selected cell of the scenario view.
    void ZetStatus(std::uint8_t status);
    void TrappenhuisToevoegen();
    // Only with one whole column selected and more than one stairwell.
    bool KanTrappenhuisVerwijderen() const;
    void TrappenhuisVerwijderen();

signals:
    // A selection change the open view's panel handles (never while the mouse is down).
    void SelectieGewijzigd();
    // The selection was classified; the main window updates its actions.
    void SelectieGeclassificeerd();
    // The grid changed the project: one undo step named `naam`; steps with the same
    // non-negative key in a row are one (typing into a cell).
    void Bewerkt(const QString& naam, TWijzigingen soort, TSamenvoegsleutel samenvoegen);
    void FocusOntvangen();
    // A cell holds a refused value (`melding` says which and why), or no longer (empty).
    void InvoerGeweigerd(const QString& melding);
    // What a command did, for the status bar (what a paste took and refused).
    void Gemeld(const QString& melding);

protected:
    bool MagKlikken(TGridCel cel, Qt::MouseButton knop) override;
    void Ingedrukt(TGridCel cel, Qt::MouseButton knop) override;
    void Losgelaten() override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void VolgIndeling();
    void VolgGeweigerdeInvoer();
    void OpSelectieVeranderd();
    void HandelSelectieAf();
    void ZetPersonen(int kolom, int rij, std::int32_t personen);
    // The cells a persons edit writes into: the selection and the edited cell.
    std::vector<TGridCel> BewerkteCellen(int kolom, int rij) const;
    // The selected cells, or the current cell when nothing is selected.
    std::vector<TGridCel> Doelcellen() const;

    TTrapVerdGridModel m_model;
    TSelectieSoort m_soort;
    std::function<bool()> m_magKlikken;
    std::vector<char> m_selectieBijIndrukken;
    bool m_mouseDown = false;
    QString m_geweigerdeInvoer;
    int m_rightClickedColumn = -1;
};
