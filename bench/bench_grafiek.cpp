// The graphs: the course graph of the longest stairwell of the largest building, thinned to
// the pixels and drawn; and the results view's pane switching to another stairwell on the
// typical building (a new course graph, the section's outline, painted).
#include "GebouwFabriek.h"

#include "calc/Rekenhart.h"
#include "graphs/Verloopgegevens.h"
#include "graphs/Verloopgrafiek.h"
#include "graphs/VerloopPaneel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

// The largest building's stairwells are all alike; the first is simulated once, keeping the
// course as the results view keeps it.
struct TMaximaal {
    std::unique_ptr<TProject> project = MaakBenchProject(Maximaal);
    TMaximaal() {
        TRekenhart(project->Gebouw(), project->Gebouw().Scenario(0), TTijdstapDetail::Verloop).BerekenTrappenhuis(0);
    }
};

void BM_Verloopgrafiek_Maximaal(benchmark::State& state) {
    static TMaximaal m;
    const TGebouw& gebouw = m.project->Gebouw();
    const QSize grootte(1000, 600);
    QImage beeld(grootte, QImage::Format_ARGB32_Premultiplied);
    int stappen = 0;
    for (auto _ : state) {
        const TVerloopGegevens gegevens = VerloopGegevensVan(gebouw, gebouw.Scenario(0), 0);
        stappen = gegevens.Stappen();
        TGrafiekOpties opties;
        opties.kolommen = grootte.width();
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        painter.setRenderHint(QPainter::Antialiasing);
        TekenVerloopgrafiek(painter, QRectF(QPointF(0, 0), QSizeF(grootte)), gegevens, grootte, opties);
        painter.end();
        benchmark::DoNotOptimize(beeld.bits());
    }
    state.counters["stappen"] = stappen;
}
BENCHMARK(BM_Verloopgrafiek_Maximaal)->Unit(benchmark::kMillisecond);

// The pane at a size it has in the window, switching between the two stairwells and painted
// completely each time.
void BM_KolomWissel_Typisch(benchmark::State& state) {
    std::unique_ptr<TProject> project = MaakBenchProject(Typisch);
    TRekenhart(project->Gebouw(), project->Gebouw().Scenario(0), TTijdstapDetail::Verloop).Bereken();
    TVerloopPaneel paneel;
    paneel.resize(1000, 360);
    paneel.show();
    paneel.Toon(*project, 0, 0);
    QApplication::processEvents();
    int trappenhuis = 0;
    for (auto _ : state) {
        trappenhuis = 1 - trappenhuis;
        paneel.KiesTrappenhuis(trappenhuis);
        const QPixmap beeld = paneel.grab();
        benchmark::DoNotOptimize(beeld.cacheKey());
    }
}
BENCHMARK(BM_KolomWissel_Typisch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
