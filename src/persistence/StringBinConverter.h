// Bytes as hexadecimal text (two upper-case digits per byte) and back. Decoding is lenient:
// any character that is not a hex digit counts as 0 and an odd last character is ignored,
// so a hand-edited data line never stops a file from opening.
#pragma once

#include "persistence/Geheugenstroom.h"

#include <cstddef>
#include <string>
#include <string_view>

class TStringBinConverter {
public:
    static std::string BufferNaarHex(const void* buffer, std::size_t grootte);
    // The whole stream, from position 0 to its size; the position is left as it was.
    static std::string StroomNaarHex(const TGeheugenStroom& stroom);
    // Decodes at most `maximum` bytes into the buffer; returns how many were written.
    static std::size_t HexNaarBuffer(std::string_view hex, void* buffer, std::size_t maximum);
    // Writes the decoded bytes into the stream from position 0 on and leaves it at 0. The
    // stream is not shortened first.
    static void HexNaarStroom(std::string_view hex, TGeheugenStroom& stroom);
};
