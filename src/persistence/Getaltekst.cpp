/*
 * Converts numbers to and from text with to_chars, from_chars and a digit loop of its own, none of
 * which consult the locale. Floating-point parsing reports bad text as an empty optional, which
 * TekstNaarFloat turns into 0.0, while integer parsing throws. Both integer widths share one
 * template.
 */
#include "persistence/Getaltekst.h"

#include "persistence/LeesSchrijfFouten.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

std::string FloatNaarTekst(double waarde) {
    if (std::isnan(waarde))
        return "NAN";
    if (std::isinf(waarde))
        return waarde < 0 ? "-INF" : "INF";
    if (waarde == 0.0) // also -0
        return "0";
    // to_chars follows printf's %.15g in the C locale: the choice between plain and exponent
    // form is made on the value rounded to 15 significant digits.
    char tekst[64];
    const auto [eind, fout] =
        std::to_chars(tekst, tekst + sizeof tekst, waarde, std::chars_format::general, 15);
    if (fout != std::errc())
        return "0";
    const std::string_view ruw(tekst, static_cast<std::size_t>(eind - tekst));
    const std::size_t e = ruw.find('e');
    if (e == std::string_view::npos)
        return std::string(ruw);
    // "1e-06" -> "1E-6", "1e+15" -> "1E15": no plus sign, no leading zeros in the exponent.
    std::string resultaat(ruw.substr(0, e));
    resultaat += 'E';
    std::size_t p = e + 1;
    if (ruw[p] == '-')
        resultaat += '-';
    if (ruw[p] == '-' || ruw[p] == '+')
        ++p;
    // Stops before the last character, so at least one exponent digit remains; "1e+100" loses no
    // zeros.
    while (p + 1 < ruw.size() && ruw[p] == '0')
        ++p;
    resultaat += ruw.substr(p);
    return resultaat;
}

namespace {

bool IsBlanco(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<double> LeesFloatTekst(std::string_view tekst) {
    while (!tekst.empty() && IsBlanco(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && IsBlanco(tekst.back()))
        tekst.remove_suffix(1);
    // The sign is taken off by hand because from_chars accepts no leading plus. A second sign, as
    // in "+-5", then fails the first-character test.
    bool negatief = false;
    if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-')) {
        negatief = tekst.front() == '-';
        tekst.remove_prefix(1);
    }
    // Only digits or a point may start the number: from_chars would accept "inf" and "nan".
    if (tekst.empty() || !((tekst.front() >= '0' && tekst.front() <= '9') || tekst.front() == '.'))
        return std::nullopt;
    double waarde = 0.0;
    const char* eind = tekst.data() + tekst.size();
    const auto [p, fout] = std::from_chars(tekst.data(), eind, waarde, std::chars_format::general);
    // Stopping short of the end means trailing text, as in "12x"; a value out of range sets the
    // error code.
    if (fout != std::errc() || p != eind || !std::isfinite(waarde))
        return std::nullopt;
    return negatief ? -waarde : waarde;
}

double TekstNaarFloat(std::string_view tekst) {
    return LeesFloatTekst(tekst).value_or(0.0);
}

namespace {

template <typename T> T LeesGeheelGetal(const std::string& tekst) {
    std::size_t p = 0;
    while (p < tekst.size() && tekst[p] == ' ')
        ++p;
    bool negatief = false;
    if (p < tekst.size() && (tekst[p] == '+' || tekst[p] == '-')) {
        negatief = tekst[p] == '-';
        ++p;
    }
    // Catches an empty text, blanks alone and a sign without digits.
    if (p == tekst.size())
        throw EConversieFout(tekst);
    // Accumulate negatively so that the most negative value fits.
    constexpr T minimum = std::numeric_limits<T>::min();
    T waarde = 0;
    for (; p < tekst.size(); ++p) {
        const char c = tekst[p];
        if (c < '0' || c > '9')
            throw EConversieFout(tekst);
        const T cijfer = static_cast<T>(c - '0');
        // Tests before multiplying, since signed overflow is undefined. The division truncates
        // toward zero: for 32 bits and waarde -214748364, digit 8 gives the bound -214748364 and
        // passes, reaching -2147483648, while digit 9 gives -214748363 and throws.
        if (waarde < (minimum + cijfer) / 10)
            throw EConversieFout(tekst);
        waarde = static_cast<T>(waarde * 10 - cijfer);
    }
    if (!negatief) {
        // The minimum has no positive counterpart: "-2147483648" fits 32 bits, "2147483648" does
        // not.
        if (waarde == minimum)
            throw EConversieFout(tekst);
        waarde = static_cast<T>(-waarde);
    }
    return waarde;
}

} // namespace

std::int32_t TekstNaarInteger(const std::string& tekst) {
    return LeesGeheelGetal<std::int32_t>(tekst);
}
std::int64_t TekstNaarInt64(const std::string& tekst) {
    return LeesGeheelGetal<std::int64_t>(tekst);
}
