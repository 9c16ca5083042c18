/*
 * Runs a fresh TRekenhart over each scenario in turn; an exception from one leaves the later ones
 * uncalculated.
 */
#include "cli/Berekening.h"

#include "model/Project.h"
#include "model/Scenario.h"

void BerekenAlleScenarios(TProject& project, TTijdstapDetail detail) {
    if (!project.Bevestigd())
        return;
    TGebouw& gebouw = project.Gebouw();
    for (int s = 0; s < gebouw.AantalScenarios(); ++s)
        TRekenhart(gebouw, gebouw.Scenario(s), detail).Bereken();
}
