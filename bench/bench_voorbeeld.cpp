// Speed of the print preview on the report of the largest building (100 layers, 100
// stairwells, 2 scenarios, 1,302 pages): one frame of a 1014 x 922 preview window, offscreen,
// at each zoom mode, on the page with the most items (a page of the building definition) and
// on a page of the results. The report is laid out once, for an A4 page at 1200 dpi, as the
// preview does on a machine whose only printer is Qt's PDF output.
#include "calc/AlleScenarios.h"
#include "cli/Voorbeeldprojecten.h"
#include "model/Project.h"
#include "printing/PrintJob.h"
#include "report/RapportBouwen.h"
#include "ui/dialogen/PrintPreview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

struct TOpgenomenRapport {
    TOpgenomenRapport() : opname(TApparaat::A4(1200)) {
        for (const TVoorbeeld& voorbeeld : Benchmarkprojecten())
            if (std::strcmp(voorbeeld.bestandsnaam.c_str(), "rapport-2-scenarios.zlk") == 0)
                project = voorbeeld.maak();
        BerekenAlleScenarios(*project, TTijdstapDetail::AlleenAantal);
        ZorgVoorLettertypen();
        box = BouwRapport(*project, opname).voorbeeldBox;
        const auto& paginas = opname.Paginas();
        for (size_t i = 0; i < paginas.size(); ++i)
            if (paginas[i]->Items().size() > paginas[volste]->Items().size())
                volste = i;
    }
    std::unique_ptr<TProject> project;
    TOpnameUitvoer opname;
    std::pair<int, int> box;
    size_t volste = 0;
};

const TOpgenomenRapport& Rapport() {
    static const TOpgenomenRapport rapport;
    return rapport;
}

// Paints what the window shows of the page: the scroll area's visible part with the box.
void Beeld(benchmark::State& state, int zoom, bool volstePagina) {
    const TOpgenomenRapport& r = Rapport();
    const auto& paginas = r.opname.Paginas();
    TFrmPrintPreview venster;
    venster.SetPageSize(r.box.first, r.box.second);
    const TApparaat a = r.opname.Apparaat();
    venster.SetPictureSize(a.breedte, a.hoogte);
    for (const auto& pagina : paginas)
        venster.AddPage(pagina.get());
    const int pagina =
        volstePagina ? static_cast<int>(r.volste) : static_cast<int>(paginas.size()) - 1;
    venster.GoToPage(pagina);
    venster.resize(1014, 922);
    venster.show();
    venster.SetZoom(zoom);
    QApplication::processEvents();
    QWidget* viewport = venster.ScrollBox()->viewport();
    QImage beeld(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&beeld);
        viewport->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(beeld.constBits());
    }
    state.counters["items"] =
        static_cast<double>(paginas[static_cast<size_t>(pagina)]->Items().size());
    state.counters["paginas"] = static_cast<double>(paginas.size());
    venster.hide();
}

void BM_Detail_VolstePagina(benchmark::State& state) {
    Beeld(state, 2, true);
}
void BM_Detail_Resultaten(benchmark::State& state) {
    Beeld(state, 2, false);
}
void BM_Paginabreedte_VolstePagina(benchmark::State& state) {
    Beeld(state, 1, true);
}
void BM_HelePagina_VolstePagina(benchmark::State& state) {
    Beeld(state, 0, true);
}

} // namespace

BENCHMARK(BM_Detail_VolstePagina)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Detail_Resultaten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paginabreedte_VolstePagina)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelePagina_VolstePagina)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
