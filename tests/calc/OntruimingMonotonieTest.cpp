// The property the search without threat relies on (KleinsteFalendeAantal): one more person on
// a floor never lets more than that one person more out of the stairwell by any step, so the
// persons still inside at the end of every step never drop. Checked step by step on random
// stairwells of both methods, with and without phasing, against runs with one person less;
// and a refused calculation stays refused with more persons.
#include "BezettingGenerator.h"

#include "calc/Rekenhart.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// Persons outside at the end of each step, step 0 first; nothing when the run is refused.
std::optional<std::vector<std::int32_t>> Buiten(TProject& project, int trappenhuis) {
    TGebouw& gebouw = project.Gebouw();
    TScenario& s = gebouw.Scenario(0);
    try {
        TRekenhart(gebouw, s, TTijdstapDetail::Volledig).BerekenTrappenhuis(trappenhuis);
    } catch (const ERekenFout&) {
        return std::nullopt;
    }
    const TTijdstapLijst& lijst = s.Trappenhuis(trappenhuis).Tijdstappen();
    std::vector<std::int32_t> buiten;
    for (int k = 0; k < lijst.Aantal(); ++k)
        buiten.push_back(lijst.Aantallen(k, 0)[1]); // the ground floor's flight is outside
    return buiten;
}

// What breaks the property between m and m + 1 persons on the floor; empty when it holds.
std::string Vergelijk(const std::vector<std::int32_t>& minder, std::int32_t totaalMinder,
                      const std::vector<std::int32_t>& meer) {
    const size_t stappen = std::max(minder.size(), meer.size());
    for (size_t k = 0; k < stappen; ++k) {
        // A finished run keeps everyone outside from its last step on.
        const std::int32_t a = k < minder.size() ? minder[k] : totaalMinder;
        const std::int32_t b = k < meer.size() ? meer[k] : totaalMinder + 1;
        if (b > a + 1) {
            std::ostringstream uit;
            uit << "stap " << k << ": buiten " << a << " tegen " << b << " met een persoon meer";
            return uit.str();
        }
    }
    return {};
}

} // namespace

// ZELK_MONOTONIE_ZADEN runs that many buildings instead of the suite's number, for long runs.
TEST(OntruimingMonotonie, OneMorePersonNeverEmptiesAStairwellSooner) {
    const char* zaden = std::getenv("ZELK_MONOTONIE_ZADEN");
    const std::uint32_t aantal =
        zaden && *zaden ? static_cast<std::uint32_t>(std::strtoul(zaden, nullptr, 10)) : 400;
    int vergeleken = 0;
    for (std::uint32_t zaad = 1; zaad <= aantal; ++zaad) {
        TProject project;
        TBezettingGenerator generator(zaad);
        // Every third building is taller, with more persons coming down from above.
        if (zaad % 3 == 0)
            generator.Maak(project, 6, 14, 250);
        else
            generator.Maak(project);
        TScenario& s = project.Gebouw().Scenario(0);
        // Without threat every floor waits at its door for its turn; under threat the blocked
        // floors are judged on waiting times instead, which the property does not cover.
        for (int t = 0; t < s.AantalTrappenhuizen(); ++t)
            for (int v = 0; v < s.Trappenhuis(t).AantalVerdiepingen(); ++v)
                s.Trappenhuis(t).Verdieping(v).SetStatus(status::Geen);
        const int t = generator.Getal(0, s.AantalTrappenhuizen() - 1);
        const int v = generator.Getal(1, s.Trappenhuis(t).AantalVerdiepingen() - 1);
        TTrappenhuisVerdieping& vloer = s.Trappenhuis(t).Verdieping(v);
        std::int32_t anderen = 0;
        for (int f = 0; f < s.Trappenhuis(t).AantalVerdiepingen(); ++f)
            anderen += f == v ? 0 : s.Trappenhuis(t).Verdieping(f).AantPers();

        vloer.SetAantPers(0);
        std::optional<std::vector<std::int32_t>> vorige = Buiten(project, t);
        for (std::int32_t m = 0; m < 150; ++m) {
            vloer.SetAantPers(m + 1);
            std::optional<std::vector<std::int32_t>> volgende = Buiten(project, t);
            if (!vorige) {
                // A refusal with fewer persons is one with more: the checks look at the
                // occupied floors, and the floor stays occupied.
                ASSERT_FALSE(volgende) << "zaad " << zaad << ": " << m << " personen geweigerd, "
                                       << m + 1 << " niet";
            } else if (volgende) { // refused with one more person fails too: allowed
                const std::string fout = Vergelijk(*vorige, anderen + m, *volgende);
                ASSERT_TRUE(fout.empty()) << "zaad " << zaad << ", trappenhuis " << t
                                          << ", verdieping " << v << ", " << m << " → " << m + 1
                                          << " personen: " << fout;
                ++vergeleken;
            }
            vorige = std::move(volgende);
        }
    }
    EXPECT_GT(vergeleken, 10000);
}
