// The rules that keep the scenarios in step with the building: a stairwell added or removed
// in the building is added or removed in every scenario at the same place, and clearing a
// scenario's results leaves none behind.
#include "model/Enums.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A confirmed building of three stairwells and two scenarios; in scenario s the top floor of
// stairwell t holds 10*(s+1)+t persons, so every column can be recognised after a change.
class TrappenhuizenInScenarios : public ::testing::Test {
protected:
    // The setup is a separate method so that tests looping over cases can start each one from an
    // unchanged building.
    void SetUp() override { Nieuw(); }
    void Nieuw() {
        // Replaces the whole project, so a reference obtained through Gebouw() before this call is
        // no longer valid afterwards.
        m_project = std::make_unique<TProject>();
        m_project->Bevestig(rekenmethode::Bbl, 3, 2);
        m_project->Gebouw().VoegScenarioToe();
        // Fills the top floors with 10, 11, 12 in scenario 0 and 20, 21, 22 in scenario 1. None of
        // these is 0, so a 0 found later marks a newly inserted stairwell.
        for (int s = 0; s < Gebouw().AantalScenarios(); ++s)
            for (int t = 0; t < 3; ++t)
                Bovenste(s, t).SetAantPers(10 * (s + 1) + t);
    }
    TGebouw& Gebouw() { return m_project->Gebouw(); }
    // Takes the number of floors from the scenario's own stairwell, not from the building, so it
    // also finds the top of an inserted stairwell. The stairwell needs at least one floor, or the
    // index becomes -1.
    TTrappenhuisVerdieping& Bovenste(int scenario, int trappenhuis) {
        TTrappenhuis& t = Gebouw().Scenario(scenario).Trappenhuis(trappenhuis);
        return t.Verdieping(t.AantalVerdiepingen() - 1);
    }
    // Per scenario the persons of the top floors, column by column.
    std::vector<std::vector<int>> Kolommen() {
        std::vector<std::vector<int>> kolommen;
        // The counts are read again on each call, so the rows grow or shrink with the stairwells
        // and a scenario that missed a change shows up as a row of another length.
        for (int s = 0; s < Gebouw().AantalScenarios(); ++s) {
            kolommen.emplace_back();
            for (int t = 0; t < Gebouw().Scenario(s).AantalTrappenhuizen(); ++t)
                kolommen.back().push_back(Bovenste(s, t).AantPers());
        }
        return kolommen;
    }

    std::unique_ptr<TProject> m_project;
};

// Serves insertion and removal alike: the index that is changed and the columns expected
// afterwards, one row per scenario.
struct TInvoegGeval {
    int index;
    std::vector<std::vector<int>> kolommen;
};

TEST_F(TrappenhuizenInScenarios, ToevoegenVoegtInElkScenarioOpDezelfdePlaatsIn) {
    // Insertion puts the new stairwell before the one at the index: 0 comes first, 1 moves 11 and
    // 12 up, and 3, equal to the count, adds at the end.
    const std::vector<TInvoegGeval> gevallen{
        {0, {{0, 10, 11, 12}, {0, 20, 21, 22}}},
        {1, {{10, 0, 11, 12}, {20, 0, 21, 22}}},
        {3, {{10, 11, 12, 0}, {20, 21, 22, 0}}},
    };
    for (const TInvoegGeval& geval : gevallen) {
        SCOPED_TRACE("index " + std::to_string(geval.index));
        // Each case starts from three stairwells again; otherwise the insertions would pile up and
        // the count of 4 would fail.
        Nieuw();
        Gebouw().VoegTrappenhuisInMetScenarios(geval.index);
        EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 4);
        EXPECT_EQ(Kolommen(), geval.kolommen);
        // The inserted stairwell must have as many floors in every scenario as its definition in
        // the building, or the two would be out of step.
        for (int s = 0; s < Gebouw().AantalScenarios(); ++s)
            EXPECT_EQ(Gebouw().Scenario(s).Trappenhuis(geval.index).AantalVerdiepingen(),
                      Gebouw().TrappenhuisDefinitie(geval.index).AantalVerdiepingen());
    }
}

TEST_F(TrappenhuizenInScenarios, VerwijderenNeemtDezelfdeKolomUitElkScenario) {
    // Removal takes index 0 to 2 only. Taking out 1 leaves 10, 12 and 20, 22: the later column
    // moves down and keeps its persons.
    const std::vector<TInvoegGeval> gevallen{
        {0, {{11, 12}, {21, 22}}},
        {1, {{10, 12}, {20, 22}}},
        {2, {{10, 11}, {20, 21}}},
    };
    for (const TInvoegGeval& geval : gevallen) {
        SCOPED_TRACE("index " + std::to_string(geval.index));
        Nieuw();
        Gebouw().VerwijderTrappenhuisMetScenarios(geval.index);
        EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 2);
        EXPECT_EQ(Kolommen(), geval.kolommen);
    }
}

TEST_F(TrappenhuizenInScenarios, EenGeweigerdeWijzigingLaatDeScenariosZoAlsZeWaren) {
    // A copy by value, so it still shows the state before the refused calls.
    const auto voor = Kolommen();
    // Insertion accepts 0 to 3 and removal 0 to 2, so 4 and 3 are the first indexes past each
    // range. A refusal must come before either the building or a scenario is changed.
    EXPECT_ANY_THROW(Gebouw().VoegTrappenhuisInMetScenarios(4));
    EXPECT_ANY_THROW(Gebouw().VerwijderTrappenhuisMetScenarios(3));
    EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 3);
    EXPECT_EQ(Kolommen(), voor);
}

TEST_F(TrappenhuizenInScenarios, ResultatenWissenLaatGeenResultaatAchter) {
    TScenario& scenario = Gebouw().Scenario(1);
    for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
        TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        // Every result gets a value other than its cleared one, on the stairwell as well as on its
        // floors, so a field skipped by the clearing is noticed.
        trappenhuis.SchrijfVoldoetAanNorm(voldoet::Ja);
        for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v) {
            trappenhuis.Verdieping(v).SchrijfResWachttijd(90 + v);
            trappenhuis.Verdieping(v).SchrijfVoldoetAanNorm(voldoet::Nee);
            trappenhuis.Verdieping(v).SchrijfPasOp(true);
        }
    }
    // A result in scenario 0, to show that clearing scenario 1 does not reach beyond it.
    Bovenste(0, 0).SchrijfResWachttijd(42);

    scenario.WisResultaten();
    for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
        const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        EXPECT_EQ(trappenhuis.VoldoetAanNorm(), voldoet::NietBeoordeeld);
        for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v) {
            EXPECT_EQ(trappenhuis.Verdieping(v).ResWachttijd(), 0);
            EXPECT_EQ(trappenhuis.Verdieping(v).VoldoetAanNorm(), voldoet::NietBeoordeeld);
            EXPECT_FALSE(trappenhuis.Verdieping(v).PasOp());
        }
    }
    // Scenario 1, stairwell 2 was filled with 10 * (1 + 1) + 2 = 22 persons; clearing may touch
    // results only.
    EXPECT_EQ(Bovenste(1, 2).AantPers(), 22) << "the input stays";
    EXPECT_EQ(Bovenste(0, 0).ResWachttijd(), 42) << "another scenario keeps its results";
}

} // namespace
