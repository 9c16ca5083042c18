#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/Projectbestand.h"
#include "support/TestPlatform.h"
#include "TijdelijkeMap.h"

#include <array>

#include <gtest/gtest.h>

namespace {

// Every field of the file layout with a value unlike its default, so that a field that is not
// written or not read back shows up as a difference.
void VulProject(TProject& project, std::uint8_t methode) {
    project.Bevestig(methode, 2, 3);
    TProjectgegevens& g = project.Projectgegevens();
    g.SetOmschrijving("Kantoor \"De Brug\" = nieuwbouw");
    g.SetProjNummer("P-2024/17");
    g.SetOmschrBouwwerk("Kantoorgebouw met café");
    g.SetStraatHuisnr("Brugstraat 12a");
    g.SetPostcode("1234 AB");
    g.SetPlaats("Leeuwarden");
    g.SetRedenWijziging("  ruimte voor en achter  ");
    g.SetOverigeInfo("regel één\nregel twee met € teken\n");
    g.GecreeerdDoor = "maker";
    g.GecreeerdOp = "1-2-2023 9:05:00";
    TGebouw& gebouw = project.Gebouw();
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
            f.SetDeurbreedte(std::array{0.85, 0.95, 1.05}[static_cast<size_t>(v)]);
            f.SetTrapbreedte(1.2 + t);
            f.SetAantrede(1.15);
            f.SetOppBovenBordes(4.25);
            f.SetOppMiddenBordes(2.67);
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
            th.SetFaseringstijd(static_cast<std::uint8_t>(s * 3 + t + 1));
            th.SchrijfVoldoetAanNorm(static_cast<std::uint8_t>((s + t) % 3));
            for (int v = 0; v < th.AantalVerdiepingen(); ++v) {
                TTrappenhuisVerdieping& tv = th.Verdieping(v);
                tv.SetAantPers(10 * s + 100 * t + v);
                tv.SetStatus(static_cast<std::uint8_t>((s + v) % 3));
                tv.SchrijfResWachttijd(v * 7 - 1);
                tv.SchrijfVoldoetAanNorm(static_cast<std::uint8_t>(2 - v % 3));
            }
        }
    }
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
    ASSERT_EQ(x.AantalTrappenhuizen(), y.AantalTrappenhuizen());
    for (int t = 0; t < x.AantalTrappenhuizen(); ++t) {
        const TTrappenhuisDefinitie& p = x.TrappenhuisDefinitie(t);
        const TTrappenhuisDefinitie& q = y.TrappenhuisDefinitie(t);
        EXPECT_EQ(p.Naam(), q.Naam());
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

class Projectbestand : public ::testing::TestWithParam<std::uint8_t> {
protected:
    MetTestPlatform m_platform{"tester", 1700000000};
    TijdelijkeMap m_map;
};

TEST_P(Projectbestand, FullProjectRoundTripsEveryFieldAndIsUnchangedAfterwards) {
    TProject origineel;
    VulProject(origineel, GetParam());
    const std::string bestand = m_map.Bestand("project.zlk");
    origineel.SaveToFile(bestand);
    EXPECT_FALSE(origineel.IsGewijzigd());

    TProject geladen;
    geladen.LoadFromFile(bestand);
    EXPECT_FALSE(geladen.IsGewijzigd());
    VerwachtGelijk(origineel, geladen);

    // Saving what was loaded gives the same bytes: nothing is lost or reformatted.
    const std::string opnieuw = m_map.Bestand("opnieuw.zlk");
    geladen.SaveToFile(opnieuw);
    EXPECT_EQ(LeesBytes(opnieuw), LeesBytes(bestand));
}

INSTANTIATE_TEST_SUITE_P(BeideMethoden, Projectbestand,
                         ::testing::Values(rekenmethode::Nen6089, rekenmethode::Bbl));
