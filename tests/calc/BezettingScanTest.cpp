// The occupancy searches against plain scans on random buildings. The suite runs a fixed
// number from a fixed seed; scripts/bezetting-scan.sh runs any seed for as long as asked.
#include "BezettingScan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

// The suite's run: 200 buildings take about a minute of CPU on a loaded development machine,
// the 25 run under the sanitizers about as long.
#if defined(ZELK_SANITIZE) || defined(__SANITIZE_ADDRESS__)
constexpr int StandaardAantal = 25;
#else
constexpr int StandaardAantal = 200;
#endif
constexpr std::uint32_t StandaardZaad = 20261216;

long long Omgevingsgetal(const char* naam, long long standaard) {
    const char* tekst = std::getenv(naam);
    return tekst && *tekst ? std::strtoll(tekst, nullptr, 10) : standaard;
}

} // namespace

// ZELK_BEZETTING_ZAAD chooses the first seed; ZELK_BEZETTING_SECONDEN, when set, runs seed
// after seed for that long instead of the fixed number.
TEST(BezettingScan, EverySearchAgreesWithAPlainScan) {
    const auto zaad =
        static_cast<std::uint32_t>(Omgevingsgetal("ZELK_BEZETTING_ZAAD", StandaardZaad));
    const long long seconden = Omgevingsgetal("ZELK_BEZETTING_SECONDEN", 0);
    const auto begin = std::chrono::steady_clock::now();
    int gecontroleerd = 0;
    int verschillen = 0;
    for (std::uint32_t i = 0;; ++i) {
        if (seconden > 0
                ? std::chrono::steady_clock::now() - begin >= std::chrono::seconds(seconden)
                : gecontroleerd >= StandaardAantal)
            break;
        const std::string verschil = bezettingscan::Vergelijk(zaad + i);
        ++gecontroleerd;
        if (!verschil.empty()) {
            ++verschillen;
            ADD_FAILURE() << verschil;
        }
    }
    std::cout << "Gecontroleerd: " << gecontroleerd << " gebouwen vanaf zaad " << zaad << ", "
              << verschillen << " met een verschil.\n";
}
