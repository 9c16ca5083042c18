// The assessment of a scenario as the results view explains it: judged floors and stairwells
// with their limits and margins, and one verdict for the scenario.
#include "calc/Scenariotoets.h"
#include "calc/Rekenhart.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Stairwells of a ground floor and two floors above with the initial dimensions: under
// method 0 column "B" persons 10, 40, 40 wait 1, 2 and 2 steps and leave in 4 steps.
struct Gebouw {
    TProject project;
    Gebouw(int trappenhuizen, std::vector<int> personen,
           std::uint8_t methode = rekenmethode::Nen6089) {
        project.Bevestig(methode, trappenhuizen, static_cast<int>(personen.size()));
        for (int t = 0; t < trappenhuizen; ++t)
            for (size_t v = 0; v < personen.size(); ++v)
                Vloer(t, static_cast<int>(v)).SetAantPers(personen[v]);
    }
    TScenario& Scenario() { return project.Gebouw().Scenario(0); }
    TTrappenhuisVerdieping& Vloer(int t, int v) { return Scenario().Trappenhuis(t).Verdieping(v); }
    TTrappenhuisDefinitie& Definitie(int t) { return project.Gebouw().TrappenhuisDefinitie(t); }
    TScenarioToets Toets() {
        TRekenhart(project.Gebouw(), Scenario(), TTijdstapDetail::AlleenAantal).Bereken();
        return ToetsVan(project.Gebouw(), Scenario());
    }
};

// trappenhuis, verdieping, status, max, wachttijd, marge, voldoet
using Rij = std::tuple<int, int, std::uint8_t, int, int, int, std::uint8_t>;

std::vector<Rij> Rijen(const TScenarioToets& toets) {
    std::vector<Rij> rijen;
    for (const TVerdiepingToets& v : toets.verdiepingen)
        rijen.emplace_back(v.trappenhuis, v.verdieping, v.status, v.maxWachttijd, v.wachttijd,
                           v.marge, v.voldoet);
    return rijen;
}

} // namespace

TEST(Scenariotoets, ThreatenedAndInfluencedFloorsWithTheirLimitsAndMargins) {
    Gebouw g(2, {10, 40, 40});
    g.Vloer(0, 2).SetStatus(status::Bedreigd);
    g.Vloer(0, 1).SetStatus(status::Beinvloed); // no separation: limit 0
    g.Vloer(1, 1).SetStatus(status::Beinvloed);
    g.Definitie(1).Verdieping(1).SetScheidingsType(scheiding::Ra);

    TScenarioToets toets = g.Toets();
    EXPECT_EQ(toets.rekenMethode, rekenmethode::Nen6089);
    EXPECT_EQ(toets.grondslag, TToetsgrondslag::Wachttijden);
    EXPECT_TRUE(toets.berekend);
    EXPECT_EQ(Rijen(toets), (std::vector<Rij>{
                                {0, 1, status::Beinvloed, 0, 2, -2, voldoet::Nee},
                                {0, 2, status::Bedreigd, 3, 2, 1, voldoet::Ja},
                                {1, 1, status::Beinvloed, 7, 2, 5, voldoet::Ja},
                            }));
    EXPECT_EQ(toets.verdiepingen[2].scheidingsType, scheiding::Ra);
    ASSERT_EQ(toets.trappenhuizen.size(), 2u);
    for (const TTrappenhuisToets& t : toets.trappenhuizen) {
        EXPECT_EQ(t.ontruimingstijd, 4);
        EXPECT_EQ(t.voldoet, voldoet::NietBeoordeeld) << "judged per floor, not per stairwell";
    }
    EXPECT_EQ(toets.aantalGetoetst, 3);
    EXPECT_EQ(toets.aantalVoldoetNiet, 1);
    EXPECT_EQ(toets.voldoet, voldoet::Nee);

    // A separation gives the influenced floor room; under the building regulation the
    // threatened floor then just meets its shorter limit.
    g.Definitie(0).Verdieping(1).SetScheidingsType(scheiding::R200B30);
    g.project.Projectgegevens().SetRekenMethode(rekenmethode::Bbl);
    toets = g.Toets();
    EXPECT_EQ(toets.rekenMethode, rekenmethode::Bbl);
    EXPECT_EQ(Rijen(toets), (std::vector<Rij>{
                                {0, 1, status::Beinvloed, 12, 2, 10, voldoet::Ja},
                                {0, 2, status::Bedreigd, 2, 2, 0, voldoet::Ja},
                                {1, 1, status::Beinvloed, 7, 2, 5, voldoet::Ja},
                            }));
    EXPECT_EQ(toets.aantalVoldoetNiet, 0);
    EXPECT_EQ(toets.voldoet, voldoet::Ja);
}

TEST(Scenariotoets, WithoutThreatEveryStairwellOnItsEvacuationTime) {
    // An exit of 0.1 m lets 4 persons out per step: 120 persons take 30 steps, 121 take 31.
    Gebouw g(3, {0, 0});
    g.Vloer(0, 0).SetAantPers(120);
    g.Vloer(1, 0).SetAantPers(121);
    g.Definitie(0).Verdieping(0).SetTrapbreedte(0.1);
    g.Definitie(1).Verdieping(0).SetTrapbreedte(0.1);
    g.Scenario().Trappenhuis(2).SetFaseringstijd(3);

    TScenarioToets toets = g.Toets();
    EXPECT_EQ(toets.grondslag, TToetsgrondslag::Ontruimingstijd);
    EXPECT_TRUE(toets.verdiepingen.empty());
    ASSERT_EQ(toets.trappenhuizen.size(), 3u);
    const TTrappenhuisToets& eerste = toets.trappenhuizen[0];
    const TTrappenhuisToets& tweede = toets.trappenhuizen[1];
    const TTrappenhuisToets& leeg = toets.trappenhuizen[2];
    EXPECT_EQ(
        std::tuple(eerste.ontruimingstijd, eerste.maxOntruimingstijd, eerste.marge, eerste.voldoet),
        std::tuple(30, 30, 0, voldoet::Ja));
    EXPECT_EQ(
        std::tuple(tweede.ontruimingstijd, tweede.maxOntruimingstijd, tweede.marge, tweede.voldoet),
        std::tuple(31, 30, -1, voldoet::Nee));
    EXPECT_EQ(std::tuple(leeg.ontruimingstijd, leeg.voldoet, leeg.faseringstijd),
              std::tuple(0, voldoet::Ja, std::uint8_t{3}));
    EXPECT_EQ(toets.aantalGetoetst, 3);
    EXPECT_EQ(toets.aantalVoldoetNiet, 1);
    EXPECT_EQ(toets.voldoet, voldoet::Nee);

    g.Definitie(1).SetToetsMaxOntrTijd(1); // 20:00
    toets = g.Toets();
    EXPECT_EQ(toets.trappenhuizen[1].maxOntruimingstijd, 40);
    EXPECT_EQ(toets.trappenhuizen[1].marge, 9);
    EXPECT_EQ(toets.voldoet, voldoet::Ja);
}

// Verdicts stored in a file, or left before the input changed, are not shown as the verdict
// of the scenario until it is calculated.
TEST(Scenariotoets, NoVerdictWithoutCalculation) {
    Gebouw g(1, {0, 30});
    g.Vloer(0, 1).SetStatus(status::Bedreigd);
    g.Vloer(0, 1).SchrijfVoldoetAanNorm(voldoet::Ja);
    const TScenarioToets toets = ToetsVan(g.project.Gebouw(), g.Scenario());
    EXPECT_FALSE(toets.berekend);
    EXPECT_EQ(toets.trappenhuizen[0].ontruimingstijd, -1);
    EXPECT_EQ(toets.voldoet, voldoet::NietBeoordeeld);
    EXPECT_EQ(g.Toets().voldoet, voldoet::Ja);
}
