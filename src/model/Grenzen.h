// The limits of what a project can hold, shared by the model and the project file. The model
// refuses anything beyond them and the reader refuses a file that holds it, so whatever the
// program saves it can open again.
#pragma once

#include "model/Fout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace projectgrenzen {
constexpr int MinVerdiepingen = 2;
constexpr int MaxVerdiepingen = 100;
constexpr int MinTrappenhuizen = 1;
constexpr int MaxTrappenhuizen = 100;
constexpr int MinScenarios = 1;
constexpr int MinPersonen = 0;
constexpr int MaxPersonen = 9999;
// Reals travel as text with 15 significant digits. The largest doubles round up past the
// largest double in that form and would read back as 0; no length or area comes near this.
constexpr double MaxReeel = 1e308;
} // namespace projectgrenzen

// What a user may type for a value of a floor definition, and what a new floor holds. These
// ranges are the inputs' own: the model takes any real up to MaxReeel, but no input, paste or
// file gives it a value outside them (a project file that holds one is damaged).
template <typename T>
struct TInvoerbereik {
    T Minimum;
    T Maximum;
    T Standaard;
};

namespace verdiepingwaarden {
constexpr double MaxMaat = 9999.0;
// The lengths and areas are typed and shown with this many decimals.
constexpr int Decimalen = 2;
constexpr TInvoerbereik<double> Deurbreedte{0.1, MaxMaat, 0.9};
// On the ground floor: the width of the stairwell's exit door.
constexpr TInvoerbereik<double> Trapbreedte{0.1, MaxMaat, 1.1};
constexpr TInvoerbereik<double> Aantrede{0.1, MaxMaat, 1.1};
// On the ground floor: the floor area of the stairwell.
constexpr TInvoerbereik<double> OppBovenBordes{0.25, MaxMaat, 3.0};
constexpr TInvoerbereik<double> OppMiddenBordes{0.0, MaxMaat, 3.0};
constexpr TInvoerbereik<std::int32_t> AantalTreden{1, 9999, 18};
} // namespace verdiepingwaarden

// A value, count or position that the model cannot hold. The model is left as it was.
class EBuitenBereik : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
    EBuitenBereik(const std::string& wat, std::int64_t waarde, std::int64_t minimum,
                  std::int64_t maximum);
};

// Each throws EBuitenBereik naming `wat` when the value lies outside its limits.
void ControleerBereik(const char* wat, std::int64_t waarde, std::int64_t minimum,
                      std::int64_t maximum);
void ControleerIndex(const char* wat, int index, int aantal); // 0 to aantal - 1
void ControleerReeel(const char* wat, double waarde);
// An enumeration holds a position of its table of display texts.
template <std::size_t N>
void ControleerKeuze(const char* wat, std::uint8_t waarde, const std::array<const char*, N>&) {
    ControleerBereik(wat, waarde, 0, static_cast<std::int64_t>(N) - 1);
}
