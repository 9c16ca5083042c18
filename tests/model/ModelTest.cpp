/*
 * Checks the building model behind a project: how confirming it lays out stairwells, floors and a
 * first scenario, how names and change flags behave, and which values and positions are refused. A
 * building and its scenarios hold parallel lists of stairwells, so structural tests change the
 * building first and let each scenario follow. Refusal tests clear the change flag, run one action
 * through Weigering, compare the message and then check that the flag is still down. Smaller tests
 * cover time and date texts, line splitting, the login name and the ANSI conversion; those that
 * depend on user or clock install a MetTestPlatform first.
 */
#include "model/Ansi.h"
#include "model/Grenzen.h"
#include "model/Platform.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "support/TestPlatform.h"

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// Reads the names by index from the building's definitions, so a comparison with the result checks
// the order of the stairwells as well as their names.
std::vector<std::string> TrappenhuisNamen(const TGebouw& gebouw) {
    std::vector<std::string> namen;
    for (int i = 0; i < gebouw.AantalTrappenhuizen(); ++i)
        namen.push_back(gebouw.TrappenhuisDefinitie(i).Naam());
    return namen;
}

} // namespace

// Calls MaakIndeling directly, with the confirmed flag set by hand, where other tests go through
// Bevestig. The ground floor has a name without a number, so four floors end at "Verdieping 3".
TEST(Model, MaakIndelingOnConfirmedProjectCreatesStairwellsFloorsAndNames) {
    TProject project;
    project.SetBevestigd(true);
    project.Gebouw().MaakIndeling(3, 4);
    const TGebouw& gebouw = project.Gebouw();
    EXPECT_EQ(TrappenhuisNamen(gebouw),
              (std::vector<std::string>{"Trappenhuis 1", "Trappenhuis 2", "Trappenhuis 3"}));
    EXPECT_EQ(gebouw.Verdiepingsnamen(),
              (std::vector<std::string>{"Begane grond", "Verdieping 1", "Verdieping 2", "Verdieping 3"}));
    for (int t = 0; t < 3; ++t) {
        ASSERT_EQ(gebouw.TrappenhuisDefinitie(t).AantalVerdiepingen(), 4);
        // Only index 0 is the ground floor, and that must hold in each stairwell, not just in the
        // first.
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(gebouw.TrappenhuisDefinitie(t).Verdieping(v).IsBeganeGrond(), v == 0);
    }
}

// The counterpart of the test above: without confirmation the same call creates no stairwells and
// no floor names, yet the project still counts as changed.
TEST(Model, MaakIndelingOnUnconfirmedProjectOnlyMarksChanged) {
    TProject project;
    EXPECT_FALSE(project.IsGewijzigd());
    project.Gebouw().MaakIndeling(2, 5);
    EXPECT_EQ(project.Gebouw().AantalTrappenhuizen(), 0);
    EXPECT_TRUE(project.Gebouw().Verdiepingsnamen().empty());
    EXPECT_TRUE(project.IsGewijzigd());
}

// A new stairwell gets the count after insertion as its number, whatever its position: the fourth
// one, put at index 1, becomes "Trappenhuis 4" and its neighbours keep their names.
TEST(Model, StairwellNamesFollowTheCountAndAreNeverRenumbered) {
    TProject project;
    project.Bevestig(rekenmethode::Nen6089, 3, 2);
    TGebouw& gebouw = project.Gebouw();
    gebouw.VoegTrappenhuisIn(1);
    EXPECT_EQ(TrappenhuisNamen(gebouw), (std::vector<std::string>{"Trappenhuis 1", "Trappenhuis 4",
                                                                  "Trappenhuis 2", "Trappenhuis 3"}));
    // Names are therefore not unique. Removing index 1 of three leaves 1 and 3; the next insertion
    // brings the count back to three and yields a second "Trappenhuis 3". Code that must tell
    // stairwells apart needs the index.
    TProject tweede;
    tweede.Bevestig(rekenmethode::Nen6089, 3, 2);
    tweede.Gebouw().VerwijderTrappenhuis(1);
    tweede.Gebouw().VoegTrappenhuisIn(2);
    EXPECT_EQ(TrappenhuisNamen(tweede.Gebouw()),
              (std::vector<std::string>{"Trappenhuis 1", "Trappenhuis 3", "Trappenhuis 3"}));
}

// A text that is not recognised, the empty one included, gives method 0 instead of an error.
TEST(Model, SetRekenMethodeTekst) {
    struct Geval {
        const char* tekst;
        std::uint8_t methode;
    };
    const Geval gevallen[] = {
        {"Besluit bouwwerken leefomgeving, art. 4.81", 1},
        {"besluit bouwwerken leefomgeving, art. 4.81", 1},
        {"BESLUIT BOUWWERKEN LEEFOMGEVING, ART. 4.81", 1},
        {"Ministeriële Regeling 2012", 1},
        {"ministeriële regeling 2012", 1},
        {"MINISTERIËLE REGELING 2012", 0}, // only A-Z fold; the upper-case Ë does not match ë
        {"NEN 6089 + C1:2012", 0},
        {"NPR 6080", 0},
        {"", 0},
    };
    for (const Geval& g : gevallen) {
        // A new object for each case, so that neither the method nor the change flag of an earlier
        // text can carry over. The flag must go up even for texts that fall back to 0.
        TProjectgegevens gegevens;
        gegevens.SetRekenMethodeTekst(g.tekst);
        EXPECT_EQ(gegevens.RekenMethode(), g.methode) << g.tekst;
        EXPECT_TRUE(gegevens.Gewijzigd());
    }
}

TEST(Model, NewProjectIsUnchangedWithStampsAndChangedAfterConfirmation) {
    // Must stand before the project: the user name is stamped when the project is constructed, and
    // a later platform would not be seen in it.
    MetTestPlatform platform("anna");
    TProject project;
    EXPECT_FALSE(project.IsGewijzigd());
    EXPECT_EQ(project.Projectgegevens().GecreeerdDoor, "anna");
    EXPECT_EQ(project.Projectgegevens().LaatstGewijzigdDoor, "anna");
    EXPECT_FALSE(project.Projectgegevens().GecreeerdOp.empty());
    EXPECT_EQ(project.Projectgegevens().RekenMethode(), rekenmethode::Bbl);
    project.Bevestig(rekenmethode::Nen6089, 1, 2);
    EXPECT_TRUE(project.IsGewijzigd());
    // Bevestig has created the first scenario by itself, which is why nothing is added before
    // index 0 is used.
    ASSERT_EQ(project.Gebouw().AantalScenarios(), 1);
    EXPECT_EQ(project.Gebouw().Scenario(0).Naam(), "Scenario 1");
    project.WisGewijzigd();
    EXPECT_FALSE(project.IsGewijzigd());
    project.Gebouw().Scenario(0).Trappenhuis(0).SetFaseringstijd(0); // same value still counts
    EXPECT_TRUE(project.IsGewijzigd());
}

// One change at each level, from a floor in a stairwell up to the project data, must reach
// project.IsGewijzigd.
TEST(Model, ChangeFlagsRollUpFromEveryLevel) {
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 2, 3);
    TGebouw& gebouw = project.Gebouw();
    const std::vector<std::function<void()>> wijzigingen = {
        [&] { gebouw.TrappenhuisDefinitie(1).Verdieping(2).SetDeurbreedte(1.0); },
        [&] { gebouw.TrappenhuisDefinitie(0).SetToetsMaxOntrTijd(2); },
        [&] { gebouw.Scenario(0).Trappenhuis(1).Verdieping(0).SetAantPers(3); },
        [&] { gebouw.Scenario(0).SetBrandlocatie("keuken"); },
        [&] { gebouw.SetVerdiepingsnaam(1, "Eerste"); },
        [&] { project.Projectgegevens().SetPlaats("Utrecht"); },
    };
    for (size_t i = 0; i < wijzigingen.size(); ++i) {
        // Clearing before each step makes every change prove its own route to the project;
        // otherwise the flag raised by the first one would hide a broken route in the rest. The
        // index in the message tells which one failed.
        project.WisGewijzigd();
        ASSERT_FALSE(project.IsGewijzigd());
        wijzigingen[i]();
        EXPECT_TRUE(project.IsGewijzigd()) << i;
    }
    project.WisGewijzigd();
    project.Projectgegevens().LaatstGewijzigdDoor = "iemand"; // stamps mark nothing
    gebouw.Scenario(0).Trappenhuis(0).Verdieping(0).SchrijfResWachttijd(4); // nor do results
    EXPECT_FALSE(project.IsGewijzigd());
}

// The limit is inclusive: 45 characters pass unchanged, 46 give "Unknown" rather than a shortened
// name, and an empty name is treated the same way. Each case has its own block, so one platform is
// gone before the next is set up.
TEST(Model, LoginNameLongerThan45CharactersIsUnknown) {
    {
        MetTestPlatform platform(std::string(45, 'a'));
        EXPECT_EQ(Gebruikersnaam(), std::string(45, 'a'));
    }
    {
        MetTestPlatform platform(std::string(46, 'a'));
        EXPECT_EQ(Gebruikersnaam(), "Unknown");
    }
    {
        MetTestPlatform platform("");
        EXPECT_EQ(Gebruikersnaam(), "Unknown");
    }
}

TEST(Model, DateTimeTextUsesRegionalFormatAndDropsMidnight) {
    std::tm moment{};
    // std::tm counts years from 1900 and months from 0, so tm_mon 2 is March and shows as 3.
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 5;
    moment.tm_hour = 9;
    moment.tm_min = 7;
    moment.tm_sec = 3;
    // A single letter gives no leading zero and a double one does: day 5 is "5" with d and "05"
    // with dd, while yy keeps the last two digits of the year.
    EXPECT_EQ(FormatteerMoment(moment, "d-M-yyyy"), "5-3-2026");
    EXPECT_EQ(FormatteerMoment(moment, "H:mm:ss"), "9:07:03");
    EXPECT_EQ(FormatteerMoment(moment, "dd/MM/yy HH:mm"), "05/03/26 09:07");

    // Fixes the local time zone, so that the timestamps below give the same text on every machine;
    // tzset makes the C library take up the new value. The setting stays in force for the rest of
    // the process.
    setenv("TZ", "UTC", 1);
    tzset();
    {
        MetTestPlatform platform("x", 1767225600); // 2026-01-01 00:00:00 UTC
        EXPECT_EQ(DatumTijdTekst(), "1-1-2026");
    }
    {
        // 13 x 3600 + 5 seconds past midnight is 13:00:05. Midnight itself, just above, shows the
        // date alone.
        MetTestPlatform platform("x", 1767225600 + 13 * 3600 + 5);
        EXPECT_EQ(DatumTijdTekst(), "1-1-2026 13:00:05");
    }
}

// The building determines the size of a new scenario: two stairwells of five floors each, all with
// zero persons and no verdict yet.
TEST(Scenario, NewScenarioHasOneStateForEveryStairwellAndFloor) {
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 2, 5);
    TScenario& tweede = project.Gebouw().VoegScenarioToe();
    EXPECT_EQ(tweede.Naam(), "Scenario 2");
    ASSERT_EQ(tweede.AantalTrappenhuizen(), 2);
    for (int t = 0; t < 2; ++t) {
        const TTrappenhuis& s = tweede.Trappenhuis(t);
        ASSERT_EQ(s.AantalVerdiepingen(), 5);
        EXPECT_EQ(s.Faseringstijd(), 0);
        EXPECT_EQ(s.VoldoetAanNormTekst(), "n.v.t.");
        // -1 means that there is no evacuation time yet. TijdTekst shows it as "0:00", just like a
        // real 0, so code that needs the difference must look at the number and not at the text.
        EXPECT_EQ(s.Ontruimingstijd(), -1);
        EXPECT_EQ(TijdTekst(s.Ontruimingstijd()), "0:00");
        for (int v = 0; v < 5; ++v) {
            EXPECT_EQ(s.Verdieping(v).AantPers(), 0);
            EXPECT_EQ(s.Verdieping(v).StatusTekst(), "n.v.t.");
            EXPECT_EQ(s.Verdieping(v).VoldoetAanNormTekst(), "n.v.t.");
        }
    }
    // The number in the name follows the count of scenarios, so after removing the second one the
    // next is "Scenario 2" again.
    project.Gebouw().VerwijderScenario(1);
    EXPECT_EQ(project.Gebouw().VoegScenarioToe().Naam(), "Scenario 2");
}

// Gives the last floor of the second stairwell recognisable input, then checks that an insertion
// before that stairwell moves the input along instead of leaving it at the old index.
TEST(Scenario, HeeftDreigingAndInsertingStairwellsKeepsInputs) {
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 2, 3);
    TScenario& scenario = project.Gebouw().Scenario(0);
    EXPECT_FALSE(scenario.HeeftDreiging());
    scenario.Trappenhuis(1).Verdieping(2).SetAantPers(17);
    scenario.Trappenhuis(1).Verdieping(2).SetStatus(status::Beinvloed);
    EXPECT_TRUE(scenario.HeeftDreiging());

    // The building goes first: a scenario refuses to have more stairwells than its building, so
    // swapping these two lines would throw.
    project.Gebouw().VoegTrappenhuisIn(1);
    scenario.VoegTrappenhuisIn(1);
    ASSERT_EQ(scenario.AantalTrappenhuizen(), 3);
    // The new stairwell at index 1 starts empty, and the 17 persons that were there are now found
    // at index 2.
    EXPECT_EQ(scenario.Trappenhuis(1).Verdieping(2).AantPers(), 0);
    EXPECT_EQ(scenario.Trappenhuis(2).Verdieping(2).AantPers(), 17);
    EXPECT_EQ(scenario.Trappenhuis(2).Verdieping(2).Status(), status::Beinvloed);
    EXPECT_EQ(scenario.Trappenhuis(1).AantalVerdiepingen(), 3);
}

// Times are counted in steps of half a minute: 25 steps are 12 whole minutes and one half, so
// "12:30". A negative count shows as zero.
TEST(Scenario, TijdTekst) {
    const std::pair<int, const char*> gevallen[] = {
        {-1, "0:00"}, {0, "0:00"}, {1, "0:30"}, {2, "1:00"}, {9, "4:30"}, {25, "12:30"}, {120, "60:00"}};
    for (auto [stappen, tekst] : gevallen)
        EXPECT_EQ(TijdTekst(stappen), tekst) << stappen;
}

TEST(Scenario, MultiLineTextsSplitAndJoin) {
    // A CR LF pair is one line break, not two; a lone CR or LF counts as well.
    EXPECT_EQ(TekstNaarRegels("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // An empty line in the middle is kept, but a break at the end opens no extra line. Joining
    // ends each line with a break, so splitting its result gives the same lines back.
    EXPECT_EQ(TekstNaarRegels("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(RegelsNaarTekst({"a", "b"}), "a\nb\n");
    // Eight choices, 0 to 7 half-minute steps, which is exactly the range that SetFaseringstijd
    // accepts; 7 steps are 3:30.
    EXPECT_EQ(Faseringskeuzes().size(), 8u);
    EXPECT_EQ(Faseringskeuzes()[7].first, "3:30");
    EXPECT_EQ(Faseringskeuzes()[7].second, 7);
}

TEST(Model, DisplayTextsOutsideTheTableAreEmpty) {
    TProject project;
    project.Bevestig(rekenmethode::Nen6089, 1, 2);
    TTrapVerdDefinitie& v = project.Gebouw().TrappenhuisDefinitie(0).Verdieping(1);
    v.SetScheidingsType(2);
    EXPECT_EQ(v.ScheidingsTypeTekst(), "R200 + B30");
    // The model refuses a value past the table; the lookup stays safe for one all the same.
    EXPECT_THROW(v.SetScheidingsType(7), EBuitenBereik);
    EXPECT_EQ(v.ScheidingsTypeTekst(), "R200 + B30");
    EXPECT_EQ(EnumTekst(ScheidingsTypeTeksten, 7), "");
    EXPECT_EQ(project.Gebouw().TrappenhuisDefinitie(0).HoogteVerschilTrapTekst(), "> 1");
    EXPECT_EQ(project.Gebouw().TrappenhuisDefinitie(0).MaxOntruimingstijdStappen(), 30);
    // With two floors, index 5 does not exist. Reading a floor name outside the list gives an
    // empty text, whereas SetVerdiepingsnaam refuses such an index.
    EXPECT_EQ(project.Gebouw().Verdiepingsnaam(5), "");
}

TEST(Ansi, EveryByteSurvivesARoundTrip) {
    std::string alle;
    // The counter is an int because a one-byte type could never reach 256 and the loop would not
    // end. Byte 0 is included, so the conversions must go by the length of the string and not stop
    // at a terminator.
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    EXPECT_EQ(Utf8NaarAnsi(AnsiNaarUtf8(alle)), alle);
    EXPECT_TRUE(IsAnsiTekst(AnsiNaarUtf8(alle)));
    EXPECT_EQ(AnsiNaarUtf8("Be\xEFnvloed \x80"), "Beïnvloed €");
    EXPECT_EQ(Utf8NaarAnsi("Ministeriële €"), "Ministeri\xEB" "le \x80");
    // One question mark for each character that has no ANSI byte, not for each UTF-8 byte: these
    // two characters take six bytes and give two marks.
    EXPECT_EQ(Utf8NaarAnsi("日本"), "??");
    EXPECT_FALSE(IsAnsiTekst("Ω"));
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(Utf8NaarAnsi("a\xFF" "b"), "a?b"); // stray byte in a model text
}

namespace {

// The message of the model's refusal, or "accepted".
std::string Weigering(const std::function<void()>& actie) {
    // Only the core's own error is turned into text. Any other exception passes through and fails
    // the calling test, so "accepted" means that the action ended without throwing.
    try {
        actie();
    } catch (const EZelkFout& fout) {
        return fout.what();
    }
    return "accepted";
}

} // namespace

// Whatever the model holds, the project file must be able to carry back: a value the reader
// would refuse never gets in. Each refusal leaves the project exactly as it was.
TEST(Model, RefusesValuesThatTheProjectFileCannotCarry) {
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 1, 2);
    TGebouw& gebouw = project.Gebouw();
    // These references are used by all the actions below. They remain usable because no stairwell,
    // floor or scenario is added or removed in this test.
    TTrappenhuisDefinitie& d = gebouw.TrappenhuisDefinitie(0);
    TTrapVerdDefinitie& f = d.Verdieping(1);
    TTrappenhuis& t = gebouw.Scenario(0).Trappenhuis(0);
    TTrappenhuisVerdieping& s = t.Verdieping(1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double oneindig = std::numeric_limits<double>::infinity();
    struct Geval {
        std::function<void()> actie;
        std::string bericht;
    };
    const std::vector<Geval> gevallen{
        {[&] { s.SetAantPers(15000); }, "Ongeldige waarde 15000 voor AantPers (toegestaan: 0 tot en met 9999)"},
        {[&] { s.SetAantPers(10000); }, "Ongeldige waarde 10000 voor AantPers (toegestaan: 0 tot en met 9999)"},
        {[&] { s.SetAantPers(-1); }, "Ongeldige waarde -1 voor AantPers (toegestaan: 0 tot en met 9999)"},
        {[&] { s.SetStatus(3); }, "Ongeldige waarde 3 voor Status (toegestaan: 0 tot en met 2)"},
        {[&] { s.SchrijfVoldoetAanNorm(3); },
         "Ongeldige waarde 3 voor VoldoetAanNorm (toegestaan: 0 tot en met 2)"},
        {[&] { t.SetFaseringstijd(8); }, "Ongeldige waarde 8 voor Faseringstijd (toegestaan: 0 tot en met 7)"},
        {[&] { t.SchrijfVoldoetAanNorm(255); },
         "Ongeldige waarde 255 voor VoldoetAanNorm (toegestaan: 0 tot en met 2)"},
        {[&] { f.SetScheidingsType(3); }, "Ongeldige waarde 3 voor ScheidingsType (toegestaan: 0 tot en met 2)"},
        {[&] { f.SetEnkeleDeur(2); }, "Ongeldige waarde 2 voor EnkeleDeur (toegestaan: 0 tot en met 1)"},
        {[&] { f.SetOpeningshoek(2); }, "Ongeldige waarde 2 voor Openingshoek (toegestaan: 0 tot en met 1)"},
        {[&] { f.SetBijeenkomstFunctie(2); },
         "Ongeldige waarde 2 voor BijeenkomstFunctie (toegestaan: 0 tot en met 1)"},
        {[&] { d.SetToetsMaxOntrTijd(3); },
         "Ongeldige waarde 3 voor ToetsMaxOntrTijd (toegestaan: 0 tot en met 2)"},
        {[&] { d.SetBBKolomAB(2); }, "Ongeldige waarde 2 voor BBKolomAB (toegestaan: 0 tot en met 1)"},
        {[&] { d.SetHoogteVerschilTrap(2); },
         "Ongeldige waarde 2 voor HoogteVerschilTrap (toegestaan: 0 tot en met 1)"},
        {[&] { d.SetEnkeleDeurUitgang(2); },
         "Ongeldige waarde 2 voor EnkeleDeurUitgang (toegestaan: 0 tot en met 1)"},
        {[&] { d.SetOpeningshoekUitgang(2); },
         "Ongeldige waarde 2 voor OpeningshoekUitgang (toegestaan: 0 tot en met 1)"},
        {[&] { project.Projectgegevens().SetRekenMethode(2); },
         "Ongeldige waarde 2 voor RekenMethode (toegestaan: 0 tot en met 1)"},
        // A real the file cannot carry would come back as 0.
        {[&] { f.SetDeurbreedte(nan); }, "Ongeldige waarde nan voor Deurbreedte"},
        {[&] { f.SetTrapbreedte(oneindig); }, "Ongeldige waarde inf voor Trapbreedte"},
        {[&] { f.SetAantrede(-oneindig); }, "Ongeldige waarde -inf voor Aantrede"},
        {[&] { f.SetOppBovenBordes(std::numeric_limits<double>::max()); },
         "Ongeldige waarde 1.79769e+308 voor OppBovenBordes"},
        {[&] { f.SetOppMiddenBordes(nan); }, "Ongeldige waarde nan voor OppMiddenBordes"},
        {[&] { d.SetDeurbrUitg(nan); }, "Ongeldige waarde nan voor DeurbrUitg"},
        {[&] { d.SetOppVloerTrappenh(oneindig); }, "Ongeldige waarde inf voor OppVloerTrappenh"},
        {[&] { gebouw.SetAantalVerdiepingen(3); },
         "Het aantal verdiepingen van een ingedeeld gebouw kan niet veranderen"},
    };
    for (const Geval& geval : gevallen) {
        project.WisGewijzigd();
        const std::string bericht = Weigering(geval.actie);
        // Compares only as much of the message as the case gives, so the cases for reals can leave
        // out what follows the field name. An action that is wrongly accepted still fails, since
        // "accepted" matches none of the expected beginnings.
        EXPECT_EQ(bericht.substr(0, geval.bericht.size()), geval.bericht);
        EXPECT_FALSE(project.IsGewijzigd()) << geval.bericht;
    }
    // Samples of the fields attacked above: they still hold their defaults, so a refused value was
    // not stored before the check.
    EXPECT_EQ(s.AantPers(), 0);
    EXPECT_EQ(f.Deurbreedte(), 0.9);
    EXPECT_EQ(d.EnkeleDeurUitgang(), 0);
    EXPECT_EQ(project.Projectgegevens().RekenMethode(), rekenmethode::Bbl);

    // The limits themselves are values like any other.
    EXPECT_EQ(Weigering([&] { s.SetAantPers(projectgrenzen::MaxPersonen); }), "accepted");
    EXPECT_EQ(Weigering([&] { s.SetAantPers(0); }), "accepted");
    EXPECT_EQ(Weigering([&] { t.SetFaseringstijd(7); }), "accepted");
    // The range for reals is symmetric and includes its limits; negative sizes are not refused at
    // this level.
    EXPECT_EQ(Weigering([&] { f.SetDeurbreedte(-projectgrenzen::MaxReeel); }), "accepted");
    // The smallest positive double. Only size, infinity and NaN are grounds for refusal, not
    // closeness to zero.
    EXPECT_EQ(Weigering([&] { f.SetOppMiddenBordes(4.9e-324); }), "accepted");
}

// Positions outside a list and counts beyond the limits are refused with the core's error,
// before anything changes (SetVerdiepingsnaam(-1) used to write before the list).
TEST(Model, StructuralOperationsRefuseBadPositionsAndCounts) {
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 2, 3);
    TGebouw& gebouw = project.Gebouw();
    gebouw.VoegScenarioToe();
    // Taken after the second scenario has been added, since index 1 does not exist before that.
    TScenario& scenario = gebouw.Scenario(1);
    struct Geval {
        std::function<void()> actie;
        std::string bericht;
    };
    // Inserting and removing have different ranges. With two stairwells an insertion may go at 0,
    // 1 or 2, where 2 means at the end, while a removal may only name 0 or 1. That is why 3 is the
    // first bad place to insert and 2 the first bad index to remove.
    const std::vector<Geval> gevallen{
        {[&] { gebouw.SetVerdiepingsnaam(-1, "x"); },
         "Index -1 van Verdiepingsnamen buiten bereik (3 aanwezig)"},
        {[&] { gebouw.SetVerdiepingsnaam(3, "x"); },
         "Index 3 van Verdiepingsnamen buiten bereik (3 aanwezig)"},
        {[&] { gebouw.VoegTrappenhuisIn(-1); },
         "Ongeldige waarde -1 voor de plaats van een nieuw trappenhuis (toegestaan: 0 tot en met 2)"},
        {[&] { gebouw.VoegTrappenhuisIn(3); },
         "Ongeldige waarde 3 voor de plaats van een nieuw trappenhuis (toegestaan: 0 tot en met 2)"},
        {[&] { gebouw.VerwijderTrappenhuis(-1); },
         "Index -1 van Trappenhuizen buiten bereik (2 aanwezig)"},
        {[&] { gebouw.VerwijderTrappenhuis(2); },
         "Index 2 van Trappenhuizen buiten bereik (2 aanwezig)"},
        {[&] { gebouw.VerwijderScenario(-1); }, "Index -1 van Scenarios buiten bereik (2 aanwezig)"},
        {[&] { gebouw.VerwijderScenario(2); }, "Index 2 van Scenarios buiten bereik (2 aanwezig)"},
        {[&] { scenario.VerwijderTrappenhuis(7); },
         "Index 7 van Trappenhuizen buiten bereik (2 aanwezig)"},
        // A scenario moves only after its building.
        {[&] { scenario.VoegTrappenhuisIn(0); },
         "Een scenario heeft niet meer trappenhuizen dan zijn gebouw"},
        {[&] { scenario.VerwijderTrappenhuis(0); },
         "Een scenario heeft niet minder trappenhuizen dan zijn gebouw"},
        {[&] { gebouw.MaakIndeling(1, 2); }, "Het gebouw is al ingedeeld"},
        {[&] { project.Bevestig(rekenmethode::Bbl, 1, 2); }, "Het gebouw is al ingedeeld"},
    };
    for (const Geval& geval : gevallen) {
        project.WisGewijzigd();
        EXPECT_EQ(Weigering(geval.actie), geval.bericht);
        EXPECT_FALSE(project.IsGewijzigd()) << geval.bericht;
    }
    EXPECT_EQ(gebouw.AantalTrappenhuizen(), 2);
    EXPECT_EQ(gebouw.AantalScenarios(), 2);
    EXPECT_EQ(scenario.AantalTrappenhuizen(), 2);
    EXPECT_EQ(gebouw.Verdiepingsnamen(),
              (std::vector<std::string>{"Begane grond", "Verdieping 1", "Verdieping 2"}));

    // The last stairwell and the last scenario stay.
    gebouw.VerwijderTrappenhuis(0);
    // Both scenarios follow the building from two stairwells to one. Before the building shrank,
    // this same call was refused in the table above.
    scenario.VerwijderTrappenhuis(0);
    gebouw.Scenario(0).VerwijderTrappenhuis(0);
    // This destroys the scenario that the reference above points to, so it may not be used from
    // here on.
    gebouw.VerwijderScenario(1);
    EXPECT_EQ(Weigering([&] { gebouw.VerwijderTrappenhuis(0); }),
              "Een gebouw houdt minstens 1 trappenhuis");
    EXPECT_EQ(Weigering([&] { gebouw.VerwijderScenario(0); }),
              "Een gebouw houdt minstens 1 scenario");
    EXPECT_EQ(gebouw.AantalTrappenhuizen(), 1);
    EXPECT_EQ(gebouw.AantalScenarios(), 1);
}

TEST(Model, AnUnconfirmedBuildingTakesNoStairwellsScenariosOrBadCounts) {
    TProject project;
    TGebouw& gebouw = project.Gebouw();
    EXPECT_FALSE(gebouw.KanTrappenhuisToevoegen());
    EXPECT_EQ(Weigering([&] { gebouw.VoegTrappenhuisIn(0); }),
              "Een onbevestigd gebouw heeft geen trappenhuizen");
    EXPECT_EQ(Weigering([&] { gebouw.VoegScenarioToe(); }),
              "Een onbevestigd gebouw heeft geen scenario's");
    // Before confirmation the floor count may be anything from 0 to 100; the minimum of 2 applies
    // only when Bevestig lays out the building, as the cases below show.
    EXPECT_EQ(Weigering([&] { gebouw.SetAantalVerdiepingen(101); }),
              "Ongeldige waarde 101 voor AantalVerdiepingen (toegestaan: 0 tot en met 100)");
    const std::vector<std::tuple<std::uint8_t, int, int, std::string>> gevallen{
        {rekenmethode::Bbl, 0, 2, "Ongeldige waarde 0 voor AantalTrappenhuizen (toegestaan: 1 tot en met 100)"},
        {rekenmethode::Bbl, 101, 2,
         "Ongeldige waarde 101 voor AantalTrappenhuizen (toegestaan: 1 tot en met 100)"},
        {rekenmethode::Bbl, 1, 1, "Ongeldige waarde 1 voor AantalVerdiepingen (toegestaan: 2 tot en met 100)"},
        {rekenmethode::Bbl, 1, 101, "Ongeldige waarde 101 voor AantalVerdiepingen (toegestaan: 2 tot en met 100)"},
        {2, 1, 2, "Ongeldige waarde 2 voor RekenMethode (toegestaan: 0 tot en met 1)"},
    };
    for (const auto& [methode, trappenhuizen, lagen, bericht] : gevallen) {
        // The same project serves all cases: a refused Bevestig leaves it unconfirmed and empty,
        // so that the next attempt starts from the same state.
        EXPECT_EQ(Weigering([&] { project.Bevestig(methode, trappenhuizen, lagen); }), bericht);
        EXPECT_FALSE(project.Bevestigd()) << bericht;
        EXPECT_EQ(gebouw.AantalTrappenhuizen(), 0);
        EXPECT_FALSE(project.IsGewijzigd()) << bericht;
    }
    // Both maxima together are allowed. It also shows that the refusals left nothing behind,
    // because a building that is already laid out would refuse a second Bevestig.
    EXPECT_EQ(Weigering([&] { project.Bevestig(rekenmethode::Nen6089, 100, 100); }), "accepted");
}

// "Trappenhuis toevoegen" stops at the most stairwells a file can carry; the window asks
// KanTrappenhuisToevoegen to switch the action off there.
TEST(Model, StairwellsStopAtTheMaximum) {
    TProject project;
    // One below the maximum, so that a single insertion reaches the limit of 100.
    project.Bevestig(rekenmethode::Bbl, projectgrenzen::MaxTrappenhuizen - 1, 2);
    TGebouw& gebouw = project.Gebouw();
    ASSERT_TRUE(gebouw.KanTrappenhuisToevoegen());
    gebouw.VoegTrappenhuisIn(0);
    gebouw.Scenario(0).VoegTrappenhuisIn(0);
    EXPECT_EQ(gebouw.AantalTrappenhuizen(), 100);
    EXPECT_FALSE(gebouw.KanTrappenhuisToevoegen());
    project.WisGewijzigd();
    // With 100 stairwells, position 100 is a valid place at the end, so it is the count that
    // causes this refusal and not the position.
    EXPECT_EQ(Weigering([&] { gebouw.VoegTrappenhuisIn(100); }),
              "Een gebouw heeft hoogstens 100 trappenhuizen");
    // The scenario has its own ground for refusing: it already has as many stairwells as its
    // building, and that rule holds at any count.
    EXPECT_EQ(Weigering([&] { gebouw.Scenario(0).VoegTrappenhuisIn(100); }),
              "Een scenario heeft niet meer trappenhuizen dan zijn gebouw");
    EXPECT_EQ(gebouw.AantalTrappenhuizen(), 100);
    EXPECT_FALSE(project.IsGewijzigd());
    // Room again after a removal.
    gebouw.VerwijderTrappenhuis(5);
    // The answer depends on the building's own count, now 99; the scenario has not followed the
    // removal here and still has 100.
    EXPECT_TRUE(gebouw.KanTrappenhuisToevoegen());
}
