// The results of every scenario as aligned plain-text tables for a terminal.
#pragma once

#include <iosfwd>

class TProject;

// Per scenario: per stairwell its evacuation time and verdict, and per floor (top floor
// first, as in a section of the building) persons, status, waiting time, verdict and the
// "Pas op!" warning.
void SchrijfResultaattabel(std::ostream& uit, TProject& project);
