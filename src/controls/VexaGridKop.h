// The fixed row or column of the data grid: a header that paints the fixed cells' mark-up
// on the button-face colour and takes the fixed row's height or the fixed column's width.
#pragma once

#include <QHeaderView>

class TVexaGridKop : public QHeaderView {
    Q_OBJECT
public:
    explicit TVexaGridKop(Qt::Orientation richting, QWidget* ouder = nullptr);

    // Height of the fixed row (horizontal header) or width of the fixed column (vertical).
    int VasteMaat() const { return m_vasteMaat; }
    void SetVasteMaat(int maat);

    QSize sizeHint() const override;

    // Paints one fixed cell; the grid uses it for the top-left corner too.
    static void TekenVasteCel(QPainter& painter, const QRect& rechthoek, const QString& markup,
                              const QWidget& widget);

protected:
    void paintSection(QPainter* painter, const QRect& rechthoek, int sectie) const override;

private:
    int m_vasteMaat;
};
