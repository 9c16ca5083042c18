/*
 * Checks that a project saved as text or binary comes back the same, and that damaged files are
 * refused with a message that names the item. VulProject fills a project with telling values,
 * saving turns it into bytes, and the tests edit those bytes as plain text and load them again
 * through LaadBytes or FoutBijLaden. VerwachtGelijk does the comparing for the round trips. The
 * fixtures fix the user name and the clock, because saving a changed project stamps it with both.
 * Many replacements lean on the exact values from VulProject and on the order of the items, so a
 * change there can break other cases.
 */
#include "persistence/Projectbestand.h"
#include "TijdelijkeMap.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "support/TestPlatform.h"

#include <functional>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// Every field of the file layout with a value unlike its default, so that a field that is not
// written or not read back shows up as a difference.
void VulProject(TProject& project, std::uint8_t methode) {
    // Has to come first, because it creates the two stairwells and three floors that the loops
    // below fill, along with the first scenario.
    project.Bevestig(methode, 2, 3);
    TProjectgegevens& g = project.Projectgegevens();
    // With an equals sign inside the value, the line in the file holds two of them; the second has
    // to stay part of the text.
    g.SetOmschrijving("Kantoor \"De Brug\" = nieuwbouw");
    g.SetProjNummer("P-2024/17");
    g.SetOmschrBouwwerk("Kantoorgebouw met café");
    g.SetStraatHuisnr("Brugstraat 12a");
    g.SetPostcode("1234 AB");
    g.SetPlaats("Leeuwarden");
    // The blanks at both ends have to survive, so a reader that trims its values fails on this
    // field.
    g.SetRedenWijziging("  ruimte voor en achter  ");
    g.SetOverigeInfo("regel één\nregel twee met € teken\n");
    g.GecreeerdDoor = "maker";
    g.GecreeerdOp = "1-2-2023 9:05:00";
    TGebouw& gebouw = project.Gebouw();
    // The long dash is the single byte 0x97 in the file;
    // ShortFloorNameListLoadsExactlyTheStoredNames searches for it in that form.
    gebouw.SetVerdiepingsnaam(1, "Eerste — verdieping");
    for (int t = 0; t < gebouw.AantalTrappenhuizen(); ++t) {
        TTrappenhuisDefinitie& d = gebouw.TrappenhuisDefinitie(t);
        d.SetNaam("Trap " + std::to_string(t + 10));
        d.SetDeurbrUitg(1.25 + t);
        d.SetOppVloerTrappenh(7.5);
        d.SetToetsMaxOntrTijd(static_cast<std::uint8_t>(t + 1));
        d.SetBBKolomAB(0);
        d.SetHoogteVerschilTrap(0);
        for (int v = 0; v < d.AantalVerdiepingen(); ++v) {
            TTrapVerdDefinitie& f = d.Verdieping(v);
            // A width of its own for each floor, so that a test can aim at a floor by its value:
            // 0.95 stands on floor 1. The array has three entries, so this function cannot fill a
            // building with more than three floors.
            f.SetDeurbreedte(std::array{0.85, 0.95, 1.05}[static_cast<size_t>(v)]);
            f.SetTrapbreedte(1.2 + t);
            f.SetAantrede(1.15);
            f.SetOppBovenBordes(4.25);
            f.SetOppMiddenBordes(2.67);
            // Gives 16 on the ground floor and 17 on floor 1. The damage cases replace 17, because
            // the ground floor's number of treads is taken as it stands.
            f.SetAantalTreden(16 + v);
            f.SetScheidingsType(static_cast<std::uint8_t>(v % 3));
            f.SetEnkeleDeur(1);
            f.SetOpeningshoek(1);
            f.SetBijeenkomstFunctie(v == 2 ? 1 : 0);
        }
    }
    TScenario& tweede = gebouw.VoegScenarioToe();
    tweede.SetBrandlocatie("Keuken, 2e verdieping");
    tweede.SetBeschrScenario("Brand in de keuken.\nRook in trappenhuis 1.");
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        TScenario& scenario = gebouw.Scenario(s);
        for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
            TTrappenhuis& th = scenario.Trappenhuis(t);
            // Gives 1 and 2 in the first scenario and 4 and 5 in the second: different for each
            // stairwell and within the highest value that loads, 7.
            th.SetFaseringstijd(static_cast<std::uint8_t>(s * 3 + t + 1));
            th.SchrijfVoldoetAanNorm(static_cast<std::uint8_t>((s + t) % 3));
            for (int v = 0; v < th.AantalVerdiepingen(); ++v) {
                TTrappenhuisVerdieping& tv = th.Verdieping(v);
                // Scenario, stairwell and floor each get a decimal digit, so mixed-up cells show:
                // scenario 1, stairwell 1, floor 2 gives 112. Only the very first cell is 0, which
                // the replacements of "AantPers=0" rely on.
                tv.SetAantPers(10 * s + 100 * t + v);
                tv.SetStatus(static_cast<std::uint8_t>((s + v) % 3));
                // Gives -1, 6 and 13, so that a negative number makes the round trip too.
                tv.SchrijfResWachttijd(v * 7 - 1);
                tv.SchrijfVoldoetAanNorm(static_cast<std::uint8_t>(2 - v % 3));
            }
        }
    }
}

// Replaces the first occurrence only. A text that is not found throws, since otherwise a case
// could pass on a file that was never altered.
std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
    const std::size_t p = tekst.find(oud);
    if (p == std::string::npos)
        throw std::runtime_error("not in the file: " + oud);
    return tekst.replace(p, oud.size(), nieuw);
}

// Makes a fresh project for each load, because ReadFrom refuses one that is already in use. Errors
// go through to the caller.
std::unique_ptr<TProject> LaadBytes(const std::string& bytes) {
    auto project = std::make_unique<TProject>();
    ReadFrom(*project, *TReaderFactory::CreateTextReaderFromBytes(bytes));
    return project;
}

// Turns the outcome into one string to compare: the message of the EZelkFout, or "loaded" if
// nothing was thrown. Other exceptions pass through and fail the test.
std::string FoutBijLaden(const std::string& bytes) {
    try {
        LaadBytes(bytes);
    } catch (const EZelkFout& fout) {
        return fout.what();
    }
    return "loaded";
}

} // namespace

// Compares every field that the file carries.
void VerwachtGelijk(const TProject& a, const TProject& b) {
    EXPECT_EQ(a.Bevestigd(), b.Bevestigd());
    const TProjectgegevens& ga = a.Projectgegevens();
    const TProjectgegevens& gb = b.Projectgegevens();
    EXPECT_EQ(ga.Omschrijving(), gb.Omschrijving());
    EXPECT_EQ(ga.ProjNummer(), gb.ProjNummer());
    EXPECT_EQ(ga.OmschrBouwwerk(), gb.OmschrBouwwerk());
    EXPECT_EQ(ga.StraatHuisnr(), gb.StraatHuisnr());
    EXPECT_EQ(ga.Postcode(), gb.Postcode());
    EXPECT_EQ(ga.Plaats(), gb.Plaats());
    EXPECT_EQ(ga.GecreeerdDoor, gb.GecreeerdDoor);
    EXPECT_EQ(ga.GecreeerdOp, gb.GecreeerdOp);
    EXPECT_EQ(ga.LaatstGewijzigdDoor, gb.LaatstGewijzigdDoor);
    EXPECT_EQ(ga.LaatstGewijzigdOp, gb.LaatstGewijzigdOp);
    EXPECT_EQ(ga.RedenWijziging(), gb.RedenWijziging());
    EXPECT_EQ(ga.RekenMethode(), gb.RekenMethode());
    EXPECT_EQ(ga.OverigeInfo(), gb.OverigeInfo());
    const TGebouw& x = a.Gebouw();
    const TGebouw& y = b.Gebouw();
    EXPECT_EQ(x.AantalVerdiepingen(), y.AantalVerdiepingen());
    EXPECT_EQ(x.Verdiepingsnamen(), y.Verdiepingsnamen());
    // The counts use ASSERT, since the loops index both projects by the count of the first and
    // would run past the end of a shorter second one. A failure leaves only this function; the
    // test that called it goes on.
    ASSERT_EQ(x.AantalTrappenhuizen(), y.AantalTrappenhuizen());
    for (int t = 0; t < x.AantalTrappenhuizen(); ++t) {
        const TTrappenhuisDefinitie& p = x.TrappenhuisDefinitie(t);
        const TTrappenhuisDefinitie& q = y.TrappenhuisDefinitie(t);
        EXPECT_EQ(p.Naam(), q.Naam());
        // Reals are compared exactly, without a tolerance: the number in the file has to give back
        // the same double.
        EXPECT_EQ(p.DeurbrUitg(), q.DeurbrUitg());
        EXPECT_EQ(p.OppVloerTrappenh(), q.OppVloerTrappenh());
        EXPECT_EQ(p.ToetsMaxOntrTijd(), q.ToetsMaxOntrTijd());
        EXPECT_EQ(p.BBKolomAB(), q.BBKolomAB());
        EXPECT_EQ(p.HoogteVerschilTrap(), q.HoogteVerschilTrap());
        EXPECT_EQ(p.EnkeleDeurUitgang(), q.EnkeleDeurUitgang());
        EXPECT_EQ(p.OpeningshoekUitgang(), q.OpeningshoekUitgang());
        ASSERT_EQ(p.AantalVerdiepingen(), q.AantalVerdiepingen());
        for (int v = 0; v < p.AantalVerdiepingen(); ++v) {
            const TTrapVerdDefinitie& f = p.Verdieping(v);
            const TTrapVerdDefinitie& h = q.Verdieping(v);
            EXPECT_EQ(f.Deurbreedte(), h.Deurbreedte());
            EXPECT_EQ(f.Trapbreedte(), h.Trapbreedte());
            EXPECT_EQ(f.Aantrede(), h.Aantrede());
            EXPECT_EQ(f.OppBovenBordes(), h.OppBovenBordes());
            EXPECT_EQ(f.OppMiddenBordes(), h.OppMiddenBordes());
            EXPECT_EQ(f.AantalTreden(), h.AantalTreden());
            EXPECT_EQ(f.ScheidingsType(), h.ScheidingsType());
            EXPECT_EQ(f.EnkeleDeur(), h.EnkeleDeur());
            EXPECT_EQ(f.Openingshoek(), h.Openingshoek());
            EXPECT_EQ(f.BijeenkomstFunctie(), h.BijeenkomstFunctie());
            EXPECT_EQ(f.IsBeganeGrond(), h.IsBeganeGrond());
        }
    }
    ASSERT_EQ(x.AantalScenarios(), y.AantalScenarios());
    for (int s = 0; s < x.AantalScenarios(); ++s) {
        const TScenario& p = x.Scenario(s);
        const TScenario& q = y.Scenario(s);
        EXPECT_EQ(p.Naam(), q.Naam());
        EXPECT_EQ(p.Brandlocatie(), q.Brandlocatie());
        EXPECT_EQ(p.BeschrScenario(), q.BeschrScenario());
        ASSERT_EQ(p.AantalTrappenhuizen(), q.AantalTrappenhuizen());
        for (int t = 0; t < p.AantalTrappenhuizen(); ++t) {
            const TTrappenhuis& m = p.Trappenhuis(t);
            const TTrappenhuis& n = q.Trappenhuis(t);
            EXPECT_EQ(m.Faseringstijd(), n.Faseringstijd());
            EXPECT_EQ(m.VoldoetAanNorm(), n.VoldoetAanNorm());
            ASSERT_EQ(m.AantalVerdiepingen(), n.AantalVerdiepingen());
            for (int v = 0; v < m.AantalVerdiepingen(); ++v) {
                EXPECT_EQ(m.Verdieping(v).AantPers(), n.Verdieping(v).AantPers());
                EXPECT_EQ(m.Verdieping(v).Status(), n.Verdieping(v).Status());
                EXPECT_EQ(m.Verdieping(v).ResWachttijd(), n.Verdieping(v).ResWachttijd());
                EXPECT_EQ(m.Verdieping(v).VoldoetAanNorm(), n.Verdieping(v).VoldoetAanNorm());
            }
        }
    }
}

// The parameter is the calculation method that VulProject passes to Bevestig. It is stored in the
// file as a text, so both methods need their own round trip.
class Projectbestand : public ::testing::TestWithParam<std::uint8_t> {
protected:
    // The user name and the time that end up in the stamps. A fixed time keeps the saved bytes
    // independent of the moment the test runs.
    MetTestPlatform m_platform{"tester", 1700000000};
    TijdelijkeMap m_map;
};

TEST_P(Projectbestand, FullProjectRoundTripsEveryFieldAndIsUnchangedAfterwards) {
    TProject origineel;
    VulProject(origineel, GetParam());
    const std::string bestand = m_map.Bestand("project.zlk");
    // Saving stamps the project in memory as well as the file: VulProject does not set
    // LaatstGewijzigdDoor and LaatstGewijzigdOp, yet they have to match the loaded ones below.
    origineel.SaveToFile(bestand);
    EXPECT_FALSE(origineel.IsGewijzigd());

    TProject geladen;
    geladen.LoadFromFile(bestand);
    EXPECT_FALSE(geladen.IsGewijzigd());
    VerwachtGelijk(origineel, geladen);

    // Saving what was loaded gives the same bytes: nothing is lost or reformatted.
    const std::string opnieuw = m_map.Bestand("opnieuw.zlk");
    // Comparing the bytes also catches what VerwachtGelijk cannot see, such as the order of the
    // items, the notation of numbers and the line ends.
    geladen.SaveToFile(opnieuw);
    EXPECT_EQ(LeesBytes(opnieuw), LeesBytes(bestand));
}

INSTANTIATE_TEST_SUITE_P(BeideMethoden, Projectbestand,
                         ::testing::Values(rekenmethode::Nen6089, rekenmethode::Bbl));

class ProjectbestandGeval : public ::testing::Test {
protected:
    // A confirmed project of 3 floors, 2 stairwells and 2 scenarios as saved, in file bytes.
    std::string Opgeslagen(std::uint8_t methode = rekenmethode::Bbl,
                           const std::function<void(TProject&)>& wijzig = {}) {
        TProject project;
        VulProject(project, methode);
        // Runs after the filling, so a test can override what VulProject has set. The default is
        // an empty function, which may not be called.
        if (wijzig)
            wijzig(project);
        // The bytes come from a real save and are read back raw, so replacements have to use the
        // file's own encoding and \r\n line ends. A next call overwrites p.zlk.
        project.SaveToFile(m_map.Bestand("p.zlk"));
        return LeesBytes(m_map.Bestand("p.zlk"));
    }

    MetTestPlatform m_platform{"tester", 1700000000};
    TijdelijkeMap m_map;
};

TEST_F(ProjectbestandGeval, NewProjectSavesTheMinimalLayoutAndLoadsBackUnchanged) {
    TProject nieuw;
    // Fixed dates allow the expected text to be written out in full. The save below keeps them: if
    // a new project counted as changed, LaatstGewijzigdOp would become the time of the test
    // platform.
    nieuw.Projectgegevens().GecreeerdOp = "1-1-2024 9:00:00";
    nieuw.Projectgegevens().LaatstGewijzigdOp = "1-1-2024 9:00:00";
    const std::string bestand = m_map.Bestand("nieuw.zlk");
    nieuw.SaveToFile(bestand);
    EXPECT_EQ(LeesBytes(bestand),
              "FileId=Zelk\r\nVersie=1.00\r\nBevestigd=FALSE\r\n"
              "StartSection=Projectgegevens\r\n  SectionId=\r\n  EndSectionLine=00000020\r\n"
              "  Omschrijving=\r\n  ProjNummer=\r\n  OmschrBouwwerk=\r\n  StraatHuisnr=\r\n"
              "  Postcode=\r\n  Plaats=\r\n  GecreeerdDoor=tester\r\n"
              "  GecreeerdOp=1-1-2024 9:00:00\r\n  LaatstGewijzigdDoor=tester\r\n"
              "  LaatstGewijzigdOp=1-1-2024 9:00:00\r\n  RedenWijziging=\r\n"
              "  RekenMethode=Besluit bouwwerken leefomgeving, art. 4.81\r\n"
              "  OverigeInfo_Count=0\r\nEndSection=20\r\n"
              "StartSection=Gebouwgegevens\r\n  SectionId=\r\n  EndSectionLine=00000028\r\n"
              "  AantalVerdiepingen=0\r\n  AantalTrappenhuizen=0\r\n  AantalScenarios=0\r\n"
              "  Verdiepingsnamen_Count=0\r\nEndSection=28\r\n");
    TProject geladen;
    geladen.LoadFromFile(bestand);
    EXPECT_FALSE(geladen.IsGewijzigd());
    VerwachtGelijk(nieuw, geladen);
}

TEST_F(ProjectbestandGeval, SavingStampsOnlyAChangedProject) {
    TProject project;
    // Confirming counts as a change, so the first save puts the stamp of "tester" on the project.
    project.Bevestig(rekenmethode::Bbl, 1, 2);
    const std::string bestand = m_map.Bestand("p.zlk");
    project.SaveToFile(bestand);
    const std::string eersteOp = project.Projectgegevens().LaatstGewijzigdOp;
    EXPECT_EQ(project.Projectgegevens().LaatstGewijzigdDoor, "tester");

    // Another user, a day later: saving without changes keeps the stamp...
    InstalleerPlatformFeiten(std::make_shared<TestPlatformFeiten>("ander", 1700000000 + 86400));
    // Has to follow the installation of the new facts, so that the name read is "ander" and not
    // still "tester".
    LeesGebruikersnaam();
    project.SaveToFile(bestand);
    EXPECT_EQ(project.Projectgegevens().LaatstGewijzigdDoor, "tester");
    EXPECT_EQ(project.Projectgegevens().LaatstGewijzigdOp, eersteOp);

    // ...changing only a phasing time stamps it and leaves nothing changed afterwards.
    project.Gebouw().Scenario(0).Trappenhuis(0).SetFaseringstijd(3);
    // An ASSERT, because the checks on the new stamp mean nothing if the phasing time did not
    // register as a change.
    ASSERT_TRUE(project.IsGewijzigd());
    project.SaveToFile(bestand);
    EXPECT_FALSE(project.IsGewijzigd());
    EXPECT_EQ(project.Projectgegevens().LaatstGewijzigdDoor, "ander");
    EXPECT_NE(project.Projectgegevens().LaatstGewijzigdOp, eersteOp);
    // Opened again to see that the stamp went into the file and not only into the project in
    // memory.
    EXPECT_EQ(OpenProject(bestand)->Projectgegevens().LaatstGewijzigdDoor, "ander");
}

TEST_F(ProjectbestandGeval, OlderLayoutLoadsWithTheStandardAndDerivedFields) {
    // The stored file lacks fields that the current layout has. Loading fills them in, and that
    // may not mark the project as changed, or opening an old file would already ask for a save.
    auto project = OpenProject(Testdata("oude-indeling.zlk"));
    EXPECT_FALSE(project->IsGewijzigd());
    EXPECT_EQ(project->Projectgegevens().RekenMethode(), rekenmethode::Nen6089);
    EXPECT_EQ(project->Projectgegevens().Omschrijving(), "Woongebouw De Linde");
    EXPECT_EQ(project->Projectgegevens().LaatstGewijzigdOp, "2-4-2011 16:40:10");
    const TGebouw& gebouw = project->Gebouw();
    ASSERT_EQ(gebouw.AantalTrappenhuizen(), 2);
    ASSERT_EQ(gebouw.AantalVerdiepingen(), 3);
    for (int t = 0; t < 2; ++t) {
        const TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        EXPECT_EQ(definitie.HoogteVerschilTrap(), 1);
        for (int v = 0; v < 3; ++v) {
            const TTrapVerdDefinitie& f = definitie.Verdieping(v);
            // The tread width is derived from the stair width of the same floor, so the 1.3 and
            // 0.95 checked below are the stair widths of those floors.
            EXPECT_EQ(f.Aantrede(), f.Trapbreedte());
            EXPECT_EQ(f.BijeenkomstFunctie(), 0);
            EXPECT_EQ(f.EnkeleDeur(), 0);
            EXPECT_EQ(f.Openingshoek(), 0);
        }
    }
    EXPECT_EQ(gebouw.TrappenhuisDefinitie(0).Verdieping(1).Aantrede(), 1.3);
    EXPECT_EQ(gebouw.TrappenhuisDefinitie(1).Verdieping(2).Aantrede(), 0.95);
    EXPECT_EQ(gebouw.TrappenhuisDefinitie(1).Verdieping(2).Deurbreedte(), 0.8);
    const TScenario& scenario = gebouw.Scenario(0);
    EXPECT_EQ(scenario.Brandlocatie(), "Trappenhuis 2, 2e verdieping");
    EXPECT_EQ(scenario.Trappenhuis(0).Verdieping(2).AantPers(), 25);
    EXPECT_EQ(scenario.Trappenhuis(0).Verdieping(2).Status(), status::Bedreigd);
    EXPECT_EQ(scenario.Trappenhuis(1).Faseringstijd(), 2);

    // Saved again it is a file of the current layout with the same content.
    const std::string bestand = m_map.Bestand("nu.zlk");
    project->SaveToFile(bestand);
    // A search with rfind from position 0 can match only at the very start, which makes this a
    // "starts with" test.
    EXPECT_EQ(LeesBytes(bestand).rfind("FileId=Zelk\r\n", 0), 0u);
    VerwachtGelijk(*project, *OpenProject(bestand));
}

TEST_F(ProjectbestandGeval, MethodTextSelectsTheMethodIgnoringCaseOfAToZ) {
    const std::string bestand = Opgeslagen();
    // The line that is written for the Bbl method, the default of Opgeslagen. With another default
    // Vervang would throw, as the line would not be in the file.
    const std::string regel = "RekenMethode=Besluit bouwwerken leefomgeving, art. 4.81";
    // A text that is not recognised as Bbl gives Nen6089 instead of an error, the empty text
    // included. 0xEB and 0xCB are the small and the capital ë; they are not folded together, so
    // the last text is not recognised. A hex escape runs on as long as hex digits follow, so the
    // character after it may not be one; the l ends it here.
    const std::vector<std::pair<std::string, std::uint8_t>> gevallen{
        {"ministeri\xEBle regeling 2012", rekenmethode::Bbl}, // Windows-1252 bytes, as in files
        {"Ministeri\xEBle Regeling 2012", rekenmethode::Bbl},
        {"BESLUIT BOUWWERKEN LEEFOMGEVING, ART. 4.81", rekenmethode::Bbl},
        {"NEN 6089 + C1:2012", rekenmethode::Nen6089},
        {"NPR 6080", rekenmethode::Nen6089},
        {"", rekenmethode::Nen6089},
        {"MINISTERI\xCBLE REGELING 2012", rekenmethode::Nen6089}, // only A to Z fold
    };
    for (const auto& [tekst, methode] : gevallen)
        EXPECT_EQ(LaadBytes(Vervang(bestand, regel, "RekenMethode=" + tekst))
                      ->Projectgegevens()
                      .RekenMethode(),
                  methode)
            << tekst;
}

TEST_F(ProjectbestandGeval, ShortFloorNameListLoadsExactlyTheStoredNames) {
    // The count goes from 3 to 1 and the lines of names 1 and 2 are removed, which leaves name 0.
    // AantalVerdiepingen stays 3, so the list ends up shorter than the building is high.
    const std::string bestand =
        Vervang(Opgeslagen(), "  Verdiepingsnamen_Count=3\r\n", "  Verdiepingsnamen_Count=1\r\n");
    const std::string kort =
        Vervang(Vervang(bestand, "  Verdiepingsnamen_1=Eerste \x97 verdieping\r\n", ""),
                "  Verdiepingsnamen_2=Verdieping 2\r\n", "");
    // Two lines fewer: the building's end line moves up by two.
    const std::size_t p = kort.rfind("EndSection=");
    // The 11 skips the text "EndSection=", and stoi stops at the line end. The building is the
    // last section here, so the last EndSection line is its own.
    const int eind = std::stoi(kort.substr(p + 11));
    // The first match is the right one: the other sections end on earlier lines, and a smaller
    // number cannot begin with this one. Those sections keep their end lines, because the removed
    // names come after them.
    std::string gecorrigeerd = Vervang(kort, "EndSection=" + std::to_string(eind),
                                       "EndSection=" + std::to_string(eind - 2));
    const std::size_t kop = gecorrigeerd.find("StartSection=Gebouwgegevens");
    char oud[32], nieuw[32];
    std::snprintf(oud, sizeof oud, "EndSectionLine=%08d", eind);
    std::snprintf(nieuw, sizeof nieuw, "EndSectionLine=%08d", eind - 2);
    // The search starts at the building's own head. Both numbers are printed in eight digits, so
    // the text keeps its length and no line moves.
    gecorrigeerd.replace(gecorrigeerd.find(oud, kop), std::strlen(oud), nieuw);

    auto project = LaadBytes(gecorrigeerd);
    EXPECT_EQ(project->Gebouw().Verdiepingsnamen(), std::vector<std::string>{"Begane grond"});
    // A floor without a stored name gives an empty text; no standard name is made up for it.
    EXPECT_EQ(project->Gebouw().Verdiepingsnaam(2), "");
    EXPECT_FALSE(project->IsGewijzigd());
}

// Every refusal names the line and the item, and says what was expected and what was found.
TEST_F(ProjectbestandGeval, DamagedFilesGiveAClearMessage) {
    const std::string bestand = Opgeslagen();
    // One replacement and a part of the message that has to come back. With `elders` set, the
    // message still has to begin with a line, but its number is not compared.
    struct Geval {
        std::string oud, nieuw, bericht;
        int keer = 1;        // which occurrence of `oud` is replaced
        bool elders = false; // the damage shows on a later line
    };
    // Limits are shown with a decimal comma, while the value that was found is repeated with the
    // point it has in the file.
    const std::string maat = "een waarde van 0,10 tot en met 9999,00";
    // 2147483648 is one more than a 32-bit integer holds and 1E309 lies beyond a double, so both
    // count as no number. The second OppMiddenBordes and Aantrede belong to floor 1, since those
    // of the ground floor are taken as they stand. The third AantTrapVerd comes after the two
    // stairwell definitions, in a scenario. The upper limit of AantalScenarios is left out of the
    // message, as it depends on the size of the file.
    const std::vector<Geval> gevallen{
        {"Plaats=Leeuwarden", "Plaatz=Leeuwarden",
         "(Plaats): verwacht werd het item Plaats, gevonden het item Plaatz"},
        {"StartSection=Gebouwgegevens", "StartSection=Gebouw",
         "verwacht werd het blok Gebouwgegevens, gevonden het blok 'Gebouw'"},
        {"Bevestigd=TRUE", "Bevestigd=FALSE",
         "(AantalTrappenhuizen): verwacht werd 0 (het gebouw is niet bevestigd), gevonden 2", 1,
         true},
        {"AantPers=0", "AantPers=abc", "(AantPers): verwacht werd een geheel getal, gevonden 'abc'"},
        {"AantPers=0", "AantPers=2147483648",
         "(AantPers): verwacht werd een geheel getal, gevonden '2147483648'"},
        {"AantPers=0", "AantPers=-1",
         "(AantPers): verwacht werd een waarde van 0 tot en met 9999, gevonden -1"},
        {"AantPers=0", "AantPers=10000",
         "(AantPers): verwacht werd een waarde van 0 tot en met 9999, gevonden 10000"},
        {"Status=0", "Status=3", "(Status): verwacht werd een waarde van 0 tot en met 2, gevonden 3"},
        {"Faseringstijd=1", "Faseringstijd=8",
         "(Faseringstijd): verwacht werd een waarde van 0 tot en met 7, gevonden 8"},
        {"ScheidingsType=0", "ScheidingsType=-1",
         "(ScheidingsType): verwacht werd een waarde van 0 tot en met 2, gevonden -1"},
        {"ToetsMaxOntrTijd=1", "ToetsMaxOntrTijd=3",
         "(ToetsMaxOntrTijd): verwacht werd een waarde van 0 tot en met 2, gevonden 3"},
        {"EnkeleDeur=1", "EnkeleDeur=2",
         "(EnkeleDeur): verwacht werd een waarde van 0 tot en met 1, gevonden 2"},
        {"AantalVerdiepingen=3", "AantalVerdiepingen=101",
         "(AantalVerdiepingen): verwacht werd een waarde van 2 tot en met 100, gevonden 101"},
        {"AantalVerdiepingen=3", "AantalVerdiepingen=1",
         "(AantalVerdiepingen): verwacht werd een waarde van 2 tot en met 100, gevonden 1"},
        {"AantalTrappenhuizen=2", "AantalTrappenhuizen=0",
         "(AantalTrappenhuizen): verwacht werd een waarde van 1 tot en met 100, gevonden 0"},
        {"AantalTrappenhuizen=2", "AantalTrappenhuizen=101",
         "(AantalTrappenhuizen): verwacht werd een waarde van 1 tot en met 100, gevonden 101"},
        {"AantalScenarios=2", "AantalScenarios=0",
         "(AantalScenarios): verwacht werd een waarde van 1 tot en met "},
        {"AantalScenarios=2", "AantalScenarios=2147483647",
         "(AantalScenarios): verwacht werd een waarde van 1 tot en met "},
        {"  EndSectionLine=00000022", "  EndSectionLine=00000023",
         "(EndSection): het blok eindigt niet waar zijn kop aangeeft", 1, true},

        // Counts that disagree with the sections that follow.
        {"AantalVerdiepingen=3", "AantalVerdiepingen=4",
         "(AantTrapVerd): verwacht werd 4 (gelijk aan AantalVerdiepingen), gevonden 3", 1, true},
        {"AantTrapVerd=3", "AantTrapVerd=4",
         "(AantTrapVerd): verwacht werd 3 (gelijk aan AantalVerdiepingen), gevonden 4"},
        {"AantTrapVerd=3", "AantTrapVerd=2",
         "(AantTrapVerd): verwacht werd 3 (gelijk aan AantalVerdiepingen), gevonden 2"},
        {"AantTrapVerd=3", "AantTrapVerd=-1",
         "(AantTrapVerd): verwacht werd 3 (gelijk aan AantalVerdiepingen), gevonden -1"},
        {"AantTrapVerd=3", "AantTrapVerd=2",
         "(AantTrapVerd): verwacht werd 3 (gelijk aan AantalVerdiepingen), gevonden 2", 3},
        {"AantTrappenh=2", "AantTrappenh=3",
         "(AantTrappenh): verwacht werd 2 (gelijk aan AantalTrappenhuizen), gevonden 3"},
        {"AantTrappenh=2", "AantTrappenh=1",
         "(AantTrappenh): verwacht werd 2 (gelijk aan AantalTrappenhuizen), gevonden 1"},

        // Reals that do not parse, and values that no input takes.
        {"Deurbreedte=0.85", "Deurbreedte=abc", "(Deurbreedte): verwacht werd een getal, gevonden 'abc'"},
        {"Deurbreedte=0.85", "Deurbreedte=0,85", "(Deurbreedte): verwacht werd een getal, gevonden '0,85'"},
        {"Deurbreedte=0.85", "Deurbreedte=", "(Deurbreedte): verwacht werd een getal, gevonden ''"},
        {"Deurbreedte=0.95", "Deurbreedte=-3", "(Deurbreedte): verwacht werd " + maat + ", gevonden -3"},
        {"Deurbreedte=0.95", "Deurbreedte=0.09", "(Deurbreedte): verwacht werd " + maat + ", gevonden 0.09"},
        {"Deurbreedte=0.95", "Deurbreedte=10000", "(Deurbreedte): verwacht werd " + maat + ", gevonden 10000"},
        {"Trapbreedte=1.2", "Trapbreedte=0", "(Trapbreedte): verwacht werd " + maat + ", gevonden 0"},
        {"OppBovenBordes=4.25", "OppBovenBordes=0.2",
         "(OppBovenBordes): verwacht werd een waarde van 0,25 tot en met 9999,00, gevonden 0.2"},
        {"OppMiddenBordes=2.67", "OppMiddenBordes=-0.01",
         "(OppMiddenBordes): verwacht werd een waarde van 0,00 tot en met 9999,00, gevonden -0.01", 2},
        {"Aantrede=1.15", "Aantrede=0", "(Aantrede): verwacht werd " + maat + ", gevonden 0", 2},
        {"AantalTreden=17", "AantalTreden=0",
         "(AantalTreden): verwacht werd een waarde van 1 tot en met 9999, gevonden 0"},
        {"AantalTreden=17", "AantalTreden=zeventig",
         "(AantalTreden): verwacht werd een geheel getal, gevonden 'zeventig'"},
        {"DeurbrUitg=1.25", "DeurbrUitg=x", "(DeurbrUitg): verwacht werd een getal, gevonden 'x'"},
        {"DeurbrUitg=1.25", "DeurbrUitg=1E309", "(DeurbrUitg): verwacht werd een getal, gevonden '1E309'"},
    };
    for (const Geval& geval : gevallen) {
        std::string beschadigd = bestand;
        std::size_t p = std::string::npos;
        // Before the first hit the search starts at 0, after that one character past the previous
        // hit. With `keer` at 2 the second occurrence is the one that gets damaged.
        for (int i = 0; i < geval.keer; ++i)
            p = beschadigd.find(geval.oud, p == std::string::npos ? 0 : p + 1);
        // Stops the test when VulProject no longer produces the text, instead of loading a file
        // without damage.
        ASSERT_NE(p, std::string::npos) << geval.oud;
        // The text before p stays as it was, so counting the line ends up to p still gives the
        // line of the damage.
        beschadigd.replace(p, geval.oud.size(), geval.nieuw);
        // The line of the damaged item, counted from 1.
        const int regel = static_cast<int>(std::count(beschadigd.begin(),
                                                      beschadigd.begin() + static_cast<long>(p), '\n')) +
                          1;
        const std::string bericht = FoutBijLaden(beschadigd);
        EXPECT_NE(bericht.find(geval.bericht), std::string::npos) << geval.nieuw << ": " << bericht;
        EXPECT_EQ(bericht.rfind(geval.elders ? "regel " : "regel " + std::to_string(regel) + " ", 0),
                  0u)
            << geval.nieuw << ": " << bericht;
    }
    // A file cut short names the first item that is missing.
    EXPECT_NE(FoutBijLaden(bestand.substr(0, bestand.find("  AantalScenarios=")))
                  .find("(AantalScenarios): verwacht werd het item AantalScenarios, gevonden het "
                        "einde van het bestand"),
              std::string::npos);
    // Without the FileId at the start the bytes are not taken for a damaged project but for some
    // other file, so no line or item is named.
    EXPECT_EQ(FoutBijLaden(""), "geen Zelk-projectbestand");
    EXPECT_EQ(FoutBijLaden("Dit is een brief.\r\n"), "geen Zelk-projectbestand");
}

// Opening a file names the file as well.
TEST_F(ProjectbestandGeval, OpeningADamagedFileNamesTheFileTheLineAndTheItem) {
    const std::string bestand = Opgeslagen();
    const std::string pad = m_map.Bestand("kapot.zlk");
    const std::string beschadigd = Vervang(bestand, "Deurbreedte=0.95", "Deurbreedte=-3");
    // The number of line ends before the damaged value, plus one because lines are counted from 1.
    // The message below has to give this same number.
    const auto regel = std::count(beschadigd.begin(),
                                  beschadigd.begin() + static_cast<long>(beschadigd.find("Deurbreedte=-3")),
                                  '\n') +
                       1;
    // Binary mode brings the \r\n line ends to the disk unchanged. The ASSERT can be used because
    // the lambda returns nothing, and it leaves only the lambda, not the test.
    auto schrijf = [&](const std::string& inhoud) {
        std::FILE* f = std::fopen(pad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(inhoud.data(), 1, inhoud.size(), f);
        std::fclose(f);
    };
    // Gives the full message of what(), which carries the path. Since this lambda returns a
    // string, it can hold EXPECT checks but no ASSERT.
    auto fout = [&]() -> std::string {
        try {
            OpenProject(pad);
        } catch (const EOnleesbaarProjectbestand& e) {
            // If the first and the last place of the name are the same, the message does not
            // mention the file twice.
            EXPECT_EQ(e.Bericht("kapot.zlk").find("kapot.zlk"), e.Bericht("kapot.zlk").rfind("kapot.zlk"));
            return e.what();
        }
        return "loaded";
    };
    schrijf(beschadigd);
    EXPECT_EQ(fout(), "Het projectbestand " + pad + " is beschadigd op regel " + std::to_string(regel) +
                          " (Deurbreedte): verwacht werd een waarde van 0,10 tot en met 9999,00, "
                          "gevonden -3.");
    // An empty file gets the other message, which names the path but no line or item.
    schrijf("");
    EXPECT_EQ(fout(), pad + " is geen Zelk-projectbestand.");
}

// Values in items that no input edits are taken as they stand: the exit door and floor area
// fields of a stairwell, and the ground floor's middle landing, treads and tread width.
TEST_F(ProjectbestandGeval, ToleratedOddities) {
    // Also the base for the checks further down. There Status=257 keeps 1 after the cut to eight
    // bits (257 = 256 + 1), which is Bedreigd. The range is checked after that cut, so 257 loads
    // while 3 is refused.
    const std::string bestand = Opgeslagen();
    // Vervang changes the first occurrence, so this is the first stairwell, and for the last three
    // items its ground floor. On floor 1 the same three items are refused in
    // DamagedFilesGiveAClearMessage.
    auto geladen = LaadBytes(Vervang(
        Vervang(Vervang(Vervang(bestand, "DeurbrUitg=1.25", "DeurbrUitg=-3"), "AantalTreden=16",
                        "AantalTreden=0"),
                "OppMiddenBordes=2.67", "OppMiddenBordes=-1"),
        "Aantrede=1.15", "Aantrede=0"));
    const TTrappenhuisDefinitie& definitie = geladen->Gebouw().TrappenhuisDefinitie(0);
    EXPECT_EQ(definitie.DeurbrUitg(), -3.0);
    EXPECT_EQ(definitie.Verdieping(0).AantalTreden(), 0);
    EXPECT_EQ(definitie.Verdieping(0).OppMiddenBordes(), -1.0);
    EXPECT_EQ(definitie.Verdieping(0).Aantrede(), 0.0);
    // Enumerations keep the low eight bits of the number.
    EXPECT_EQ(LaadBytes(Vervang(bestand, "Status=0", "Status=257"))
                  ->Gebouw()
                  .Scenario(0)
                  .Trappenhuis(0)
                  .Verdieping(0)
                  .Status(),
              status::Bedreigd);
    // Whatever follows the building is not read.
    EXPECT_NO_THROW(LaadBytes(bestand + "Iets=anders\r\n"));
    // A section with another name is left alone too: its end line number is wrong and it has no
    // end, and neither leads to an error.
    EXPECT_NO_THROW(
        LaadBytes(bestand + "StartSection=Later\r\n  SectionId=\r\n  EndSectionLine=00000001\r\n"));
}

// The highest count allowed follows from the room left in the file and the least room a scenario
// takes. Ten scenarios as short as possible make that limit come out at exactly ten.
TEST_F(ProjectbestandGeval, ScenarioCountCannotOutgrowTheFile) {
    // `geschreven` complete scenarios of one stairwell on two floors, under a count of
    // `genoemd`. A scenario gets its floors before they are read, so a count the file cannot
    // hold is refused at once.
    auto schrijf = [](IWriter& w, int geschreven, int genoemd) {
        TProject project;
        project.Bevestig(rekenmethode::Nen6089, 1, 2);
        // Starts at 1, because Bevestig has already made the first scenario.
        for (int s = 1; s < geschreven; ++s)
            project.Gebouw().VoegScenarioToe();
        // Without names every scenario takes the least room the bound counts on.
        for (int s = 0; s < geschreven; ++s)
            project.Gebouw().Scenario(s).SetNaam("");
        // Written item by item and not with SaveToFile, because the count has to be able to differ
        // from what follows. The order of the items has to be the one the reader expects.
        w.WriteFileId("Zelk");
        w.WriteString("1.00", "Versie");
        w.WriteBoolean(true, "Bevestigd");
        WriteTo(project.Projectgegevens(), w);
        w.StartSection("", "Gebouwgegevens");
        w.WriteInteger(2, "AantalVerdiepingen");
        w.WriteInteger(1, "AantalTrappenhuizen");
        WriteTo(project.Gebouw().TrappenhuisDefinitie(0), w);
        // The only use of `genoemd`: the number of scenarios written below depends on `geschreven`
        // alone.
        w.WriteInteger(genoemd, "AantalScenarios");
        for (int s = 0; s < geschreven; ++s)
            WriteTo(project.Gebouw().Scenario(s), w);
        // The floor names also lie after the count, but they take less room than an eleventh
        // scenario would, so they do not raise the limit.
        w.WriteStrings(project.Gebouw().Verdiepingsnamen(), "Verdiepingsnamen");
        w.EndSection();
    };
    auto tekst = [&](int geschreven, int genoemd) {
        const std::string bestand = m_map.Bestand("groot.zlk");
        auto w = TWriterFactory::CreateTextWriter(bestand);
        schrijf(*w, geschreven, genoemd);
        // Closed before the file is read back, so that the text is complete on disk by then.
        w->Close();
        return LeesBytes(bestand);
    };
    EXPECT_EQ(LaadBytes(tekst(10, 10))->Gebouw().AantalScenarios(), 10);
    // One more than fits, and the largest 32-bit integer, which overflows as soon as it is
    // multiplied by a size.
    for (int genoemd : {11, 2147483647})
        EXPECT_NE(FoutBijLaden(tekst(10, genoemd))
                      .find("(AantalScenarios): verwacht werd een waarde van 1 tot en met 10, "
                            "gevonden " +
                            std::to_string(genoemd)),
                  std::string::npos);

    // The binary format is held to its bytes in the same way.
    auto binair = [&](int geschreven, int genoemd) {
        auto stroom = std::make_unique<TGeheugenStroom>();
        // The temporary writer is gone at the end of this statement, before the stream passes to
        // the reader. The reader then owns the stream and rewinds it, so no SetPosition is needed.
        schrijf(*TWriterFactory::CreateBinWriter(*stroom), geschreven, genoemd);
        TProject project;
        ReadFrom(project, *TReaderFactory::CreateBinReader(std::move(stroom)));
        return project.Gebouw().AantalScenarios();
    };
    EXPECT_EQ(binair(10, 10), 10);
    // Binary data has no lines, so the message begins with the name of the item where the text
    // format has "regel" and a number.
    try {
        binair(10, 11);
        ADD_FAILURE() << "no error";
    } catch (const EOngeldigeWaarde& fout) {
        EXPECT_STREQ(fout.what(),
                     "AantalScenarios: verwacht werd een waarde van 1 tot en met 10, gevonden 11");
    }
}

TEST_F(ProjectbestandGeval, ExitDoorsTravelInAnExtraSectionOnlyWhenSet) {
    // VulProject leaves the exit doors at their initial values, so no section is written for them.
    EXPECT_EQ(Opgeslagen().find("Uitgangsdeuren"), std::string::npos);

    TProject project;
    VulProject(project, rekenmethode::Bbl);
    // One stairwell that differs is enough to get the section, which then lists both stairwells in
    // order, the first with zeros.
    project.Gebouw().TrappenhuisDefinitie(1).SetEnkeleDeurUitgang(1);
    project.Gebouw().TrappenhuisDefinitie(1).SetOpeningshoekUitgang(1);
    const std::string bestand = m_map.Bestand("deuren.zlk");
    project.SaveToFile(bestand);
    const std::string bytes = LeesBytes(bestand);
    const std::size_t begin = bytes.find("StartSection=Uitgangsdeuren\r\n");
    ASSERT_NE(begin, std::string::npos);
    // The line on which the section starts. The end lines in the expected text are given as
    // distances from it.
    const int regel = static_cast<int>(std::count(bytes.begin(),
                                                  bytes.begin() + static_cast<long>(begin), '\n')) +
                      1;
    char verwacht[1024];
    // The head takes three lines and the count one, so the first Uitgangsdeur starts at +4. With
    // six lines each, the two end at +9 and +15, and the section itself ends at +16.
    std::snprintf(verwacht, sizeof verwacht,
                  "StartSection=Uitgangsdeuren\r\n  SectionId=\r\n  EndSectionLine=%08d\r\n"
                  "  AantalTrappenhuizen=2\r\n"
                  "  StartSection=Uitgangsdeur\r\n    SectionId=\r\n    EndSectionLine=%08d\r\n"
                  "    EnkeleDeurUitgang=0\r\n    OpeningshoekUitgang=0\r\n  EndSection=%d\r\n"
                  "  StartSection=Uitgangsdeur\r\n    SectionId=\r\n    EndSectionLine=%08d\r\n"
                  "    EnkeleDeurUitgang=1\r\n    OpeningshoekUitgang=1\r\n  EndSection=%d\r\n"
                  "EndSection=%d\r\n",
                  regel + 16, regel + 9, regel + 9, regel + 15, regel + 15, regel + 16);
    // Compares up to the end of the file, so it also shows that nothing follows this section.
    EXPECT_EQ(bytes.substr(begin), verwacht);

    TProject geladen;
    geladen.LoadFromFile(bestand);
    EXPECT_FALSE(geladen.IsGewijzigd());
    VerwachtGelijk(project, geladen);

    // Without the section the rest is the plain layout, and it loads with the initial values.
    auto zonder = LaadBytes(bytes.substr(0, begin));
    EXPECT_EQ(zonder->Gebouw().TrappenhuisDefinitie(1).EnkeleDeurUitgang(), 0);
    EXPECT_EQ(zonder->Gebouw().TrappenhuisDefinitie(1).OpeningshoekUitgang(), 0);

    // The building has a line AantalTrappenhuizen=2 as well. Taking the next line into the search
    // text makes sure that the count of the exit-door section is the one that changes.
    EXPECT_NE(FoutBijLaden(Vervang(bytes, "  AantalTrappenhuizen=2\r\n  StartSection=Uitgangsdeur",
                                   "  AantalTrappenhuizen=3\r\n  StartSection=Uitgangsdeur"))
                  .find("(AantalTrappenhuizen): verwacht werd 2 (gelijk aan AantalTrappenhuizen), "
                        "gevonden 3"),
              std::string::npos);
}

// Whatever the model accepts, the file carries back: a project with every count, every
// enumeration and the persons at their highest, and reals at the edge of what the file can
// write, saves and opens again to the same values.
TEST_F(ProjectbestandGeval, AProjectAtEveryLimitOfTheModelSavesAndOpensAgain) {
    namespace g = projectgrenzen;
    TProject project;
    // Both limits are 100, so every loop over floors below runs for a hundred stairwells of a
    // hundred floors.
    project.Bevestig(rekenmethode::Nen6089, g::MaxTrappenhuizen, g::MaxVerdiepingen);
    TGebouw& gebouw = project.Gebouw();
    EXPECT_FALSE(gebouw.KanTrappenhuisToevoegen());
    EXPECT_THROW(gebouw.VoegTrappenhuisIn(0), EZelkFout);
    for (int t = 0; t < gebouw.AantalTrappenhuizen(); ++t) {
        TTrappenhuisDefinitie& d = gebouw.TrappenhuisDefinitie(t);
        // The last index of a table of texts is the highest value of its enumeration. A text added
        // to a table is therefore covered without a change here.
        d.SetToetsMaxOntrTijd(ToetsMaxOntrTijdTeksten.size() - 1);
        d.SetBBKolomAB(BBKolomABTeksten.size() - 1);
        d.SetEnkeleDeurUitgang(EnkeleDeurTeksten.size() - 1);
        d.SetOpeningshoekUitgang(OpeningshoekTeksten.size() - 1);
        d.SetDeurbrUitg(g::MaxReeel);
        // Negative on purpose: this field has no lower limit when it is loaded, unlike the door
        // and stair widths of a floor.
        d.SetOppVloerTrappenh(-g::MaxReeel);
        for (int v = 0; v < d.AantalVerdiepingen(); ++v) {
            TTrapVerdDefinitie& f = d.Verdieping(v);
            f.SetScheidingsType(ScheidingsTypeTeksten.size() - 1);
            f.SetEnkeleDeur(EnkeleDeurTeksten.size() - 1);
            f.SetOpeningshoek(OpeningshoekTeksten.size() - 1);
            f.SetBijeenkomstFunctie(BijeenkomstFunctieTeksten.size() - 1);
            // The smallest double above zero. Written with too few digits or rounded to 0 it would
            // not come back the same.
            f.SetOppMiddenBordes(4.9e-324);
        }
    }
    // Only the last stairwell of the first scenario goes to its limits; the others keep their
    // initial values.
    TTrappenhuis& t = gebouw.Scenario(0).Trappenhuis(g::MaxTrappenhuizen - 1);
    t.SetFaseringstijd(FaseringstijdTeksten.size() - 1);
    t.SchrijfVoldoetAanNorm(VoldoetAanNormTeksten.size() - 1);
    for (int v = 0; v < t.AantalVerdiepingen(); ++v) {
        t.Verdieping(v).SetAantPers(g::MaxPersonen);
        t.Verdieping(v).SetStatus(StatusTeksten.size() - 1);
        t.Verdieping(v).SchrijfVoldoetAanNorm(VoldoetAanNormTeksten.size() - 1);
    }
    // A cell that took 15000 persons used to be saved into a file that would not open.
    EXPECT_THROW(t.Verdieping(1).SetAantPers(15000), EZelkFout);

    const std::string bestand = m_map.Bestand("grenzen.zlk");
    project.SaveToFile(bestand);
    // Declared apart from the loading, because ASSERT_NO_THROW wraps its statement in a block and
    // a variable declared there would be gone afterwards.
    std::unique_ptr<TProject> geladen;
    ASSERT_NO_THROW(geladen = OpenProject(bestand));
    VerwachtGelijk(project, *geladen);
    // Floor 1 is the cell that refused 15000 persons, so this also shows that the refusal left the
    // earlier 9999 in place.
    EXPECT_EQ(geladen->Gebouw().Scenario(0).Trappenhuis(99).Verdieping(1).AantPers(), 9999);
}

// A damaged exit-door section used to load without a word, every exit door back at "Enkel"
// (a peek error was taken for "no section"): once the section has begun, damage is reported.
TEST_F(ProjectbestandGeval, DamageInTheExitDoorSectionIsReported) {
    TProject project;
    VulProject(project, rekenmethode::Bbl);
    // Needed to get the section at all: with the doors at their initial values there would be
    // nothing to damage.
    project.Gebouw().TrappenhuisDefinitie(1).SetEnkeleDeurUitgang(1);
    const std::string bestand = m_map.Bestand("deuren.zlk");
    project.SaveToFile(bestand);
    const std::string bytes = LeesBytes(bestand);
    const std::string kop = "StartSection=Uitgangsdeuren\r\n";
    const std::size_t begin = bytes.find(kop);
    ASSERT_NE(begin, std::string::npos);
    struct Geval {
        std::string beschadigd, bericht;
    };
    // The damage runs from the front of the section to its back: cut off after the first line, a
    // misspelt or absent SectionId, a value out of range, a text where a number belongs, and cut
    // off before the last item. EnkeleDeurUitgang=1 occurs only for the second stairwell, and
    // rfind makes the last cut there too.
    const std::vector<Geval> gevallen{
        {bytes.substr(0, begin + kop.size()),
         "(SectionId): verwacht werd de regel SectionId van de kop van een blok, gevonden het "
         "einde van het bestand"},
        {Vervang(bytes, kop + "  SectionId=", kop + "  SectieId="),
         "(SectionId): verwacht werd de regel SectionId van de kop van een blok, gevonden het "
         "item SectieId"},
        {Vervang(bytes, kop + "  SectionId=\r\n", kop),
         "(SectionId): verwacht werd de regel SectionId van de kop van een blok, gevonden het "
         "item EndSectionLine"},
        {Vervang(bytes, "EnkeleDeurUitgang=1", "EnkeleDeurUitgang=2"),
         "(EnkeleDeurUitgang): verwacht werd een waarde van 0 tot en met 1, gevonden 2"},
        {Vervang(bytes, "OpeningshoekUitgang=0", "OpeningshoekUitgang=x"),
         "(OpeningshoekUitgang): verwacht werd een geheel getal, gevonden 'x'"},
        {bytes.substr(0, bytes.rfind("    OpeningshoekUitgang=")),
         "(OpeningshoekUitgang): verwacht werd het item OpeningshoekUitgang, gevonden het einde "
         "van het bestand"},
    };
    for (const Geval& geval : gevallen)
        EXPECT_NE(FoutBijLaden(geval.beschadigd).find(geval.bericht), std::string::npos)
            << geval.bericht;
    // A line that starts no section is still not ours to read (ToleratedOddities).

    // The binary format: whatever follows the building is the section.
    auto binair = [](const TProject& p) {
        TGeheugenStroom stroom;
        // The writer lives only as long as this statement, so it has finished before the bytes are
        // copied out.
        WriteTo(p, *TWriterFactory::CreateBinWriter(stroom));
        return stroom.Bytes();
    };
    const std::vector<std::uint8_t> met = binair(project);
    // With this door back at 0 no section is written. The length of that output is therefore the
    // offset in `met` at which the section starts.
    project.Gebouw().TrappenhuisDefinitie(1).SetEnkeleDeurUitgang(0);
    const std::size_t gebouwEind = binair(project).size();
    ASSERT_LT(gebouwEind, met.size());
    // Gives either the error or the door text of the second stairwell, so a load that quietly
    // falls back to "Enkel" differs from a good one as well as from a refusal.
    auto laadBinair = [](std::vector<std::uint8_t> b) -> std::string {
        TProject p;
        try {
            ReadFrom(p, *TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(b)));
        } catch (const EZelkFout& fout) {
            return fout.what();
        }
        return "Enkel/Dubbel: " + p.Gebouw().TrappenhuisDefinitie(1).EnkeleDeurUitgangTekst();
    };
    EXPECT_EQ(laadBinair(met), "Enkel/Dubbel: Dubbel");
    std::vector<std::uint8_t> lengte = met;
    // A section begins with the length of its id in four bytes, the lowest first. The fourth is
    // the highest, so with the others at 0 this gives 0x7F000000, or 2130706432.
    lengte[gebouwEind + 3] = 0x7F; // the section id claims two gigabytes
    EXPECT_EQ(laadBinair(lengte), "het blok eindigt niet waar zijn kop aangeeft");
    // Keeps two bytes after the building, half of the length of the id. In the text format such a
    // remainder would be skipped, but here it counts as a section that has begun.
    EXPECT_EQ(laadBinair({met.begin(), met.begin() + static_cast<long>(gebouwEind) + 2}),
              "het blok eindigt niet waar zijn kop aangeeft");
}

TEST_F(ProjectbestandGeval, TextsAreWindows1252InTheFileAndLineBreaksBecomeBlanks) {
    // The three special characters in Plaats become one byte each: E9, 80 and 89. In the name,
    // \r\n counts as a single line break and gives one blank, just as the \n does.
    const std::string bestand = Opgeslagen(rekenmethode::Bbl, [](TProject& p) {
        p.Projectgegevens().SetPlaats("Café € ‰");
        p.Gebouw().Scenario(0).SetNaam("twee\r\nregels\nhier");
    });
    EXPECT_NE(bestand.find("\r\n  Plaats=Caf\xE9 \x80 \x89\r\n"), std::string::npos);
    EXPECT_NE(bestand.find("\r\n    Naam=twee regels hier\r\n"), std::string::npos);
    // The bytes turn back into the same characters, but the blanks in the name stay: the line
    // breaks are not restored.
    auto project = LaadBytes(bestand);
    EXPECT_EQ(project->Projectgegevens().Plaats(), "Café € ‰");
    EXPECT_EQ(project->Gebouw().Scenario(0).Naam(), "twee regels hier");
}

TEST_F(ProjectbestandGeval, LoadingNeedsANewProject) {
    const std::string bestand = Opgeslagen();
    TProject gebruikt;
    // Confirming is enough to make the project a used one, even though nothing was loaded into it
    // or filled in.
    gebruikt.Bevestig(rekenmethode::Bbl, 1, 2);
    EXPECT_THROW(ReadFrom(gebruikt, *TReaderFactory::CreateTextReaderFromBytes(bestand)),
                 std::logic_error);
    // The file holds two stairwells, so finding one shows that the refusal came before the
    // building was touched.
    EXPECT_EQ(gebruikt.Gebouw().AantalTrappenhuizen(), 1);
}
