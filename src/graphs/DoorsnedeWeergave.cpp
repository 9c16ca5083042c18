/*
 * Paints a building section in a scrolling viewport, or a message when there is none.
 * ToonDoorsnede and ToonMelding swap between the two, renew the scroll ranges and request a
 * repaint. The viewport holds a fixed corner, column heads that follow the horizontal bar, row
 * heads that follow the vertical bar, and cells and footers that follow both. Scroll values are
 * pixels, so painting and hit testing use the same sum: position minus header plus scroll value,
 * divided by the cell size. The chosen column is kept as an index, apart from the section itself.
 */
#include "graphs/DoorsnedeWeergave.h"

#include "graphs/Weergave.h"
#include "model/Enums.h"
#include "model/Scenario.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int Letter = 11;

QString Tijd(int stappen) {
    return QString::fromStdString(TijdTekst(stappen));
}

} // namespace

TDoorsnedeWeergave::TDoorsnedeWeergave(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("Doorsnede"));
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent draws no background of its own; it relies on this fill before each paint.
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void TDoorsnedeWeergave::ToonDoorsnede(TDoorsnedeGegevens gegevens) {
    m_doorsnede.emplace(std::move(gegevens), Letter);
    m_melding.clear();
    // The choice survives a new section while its index still exists: with 5 stairwells index 4
    // stays and index 5 becomes -1. No signal tells of that reset.
    if (m_gekozen >= m_doorsnede->Gegevens().AantalTrappenhuizen())
        m_gekozen = -1;
    WerkSchuifbalkenBij();
    viewport()->update();
}

void TDoorsnedeWeergave::ToonMelding(const QString& melding) {
    // m_gekozen stays as it is, so a later section outlines the same column again.
    m_doorsnede.reset();
    m_melding = melding;
    WerkSchuifbalkenBij();
    viewport()->update();
}

// Emits no signal and does not scroll; a caller that wants the column in view calls
// MaakGekozenZichtbaar afterwards. The index is not checked here, which is why paintEvent tests it
// against the number of stairwells.
void TDoorsnedeWeergave::KiesTrappenhuis(int trappenhuis) {
    if (trappenhuis == m_gekozen)
        return;
    m_gekozen = trappenhuis;
    viewport()->update();
}

void TDoorsnedeWeergave::MaakGekozenZichtbaar() {
    if (!m_doorsnede || m_gekozen < 0)
        return;
    const int breedte = m_doorsnede->CelBreedte();
    const int zichtbaar = viewport()->width() - m_doorsnede->KopBreedte();
    // Not laid out yet: no room to scroll to.
    if (zichtbaar <= 0)
        return;
    // Scrolls no further than needed. With columns of 100, room for 350 and scroll value 0, column
    // 4 spans 400 to 500, so the value becomes 500 - 350 = 150 and the column ends at the right
    // edge.
    const int links = m_gekozen * breedte;
    QScrollBar* balk = horizontalScrollBar();
    // A column wider than the room shows from its left edge, where its texts begin.
    if (links < balk->value() || breedte > zichtbaar)
        balk->setValue(links);
    else if (links + breedte > balk->value() + zichtbaar)
        balk->setValue(links + breedte - zichtbaar);
}

QSize TDoorsnedeWeergave::sizeHint() const {
    if (!m_doorsnede)
        return {320, 200};
    const QSize geheel = m_doorsnede->Grootte(m_doorsnede->Geheel());
    return {std::min(geheel.width() + 2 * frameWidth(), 480), std::min(geheel.height() + 2 * frameWidth(), 360)};
}

// Must run after each change of section or viewport size. setRange also pulls the current value
// back inside the new range, so a smaller section cannot stay scrolled past its end.
void TDoorsnedeWeergave::WerkSchuifbalkenBij() {
    if (!m_doorsnede) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    const TDoorsnede& d = *m_doorsnede;
    const int cellenBreed = d.Gegevens().AantalTrappenhuizen() * d.CelBreedte();
    const int cellenHoog = d.Gegevens().AantalVerdiepingen() * d.CelHoogte() + d.VoetHoogte();
    const QSize ruimte = viewport()->size() - QSize(d.KopBreedte(), d.KopHoogte());
    // The headers do not scroll, so they are taken off the room first. Ten columns of 100 in a
    // room of 400 give a range of 0 to 601, the extra 1 leaving one pixel beyond the last cell in
    // reach.
    horizontalScrollBar()->setRange(0, std::max(0, cellenBreed + 1 - ruimte.width()));
    horizontalScrollBar()->setPageStep(std::max(1, ruimte.width()));
    verticalScrollBar()->setRange(0, std::max(0, cellenHoog + 1 - ruimte.height()));
    verticalScrollBar()->setPageStep(std::max(1, ruimte.height()));
}

void TDoorsnedeWeergave::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    WerkSchuifbalkenBij();
    // Comes after the ranges are renewed, because setValue is limited to the range in force.
    MaakGekozenZichtbaar();
}

// The height of the point plays no part, so a column head or footer counts as its column too. With
// a header of 80, cells of 100 and scroll value 150, x = 200 gives 270 / 100 = column 2.
int TDoorsnedeWeergave::TrappenhuisOp(const QPoint& punt) const {
    if (!m_doorsnede || punt.x() < m_doorsnede->KopBreedte())
        return -1;
    const int x = punt.x() - m_doorsnede->KopBreedte() + horizontalScrollBar()->value();
    const int t = x / m_doorsnede->CelBreedte();
    return t < m_doorsnede->Gegevens().AantalTrappenhuizen() ? t : -1;
}

void TDoorsnedeWeergave::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int t = TrappenhuisOp(event->position().toPoint());
        if (t >= 0) {
            // The choice is stored before the signal goes out, so a receiver can read it from
            // GekozenTrappenhuis. A click on the column already chosen still emits.
            KiesTrappenhuis(t);
            emit TrappenhuisGeklikt(t);
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

bool TDoorsnedeWeergave::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_doorsnede) {
        auto* hulp = static_cast<QHelpEvent*>(event);
        const TDoorsnede& d = *m_doorsnede;
        const int t = TrappenhuisOp(hulp->pos());
        const int y = hulp->pos().y() - d.KopHoogte() + verticalScrollBar()->value();
        const int rij = y >= 0 ? y / d.CelHoogte() : -1;
        const TDoorsnedeGegevens& g = d.Gegevens();
        // The head is tested on the unscrolled position: with a head of 30 and scroll value 50, a
        // pointer at 10 gives y = 30, which would count as a row although it is over the head.
        if (t < 0 || hulp->pos().y() < d.KopHoogte()) {
            QToolTip::hideText();
            if (t >= 0)
                QToolTip::showText(hulp->globalPos(), g.trappenhuizen[static_cast<size_t>(t)].naam, viewport());
            return true;
        }
        if (rij >= 0 && rij < g.AantalVerdiepingen()) {
            const int v = d.VerdiepingVanRij(rij);
            const TDoorsnedeCel& cel = g.Cel(t, v);
            // The tip is rich text, so the names are escaped to keep a < or & in them from being
            // read as markup.
            QString tekst = QStringLiteral("<b>%1, %2</b><br>%3 personen")
                                .arg(g.trappenhuizen[static_cast<size_t>(t)].naam.toHtmlEscaped(),
                                     g.verdiepingen[static_cast<size_t>(v)].toHtmlEscaped())
                                .arg(cel.personen);
            if (cel.status != status::Geen)
                tekst += QStringLiteral("<br>%1").arg(QString::fromStdString(EnumTekst(StatusTeksten, cel.status)));
            if (g.berekend)
                tekst += QStringLiteral("<br>Wachttijd %1").arg(Tijd(cel.wachttijd));
            if (g.berekend && cel.voldoet != voldoet::NietBeoordeeld)
                tekst += QStringLiteral("<br>Voldoet: %1").arg(QString::fromStdString(EnumTekst(VoldoetAanNormTeksten, cel.voldoet)));
            if (cel.pasOp)
                tekst += QStringLiteral("<br>Pas op: opvangtijd &gt; 3.5 min en &gt;200 pers.");
            QToolTip::showText(hulp->globalPos(), tekst, viewport());
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TDoorsnedeWeergave::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!m_doorsnede) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         m_melding);
        return;
    }
    const TDoorsnede& d = *m_doorsnede;
    const TDoorsnedeGegevens& g = d.Gegevens();
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const int kb = d.KopBreedte(), kh = d.KopHoogte(), cb = d.CelBreedte(), ch = d.CelHoogte();
    const QSize ruimte = viewport()->size();
    // Limits the work to visible columns. With dx 250, cells of 100, a header of 80 and a width of
    // 480, columns 2 up to (250 + 400) / 100 = 6 are painted; both ends may be partly hidden.
    const int eersteKolom = dx / cb;
    const int laatsteKolom = std::min(g.AantalTrappenhuizen() - 1, (dx + ruimte.width() - kb) / cb);
    const int eersteRij = dy / ch;
    const int laatsteRij = std::min(g.AantalVerdiepingen() - 1, (dy + ruimte.height() - kh) / ch);

    // Cells and footers first; the headers are painted over them where they stay in view.
    painter.save();
    // Without the clip a half scrolled cell would run into the headers. It also cuts off the
    // footers, which are drawn for each visible column even when they lie below the view.
    painter.setClipRect(QRect(kb, kh, ruimte.width() - kb, ruimte.height() - kh));
    for (int t = eersteKolom; t <= laatsteKolom; ++t) {
        const int x = kb + t * cb - dx;
        for (int r = eersteRij; r <= laatsteRij; ++r)
            d.TekenCel(painter, QRect(x, kh + r * ch - dy, cb, ch), t, r);
        d.TekenVoet(painter, QRect(x, kh + g.AantalVerdiepingen() * ch - dy, cb, d.VoetHoogte()), t);
    }
    painter.restore();
    painter.save();
    painter.setClipRect(QRect(kb, 0, ruimte.width() - kb, kh));
    for (int t = eersteKolom; t <= laatsteKolom; ++t)
        d.TekenKolomkop(painter, QRect(kb + t * cb - dx, 0, cb, kh), t);
    painter.restore();
    painter.save();
    painter.setClipRect(QRect(0, kh, kb, ruimte.height() - kh));
    for (int r = eersteRij; r <= laatsteRij; ++r)
        d.TekenRijkop(painter, QRect(0, kh + r * ch - dy, kb, ch), r);
    d.TekenVoetkop(painter, QRect(0, kh + g.AantalVerdiepingen() * ch - dy, kb, d.VoetHoogte()));
    painter.restore();
    d.TekenHoek(painter, QRect(0, 0, kb, kh));

    if (m_gekozen >= 0 && m_gekozen < g.AantalTrappenhuizen()) {
        painter.save();
        // This clip includes the column head but not the row heads, so the outline runs around the
        // name and disappears under the floor names when scrolled.
        painter.setClipRect(QRect(kb, 0, ruimte.width() - kb, ruimte.height()));
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.setBrush(Qt::NoBrush);
        const int hoogte = kh + g.AantalVerdiepingen() * ch + d.VoetHoogte() - dy;
        // The height is capped at the viewport, so the frame closes at the bottom edge even when
        // the column continues below it. Starting at 1 keeps the upper stroke of the 3 pixel pen,
        // rows 0 to 2, in view.
        painter.drawRect(QRect(kb + m_gekozen * cb - dx + 1, 1, cb - 2, std::min(hoogte, ruimte.height()) - 2));
        painter.restore();
    }
}
