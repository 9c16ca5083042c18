// The sizes that would make a failing stairwell pass: per input, that input alone changed,
// the smallest value from the current one up to the building panel's maximum, at its two
// decimals.
#pragma once

#include "calc/MaximaleBezetting.h"

#include <string>
#include <vector>

class TTrappenhuisProef;

// The inputs of the stairwell that, alone changed, make it pass, each with the smallest value
// that does; empty when none can. Leaves every size as it was.
std::vector<TBenodigdeMaat> BenodigdeMaten(TTrappenhuisProef& proef);

// A size as the panel shows it: two decimals and a decimal comma ("0,90").
std::string MaatTekst(double waarde);
