// Reading IFC files: the checks before the library sees a file, each pitfall of what real
// exporters write (units, the flight's own values in feet, the door's operation on its style,
// type or itself, a stair without flights, storeys that are no floors), progress and cancel.
#include "ifc/IfcKop.h"
#include "ifc/IfcLezer.h"
#include "ifc/IfcNamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

std::string Data(const std::string& naam) { return std::string(ZELK_TESTDATA_DIR) + "/ifc/" + naam; }

// Looks a door up by its entity number in the file, so 300 is #300. The result points into the
// model, which has to outlive it. A missing door throws, so the test fails with its number instead
// of reading past the end.
const TIfcDeur& Deur(const TIfcModel& model, int entiteit) {
    const auto d = std::find_if(model.deuren.begin(), model.deuren.end(),
                                [&](const TIfcDeur& deur) { return deur.entiteit == entiteit; });
    if (d == model.deuren.end())
        throw std::runtime_error("no door #" + std::to_string(entiteit));
    return *d;
}

TEST(IfcKop, RefusesWhatIsNoCompleteIfc2x3OrIfc4FileWithAReasonNamingTheFile) {
    // The header is left open here and closed by the ENDSEC that starts slot, so each case can put
    // its own schema line, or none, between the two.
    const std::string kop = "ISO-10303-21;\nHEADER;\nFILE_NAME('a','2024-01-02T03:04:05',(''),(''),'','','');\n";
    const std::string slot = "ENDSEC;\nDATA;\n#1=IFCWALL();\nENDSEC;\nEND-ISO-10303-21;\n";
    struct Geval {
        std::string inhoud;
        std::string fout; // empty: accepted
    };
    // A byte order mark, leading spaces and a schema in lower case are accepted, while IFC4X1 must
    // not pass for IFC4 because it starts the same. Cutting 20 characters removes the closing
    // END-ISO line of 18 with its line break, and the last two characters of the ENDSEC line
    // before it. The case without slot lacks the end mark as well, yet the unclosed header is what
    // gets reported.
    const std::vector<Geval> gevallen{
        {kop + "FILE_SCHEMA(('IFC4'));\n" + slot, ""},
        {"\xEF\xBB\xBF  " + kop + "FILE_SCHEMA(('ifc2x3'));\n" + slot, ""},
        {"Naam;Breedte\n", "is geen IFC-bestand"},
        {"", "is geen IFC-bestand"},
        {kop + "FILE_SCHEMA(('IFC4X3_ADD2'));\n" + slot, "schema IFC4X3_ADD2"},
        {kop + "FILE_SCHEMA(('IFC4X1'));\n" + slot, "schema IFC4X1"},
        {kop + slot, "geen schema"},
        {kop + "FILE_SCHEMA(('IFC4'));\n" + slot.substr(0, slot.size() - 20), "onvolledig of beschadigd"},
        {kop + "FILE_SCHEMA(('IFC4'));\n", "kop (HEADER) is niet afgesloten"},
        {kop + "FILE_SCHEMA(('IFC4'));\nENDSEC;\nEND-ISO-10303-21;\n", "geen gegevens"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        if (g.fout.empty()) {
            const TIfcKop uit = ControleerIfcKop(g.inhoud, "model.ifc");
            // The schema comes back in upper case, also for the file that writes ifc2x3.
            EXPECT_TRUE(uit.schema == "IFC4" || uit.schema == "IFC2X3") << uit.schema;
            EXPECT_EQ(uit.datum, "2024-01-02T03:04:05");
            continue;
        }
        // EXPECT_THROW cannot look at the message, so the exception is caught by hand. One of
        // another type is not caught here and fails the test.
        try {
            ControleerIfcKop(g.inhoud, "model.ifc");
            ADD_FAILURE() << "accepted";
        } catch (const EIfcFout& e) {
            EXPECT_NE(std::string(e.what()).find("model.ifc"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(g.fout), std::string::npos) << e.what();
        }
    }
}

TEST(IfcLezer, DamagedUnsupportedAndMissingFilesGiveAMessageNamingFileAndProblem) {
    const std::vector<std::pair<std::string, std::string>> gevallen{
        {"afgebroken.ifc", "onvolledig of beschadigd"},
        {"geen-ifc.ifc", "geen IFC-bestand"},
        {"schema-ifc4x3.ifc", "IFC4X3"},
        {"bestaat-niet.ifc", "niet gevonden"},
    };
    for (const auto& [bestand, fout] : gevallen) {
        SCOPED_TRACE(bestand);
        try {
            LeesIfcBestand(Data(bestand));
            ADD_FAILURE() << "read";
        } catch (const EIfcFout& e) {
            EXPECT_NE(std::string(e.what()).find(bestand), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(fout), std::string::npos) << e.what();
        }
    }
    // A folder exists but cannot be read as a file, and has to give the same kind of error as the
    // files above.
    EXPECT_THROW(LeesIfcBestand(ZELK_TESTDATA_DIR), EIfcFout) << "a folder";
}

TEST(IfcLezer, MetresIfc4StoreysStairsFlightsDoorsSpacesAndLandings) {
    const TIfcModel model = LeesIfcBestand(Data("kantoor-ifc4-meter.ifc"));
    EXPECT_EQ(model.bestand, "kantoor-ifc4-meter.ifc");
    EXPECT_EQ(model.schema, "IFC4");
    EXPECT_EQ(model.datum, "2024-03-01T10:00:00");
    EXPECT_EQ(model.lengteEenheid, "m");
    // The foundation and the roof are kept although they are no floors people use; the reader
    // reports every storey of this file.
    ASSERT_EQ(model.bouwlagen.size(), 5u);
    const std::vector<std::string> namen{"Fundering", "00 Begane grond", "01 Eerste verdieping", "02 Tweede verdieping", "Dak"};
    const std::vector<double> hoogten{-1.2, 0.0, 3.2, 6.4, 9.6};
    for (size_t i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(model.bouwlagen[i].naam, namen[i]);
        EXPECT_DOUBLE_EQ(model.bouwlagen[i].hoogte, hoogten[i]);
    }
    ASSERT_EQ(model.trappen.size(), 1u);
    const TIfcTrap& trap = model.trappen[0];
    EXPECT_EQ(trap.bouwlaag, 1);
    EXPECT_DOUBLE_EQ(trap.x, 10.0);
    ASSERT_EQ(trap.steken.size(), 4u);
    EXPECT_FALSE(trap.zonderSteken);
    // Nine treads make ten risers, and ten times 0.16 m is 1.6 m. That is half the 3.2 m between
    // storeys, where the second flight starts and the landing below lies.
    EXPECT_DOUBLE_EQ(trap.steken[1].z, 1.6);
    EXPECT_DOUBLE_EQ(trap.steken[0].treden->waarde, 9.0);
    EXPECT_DOUBLE_EQ(trap.steken[0].optrede->waarde, 0.16);
    // The source names the entity and the attribute or property a value was read from, so a user
    // can trace it in the file.
    EXPECT_EQ(trap.steken[0].optrede->bron, "#110 IfcStairFlight.RiserHeight");
    // The width is a vendor property of the stair, given to each flight.
    EXPECT_DOUBLE_EQ(trap.steken[3].breedte->waarde, 1.2);
    EXPECT_EQ(trap.steken[3].breedte->bron, "#130 Afmetingen.Width");

    const TIfcDeur& binnen = Deur(model, 300);
    EXPECT_DOUBLE_EQ(binnen.breedte->waarde, 1.05);
    // The operation stays the literal IFC word; the reader does not translate it.
    EXPECT_EQ(binnen.bediening, "SINGLE_SWING_LEFT");
    EXPECT_EQ(binnen.bedieningBron, "#300 IfcDoor.OperationType");
    EXPECT_FALSE(binnen.extern_);
    // Spaces are listed by entity number, and 200 is the stairwell looked up below.
    EXPECT_EQ(binnen.ruimtes, std::vector<int>{200});
    const TIfcDeur& buiten = Deur(model, 301);
    EXPECT_TRUE(buiten.extern_);
    EXPECT_EQ(buiten.bediening, "DOUBLE_DOOR_SINGLE_SWING");
    const TIfcDeur& eerste = Deur(model, 303);
    EXPECT_EQ(eerste.bouwlaag, 2);
    EXPECT_EQ(eerste.bediening, "NOTDEFINED") << "kept, to say why the kind is missing";

    const auto th = std::find_if(model.ruimtes.begin(), model.ruimtes.end(), [](const TIfcRuimte& r) { return r.entiteit == 200; });
    ASSERT_NE(th, model.ruimtes.end());
    EXPECT_TRUE(th->isTrappenhuis);
    EXPECT_EQ(th->naam, "TH1 Trappenhuis noord");
    EXPECT_DOUBLE_EQ(th->oppervlakte->waarde, 16.5) << "net before gross";
    // The reason is filled only when the area needed explaining, as in the IFC2X3 file without an
    // area unit.
    EXPECT_TRUE(th->oppervlakteReden.empty());
    ASSERT_TRUE(th->plattegrond);
    EXPECT_DOUBLE_EQ(th->plattegrond->minX, 9.5);
    EXPECT_DOUBLE_EQ(th->plattegrond->maxY, 8.75);
    ASSERT_EQ(model.bordessen.size(), 1u);
    EXPECT_DOUBLE_EQ(model.bordessen[0].oppervlakte->waarde, 4.2);
    EXPECT_DOUBLE_EQ(model.bordessen[0].z, 1.6);
}

TEST(IfcLezer, MillimetresIfc2x3WithoutAreaUnitFlightInFeetAndDoorStyles) {
    const TIfcModel model = LeesIfcBestand(Data("woongebouw-ifc2x3-mm.ifc"));
    EXPECT_EQ(model.schema, "IFC2X3");
    EXPECT_EQ(model.lengteEenheid, "mm");
    ASSERT_EQ(model.bouwlagen.size(), 3u);
    // Heights are in metres whatever the file's unit, so 2800 mm reads as 2.8.
    EXPECT_DOUBLE_EQ(model.bouwlagen[1].hoogte, 2.8);
    ASSERT_EQ(model.trappen.size(), 1u);
    ASSERT_EQ(model.trappen[0].steken.size(), 1u);
    const TIfcSteek& steek = model.trappen[0].steken[0];
    // The property set wins over the flight's own riser height, which is in feet.
    EXPECT_DOUBLE_EQ(steek.optrede->waarde, 0.175);
    EXPECT_EQ(steek.optrede->bron, "#120 Pset_StairFlightCommon.RiserHeight");
    ASSERT_TRUE(steek.optredeAttribuut);
    // A riser of 0.175 m is about 0.574 ft. Read in the file's millimetres, that 0.574 becomes
    // 0.000574 m, which is why the attribute is kept apart from the value that is used.
    EXPECT_NEAR(steek.optredeAttribuut->waarde, 0.000574, 1e-9);
    // The numbers fit together: 16 risers of 0.175 m climb 2.8 m, the height of the next storey,
    // and one tread fewer than risers makes 15.
    EXPECT_DOUBLE_EQ(steek.optreden->waarde, 16.0);
    EXPECT_DOUBLE_EQ(steek.treden->waarde, 15.0);
    EXPECT_DOUBLE_EQ(steek.aantrede->waarde, 0.26);
    EXPECT_DOUBLE_EQ(steek.breedte->waarde, 1.0) << "Breite, in millimetres";

    // IFC2X3 keeps the operation on the door style.
    EXPECT_EQ(Deur(model, 300).bediening, "SINGLE_SWING_LEFT");
    EXPECT_EQ(Deur(model, 300).bedieningBron, "#340 IfcDoorStyle.OperationType");
    EXPECT_EQ(Deur(model, 301).bediening, "DOUBLE_DOOR_SINGLE_SWING");
    EXPECT_DOUBLE_EQ(Deur(model, 301).breedte->waarde, 1.83);
    EXPECT_TRUE(Deur(model, 302).extern_);
    // The source is entity #350 and not the door #302, so it tells where the value was really
    // written.
    EXPECT_EQ(Deur(model, 302).externBron, "#350 Pset_DoorCommon.IsExternal");

    // No area unit, square millimetres written.
    const auto th = std::find_if(model.ruimtes.begin(), model.ruimtes.end(), [](const TIfcRuimte& r) { return r.isTrappenhuis; });
    ASSERT_NE(th, model.ruimtes.end());
    // One square metre is 1,000,000 mm², so 8,750,000 in the file gives 8.75. The reason mentions
    // mm² because the unit had to be inferred.
    EXPECT_DOUBLE_EQ(th->oppervlakte->waarde, 8.75);
    EXPECT_NE(th->oppervlakteReden.find("mm²"), std::string::npos) << th->oppervlakteReden;
    ASSERT_TRUE(th->plattegrond);
    EXPECT_DOUBLE_EQ(th->plattegrond->maxX, 6.5) << "polyline profile in millimetres";
}

TEST(IfcLezer, Ifc4DoorTypeAndAStairWithoutFlights) {
    const TIfcModel model = LeesIfcBestand(Data("deurtype-ifc4-zonder-steken.ifc"));
    // The door's own NOTDEFINED gives way to its type.
    EXPECT_EQ(Deur(model, 300).bediening, "DOUBLE_DOOR_SINGLE_SWING");
    EXPECT_EQ(Deur(model, 300).bedieningBron, "#340 IfcDoorType.OperationType");
    EXPECT_EQ(Deur(model, 301).bediening, "DOUBLE_DOOR_SLIDING");
    EXPECT_EQ(Deur(model, 302).bediening, "SINGLE_SWING_RIGHT");
    ASSERT_EQ(model.trappen.size(), 1u);
    const TIfcTrap& trap = model.trappen[0];
    // The stair is marked as having no flights, yet steken holds one entry that carries the
    // stair's values, so code that walks the flights still finds the 17 risers.
    EXPECT_TRUE(trap.zonderSteken);
    ASSERT_EQ(trap.steken.size(), 1u);
    EXPECT_EQ(trap.steken[0].entiteit, 100);
    EXPECT_DOUBLE_EQ(trap.steken[0].optreden->waarde, 17.0);
    EXPECT_DOUBLE_EQ(trap.steken[0].optrede->waarde, 0.25);
    // The number of treads stays empty and is not worked out from the 17 risers.
    EXPECT_FALSE(trap.steken[0].treden);
}

TEST(IfcLezer, AModelWithoutStoreysReadsEmpty) {
    const TIfcModel model = LeesIfcBestand(Data("zonder-bouwlagen.ifc"));
    EXPECT_TRUE(model.bouwlagen.empty());
    EXPECT_TRUE(model.trappen.empty());
}

TEST(IfcLezer, ProgressRisesToTheEndAndCancelStopsReading) {
    std::vector<double> stappen;
    TIfcLeesopties opties;
    opties.voortgang = [&](double d) { stappen.push_back(d); };
    LeesIfcBestand(Data("kantoor-ifc4-meter.ifc"), opties);
    ASSERT_GE(stappen.size(), 3u);
    // Equal steps in a row are allowed; only a step back fails.
    EXPECT_TRUE(std::is_sorted(stappen.begin(), stappen.end()));
    EXPECT_DOUBLE_EQ(stappen.back(), 1.0);

    // Cancelled before, and while the library parses.
    std::atomic<bool> afbreken{true};
    // The options keep a pointer to the flag, so the flag has to live as long as the reading. It
    // is atomic, which lets another thread set it.
    opties.afbreken = &afbreken;
    EXPECT_THROW(LeesIfcBestand(Data("kantoor-ifc4-meter.ifc"), opties), EIfcAfgebroken);
    afbreken = false;
    // The flag is set from inside the progress call, so the reader has to look at it again after
    // reporting more than 0.3. If it looked only at the start, the file would be read to the end
    // and nothing thrown.
    opties.voortgang = [&](double d) {
        if (d > 0.3)
            afbreken = true;
    };
    EXPECT_THROW(LeesIfcBestand(Data("kantoor-ifc4-meter.ifc"), opties), EIfcAfgebroken);
}

TEST(IfcNamen, StairwellNamesOfTheToolsAndNotWordsThatContainTh) {
    // TH counts in either case as a word of its own, with or without a number, as in TH1, th 2 and
    // 02-TH-A. Inside a longer word, as in Method or Bath, it does not.
    for (const char* ja : {"Trappenhuis", "TH", "TH1", "th 2", "Stair", "Stairwell 3", "Treppenhaus", "02-TH-A"})
        EXPECT_TRUE(IsTrappenhuisNaam(ja)) << ja;
    for (const char* nee : {"Kantoor", "Thuiswerkplek", "Method", "Bath", "", "Hal"})
        EXPECT_FALSE(IsTrappenhuisNaam(nee)) << nee;
}

} // namespace
