/*
 * Turns the per-step series of one stairwell into a Qt chart and draws it to an image, an SVG
 * document or a given painter. MaakVerloopgrafiek builds the curves, the vertical marks and both
 * axes; Render lays such a chart out in a temporary scene and draws the wrapped legend beneath it,
 * taking names and pens back out of the chart. Both axes keep their unrounded highest value as a
 * dynamic property and the marks carry a flag, so that PasAssenAan can choose other ticks from the
 * chart alone, without the data. It reads the plot area, so the chart must have its geometry
 * first.
 */
#include "graphs/Verloopgrafiek.h"

#include "graphs/Puntreductie.h"
#include "graphs/Verloopgegevens.h"
#include "graphs/Weergave.h"
#include "model/Enums.h"
#include "model/Scenario.h"

#include <QBuffer>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Step 7 is drawn at 3.5 minutes. Curves and marks both use this factor, which keeps them on one
// time scale.
constexpr double MinutenPerStap = 0.5;

// The totals in colours of their own; the floors and their limits in the colour of their
// status, so that a floor's curve is read against the line of its own limit.
const QColor KleurWachtend(0x6A, 0x3D, 0x9A);
const QColor KleurBinnen(0x1F, 0x5F, 0xA8);
const QColor KleurBuiten(0x2E, 0x7D, 0x32);
const QColor KleurOntruiming(0x8B, 0x1A, 0x1A);
const QColor KleurFasering(0x55, 0x55, 0x55);

// Qt counts a dash pattern in pen widths: {9, 3} at width 2 gives dashes of 18 pixels and gaps of
// 6. The default square cap would lengthen each dash by half a pen width at both ends and so
// narrow the gaps.
QPen Streep(const QColor& kleur, double breedte, QList<qreal> patroon) {
    QPen pen(kleur, breedte);
    pen.setDashPattern(patroon);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Thins the values to the given number of columns before they reach the chart. The new series has
// no owner until addSeries hands it to the chart.
QLineSeries* Reeks(const QString& naam, const std::vector<std::int32_t>& waarden, int kolommen,
                   const QPen& pen) {
    auto* reeks = new QLineSeries;
    reeks->setName(naam);
    reeks->setPen(pen);
    const std::vector<QPointF> punten = ReduceerPunten(waarden.data(), static_cast<int>(waarden.size()),
                                                       kolommen, MinutenPerStap);
    reeks->replace(QList<QPointF>(punten.begin(), punten.end()));
    return reeks;
}

// Whole minutes between the ticks, so that no label needs a decimal separator.
double TickInterval(double minuten, int streepjes = 10) {
    // For 45 minutes and 10 ticks, 1 and 2 give 45 and 22.5 intervals, which is too many; 5 gives
    // 9 and is chosen.
    for (double interval : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 300.0, 600.0, 1200.0})
        if (minuten / interval <= streepjes)
            return interval;
    // With 10 ticks this is reached above 12000 minutes; from there on the number of ticks is no
    // longer tested.
    return 3000.0;
}

// The smallest of 1, 2 and 5 times a power of ten that leaves at most `streepjes` ticks.
double PersonenInterval(double maximum, int streepjes = 8) {
    // For a maximum of 105 and 8 ticks the steps 1, 2, 5 and 10 leave 10.5 intervals or more, and
    // 20 leaves 5.25, so the result is 20. The search starts at 1, so the labels stay whole
    // numbers.
    double macht = 1.0;
    while (true) {
        for (double factor : {1.0, 2.0, 5.0})
            if (maximum / (factor * macht) <= streepjes)
                return factor * macht;
        macht *= 10.0;
    }
}

// The highest value the persons axis has to show, kept on the axis for a later fit; the
// vertical marks, which reach the top of that axis.
const char* const HoogstePersonen = "zelkHoogstePersonen";
// The last minute that a curve or mark reaches, before rounding up to a tick. The end of the axis
// itself would not do for a later fit, since it already contains the rounding of the previous
// interval.
const char* const LaatsteMinuut = "zelkLaatsteMinuut";
// Flags the two-point vertical lines, which are QLineSeries like the curves and could not be told
// apart from them otherwise.
const char* const Markering = "zelkMarkering";

QFont Letter(int pixels, bool vet = false) {
    QFont letter = GrafiekLetter(pixels);
    letter.setBold(vet);
    return letter;
}

// Everything is laid out in the pixels of `grootte` and then scaled into `doel`, so text and lines
// grow with the picture. The scene owns the chart once it is added and deletes it on return.
void Render(QPainter& painter, const QRectF& doel, const TVerloopGegevens& gegevens, QSize grootte,
            const TGrafiekOpties& opties) {
    QGraphicsScene scene;
    QChart* grafiek = MaakVerloopgrafiek(gegevens, opties);
    scene.addItem(grafiek);
    // The legend is measured before the chart gets its geometry, because its height decides how
    // much is left for the chart.
    const std::vector<TLegendaRegel> legenda = LegendaVan(*grafiek);
    const int marge = opties.letter;
    const int legendaHoogte = LegendaHoogte(legenda, grootte.width() - 2 * marge, opties.letter) + marge / 2;
    // The chart keeps at least half of the height: at 400 pixels with a legend of 250 it gets 200,
    // not 150.
    const QSizeF grafiekGrootte(grootte.width(), std::max(grootte.height() - legendaHoogte, grootte.height() / 2));
    grafiek->setGeometry(QRectF(QPointF(0, 0), grafiekGrootte));
    scene.setSceneRect(QRectF(QPointF(0, 0), grafiekGrootte));
    const double sx = doel.width() / grootte.width();
    const double sy = doel.height() / grootte.height();
    // Keeping the aspect ratio, Qt's default, would shrink the chart inside a target of other
    // proportions and detach it from the legend, which is placed with sx and sy separately.
    scene.render(&painter, QRectF(doel.topLeft(), QSizeF(grafiekGrootte.width() * sx, grafiekGrootte.height() * sy)),
                 scene.sceneRect(), Qt::IgnoreAspectRatio);
    // The legend is drawn in layout pixels from its own origin below the chart; restoring gives
    // the caller's painter its transformation back.
    painter.save();
    painter.translate(doel.left(), doel.top() + grafiekGrootte.height() * sy);
    painter.scale(sx, sy);
    TekenGrafiekLegenda(painter,
                        QRect(marge, 0, grootte.width() - 2 * marge, grootte.height() - static_cast<int>(grafiekGrootte.height())),
                        legenda, opties.letter);
    painter.restore();
}

// Places the entries row by row: a sample of the pen, its text, a gap.
template <class F>
int Plaats(const std::vector<TLegendaRegel>& regels, int breedte, int letter, F&& plaats) {
    // Measuring and drawing both run through this loop with the same font. Given the same width
    // they break rows at the same entries, so the measured height matches what is drawn.
    const QFontMetrics maat(Letter(letter));
    // Long enough to show two periods of the longest dash pattern.
    const int staal = 3 * letter + 6;
    const int regelhoogte = maat.height() + 2;
    int x = 0, y = 0;
    for (const TLegendaRegel& r : regels) {
        const int lengte = staal + 4 + maat.horizontalAdvance(r.tekst);
        // With a width of 300, an entry of 120 at x = 200 would end at 320 and moves to the next
        // row. An entry wider than a whole row stays where it is when it comes first, since
        // wrapping would just leave an empty row above it.
        if (x > 0 && x + lengte > breedte) {
            x = 0;
            y += regelhoogte;
        }
        // The rectangle is capped at the row width; the drawing code compares the text with it to
        // decide on an ellipsis.
        plaats(r, QRect(x, y, std::min(lengte, breedte), regelhoogte), staal);
        x += lengte + letter + 4;
    }
    // y is the top of the last row, so that row's own height still has to be added.
    return regels.empty() ? 0 : y + regelhoogte;
}

} // namespace

// The entries follow the order in which the series were added. Marks are line series too, so they
// get a legend entry like the curves.
std::vector<TLegendaRegel> LegendaVan(const QChart& grafiek) {
    std::vector<TLegendaRegel> regels;
    for (QAbstractSeries* reeks : grafiek.series())
        if (auto* lijn = qobject_cast<QLineSeries*>(reeks))
            regels.push_back({lijn->name(), lijn->pen()});
    return regels;
}

int LegendaHoogte(const std::vector<TLegendaRegel>& regels, int breedte, int letter) {
    return Plaats(regels, breedte, letter, [](const TLegendaRegel&, const QRect&, int) {});
}

void TekenGrafiekLegenda(QPainter& painter, const QRect& rect, const std::vector<TLegendaRegel>& regels,
                         int letter) {
    painter.save();
    painter.setFont(Letter(letter));
    Plaats(regels, rect.width(), letter, [&](const TLegendaRegel& r, const QRect& plek, int staal) {
        // Plaats counts from (0, 0); the shift moves the entry to where the legend really stands.
        const QRect vak = plek.translated(rect.topLeft());
        const int midden = vak.center().y();
        QPen pen = r.pen;
        // Thin pens, such as the 1.5 of the phasing mark, are widened to 2 in the sample. Their
        // dashes lengthen along, as these are counted in pen widths.
        pen.setWidthF(std::max(pen.widthF(), 2.0));
        painter.setPen(pen);
        painter.drawLine(QPointF(vak.left() + 1, midden), QPointF(vak.left() + staal - 1, midden));
        painter.setPen(QColor(0x30, 0x30, 0x30));
        // An entry wider than a narrow pane ends in an ellipsis instead of being cut off
        // without a sign; measured as the entries were placed.
        const QRect tekstvak(vak.left() + staal + 4, vak.top(), vak.width() - staal - 4, vak.height());
        const QFontMetrics maat(Letter(letter));
        const QString tekst = maat.horizontalAdvance(r.tekst) > tekstvak.width()
                                  ? maat.elidedText(r.tekst, Qt::ElideRight, tekstvak.width())
                                  : r.tekst;
        painter.drawText(tekstvak, Qt::AlignLeft | Qt::AlignVCenter, tekst);
    });
    painter.restore();
}

QChart* MaakVerloopgrafiek(const TVerloopGegevens& gegevens, const TGrafiekOpties& opties) {
    auto* grafiek = new QChart;
    grafiek->setBackgroundRoundness(0);
    grafiek->setMargins(QMargins(4, 4, 4, 4));
    grafiek->setTitleFont(Letter(opties.letter + 1, true));
    // Both names are filled in by one call, so a "%2" inside a stairwell name is not taken for a
    // placeholder.
    QString titel = QStringLiteral("%1 – %2").arg(gegevens.trappenhuis, gegevens.scenario);
    if (opties.ontruimingstijdInTitel)
        titel += QStringLiteral(" (ontruimingstijd %1)").arg(QString::fromStdString(TijdTekst(gegevens.ontruimingstijd)));
    grafiek->setTitle(titel);
    grafiek->legend()->hide();

    auto* tijdAs = new QValueAxis;
    tijdAs->setTitleText(QString::fromUtf8(grafiektekst::TijdAs));
    auto* personenAs = new QValueAxis;
    personenAs->setTitleText(QString::fromUtf8(grafiektekst::PersonenAs));
    for (QValueAxis* as : {tijdAs, personenAs}) {
        as->setTitleFont(Letter(opties.letter, true));
        as->setLabelsFont(Letter(opties.letter));
        as->setLabelFormat(QStringLiteral("%.0f"));
        // Dynamic ticks lie at multiples of the interval counted from the anchor 0. With Qt's
        // default fixed ticks, the interval set further down would have no effect.
        as->setTickType(QValueAxis::TicksDynamic);
        as->setTickAnchor(0.0);
    }
    grafiek->addAxis(tijdAs, Qt::AlignBottom);
    grafiek->addAxis(personenAs, Qt::AlignLeft);

    const int kolommen = std::max(opties.kolommen, 1);
    std::vector<QLineSeries*> reeksen;
    // Starting at 1 keeps the axis usable without data or with zeros alone: 1.05 gives interval 1
    // and an axis from 0 to 2.
    std::int32_t hoogste = 1;
    // Step 0 is the first value, so the last step is one less than the count. The minimum of 1
    // gives the time axis a length when there are no steps.
    int laatsteStap = std::max(gegevens.Stappen() - 1, 1);
    if (gegevens.heeftVerloop) {
        reeksen.push_back(Reeks(QString::fromUtf8(grafiektekst::Wachtend), gegevens.wachtend, kolommen,
                                QPen(KleurWachtend, 2)));
        reeksen.push_back(Reeks(QString::fromUtf8(grafiektekst::Binnen), gegevens.binnen, kolommen,
                                QPen(KleurBinnen, 2)));
        reeksen.push_back(Reeks(QString::fromUtf8(grafiektekst::Buiten), gegevens.buiten, kolommen,
                                QPen(KleurBuiten, 2)));
        // The three totals set the height of the persons axis; the floor curves take no part in
        // it.
        for (const auto* reeks : {&gegevens.wachtend, &gegevens.binnen, &gegevens.buiten})
            if (!reeks->empty())
                hoogste = std::max(hoogste, *std::max_element(reeks->begin(), reeks->end()));
        if (opties.verdiepingen) {
            // Floors of one status share their colour; the dashes tell them apart.
            const QList<QList<qreal>> patronen{{5, 3}, {1, 2}, {6, 2, 1, 2}, {3, 3}, {8, 2, 1, 2, 1, 2}};
            // Counted per status, so the first floor of each status starts with the first pattern;
            // the sixth floor of one status gets that pattern again. The status test in the loop
            // comes before the status is used as an index here.
            int nummer[3] = {0, 0, 0};
            for (const TVerdiepingReeks& v : gegevens.verdiepingen) {
                // A series cut short would show a floor emptying that did not.
                if (!v.volledig || v.wachtend.empty() || v.status > status::Beinvloed)
                    continue;
                const QPen pen = Streep(StatusKleur(v.status), 2.0,
                                        patronen[nummer[v.status]++ % patronen.size()]);
                const QString naam = QStringLiteral("Wachtend %1, %2")
                                         .arg(v.naam, v.status == status::Bedreigd
                                                          ? QStringLiteral("bedreigd")
                                                          : QStringLiteral("beïnvloed"));
                reeksen.push_back(Reeks(naam, v.wachtend, kolommen, pen));
            }
        }
    }
    // A mark may lie beyond the end of the curves: a limit at step 40 with curves ending at step
    // 24 stretches the time axis from 12 to at least 20 minutes.
    for (const TGrafiekMarkering& m : gegevens.markeringen)
        laatsteStap = std::max(laatsteStap, m.stap);

    // Five percent headroom, rounded up to a whole interval: 100 persons give 105, interval 20 and
    // a top of 120. The marks need this value before the axis itself is set.
    const double maxPersonen = PersonenInterval(hoogste * 1.05) *
                               std::ceil(hoogste * 1.05 / PersonenInterval(hoogste * 1.05));
    for (const TGrafiekMarkering& m : gegevens.markeringen) {
        auto* lijn = new QLineSeries;
        lijn->setName(m.tekst);
        QColor kleur = KleurFasering;
        // A limit without a status belongs to the evacuation time. StatusKleur would return
        // transparent for it and the line would be invisible.
        if (m.soort == TGrafiekMarkering::TSoort::Grens)
            kleur = m.status == status::Geen ? KleurOntruiming : StatusKleur(m.status);
        lijn->setPen(m.soort == TGrafiekMarkering::TSoort::Grens ? Streep(kleur, 2.0, {9, 3})
                                                                : Streep(kleur, 1.5, {1, 3}));
        // The bottom point comes first and the top point second; PasAssenAan replaces the point at
        // index 1.
        lijn->append(m.stap * MinutenPerStap, 0.0);
        lijn->append(m.stap * MinutenPerStap, maxPersonen);
        lijn->setProperty(Markering, true);
        reeksen.push_back(lijn);
    }
    // A series can be attached to an axis after it has been added to the chart, not before. The
    // order of adding is also the order of the legend.
    for (QLineSeries* reeks : reeksen) {
        grafiek->addSeries(reeks);
        reeks->attachAxis(tijdAs);
        reeks->attachAxis(personenAs);
    }

    const double minuten = laatsteStap * MinutenPerStap;
    const double tijdInterval = TickInterval(minuten);
    tijdAs->setTickInterval(tijdInterval);
    // Rounded up so that the axis ends on a tick: step 47 is 23.5 minutes, which gives interval 5
    // and a range of 0 to 25.
    tijdAs->setRange(0.0, std::max(tijdInterval, std::ceil(minuten / tijdInterval) * tijdInterval));
    tijdAs->setProperty(LaatsteMinuut, minuten);
    personenAs->setTickInterval(PersonenInterval(hoogste * 1.05));
    personenAs->setRange(0.0, maxPersonen);
    personenAs->setProperty(HoogstePersonen, hoogste * 1.05);
    return grafiek;
}

// Each call starts from the stored unrounded values, so ticks removed for a small plot return when
// it grows, up to the 10 and 8 of a new chart. An axis without the stored property reads as 0 and
// is left as it is.
void PasAssenAan(QChart& grafiek, int letter) {
    // The time axis: a label needs about three times the width of "00".
    const QList<QAbstractAxis*> tijdAssen = grafiek.axes(Qt::Horizontal);
    if (auto* tijd = tijdAssen.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(tijdAssen.front())) {
        const double minuten = tijd->property(LaatsteMinuut).toDouble();
        const double breedte = grafiek.plotArea().width();
        const double labelBreedte = QFontMetricsF(Letter(letter)).horizontalAdvance(QStringLiteral("00"));
        if (minuten > 0.0 && breedte > 0.0) {
            // A plot 100 pixels wide with "00" 14 wide has room for 2 ticks; 23.5 minutes then
            // gets interval 15 and a range of 0 to 30.
            const int streepjes = std::clamp(static_cast<int>(breedte / (3.0 * labelBreedte)), 1, 10);
            const double interval = TickInterval(minuten, streepjes);
            if (!qFuzzyCompare(tijd->tickInterval(), interval)) {
                tijd->setTickInterval(interval);
                tijd->setRange(0.0, std::max(interval, std::ceil(minuten / interval) * interval));
            }
        }
    }
    const QList<QAbstractAxis*> assen = grafiek.axes(Qt::Vertical);
    auto* as = assen.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(assen.front());
    const double hoogste = as ? as->property(HoogstePersonen).toDouble() : 0.0;
    const double hoogte = grafiek.plotArea().height();
    if (!as || hoogste <= 0.0 || hoogte <= 0.0)
        return;
    // A label needs about twice its own height: closer, Qt Charts shows "..." instead.
    const double labelHoogte = QFontMetricsF(Letter(letter)).height();
    // A plot 120 pixels high with labels of 15 has room for 4 ticks; a highest value of 105 then
    // gets interval 50 and a top of 150.
    const int streepjes = std::clamp(static_cast<int>(hoogte / (2.0 * labelHoogte)), 1, 8);
    const double interval = PersonenInterval(hoogste, streepjes);
    // The same interval gives the same top, so neither the axis nor the marks need to change.
    if (qFuzzyCompare(as->tickInterval(), interval))
        return;
    const double top = interval * std::ceil(hoogste / interval);
    as->setTickInterval(interval);
    as->setRange(0.0, top);
    // The marks still end at the previous top; without this they would stop short of the new one
    // or run past it.
    for (QAbstractSeries* reeks : grafiek.series())
        if (auto* lijn = qobject_cast<QLineSeries*>(reeks); lijn && lijn->property(Markering).toBool())
            lijn->replace(1, QPointF(lijn->at(1).x(), top));
}

void TekenVerloopgrafiek(QPainter& painter, const QRectF& doel, const TVerloopGegevens& gegevens,
                         QSize grootte, const TGrafiekOpties& opties) {
    Render(painter, doel, gegevens, grootte, opties);
}

QImage VerloopgrafiekAfbeelding(const TVerloopGegevens& gegevens, QSize grootte,
                                const TGrafiekOpties& opties, double schaal) {
    // `schaal` changes the number of device pixels, not the layout: 800 by 400 at 2 becomes an
    // image of 1600 by 800 with the same row breaks and text twice as large.
    QImage afbeelding(QSize(qRound(grootte.width() * schaal), qRound(grootte.height() * schaal)),
                      QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    afbeelding.fill(Qt::white);
    QPainter painter(&afbeelding);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Render(painter, QRectF(QPointF(0, 0), QSizeF(afbeelding.size())), gegevens, grootte, opties);
    return afbeelding;
}

QByteArray VerloopgrafiekSvg(const TVerloopGegevens& gegevens, QSize grootte, const TGrafiekOpties& opties) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(grootte);
    // With the view box equal to the size, one drawing unit is one pixel of `grootte`.
    svg.setViewBox(QRect(QPoint(0, 0), grootte));
    // A picture pixel is a CSS pixel, so that other readers show it at the size it was drawn.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("%1 – %2").arg(gegevens.trappenhuis, gegevens.scenario));
    svg.setDescription(QStringLiteral("Zelk: verloop van de ontruiming"));
    {
        // The painter has to end before the buffer is read, because the generator completes the
        // document at that moment; the block takes care of that order.
        QPainter painter(&svg);
        Render(painter, QRectF(QPointF(0, 0), QSizeF(grootte)), gegevens, grootte, opties);
    }
    return buffer.data();
}
