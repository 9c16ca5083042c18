// A picture recorded from QPainter calls and replayed, scaled, onto any painter: the graphs in
// the report's appendix. Texts stay texts and lines stay lines on the printer, in the PDF and
// in the preview. (QPicture loses its drawing on a high-resolution PDF, and Qt Svg turns every
// letter into a path, which made the appendix of a large building hundreds of megabytes.)
// Recorded on one thread, it may be replayed on any other: it is not changed after recording.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSize>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <vector>

class TVectorbeeldEngine;

class TVectorbeeld : public QPaintDevice {
public:
    // `grootte`: the picture's own coordinates, in pixels of 96 per inch.
    explicit TVectorbeeld(QSize grootte);
    ~TVectorbeeld() override;
    TVectorbeeld(const TVectorbeeld&) = delete;
    TVectorbeeld& operator=(const TVectorbeeld&) = delete;

    QSize Grootte() const { return m_grootte; }
    // Draws the picture into `doel` of the painter's current coordinates.
    void Speel(QPainter& painter, const QRectF& doel) const;
    // Every text drawn, in order: what a reader of the picture can find in it.
    QStringList Teksten() const;
    size_t AantalOpdrachten() const { return m_opdrachten.size(); }

    QPaintEngine* paintEngine() const override;
    int devType() const override;

protected:
    int metric(PaintDeviceMetric metriek) const override;

private:
    friend class TVectorbeeldEngine;

    enum class TSoort : std::uint8_t {
        Pen, Penseel, Letter, Transformatie, Knip, KnipAan, Doorzichtigheid, Hints,
        Pad, Veelhoek, Lijnen, Rechthoeken, Ellips, Punten, Tekst, Afbeelding
    };
    struct TOpdracht {
        TSoort soort = TSoort::Pen;
        int geheel = 0; // fill rule, polygon mode, clip operation, on/off, hints
        double getal = 0.0;
        QPen pen;
        QBrush penseel;
        QFont letter;
        QTransform transformatie;
        QPainterPath pad;
        QPolygonF punten; // polygons, and lines and rectangles as corner pairs
        QRectF rechthoek;
        QRectF bron;
        QString tekst;
        QImage afbeelding;
    };

    QSize m_grootte;
    std::vector<TOpdracht> m_opdrachten;
    mutable std::unique_ptr<TVectorbeeldEngine> m_engine;
};
