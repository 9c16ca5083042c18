/*
 * Pins the capacity rules to worked numbers, from the decimal arithmetic on widths up to doors,
 * stairs and landings in a real project. The first two tests call the width functions directly;
 * the others set sizes on a floor or stairwell definition and read the capacities back from it.
 * Capacities are whole persons with the fraction dropped, so many rows sit just beside a rounding
 * edge or a limit.
 */
#include "calc/Breedteproduct.h"
#include "model/Project.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

// The factor is in tenths, so 225 stands for 22,5 and the result is width x factor / 10, cut off
// towards zero: 1,1 x 22,5 = 24,75 gives 24. Plain double arithmetic would not do: 0,7 x 90 falls
// just under 63 and would be cut to 62. A product too large for 32 bits stops at the largest
// value, while NaN and infinity give 0.
TEST(Breedteproduct, UsesTheDecimalValueOfTheWidth) {
    struct Geval {
        double breedte;
        std::int32_t factorTienden;
        std::int32_t verwacht;
    };
    const Geval gevallen[] = {
        {1.3, 900, 117},  {0.7, 900, 63},   {2.8, 225, 63},  {1.1, 225, 24},  {1.3, 450, 58},
        {2.6, 450, 117},  {0.9, 1100, 99},  {0.9, 550, 49},  {0.9, 1350, 121}, {0.9, 670, 60},
        {1.1, 220, 24},   {0.1, 450, 4},    {0.0, 900, 0},   {-1.3, 900, -117}, {1e-300, 900, 0},
        {1e300, 900, std::numeric_limits<std::int32_t>::max()},
        {std::nan(""), 900, 0}, {std::numeric_limits<double>::infinity(), 900, 0},
        {0.1 + 0.2, 100, 3}, // 0.30000000000000004 is 0.3 at fifteen digits
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Breedteproduct(g.breedte, g.factorTienden), g.verwacht) << g.breedte << " x " << g.factorTienden;
}

// The limit is in hundredths and is itself included. 1.1000000000000001 still counts as 1,10, but
// 1.10000000000001 differs within fifteen digits and lies above it. Tiny values are not flattened
// to zero, as 1e-300 is above 0, and a width that is not finite is never within the limit, not
// even minus infinity.
TEST(Breedteproduct, ComparesTheDecimalValueOfTheWidthWithALimit) {
    struct Geval {
        double breedte;
        std::int32_t honderdsten;
        bool hoogstens;
    };
    const double oneindig = std::numeric_limits<double>::infinity();
    const Geval gevallen[] = {
        {1.09, 110, true},  {1.1, 110, true},  {1.11, 110, false},
        {0.55 + 0.55, 110, true}, {1.1000000000000001, 110, true}, {1.10000000000001, 110, false},
        {1.0999999999999999, 110, true}, {0.0, 0, true}, {0.0, -1, false}, {-1.1, -110, true},
        {-1.11, -110, true}, {-1.09, -110, false}, {1e-300, 0, false}, {1e-300, 1, true},
        {-1e-300, 0, true}, {1e300, 110, false}, {-1e300, 110, true}, {1e10, 2000000000, false},
        {std::nan(""), 110, false}, {oneindig, 110, false}, {-oneindig, 110, false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(BreedteHoogstens(g.breedte, g.honderdsten), g.hoogstens)
            << g.breedte << " <= " << g.honderdsten << "/100";
}

namespace {

// A confirmed project with one stairwell, by default a ground floor and one floor above it. The
// accessors return references into the project, so a size set through them counts in the next
// capacity read.
struct Bouw {
    TProject project;
    Bouw(std::uint8_t methode, int verdiepingen = 2) { project.Bevestig(methode, 1, verdiepingen); }
    TTrappenhuisDefinitie& Definitie() { return project.Gebouw().TrappenhuisDefinitie(0); }
    TTrapVerdDefinitie& Verdieping(int v) { return Definitie().Verdieping(v); }
};

} // namespace

TEST(Capaciteit, DoorsUnderBothMethods) {
    struct Geval {
        std::uint8_t methode;
        double breedte;
        std::uint8_t enkeleDeur;
        std::uint8_t openingshoek;
        std::int32_t perMinuut;
        std::int32_t perStap;
    };
    // Under method 0 kind and angle change nothing: 0,9 x 90 = 81. Under method 1 the factor is
    // 110 per metre, or 90 for a single door, and angle 1 gives 135 for either kind: 0,9 x 135 =
    // 121,5, so 121. A time step takes half of that, again cut off: 49,5 becomes 49.
    const Geval gevallen[] = {
        {0, 0.9, 0, 0, 81, 40},  {0, 0.9, 1, 1, 81, 40},  {0, 1.3, 0, 0, 117, 58},
        {1, 0.9, 0, 0, 99, 49},  {1, 0.9, 0, 1, 121, 60}, {1, 0.9, 1, 0, 81, 40},
        {1, 0.9, 1, 1, 121, 60}, {1, 1.3, 0, 0, 143, 71},
    };
    for (const Geval& g : gevallen) {
        Bouw bouw(g.methode);
        TTrapVerdDefinitie& v = bouw.Verdieping(1);
        v.SetDeurbreedte(g.breedte);
        v.SetEnkeleDeur(g.enkeleDeur);
        v.SetOpeningshoek(g.openingshoek);
        EXPECT_EQ(v.DCDeurPerMinuut(), g.perMinuut);
        EXPECT_EQ(v.DCDeurPerTijdstap(), g.perStap);
        // The exit door follows the stairwell's own kind and angle, with the ground floor's width.
        bouw.Verdieping(0).SetTrapbreedte(g.breedte);
        bouw.Definitie().SetEnkeleDeurUitgang(g.enkeleDeur);
        bouw.Definitie().SetOpeningshoekUitgang(g.openingshoek);
        EXPECT_EQ(bouw.Definitie().DCUitgangPerMinuut(), g.perMinuut);
        EXPECT_EQ(bouw.Verdieping(0).DCUitgangPerTijdstap(), g.perStap);
    }
}

TEST(Capaciteit, StairsAndLandingsUnderBothMethods) {
    struct Geval {
        std::uint8_t methode;
        std::uint8_t kolom;   // method 0
        std::uint8_t hoogte;  // method 1
        double trapbreedte;
        double aantrede;
        double oppBovenBordes;
        std::int32_t trapPerMinuut;
        std::int32_t trapPerStap;
        std::int32_t bovenbordes;
        bool beperkt;
        std::int32_t trapMiddenbordes;
    };
    // Landings hold 4 persons per square metre: 9,0 gives 36, while 10,0 would give 40 and is held
    // to 37. The 2,6 m row shows that the step has its own factor: 2,6 x 22 = 57,2 gives 57, where
    // half of 117 would give 58. The last column fits 18 treads plus 12 persons on the middle
    // landing: 18 x 0,5 + 12 = 21, and 18 x 0,9 x 1,1 + 12 = 29,82, so 29.
    const Geval gevallen[] = {
        // column A: fixed 25/12, landing limited to truncate(37.5) = 37
        {0, 0, 1, 1.1, 1.1, 10.0, 25, 12, 37, true, 21},
        {0, 0, 1, 1.1, 1.1, 9.0, 25, 12, 36, false, 21},
        {0, 0, 1, 2.5, 1.1, 9.375, 25, 12, 37, false, 21}, // 37.5 is not above 37.5
        // column B: width x 45 and x 22; limit truncate(73.5) = 73
        {0, 1, 1, 1.1, 1.1, 3.0, 49, 24, 12, false, 29},
        {0, 1, 1, 1.1, 1.1, 20.0, 49, 24, 73, true, 29},
        {0, 1, 1, 2.6, 1.1, 3.0, 117, 57, 12, false, 54},
        // method 1: Aantrede x 90/45 at most 1 m, x 45/22.5 above; never limited
        // flight: 0.5 per tread up to and including 1,10 m, above it 0.9 x Aantrede per tread
        {1, 1, 0, 1.1, 1.1, 20.0, 99, 49, 80, false, 21},
        {1, 1, 1, 1.09, 1.1, 3.0, 49, 24, 12, false, 21},
        {1, 1, 1, 1.1, 1.1, 3.0, 49, 24, 12, false, 21},
        {1, 1, 1, 1.1000000000000001, 1.1, 3.0, 49, 24, 12, false, 21}, // 1,10 at two decimals
        {1, 1, 1, 1.11, 1.1, 3.0, 49, 24, 12, false, 29},
        {1, 1, 1, 1.2, 2.8, 3.0, 126, 63, 12, false, 57},
    };
    for (const Geval& g : gevallen) {
        Bouw bouw(g.methode);
        bouw.Definitie().SetBBKolomAB(g.kolom);
        bouw.Definitie().SetHoogteVerschilTrap(g.hoogte);
        TTrapVerdDefinitie& v = bouw.Verdieping(1);
        v.SetTrapbreedte(g.trapbreedte);
        v.SetAantrede(g.aantrede);
        v.SetOppBovenBordes(g.oppBovenBordes);
        SCOPED_TRACE(testing::Message() << "methode " << int(g.methode) << " breedte " << g.trapbreedte
                                        << " bordes " << g.oppBovenBordes);
        EXPECT_EQ(v.DCTrapPerMinuut(), g.trapPerMinuut);
        EXPECT_EQ(v.DCTrapPerTijdstap(), g.trapPerStap);
        EXPECT_EQ(v.IsBovenbordesBeperkt(), g.beperkt);
        EXPECT_EQ(v.OCBovenbordes(), g.bovenbordes);
        // Both ways of asking whether the landing is limited must agree, one read before and one
        // after OCBovenbordes.
        EXPECT_EQ(v.BovenbordesBeperkt(), g.beperkt);
        EXPECT_EQ(v.OCTrapMiddenbordes(), g.trapMiddenbordes);
    }
}

// Uses column A, where an upper floor would stop at 37. On the ground floor 50 square metres keep
// their full 50 x 4 = 200.
TEST(Capaciteit, GroundFloorAreaIsNeverLimited) {
    Bouw bouw(rekenmethode::Nen6089);
    bouw.Definitie().SetBBKolomAB(0);
    EXPECT_EQ(bouw.Verdieping(0).OCBovenbordes(), 12);
    bouw.Verdieping(0).SetOppBovenBordes(50.0);
    EXPECT_FALSE(bouw.Verdieping(0).IsBovenbordesBeperkt());
    EXPECT_EQ(bouw.Verdieping(0).OCBovenbordes(), 200);
    EXPECT_FALSE(bouw.Verdieping(0).BovenbordesBeperkt());
}

// Two projects with different methods exist side by side, so a method shared between them would
// spoil one of the first two numbers. Changing the method afterwards must show in the next read,
// without the floor being set up again.
TEST(Capaciteit, RulesFollowTheMethodOfTheirOwnProject) {
    Bouw norm(rekenmethode::Nen6089);
    Bouw besluit(rekenmethode::Bbl);
    EXPECT_EQ(norm.Verdieping(1).DCDeurPerMinuut(), 81);
    EXPECT_EQ(besluit.Verdieping(1).DCDeurPerMinuut(), 99);
    besluit.project.Projectgegevens().SetRekenMethode(rekenmethode::Nen6089);
    EXPECT_EQ(besluit.Verdieping(1).DCDeurPerMinuut(), 81);
}
