// Paints the data cells of a TvexaGrid from their mark-up (the background by the grid's
// colour rule, the selection in the grid's selection colour, the current cell in bold) and
// puts the cell's editor link into the cell for in-place editing. Every change typed into
// the editor reaches the model at once, as the grid's owners expect.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class TvexaGrid;

class TVexaGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TVexaGridDelegate(TvexaGrid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& optie,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& optie,
                              const QModelIndex& index) const override;

    // The editor that is open in a cell, if any, and that cell (grid coordinates).
    QWidget* OpenEditor() const { return m_editor; }
    QModelIndex BewerkteIndex() const { return m_bewerkt; }

private:
    TvexaGrid& m_grid;
    // The cell being edited: Escape puts back what its typing wrote.
    mutable QPersistentModelIndex m_bewerkt;
    mutable QPointer<QWidget> m_editor;
};
