#include "calc/AlleScenarios.h"

#include "model/Project.h"
#include "model/Scenario.h"

void BerekenAlleScenarios(TProject& project, TTijdstapDetail detail,
                          const TScenarioGeweigerd& geweigerd) {
    if (!project.Bevestigd())
        return;
    TGebouw& gebouw = project.Gebouw();
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        try {
            TRekenhart(gebouw, gebouw.Scenario(s), detail).Bereken();
        } catch (const ERekenFout& fout) {
            if (!geweigerd)
                throw;
            geweigerd(gebouw.Scenario(s), fout);
        }
    }
}
