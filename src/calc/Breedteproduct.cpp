#include "calc/Breedteproduct.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

constexpr std::int64_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Min32 = std::numeric_limits<std::int32_t>::min();

std::int32_t Begrens(__int128 waarde) {
    if (waarde > Max32)
        return static_cast<std::int32_t>(Max32);
    if (waarde < Min32)
        return static_cast<std::int32_t>(Min32);
    return static_cast<std::int32_t>(waarde);
}

} // namespace

namespace {

// A width as its decimal value mantisse × 10^(exponent − 14), mantisse of at most 15 digits.
struct DecimaleWaarde {
    __int128 mantisse = 0;
    int exponent = 0;
    bool negatief = false;
};

bool AlsDecimaal(double breedte, DecimaleWaarde& waarde) {
    // d.dddddddddddddde±x: fifteen significant digits, correctly rounded, locale-free.
    char tekst[64];
    const auto [eind, fout] =
        std::to_chars(tekst, tekst + sizeof tekst, breedte, std::chars_format::scientific, 14);
    if (fout != std::errc())
        return false;
    const char* p = tekst;
    waarde.negatief = *p == '-';
    if (waarde.negatief)
        ++p;
    for (; p < eind && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            waarde.mantisse = waarde.mantisse * 10 + (*p - '0');
    if (p < eind && *p == 'e')
        std::from_chars(p[1] == '+' ? p + 2 : p + 1, eind, waarde.exponent);
    return true;
}

} // namespace

std::int32_t Breedteproduct(double breedte, std::int32_t factorTienden) {
    if (!std::isfinite(breedte) || breedte == 0.0)
        return 0;
    DecimaleWaarde waarde;
    if (!AlsDecimaal(breedte, waarde))
        return 0;
    // value = mantisse × 10^(exponent − 14); product = value × factorTienden / 10.
    __int128 product = waarde.mantisse * factorTienden;
    int schaal = waarde.exponent - 15;
    if (schaal >= 0) {
        for (; schaal > 0; --schaal) {
            product *= 10;
            if (product > Max32 * 10)
                return waarde.negatief ? static_cast<std::int32_t>(Min32) : static_cast<std::int32_t>(Max32);
        }
    } else if (schaal < -30) {
        product = 0;
    } else {
        for (; schaal < 0; ++schaal)
            product /= 10;
    }
    return Begrens(waarde.negatief ? -product : product);
}

bool BreedteHoogstens(double breedte, std::int32_t honderdsten) {
    if (!std::isfinite(breedte))
        return false;
    if (breedte == 0.0)
        return honderdsten >= 0;
    DecimaleWaarde waarde;
    if (!AlsDecimaal(breedte, waarde))
        return false;
    // In hundredths the width is mantisse × 10^(exponent − 12); compare without dividing.
    const __int128 links = waarde.negatief ? -waarde.mantisse : waarde.mantisse;
    __int128 rechts = honderdsten;
    int schaal = waarde.exponent - 12;
    if (schaal > 0) {
        // A width of 10^13 m or more: beyond any limit in hundredths of a 32-bit range.
        if (schaal > 20)
            return waarde.negatief;
        __int128 l = links;
        for (; schaal > 0; --schaal)
            l *= 10;
        return l <= rechts;
    }
    // Below 10^-12 m only the signs decide: ±ε against a whole number of hundredths.
    if (schaal < -25)
        return waarde.negatief ? honderdsten >= 0 : honderdsten >= 1;
    for (; schaal < 0; ++schaal)
        rechts *= 10;
    return links <= rechts;
}

std::int32_t Afkappen(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(Max32))
        return static_cast<std::int32_t>(Max32);
    if (x <= static_cast<double>(Min32))
        return static_cast<std::int32_t>(Min32);
    return static_cast<std::int32_t>(std::trunc(x));
}
