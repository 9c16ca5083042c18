/*
 * Draws a scenario's figures one at a time and hands each to the caller's callback: the parts of
 * the building section first, then a course graph per stairwell. Measuring, gathering of data and
 * drawing run inside OpHoofddraad, while the callback runs on the calling thread between those
 * visits. The section object is built once and reused for its parts, so the division into parts
 * and the drawing agree.
 */
#include "graphs/GrafiekBijlage.h"

#include "graphs/Doorsnede.h"
#include "graphs/Verloopgegevens.h"
#include "graphs/Verloopgrafiek.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace {

// Runs `werk` on the GUI thread, waiting for it when called from another thread. Qt Charts
// lays out through the application's style and fonts, which belong to the GUI thread.
template <class F> void OpHoofddraad(F&& werk) {
    // On the application's own thread the work runs directly: a blocking queued call to that same
    // thread would wait for itself forever.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        werk();
        return;
    }
    // An exception may not travel through Qt's event loop, so it is caught on the GUI thread,
    // carried over in this pointer and thrown again in the caller. The lambda can capture locals
    // by reference because the call blocks until it has run.
    std::exception_ptr fout;
    QMetaObject::invokeMethod(
        app,
        [&] {
            try {
                werk();
            } catch (...) {
                fout = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (fout)
        std::rethrow_exception(fout);
}

constexpr int Letter = 11;
// The course graphs print 18 by 9 cm: two to a page.
const QSize GrafiekGrootte(800, 400);

std::shared_ptr<const TVectorbeeld> DoorsnedeBeeld(const TDoorsnede& doorsnede, const TDoorsnede::TDeel& deel) {
    auto beeld = std::make_shared<TVectorbeeld>(doorsnede.Grootte(deel));
    {
        // The inner block destroys the painter, which ends the recording before the picture is
        // handed out.
        QPainter painter(beeld.get());
        doorsnede.Teken(painter, deel);
    }
    return beeld;
}

std::shared_ptr<const TVectorbeeld> GrafiekBeeld(const TVerloopGegevens& gegevens, const TGrafiekOpties& opties) {
    auto beeld = std::make_shared<TVectorbeeld>(GrafiekGrootte);
    {
        QPainter painter(beeld.get());
        TekenVerloopgrafiek(painter, QRectF(QPointF(0, 0), QSizeF(GrafiekGrootte)), gegevens, GrafiekGrootte, opties);
    }
    return beeld;
}

} // namespace

void TGrafiekBijlage::Figuren(int scenario, double breedteCm, double hoogteCm,
                              const std::function<void(const TRapportFiguur&)>& figuur) {
    const TGebouw& gebouw = m_project.Gebouw();
    if (scenario < 0 || scenario >= gebouw.AantalScenarios())
        return;
    const TScenario& sc = gebouw.Scenario(scenario);

    // An optional, because the section has to be constructed within the GUI thread call and still
    // exist for the later calls that draw its parts.
    std::optional<TDoorsnede> doorsnede;
    std::vector<TDoorsnede::TDeel> delen;
    OpHoofddraad([&] {
        doorsnede.emplace(DoorsnedeVan(gebouw, sc), Letter);
        // Rounded down to whole pixels, so that the part size asked for does not exceed the space
        // on paper: 17 cm gives 755 pixels, not 756.
        delen = doorsnede->Delen(QSize(static_cast<int>(std::floor(breedteCm * PixelsPerCm)),
                                       static_cast<int>(std::floor(hoogteCm * PixelsPerCm))));
    });
    for (size_t d = 0; d < delen.size(); ++d) {
        TRapportFiguur f;
        f.bijschrift = delen.size() == 1
                           ? QStringLiteral("Doorsnede van het gebouw")
                           : QStringLiteral("Doorsnede van het gebouw, deel %1 van %2").arg(d + 1).arg(delen.size());
        OpHoofddraad([&] {
            f.beeld = DoorsnedeBeeld(*doorsnede, delen[d]);
            const QSize grootte = doorsnede->Grootte(delen[d]);
            // Back to centimetres at the same scale: a part 400 pixels wide prints 9 cm wide,
            // unless less room is available.
            f.breedteCm = std::min(breedteCm, grootte.width() / PixelsPerCm);
            f.hoogteCm = std::min(hoogteCm, grootte.height() / PixelsPerCm);
        });
        figuur(f);
    }

    const int aantal = std::min(gebouw.AantalTrappenhuizen(), sc.AantalTrappenhuizen());
    // Keeps the two-to-one shape within both limits: 16 by 24 cm available gives a graph of 16 by
    // 8 cm, 16 by 5 cm available gives one of 10 by 5 cm.
    const double hoogte = std::min(hoogteCm, breedteCm * GrafiekGrootte.height() / GrafiekGrootte.width());
    for (int t = 0; t < aantal; ++t) {
        TRapportFiguur f;
        f.breedteCm = hoogte * GrafiekGrootte.width() / GrafiekGrootte.height();
        f.hoogteCm = hoogte;
        OpHoofddraad([&] {
            const TVerloopGegevens gegevens = VerloopGegevensVan(gebouw, sc, t);
            if (!gegevens.heeftVerloop)
                f.bijschrift = QStringLiteral("%1: geen verloop beschikbaar (niet doorgerekend)").arg(gegevens.trappenhuis);
            TGrafiekOpties opties;
            opties.letter = Letter;
            // A column is a forty-fifth of a centimetre on paper: finer than the line itself.
            opties.kolommen = GrafiekGrootte.width();
            f.beeld = GrafiekBeeld(gegevens, opties);
        });
        figuur(f);
    }
}
