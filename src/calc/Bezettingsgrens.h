// The smallest number of persons on one floor of a stairwell with which it fails.
#pragma once

#include <cstdint>
#include <functional>

class TTrappenhuisProef;

// The smallest n in 0..BezettingZoekGrens with which the stairwell fails holding n persons on
// `verdieping`, everything else as it stands; -1 when it passes at every count. Leaves the
// floor with its own persons again.
std::int32_t KleinsteFalendeAantal(TTrappenhuisProef& proef, int verdieping);

// The smallest value in 0..grens at which `faalt` holds, -1 when none; for a verdict that is
// known to be monotone (once failing, failing for every larger value), so that it may leap
// ahead and halve back instead of trying every value.
std::int32_t KleinsteFalendeOplopend(std::int32_t grens,
                                     const std::function<bool(std::int32_t)>& faalt);
