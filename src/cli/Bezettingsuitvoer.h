// The output of `zelk-cli bezetting`: per scenario the maximum occupancy of every stairwell
// floor, what limits it, the floor totals, the reserve and the needed sizes, and over all
// scenarios the governing maximum per floor; as Dutch tables or as JSON shaped like that of
// `calc --json`.
#pragma once

#include "calc/MaximaleBezetting.h"

#include <iosfwd>
#include <vector>

class TProject;

void SchrijfBezettingstabel(std::ostream& uit, const TProject& project,
                            const std::vector<TBezettingsAnalyse>& analyses);
void SchrijfJsonBezetting(std::ostream& uit, const TProject& project,
                          const std::vector<TBezettingsAnalyse>& analyses);
