// The course graph of one stairwell (Qt Charts): persons still waiting on the floors, inside
// the stairwell and outside over time in minutes, on request the waiting persons of each
// threatened or influenced floor, and vertical marks at the limit that applies and at the end
// of phasing. The same chart shows in the window and is rendered as pixels or vectors for
// files and the report.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QChart;
class QPainter;
struct TVerloopGegevens;

struct TGrafiekOpties {
    // The waiting curve of each threatened or influenced floor.
    bool verdiepingen = true;
    // Pixel columns the series are thinned to: the plot's width is enough, more shows nothing.
    int kolommen = 1000;
    // Text size in pixels of the picture's own coordinates.
    int letter = 12;
    // The evacuation time after the title; a picture that stands alone needs it, the window
    // shows it in the section.
    bool ontruimingstijdInTitel = true;
};

// Dutch texts of the graph, also for tests and the help.
namespace grafiektekst {
inline const char* const Wachtend = "Wachtend op verdiepingen";
inline const char* const Binnen = "In trappenhuis (bordessen en trappen)";
inline const char* const Buiten = "Buiten (totaal)";
inline const char* const TijdAs = "Tijd [min.]";
inline const char* const PersonenAs = "Personen [-]";
} // namespace grafiektekst

// A new chart of the course; the caller owns it (a QChartView takes it over). Its own legend
// is hidden: Qt Charts cuts long names short on one row, so the legend below is ours.
QChart* MaakVerloopgrafiek(const TVerloopGegevens& gegevens, const TGrafiekOpties& opties = {});

// Fewer ticks on the axes of a chart of MaakVerloopgrafiek when its plot is too low or too
// narrow for all of them, so that every label shows its number; `letter` as in the options.
void PasAssenAan(QChart& grafiek, int letter);

// The legend of a chart: each series' name with its pen, wrapped over as many rows as the
// width needs.
struct TLegendaRegel {
    QString tekst;
    QPen pen;
};
std::vector<TLegendaRegel> LegendaVan(const QChart& grafiek);
int LegendaHoogte(const std::vector<TLegendaRegel>& regels, int breedte, int letter);
void TekenGrafiekLegenda(QPainter& painter, const QRect& rect, const std::vector<TLegendaRegel>& regels,
                         int letter);

// Draws the chart with its legend below, laid out at `grootte` (its own pixels), scaled into
// `doel` of any painter.
void TekenVerloopgrafiek(QPainter& painter, const QRectF& doel, const TVerloopGegevens& gegevens,
                         QSize grootte, const TGrafiekOpties& opties = {});
// The chart at `grootte` as an image with `schaal` device pixels per pixel, on white.
QImage VerloopgrafiekAfbeelding(const TVerloopGegevens& gegevens, QSize grootte,
                                const TGrafiekOpties& opties = {}, double schaal = 1.0);
// The chart at `grootte` as an SVG document: vectors, texts as texts.
QByteArray VerloopgrafiekSvg(const TVerloopGegevens& gegevens, QSize grootte,
                             const TGrafiekOpties& opties = {});
