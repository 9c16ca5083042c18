// The product name and version as the windows show them.
#pragma once

inline constexpr const char* ProductNaam = "Zelk";
inline constexpr const char* VersieTekst = "V2.10";
