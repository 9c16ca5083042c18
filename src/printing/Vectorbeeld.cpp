/*
 * Records painting as a list of commands and plays it back at another size. A QPainter opened on
 * the picture gets its engine from paintEngine, and that engine appends state changes and drawing
 * calls as records to m_opdrachten of the picture. Speel walks the list in order and repeats the
 * calls on another painter, with the picture scaled onto a target rectangle. State is recorded as
 * changes, not as a full copy per drawing, so the order of the records carries meaning and must be
 * kept.
 */
#include "printing/Vectorbeeld.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTextItem>

namespace {

// The one resolution of a picture. metric reports it and InPixels converts with it; the two must
// agree, or text would no longer match the sizes a painter derives from the device.
constexpr int Dpi = 96;

} // namespace

// Records what QPainter hands to a paint engine. It claims every feature, so that QPainter
// passes paths, transforms and texts on as they are instead of flattening them first.
class TVectorbeeldEngine : public QPaintEngine {
public:
    explicit TVectorbeeldEngine(TVectorbeeld& beeld) : QPaintEngine(QPaintEngine::AllFeatures), m_beeld(beeld) {}

    // Nothing is opened or cleared here, so a second painter on the same picture adds to what is
    // already recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter flags what has changed since the last call, and only those parts become records.
    // The replay therefore has to run from the first record to reach the right state for any later
    // one.
    void updateState(const QPaintEngineState& toestand) override {
        const DirtyFlags vlaggen = toestand.state();
        using S = TVectorbeeld::TSoort;
        // The transform first: a clip set in the same change is meant in its coordinates.
        if (vlaggen & DirtyTransform)
            Voeg(S::Transformatie).transformatie = toestand.transform();
        if (vlaggen & DirtyPen)
            Voeg(S::Pen).pen = toestand.pen();
        if (vlaggen & DirtyBrush)
            Voeg(S::Penseel).penseel = toestand.brush();
        if (vlaggen & DirtyFont)
            Voeg(S::Letter).letter = InPixels(toestand.font());
        if (vlaggen & DirtyOpacity)
            Voeg(S::Doorzichtigheid).getal = toestand.opacity();
        if (vlaggen & DirtyHints)
            Voeg(S::Hints).geheel = static_cast<int>(toestand.renderHints());
        if (vlaggen & DirtyClipEnabled)
            Voeg(S::KnipAan).geheel = toestand.isClipEnabled() ? 1 : 0;
        // The clip is stored with the transform in force now, because its path is expressed in
        // those coordinates and the replay must set it under the same transform.
        if (vlaggen & DirtyClipPath) {
            TVectorbeeld::TOpdracht& o = Voeg(S::Knip);
            o.geheel = static_cast<int>(toestand.clipOperation());
            o.pad = toestand.clipPath();
            o.transformatie = toestand.transform();
        }
        // A region is turned into a path, so that both forms of clip share one kind of record and
        // one branch in Speel.
        if (vlaggen & DirtyClipRegion) {
            TVectorbeeld::TOpdracht& o = Voeg(S::Knip);
            o.geheel = static_cast<int>(toestand.clipOperation());
            o.pad.addRegion(toestand.clipRegion());
            o.transformatie = toestand.transform();
        }
    }

    void drawPath(const QPainterPath& pad) override { Voeg(TVectorbeeld::TSoort::Pad).pad = pad; }
    // The mode goes along as a number and decides at replay between an open polyline, a convex
    // polygon and the two fill rules.
    void drawPolygon(const QPointF* punten, int aantal, PolygonDrawMode modus) override {
        TVectorbeeld::TOpdracht& o = Voeg(TVectorbeeld::TSoort::Veelhoek);
        o.geheel = static_cast<int>(modus);
        o.punten = QPolygonF(QList<QPointF>(punten, punten + aantal));
    }
    void drawPolygon(const QPoint* punten, int aantal, PolygonDrawMode modus) override {
        QPolygonF veelhoek;
        for (int i = 0; i < aantal; ++i)
            veelhoek << QPointF(punten[i]);
        drawPolygon(veelhoek.constData(), aantal, modus);
    }
    // All lines of one call share a record, flattened to start and end points in turn: two lines
    // give four points, which Speel takes up again in pairs.
    void drawLines(const QLineF* lijnen, int aantal) override {
        TVectorbeeld::TOpdracht& o = Voeg(TVectorbeeld::TSoort::Lijnen);
        for (int i = 0; i < aantal; ++i)
            o.punten << lijnen[i].p1() << lijnen[i].p2();
    }
    void drawLines(const QLine* lijnen, int aantal) override {
        TVectorbeeld::TOpdracht& o = Voeg(TVectorbeeld::TSoort::Lijnen);
        for (int i = 0; i < aantal; ++i)
            o.punten << QPointF(lijnen[i].p1()) << QPointF(lijnen[i].p2());
    }
    void drawRects(const QRectF* rechthoeken, int aantal) override {
        TVectorbeeld::TOpdracht& o = Voeg(TVectorbeeld::TSoort::Rechthoeken);
        for (int i = 0; i < aantal; ++i)
            o.punten << rechthoeken[i].topLeft() << rechthoeken[i].bottomRight();
    }
    // The far corner is computed from width and height, because QRect::bottomRight lies one unit
    // inside: a QRect at (0, 0) of 10 by 5 gives (9, 4) there, where (10, 5) is needed to match
    // the QRectF version.
    void drawRects(const QRect* rechthoeken, int aantal) override {
        TVectorbeeld::TOpdracht& o = Voeg(TVectorbeeld::TSoort::Rechthoeken);
        for (int i = 0; i < aantal; ++i)
            o.punten << QPointF(rechthoeken[i].topLeft()) << QPointF(rechthoeken[i].topLeft()) +
                                                                 QPointF(rechthoeken[i].width(), rechthoeken[i].height());
    }
    void drawEllipse(const QRectF& rechthoek) override { Voeg(TVectorbeeld::TSoort::Ellips).rechthoek = rechthoek; }
    void drawPoints(const QPointF* punten, int aantal) override {
        Voeg(TVectorbeeld::TSoort::Punten).punten = QPolygonF(QList<QPointF>(punten, punten + aantal));
    }
    void drawTextItem(const QPointF& plaats, const QTextItem& tekst) override {
        // Text laid out elsewhere (QTextLayout's glyph runs, as Qt Charts draws its titles)
        // arrives without the font it was shaped in; its outlines are exact all the same.
        if (!painter() || tekst.font() != painter()->font()) {
            // The base class converts the text to a path and paints that, so it is recorded as an
            // outline and does not appear in Teksten.
            QPaintEngine::drawTextItem(plaats, tekst);
            return;
        }
        TVectorbeeld::TOpdracht& o = Voeg(TVectorbeeld::TSoort::Tekst);
        // Only the position counts, so the size stays empty. It is the start of the baseline,
        // which is also what drawText expects for a point at replay.
        o.rechthoek = QRectF(plaats, QSizeF());
        o.tekst = tekst.text();
        o.letter = InPixels(tekst.font());
    }
    // Pixmaps are stored as images, which leaves the replay a single kind of picture record to
    // handle.
    void drawPixmap(const QRectF& doel, const QPixmap& pixmap, const QRectF& bron) override {
        drawImage(doel, pixmap.toImage(), bron, Qt::AutoColor);
    }
    void drawImage(const QRectF& doel, const QImage& afbeelding, const QRectF& bron,
                   Qt::ImageConversionFlags) override {
        TVectorbeeld::TOpdracht& o = Voeg(TVectorbeeld::TSoort::Afbeelding);
        o.rechthoek = doel;
        o.afbeelding = afbeelding;
        o.bron = bron;
    }
    void drawTiledPixmap(const QRectF& doel, const QPixmap& pixmap, const QPointF&) override {
        drawPixmap(doel, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    }

private:
    // Appends an empty record of the given kind and returns it for the caller to fill in. Fill it
    // in before the next call, as the reference is only meant for the newest record. Which fields
    // count depends on the kind; Speel reads no others.
    TVectorbeeld::TOpdracht& Voeg(TVectorbeeld::TSoort soort) {
        m_beeld.m_opdrachten.emplace_back();
        m_beeld.m_opdrachten.back().soort = soort;
        return m_beeld.m_opdrachten.back();
    }
    // A size in points means a size on the device: in pixels of this picture it scales with
    // the picture wherever it is replayed.
    static QFont InPixels(QFont letter) {
        // 12 points become 12 * 96 / 72 = 16 pixels. The minimum of 1 is there because a font does
        // not accept a pixel size of 0; a font already sized in pixels passes unchanged.
        if (letter.pixelSize() <= 0 && letter.pointSizeF() > 0)
            letter.setPixelSize(qMax(1, qRound(letter.pointSizeF() * Dpi / 72.0)));
        return letter;
    }

    TVectorbeeld& m_beeld;
};

TVectorbeeld::TVectorbeeld(QSize grootte) : m_grootte(grootte) {}

TVectorbeeld::~TVectorbeeld() = default;

// The engine is made at the first request and reused afterwards. QPaintDevice declares this method
// const although painting adds records to the picture, hence the const_cast.
QPaintEngine* TVectorbeeld::paintEngine() const {
    if (!m_engine)
        m_engine = std::make_unique<TVectorbeeldEngine>(const_cast<TVectorbeeld&>(*this));
    return m_engine.get();
}

// Like a QPicture: drawn items paint themselves directly instead of from pixel caches.
int TVectorbeeld::devType() const {
    return QInternal::Picture;
}

// Describes the picture to QPainter as a device of m_grootte pixels at Dpi. The millimetres follow
// from that: 96 pixels wide is 25.4 mm, reported as 25.
int TVectorbeeld::metric(PaintDeviceMetric metriek) const {
    switch (metriek) {
    case PdmWidth:
        return m_grootte.width();
    case PdmHeight:
        return m_grootte.height();
    case PdmWidthMM:
        return qRound(m_grootte.width() * 25.4 / Dpi);
    case PdmHeightMM:
        return qRound(m_grootte.height() * 25.4 / Dpi);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

// The strings in the order they were drawn, one per recorded text item.
QStringList TVectorbeeld::Teksten() const {
    QStringList teksten;
    for (const TOpdracht& o : m_opdrachten)
        if (o.soort == TSoort::Tekst)
            teksten << o.tekst;
    return teksten;
}

void TVectorbeeld::Speel(QPainter& painter, const QRectF& doel) const {
    // A width or height of zero would be divided by in the scale below.
    if (m_grootte.isEmpty())
        return;
    painter.save();
    // Maps picture pixels to the target, scaling first, then moving, then applying the transform
    // the painter already had. A 200 by 100 picture drawn into a rectangle at (10, 20) of 400 by
    // 300 is scaled by 2 and 3, so its point (50, 10) lands at (110, 50) before the painter's own
    // transform.
    const QTransform basis = QTransform::fromScale(doel.width() / m_grootte.width(), doel.height() / m_grootte.height()) *
                             QTransform::fromTranslate(doel.left(), doel.top()) * painter.worldTransform();
    painter.setWorldTransform(basis);
    // Keeps the caller's pen and brush out of the picture until its own first records set them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    // The picture's clips replace each other, never the clip it is drawn into: that one stays.
    const QPainterPath buiten = painter.hasClipping() ? painter.clipPath() : QPainterPath();
    // buiten was read while basis was the world transform, so its coordinates belong to basis.
    // Each time it is set again, this transform has to be in force first.
    const QTransform buitenTransformatie = basis;
    // The last recorded transform, without basis. The clip branches switch transforms temporarily
    // and use it to return to the one the following drawings need.
    QTransform huidig;
    for (const TOpdracht& o : m_opdrachten) {
        switch (o.soort) {
        case TSoort::Pen:
            painter.setPen(o.pen);
            break;
        case TSoort::Penseel:
            painter.setBrush(o.penseel);
            break;
        case TSoort::Letter:
            painter.setFont(o.letter);
            break;
        case TSoort::Transformatie:
            huidig = o.transformatie;
            // A recorded transform is absolute within the picture, so it replaces the previous one
            // and is combined with basis afresh instead of accumulating.
            painter.setWorldTransform(huidig * basis);
            break;
        case TSoort::Doorzichtigheid:
            painter.setOpacity(o.getal);
            break;
        case TSoort::Hints:
            painter.setRenderHints(QPainter::RenderHints(o.geheel), true);
            break;
        case TSoort::KnipAan:
            if (o.geheel == 0) {
                // Switching the picture's clip off falls back to the clip around the picture, or
                // to none if there was none.
                painter.setWorldTransform(buitenTransformatie);
                if (buiten.isEmpty())
                    painter.setClipping(false);
                else
                    painter.setClipPath(buiten);
                painter.setWorldTransform(huidig * basis);
            }
            break;
        case TSoort::Knip: {
            const auto operatie = static_cast<Qt::ClipOperation>(o.geheel);
            painter.setWorldTransform(o.transformatie * basis);
            if (operatie == Qt::NoClip) {
                painter.setWorldTransform(buitenTransformatie);
                if (buiten.isEmpty())
                    painter.setClipping(false);
                else
                    painter.setClipPath(buiten);
            } else if (operatie == Qt::ReplaceClip && !buiten.isEmpty()) {
                // A replacing clip would also discard the outer one. So the outer clip is put back
                // first, under its own transform, and the picture's clip is then intersected with
                // it under the transform it was recorded with.
                painter.setWorldTransform(buitenTransformatie);
                painter.setClipPath(buiten);
                painter.setWorldTransform(o.transformatie * basis);
                painter.setClipPath(o.pad, Qt::IntersectClip);
            } else {
                // Reached when intersecting, which can only narrow the clip in force, or when
                // replacing without an outer clip to preserve. Both can be passed on as recorded.
                painter.setClipPath(o.pad, operatie);
            }
            // The clip may have been set under another transform; drawings after it need the
            // current one again.
            painter.setWorldTransform(huidig * basis);
            break;
        }
        case TSoort::Pad:
            painter.drawPath(o.pad);
            break;
        case TSoort::Veelhoek:
            switch (static_cast<QPaintEngine::PolygonDrawMode>(o.geheel)) {
            case QPaintEngine::PolylineMode:
                // A polyline is neither closed nor filled, so it cannot go through drawPolygon as
                // the other modes do.
                painter.drawPolyline(o.punten);
                break;
            case QPaintEngine::ConvexMode:
                painter.drawConvexPolygon(o.punten);
                break;
            case QPaintEngine::WindingMode:
                painter.drawPolygon(o.punten, Qt::WindingFill);
                break;
            default:
                painter.drawPolygon(o.punten, Qt::OddEvenFill);
                break;
            }
            break;
        case TSoort::Lijnen:
            for (qsizetype i = 0; i + 1 < o.punten.size(); i += 2)
                painter.drawLine(QLineF(o.punten[i], o.punten[i + 1]));
            break;
        case TSoort::Rechthoeken:
            // Two points per rectangle, top left and bottom right, as drawRects stored them.
            for (qsizetype i = 0; i + 1 < o.punten.size(); i += 2)
                painter.drawRect(QRectF(o.punten[i], o.punten[i + 1]));
            break;
        case TSoort::Ellips:
            painter.drawEllipse(o.rechthoek);
            break;
        case TSoort::Punten:
            painter.drawPoints(o.punten);
            break;
        case TSoort::Tekst:
            painter.setFont(o.letter);
            painter.drawText(o.rechthoek.topLeft(), o.tekst);
            break;
        case TSoort::Afbeelding:
            painter.drawImage(o.rechthoek, o.afbeelding, o.bron);
            break;
        }
    }
    // Undoes the pen, font, clip, transform and other state changes of the replay, matching the
    // save at the start.
    painter.restore();
}
