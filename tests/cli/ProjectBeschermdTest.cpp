// No command of zelk-cli writes over the project it was given, whatever name its target has:
// the report's -o naming the project by another spelling of its path, and export and graph
// files whose names are links to the project. The project keeps its bytes; nothing else is
// written in its place.
#include "CliUitvoering.h"

#include "cli/Opdrachtregel.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class ProjectBeschermd : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_werk / "sub");
        fs::copy_file(fs::path(ZELK_EXAMPLES_DIR) / "kantoor-de-wissel.zlk", m_project);
        m_inhoud = LeesBestand(m_project);
    }

    // Runs zelk-cli in the project's folder.
    Uitvoering Voer(const std::vector<std::string>& argumenten) {
        return VoerCliUit(argumenten, m_map.Pad(), m_werk);
    }

    void ProjectOngeschonden() {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_project)));
        EXPECT_EQ(LeesBestand(m_project), m_inhoud);
    }

    // A command whose file `link` in `map` is a link to the project: that file is refused and
    // reported, the link left as it was, and the other file `geschreven` written.
    struct TLinkGeval {
        const char* wat;
        std::vector<std::string> argumenten;
        fs::path map;
        std::string link;
        std::string geschreven;
    };
    void ControleerLinks(const std::string& melding, const std::vector<TLinkGeval>& gevallen) {
        for (const TLinkGeval& g : gevallen) {
            SCOPED_TRACE(g.wat);
            const Uitvoering u = Voer(g.argumenten);
            EXPECT_EQ(u.code, 1) << u.fout;
            EXPECT_NE(u.fout.find(melding), std::string::npos) << u.fout;
            EXPECT_NE(u.fout.find(g.link), std::string::npos) << u.fout;
            EXPECT_NE(u.uit.find("Geschreven: "), std::string::npos) << u.uit;
            EXPECT_GT(fs::file_size(g.map / g.geschreven), 100u) << "the other files are written";
            EXPECT_TRUE(fs::equivalent(g.map / g.link, m_project)) << "the link is left as it was";
            ProjectOngeschonden();
        }
    }

    TijdelijkeMap m_map;
    const fs::path m_werk = m_map.Pad() / "werk";
    const fs::path m_project = m_werk / "p.zlk";
    std::string m_inhoud;
};

TEST_F(ProjectBeschermd, TheReportRefusesTheProjectByAnyNameAsItsTarget) {
    if (!RapportBeschikbaar())
        GTEST_SKIP() << "this zelk-cli is built without Qt and has no report";
    fs::create_symlink("p.zlk", m_werk / "link.pdf");
    fs::create_hard_link(m_project, m_werk / "hard.pdf");
    const std::set<std::string> inhoud{"p.zlk", "sub", "link.pdf", "hard.pdf"};
    struct Geval {
        const char* wat;
        std::string project;
        std::string doel;
    };
    const std::string volledig = m_project.string();
    const Geval gevallen[] = {
        {"the full path", "p.zlk", volledig},
        {"the project by its full path, the target relative", volledig, "p.zlk"},
        {"a ./ part", "p.zlk", "./p.zlk"},
        {"a ../ part", "p.zlk", "../werk/p.zlk"},
        {"a folder and back", "./p.zlk", "sub/../p.zlk"},
        {"a missing folder and back", "p.zlk", "ontbreekt/../p.zlk"},
        {"a symbolic link to the project", "p.zlk", "link.pdf"},
        {"a hard link to the project", "p.zlk", "hard.pdf"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Uitvoering u = Voer({"report", g.project, "-o", g.doel});
        EXPECT_EQ(u.code, 1) << u.fout;
        EXPECT_NE(u.fout.find("Het rapport zou het projectbestand overschrijven: " + g.doel), std::string::npos)
            << u.fout;
        EXPECT_EQ(u.uit, "");
        ProjectOngeschonden();
        EXPECT_EQ(m_map.Inhoud(m_werk), inhoud);
        EXPECT_TRUE(fs::is_symlink(m_werk / "link.pdf"));
    }

    // Another file of the same name elsewhere is no project: written as asked.
    const Uitvoering u = Voer({"report", "p.zlk", "-o", "sub/p.zlk"});
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(LeesBestand(m_werk / "sub" / "p.zlk").substr(0, 5), "%PDF-");
    ProjectOngeschonden();
}

TEST_F(ProjectBeschermd, AnExportFileThatIsALinkToTheProjectIsRefusedAndTheOthersWritten) {
    // The first scenario's file beside the project, and in an output folder named another way.
    fs::create_symlink("p.zlk", m_werk / "p Brand 3e verdieping.csv");
    fs::create_directory(m_werk / "uit");
    fs::create_hard_link(m_project, m_werk / "uit" / "p Brand entreehal.csv");
    ControleerLinks("De tussenresultaten zouden het projectbestand overschrijven: ",
                    {{"beside the project",
                      {"export", "p.zlk"},
                      m_werk,
                      "p Brand 3e verdieping.csv",
                      "p Brand entreehal.csv"},
                     {"in an output folder",
                      {"export", m_project.string(), "--out-dir", "sub/../uit"},
                      m_werk / "uit",
                      "p Brand entreehal.csv",
                      "p Brand 3e verdieping.csv"}});
}

TEST_F(ProjectBeschermd, AGraphFileThatIsALinkToTheProjectIsRefusedAndTheOthersWritten) {
    if (!GrafiekenBeschikbaar())
        GTEST_SKIP() << "this zelk-cli is built without the graphs";
    // The picture writer follows a symbolic link to its target, which would be the project.
    fs::create_symlink("p.zlk", m_werk / "p Brand 3e verdieping doorsnede.png");
    fs::create_directory(m_werk / "uit");
    fs::create_symlink("../p.zlk", m_werk / "uit" / "p Brand 3e verdieping verloop Trappenhuis Zuid.svg");
    ControleerLinks("De grafiek zou het projectbestand overschrijven: ",
                    {{"beside the project",
                      {"grafiek", "p.zlk", "--scenario", "1"},
                      m_werk,
                      "p Brand 3e verdieping doorsnede.png",
                      "p Brand 3e verdieping verloop Trappenhuis Noord.png"},
                     {"in an output folder, as SVG",
                      {"grafiek", "./p.zlk", "--scenario", "1", "-o", "../werk/uit", "--formaat", "svg"},
                      m_werk / "uit",
                      "p Brand 3e verdieping verloop Trappenhuis Zuid.svg",
                      "p Brand 3e verdieping doorsnede.svg"}});
}

} // namespace
