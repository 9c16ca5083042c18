// Inputs found by fuzzing and faults found by review (tests/data/persistence/regressie), each
// with the outcome it must keep in "<input>.verwacht": the exact message of the refusal, or
// "loads" for a project that must load and survive saving and loading in both formats.
// Inputs ending in ".zlk" are read as project files, those ending in ".bin" as projects in
// the binary format. Every input of the folder is replayed; one without its outcome fails.
#include "TijdelijkeMap.h"
#include "model/Fout.h"
#include "model/Project.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/Projectbestand.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* Verwacht = ".verwacht";
constexpr const char* Laadt = "loads";

std::vector<std::uint8_t> Binair(const TProject& project) {
    TGeheugenStroom stroom;
    WriteTo(project, *TWriterFactory::CreateBinWriter(stroom));
    return stroom.Bytes();
}

std::unique_ptr<TProject> ViaBinair(const std::vector<std::uint8_t>& bytes) {
    auto project = std::make_unique<TProject>();
    ReadFrom(*project, *TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(bytes)));
    return project;
}

// The outcome as the outcome file states it: the text without the line end after it.
std::string Uitkomst(const fs::path& bestand) {
    std::string tekst = LeesBytes(bestand.string());
    if (!tekst.empty() && tekst.back() == '\n')
        tekst.pop_back();
    return tekst;
}

} // namespace

TEST(Regressie, EveryInputOfTheFolderKeepsItsOutcome) {
    const fs::path map = Testdata("regressie");
    std::vector<fs::path> invoer;
    for (const auto& item : fs::directory_iterator(map))
        if (item.path().extension() != Verwacht)
            invoer.push_back(item.path());
    std::sort(invoer.begin(), invoer.end());
    ASSERT_FALSE(invoer.empty());

    int binair = 0;
    TijdelijkeMap tijdelijk;
    for (const fs::path& pad : invoer) {
        const std::string naam = pad.filename().string();
        const fs::path uitkomstBestand = pad.string() + Verwacht;
        if (!fs::exists(uitkomstBestand)) {
            ADD_FAILURE() << naam << " has no " << Verwacht << " file beside it";
            continue;
        }
        const bool isBinair = pad.extension() == ".bin";
        if (!isBinair && pad.extension() != ".zlk") {
            ADD_FAILURE() << naam << " is neither a .zlk nor a .bin input";
            continue;
        }
        binair += isBinair;
        const std::string bytes = LeesBytes(pad.string());
        ASSERT_FALSE(bytes.empty()) << naam;

        TProject project;
        std::string gekregen = Laadt;
        try {
            if (isBinair)
                ReadFrom(project,
                         *TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(
                             std::vector<std::uint8_t>(bytes.begin(), bytes.end()))));
            else
                ReadFrom(project, *TReaderFactory::CreateTextReaderFromBytes(bytes));
        } catch (const EZelkFout& fout) {
            gekregen = fout.what();
        }
        EXPECT_EQ(gekregen, Uitkomst(uitkomstBestand)) << naam;
        if (gekregen == Laadt) {
            // What loaded saves, and the saved file loads and saves to the same bytes.
            project.SaveToFile(tijdelijk.Bestand("a.zlk"));
            OpenProject(tijdelijk.Bestand("a.zlk"))->SaveToFile(tijdelijk.Bestand("b.zlk"));
            EXPECT_EQ(LeesBytes(tijdelijk.Bestand("a.zlk")), LeesBytes(tijdelijk.Bestand("b.zlk")))
                << naam;
            EXPECT_EQ(Binair(project), Binair(*ViaBinair(Binair(project)))) << naam;
        }
    }
    // Both formats are covered.
    EXPECT_GT(binair, 0);
    EXPECT_LT(binair, static_cast<int>(invoer.size()));
}
