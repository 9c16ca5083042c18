// The cells of a data grid, asked for on demand in grid coordinates: column 0 and row 0 are
// the fixed caption cells, shown by the grid's headers; columns and rows from 1 on are the
// data cells. A concrete grid computes every text from its own data each time it is asked,
// so nothing is stored in the cells.
#pragma once

#include <QAbstractTableModel>
#include <QString>

class TVexaEditLink;

// A cell in grid coordinates.
struct TGridCel {
    int Kolom = 0;
    int Rij = 0;
    bool operator==(const TGridCel&) const = default;
};

class TVexaGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Counts in grid coordinates, the fixed column and row included.
    virtual int GridKolommen() const = 0;
    virtual int GridRijen() const = 0;
    // The cell's mark-up text.
    virtual QString CelTekst(int kolom, int rij) const = 0;
    // The cell's hint as mark-up; empty for none.
    virtual QString CelHint(int kolom, int rij) const;
    virtual bool KanBewerken(int kolom, int rij) const;
    // Whether the cell carries a mark (a corner in the warning colour) that its hint explains.
    virtual bool CelGemarkeerd(int kolom, int rij) const;
    // The in-place editor of an editable cell; null for a cell without a validating editor.
    virtual const TVexaEditLink* EditLink(int kolom, int rij) const;
    // The text the editor starts with, and the one it hands back while the user types.
    virtual QString BewerkTekst(int kolom, int rij) const;
    virtual void ZetBewerkTekst(int kolom, int rij, const QString& tekst);
    // An in-place edit starts, or is cancelled with Escape: what the typing already wrote is
    // put back.
    virtual void BewerkenBegonnen(int kolom, int rij);
    virtual void BewerkenGeannuleerd(int kolom, int rij);

    // Call after the counts changed; the grid rebuilds its rows and columns.
    void HerbouwCellen();
    // Tells the views that every text may have changed (RefreshGrid).
    void AllesGewijzigd();

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    int columnCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol) override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
