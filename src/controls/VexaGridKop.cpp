/*
 * Paints the fixed cells and tells the layout how much room they take. For a section, paintSection
 * fetches the caption from the model and hands it to the static TekenVasteCel, which needs no
 * header, only a widget that lends its palette and font. The size comes from m_vasteMaat alone.
 */
#include "controls/VexaGridKop.h"

#include "controls/Markup.h"

#include <QPainter>

namespace {
constexpr int StandaardVasteMaat = 22;
}

TVexaGridKop::TVexaGridKop(Qt::Orientation richting, QWidget* ouder)
    : QHeaderView(richting, ouder), m_vasteMaat(StandaardVasteMaat) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TVexaGridKop::SetVasteMaat(int maat) {
    if (maat == m_vasteMaat)
        return;
    m_vasteMaat = maat;
    // sizeHint depends on m_vasteMaat, so the layout has to ask for it again.
    updateGeometry();
}

// Only the fixed row's height or the fixed column's width counts; measuring the sections'
// contents would build the mark-up of every caption for nothing.
QSize TVexaGridKop::sizeHint() const {
    return orientation() == Qt::Horizontal ? QSize(length(), m_vasteMaat)
                                           : QSize(m_vasteMaat, length());
}

void TVexaGridKop::TekenVasteCel(QPainter& painter, const QRect& rechthoek, const QString& markup,
                                 const QWidget& widget) {
    const QPalette& palet = widget.palette();
    painter.fillRect(rechthoek, palet.color(QPalette::Button));
    painter.setPen(palet.color(QPalette::Mid));
    // Lines run only along the right and bottom; the neighbouring cells' lines close the other
    // sides.
    painter.drawLine(rechthoek.topRight(), rechthoek.bottomRight());
    painter.drawLine(rechthoek.bottomLeft(), rechthoek.bottomRight());
    if (markup.isEmpty())
        return;
    const TMarkup opmaak = TMarkup::Parse(markup, palet);
    // One pixel less on the right and bottom keeps the mark-up off those lines.
    opmaak.Teken(painter, QRectF(rechthoek.adjusted(0, 0, -1, -1)), widget.font(),
                 palet.color(QPalette::ButtonText));
}

void TVexaGridKop::paintSection(QPainter* painter, const QRect& rechthoek, int sectie) const {
    if (!rechthoek.isValid() || !model())
        return;
    const QString markup = model()->headerData(sectie, orientation(), Qt::DisplayRole).toString();
    TekenVasteCel(*painter, rechthoek, markup, *this);
}
