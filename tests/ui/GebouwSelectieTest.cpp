// What the selected cells of the building definition share and writing a value to them,
// without a window: a confirmed building of two stairwells and three building layers (grid
// rows 1 and 2 are floors 2 and 1, row 3 is the ground floor; column c is stairwell c-1).
#include "model/Enums.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "ui/panelen/GebouwSelectie.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using gebouwveld::TVeld;

// The grid counts rows from the top and the model counts floors from the ground, so with three
// layers row 3 is floor 3 - 3 = 0.
constexpr int GrondRij = 3;

// Holds a confirmed project for the tables below. Its members are public because the tables'
// lambdas are not members of the class and reach the cells through a reference to the fixture.
class GebouwSelectieTest : public ::testing::Test {
public:
    // Two stairwells and three layers are the smallest building here that has an unselected
    // neighbour in both directions: another stairwell, and another upper floor besides the ground
    // floor.
    void SetUp() override { m_project.Bevestig(rekenmethode::Bbl, 2, 3); }

    // Takes a grid column, which starts at 1 for the first stairwell, and subtracts 1 for the
    // model's index. Column 0 belongs to no stairwell and may not be passed.
    TTrappenhuisDefinitie& Trappenhuis(int kolom) {
        return m_project.Gebouw().TrappenhuisDefinitie(kolom - 1);
    }
    TTrapVerdDefinitie& Cel(int kolom, int rij) {
        // Turns the row around: row 1 gives floor 3 - 1 = 2 and row 3 gives floor 0. Row 0 would
        // ask for floor 3, which this building does not have.
        return Trappenhuis(kolom).Verdieping(m_project.Gebouw().AantalVerdiepingen() - rij);
    }

    TProject m_project;
};

// ---- Reading ----

struct TLeesGeval {
    // Becomes part of the test's name, so it has to be unique within the table and hold only
    // characters that GoogleTest accepts there.
    const char* naam;
    // Fills the model before the selection is read; null leaves the building as confirmed.
    std::function<void(GebouwSelectieTest&)> vul;
    // The order counts: the expected value is that of the first cell to which the field applies,
    // which need not be the first in the list.
    std::vector<TGridCel> cellen;
    TVeld veld;
    bool aanwezig;
    bool meerdere;
    // The three expected values are all compared in each row where the field is present. The
    // defaults 0.0, -1 and an empty text are therefore also expectations: a number field must
    // leave the choice at -1 and the text empty.
    double getal = 0.0;
    int keuze = -1;
    std::string tekst = {};
};

class GebouwSelectieLezen : public GebouwSelectieTest,
                            public ::testing::WithParamInterface<TLeesGeval> {};

// Fills the model, then reads one field over the selected cells. Numbers are compared at two
// decimals: 1.001 and 1.004 both show as 1.00 and count as equal, while 1.0 and 1.01 differ. The
// value returned is not rounded, so the first of these pairs gives 1.001.
TEST_P(GebouwSelectieLezen, GeeftDeGedeeldeWaardeOfMeerdere) {
    const TLeesGeval& geval = GetParam();
    if (geval.vul)
        geval.vul(*this);
    const TGebouwSelectie selectie(m_project, geval.cellen);
    const TGedeeldeWaarde waarde = selectie.Gedeeld(geval.veld);
    EXPECT_EQ(waarde.Aanwezig, geval.aanwezig);
    // With no cell to which the field applies there is no shared value, so the remaining members
    // are not checked.
    if (!geval.aanwezig)
        return;
    EXPECT_EQ(waarde.Meerdere, geval.meerdere);
    // The first selected cell's value, also when the cells differ.
    EXPECT_DOUBLE_EQ(waarde.Getal, geval.getal);
    // An item index, not the model's value: for BijeenkomstFunctie the stored 1 is item 0.
    EXPECT_EQ(waarde.Keuze, geval.keuze);
    EXPECT_EQ(waarde.Naam, geval.tekst);
}

using T = GebouwSelectieTest;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gevallen, GebouwSelectieLezen, ::testing::Values(
    TLeesGeval{"GelijkeDeurbreedtes",
        [](T& t) { t.Cel(1, 1).SetDeurbreedte(1.2); t.Cel(2, 2).SetDeurbreedte(1.2); },
        {{1, 1}, {2, 2}}, TVeld::Deurbreedte, true, false, 1.2},
    TLeesGeval{"GelijkOpTweeDecimalen",
        [](T& t) { t.Cel(1, 1).SetDeurbreedte(1.001); t.Cel(1, 2).SetDeurbreedte(1.004); },
        {{1, 1}, {1, 2}}, TVeld::Deurbreedte, true, false, 1.001},
    TLeesGeval{"VerschillendeDeurbreedtes",
        [](T& t) { t.Cel(1, 1).SetDeurbreedte(1.0); t.Cel(1, 2).SetDeurbreedte(1.01); },
        {{1, 1}, {1, 2}}, TVeld::Deurbreedte, true, true, 1.0},
    TLeesGeval{"DeBeganeGrondTeltNietMeeVoorEenVerdieping",
        [](T& t) { t.Cel(1, 1).SetDeurbreedte(1.5); t.Cel(1, GrondRij).SetDeurbreedte(2.5); },
        {{1, 1}, {1, GrondRij}}, TVeld::Deurbreedte, true, false, 1.5},
    TLeesGeval{"VerschillendeAantallenTreden",
        [](T& t) { t.Cel(1, 1).SetAantalTreden(12); t.Cel(2, 1).SetAantalTreden(13); },
        {{1, 1}, {2, 1}}, TVeld::AantalTreden, true, true, 12.0},
    TLeesGeval{"GeenCelVanDeBeganeGrond", nullptr,
        {{1, 1}, {2, 2}}, TVeld::DeurbreedteBG, false, false},
    TLeesGeval{"CellenBuitenHetGebouwTellenNiet",
        [](T& t) { t.Cel(2, 2).SetTrapbreedte(1.3); },
        {{0, 1}, {3, 1}, {2, 0}, {2, 2}}, TVeld::Trapbreedte, true, false, 1.3},
    TLeesGeval{"BijeenkomstfunctieJaIsHetEersteItem",
        [](T& t) { t.Cel(1, 1).SetBijeenkomstFunctie(1); },
        {{1, 1}}, TVeld::BijeenkomstFunctie, true, false, 0.0, 0},
    TLeesGeval{"TrappenhuiskeuzeVerschiltTussenKolommen",
        [](T& t) { t.Trappenhuis(1).SetBBKolomAB(0); t.Trappenhuis(2).SetBBKolomAB(1); },
        {{1, 1}, {1, GrondRij}, {2, 1}, {2, GrondRij}}, TVeld::BBKolomAB, true, true, 0.0, 0},
    TLeesGeval{"TrappenhuiskeuzeVanEenKolom",
        [](T& t) { t.Trappenhuis(1).SetBBKolomAB(0); t.Trappenhuis(2).SetBBKolomAB(1); },
        {{2, 1}, {2, 2}, {2, GrondRij}}, TVeld::BBKolomAB, true, false, 0.0, 1},
    TLeesGeval{"UitgangsdeurVanHetTrappenhuisOpDeBeganeGrond",
        [](T& t) { t.Trappenhuis(1).SetEnkeleDeurUitgang(1); t.Trappenhuis(2).SetEnkeleDeurUitgang(0); },
        {{1, GrondRij}, {2, GrondRij}}, TVeld::EnkeleDeurUitgang, true, true, 0.0, 1},
    TLeesGeval{"NaamVanDeEersteGeselecteerdeVerdieping",
        [](T& t) { t.m_project.Gebouw().SetVerdiepingsnaam(2, "Dak"); },
        {{1, 1}, {2, 1}}, TVeld::VerdiepingNaam, true, false, 0.0, -1, "Dak"},
    TLeesGeval{"NamenVanTweeVerdiepingenVerschillen",
        [](T& t) { t.m_project.Gebouw().SetVerdiepingsnaam(2, "Dak");
                   // Grid row 1 is floor 2, so "Dak" is the first selected name although floor 1
                   // comes first in the model.
                   t.m_project.Gebouw().SetVerdiepingsnaam(1, "Kantoor"); },
        {{1, 1}, {1, 2}}, TVeld::VerdiepingNaam, true, true, 0.0, -1, "Dak"},
    TLeesGeval{"NaamVanHetTrappenhuis",
        [](T& t) { t.Trappenhuis(2).SetNaam("Oost"); },
        {{2, 1}, {2, 2}, {2, GrondRij}}, TVeld::TrappenhuisNaam, true, false, 0.0, -1, "Oost"}),
    [](const ::testing::TestParamInfo<TLeesGeval>& info) { return std::string(info.param.naam); });
// clang-format on

// ---- Writing ----

struct TSchrijfGeval {
    const char* naam;
    std::vector<TGridCel> cellen;
    // Does the write under test and passes on its result: true when the value was accepted, false
    // when it was refused.
    std::function<bool(TGebouwSelectie&)> schrijf;
    bool aanvaard;
    // What the project holds afterwards.
    std::function<void(GebouwSelectieTest&)> controleer;
};

class GebouwSelectieSchrijven : public GebouwSelectieTest,
                                public ::testing::WithParamInterface<TSchrijfGeval> {};

// Writes through the selection but checks the project itself, so that a fault shared by reading
// and writing cannot hide. A refused write has to return false and also leave the old value in
// place.
TEST_P(GebouwSelectieSchrijven, SchrijftInElkeCelWaarHetVeldVoorGeldt) {
    const TSchrijfGeval& geval = GetParam();
    TGebouwSelectie selectie(m_project, geval.cellen);
    EXPECT_EQ(geval.schrijf(selectie), geval.aanvaard);
    geval.controleer(*this);
}

// The values a new cell starts with. The checks use them to recognise a cell that was not written,
// so the values written in the table have to differ from them.
const double DeurStandaard = verdiepingwaarden::Deurbreedte.Standaard;
const double TrapStandaard = verdiepingwaarden::Trapbreedte.Standaard;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gevallen, GebouwSelectieSchrijven, ::testing::Values(
    TSchrijfGeval{"DeurbreedteInDeVerdiepingenNietInDeBeganeGrond",
        {{1, 1}, {2, 2}, {1, GrondRij}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::Deurbreedte, 1.75); }, true,
        [](T& t) {
            EXPECT_DOUBLE_EQ(t.Cel(1, 1).Deurbreedte(), 1.75);
            EXPECT_DOUBLE_EQ(t.Cel(2, 2).Deurbreedte(), 1.75);
            EXPECT_DOUBLE_EQ(t.Cel(1, 2).Deurbreedte(), DeurStandaard) << "not selected";
            // This cell is selected, but the field belongs to the upper floors. The write still
            // counts as accepted because the other two cells took it.
            EXPECT_DOUBLE_EQ(t.Cel(1, GrondRij).Deurbreedte(), DeurStandaard) << "ground floor";
        }},
    TSchrijfGeval{"DeurbreedteBeganeGrondAlleenInDeBeganeGrond",
        {{1, 1}, {1, GrondRij}, {2, GrondRij}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::DeurbreedteBG, 2.0); }, true,
        [](T& t) {
            EXPECT_DOUBLE_EQ(t.Cel(1, GrondRij).Deurbreedte(), 2.0);
            EXPECT_DOUBLE_EQ(t.Cel(2, GrondRij).Deurbreedte(), 2.0);
            // The reverse of the case above: the ground-floor field passes over the selected
            // upper-floor cell.
            EXPECT_DOUBLE_EQ(t.Cel(1, 1).Deurbreedte(), DeurStandaard);
        }},
    TSchrijfGeval{"UitgangsdeurIsDeTrapbreedteVanDeBeganeGrond",
        {{2, GrondRij}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::DeurbreedteUitgang, 1.4); }, true,
        [](T& t) {
            // The exit door's width has no member of its own: on the ground floor the stair width
            // holds it. On an upper floor the same member is the real stair width, which must stay
            // as it was.
            EXPECT_DOUBLE_EQ(t.Cel(2, GrondRij).Trapbreedte(), 1.4);
            EXPECT_DOUBLE_EQ(t.Cel(2, 2).Trapbreedte(), TrapStandaard);
        }},
    TSchrijfGeval{"AantalTredenAlsGeheelGetal",
        {{1, 2}, {2, 2}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::AantalTreden, 16.0); }, true,
        [](T& t) {
            // The number arrives as the double 16.0 and is stored as a whole number.
            EXPECT_EQ(t.Cel(1, 2).AantalTreden(), 16);
            EXPECT_EQ(t.Cel(2, 2).AantalTreden(), 16);
        }},
    TSchrijfGeval{"OnderHetMinimumGeweigerd",
        {{1, 1}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::Deurbreedte, 0.05); }, false,
        [](T& t) { EXPECT_DOUBLE_EQ(t.Cel(1, 1).Deurbreedte(), DeurStandaard); }},
    TSchrijfGeval{"BovenHetMaximumGeweigerd",
        {{1, 1}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::Trapbreedte, 10000.0); }, false,
        [](T& t) { EXPECT_DOUBLE_EQ(t.Cel(1, 1).Trapbreedte(), TrapStandaard); }},
    TSchrijfGeval{"GeenGetalGeweigerd",
        {{1, 1}},
        [](TGebouwSelectie& s) {
            // NaN gives false in a comparison with either limit, so a test for below the minimum
            // or above the maximum alone would let it through.
            return s.SchrijfGetal(TVeld::Deurbreedte, std::numeric_limits<double>::quiet_NaN()); },
        false,
        [](T& t) { EXPECT_DOUBLE_EQ(t.Cel(1, 1).Deurbreedte(), DeurStandaard); }},
    TSchrijfGeval{"NulTredenGeweigerd",
        {{1, 1}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::AantalTreden, 0.0); }, false,
        [](T& t) {
            EXPECT_EQ(t.Cel(1, 1).AantalTreden(), verdiepingwaarden::AantalTreden.Standaard); }},
    TSchrijfGeval{"HetMinimumZelfAanvaard",
        {{1, 1}},
        [](TGebouwSelectie& s) { return s.SchrijfGetal(TVeld::Deurbreedte, 0.1); }, true,
        [](T& t) { EXPECT_DOUBLE_EQ(t.Cel(1, 1).Deurbreedte(), 0.1); }},
    TSchrijfGeval{"TrappenhuiskeuzeInElkGeselecteerdTrappenhuis",
        {{1, GrondRij}, {2, 1}, {2, 2}},
        [](TGebouwSelectie& s) { return s.SchrijfKeuze(TVeld::BBKolomAB, 1); }, true,
        [](T& t) {
            // Stairwell 1 is reached through its ground-floor cell only and stairwell 2 through
            // two upper floors: any cell of the column will do for a value of the stairwell.
            EXPECT_EQ(t.Trappenhuis(1).BBKolomAB(), 1);
            EXPECT_EQ(t.Trappenhuis(2).BBKolomAB(), 1);
        }},
    TSchrijfGeval{"KeuzeVanDeVerdiepingAlleenInDeVerdiepingen",
        {{1, 1}, {1, GrondRij}},
        [](TGebouwSelectie& s) { return s.SchrijfKeuze(TVeld::EnkeleDeur, 1); }, true,
        [](T& t) {
            EXPECT_EQ(t.Cel(1, 1).EnkeleDeur(), 1);
            // Selected as well, but EnkeleDeur here is the upper floors' field, so the ground
            // floor keeps 0.
            EXPECT_EQ(t.Cel(1, GrondRij).EnkeleDeur(), 0);
        }},
    TSchrijfGeval{"BijeenkomstfunctieJaSchrijftEen",
        {{2, 2}},
        [](TGebouwSelectie& s) { return s.SchrijfKeuze(TVeld::BijeenkomstFunctie, 0); }, true,
        [](T& t) { EXPECT_EQ(t.Cel(2, 2).BijeenkomstFunctie(), 1); }},
    TSchrijfGeval{"UitgangsdeurOpHetTrappenhuisVanDeBeganeGrondcel",
        {{2, 1}, {2, GrondRij}},
        [](TGebouwSelectie& s) { return s.SchrijfKeuze(TVeld::EnkeleDeurUitgang, 1); }, true,
        [](T& t) {
            // Kept by the stairwell rather than by the cell. The selected ground-floor cell in
            // column 2 points to stairwell 2, and the other stairwell is left alone.
            EXPECT_EQ(t.Trappenhuis(2).EnkeleDeurUitgang(), 1);
            EXPECT_EQ(t.Trappenhuis(1).EnkeleDeurUitgang(), 0);
        }},
    TSchrijfGeval{"KeuzeZonderItemGeweigerd",
        {{1, 1}},
        [](TGebouwSelectie& s) { return s.SchrijfKeuze(TVeld::EnkeleDeur, 2); }, false,
        [](T& t) { EXPECT_EQ(t.Cel(1, 1).EnkeleDeur(), 0); }},
    TSchrijfGeval{"GeenKeuzeGeweigerd",
        {{1, 1}},
        [](TGebouwSelectie& s) { return s.SchrijfKeuze(TVeld::ScheidingsType, -1); }, false,
        [](T& t) { EXPECT_EQ(t.Cel(1, 1).ScheidingsType(), 0); }},
    TSchrijfGeval{"NaamVanElkeGeselecteerdeVerdieping",
        {{1, 1}, {2, 2}, {1, GrondRij}},
        [](TGebouwSelectie& s) { return s.SchrijfNaam(TVeld::VerdiepingNaam, "Zaal"); }, true,
        [](T& t) {
            // Rows 1 and 2 are floors 2 and 1, chosen in different columns: a floor's name belongs
            // to the whole building, so one cell in the row is enough.
            EXPECT_EQ(t.m_project.Gebouw().Verdiepingsnaam(2), "Zaal");
            EXPECT_EQ(t.m_project.Gebouw().Verdiepingsnaam(1), "Zaal");
            // Row 3 is selected too, but the ground floor's name has its own field,
            // BeganeGrondNaam.
            EXPECT_NE(t.m_project.Gebouw().Verdiepingsnaam(0), "Zaal");
        }},
    TSchrijfGeval{"NaamVanHetTrappenhuisVanDeKolom",
        {{2, 1}, {2, 2}},
        [](TGebouwSelectie& s) { return s.SchrijfNaam(TVeld::TrappenhuisNaam, "West"); }, true,
        [](T& t) {
            EXPECT_EQ(t.Trappenhuis(2).Naam(), "West");
            EXPECT_NE(t.Trappenhuis(1).Naam(), "West");
        }},
    TSchrijfGeval{"NaamBeganeGrondZonderBeganeGrondcelGeweigerd",
        {{1, 1}},
        [](TGebouwSelectie& s) { return s.SchrijfNaam(TVeld::BeganeGrondNaam, "Hal"); }, false,
        [](T& t) { EXPECT_NE(t.m_project.Gebouw().Verdiepingsnaam(0), "Hal"); }},
    TSchrijfGeval{"NaamBeganeGrond",
        {{2, GrondRij}},
        [](TGebouwSelectie& s) { return s.SchrijfNaam(TVeld::BeganeGrondNaam, "Hal"); }, true,
        [](T& t) { EXPECT_EQ(t.m_project.Gebouw().Verdiepingsnaam(0), "Hal"); }}),
    [](const ::testing::TestParamInfo<TSchrijfGeval>& info) { return std::string(info.param.naam); });
// clang-format on

} // namespace
