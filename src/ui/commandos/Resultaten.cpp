#include "ui/commandos/Resultaten.h"

#include "calc/AlleScenarios.h"
#include "calc/Rekenhart.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include "ui/dialogen/Voortgang.h"

#include <new>

namespace {

// The calculation itself; the message of a refusal or of a failure to get memory.
std::optional<QString> Reken(TGebouw& gebouw, TScenario& scenario) {
    try {
        TRekenhart(gebouw, scenario, TTijdstapDetail::Verloop).Bereken();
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
        VoerUitMetVoortgang(venster,
                            QStringLiteral("Het scenario \"%1\" wordt doorgerekend...")
                                .arg(QString::fromStdString(scenario.Naam())),
                            [&] { fout = Reken(gebouw, scenario); });
    }
    if (fout)
        scenario.WisResultaten();
    return fout;
}

QStringList ScenariosDoorrekenen(TProject& project) {
    // Every step of the largest buildings would take gigabytes: the export regenerates each
    // stairwell's course while writing. What the graphs show (the report's appendix, the
    // results view's pane afterwards) is a few series per stairwell and is kept.
    QStringList fouten;
    BerekenAlleScenarios(project, TTijdstapDetail::Verloop,
                         [&fouten](TScenario& scenario, const ERekenFout& fout) {
                             fouten << QStringLiteral("%1: %2").arg(
                                 QString::fromStdString(scenario.Naam()),
                                 QString::fromStdString(fout.what()));
                         });
    return fouten;
}
