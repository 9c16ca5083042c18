// A recorded picture replays as the painting it recorded: the same pixels at its own size and
// when scaled, with its clips and transforms, inside the clip of the page region it lands in.
#include "printing/Vectorbeeld.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

// Pens, fills, a rotated and a translated part, a clip that is replaced and restored, a
// polyline, an ellipse and a text: what the graphs use.
void Schilder(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 200, 100), QColor(0xF0, 0xF0, 0xF0));
    p.setPen(QPen(Qt::darkBlue, 3));
    p.setBrush(QColor(0xC8, 0xEB, 0xCC));
    p.drawRect(10, 10, 60, 40);
    p.save();
    p.setClipRect(QRect(80, 0, 40, 100));
    p.setPen(QPen(Qt::red, 2, Qt::DashLine));
    p.drawLine(70, 20, 190, 80);
    p.restore();
    p.save();
    p.translate(150, 50);
    p.rotate(30);
    p.setBrush(Qt::darkGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-15, -8, 30, 16));
    p.restore();
    p.setPen(QPen(QColor(0x6A, 0x3D, 0x9A), 2));
    p.drawPolyline(QPolygonF({{10, 90}, {40, 60}, {70, 85}, {100, 65}}));
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPixelSize(14);
    letter.setBold(true);
    p.setFont(letter);
    p.setPen(Qt::black);
    p.drawText(QPointF(12, 70), QStringLiteral("Ja"));
}

QImage Direct(double schaal, const QRect& knip = {}) {
    QImage beeld(QSize(200, 100) * schaal, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    if (!knip.isNull())
        p.setClipRect(knip);
    p.scale(schaal, schaal);
    Schilder(p);
    return beeld;
}

QImage Herhaald(const TVectorbeeld& opname, double schaal, const QRect& knip = {}) {
    QImage beeld(QSize(200, 100) * schaal, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    if (!knip.isNull())
        p.setClipRect(knip);
    opname.Speel(p, QRectF(0, 0, 200 * schaal, 100 * schaal));
    return beeld;
}

// Share of pixels that differ by more than a little in any channel.
double Verschil(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    long anders = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                std::abs(qBlue(p) - qBlue(q)) > 24)
                ++anders;
        }
    return static_cast<double>(anders) / (a.width() * a.height());
}

} // namespace

TEST(Vectorbeeld, ReplaysWhatItRecordedAtAnyScaleAndInsideTheOuterClip) {
    TVectorbeeld opname(QSize(200, 100));
    {
        QPainter p(&opname);
        Schilder(p);
    }
    EXPECT_EQ(opname.Teksten(), QStringList{QStringLiteral("Ja")});
    for (double schaal : {1.0, 3.0}) {
        SCOPED_TRACE(schaal);
        EXPECT_LT(Verschil(Direct(schaal), Herhaald(opname, schaal)), 0.002);
        // The page region's clip stays: the picture's own clips never widen it.
        const QRect knip(QPoint(0, 0), QSize(110, 70) * schaal);
        EXPECT_LT(Verschil(Direct(schaal, knip), Herhaald(opname, schaal, knip)), 0.002);
    }
    // Something was drawn at all: the shapes cover a good part of the picture.
    QImage wit(QSize(200, 100), QImage::Format_RGB32);
    wit.fill(Qt::white);
    EXPECT_GT(Verschil(Herhaald(opname, 1.0), wit), 0.05);
}
