// Work that falls apart into independent pieces, such as the stairwells of a scenario, spread
// over the cores.
#pragma once

#include <functional>

// The threads worth starting: the machine's cores, at least one.
int BeschikbareDraden();

// Runs a piece of work for every index 0 .. aantal - 1 on up to `draden` threads, this one
// included; a thread that finishes a piece takes the next one. `nieuweWerker` is called once
// per thread and returns that thread's worker, so that each thread keeps its own working
// state. Every piece runs even when another fails; afterwards the exception of the lowest
// failing index is rethrown, the one a run in order would have met first.
void VerdeelOverDraden(int aantal, int draden,
                       const std::function<std::function<void(int)>()>& nieuweWerker);
