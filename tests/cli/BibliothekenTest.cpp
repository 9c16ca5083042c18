// What zelk-cli loads: the commands that draw nothing load no Qt library at all, since batch
// runs over many projects pay for loading them with every file; report and grafiek load Qt
// only when they are called. The dynamic loader's own account (LD_DEBUG) is read, so that a
// library opened while the program runs counts as well as one it was linked with.
#include "CliUitvoering.h"

#include "cli/Opdrachtregel.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Runs zelk-cli with the loader reporting every library it initialises on standard error.
class MetLaadverslag {
public:
    MetLaadverslag() { setenv("LD_DEBUG", "libs", 1); }
    ~MetLaadverslag() { unsetenv("LD_DEBUG"); }
    MetLaadverslag(const MetLaadverslag&) = delete;
    MetLaadverslag& operator=(const MetLaadverslag&) = delete;
};

TEST(ZelkCliBibliotheken, OnlyTheCommandsThatDrawLoadQt) {
    TijdelijkeMap map;
    const fs::path project = map.Pad() / "kantoor.zlk";
    fs::copy_file(fs::path(ZELK_EXAMPLES_DIR) / "kantoor-de-wissel.zlk", project);
    const MetLaadverslag verslag;
    const std::vector<std::vector<std::string>> zonderQt{
        {"--help"},
        {"--version"},
        {"calc", project.string()},
        {"calc", "--json", project.string()},
        {"export", project.string()},
        {"calc"},
    };
    for (const std::vector<std::string>& argumenten : zonderQt) {
        SCOPED_TRACE(argumenten.front() + (argumenten.size() > 1 ? " " + argumenten[1] : ""));
        const Uitvoering u = VoerCliUit(argumenten, map.Pad());
        EXPECT_EQ(u.code, argumenten.size() == 1 && argumenten[0] == "calc" ? 2 : 0);
        // The loader did report: the C library is always initialised.
        ASSERT_NE(u.fout.find("calling init: "), std::string::npos) << u.fout;
        EXPECT_EQ(u.fout.find("libQt"), std::string::npos) << u.fout;
    }
    if (!RapportBeschikbaar())
        return;
    const Uitvoering rapport = VoerCliUit({"report", project.string()}, map.Pad());
    EXPECT_EQ(rapport.code, 0) << rapport.fout;
    EXPECT_NE(rapport.fout.find("libQt6Gui.so"), std::string::npos) << "handed over to the part that draws";
    EXPECT_NE(rapport.uit.find("Rapport geschreven: "), std::string::npos) << rapport.uit;
}

} // namespace
