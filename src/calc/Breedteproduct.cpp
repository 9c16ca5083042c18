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

std::int32_t Breedteproduct(double breedte, std::int32_t factorTienden) {
    if (!std::isfinite(breedte) || breedte == 0.0)
        return 0;
    // d.dddddddddddddde±x: fifteen significant digits, correctly rounded, locale-free.
    char tekst[64];
    const auto [eind, fout] =
        std::to_chars(tekst, tekst + sizeof tekst, breedte, std::chars_format::scientific, 14);
    if (fout != std::errc())
        return 0;
    const char* p = tekst;
    const bool negatief = *p == '-';
    if (negatief)
        ++p;
    __int128 mantisse = 0;
    for (; p < eind && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantisse = mantisse * 10 + (*p - '0');
    int exponent = 0;
    if (p < eind && *p == 'e')
        std::from_chars(p[1] == '+' ? p + 2 : p + 1, eind, exponent);
    // value = mantisse × 10^(exponent − 14); product = value × factorTienden / 10.
    __int128 product = mantisse * factorTienden;
    int schaal = exponent - 15;
    if (schaal >= 0) {
        for (; schaal > 0; --schaal) {
            product *= 10;
            if (product > Max32 * 10)
                return negatief ? static_cast<std::int32_t>(Min32) : static_cast<std::int32_t>(Max32);
        }
    } else if (schaal < -30) {
        product = 0;
    } else {
        for (; schaal < 0; ++schaal)
            product /= 10;
    }
    return Begrens(negatief ? -product : product);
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
