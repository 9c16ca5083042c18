// Thinning a long series to what a graph of a given width can show. The steps are divided over
// the pixel columns (step i in column floor(i * columns / steps)); of each column's steps the
// first, the lowest, the highest and the last are kept, in their order. Every column then spans the same values as with all the points, so
// no peak or trough disappears however long the run.
#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

// Points (index * xPerIndex, value) of the series, at most four per column; the whole series
// when it has no more than four points per column. `kolommen` below 1 counts as 1.
std::vector<QPointF> ReduceerPunten(const std::int32_t* waarden, int aantal, int kolommen,
                                    double xPerIndex = 1.0);
