// Exact products of a width and a capacity factor. A width typed as 1,30 is stored as the
// nearest double, which lies just below 1.3; multiplying that double by 90 and truncating
// would give 116 persons where the rule means 117. So the width is first taken as its
// decimal value (rounded to 15 significant digits) and the product is formed in integers.
#pragma once

#include <cstdint>

// truncate(width × factorTienden / 10), the width as its 15-significant-digit decimal value.
// factorTienden is the factor in tenths (22.5 -> 225). Non-finite widths give 0; results
// beyond the 32-bit range are clamped.
std::int32_t Breedteproduct(double breedte, std::int32_t factorTienden);

// Whether the width, as its 15-significant-digit decimal value, is at most the given number of
// hundredths of a metre. A limit such as "no wider than 1,10 m" must hold for a width typed as
// 1,10 although the stored double may lie just above or below 1.1. Non-finite widths are not
// at most any limit.
bool BreedteHoogstens(double breedte, std::int32_t honderdsten);

// truncate(x) toward zero for the holding-capacity rules, clamped to the 32-bit range.
std::int32_t Afkappen(double x);
