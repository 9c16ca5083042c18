// Calculation of every scenario of a project, as printing, the export and the command-line
// tool need before they read the results.
#pragma once

#include "calc/Rekenhart.h"

#include <functional>

class TProject;
class TScenario;

// Called for a scenario whose calculation was refused; the others are calculated all the same.
using TScenarioGeweigerd = std::function<void(TScenario& scenario, const ERekenFout& fout)>;

// Simulates and assesses every scenario in order when the project is confirmed; does nothing
// otherwise. Without a handler a refused calculation throws ERekenFout and stops there.
void BerekenAlleScenarios(TProject& project, TTijdstapDetail detail,
                          const TScenarioGeweigerd& geweigerd = {});

// Copies the results of a calculation made on a copy of the project (`bron`, the same layout
// as `doel`): every stairwell's course and verdict, every floor's waiting time, verdict and
// warning. They mark nothing changed. A copy of another layout leaves `doel` as it is and
// returns false.
bool KopieerResultaten(const TProject& bron, TProject& doel);
