// Numbers as the text format writes and reads them: always "." as the decimal separator,
// whatever the process locale, and the integer rules of the format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// General form with at most 15 significant digits: 0.9, 3, 12.25, 1E-6, 1E15; zero as "0".
std::string FloatNaarTekst(double waarde);
// Decimal text with an optional sign and exponent, blanks around it allowed; nothing for any
// text that is not such a number (or that overflows).
std::optional<double> LeesFloatTekst(std::string_view tekst);
// The same, with 0.0 for a text that is not such a number.
double TekstNaarFloat(std::string_view tekst);
// Optional leading blanks, an optional sign and at least one digit, nothing else; a text that
// is not that, or whose value does not fit, raises EConversieFout.
std::int32_t TekstNaarInteger(const std::string& tekst);
std::int64_t TekstNaarInt64(const std::string& tekst);
