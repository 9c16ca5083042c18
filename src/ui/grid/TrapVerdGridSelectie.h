// Classification of a stair-floor grid selection into the nine kinds the input panels and
// the actions work from: whole stairwell columns, whole upper-floor rows, single or several
// upper-floor cells, and ground-floor cells.
#pragma once

#include "ui/grid/SelectieSoort.h"

#include <vector>

// `matrix` holds one flag per grid cell, row-major, `kolommen` x `rijen` including the fixed
// column and row; the last row is the ground floor.
TSelectieSoort ClassificeerSelectie(const std::vector<char>& matrix, int kolommen, int rijen);
