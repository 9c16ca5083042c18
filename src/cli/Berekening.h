// Calculation of every scenario of a project, as printing and exporting do in the window.
#pragma once

#include "calc/Rekenhart.h"

class TProject;

// Simulates and assesses every scenario in order when the project is confirmed; does
// nothing otherwise. Throws ERekenFout for a stairwell that cannot be simulated.
void BerekenAlleScenarios(TProject& project, TTijdstapDetail detail);
