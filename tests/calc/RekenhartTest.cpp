/*
 * Runs small hand-worked stairwells through the calculation and compares flows, waiting times,
 * evacuation times and verdicts with numbers worked out beforehand. Each test builds a project
 * through the shared fixture, changes persons, statuses or dimensions, calculates, and then reads
 * the results back from the same scenario the calculation wrote them to. Input therefore has to be
 * set before the calculation, and tests that look inside single steps need the run that keeps full
 * detail. The later tests cover refusals, the norm limits, stairwells run together against
 * stairwells run one by one, and a run over several scenarios.
 */
#include "calc/AlleScenarios.h"
#include "calc/Rekenhart.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <gtest/gtest.h>

namespace {

// One stairwell, initial dimensions, method 0 column "B" unless changed: the capacities of
// the worked examples (landing 12, flight 29, tread 24/step, door 40/step, exit 49/step).
struct Voorbeeld {
    // Holds the input as well as the results. The accessors below return references into it, so
    // these stay usable only as long as the example itself lives.
    TProject project;
    // The length of the list sets the number of floors, with index 0 the ground floor. Every
    // stairwell gets the same persons, so a test with several stairwells changes one of them
    // afterwards to make a difference.
    explicit Voorbeeld(std::vector<int> personen, std::uint8_t methode = rekenmethode::Nen6089,
                       int trappenhuizen = 1) {
        project.Bevestig(methode, trappenhuizen, static_cast<int>(personen.size()));
        for (int t = 0; t < trappenhuizen; ++t)
            for (size_t v = 0; v < personen.size(); ++v)
                Trappenhuis(t).Verdieping(static_cast<int>(v)).SetAantPers(personen[v]);
    }
    TScenario& Scenario() { return project.Gebouw().Scenario(0); }
    TTrappenhuis& Trappenhuis(int t = 0) { return Scenario().Trappenhuis(t); }
    TTrappenhuisDefinitie& Definitie(int t = 0) { return project.Gebouw().TrappenhuisDefinitie(t); }
    // Full detail is the default because Buiten and Wachtend read per-floor values of single
    // steps. Tests that ask for AlleenAantal compare only times and verdicts.
    void Bereken(TTijdstapDetail detail = TTijdstapDetail::Volledig) {
        TRekenhart(project.Gebouw(), Scenario(), detail).Bereken();
    }
    // Persons outside after each step, read from the flight of the ground floor, where those who
    // have left are counted. Step 0 is skipped, so element 0 belongs to step 1 and the last
    // element is the final total. Reads the first stairwell only.
    std::vector<int> Buiten() {
        std::vector<int> r;
        const TTijdstapLijst& lijst = Trappenhuis().Tijdstappen();
        for (int i = 1; i < lijst.Aantal(); ++i)
            r.push_back(lijst.Tijdstap(i).Verdieping(0).Trap.Aantal);
        return r;
    }
    // Persons still waiting at their doors at the end of the given step, ground floor first.
    // Unlike in Buiten, the argument is the step number itself, so 0 would give the starting
    // situation.
    std::vector<int> Wachtend(int stap) {
        std::vector<int> r;
        const TTijdstap t = Trappenhuis().Tijdstappen().Tijdstap(stap);
        for (int v = 0; v < t.AantalVerdiepingen(); ++v)
            r.push_back(t.Verdieping(v).Wachtend.Aantal);
        return r;
    }
};

using V = std::vector<int>;

} // namespace

// With nobody inside there is nothing to move: the list holds just the starting situation, the
// time is 0, and a time of 0 meets the limit instead of being left unjudged.
TEST(Rekenhart, EmptyStairwellKeepsOnlyStepZero) {
    Voorbeeld vb({0, 0, 0});
    vb.Bereken();
    EXPECT_EQ(vb.Trappenhuis().Tijdstappen().Aantal(), 1);
    EXPECT_EQ(vb.Trappenhuis().Ontruimingstijd(), 0);
    EXPECT_EQ(vb.Trappenhuis().VoldoetAanNormTekst(), "Ja");
}

TEST(Rekenhart, ThirtyPersonsOnFloorOne) {
    Voorbeeld vb({0, 30});
    vb.Bereken();
    const TTijdstapLijst& lijst = vb.Trappenhuis().Tijdstappen();
    // Step 0 with the starting situation plus two steps, so the evacuation time is one less than
    // the number of entries.
    ASSERT_EQ(lijst.Aantal(), 3);
    const VerdiepingData grond0 = lijst.Tijdstap(0).Verdieping(0);
    EXPECT_EQ(grond0.Bordes.Capaciteit, 12);
    // On the ground floor this is the exit with its 49 per step; on the floor above the same field
    // holds the 24 per step of the treads.
    EXPECT_EQ(grond0.DoorstroomTrap.Capaciteit, 49);
    EXPECT_EQ(grond0.DoorstroomDeur.Capaciteit, 40);
    const VerdiepingData v0 = lijst.Tijdstap(0).Verdieping(1);
    EXPECT_EQ(v0.Bordes.Capaciteit, 12);
    EXPECT_EQ(v0.Trap.Capaciteit, 29);
    EXPECT_EQ(v0.DoorstroomTrap.Capaciteit, 24);
    EXPECT_EQ(v0.Wachtend.Capaciteit, 9999);

    // All 30 pass the door at once, as it takes 40. The treads take 24 of them and the remaining 6
    // stand on the landing. The 24 also get through the exit within the same step, which is why
    // the flight is left empty.
    const VerdiepingData v1 = lijst.Tijdstap(1).Verdieping(1);
    EXPECT_EQ(v1.Wachtend.Aantal, 0);
    EXPECT_EQ(v1.DoorstroomDeur.Aantal, 30);
    EXPECT_EQ(v1.DoorstroomTrap.Aantal, 24);
    EXPECT_EQ(v1.Bordes.Aantal, 6);
    EXPECT_EQ(v1.Trap.Aantal, 0);
    EXPECT_EQ(lijst.Tijdstap(1).Verdieping(0).Trap.Aantal, 24);
    EXPECT_EQ(lijst.Tijdstap(1).Verdieping(0).DoorstroomTrap.Aantal, 24);
    // The 6 from the landing go down in the second step. Nobody passes the door any more, so the
    // door flow is that of this step and not a running total.
    const VerdiepingData v2 = lijst.Tijdstap(2).Verdieping(1);
    EXPECT_EQ(v2.Bordes.Aantal, 0);
    EXPECT_EQ(v2.DoorstroomDeur.Aantal, 0);
    EXPECT_EQ(v2.DoorstroomTrap.Aantal, 6);
    EXPECT_EQ(vb.Buiten(), (V{24, 30}));
    EXPECT_EQ(lijst.Tijdstap(2).Nummer(), 2);
    EXPECT_EQ(lijst.Tijdstap(2).Fase(), 0);
}

TEST(Rekenhart, ContentionBetweenFloorsAndDescendingPersons) {
    Voorbeeld vb({10, 40, 40});
    vb.Bereken();
    // Step 1 lets out the 10 of the ground floor plus 24 from the treads. After that the treads
    // are the limit: 34 + 24 = 58, 58 + 24 = 82, and the last 8 make 90.
    EXPECT_EQ(vb.Buiten(), (V{34, 58, 82, 90}));
    // Each upper door lets 36 through in step 1, 24 onto the treads and 12 onto the landing, so 4
    // of the 40 stay behind until step 2. That gives the waiting times of 2 below.
    EXPECT_EQ(vb.Wachtend(1), (V{0, 4, 4}));
    EXPECT_EQ(vb.Wachtend(2), (V{0, 0, 0}));
    const TTrappenhuis& s = vb.Trappenhuis();
    EXPECT_EQ(s.Ontruimingstijd(), 4);
    // A step is half a minute, so four steps read as two minutes.
    EXPECT_EQ(TijdTekst(s.Ontruimingstijd()), "2:00");
    EXPECT_EQ(s.Verdieping(0).ResWachttijd(), 1);
    EXPECT_EQ(s.Verdieping(1).ResWachttijd(), 2);
    EXPECT_EQ(s.Verdieping(2).ResWachttijd(), 2);
}

TEST(Rekenhart, PhasingBlocksFloorsThatAreNotThreatened) {
    Voorbeeld vb({10, 40, 40});
    vb.Trappenhuis().SetFaseringstijd(2);
    vb.Trappenhuis().Verdieping(2).SetStatus(status::Bedreigd);
    vb.Bereken();
    // Only floor 2 moves in the first two steps, and its first 24 need one step more to get
    // outside. In step 3 the others are released: 24 + 10 from the ground floor + 24 from the
    // treads = 58.
    EXPECT_EQ(vb.Buiten(), (V{0, 24, 58, 82, 90}));
    const TTijdstapLijst& lijst = vb.Trappenhuis().Tijdstappen();
    EXPECT_EQ(vb.Wachtend(2)[0], 10); // the ground floor is blocked as well
    EXPECT_EQ(vb.Wachtend(2)[1], 40);
    const std::vector<int> fasen{lijst.Tijdstap(0).Fase(), lijst.Tijdstap(1).Fase(), lijst.Tijdstap(2).Fase(),
                                 lijst.Tijdstap(3).Fase()};
    // The phasing time is the last step of phase 1: with 2, step 2 still belongs to it and step 3
    // is the first of phase 2. The shorter case below moves that border to between steps 1 and 2.
    EXPECT_EQ(fasen, (V{1, 1, 1, 2}));

    Voorbeeld kort({10, 40, 40});
    kort.Trappenhuis().SetFaseringstijd(1);
    kort.Trappenhuis().Verdieping(2).SetStatus(status::Bedreigd);
    kort.Bereken();
    EXPECT_EQ(kort.Trappenhuis().Tijdstappen().Tijdstap(1).Fase(), 1);
    EXPECT_EQ(kort.Trappenhuis().Tijdstappen().Tijdstap(2).Fase(), 2);
}

// The input mixes a crowded threatened floor, an influenced floor and phasing, so that the run
// without step details has to take the same branches as the full one to end with equal times and
// verdicts.
TEST(Rekenhart, SummaryModeGivesTheSameResults) {
    Voorbeeld vol({10, 40, 40, 300, 7});
    Voorbeeld kort({10, 40, 40, 300, 7});
    for (Voorbeeld* vb : {&vol, &kort}) {
        vb->Trappenhuis().Verdieping(3).SetStatus(status::Bedreigd);
        vb->Trappenhuis().Verdieping(4).SetStatus(status::Beinvloed);
        vb->Trappenhuis().SetFaseringstijd(3);
    }
    vol.Bereken(TTijdstapDetail::Volledig);
    kort.Bereken(TTijdstapDetail::AlleenAantal);
    EXPECT_FALSE(kort.Trappenhuis().Tijdstappen().HeeftDetails());
    EXPECT_EQ(vol.Trappenhuis().Ontruimingstijd(), kort.Trappenhuis().Ontruimingstijd());
    for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(vol.Trappenhuis().Verdieping(v).ResWachttijd(), kort.Trappenhuis().Verdieping(v).ResWachttijd());
        EXPECT_EQ(vol.Trappenhuis().Verdieping(v).VoldoetAanNorm(), kort.Trappenhuis().Verdieping(v).VoldoetAanNorm());
    }
}

TEST(Rekenhart, PasOpForAssemblyFunctionAbove200PersonsUnderMethod1) {
    struct Geval {
        std::uint8_t methode;
        int personen;
        bool pasOp;
    };
    // 201 persons through a 49-per-step exit need far more than eight steps.
    const Geval gevallen[] = {{1, 201, true}, {1, 200, false}, {0, 201, false}};
    // The warning needs the assembly function, method 1, more than 200 persons and more than eight
    // steps together. The check on the time shows that the last condition holds in each case, so
    // that the method or the number of persons decides.
    for (const Geval& g : gevallen) {
        Voorbeeld vb({0, g.personen}, g.methode);
        vb.Definitie().Verdieping(1).SetBijeenkomstFunctie(1);
        vb.Bereken();
        EXPECT_GT(vb.Trappenhuis().Ontruimingstijd(), 8);
        EXPECT_EQ(vb.Trappenhuis().Verdieping(1).PasOp(), g.pasOp) << int(g.methode) << " " << g.personen;
    }
}

TEST(Rekenhart, PasOpOnlyWhenANinthStepIsNeeded) {
    // Exit and flight wide enough that the run ends exactly after step 8, or needs step 9.
    for (int extra : {0, 1}) {
        Voorbeeld vb({0, 201}, rekenmethode::Bbl);
        TTrapVerdDefinitie& v1 = vb.Definitie().Verdieping(1);
        v1.SetBijeenkomstFunctie(1);
        v1.SetDeurbreedte(0.5); // 0.5 x 55 = 27 per step
        // Large landings and wide flights leave the door of 27 per step as the only limit, and the
        // run ends in the step in which the last person passes it.
        vb.Definitie().Verdieping(1).SetOppBovenBordes(20.0);
        vb.Definitie().Verdieping(1).SetAantrede(3.0);
        vb.Definitie().Verdieping(0).SetTrapbreedte(3.0);
        vb.Definitie().Verdieping(0).SetOppBovenBordes(20.0);
        // Gives 201 or 228 persons, both above 200. Seven steps take 189, leaving 12 for step 8;
        // eight steps take 216, leaving 12 for step 9. Just the number of steps separates the two
        // cases.
        vb.Trappenhuis().Verdieping(1).SetAantPers(8 * 27 - 15 + extra * 27);
        vb.Bereken();
        const int laatste = vb.Trappenhuis().Ontruimingstijd();
        EXPECT_EQ(laatste, 8 + extra);
        EXPECT_EQ(vb.Trappenhuis().Verdieping(1).PasOp(), laatste > 8);
    }
}

TEST(Rekenhart, AlternationSwitchesOnWhenBothStreamsGetNothing) {
    // A full landing (free room 0) with persons both waiting and coming down is a pass in
    // which both streams got 0; the results must still complete and conserve persons.
    Voorbeeld vb({0, 100, 100, 100});
    vb.Bereken();
    const TTijdstapLijst& lijst = vb.Trappenhuis().Tijdstappen();
    for (int i = 0; i < lijst.Aantal(); ++i) {
        const TTijdstap t = lijst.Tijdstap(i);
        int som = 0;
        for (int v = 0; v < t.AantalVerdiepingen(); ++v) {
            const VerdiepingData r = t.Verdieping(v);
            // Everyone is in exactly one of these three places at the end of a step. The sum
            // includes the ground floor's flight, so those outside are counted too and the total
            // must stay 300.
            som += r.Wachtend.Aantal + r.Bordes.Aantal + r.Trap.Aantal;
            EXPECT_LE(r.Bordes.Aantal, r.Bordes.Capaciteit);
            EXPECT_LE(r.DoorstroomDeur.Aantal, r.DoorstroomDeur.Capaciteit);
            EXPECT_LE(r.DoorstroomTrap.Aantal, r.DoorstroomTrap.Capaciteit);
            // The ground floor's flight collects everybody who has left, so its number may grow
            // beyond what a flight can hold.
            if (v > 0) {
                EXPECT_LE(r.Trap.Aantal, r.Trap.Capaciteit);
            }
        }
        EXPECT_EQ(som, 300) << "stap " << i;
    }
    EXPECT_EQ(lijst.Tijdstap(lijst.Aantal() - 1).Verdieping(0).Trap.Aantal, 300);
}

TEST(Rekenhart, MoreThan99999PersonsStillFinish) {
    // Twelve floors of 9999: 119,988 persons, more than the 99,999 that stands for "outside".
    // The run ends at the step in which the last of them is outside, and nobody is left.
    const std::vector<int> personen(12, 9999);
    const int totaal = 12 * 9999;
    Voorbeeld vb(personen);
    vb.Bereken();
    const TTijdstapLijst& lijst = vb.Trappenhuis().Tijdstappen();
    // The step before the last is read further down, so the list has to be long enough before it
    // is indexed.
    ASSERT_GT(lijst.Aantal(), 2);
    const TTijdstap laatste = lijst.Tijdstap(lijst.Aantal() - 1);
    EXPECT_EQ(laatste.Verdieping(0).Trap.Aantal, totaal);
    for (int v = 0; v < laatste.AantalVerdiepingen(); ++v) {
        const VerdiepingData r = laatste.Verdieping(v);
        EXPECT_EQ(r.Wachtend.Aantal, 0) << v;
        EXPECT_EQ(r.Bordes.Aantal, 0) << v;
        if (v > 0) {
            EXPECT_EQ(r.Trap.Aantal, 0) << v;
        }
    }
    // One step earlier somebody was still inside, so the run stops at the first step with everyone
    // outside and adds no idle steps.
    EXPECT_LT(lijst.Tijdstap(lijst.Aantal() - 2).Verdieping(0).Trap.Aantal, totaal);

    // Keeping only the number of steps ends at the same step.
    Voorbeeld kort(personen);
    kort.Bereken(TTijdstapDetail::AlleenAantal);
    EXPECT_EQ(kort.Trappenhuis().Ontruimingstijd(), vb.Trappenhuis().Ontruimingstijd());
}

TEST(Rekenhart, RefusesACapacityOfZeroOnTheWayOut) {
    Voorbeeld vb({0, 0, 0, 5}, rekenmethode::Nen6089, 2);
    TTrapVerdDefinitie& v3 = vb.Definitie(1).Verdieping(3);
    v3.SetOppMiddenBordes(0.0);
    // The 0.99 is cut down to 0 whole persons, not rounded to 1, and that makes the flight
    // impassable for the 5 persons above it.
    v3.SetAantalTreden(1); // 0.9 x 1.1 x 1 = 0.99 persons
    try {
        vb.Bereken();
        FAIL() << "geen fout";
    } catch (const ERekenFout& fout) {
        // Stairwells are numbered from 1 in the message and floors from 0, so index 1 reads as
        // "Trappenhuis 2" while floor 3 keeps its index.
        EXPECT_STREQ(fout.what(), "Berekening van Trappenhuis 2 niet mogelijk: de opvangcapaciteit van "
                                  "trap en middenbordes op Verdieping 3 is 0 personen.");
    }
    // The first stairwell was calculated before the refusal.
    EXPECT_EQ(vb.Trappenhuis(0).Ontruimingstijd(), 3);

    // The same zero flight above every occupied floor is no obstacle.
    Voorbeeld boven({0, 5, 0, 0});
    boven.Definitie().Verdieping(3).SetOppMiddenBordes(0.0);
    boven.Definitie().Verdieping(3).SetAantalTreden(1);
    // Only flights that occupied floors depend on are checked. The persons on floor 1 never use
    // the flight from floor 3.
    EXPECT_NO_THROW(boven.Bereken());
}

TEST(Rekenhart, NegativePersonsNeverReachTheCalculation) {
    // They would keep the count outside below the total forever; the model refuses them.
    Voorbeeld vb({0, 0, 10});
    // The refused value must not be stored: floor 1 keeps its 0, and the run ends with just the 10
    // of floor 2 outside.
    EXPECT_THROW(vb.Trappenhuis().Verdieping(1).SetAantPers(-5), EZelkFout);
    vb.Bereken();
    EXPECT_EQ(vb.Buiten().back(), 10);
}

TEST(Beoordeel, ThreatenedAndInfluencedFloorLimits) {
    struct Geval {
        std::uint8_t methode;
        std::uint8_t status;
        std::uint8_t scheiding;
        int wachttijd; // forced below through the number of persons
        const char* oordeel;
    };
    // Floor 1 alone, door 0.1 m: 4 per step (method 0) or 5 per step (method 1); the
    // waiting time is the step in which the last person passes the door.
    const Geval gevallen[] = {
        {0, status::Bedreigd, 0, 3, "Ja"},   {0, status::Bedreigd, 0, 4, "Nee"},
        {1, status::Bedreigd, 0, 2, "Ja"},   {1, status::Bedreigd, 0, 3, "Nee"},
        {0, status::Beinvloed, 1, 7, "Ja"},  {0, status::Beinvloed, 1, 8, "Nee"},
        {0, status::Beinvloed, 2, 12, "Ja"}, {0, status::Beinvloed, 2, 13, "Nee"},
        {0, status::Beinvloed, 0, 1, "Nee"}, {0, status::Beinvloed, 0, 0, "Ja"},
        {0, status::Bedreigd, 0, 0, "Ja"},
    };
    for (const Geval& g : gevallen) {
        const int perStap = g.methode == 0 ? 4 : 5;
        // A full door load per step of waiting gives exactly the wanted time: 3 x 4 = 12 persons
        // take three steps under method 0. With 0 persons nobody waits, which meets even the limit
        // of 0 for an influenced floor without separation.
        Voorbeeld vb({0, g.wachttijd * perStap}, g.methode);
        TTrapVerdDefinitie& v = vb.Definitie().Verdieping(1);
        v.SetDeurbreedte(0.1);
        v.SetScheidingsType(g.scheiding);
        vb.Trappenhuis().Verdieping(1).SetStatus(g.status);
        vb.Bereken();
        const TTrappenhuisVerdieping& r = vb.Trappenhuis().Verdieping(1);
        EXPECT_EQ(r.ResWachttijd(), g.wachttijd);
        EXPECT_EQ(r.VoldoetAanNormTekst(), g.oordeel)
            << int(g.methode) << " status " << int(g.status) << " wachttijd " << g.wachttijd;
        // As soon as a floor is threatened or influenced the verdict is given per floor, and the
        // stairwell as a whole gets none.
        EXPECT_EQ(vb.Trappenhuis().VoldoetAanNormTekst(), "n.v.t.");
    }
}

TEST(Beoordeel, EvacuationTimeWithoutThreat) {
    // 1 person per step through a 0.1 m exit of 4 per step: n persons need ceil(n/4) steps.
    for (auto [personen, oordeel] : {std::pair{120, "Ja"}, std::pair{121, "Nee"}}) {
        Voorbeeld vb({personen, 0});
        vb.Definitie().Verdieping(0).SetTrapbreedte(0.1);
        vb.Bereken();
        EXPECT_EQ(vb.Trappenhuis().Ontruimingstijd(), personen == 120 ? 30 : 31);
        EXPECT_EQ(vb.Trappenhuis().VoldoetAanNormTekst(), oordeel);
        // Without a threat the floors are not judged, but their waiting times are still worked
        // out, as the next check shows.
        EXPECT_EQ(vb.Trappenhuis().Verdieping(0).VoldoetAanNormTekst(), "n.v.t.");
        EXPECT_GT(vb.Trappenhuis().Verdieping(0).ResWachttijd(), 0);
    }
}

TEST(Beoordeel, OneThreatJudgesEveryStairwellPerFloor) {
    Voorbeeld vb({10, 40, 40}, rekenmethode::Nen6089, 2);
    vb.Trappenhuis(0).Verdieping(2).SetStatus(status::Bedreigd);
    vb.Trappenhuis(0).Verdieping(1).SetStatus(status::Beinvloed);
    vb.Bereken();
    const TTrappenhuis& eerste = vb.Trappenhuis(0);
    // Floor 2 waits 2 steps within its limit of 3. Floor 1 waits as long, but is influenced
    // without a separation and so has a limit of 0.
    EXPECT_EQ(eerste.Verdieping(2).VoldoetAanNormTekst(), "Ja");
    EXPECT_EQ(eerste.Verdieping(1).VoldoetAanNormTekst(), "Nee");
    EXPECT_EQ(eerste.Verdieping(0).VoldoetAanNormTekst(), "n.v.t.");
    EXPECT_EQ(TijdTekst(eerste.Ontruimingstijd()), "2:00");
    const TTrappenhuis& tweede = vb.Trappenhuis(1);
    // The threat is in the first stairwell only, yet it also takes away the verdict on evacuation
    // time here. The times themselves are still calculated.
    EXPECT_EQ(tweede.VoldoetAanNormTekst(), "n.v.t.");
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(tweede.Verdieping(v).VoldoetAanNormTekst(), "n.v.t.");
    EXPECT_EQ(tweede.Verdieping(2).ResWachttijd(), 2);
}

TEST(Beoordeel, CalculationMarksNothingChanged) {
    Voorbeeld vb({10, 40, 40});
    // Clears the flag after the example has been filled in, so that only the calculation could set
    // it again.
    vb.project.WisGewijzigd();
    vb.Bereken();
    EXPECT_FALSE(vb.project.IsGewijzigd());
}

TEST(Rekenhart, LargeScenariosRunStairwellsInParallelWithTheSameResults) {
    // Large enough to be spread over threads; every stairwell different.
    Voorbeeld parallel(std::vector<int>(20, 3000), rekenmethode::Bbl, 4);
    Voorbeeld los(std::vector<int>(20, 3000), rekenmethode::Bbl, 4);
    for (Voorbeeld* vb : {&parallel, &los})
        for (int t = 0; t < 4; ++t) {
            // Exit widths run from 0.8 to 1.7, and the threatened floor and phasing time shift
            // along, so results that end up with the wrong stairwell would show as a difference.
            vb->Definitie(t).Verdieping(0).SetTrapbreedte(0.8 + 0.3 * t);
            vb->Trappenhuis(t).Verdieping(5 + t).SetStatus(status::Bedreigd);
            vb->Trappenhuis(t).SetFaseringstijd(static_cast<std::uint8_t>(t));
        }
    parallel.Bereken(TTijdstapDetail::AlleenAantal);
    // The reference result: one stairwell after the other on this thread. BerekenTrappenhuis gives
    // no verdicts, so Beoordeel has to follow once all four are done.
    TRekenhart los_hart(los.project.Gebouw(), los.Scenario(), TTijdstapDetail::AlleenAantal);
    for (int t = 0; t < 4; ++t)
        los_hart.BerekenTrappenhuis(t);
    los_hart.Beoordeel();
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(parallel.Trappenhuis(t).Ontruimingstijd(), los.Trappenhuis(t).Ontruimingstijd());
        for (int v = 0; v < 20; ++v) {
            EXPECT_EQ(parallel.Trappenhuis(t).Verdieping(v).ResWachttijd(),
                      los.Trappenhuis(t).Verdieping(v).ResWachttijd());
            EXPECT_EQ(parallel.Trappenhuis(t).Verdieping(v).VoldoetAanNorm(),
                      los.Trappenhuis(t).Verdieping(v).VoldoetAanNorm());
        }
    }
    // The narrowest exit must take longest, which shows that the stairwells really differ and the
    // comparison above means something.
    EXPECT_GT(parallel.Trappenhuis(0).Ontruimingstijd(), parallel.Trappenhuis(3).Ontruimingstijd());

    // With two refused stairwells the message is that of the first, as in a run in order.
    parallel.Definitie(1).Verdieping(4).SetOppMiddenBordes(0.0);
    parallel.Definitie(1).Verdieping(4).SetAantalTreden(0);
    parallel.Definitie(3).Verdieping(4).SetOppMiddenBordes(0.0);
    parallel.Definitie(3).Verdieping(4).SetAantalTreden(0);
    try {
        parallel.Bereken(TTijdstapDetail::AlleenAantal);
        FAIL() << "geen fout";
    } catch (const ERekenFout& fout) {
        // Index 1 is "Trappenhuis 2". Stairwell 4 is refused as well, but its message must not win
        // even if its thread finishes first.
        EXPECT_NE(std::string(fout.what()).find("Trappenhuis 2"), std::string::npos) << fout.what();
    }
}

TEST(AlleScenarios, ARefusedScenarioIsReportedAndTheOthersAreCalculated) {
    // The flight from floor 2 holds nobody: persons on floor 2 can never leave.
    Voorbeeld vb({0, 30, 0});
    // Dimensions belong to the building and are shared by its scenarios, so each of them has this
    // impassable flight. Only the one with persons on floor 2 is refused for it.
    vb.Definitie().Verdieping(2).SetOppMiddenBordes(0.0);
    vb.Definitie().Verdieping(2).SetAantalTreden(1);
    TScenario& tweede = vb.project.Gebouw().VoegScenarioToe();
    TScenario& derde = vb.project.Gebouw().VoegScenarioToe();
    // This reference is used after a third scenario was added, so adding one must leave the
    // existing scenarios where they are.
    tweede.Trappenhuis(0).Verdieping(2).SetAantPers(30);
    derde.Trappenhuis(0).Verdieping(1).SetAantPers(30);

    std::vector<std::string> geweigerd;
    BerekenAlleScenarios(vb.project, TTijdstapDetail::AlleenAantal,
                         [&](TScenario& scenario, const ERekenFout&) { geweigerd.push_back(scenario.Naam()); });
    EXPECT_EQ(geweigerd, std::vector<std::string>{"Scenario 2"});
    EXPECT_EQ(vb.Trappenhuis().Ontruimingstijd(), 2);
    // The third scenario comes after the refused one, so a time above 0 shows that the run went on
    // past the refusal.
    EXPECT_GT(derde.Trappenhuis(0).Ontruimingstijd(), 0);

    // Without a handler the refusal stops the run.
    EXPECT_THROW(BerekenAlleScenarios(vb.project, TTijdstapDetail::AlleenAantal), ERekenFout);
}
