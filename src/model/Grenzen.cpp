/*
 * Turns a value, index or real outside its limits into an EBuitenBereik whose message quotes the
 * refused value. The checks return silently otherwise, so a setter calls them before it assigns
 * and a refusal leaves the object as it was.
 */
#include "model/Grenzen.h"

#include <cmath>
#include <sstream>

EBuitenBereik::EBuitenBereik(const std::string& wat, std::int64_t waarde, std::int64_t minimum,
                             std::int64_t maximum)
    : EZelkFout("Ongeldige waarde " + std::to_string(waarde) + " voor " + wat + " (toegestaan: " +
                std::to_string(minimum) + " tot en met " + std::to_string(maximum) + ")") {}

void ControleerBereik(const char* wat, std::int64_t waarde, std::int64_t minimum,
                      std::int64_t maximum) {
    if (waarde < minimum || waarde > maximum)
        throw EBuitenBereik(wat, waarde, minimum, maximum);
}

void ControleerIndex(const char* wat, int index, int aantal) {
    // With aantal 0 no index passes, because 0 already equals the count.
    if (index < 0 || index >= aantal)
        throw EBuitenBereik(std::string("Index ") + std::to_string(index) + " van " + wat +
                            " buiten bereik (" + std::to_string(aantal) + " aanwezig)");
}

void ControleerReeel(const char* wat, double waarde) {
    // NaN and both infinities fall through to the throw; 1E308 and its negative still pass.
    if (std::isfinite(waarde) && std::fabs(waarde) <= projectgrenzen::MaxReeel)
        return;
    std::ostringstream tekst;
    tekst << "Ongeldige waarde " << waarde << " voor " << wat << " (toegestaan: een getal tot 1E308)";
    throw EBuitenBereik(tekst.str());
}
