#include "ui/Resultaten.h"

#include "calc/Rekenhart.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <memory>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A refused calculation may have written part of the results, and the results before it
// belong to other input: the scenario is left without any.
void WisResultaten(TScenario& scenario) {
    for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
        TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        trappenhuis.SchrijfVoldoetAanNorm(voldoet::NietBeoordeeld);
        trappenhuis.Tijdstappen().Clear();
        for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v) {
            TTrappenhuisVerdieping& vloer = trappenhuis.Verdieping(v);
            vloer.SchrijfResWachttijd(0);
            vloer.SchrijfVoldoetAanNorm(voldoet::NietBeoordeeld);
            vloer.SchrijfPasOp(false);
        }
    }
}

// The calculation itself; the message of a refusal or of a failure to get memory.
std::optional<QString> Reken(TGebouw& gebouw, TScenario& scenario) {
    try {
        TRekenhart(gebouw, scenario, TTijdstapDetail::AlleenAantal).Bereken();
    } catch (const ERekenFout& fout) {
        return QString::fromStdString(fout.what());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Onvoldoende geheugen om het scenario door te rekenen.");
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> BerekenResultaten(TGebouw& gebouw, TScenario& scenario, QWidget* venster) {
    std::optional<QString> fout;
    if (!venster || Rekenomvang(scenario) < RekenomvangMetVoortgang) {
        fout = Reken(gebouw, scenario);
    } else {
        // The window keeps painting while the largest buildings are simulated; the
        // progress window is modal, so nothing can change the model meanwhile, and the
        // window's own views, which read the results, do not repaint until it is done.
        const bool bijwerken = venster->updatesEnabled();
        venster->setUpdatesEnabled(false);
        QProgressDialog voortgang(QStringLiteral("Het scenario \"%1\" wordt doorgerekend...")
                                      .arg(QString::fromStdString(scenario.Naam())),
                                  QString(), 0, 0, venster->window());
        voortgang.setWindowTitle(QStringLiteral("Zelk"));
        voortgang.setWindowModality(Qt::WindowModal);
        voortgang.setMinimumDuration(300);
        voortgang.setCancelButton(nullptr);
        voortgang.setValue(0);

        std::atomic<bool> klaar{false};
        QEventLoop lus;
        std::thread rekenaar([&] {
            fout = Reken(gebouw, scenario);
            klaar = true;
            QMetaObject::invokeMethod(&lus, "quit", Qt::QueuedConnection);
        });
        QTimer controle;
        QObject::connect(&controle, &QTimer::timeout, &lus, [&] {
            if (klaar)
                lus.quit();
            else
                voortgang.setValue(0);
        });
        controle.start(100);
        if (!klaar)
            lus.exec(QEventLoop::ExcludeUserInputEvents);
        rekenaar.join();
        voortgang.reset();
        venster->setUpdatesEnabled(bijwerken);
    }
    if (fout)
        WisResultaten(scenario);
    return fout;
}
