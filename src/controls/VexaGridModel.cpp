/*
 * Translates between Qt's item model, which counts data cells from 0, and grid coordinates, where
 * 0 is the fixed row or column. Requests for texts, hints and editing end in the virtual cell
 * methods; the defaults here make a read-only grid without hints or marks, so a concrete grid
 * overrides just what it needs.
 */
#include "controls/VexaGridModel.h"

#include <algorithm>

bool TVexaGridModel::CelGemarkeerd(int, int) const {
    return false;
}

QString TVexaGridModel::CelHint(int, int) const {
    return {};
}

bool TVexaGridModel::KanBewerken(int, int) const {
    return false;
}

const TVexaEditLink* TVexaGridModel::EditLink(int, int) const {
    return nullptr;
}

// Unless overridden, editing starts from the very text that is shown, mark-up included.
QString TVexaGridModel::BewerkTekst(int kolom, int rij) const {
    return CelTekst(kolom, rij);
}

void TVexaGridModel::ZetBewerkTekst(int, int, const QString&) {}

void TVexaGridModel::BewerkenBegonnen(int, int) {}

void TVexaGridModel::BewerkenGeannuleerd(int, int) {}

void TVexaGridModel::HerbouwCellen() {
    beginResetModel();
    endResetModel();
}

void TVexaGridModel::AllesGewijzigd() {
    // Without rows or columns there is no last cell to name, so that signal is skipped. The
    // headers need their own signals, as dataChanged covers data cells only.
    const int rijen = rowCount();
    const int kolommen = columnCount();
    if (rijen > 0 && kolommen > 0)
        emit dataChanged(index(0, 0), index(rijen - 1, kolommen - 1));
    if (kolommen > 0)
        emit headerDataChanged(Qt::Horizontal, 0, kolommen - 1);
    if (rijen > 0)
        emit headerDataChanged(Qt::Vertical, 0, rijen - 1);
}

int TVexaGridModel::rowCount(const QModelIndex& ouder) const {
    // The table is flat, so a cell has no children. With 4 grid rows there are 3 data rows; 0 grid
    // rows give 0, not -1.
    return ouder.isValid() ? 0 : std::max(0, GridRijen() - 1);
}

int TVexaGridModel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : std::max(0, GridKolommen() - 1);
}

QVariant TVexaGridModel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid())
        return {};
    const int kolom = index.column() + 1;
    const int rij = index.row() + 1;
    switch (rol) {
    case Qt::DisplayRole:
        return CelTekst(kolom, rij);
    case Qt::EditRole:
        return BewerkTekst(kolom, rij);
    case Qt::ToolTipRole:
        return CelHint(kolom, rij);
    default:
        return {};
    }
}

bool TVexaGridModel::setData(const QModelIndex& index, const QVariant& waarde, int rol) {
    if (!index.isValid() || rol != Qt::EditRole)
        return false;
    ZetBewerkTekst(index.column() + 1, index.row() + 1, waarde.toString());
    // True means the text was handed over, not that the cell took it.
    return true;
}

QVariant TVexaGridModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole)
        return {};
    return richting == Qt::Horizontal ? CelTekst(sectie + 1, 0) : CelTekst(0, sectie + 1);
}

Qt::ItemFlags TVexaGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags vlaggen = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (KanBewerken(index.column() + 1, index.row() + 1))
        vlaggen |= Qt::ItemIsEditable;
    return vlaggen;
}
