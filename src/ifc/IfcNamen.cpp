/*
 * Compares names from IFC models by lowercasing them byte by byte, recognises stairwell names by
 * word parts in four languages or a separate "TH", and supplies the list of property names for a
 * stair's width.
 */
#include "ifc/IfcNamen.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Klein(std::string tekst) {
    // The lambda takes unsigned char because std::tolower is undefined for a negative char, which
    // bytes above 127 can be.
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tekst;
}

} // namespace

bool ZelfdeNaam(const std::string& a, const std::string& b) {
    return a.size() == b.size() && Klein(a) == Klein(b);
}

bool IsTrappenhuisNaam(const std::string& naam) {
    const std::string klein = Klein(naam);
    for (const char* woord : {"trap", "stair", "treppe", "escalier"})
        if (klein.find(woord) != std::string::npos)
            return true;
    // "TH" alone or followed by a number, as a word of its own: not "Thuis" or "Method".
    for (size_t i = klein.find("th"); i != std::string::npos; i = klein.find("th", i + 1)) {
        // "Apotheek" fails here on the "o" before "th"; "TH1" passes both tests, as a digit is no
        // letter.
        const bool begin = i == 0 || !std::isalpha(static_cast<unsigned char>(klein[i - 1]));
        const bool eind = i + 2 == klein.size() || !std::isalpha(static_cast<unsigned char>(klein[i + 2]));
        if (begin && eind)
            return true;
    }
    return false;
}

const std::vector<const char*>& TrapbreedteNamen() {
    static const std::vector<const char*> namen{"Width", "Breite", "Breedte", "Trapbreedte", "Stair Width",
                                                "Actual Run Width", "Laufbreite", "Run Width", "NominalWidth"};
    return namen;
}
