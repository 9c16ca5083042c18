// The data grid of the program: a table view whose cells come on demand from a
// TVexaGridModel, with a fixed caption row and column, mark-up cells and mark-up hints, the
// read-only colour for cells that cannot be edited, and one rule of its own: while a cell
// holds an invalid value the selection and the focus cannot leave that cell, the selection
// colour turns red and the grid's hint states the allowed range.
#pragma once

#include "controls/MarkupHint.h"
#include "controls/VexaGridModel.h"

#include <QColor>
#include <QPointer>
#include <QTableView>

#include <optional>
#include <vector>

class QAbstractButton;
class TVexaGridKop;
class TVexaSelectieModel;

class TvexaGrid : public QTableView {
    Q_OBJECT
public:
    explicit TvexaGrid(QWidget* ouder = nullptr);
    ~TvexaGrid() override;

    void ZetModel(TVexaGridModel* model);
    TVexaGridModel* GridModel() const { return m_model; }

    QColor ReadOnlyColor() const { return m_readOnlyKleur; }
    void SetReadOnlyColor(const QColor& kleur);
    // The selection colour in force: the normal one, or red while a cell is invalid.
    QColor SelectieKleur() const { return m_selectieKleur; }
    QColor NormaleSelectieKleur() const { return m_normaleSelectieKleur; }
    // The grid's own hint: the error text of the invalid cell, empty otherwise.
    const QString& Hint() const { return m_hint; }
    // Keep the focus in the grid while a cell is invalid (on for the whole program).
    void SetHoudFocusBijOngeldig(bool aan) { m_houdFocus = aan; }

    // Geometry in grid coordinates; column 0 and row 0 are the fixed cells.
    int ColCount() const;
    int RowCount() const;
    int ColWidth(int kolom) const;
    void SetColWidth(int kolom, int breedte);
    void SetDefaultColWidth(int breedte);
    int RowHeight(int rij) const;
    void SetRowHeight(int rij, int hoogte);
    // The cell's rectangle in viewport coordinates (data cells) or grid coordinates (fixed).
    QRect CelRechthoek(TGridCel cel) const;
    TGridCel CelOp(const QPoint& viewportPositie) const;

    bool IsCellValid(int kolom, int rij) const;
    QString CellErrorText(int kolom, int rij) const;
    // The first invalid cell, column by column from the left, each from the top.
    std::optional<TGridCel> EersteOngeldigeCel() const;

    QColor CelAchtergrond(int kolom, int rij) const;
    bool CelRechtsUitgelijnd(int kolom, int rij) const;

    // Selection: single cells added with Ctrl+click plus the range. SelectedCells visits the
    // single cells in the order they were added, then the rest column by column, each column
    // from the top; every cell once.
    bool IsSelected(int kolom, int rij) const;
    std::vector<TGridCel> SelectedCells() const;
    // Selection as a row-major matrix of RowCount() x ColCount() flags (fixed cells false).
    std::vector<char> SelectieMatrix() const;
    TGridCel CurrentCell() const;
    void SelectCell(TGridCel cel);
    void SelectRange(TGridCel van, TGridCel tot);
    void AddSingleCell(TGridCel cel);
    void SelectAllCells();
    void ClearGridSelection();
    // Whether Ctrl+click adds single cells; a held key other than Ctrl switches it off.
    bool LosseCellenAan() const { return m_losseCellenAan; }

    // Closes an open cell editor before the grid shows other data: a valid text stays, an
    // invalid one is put back as Escape does, so no half-typed or refused value lingers.
    void BeeindigBewerken();

    // Repaints every cell from the model (RefreshGrid).
    void RefreshGrid();

    // Typing in a cell that cannot be edited does not jump to another cell.
    void keyboardSearch(const QString&) override {}

    // Asked by the selection model before the selection or the current cell moves.
    bool MagSelecteren(const QItemSelection& selectie, const QModelIndex& huidige);

signals:
    void ColWidthsChanged(TvexaGrid* grid);

protected:
    // The grid's owner may refuse a click before it selects anything (a data cell, a caption
    // or the corner; fixed cells have column or row 0).
    virtual bool MagKlikken(TGridCel cel, Qt::MouseButton knop);
    // A click that was let through, before the grid handles it; and its release.
    virtual void Ingedrukt(TGridCel cel, Qt::MouseButton knop);
    virtual void Losgelaten();

    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Programmatic selection changes bypass the invalid-cell rule.
    class TProgrammatisch {
    public:
        explicit TProgrammatisch(TvexaGrid& grid) : m_grid(grid), m_was(grid.m_programmatisch) {
            grid.m_programmatisch = true;
        }
        ~TProgrammatisch() { m_grid.m_programmatisch = m_was; }

    private:
        TvexaGrid& m_grid;
        bool m_was;
    };

private:
    void ToonHint(const QPoint& globalePositie, TGridCel cel);
    void ZetSelectieKleur(const QColor& kleur);
    void VraagFocusTerug();
    QModelIndex IndexVan(TGridCel cel) const;
    TGridCel KopCel(QObject* kopViewport, const QPoint& positie) const;

    TVexaGridModel* m_model = nullptr;
    TVexaSelectieModel* m_selectieModel = nullptr;
    TVexaGridKop* m_kolomKop;
    TVexaGridKop* m_rijKop;
    QPointer<QAbstractButton> m_hoek;
    TMarkupHint* m_hintVenster;
    TGridCel m_hintCel{-1, -1};

    QColor m_readOnlyKleur;
    QColor m_normaleSelectieKleur;
    QColor m_selectieKleur;
    QString m_hint;
    bool m_houdFocus = true;
    bool m_programmatisch = false;
    bool m_losseCellenAan = true;
    bool m_klikOpHuidigeCel = false;
    std::vector<TGridCel> m_losseCellen;
};
