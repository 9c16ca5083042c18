/*
 * Turns bytes into hexadecimal text and back by table lookup, with the decoding table built at
 * compile time. The two stream functions only wrap the buffer functions: one passes the stream's
 * bytes on, the other decodes into a temporary vector and writes that to the stream.
 */
#include "persistence/StringBinConverter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 256> MaakDecodeertabel() {
    std::array<std::uint8_t, 256> tabel{};
    for (int c = '0'; c <= '9'; ++c)
        tabel[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        tabel[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        tabel[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    return tabel;
}

constexpr std::array<std::uint8_t, 256> Decodeertabel = MaakDecodeertabel();
constexpr char HexCijfers[] = "0123456789ABCDEF";

std::uint8_t DecodeerPaar(char hoog, char laag) {
    // The first digit is the high half: "3F" gives 3 * 16 + 15 = 63. The casts to unsigned char
    // keep characters above 127 from becoming a negative index where char is signed.
    return static_cast<std::uint8_t>(Decodeertabel[static_cast<unsigned char>(hoog)] << 4 |
                                     Decodeertabel[static_cast<unsigned char>(laag)]);
}

} // namespace

std::string TStringBinConverter::BufferNaarHex(const void* buffer, std::size_t grootte) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    std::string hex(grootte * 2, '0');
    for (std::size_t i = 0; i < grootte; ++i) {
        hex[2 * i] = HexCijfers[bytes[i] >> 4];
        hex[2 * i + 1] = HexCijfers[bytes[i] & 0x0F];
    }
    return hex;
}

std::string TStringBinConverter::StroomNaarHex(const TGeheugenStroom& stroom) {
    return BufferNaarHex(stroom.Bytes().data(), stroom.Bytes().size());
}

std::size_t TStringBinConverter::HexNaarBuffer(std::string_view hex, void* buffer,
                                               std::size_t maximum) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t aantal = 0;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty text. "ABC" gives
    // one byte, 0xAB.
    for (std::size_t i = 0; i + 1 < hex.size() && aantal < maximum; i += 2)
        bytes[aantal++] = DecodeerPaar(hex[i], hex[i + 1]);
    return aantal;
}

void TStringBinConverter::HexNaarStroom(std::string_view hex, TGeheugenStroom& stroom) {
    std::vector<std::uint8_t> bytes(hex.size() / 2);
    HexNaarBuffer(hex, bytes.data(), bytes.size());
    // The write starts at the current position, so it is set to 0 first; the second reset lets a
    // reader begin at the first byte.
    stroom.SetPosition(0);
    stroom.Write(bytes.data(), bytes.size());
    stroom.SetPosition(0);
}
