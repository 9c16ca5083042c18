/*
 * Paints the grid's cells and runs their editors. Painting combines the grid's background, the
 * selection colour, the marker and the parsed mark-up. Editing goes from createEditor, which tells
 * the model and remembers the cell, through setEditorData to setModelData, which line edits also
 * reach on every typed change. Because the model thus holds unfinished text, closing with a revert
 * has to tell it to restore the cell.
 */
#include "controls/VexaGridDelegate.h"

#include "controls/Markup.h"
#include "controls/VexaGrid.h"
#include "controls/VexaGridEditors.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// A selected cell keeps its mark-up colours readable: the selection colour is laid over the
// cell's background instead of replacing it.
QColor SelectieAchtergrond(const QColor& achtergrond, const QColor& selectie) {
    // Share of the selection colour in the mix. Red over white gives green and blue 1 * 0.55 + 0 *
    // 0.45 = 0.55 and leaves red at 1.
    constexpr double Dekking = 0.45;
    return QColor::fromRgbF(
        static_cast<float>(achtergrond.redF() * (1 - Dekking) + selectie.redF() * Dekking),
        static_cast<float>(achtergrond.greenF() * (1 - Dekking) + selectie.greenF() * Dekking),
        static_cast<float>(achtergrond.blueF() * (1 - Dekking) + selectie.blueF() * Dekking));
}

// A marked cell: a small triangle in its top right corner, in the warning colour with a dark
// edge, so that it stays visible on the selection colour without drawing the eye away from the
// values.
void TekenMarkering(QPainter& painter, const QRect& cel) {
    constexpr int Zijde = 10;
    // QRect::right() is the last pixel inside, so + 1 reaches the edge. A cell at x 0 of width 80
    // has right() 79 and its corner at 80; the triangle starts at 70.
    const QPointF hoek(cel.right() + 1, cel.top());
    const QPointF punten[] = {hoek - QPointF(Zijde, 0), hoek, hoek + QPointF(0, Zijde)};
    // The pen, brush and smoothing set here must not carry over to the mark-up drawn afterwards
    // with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x8A, 0x50, 0x00), 1));
    painter.setBrush(QColor(0xF0, 0x9A, 0x20));
    painter.drawPolygon(punten, 3);
    painter.restore();
}

} // namespace

TVexaGridDelegate::TVexaGridDelegate(TvexaGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, EndEditHint hint) {
        // Connected in the constructor, so before the grid's setItemDelegate connects the view:
        // this handler runs first and the model has its value back when the view closes the
        // editor.
        TVexaGridModel* model = m_grid.GridModel();
        if (hint == QAbstractItemDelegate::RevertModelCache && model && m_bewerkt.isValid())
            model->BewerkenGeannuleerd(m_bewerkt.column() + 1, m_bewerkt.row() + 1);
        // Forgotten after the restore, which still needs the position.
        m_bewerkt = QPersistentModelIndex();
        m_editor.clear();
    });
}

void TVexaGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& optie,
                              const QModelIndex& index) const {
    const int kolom = index.column() + 1;
    const int rij = index.row() + 1;
    QColor achtergrond = m_grid.CelAchtergrond(kolom, rij);
    if (optie.state & QStyle::State_Selected)
        achtergrond = SelectieAchtergrond(achtergrond, m_grid.SelectieKleur());
    painter->fillRect(optie.rect, achtergrond);
    if (m_grid.GridModel() && m_grid.GridModel()->CelGemarkeerd(kolom, rij))
        TekenMarkering(*painter, optie.rect);

    const QString markup = index.data(Qt::DisplayRole).toString();
    // The background and marker are already drawn, so an empty cell still shows both.
    if (markup.isEmpty())
        return;
    // The current cell is shown in bold, except where nothing can be selected.
    const bool huidig = m_grid.selectionMode() != QAbstractItemView::NoSelection &&
                        m_grid.selectionModel() && m_grid.selectionModel()->currentIndex() == index;
    const TMarkup opmaak = TMarkup::Parse(markup, optie.palette);
    opmaak.Teken(*painter, QRectF(optie.rect), optie.font, optie.palette.color(QPalette::Text),
                 huidig, m_grid.CelRechtsUitgelijnd(kolom, rij));
}

QWidget* TVexaGridDelegate::createEditor(QWidget* ouder, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    const TVexaGridModel* model = m_grid.GridModel();
    if (!model)
        return nullptr;
    const int kolom = index.column() + 1;
    const int rij = index.row() + 1;
    m_bewerkt = index;
    // Before the editor exists, so the model hears of the start before any typed text reaches it.
    m_grid.GridModel()->BewerkenBegonnen(kolom, rij);
    QWidget* editor = nullptr;
    if (const TVexaEditLink* link = model->EditLink(kolom, rij)) {
        editor = link->MaakEditor(ouder);
    } else {
        editor = new QLineEdit(ouder);
    }
    m_editor = editor;
    // textEdited fires on typing and not on setText, so filling the editor in setEditorData does
    // not write back to the model. Other kinds of editor deliver their value on commit.
    if (auto* regel = qobject_cast<QLineEdit*>(editor)) {
        // The owners follow the typing: every change reaches the model at once.
        connect(regel, &QLineEdit::textEdited, this, [this, editor, index]() {
            if (index.isValid())
                setModelData(editor, m_grid.model(), index);
        });
    }
    return editor;
}

void TVexaGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const TVexaGridModel* model = m_grid.GridModel();
    if (!model)
        return;
    const int kolom = index.column() + 1;
    const int rij = index.row() + 1;
    // The edit text comes straight from the model, since the display text carries mark-up.
    const QString tekst = model->BewerkTekst(kolom, rij);
    if (const TVexaEditLink* link = model->EditLink(kolom, rij))
        link->ZetEditorWaarde(editor, tekst);
    else if (auto* regel = qobject_cast<QLineEdit*>(editor))
        regel->setText(tekst);
}

void TVexaGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    const TVexaGridModel* gridModel = m_grid.GridModel();
    // The coordinates below belong to the grid's model, so a call for another model is ignored.
    if (!gridModel || model != gridModel)
        return;
    QString tekst;
    if (const TVexaEditLink* link = gridModel->EditLink(index.column() + 1, index.row() + 1))
        tekst = link->EditorWaarde(editor);
    else if (auto* regel = qobject_cast<QLineEdit*>(editor))
        tekst = regel->text();
    model->setData(index, tekst, Qt::EditRole);
}

void TVexaGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& optie,
                                             const QModelIndex&) const {
    // One line high, centred in the cell: the cells are several text lines high.
    QRect vlak = optie.rect.adjusted(0, 0, -1, -1);
    // In a cell 60 high the area is 59 after the grid line; an editor of 22 starts (59 - 22) / 2 =
    // 18 below the top. The minimum keeps it inside a low cell.
    const int hoogte = std::min(vlak.height(), editor->sizeHint().height());
    vlak.setTop(vlak.top() + (vlak.height() - hoogte) / 2);
    // Follows setTop, which moves the top edge alone and so changes the height.
    vlak.setHeight(hoogte);
    editor->setGeometry(vlak);
}
