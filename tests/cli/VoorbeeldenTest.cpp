/*
 * Keeps the sample projects in step with the code. Each sample file is compared as text with what
 * its generator function produces now, its stored waiting times and verdicts are compared with a
 * fresh calculation, and four samples are checked by name for the situation they have to show.
 * Model and calculation are called directly, without running zelk-cli. Every test loads its own
 * projects, so a calculation in one test cannot change what another reads.
 */
#include "CliUitvoering.h"

#include "calc/AlleScenarios.h"
#include "cli/Voorbeeldprojecten.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path Voorbeelden = ZELK_EXAMPLES_DIR;

// The project comes back with the results stored in the file; a caller that wants fresh ones has
// to calculate them itself.
std::unique_ptr<TProject> Open(const std::string& naam) {
    auto project = std::make_unique<TProject>();
    project->LoadFromFile((Voorbeelden / naam).string());
    return project;
}

// Walks scenario, stairwell and floor and stops at the first floor for which `f` holds. `f` gets
// both the stairwell's definition and its counterpart in the scenario, taken with the same index
// `t`, so one condition can combine the building's input with a scenario's results.
template <typename Functie>
bool ErIsEenVerdieping(const TGebouw& g, Functie f) {
    for (int s = 0; s < g.AantalScenarios(); ++s)
        for (int t = 0; t < g.Scenario(s).AantalTrappenhuizen(); ++t)
            for (int v = 0; v < g.AantalVerdiepingen(); ++v)
                if (f(g.Scenario(s), g.TrappenhuisDefinitie(t), g.Scenario(s).Trappenhuis(t), v))
                    return true;
    return false;
}

} // namespace

TEST(Voorbeelden, FilesAreWhatTheGeneratorWrites) {
    TijdelijkeMap map;
    // Without a minimum, an emptied list would let the loop below pass without comparing a file.
    ASSERT_GE(Voorbeeldprojecten().size(), 4u);
    for (const TVoorbeeld& voorbeeld : Voorbeeldprojecten()) {
        const fs::path pad = map.Pad() / voorbeeld.bestandsnaam;
        SchrijfVoorbeeld(*voorbeeld.maak(), pad.string());
        EXPECT_EQ(LeesBestand(Voorbeelden / voorbeeld.bestandsnaam), LeesBestand(pad))
            << voorbeeld.bestandsnaam << " is out of date: regenerate it with zelk-voorbeelden";
    }
}

TEST(Voorbeelden, StoredResultsAreThoseOfAFreshCalculation) {
    for (const TVoorbeeld& voorbeeld : Voorbeeldprojecten()) {
        // The same file is loaded twice because the calculation changes a project in place: one
        // copy keeps the stored results, the other gets new ones.
        auto opgeslagen = Open(voorbeeld.bestandsnaam);
        auto berekend = Open(voorbeeld.bestandsnaam);
        BerekenAlleScenarios(*berekend, TTijdstapDetail::AlleenAantal);
        const TGebouw& a = opgeslagen->Gebouw();
        const TGebouw& b = berekend->Gebouw();
        ASSERT_GE(a.AantalScenarios(), 2) << voorbeeld.bestandsnaam;
        ASSERT_GE(a.AantalTrappenhuizen(), 2) << voorbeeld.bestandsnaam;
        for (int s = 0; s < a.AantalScenarios(); ++s)
            for (int t = 0; t < a.AantalTrappenhuizen(); ++t) {
                EXPECT_EQ(a.Scenario(s).Trappenhuis(t).VoldoetAanNorm(), b.Scenario(s).Trappenhuis(t).VoldoetAanNorm());
                for (int v = 0; v < a.AantalVerdiepingen(); ++v) {
                    EXPECT_EQ(a.Scenario(s).Trappenhuis(t).Verdieping(v).ResWachttijd(),
                              b.Scenario(s).Trappenhuis(t).Verdieping(v).ResWachttijd());
                    EXPECT_EQ(a.Scenario(s).Trappenhuis(t).Verdieping(v).VoldoetAanNorm(),
                              b.Scenario(s).Trappenhuis(t).Verdieping(v).VoldoetAanNorm());
                }
            }
    }
}

TEST(Voorbeelden, EachShowsWhatItIsFor) {
    {
        auto p = Open("kantoor-de-wissel.zlk");
        const TGebouw& g = p->Gebouw();
        EXPECT_EQ(p->Projectgegevens().RekenMethode(), rekenmethode::Bbl);
        EXPECT_EQ(g.AantalVerdiepingen(), 6);
        EXPECT_TRUE(ErIsEenVerdieping(g, [](const TScenario&, const TTrappenhuisDefinitie&, const TTrappenhuis& t, int v) {
            return t.Verdieping(v).Status() == status::Bedreigd && t.Faseringstijd() > 0;
        }));
    }
    {
        auto p = Open("woontoren-horizon.zlk");
        const TGebouw& g = p->Gebouw();
        EXPECT_EQ(p->Projectgegevens().RekenMethode(), rekenmethode::Nen6089);
        EXPECT_EQ(g.AantalVerdiepingen(), 12);
        for (int t = 0; t < g.AantalTrappenhuizen(); ++t)
            EXPECT_EQ(g.TrappenhuisDefinitie(t).BBKolomABTekst(), "B");
    }
    {
        auto p = Open("congrescentrum-de-veste.zlk");
        // Calculated before the search, so that PasOp is judged on fresh results.
        BerekenAlleScenarios(*p, TTijdstapDetail::AlleenAantal);
        EXPECT_EQ(p->Projectgegevens().RekenMethode(), rekenmethode::Bbl);
        EXPECT_TRUE(ErIsEenVerdieping(p->Gebouw(), [](const TScenario&, const TTrappenhuisDefinitie& d,
                                                      const TTrappenhuis& t, int v) {
            // The three conditions have to meet on one and the same floor; exactly 200 persons is
            // not enough.
            return d.Verdieping(v).BijeenkomstFunctie() == 1 && t.Verdieping(v).AantPers() > 200 &&
                   t.Verdieping(v).PasOp();
        }));
    }
    {
        auto p = Open("school-het-baken.zlk");
        const TGebouw& g = p->Gebouw();
        bool zonderDreiging = false;
        for (int s = 0; s < g.AantalScenarios(); ++s) {
            const TScenario& sc = g.Scenario(s);
            if (sc.HeeftDreiging())
                continue;
            zonderDreiging = true;
            // A set of the stairwells' verdicts: being exactly Ja and Nee, it proves that one
            // stairwell passes and another fails in this scenario, while the floors themselves
            // stay unjudged.
            std::set<std::string> oordelen;
            for (int t = 0; t < sc.AantalTrappenhuizen(); ++t) {
                oordelen.insert(sc.Trappenhuis(t).VoldoetAanNormTekst());
                for (int v = 0; v < g.AantalVerdiepingen(); ++v)
                    EXPECT_EQ(sc.Trappenhuis(t).Verdieping(v).VoldoetAanNorm(), voldoet::NietBeoordeeld);
            }
            EXPECT_EQ(oordelen, (std::set<std::string>{"Ja", "Nee"}));
        }
        // Fails when every scenario was skipped above, in which case nothing would have been
        // checked.
        EXPECT_TRUE(zonderDreiging);
    }
}
