// The small enumerations of the model: 8-bit values as the project file stores them, and the
// display texts that the grid, the report and the export show for each value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rekenmethode {
constexpr std::uint8_t Nen6089 = 0;
constexpr std::uint8_t Bbl = 1;
} // namespace rekenmethode

namespace status {
constexpr std::uint8_t Geen = 0;
constexpr std::uint8_t Bedreigd = 1;
constexpr std::uint8_t Beinvloed = 2;
} // namespace status

namespace voldoet {
constexpr std::uint8_t NietBeoordeeld = 0;
constexpr std::uint8_t Nee = 1;
constexpr std::uint8_t Ja = 2;
} // namespace voldoet

namespace scheiding {
constexpr std::uint8_t Geen = 0;
constexpr std::uint8_t Ra = 1;
constexpr std::uint8_t R200B30 = 2;
} // namespace scheiding

inline constexpr std::array<const char*, 2> RekenMethodeTeksten{
    "NEN 6089 + C1:2012", "Besluit bouwwerken leefomgeving, art. 4.81"};
inline constexpr std::array<const char*, 3> ToetsMaxOntrTijdTeksten{"15:00", "20:00", "30:00"};
inline constexpr std::array<const char*, 2> BBKolomABTeksten{"A", "B"};
inline constexpr std::array<const char*, 2> HoogteVerschilTrapTeksten{"=&lt; 1", "> 1"};
inline constexpr std::array<const char*, 2> EnkeleDeurTeksten{"Enkel", "Dubbel"};
inline constexpr std::array<const char*, 2> OpeningshoekTeksten{"< 135", ">= 135"};
inline constexpr std::array<const char*, 3> ScheidingsTypeTeksten{"Geen", "Ra", "R200 + B30"};
inline constexpr std::array<const char*, 2> BijeenkomstFunctieTeksten{"Nee", "Ja"};
inline constexpr std::array<const char*, 3> StatusTeksten{"n.v.t.", "Bedreigd", "Beïnvloed"};
inline constexpr std::array<const char*, 3> VoldoetAanNormTeksten{"n.v.t.", "Nee", "Ja"};
inline constexpr std::array<const char*, 8> FaseringstijdTeksten{
    "Nee",         "0:30 [min.]", "1:00 [min.]", "1:30 [min.]",
    "2:00 [min.]", "2:30 [min.]", "3:00 [min.]", "3:30 [min.]"};

// The display text of a value; a value outside the table (only a damaged file can bring one)
// shows as an empty text rather than reading past the table.
template <size_t N>
std::string EnumTekst(const std::array<const char*, N>& tabel, std::uint8_t waarde) {
    return waarde < N ? tabel[waarde] : "";
}
