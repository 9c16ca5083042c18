// The product name and version as the windows show them.
#pragma once

#include "Bouwgegevens.h"

inline constexpr const char* ProductNaam = "Zelk";
inline constexpr const char* VersieTekst = "V" ZELK_VERSIE;
