// The occupancy searches on buildings small enough to reason about: the limits of the search,
// scenarios that cannot be searched, cancelling, and the project left as it was. The values
// themselves are held to plain scans in BezettingScanTest.
#include "calc/MaximaleBezetting.h"
#include "calc/AlleScenarios.h"
#include "calc/Rekenhart.h"
#include "calc/Scenariotoets.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace {

// Stairwells of the initial sizes under method 0, floors named "1e verdieping" and up.
struct Gebouw {
    TProject project;
    // The index in personen is the floor, with the ground floor at 0, and its length sets the
    // number of floors. Each stairwell gets the same counts; tests that need a difference change a
    // floor afterwards. The names matter because expected messages quote them.
    Gebouw(int trappenhuizen, std::vector<int> personen,
           std::uint8_t methode = rekenmethode::Nen6089) {
        project.Bevestig(methode, trappenhuizen, static_cast<int>(personen.size()));
        for (int v = 1; v < static_cast<int>(personen.size()); ++v)
            project.Gebouw().SetVerdiepingsnaam(v, std::to_string(v) + "e verdieping");
        for (int t = 0; t < trappenhuizen; ++t) {
            Definitie(t).SetNaam(std::string("Trappenhuis ") + static_cast<char>('A' + t));
            for (size_t v = 0; v < personen.size(); ++v)
                Vloer(t, static_cast<int>(v)).SetAantPers(personen[v]);
        }
    }
    TScenario& Scenario() { return project.Gebouw().Scenario(0); }
    TTrappenhuisVerdieping& Vloer(int t, int v) { return Scenario().Trappenhuis(t).Verdieping(v); }
    TTrappenhuisDefinitie& Definitie(int t) { return project.Gebouw().TrappenhuisDefinitie(t); }
    TBezettingsAnalyse Analyse() { return AnalyseerBezetting(project, 0); }
};

// Takes the floor number, while the list starts at floor 1, hence v - 1. Using at makes an
// analysis without results, or a request for floor 0, throw instead of reading outside the list.
const TVerdiepingMaximum& Maximum(const TBezettingsAnalyse& a, int t, int v) {
    return a.trappenhuizen.at(static_cast<size_t>(t)).verdiepingen.at(static_cast<size_t>(v - 1));
}

} // namespace

TEST(MaximaleBezetting, AnotherFailingStairwellLeavesNoMaximumAndNamesWhatFails) {
    // Stairwell A keeps 400 persons on its threatened floor 2 and fails by itself. B has a
    // threatened floor too, but with few persons, so whatever is tried in B the scenario goes on
    // failing because of A.
    Gebouw g(2, {0, 20, 400});
    g.Vloer(0, 2).SetStatus(status::Bedreigd);
    g.Vloer(1, 1).SetStatus(status::Bedreigd);
    g.Vloer(1, 1).SetAantPers(20);
    g.Vloer(1, 2).SetAantPers(0);
    const TBezettingsAnalyse a = g.Analyse();
    ASSERT_TRUE(a.reden.empty()) << a.reden;
    EXPECT_FALSE(a.voldoet);
    // Stairwell A fails on its own threatened floor: B's floors can hold nobody.
    for (int v = 1; v <= 2; ++v) {
        const TVerdiepingMaximum& m = Maximum(a, 1, v);
        // Not even an empty floor passes, so the maximum is -1 and not 0. The limiting check
        // points to the other stairwell, the one that has to change first.
        EXPECT_EQ(m.max, -1);
        ASSERT_TRUE(m.heeftBeperking);
        EXPECT_EQ(m.beperking.trappenhuis, 0);
        EXPECT_EQ(m.beperking.soort, TBeperkingSoort::Wachttijd);
        EXPECT_EQ(m.beperking.verdieping, 2);
    }
    // Index 0 is floor 1; its total is marked because B contributes no maximum to it.
    EXPECT_TRUE(a.totalen.at(0).zonderMaximum);
    EXPECT_LT(a.reservePercentage, 100);
}

TEST(MaximaleBezetting, AStairwellWithoutJudgedFloorsTakesEveryCountUnderThreat) {
    // The status is set in stairwell A alone. B has no floor to be judged, so its counts run up to
    // the search bound without meeting a limiting check.
    Gebouw g(2, {0, 30, 30});
    g.Vloer(0, 2).SetStatus(status::Bedreigd);
    const TBezettingsAnalyse a = g.Analyse();
    ASSERT_TRUE(a.reden.empty()) << a.reden;
    EXPECT_TRUE(a.voldoet);
    for (int v = 1; v <= 2; ++v) {
        EXPECT_EQ(Maximum(a, 1, v).max, BezettingZoekGrens);
        EXPECT_FALSE(Maximum(a, 1, v).heeftBeperking);
    }
    // One stairwell at the bound is enough to mark the floor's total as a lower bound.
    EXPECT_TRUE(a.totalen.at(0).aanZoekGrens);
    EXPECT_GE(a.reservePercentage, 100);
}

TEST(MaximaleBezetting, TheLimitingCheckIsWhatTheSummaryWritesAtOneMore) {
    Gebouw g(1, {0, 40, 40, 40});
    g.Vloer(0, 3).SetStatus(status::Bedreigd);
    g.Vloer(0, 2).SetStatus(status::Beinvloed);
    g.project.Gebouw().TrappenhuisDefinitie(0).Verdieping(2).SetScheidingsType(scheiding::Ra);
    const TBezettingsAnalyse a = g.Analyse();
    ASSERT_TRUE(a.reden.empty()) << a.reden;
    const TVerdiepingMaximum& m = Maximum(a, 0, 3);
    ASSERT_TRUE(m.heeftBeperking);
    // Rules out the -1 case, in which one more would merely be an empty floor and the comparison
    // would say little.
    ASSERT_GE(m.max, 0);
    // Puts the floor one above its maximum and calculates along the ordinary route, so that the
    // limiting check can be compared with verdicts the search did not produce.
    g.Vloer(0, 3).SetAantPers(m.max + 1);
    BerekenAlleScenarios(g.project, TTijdstapDetail::AlleenAantal);
    const TScenarioToets toets = ToetsVan(g.project.Gebouw(), g.Scenario());
    EXPECT_EQ(toets.voldoet, voldoet::Nee);
    bool gevonden = false;
    // The floor that limits need not be the floor that was filled, so the failing verdict is
    // looked up by the floor named in the limiting check.
    for (const TVerdiepingToets& v : toets.verdiepingen)
        if (v.voldoet == voldoet::Nee && v.verdieping == m.beperking.verdieping) {
            gevonden = true;
            EXPECT_EQ(m.beperking.tijd, v.wachttijd);
            EXPECT_EQ(m.beperking.max, v.maxWachttijd);
            EXPECT_EQ(m.beperking.tekst, ToetsTekst(g.project.Gebouw(), v));
        }
    // Without this the test would pass silently if no failing floor matched.
    EXPECT_TRUE(gevonden);
    EXPECT_NE(m.beperking.tekst.find("verdieping, bedreigd: wachttijd "), std::string::npos)
        << m.beperking.tekst;
}

TEST(MaximaleBezetting, ScenariosThatCannotBeSearchedGiveTheirReasonAndNothingElse) {
    struct Geval {
        // A case changes a fresh building through maak; reden is a part of the expected message,
        // not necessarily the whole.
        const char* naam;
        std::function<void(Gebouw&)> maak;
        const char* reden;
    };
    const std::vector<Geval> gevallen{
        {"a door narrower than the panel takes",
         [](Gebouw& g) { g.Definitie(0).Verdieping(1).SetDeurbreedte(0.01); },
         "Trappenhuis A, 1e verdieping: deurbreedte 0,01 m ligt buiten 0,10 tot 9999,00 m."},
        {"a capacity below one person",
         [](Gebouw& g) {
             g.Definitie(0).Verdieping(1).SetAantalTreden(1);
             g.Definitie(0).Verdieping(1).SetOppMiddenBordes(0);
         },
         "niet mogelijk"},
        {"more than 99,999 persons in a stairwell",
         [](Gebouw& g) {
             // Each floor stays at 9999, but twelve of them make 119.988 persons in one stairwell.
             // Ten floors would give 99.990 and stay under the limit, so the building needs its
             // twelve floors.
             for (int v = 0; v < 12; ++v)
                 g.Vloer(0, v).SetAantPers(9999);
         },
         "meer dan 99.999"},
        {"an unconfirmed building", [](Gebouw& g) { g.project.SetBevestigd(false); },
         "niet bevestigd"},
    };
    for (const Geval& geval : gevallen) {
        // A new building for each case, so that one broken input cannot supply the reason for the
        // next.
        Gebouw g(1, std::vector<int>(12, 10));
        geval.maak(g);
        const TBezettingsAnalyse a = g.Analyse();
        EXPECT_NE(a.reden.find(geval.reden), std::string::npos) << geval.naam << ": " << a.reden;
        EXPECT_TRUE(a.trappenhuizen.empty()) << geval.naam;
        EXPECT_TRUE(a.totalen.empty()) << geval.naam;
        EXPECT_TRUE(a.benodigdeMaten.empty()) << geval.naam;
        // A scenario that could not be judged must not read as one that complies.
        EXPECT_FALSE(a.voldoet) << geval.naam;
    }
}

// The building has the single scenario 0, so 1 is the first index past the end and -1 the last one
// before the start.
TEST(MaximaleBezetting, AScenarioIndexOutsideTheProjectIsRefused) {
    Gebouw g(1, {0, 10});
    EXPECT_THROW(AnalyseerBezetting(g.project, 1), EBuitenBereik);
    EXPECT_THROW(AnalyseerBezetting(g.project, -1), EBuitenBereik);
}

TEST(MaximaleBezetting, ACancelledSearchThrows) {
    Gebouw g(2, {0, 30, 30, 30});
    g.Vloer(0, 2).SetStatus(status::Bedreigd);
    // The flag is already set when the search starts, so the outcome does not depend on timing.
    // The same project is then analysed again with the flag cleared, which shows that a cancelled
    // search leaves it usable.
    std::atomic<bool> afbreken{true};
    EXPECT_THROW(AnalyseerBezetting(g.project, 0, &afbreken), EBezettingAfgebroken);
    afbreken = false;
    EXPECT_NO_THROW(AnalyseerBezetting(g.project, 0, &afbreken));
}

TEST(MaximaleBezetting, TheProjectIsLeftExactlyAsItWas) {
    Gebouw g(2, {5, 40, 60, 400});
    g.Vloer(0, 3).SetStatus(status::Bedreigd);
    g.Vloer(1, 2).SetStatus(status::Beinvloed);
    g.Vloer(1, 2).SetAantPers(0);
    // Calculated in full first, so that there are times and time steps that the search could
    // disturb. The changed mark is cleared after that, since it has to tell about the analysis
    // alone.
    BerekenAlleScenarios(g.project, TTijdstapDetail::Volledig);
    g.project.WisGewijzigd();
    // Collects results, counts and sizes as doubles in a fixed order, so that two moments can be
    // compared exactly with one equality. The loop bounds match the two stairwells and four floors
    // built above.
    auto toestand = [&] {
        std::vector<double> waarden;
        for (int t = 0; t < 2; ++t) {
            const TTrappenhuis& s = g.Scenario().Trappenhuis(t);
            waarden.push_back(s.Ontruimingstijd());
            waarden.push_back(s.VoldoetAanNorm());
            waarden.push_back(s.Tijdstappen().Aantal());
            for (int v = 0; v < 4; ++v) {
                const TTrapVerdDefinitie& d = g.Definitie(t).Verdieping(v);
                waarden.insert(waarden.end(),
                               {double(s.Verdieping(v).AantPers()),
                                double(s.Verdieping(v).ResWachttijd()),
                                double(s.Verdieping(v).VoldoetAanNorm()),
                                double(s.Verdieping(v).PasOp()), d.Deurbreedte(), d.Trapbreedte(),
                                d.Aantrede(), d.OppBovenBordes(), d.OppMiddenBordes()});
            }
        }
        return waarden;
    };
    const std::vector<double> voor = toestand();
    const TBezettingsAnalyse a = g.Analyse();
    ASSERT_TRUE(a.reden.empty()) << a.reden;
    // The scenario has to fail here: for one that passes there are no needed sizes, and the sizes
    // in the comparison would hardly be put to the test.
    EXPECT_FALSE(a.voldoet);
    EXPECT_EQ(toestand(), voor);
    EXPECT_FALSE(g.project.IsGewijzigd());
}

TEST(MaximaleBezetting, TheVerdictIsTheSummarysOnTheSampleLikeBuildings) {
    // Round 0 has no threatened floor; rounds 1 to 3 threaten that floor in stairwell B. The
    // verdict of the search must equal the one from an ordinary calculation each time.
    for (int brand = 0; brand < 4; ++brand) {
        Gebouw g(2, {10, 60, 80, 120});
        if (brand > 0)
            g.Vloer(1, brand).SetStatus(status::Bedreigd);
        BerekenAlleScenarios(g.project, TTijdstapDetail::AlleenAantal);
        EXPECT_EQ(g.Analyse().voldoet,
                  ToetsVan(g.project.Gebouw(), g.Scenario()).voldoet == voldoet::Ja)
            << brand;
    }
}

TEST(MaximaleBezetting, ReserveTexts) {
    struct TGeval {
        int p;
        long long personen;
        std::string tekst;
    };
    // The text gives the distance from 100: 135 becomes 35 % growth and 80 becomes 20 % less. At
    // 1000 the growth is worded as a lower bound, 900 % or more. Failing without persons, -1,
    // takes precedence over there being no persons at all.
    const std::vector<TGeval> gevallen{
        {135, 40, "Bezetting kan 35 % groeien"},
        {80, 40, "Bezetting moet 20 % omlaag"},
        {100, 40, "Bezetting kan niet groeien"},
        {0, 1, "Bezetting moet 100 % omlaag"},
        {1000, 1, "Bezetting kan 900 % of meer groeien"},
        {-1, 40, "Het scenario voldoet ook zonder personen niet"},
        // Every percentage of nobody is nobody: no growth to speak of.
        {1000, 0, "Geen personen ingevoerd: er is geen bezettingsreserve te bepalen"},
        {-1, 0, "Het scenario voldoet ook zonder personen niet"},
    };
    for (const TGeval& geval : gevallen) {
        // Only the two fields the text needs are filled in; no search is run.
        TBezettingsAnalyse a;
        a.reservePercentage = geval.p;
        a.personen = geval.personen;
        EXPECT_EQ(ReserveTekst(a), geval.tekst) << geval.p << ", " << geval.personen;
    }
}

// A project with stairwells but not one person: the search still runs, the reserve line says
// there is nothing to grow; the persons on the ground floor count as persons.
TEST(MaximaleBezetting, TheReserveOfAScenarioWithoutPersons) {
    for (const auto& [personen, zonder] :
         std::vector<std::pair<std::vector<std::int32_t>, bool>>{
             {{0, 0, 0}, true}, {{5, 0, 0}, false}, {{0, 0, 30}, false}}) {
        Gebouw g(2, personen);
        const TBezettingsAnalyse a = g.Analyse();
        ASSERT_TRUE(a.reden.empty()) << a.reden;
        // Both stairwells receive the same counts, so the sum is doubled: {5, 0, 0} gives 10
        // persons, all of them on the ground floor.
        EXPECT_EQ(a.personen, 2 * (personen[0] + personen[1] + personen[2]));
        EXPECT_EQ(ReserveTekst(a) ==
                      "Geen personen ingevoerd: er is geen bezettingsreserve te bepalen",
                  zonder)
            << ReserveTekst(a);
    }
}

TEST(MaximaleBezetting, MaatgevendTakesTheSmallestTotalPerFloorAndSkipsUncalculatedScenarios) {
    // Builds an analysis by hand with totals for floors 1 and up. One with a reason gets no
    // totals, like a scenario that could not be searched, and aanGrens marks all floors of the
    // analysis alike.
    auto analyse = [](int scenario, std::vector<long long> maxima, bool aanGrens = false,
                      std::string reden = {}) {
        TBezettingsAnalyse a;
        a.scenario = scenario;
        a.reden = std::move(reden);
        if (!a.reden.empty())
            return a;
        for (size_t v = 0; v < maxima.size(); ++v) {
            TVerdiepingTotaal t;
            t.verdieping = static_cast<int>(v) + 1;
            t.max = maxima[v];
            t.aanZoekGrens = aanGrens;
            a.totalen.push_back(t);
        }
        return a;
    };
    const std::vector<TMaatgevend> m =
        Maatgevend({analyse(0, {100, 50, 9999}, true), analyse(1, {}, false, "kan niet"),
                    analyse(2, {80, 60, 70})});
    // Each floor is decided separately: floor 1 takes 80 from scenario 2, floor 2 takes 50 from
    // scenario 0 and floor 3 takes 70 from scenario 2. Scenario 1 has a reason and takes no part,
    // yet the others keep their own numbers.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].verdieping, 1);
    EXPECT_EQ(m[0].max, 80);
    EXPECT_EQ(m[0].scenario, 2);
    EXPECT_EQ(m[1].max, 50);
    EXPECT_EQ(m[1].scenario, 0);
    // The mark comes with the total that was chosen, so floor 2 has it from scenario 0 while floor
    // 3 does not.
    EXPECT_TRUE(m[1].aanZoekGrens);
    EXPECT_EQ(m[2].max, 70);
    EXPECT_FALSE(m[2].aanZoekGrens);
    // With nothing calculated there is no row at all, rather than rows with zero.
    EXPECT_TRUE(Maatgevend({analyse(0, {}, false, "kan niet")}).empty());
}

// The governing row carries the marks of the total it comes from, so every view can show a
// sum that counts a stairwell without maximum as 0, or one that is only a lower bound.
TEST(MaximaleBezetting, MaatgevendKeepsTheMarksOfItsTotal) {
    auto analyse = [](int scenario, long long max, bool aanGrens, bool zonder) {
        TBezettingsAnalyse a;
        a.scenario = scenario;
        TVerdiepingTotaal t;
        t.verdieping = 1;
        t.max = max;
        t.aanZoekGrens = aanGrens;
        t.zonderMaximum = zonder;
        a.totalen.push_back(t);
        return a;
    };
    struct TGeval {
        std::vector<TBezettingsAnalyse> analyses;
        int scenario;
        bool aanZoekGrens, zonderMaximum;
        std::string tekst;
    };
    // In the texts a star stands for a stairwell without maximum and ≥ for a total that reached
    // the search bound; both can appear together. A marked total still governs when it is the
    // smallest, as 40* does against 50, and a mark on a total that loses is dropped, as with 60
    // against 50.
    const std::vector<TGeval> gevallen{
        {{analyse(0, 40, false, true), analyse(1, 50, false, false)}, 0, false, true, "40*"},
        {{analyse(0, 60, false, true), analyse(1, 50, false, false)}, 1, false, false, "50"},
        {{analyse(0, 19998, true, false), analyse(1, 20000, false, false)}, 0, true, false,
         "≥ 19998"},
        {{analyse(0, 9999, true, true)}, 0, true, true, "≥ 9999*"},
        // An equal sum: the exact one governs, in either order.
        {{analyse(0, 9999, true, false), analyse(1, 9999, false, false)}, 1, false, false, "9999"},
        {{analyse(0, 9999, false, false), analyse(1, 9999, true, false)}, 0, false, false, "9999"},
    };
    for (const TGeval& geval : gevallen) {
        const std::vector<TMaatgevend> m = Maatgevend(geval.analyses);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].scenario, geval.scenario) << geval.tekst;
        EXPECT_EQ(m[0].aanZoekGrens, geval.aanZoekGrens) << geval.tekst;
        EXPECT_EQ(m[0].zonderMaximum, geval.zonderMaximum) << geval.tekst;
        EXPECT_EQ(TotaalTekst(m[0].max, m[0].aanZoekGrens, m[0].zonderMaximum), geval.tekst);
    }
}

TEST(MaximaleBezetting, TheReserveStopsWhereAFloorWouldHoldMoreThanAFloorCan) {
    Gebouw g(1, {0, 5000});
    for (int v = 0; v < 2; ++v) {
        TTrapVerdDefinitie& d = g.Definitie(0).Verdieping(v);
        // Sizes this large keep doors, stairs and landings from limiting anything, so what stops
        // the reserve is the number of persons a floor can hold. At 199 % the floor has 9950
        // persons, still within it.
        d.SetDeurbreedte(999);
        d.SetTrapbreedte(999);
        d.SetOppBovenBordes(9999);
        d.SetOppMiddenBordes(9999);
    }
    const TBezettingsAnalyse a = g.Analyse();
    ASSERT_TRUE(a.reden.empty()) << a.reden;
    EXPECT_TRUE(a.voldoet);
    EXPECT_EQ(Maximum(a, 0, 1).max, BezettingZoekGrens);
    // 5000 persons at 200 % would be 10,000 on one floor.
    EXPECT_EQ(a.reservePercentage, 199);
}

// A size that passes only because a narrower door or a smaller landing holds persons back on
// their floor is no advice: every needed size lies above the size it replaces. The school
// sample has such a door on its first floor.
TEST(MaximaleBezetting, NeededSizesOnlyGrow) {
    TProject project;
    // The directory macro has to be a string literal, because it is joined to the file name at
    // compile time.
    project.LoadFromFile(ZELK_EXAMPLES_DIR "/school-het-baken.zlk");
    // Counts the sizes seen, since the loop would also pass if no scenario had any.
    size_t maten = 0;
    // The loop runs over a member of the returned analysis, which keeps the whole analysis alive
    // until the loop ends. Fetching the list through a function on that temporary would not give
    // the same guarantee.
    for (int s = 0; s < project.Gebouw().AantalScenarios(); ++s)
        for (const TBenodigdeMaat& maat : AnalyseerBezetting(project, s).benodigdeMaten) {
            ++maten;
            EXPECT_GT(maat.nodig, maat.huidig) << maat.tekst;
        }
    EXPECT_GT(maten, 0u) << "the sample has a scenario that fails";
}

// The part of a stair with a tread of at least 0,17 m lies within the stair: its needed width
// is never proposed above the floor's own stair width. The school sample needs one on a floor
// whose stair is 0,90 m wide.
TEST(MaximaleBezetting, ANeededTreadWidthStaysWithinTheStairWidth) {
    TProject project;
    project.LoadFromFile(ZELK_EXAMPLES_DIR "/school-het-baken.zlk");
    const TGebouw& g = project.Gebouw();
    size_t aantreden = 0;
    for (int s = 0; s < g.AantalScenarios(); ++s)
        for (const TBenodigdeMaat& maat : AnalyseerBezetting(project, s).benodigdeMaten) {
            // Other sizes have no such bound within the floor, so they are passed over.
            if (maat.invoer != TMaatInvoer::Aantrede)
                continue;
            ++aantreden;
            // Read after the analysis, which is sound because the search puts the sizes back. The
            // floor can be used as an index here, as the exit width, reported under floor -1, has
            // already been skipped.
            const double trap =
                g.TrappenhuisDefinitie(maat.trappenhuis).Verdieping(maat.verdieping).Trapbreedte();
            // The margin allows for rounding when a width in hundredths is turned back into
            // metres; it is far below one step of 0,01 m.
            EXPECT_LE(maat.nodig, trap + 1e-9) << maat.tekst;
        }
    (void)aantreden;
}
