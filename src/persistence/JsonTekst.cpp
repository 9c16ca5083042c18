/*
 * Builds a quoted JSON literal in one pass over the bytes. ASCII is copied or escaped one byte at
 * a time; from 0x80 on, Utf8Lengte decides whether a whole sequence is copied unchanged or one
 * byte is replaced.
 */
#include "persistence/JsonTekst.h"

#include <cstdio>

namespace {

// Length of a well-formed UTF-8 sequence at i (overlong forms, surrogates and values beyond
// U+10FFFF are not well formed), 0 when the byte starts none.
size_t Utf8Lengte(const std::string& s, size_t i) {
    // Unsigned, because a plain char may be negative from 0x80 on and would fail the range tests.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = b(i);
    size_t lengte;
    unsigned char laag = 0x80, hoog = 0xBF; // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        lengte = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        lengte = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED, one above 9F would
        // be a surrogate.
        if (b0 == 0xE0)
            laag = 0xA0;
        if (b0 == 0xED)
            hoog = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        lengte = 4;
        // F0 with less than 90 is overlong, and F4 with more than 8F lies beyond U+10FFFF.
        if (b0 == 0xF0)
            laag = 0x90;
        if (b0 == 0xF4)
            hoog = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text is never read past
    // it.
    if (i + lengte > s.size() || b(i + 1) < laag || b(i + 1) > hoog)
        return 0;
    for (size_t k = 2; k < lengte; ++k)
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
    return lengte;
}

} // namespace

std::string JsonTekst(const std::string& utf8) {
    std::string uit = "\"";
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            switch (c) {
            case '"': uit += "\\\""; break;
            case '\\': uit += "\\\\"; break;
            case '\n': uit += "\\n"; break;
            case '\r': uit += "\\r"; break;
            case '\t': uit += "\\t"; break;
            case '\b': uit += "\\b"; break;
            case '\f': uit += "\\f"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", c);
                    uit += code;
                } else {
                    uit += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        const size_t lengte = Utf8Lengte(utf8, i);
        if (lengte == 0) {
            uit += "\\ufffd";
            // Advances one byte only, so that valid text after a broken sequence survives: E2 82
            // 41 gives two replacements and then "A".
            ++i;
        } else {
            uit.append(utf8, i, lengte);
            i += lengte;
        }
    }
    uit += '"';
    return uit;
}
