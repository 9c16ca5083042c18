/*
 * Paints the splash picture and the emblem into pixmaps of the requested size. The splash is built
 * up from back to front: gradient band, stairwell, exit sign, title rule and frame. One painter
 * does it all, and its pen and brush carry over from step to step, so the order of the steps
 * matters. The emblem instead fits the icon from Icoon into a centred square.
 */
#include "ui/bronnen/Afbeeldingen.h"

#include "ui/bronnen/Iconen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Huisblauw(0, 104, 174);

// A section through a stairwell: landings and flights zigzagging up, a door at every floor.
void TekenTrappenhuis(QPainter& p, const QRectF& vak) {
    const int verdiepingen = 4;
    const double hoogte = vak.height() / verdiepingen;
    p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int v = 0; v < verdiepingen; ++v) {
        const double onder = vak.bottom() - v * hoogte;
        const double boven = onder - hoogte;
        // Even floors climb to the right and odd ones to the left, so each flight starts at the
        // side and height where the one below it ended.
        const bool naarRechts = v % 2 == 0;
        const double links = vak.left() + vak.width() * 0.18;
        const double rechts = vak.right() - vak.width() * 0.18;
        QPainterPath trap;
        const int treden = 7;
        double x = naarRechts ? links : rechts;
        double y = onder;
        trap.moveTo(x, y);
        // Signed step width: in the splash's 104 wide box the flight spans 104 - 2 * 18.72 =
        // 67.28, about 9.6 per step, negative when climbing to the left.
        const double dx = (rechts - links) / treden * (naarRechts ? 1 : -1);
        const double dy = hoogte / treden;
        for (int t = 0; t < treden; ++t) {
            y -= dy;
            trap.lineTo(x, y);
            x += dx;
            trap.lineTo(x, y);
        }
        p.drawPath(trap);
        // Landing and door.
        p.drawLine(QPointF(vak.left() + 6, boven), QPointF(vak.right() - 6, boven));
        const double deurX = naarRechts ? vak.right() - 14 : vak.left() + 6;
        p.fillRect(QRectF(deurX, boven - hoogte * 0.45, 8, hoogte * 0.45),
                   QColor(255, 255, 255, 90));
    }
    // Gives an outline only as long as the painter has no brush, so the splash calls this before
    // it sets the green one.
    p.drawRect(vak);
}

} // namespace

QPixmap SplashAfbeelding(const QSize& grootte) {
    QPixmap beeld(grootte);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF band(0, 0, 160, grootte.height());
    QLinearGradient verloop(band.topLeft(), band.bottomRight());
    verloop.setColorAt(0, Huisblauw.lighter(130));
    verloop.setColorAt(1, Huisblauw.darker(140));
    p.fillRect(band, verloop);
    TekenTrappenhuis(p, QRectF(28, 40, 104, grootte.height() - 80));
    // An exit sign: green with a running arrow, where the stairs end.
    const QRectF bord(104, grootte.height() - 34, 44, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 70));
    p.drawRoundedRect(bord, 3, 3);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(bord.left() + 8, bord.center().y()),
               QPointF(bord.right() - 8, bord.center().y()));
    p.drawLine(QPointF(bord.right() - 14, bord.top() + 5),
               QPointF(bord.right() - 8, bord.center().y()));
    p.drawLine(QPointF(bord.right() - 14, bord.bottom() - 5),
               QPointF(bord.right() - 8, bord.center().y()));
    // A thin rule under the title area.
    p.setPen(QPen(Huisblauw.lighter(160), 1));
    p.drawLine(QPointF(187, 240), QPointF(grootte.width() - 18, 240));
    p.setPen(QPen(QColor(200, 206, 214), 1));
    // The sign's green brush is still set; without this the frame would be filled and cover the
    // whole picture.
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the 1 wide pen on the outermost pixels, so antialiasing does
    // not smear the edge over two.
    p.drawRect(QRectF(0.5, 0.5, grootte.width() - 1, grootte.height() - 1));
    return beeld;
}

QPixmap EmbleemAfbeelding(const QSize& grootte) {
    QPixmap beeld(grootte);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 4 pixels free on the shorter side: a size of 64 by 48 gives a square of 40 at (12,
    // 4).
    const int zijde = qMin(grootte.width(), grootte.height()) - 8;
    const QRect vak((grootte.width() - zijde) / 2, (grootte.height() - zijde) / 2, zijde, zijde);
    Icoon(QStringLiteral("zelk")).paint(&p, vak);
    return beeld;
}
