// A duplicated scenario is its original under another name: persons, statuses, phasing,
// description and fire location; the results are the calculation's to make.
#include "model/Grenzen.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

TEST(ScenarioDupliceren, DeKopieIsHetOrigineelOnderEenAndereNaam) {
    TProject project;
    // Three stairwells of four floors set the bounds of the loops below. The project now holds one
    // scenario, so the added one gets index 1 and its copy index 2.
    project.Bevestig(rekenmethode::Nen6089, 3, 4);
    TGebouw& gebouw = project.Gebouw();
    gebouw.VoegScenarioToe();
    TScenario& bron = gebouw.Scenario(1);
    bron.SetNaam("Brand 3e");
    bron.SetBrandlocatie("Kantine");
    bron.SetBeschrScenarioRegels({"regel 1", "regel 2"});
    for (int t = 0; t < 3; ++t) {
        bron.Trappenhuis(t).SetFaseringstijd(static_cast<std::uint8_t>(t));
        for (int v = 0; v < 4; ++v) {
            // Ten times the stairwell plus the floor gives each floor its own number, 23 for
            // stairwell 2, floor 3, so a swapped row or column shows up in the comparison.
            bron.Trappenhuis(t).Verdieping(v).SetAantPers(10 * t + v);
            // Runs through the values 0, 1 and 2; stairwell 2, floor 3 gets 5 % 3 = 2.
            bron.Trappenhuis(t).Verdieping(v).SetStatus(static_cast<std::uint8_t>((t + v) % 3));
            // Not zero on purpose: the zero expected in the copy then proves that the result was
            // left out.
            bron.Trappenhuis(t).Verdieping(v).SchrijfResWachttijd(7);
        }
    }

    // Both references, bron and kopie, are read after this call, so the test also relies on
    // existing scenarios keeping their address when one is added.
    const TScenario& kopie = gebouw.DupliceerScenario(1);
    ASSERT_EQ(gebouw.AantalScenarios(), 3);
    EXPECT_EQ(&gebouw.Scenario(2), &kopie);
    EXPECT_EQ(kopie.Naam(), "Brand 3e (kopie)");
    EXPECT_EQ(kopie.Brandlocatie(), "Kantine");
    EXPECT_EQ(kopie.BeschrScenario(), bron.BeschrScenario());
    ASSERT_EQ(kopie.AantalTrappenhuizen(), 3);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(kopie.Trappenhuis(t).Faseringstijd(), bron.Trappenhuis(t).Faseringstijd());
        for (int v = 0; v < 4; ++v) {
            const TTrappenhuisVerdieping& naar = kopie.Trappenhuis(t).Verdieping(v);
            EXPECT_EQ(naar.AantPers(), bron.Trappenhuis(t).Verdieping(v).AantPers());
            EXPECT_EQ(naar.Status(), bron.Trappenhuis(t).Verdieping(v).Status());
            EXPECT_EQ(naar.ResWachttijd(), 0) << "results belong to a calculation of the copy";
        }
    }
    EXPECT_EQ(bron.Naam(), "Brand 3e") << "the original stays as it was";
    // With three scenarios the valid indexes are 0 to 2, so 3 is the first one refused; the count
    // after it shows that nothing was added.
    EXPECT_THROW(gebouw.DupliceerScenario(3), EBuitenBereik);
    EXPECT_EQ(gebouw.AantalScenarios(), 3);
}

// Copies are numbered: a copy of a copy, or a second copy of the same scenario, does not
// pile up "(kopie) (kopie)" nor repeat a name.
TEST(ScenarioDupliceren, KopieenWordenGenummerd) {
    TProject project;
    project.Bevestig(rekenmethode::Nen6089, 1, 2);
    TGebouw& gebouw = project.Gebouw();
    gebouw.Scenario(0).SetNaam("Brand");
    EXPECT_EQ(gebouw.DupliceerScenario(0).Naam(), "Brand (kopie)");
    // The source is already called "Brand (kopie)". Its suffix comes off first, and the number
    // then follows the names already in use, which gives 2.
    EXPECT_EQ(gebouw.DupliceerScenario(1).Naam(), "Brand (kopie 2)") << "a copy of the copy";
    EXPECT_EQ(gebouw.DupliceerScenario(0).Naam(), "Brand (kopie 3)");
    EXPECT_EQ(gebouw.DupliceerScenario(2).Naam(), "Brand (kopie 4)");
    gebouw.Scenario(0).SetNaam("Zaal (kopieerruimte)");
    // "(kopieerruimte)" starts like the suffix but is part of the name, so it stays and a fresh
    // "(kopie)" comes after it.
    EXPECT_EQ(gebouw.DupliceerScenario(0).Naam(), "Zaal (kopieerruimte) (kopie)")
        << "only the program's own suffix is taken off";
}
