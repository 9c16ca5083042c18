// The proposal from a model: which storeys are floors, the stairwells, and per floor every
// value with its source and status; implausible values are never taken silently; the project
// made of it.
#include "ifc/IfcJson.h"
#include "ifc/IfcLezer.h"
#include "ifc/IfcVoorstel.h"
#include "model/Project.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TIfcModel Lees(const std::string& naam) {
    return LeesIfcBestand(std::string(ZELK_TESTDATA_DIR) + "/ifc/" + naam);
}

bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

TEST(IfcVoorstel, StoreysThatAreNoFloorsAreNotProposed) {
    struct Geval {
        const char* bestand;
        std::vector<int> vloeren;
    };
    // Fundering and Dak by name, Kelder for lying below the ground floor, Dakvloer by name.
    for (const Geval& g : std::vector<Geval>{{"kantoor-ifc4-meter.ifc", {1, 2, 3}},
                                             {"woongebouw-ifc2x3-mm.ifc", {0, 1}},
                                             {"deurtype-ifc4-zonder-steken.ifc", {1, 2}},
                                             {"zonder-bouwlagen.ifc", {}}}) {
        SCOPED_TRACE(g.bestand);
        EXPECT_EQ(StelVloerenVoor(Lees(g.bestand)), g.vloeren);
    }
}

TEST(IfcVoorstel, MetresModelValuesWithSourceAndStatus) {
    const TIfcModel model = Lees("kantoor-ifc4-meter.ifc");
    const TIfcVoorstel voorstel = MaakIfcVoorstel(model, StelVloerenVoor(model));
    ASSERT_EQ(voorstel.trappenhuizen.size(), 1u);
    const TIfcVoorstelTrappenhuis& th = voorstel.trappenhuizen[0];
    EXPECT_EQ(th.naam, "TH1 Trappenhuis noord");
    ASSERT_EQ(th.verdiepingen.size(), 3u);

    const TIfcVoorstelVerdieping& bg = th.verdiepingen[0];
    EXPECT_EQ(bg.naam, "00 Begane grond");
    // Through the space boundary: the door's width is the size with its frame, so estimated.
    EXPECT_DOUBLE_EQ(bg.Waarde(TIfcVeld::Deurbreedte).waarde, 1.05);
    EXPECT_EQ(bg.Waarde(TIfcVeld::Deurbreedte).status, TIfcStatus::Geschat);
    EXPECT_TRUE(Bevat(bg.Waarde(TIfcVeld::Deurbreedte).reden, "kozijn"));
    EXPECT_EQ(bg.Waarde(TIfcVeld::EnkeleDeur).status, TIfcStatus::Gevonden);
    EXPECT_EQ(bg.Waarde(TIfcVeld::EnkeleDeur).waarde, 0.0);
    EXPECT_TRUE(Bevat(bg.Waarde(TIfcVeld::EnkeleDeur).bron, "#300"));
    // The exit door is on the ground floor's Trapbreedte, the stairwell's area on OppBovenBordes.
    EXPECT_DOUBLE_EQ(bg.Waarde(TIfcVeld::Trapbreedte).waarde, 1.6);
    EXPECT_TRUE(Bevat(bg.Waarde(TIfcVeld::Trapbreedte).bron, "#301"));
    EXPECT_DOUBLE_EQ(bg.Waarde(TIfcVeld::OppBovenBordes).waarde, 16.5);
    EXPECT_EQ(bg.Waarde(TIfcVeld::OppBovenBordes).status, TIfcStatus::Gevonden);

    const TIfcVoorstelVerdieping& eerste = th.verdiepingen[1];
    EXPECT_DOUBLE_EQ(eerste.Waarde(TIfcVeld::Trapbreedte).waarde, 1.2);
    EXPECT_EQ(eerste.Waarde(TIfcVeld::Trapbreedte).status, TIfcStatus::Gevonden);
    // Two flights of nine treads between the ground floor and the first floor.
    EXPECT_DOUBLE_EQ(eerste.Waarde(TIfcVeld::AantalTreden).waarde, 18.0);
    EXPECT_EQ(eerste.Waarde(TIfcVeld::AantalTreden).status, TIfcStatus::Gevonden);
    EXPECT_TRUE(Bevat(eerste.Waarde(TIfcVeld::AantalTreden).bron, "#110"));
    EXPECT_TRUE(Bevat(eerste.Waarde(TIfcVeld::AantalTreden).bron, "#114"));
    EXPECT_DOUBLE_EQ(eerste.Waarde(TIfcVeld::OppMiddenBordes).waarde, 4.2);
    EXPECT_EQ(eerste.Waarde(TIfcVeld::OppMiddenBordes).status, TIfcStatus::Gevonden);
    // NOTDEFINED says nothing about single or double: the default, marked missing; the reason
    // in words, the IFC value in the source.
    const TIfcVoorstelWaarde& enkel = eerste.Waarde(TIfcVeld::EnkeleDeur);
    EXPECT_EQ(enkel.status, TIfcStatus::Ontbreekt);
    EXPECT_TRUE(Bevat(enkel.reden, "draairichting niet opgegeven")) << enkel.reden;
    EXPECT_FALSE(Bevat(enkel.reden, "NOTDEFINED")) << enkel.reden;
    EXPECT_TRUE(Bevat(enkel.bron, "#303")) << enkel.bron;
    EXPECT_TRUE(Bevat(enkel.bron, "NOTDEFINED")) << enkel.bron;
    EXPECT_FALSE(Bevat(eerste.Waarde(TIfcVeld::Deurbreedte).reden, "OverallWidth"));

    const TIfcVoorstelVerdieping& tweede = th.verdiepingen[2];
    EXPECT_EQ(tweede.Waarde(TIfcVeld::Deurbreedte).status, TIfcStatus::Ontbreekt);
    EXPECT_DOUBLE_EQ(tweede.Waarde(TIfcVeld::Deurbreedte).waarde, 0.9) << "the program's default";
    EXPECT_EQ(tweede.Waarde(TIfcVeld::OppMiddenBordes).status, TIfcStatus::Ontbreekt);
    EXPECT_TRUE(Bevat(tweede.Waarde(TIfcVeld::OppMiddenBordes).reden, "geen bordesvloer"));
    EXPECT_FALSE(Bevat(tweede.Waarde(TIfcVeld::OppMiddenBordes).reden, "IfcSlab"));
    // What IFC never holds is always missing.
    for (const TIfcVoorstelVerdieping& v : th.verdiepingen)
        for (const TIfcVeld veld : {TIfcVeld::ScheidingsType, TIfcVeld::Openingshoek})
            EXPECT_EQ(v.Waarde(veld).status, TIfcStatus::Ontbreekt);
    EXPECT_EQ(tweede.Waarde(TIfcVeld::OppBovenBordes).status, TIfcStatus::Ontbreekt);
}

// The width where the tread is at least 0,17 m is in no model: a stair width found stands for
// it (estimated, never above the stair width), else the default, not above the default stair
// width.
TEST(IfcVoorstel, TheTreadWidthFollowsTheStairWidth) {
    struct Geval {
        const char* bestand;
        size_t verdieping;
        double breedte;
        TIfcStatus status;
        const char* bron;
    };
    for (const Geval& g : std::vector<Geval>{{"kantoor-ifc4-meter.ifc", 2, 1.2, TIfcStatus::Geschat, "#130"},
                                             {"woongebouw-ifc2x3-mm.ifc", 1, 1.0, TIfcStatus::Geschat, "#130"},
                                             {"deurtype-ifc4-zonder-steken.ifc", 1, 1.1, TIfcStatus::Ontbreekt, ""}}) {
        SCOPED_TRACE(g.bestand);
        const TIfcModel model = Lees(g.bestand);
        const TIfcVoorstel voorstel = MaakIfcVoorstel(model, StelVloerenVoor(model));
        const TIfcVoorstelVerdieping& v = voorstel.trappenhuizen.at(0).verdiepingen.at(g.verdieping);
        const TIfcVoorstelWaarde& aantrede = v.Waarde(TIfcVeld::Aantrede);
        EXPECT_DOUBLE_EQ(aantrede.waarde, g.breedte);
        EXPECT_LE(aantrede.waarde, v.Waarde(TIfcVeld::Trapbreedte).waarde);
        EXPECT_EQ(aantrede.status, g.status);
        EXPECT_TRUE(Bevat(aantrede.bron, g.bron)) << aantrede.bron;
        EXPECT_FALSE(aantrede.reden.empty());
    }
}

TEST(IfcVoorstel, TreadsCountEveryFlightBetweenTheChosenFloors) {
    const TIfcModel model = Lees("kantoor-ifc4-meter.ifc");
    // Without the first floor, the second floor's flight reaches down to the ground floor.
    const TIfcVoorstel voorstel = MaakIfcVoorstel(model, {3, 1});
    ASSERT_EQ(voorstel.vloeren, (std::vector<int>{1, 3}));
    const TIfcVoorstelVerdieping& boven = voorstel.trappenhuizen.at(0).verdiepingen.at(1);
    EXPECT_DOUBLE_EQ(boven.Waarde(TIfcVeld::AantalTreden).waarde, 36.0);
    EXPECT_EQ(boven.Waarde(TIfcVeld::AantalTreden).status, TIfcStatus::Gevonden) << boven.Waarde(TIfcVeld::AantalTreden).reden;
}

TEST(IfcVoorstel, PitfallsAreEstimatedWithTheirReason) {
    {
        const TIfcModel model = Lees("woongebouw-ifc2x3-mm.ifc");
        const TIfcVoorstel voorstel = MaakIfcVoorstel(model, StelVloerenVoor(model));
        const TIfcVoorstelTrappenhuis& th = voorstel.trappenhuizen.at(0);
        // mm² without an area unit: read, but estimated.
        const TIfcVoorstelWaarde& opp = th.verdiepingen.at(0).Waarde(TIfcVeld::OppBovenBordes);
        EXPECT_DOUBLE_EQ(opp.waarde, 8.75);
        EXPECT_EQ(opp.status, TIfcStatus::Geschat);
        EXPECT_TRUE(Bevat(opp.reden, "oppervlakte-eenheid")) << opp.reden;
        // The flight's property sets, right, against its own values in feet: 16 x 0,175 = 2,80.
        const TIfcVoorstelWaarde& treden = th.verdiepingen.at(1).Waarde(TIfcVeld::AantalTreden);
        EXPECT_DOUBLE_EQ(treden.waarde, 15.0);
        EXPECT_EQ(treden.status, TIfcStatus::Gevonden) << treden.reden;
        ASSERT_EQ(voorstel.meldingen.size(), 1u);
        EXPECT_TRUE(Bevat(voorstel.meldingen[0], "#110")) << voorstel.meldingen[0];
        // Door style: single at the ground floor, double above.
        EXPECT_EQ(th.verdiepingen.at(0).Waarde(TIfcVeld::EnkeleDeur).waarde, 0.0);
        EXPECT_EQ(th.verdiepingen.at(1).Waarde(TIfcVeld::EnkeleDeur).waarde, 1.0);
        EXPECT_NE(th.verdiepingen.at(1).Waarde(TIfcVeld::EnkeleDeur).status, TIfcStatus::Ontbreekt);
    }
    {
        const TIfcModel model = Lees("deurtype-ifc4-zonder-steken.ifc");
        const TIfcVoorstel voorstel = MaakIfcVoorstel(model, StelVloerenVoor(model));
        const TIfcVoorstelTrappenhuis& th = voorstel.trappenhuizen.at(0);
        EXPECT_EQ(th.verdiepingen.at(0).Waarde(TIfcVeld::EnkeleDeur).waarde, 1.0) << "the door type is double";
        // A stair without flights and without a number of treads: 17 risers make 16 treads;
        // its riser of 0,25 m is implausible and 17 x 0,25 m is not the 3 m between the floors.
        const TIfcVoorstelWaarde& treden = th.verdiepingen.at(1).Waarde(TIfcVeld::AantalTreden);
        EXPECT_DOUBLE_EQ(treden.waarde, 16.0);
        EXPECT_EQ(treden.status, TIfcStatus::Geschat);
        EXPECT_TRUE(Bevat(treden.reden, "aantal treden van #100")) << treden.reden;
        EXPECT_TRUE(Bevat(treden.reden, "optreden min één")) << treden.reden;
        EXPECT_TRUE(Bevat(treden.bron, "NumberOfRiser - 1")) << treden.bron;
        EXPECT_TRUE(Bevat(treden.reden, "0,12-0,23")) << treden.reden;
        EXPECT_TRUE(Bevat(treden.reden, "4,25 m")) << treden.reden;
        EXPECT_TRUE(std::any_of(voorstel.meldingen.begin(), voorstel.meldingen.end(),
                                [](const std::string& m) { return Bevat(m, "geen trapsteken"); }));
        // No vendor width: the stair width is in the geometry only.
        EXPECT_EQ(th.verdiepingen.at(1).Waarde(TIfcVeld::Trapbreedte).status, TIfcStatus::Ontbreekt);
    }
}

TEST(IfcVoorstel, StoreyNamesGivenByTheUser) {
    const TIfcModel model = Lees("kantoor-ifc4-meter.ifc");
    EXPECT_EQ(VloerenUitNamen(model, {"00 Begane grond", "Dak"}), (std::vector<int>{1, 4}));
    try {
        VloerenUitNamen(model, {"00 Begane grond", "Zolder"});
        ADD_FAILURE();
    } catch (const EIfcFout& e) {
        EXPECT_TRUE(Bevat(e.what(), "\"Zolder\"")) << e.what();
        EXPECT_TRUE(Bevat(e.what(), "01 Eerste verdieping")) << e.what();
    }
}

TEST(IfcVoorstel, TheProjectIsConfirmedWithNamesValuesAndALineNamingTheFile) {
    const TIfcModel model = Lees("kantoor-ifc4-meter.ifc");
    const TIfcVoorstel voorstel = MaakIfcVoorstel(model, StelVloerenVoor(model));
    TProject project;
    VulProjectUitIfcVoorstel(project, model, voorstel, rekenmethode::Nen6089);
    EXPECT_TRUE(project.Bevestigd());
    EXPECT_EQ(project.Projectgegevens().RekenMethode(), rekenmethode::Nen6089);
    const TGebouw& gebouw = project.Gebouw();
    ASSERT_EQ(gebouw.AantalVerdiepingen(), 3);
    ASSERT_EQ(gebouw.AantalTrappenhuizen(), 1);
    EXPECT_EQ(gebouw.AantalScenarios(), 1);
    EXPECT_EQ(gebouw.Verdiepingsnaam(0), "00 Begane grond");
    EXPECT_EQ(gebouw.Verdiepingsnaam(2), "02 Tweede verdieping");
    const TTrappenhuisDefinitie& th = gebouw.TrappenhuisDefinitie(0);
    EXPECT_EQ(th.Naam(), "TH1 Trappenhuis noord");
    EXPECT_DOUBLE_EQ(th.Verdieping(0).Trapbreedte(), 1.6);
    EXPECT_DOUBLE_EQ(th.Verdieping(0).OppBovenBordes(), 16.5);
    EXPECT_EQ(th.Verdieping(1).AantalTreden(), 18);
    EXPECT_DOUBLE_EQ(th.Verdieping(1).OppMiddenBordes(), 4.2);
    EXPECT_DOUBLE_EQ(th.Verdieping(2).Deurbreedte(), 0.9);
    ASSERT_EQ(project.Projectgegevens().OverigeInfo().size(), 1u);
    EXPECT_EQ(project.Projectgegevens().OverigeInfo()[0],
              "Gebouw ingelezen uit het IFC-bestand kantoor-ifc4-meter.ifc van 2024-03-01T10:00:00.");
}

TEST(IfcVoorstel, NoProjectWithoutStoreysStairsOrEnoughFloors) {
    struct Geval {
        const char* bestand;
        std::vector<int> vloeren;
        const char* fout;
    };
    for (const Geval& g : std::vector<Geval>{{"zonder-bouwlagen.ifc", {}, "geen bouwlagen"},
                                             {"kantoor-ifc4-meter.ifc", {1}, "Kies 2 tot 100 bouwlagen"}}) {
        SCOPED_TRACE(g.bestand);
        const TIfcModel model = Lees(g.bestand);
        TProject project;
        try {
            VulProjectUitIfcVoorstel(project, model, MaakIfcVoorstel(model, g.vloeren), rekenmethode::Bbl);
            ADD_FAILURE();
        } catch (const EIfcFout& e) {
            EXPECT_TRUE(Bevat(e.what(), g.fout)) << e.what();
        }
        EXPECT_FALSE(project.Bevestigd()) << "nothing half-created";
        EXPECT_EQ(project.Gebouw().AantalTrappenhuizen(), 0);
    }
}

TEST(IfcVoorstel, DisplayTextsAsTheBuildingDefinitionShowsThem) {
    EXPECT_EQ(IfcWaardeTekst(TIfcVeld::Deurbreedte, 1.05), "1,05");
    EXPECT_EQ(IfcWaardeTekst(TIfcVeld::AantalTreden, 18.0), "18");
    EXPECT_EQ(IfcWaardeTekst(TIfcVeld::EnkeleDeur, 1.0), "Dubbel");
    EXPECT_EQ(IfcWaardeTekst(TIfcVeld::ScheidingsType, 0.0), "Geen");
    EXPECT_STREQ(IfcStatusTekst(TIfcStatus::Ontbreekt), "ontbreekt");
}

// Names from a model reach the window as JSON: quotes, control characters and bytes that are
// no UTF-8 are escaped, so that the answer always parses.
TEST(IfcVoorstel, TheJsonAnswerEscapesEveryName) {
    TIfcModel model = Lees("kantoor-ifc4-meter.ifc");
    model.bestand = "plan \"A\".ifc";
    model.bouwlagen.at(1).naam = std::string("Niveau \xff\x7f") + "\b" + " \xc3\xa9";
    std::ostringstream uit;
    SchrijfIfcJson(uit, model, MaakIfcVoorstel(model, StelVloerenVoor(model)));
    const std::string json = uit.str();
    EXPECT_TRUE(Bevat(json, "\"plan \\\"A\\\".ifc\"")) << json.substr(0, 200);
    EXPECT_TRUE(Bevat(json, "Niveau \\ufffd\\u007f\\b \xc3\xa9"));
    EXPECT_FALSE(Bevat(json, "\xff"));
}

} // namespace
