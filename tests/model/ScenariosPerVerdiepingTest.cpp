// Scenario's per verdieping: one scenario per fire floor, the fire threatened in every
// stairwell, the chosen neighbours influenced, the persons and phasing of the scenario the
// user started from.
#include "model/Grenzen.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "model/ScenariosPerVerdieping.h"

#include <gtest/gtest.h>

namespace {

// Two stairwells, five floors named "Begane grond", "1e verdieping" .. "4e verdieping"; the
// first scenario holds persons, a phasing and a stray status that the new ones must not keep.
class ScenariosPerVerdieping : public ::testing::Test {
protected:
    void SetUp() override {
        project.Bevestig(rekenmethode::Bbl, 2, 5);
        TGebouw& gebouw = project.Gebouw();
        gebouw.SetVerdiepingsnaam(0, "Begane grond");
        for (int v = 1; v < 5; ++v)
            gebouw.SetVerdiepingsnaam(v, std::to_string(v) + "e verdieping");
        TScenario& bron = gebouw.Scenario(0);
        for (int t = 0; t < 2; ++t) {
            bron.Trappenhuis(t).SetFaseringstijd(static_cast<std::uint8_t>(t + 1));
            // Persons are unique per floor: stairwell 1, floor 3 holds 130. A value copied from
            // the wrong place cannot pass unnoticed.
            for (int v = 0; v < 5; ++v)
                bron.Trappenhuis(t).Verdieping(v).SetAantPers(100 * t + 10 * v);
        }
        // This status sits on floor 0 of stairwell 1 only. The first case below expects "-" there,
        // which holds only if the statuses of the source are cleared before the new ones are set.
        bron.Trappenhuis(1).Verdieping(0).SetStatus(status::Bedreigd);
    }

    // Writes one character per floor, floor 0 first, by using the status as an index into "-BI": 0
    // gives "-", 1 gives "B" and 2 gives "I".
    std::string Statussen(const TScenario& scenario, int trappenhuis) const {
        std::string tekst;
        for (int v = 0; v < 5; ++v)
            tekst += "-BI"[scenario.Trappenhuis(trappenhuis).Verdieping(v).Status()];
        return tekst;
    }

    TProject project;
};

} // namespace

TEST_F(ScenariosPerVerdieping, EenScenarioPerBrandverdieping) {
    // Fire floor B, I for influenced; per case the statuses of floors 0..4 in both stairwells.
    struct TGeval {
        bool boven, onder;
        const char* verdieping1;
        const char* verdieping4;
    };
    // With only "boven" set, a fire on floor 1 influences floor 2, while a fire on floor 4 has no
    // floor above it and influences nothing. With only "onder" set, the neighbours are floors 0
    // and 3.
    for (const TGeval& geval : {TGeval{true, false, "-BI--", "----B"},
                                TGeval{false, true, "IB---", "---IB"},
                                TGeval{true, true, "IBI--", "---IB"},
                                TGeval{false, false, "-B---", "----B"}}) {
        // The two flags print as digits, so "10" in a failure message is the case with only the
        // floor above.
        SCOPED_TRACE(std::to_string(geval.boven) + std::to_string(geval.onder));
        TProject& p = project;
        // Back to the source scenario alone. Scenarios left from the previous case would shift
        // indexes 1 and 2 and cause numbered names.
        while (p.Gebouw().AantalScenarios() > 1)
            p.Gebouw().VerwijderScenario(1);
        // Floor 4 is given before floor 1, yet the names and scenarios are expected from the
        // lowest floor up.
        const TBrandkeuze keuze{{4, 1}, geval.boven, geval.onder};
        // The names are asked for before anything is created; the checks further down expect the
        // created scenarios to carry the same ones.
        EXPECT_EQ(ScenarioNamenPerVerdieping(p.Gebouw(), keuze),
                  (std::vector<std::string>{"Brand 1e verdieping", "Brand 4e verdieping"}));
        ASSERT_EQ(MaakScenariosPerVerdieping(p.Gebouw(), 0, keuze), 2);
        ASSERT_EQ(p.Gebouw().AantalScenarios(), 3);
        const TScenario& een = p.Gebouw().Scenario(1);
        const TScenario& vier = p.Gebouw().Scenario(2);
        EXPECT_EQ(een.Naam(), "Brand 1e verdieping");
        EXPECT_EQ(een.Brandlocatie(), "1e verdieping");
        EXPECT_EQ(vier.Naam(), "Brand 4e verdieping");
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(Statussen(een, t), geval.verdieping1);
            EXPECT_EQ(Statussen(vier, t), geval.verdieping4);
            // The fixture gave stairwell t the phasing t + 1, so 1 and 2 must come back in the new
            // scenario.
            EXPECT_EQ(een.Trappenhuis(t).Faseringstijd(), t + 1);
            for (int v = 0; v < 5; ++v)
                EXPECT_EQ(vier.Trappenhuis(t).Verdieping(v).AantPers(), 100 * t + 10 * v);
        }
    }
    EXPECT_EQ(Statussen(project.Gebouw().Scenario(0), 1), "B----") << "the source stays as it was";
}

TEST_F(ScenariosPerVerdieping, NamenBlijvenUniekEnOngeldigeKeuzesVallenWeg) {
    TGebouw& gebouw = project.Gebouw();
    // Takes the name that the scenario for floor 2 would get, which forces the number "(2)".
    gebouw.Scenario(0).SetNaam("Brand 2e verdieping");
    // Without a name the floor is called by its index, here "verdieping 3".
    gebouw.SetVerdiepingsnaam(3, "");
    // Floor 2 twice, floors outside the building and a floor without a name.
    const TBrandkeuze keuze{{2, 7, 2, -1, 3}, true, false};
    // Of the five entries two remain: the second 2 is dropped as a duplicate, and 7 and -1 lie
    // outside floors 0 to 4.
    EXPECT_EQ(ScenarioNamenPerVerdieping(gebouw, keuze),
              (std::vector<std::string>{"Brand 2e verdieping (2)", "Brand verdieping 3"}));
    EXPECT_EQ(MaakScenariosPerVerdieping(gebouw, 0, keuze), 2);
    EXPECT_EQ(gebouw.Scenario(1).Naam(), "Brand 2e verdieping (2)");
    // After the first run "Brand 2e verdieping", its "(2)" and "Brand verdieping 3" are all taken,
    // so the next free names end in (3) and (2).
    EXPECT_EQ(ScenarioNamenPerVerdieping(gebouw, keuze),
              (std::vector<std::string>{"Brand 2e verdieping (3)", "Brand verdieping 3 (2)"}))
        << "a second run adds, numbered after the first";
    // Three scenarios exist by now, so index 3 is just past the last.
    EXPECT_THROW(MaakScenariosPerVerdieping(gebouw, 3, keuze), EBuitenBereik);
    EXPECT_EQ(gebouw.AantalScenarios(), 3) << "a refused source adds nothing";
    // An empty choice is not an error: it creates nothing and returns 0.
    EXPECT_EQ(MaakScenariosPerVerdieping(gebouw, 0, TBrandkeuze{}), 0);
}

TEST_F(ScenariosPerVerdieping, DeVerdiepingsnaamLeestAlsInEenZin) {
    // Only a capital followed by a lower-case letter is lowered: abbreviations, wings and
    // numbered floors keep their own spelling.
    struct TGeval {
        const char* verdieping;
        const char* naam;
        const char* omschrijving;
    };
    // "A-vleugel" keeps its capital because a hyphen follows it, "BG" because another capital
    // does, and "X" because nothing does. The names with É require the rule to work for letters
    // outside ASCII too.
    for (const TGeval& geval : {
             TGeval{"Begane grond", "Brand begane grond", "Brand op begane grond."},
             TGeval{"3e verdieping", "Brand 3e verdieping", "Brand op 3e verdieping."},
             TGeval{"A-vleugel", "Brand A-vleugel", "Brand op A-vleugel."},
             TGeval{"BG", "Brand BG", "Brand op BG."},
             TGeval{"Kelder", "Brand kelder", "Brand op kelder."},
             TGeval{"Étage 2", "Brand étage 2", "Brand op étage 2."},
             TGeval{"ÉÉN", "Brand ÉÉN", "Brand op ÉÉN."},
             TGeval{"X", "Brand X", "Brand op X."},
             TGeval{"", "Brand verdieping 4", "Brand op verdieping 4."},
         }) {
        SCOPED_TRACE(geval.verdieping);
        // A new project for each case keeps the names of earlier cases out of the way, so no
        // number is added.
        TProject p;
        p.Bevestig(rekenmethode::Bbl, 1, 5);
        TGebouw& gebouw = p.Gebouw();
        gebouw.SetVerdiepingsnaam(4, geval.verdieping);
        const TBrandkeuze keuze{{4}, false, false};
        EXPECT_EQ(ScenarioNamenPerVerdieping(gebouw, keuze), std::vector<std::string>{geval.naam});
        ASSERT_EQ(MaakScenariosPerVerdieping(gebouw, 0, keuze), 1);
        EXPECT_EQ(gebouw.Scenario(1).Naam(), geval.naam);
        // Comparing the whole vector also demands that the description is exactly one line.
        EXPECT_EQ(gebouw.Scenario(1).BeschrScenario(),
                  std::vector<std::string>{geval.omschrijving});
        // A first character of zero means the floor name is empty. The location then falls back to
        // "Verdieping 4" with a capital, unlike the lower-case form inside the scenario's name.
        EXPECT_EQ(gebouw.Scenario(1).Brandlocatie(),
                  geval.verdieping[0] ? geval.verdieping : "Verdieping 4")
            << "the fire's location keeps the floor's own name";
    }
}
