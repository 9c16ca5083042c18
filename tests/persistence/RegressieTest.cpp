// Inputs found by fuzzing the project loader (tests/data/persistence/regressie), each with the
// outcome it must keep: a clear message, or a project that survives saving and loading in
// both formats.
#include "TijdelijkeMap.h"
#include "model/Fout.h"
#include "model/Project.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/Projectbestand.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Binair(const TProject& project) {
    TGeheugenStroom stroom;
    WriteTo(project, *TWriterFactory::CreateBinWriter(stroom));
    return stroom.Bytes();
}

std::unique_ptr<TProject> ViaBinair(const TProject& project) {
    auto kopie = std::make_unique<TProject>();
    ReadFrom(*kopie,
             *TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(Binair(project))));
    return kopie;
}

} // namespace

TEST(Regressie, FuzzedInputsKeepTheirOutcome) {
    const std::vector<std::pair<std::string, std::string>> gevallen{
        {"een-byte.zlk", "Wrong item read FileId"},
        {"laadt-na-mutaties.zlk", ""},
        {"negatieve-personen.zlk", "Invalid value -5 for AantPers (allowed: 0 to 9999)"},
        {"regel-met-cr-in-getal.zlk", "'18\r$      ScheidingsType=0' is not a valid integer value"},
        {"sectie-niet-gesloten.zlk", "Wrong item read EndSection"},
        {"sectienaam-met-hoge-byte.zlk", "Wrong section: TrappenhuisVerdie™ing"},
        {"te-groot-aantal.zlk", "List index out of bounds (0)"},
        {"te-veel-scenarios.zlk", "Invalid value 180 for AantalScenarios (allowed: 1 to 1)"},
        {"verkeerde-eindregel.zlk", "Block size mismatch"},
        {"uitgangsdeuren-via-binair.zlk", ""},
    };
    TijdelijkeMap map;
    for (const auto& [naam, bericht] : gevallen) {
        const std::string bytes = LeesBytes(Testdata("regressie/" + naam));
        ASSERT_FALSE(bytes.empty()) << naam;
        TProject project;
        std::string gekregen;
        try {
            ReadFrom(project, *TReaderFactory::CreateTextReaderFromBytes(bytes));
        } catch (const EZelkFout& fout) {
            gekregen = fout.what();
        }
        EXPECT_EQ(gekregen, bericht) << naam;
        if (gekregen.empty()) {
            // What loaded saves, and the saved file loads and saves to the same bytes.
            project.SaveToFile(map.Bestand("a.zlk"));
            OpenProject(map.Bestand("a.zlk"))->SaveToFile(map.Bestand("b.zlk"));
            EXPECT_EQ(LeesBytes(map.Bestand("a.zlk")), LeesBytes(map.Bestand("b.zlk"))) << naam;
            EXPECT_EQ(Binair(project), Binair(*ViaBinair(project))) << naam;
        }
    }
}
