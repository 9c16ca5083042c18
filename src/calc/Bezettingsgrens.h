// The smallest number of persons on one floor of a stairwell with which it fails.
#pragma once

#include <cstdint>

class TTrappenhuisProef;

// The smallest n in 0..BezettingZoekGrens with which the stairwell fails holding n persons on
// `verdieping`, everything else as it stands; -1 when it passes at every count. Leaves the
// floor with its own persons again.
std::int32_t KleinsteFalendeAantal(TTrappenhuisProef& proef, int verdieping);
