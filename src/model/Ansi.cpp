/*
 * Converts text between single bytes and UTF-8 by passing each character through a code point. One
 * direction looks the byte up and appends its UTF-8 form; the other decodes a sequence and
 * searches for its byte. The test for convertible text runs that second path without building
 * output.
 */
#include "model/Ansi.h"

namespace {

// 0x80..0x9F; the undefined positions keep their C1 control code point.
constexpr char32_t Hoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 character at i; an invalid sequence yields U+FFFD for one byte.
char32_t LeesUtf8(const std::string& s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int lengte = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    // Malformed input advances one byte at a time, so a truncated E2 82 gives two U+FFFD. The
    // length is checked before the continuation bytes are read, which keeps the loop inside the
    // string.
    if (lengte == 0 || i + static_cast<size_t>(lengte) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = lengte == 1 ? b0 : lengte == 2 ? (b0 & 0x1F) : lengte == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < lengte; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 AF gives (3 << 6) | 0x2F = 0xEF.
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(lengte);
    return c;
}

} // namespace

void VoegUtf8Toe(std::string& uit, char32_t c) {
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t AnsiNaarCodepunt(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Hoog[byte - 0x80] : byte;
}

int CodepuntNaarAnsi(char32_t codepunt) {
    if (codepunt < 0x80 || (codepunt >= 0xA0 && codepunt <= 0xFF))
        return static_cast<int>(codepunt);
    // From U+0080 to U+009F only the five code points in the table are found; U+0080 itself gives
    // -1.
    for (int k = 0; k < 32; ++k)
        if (Hoog[k] == codepunt)
            return 0x80 + k;
    return -1;
}

std::string AnsiNaarUtf8(const std::string& ansi) {
    std::string uit;
    uit.reserve(ansi.size());
    for (char c : ansi)
        VoegUtf8Toe(uit, AnsiNaarCodepunt(static_cast<unsigned char>(c)));
    return uit;
}

std::string Utf8NaarAnsi(const std::string& utf8) {
    std::string uit;
    uit.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const int byte = CodepuntNaarAnsi(LeesUtf8(utf8, i));
        uit += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return uit;
}

bool IsAnsiTekst(const std::string& utf8) {
    // Malformed UTF-8 also makes this false, because U+FFFD has no byte in the table.
    for (size_t i = 0; i < utf8.size();)
        if (CodepuntNaarAnsi(LeesUtf8(utf8, i)) < 0)
            return false;
    return true;
}
