#include "model/Grenzen.h"

#include <cmath>
#include <sstream>

EBuitenBereik::EBuitenBereik(const std::string& wat, std::int64_t waarde, std::int64_t minimum,
                             std::int64_t maximum)
    : EZelkFout("Invalid value " + std::to_string(waarde) + " for " + wat +
                " (allowed: " + std::to_string(minimum) + " to " + std::to_string(maximum) + ")") {}

void ControleerBereik(const char* wat, std::int64_t waarde, std::int64_t minimum,
                      std::int64_t maximum) {
    if (waarde < minimum || waarde > maximum)
        throw EBuitenBereik(wat, waarde, minimum, maximum);
}

void ControleerIndex(const char* wat, int index, int aantal) {
    if (index < 0 || index >= aantal)
        throw EBuitenBereik(std::string("Index ") + std::to_string(index) + " of " + wat +
                            " out of range (" + std::to_string(aantal) + " present)");
}

void ControleerReeel(const char* wat, double waarde) {
    if (std::isfinite(waarde) && std::fabs(waarde) <= projectgrenzen::MaxReeel)
        return;
    std::ostringstream tekst;
    tekst << "Invalid value " << waarde << " for " << wat << " (allowed: a number up to 1E308)";
    throw EBuitenBereik(tekst.str());
}
