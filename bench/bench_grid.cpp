// Speed of the stair-floor grid on the largest building (100 stairwells, 100 building
// layers): one frame of a full 1014 x 922 view (the texts and hints of every visible cell
// and the painting, offscreen), and selecting every cell and writing a value from the
// building definition panel into all of them.
#include "controls/DoubleEdit.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "ui/grid/TrapVerdGrid.h"
#include "ui/panelen/GebouwdefinitiePanel.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Trappenhuizen = 100;
constexpr int Bouwlagen = 100;

struct TGrootGebouw {
    TGrootGebouw() {
        project.Bevestig(rekenmethode::Bbl, Trappenhuizen, Bouwlagen);
        // Values that differ from cell to cell, so that filling the panel compares them all.
        for (int t = 0; t < Trappenhuizen; ++t)
            for (int v = 0; v < Bouwlagen; ++v) {
                TTrapVerdDefinitie& d = project.Gebouw().TrappenhuisDefinitie(t).Verdieping(v);
                d.SetOppBovenBordes(3.0 + 0.25 * ((t + v) % 7));
                d.SetTrapbreedte(1.1 + 0.05 * (t % 5));
            }
        TScenario& scenario = project.Gebouw().Scenario(0);
        for (int t = 0; t < Trappenhuizen; ++t)
            for (int v = 0; v < Bouwlagen; ++v) {
                TTrappenhuisVerdieping& vloer = scenario.Trappenhuis(t).Verdieping(v);
                vloer.SetAantPers(50 + (t + v) % 40);
                vloer.SetStatus(static_cast<std::uint8_t>((t * 7 + v) % 3));
                vloer.SchrijfResWachttijd(v % 9);
                vloer.SchrijfVoldoetAanNorm(static_cast<std::uint8_t>(v % 3));
                vloer.SchrijfPasOp(v % 5 == 0);
            }
    }
    TProject project;
};

// Builds the texts and hints of every cell the view shows, then paints the view.
void BeeldVanEenWeergave(benchmark::State& state, TGridWeergave weergave) {
    TGrootGebouw gebouw;
    TTrapVerdGrid grid;
    grid.SetProject(&gebouw.project);
    grid.SetScenario(0);
    grid.SetGridSize(Trappenhuizen, Bouwlagen);
    grid.SetWeergave(weergave);
    grid.resize(1014, 922);
    grid.show();
    QApplication::processEvents();
    QImage beeld(grid.size(), QImage::Format_ARGB32_Premultiplied);
    const QRect zichtbaar = grid.viewport()->rect();
    for (auto _ : state) {
        // The hints as the hint window would ask for them, cell by visible cell.
        qsizetype tekens = 0;
        for (int k = 1; k < grid.ColCount(); ++k)
            for (int r = 1; r < grid.RowCount(); ++r)
                if (grid.CelRechthoek({k, r}).intersects(zichtbaar))
                    tekens += grid.GridModel()->CelHint(k, r).size();
        QPainter painter(&beeld);
        grid.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(tekens);
        benchmark::DoNotOptimize(beeld.constBits());
    }
}

void BM_Beeld_Gebouwdefinitie(benchmark::State& state) {
    BeeldVanEenWeergave(state, TGridWeergave::Gebouwdefinitie);
}
void BM_Beeld_Scenarios(benchmark::State& state) {
    BeeldVanEenWeergave(state, TGridWeergave::Scenarios);
}
void BM_Beeld_Resultaten(benchmark::State& state) {
    BeeldVanEenWeergave(state, TGridWeergave::Resultaten);
}

// Select every cell (the panel fills its inputs from all 10,000), type a door width that is
// written into every upper-floor cell, and repaint the view.
void BM_AllesSelecterenEnWaardeToepassen(benchmark::State& state) {
    TGrootGebouw gebouw;
    TTrapVerdGrid grid;
    TGebouwdefinitiePanel panel(grid);
    grid.SetProject(&gebouw.project);
    grid.SetScenario(0);
    grid.SetGridSize(Trappenhuizen, Bouwlagen);
    grid.SetWeergave(TGridWeergave::Gebouwdefinitie);
    QObject::connect(&grid, &TTrapVerdGrid::SelectieGewijzigd, &panel,
                     &TGebouwdefinitiePanel::SelectieAfhandelen);
    grid.resize(1014, 922);
    grid.show();
    panel.show();
    QApplication::processEvents();
    QImage beeld(grid.size(), QImage::Format_ARGB32_Premultiplied);
    TVexaDoubleEdit* deurbreedte = panel.Deurbreedte();
    int teller = 0;
    for (auto _ : state) {
        grid.ClearGridSelection();
        grid.SelectAllCells();
        // What a keystroke does: the field's text changes and the panel writes it.
        const QString waarde = QStringLiteral("1.%1").arg(10 + teller++ % 80);
        deurbreedte->SetGewijzigd(true);
        deurbreedte->setText(waarde);
        deurbreedte->SetGewijzigd(true);
        emit deurbreedte->Wijziging();
        QPainter painter(&beeld);
        grid.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(beeld.constBits());
    }
    if (gebouw.project.Gebouw()
            .TrappenhuisDefinitie(Trappenhuizen - 1)
            .Verdieping(Bouwlagen - 1)
            .Deurbreedte() < 1.0)
        state.SkipWithError("the value was not written into every selected cell");
}

} // namespace

BENCHMARK(BM_Beeld_Gebouwdefinitie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Beeld_Scenarios)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Beeld_Resultaten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllesSelecterenEnWaardeToepassen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
