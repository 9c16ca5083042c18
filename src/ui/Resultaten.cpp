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

// Every result field of a scenario, so that a refused calculation can put them back.
class TVorigeResultaten {
public:
    explicit TVorigeResultaten(TScenario& scenario) : m_scenario(scenario) {
        for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
            TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
            TTrappenhuisResultaat resultaat;
            resultaat.Oordeel = trappenhuis.VoldoetAanNorm();
            // Swapped out rather than copied: a course kept in full can be large.
            std::swap(resultaat.Tijdstappen, trappenhuis.Tijdstappen());
            for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v) {
                const TTrappenhuisVerdieping& vloer = trappenhuis.Verdieping(v);
                resultaat.Verdiepingen.push_back(
                    {vloer.ResWachttijd(), vloer.VoldoetAanNorm(), vloer.PasOp()});
            }
            m_trappenhuizen.push_back(std::move(resultaat));
        }
    }

    void ZetTerug() {
        for (int t = 0;
             t < m_scenario.AantalTrappenhuizen() && t < static_cast<int>(m_trappenhuizen.size());
             ++t) {
            TTrappenhuis& trappenhuis = m_scenario.Trappenhuis(t);
            TTrappenhuisResultaat& resultaat = m_trappenhuizen[static_cast<size_t>(t)];
            trappenhuis.SchrijfVoldoetAanNorm(resultaat.Oordeel);
            std::swap(resultaat.Tijdstappen, trappenhuis.Tijdstappen());
            for (int v = 0; v < trappenhuis.AantalVerdiepingen() &&
                            v < static_cast<int>(resultaat.Verdiepingen.size());
                 ++v) {
                TTrappenhuisVerdieping& vloer = trappenhuis.Verdieping(v);
                const TVerdiepingResultaat& oud = resultaat.Verdiepingen[static_cast<size_t>(v)];
                vloer.SchrijfResWachttijd(oud.Wachttijd);
                vloer.SchrijfVoldoetAanNorm(oud.Oordeel);
                vloer.SchrijfPasOp(oud.PasOp);
            }
        }
    }

private:
    struct TVerdiepingResultaat {
        std::int32_t Wachttijd;
        std::uint8_t Oordeel;
        bool PasOp;
    };
    struct TTrappenhuisResultaat {
        std::uint8_t Oordeel = 0;
        TTijdstapLijst Tijdstappen;
        std::vector<TVerdiepingResultaat> Verdiepingen;
    };

    TScenario& m_scenario;
    std::vector<TTrappenhuisResultaat> m_trappenhuizen;
};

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
    TVorigeResultaten vorige(scenario);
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
        vorige.ZetTerug();
    return fout;
}
