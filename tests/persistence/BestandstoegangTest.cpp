#include "TijdelijkeMap.h"
#include "model/Project.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/Projectbestand.h"
#include "support/TestPlatform.h"

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

template <typename F> std::string Bericht(F&& actie) {
    try {
        actie();
    } catch (const EBestandsFout& fout) {
        return fout.what();
    }
    return "no error";
}

std::vector<std::string> Inhoud(const fs::path& map) {
    std::vector<std::string> namen;
    for (const auto& item : fs::directory_iterator(map))
        namen.push_back(item.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

class Bestandstoegang : public ::testing::Test {
protected:
    Bestandstoegang() { SchrijfBytes(Bestand(), Oud); }
    std::string Bestand() const { return m_map.Bestand("project.zlk"); }

    static constexpr const char* Oud = "FileId=Oud\r\n";
    MetTestPlatform m_platform;
    TijdelijkeMap m_map;
};

} // namespace

TEST_F(Bestandstoegang, MissingFileNamesTheFileAndTheReason) {
    const std::string naam = m_map.Bestand("bestaat-niet.zlk");
    EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(naam); }),
              "Cannot open file \"" + naam + "\". No such file or directory.");
    const std::string inMap = m_map.Bestand("geen-map/p.zlk");
    EXPECT_EQ(Bericht([&] { TWriterFactory::CreateTextWriter(inMap); }),
              "Cannot create file \"" + inMap + "\". No such file or directory.");
}

TEST_F(Bestandstoegang, FileIsLockedWhileAReaderOrWriterLives) {
    const std::string inGebruik = "The file is in use by another program.";
    {
        auto reader = TReaderFactory::CreateTextReader(Bestand());
        EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(Bestand()); }),
                  "Cannot open file \"" + Bestand() + "\". " + inGebruik);
        EXPECT_EQ(Bericht([&] { TWriterFactory::CreateTextWriter(Bestand()); }),
                  "Cannot create file \"" + Bestand() + "\". " + inGebruik);
        // Another process is refused as well.
        const pid_t kind = ::fork();
        if (kind == 0) {
            try {
                TReaderFactory::CreateTextReader(Bestand());
            } catch (const EBestandsFout&) {
                ::_exit(0);
            }
            ::_exit(1);
        }
        int status = -1;
        ::waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    {
        auto writer = TWriterFactory::CreateTextWriter(Bestand());
        EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(Bestand()); }),
                  "Cannot open file \"" + Bestand() + "\". " + inGebruik);
    }
    // Released: free again.
    EXPECT_NO_THROW(TReaderFactory::CreateTextReader(Bestand()));
}

TEST_F(Bestandstoegang, WriterReleasedWithoutCloseLeavesTheOldFile) {
    {
        auto writer = TWriterFactory::CreateTextWriter(Bestand());
        writer->WriteFileId("Nieuw");
        writer->StartSection("", "Half");
    }
    EXPECT_EQ(LeesBytes(Bestand()), Oud);
    EXPECT_EQ(Inhoud(m_map.Pad()), std::vector<std::string>{"project.zlk"});
}

TEST_F(Bestandstoegang, SaveThatRunsOutOfSpaceLeavesTheOldFileAndTheProjectChanged) {
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 3, 10);
    const std::string vorigeOp = "1-1-2000 0:00:01";
    project.Projectgegevens().LaatstGewijzigdOp = vorigeOp;

    // A file size limit stands in for a full disk: writing past it fails with EFBIG.
    rlimit oud{};
    ::getrlimit(RLIMIT_FSIZE, &oud);
    const auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = oud;
    klein.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &klein);
    const std::string bericht = Bericht([&] { project.SaveToFile(Bestand()); });
    ::setrlimit(RLIMIT_FSIZE, &oud);
    std::signal(SIGXFSZ, vorigSignaal);

    EXPECT_EQ(bericht, "Cannot create file \"" + Bestand() + "\". File too large.");
    EXPECT_EQ(LeesBytes(Bestand()), Oud);
    EXPECT_EQ(Inhoud(m_map.Pad()), std::vector<std::string>{"project.zlk"});
    EXPECT_TRUE(project.IsGewijzigd());
    EXPECT_EQ(project.Projectgegevens().LaatstGewijzigdOp, vorigeOp);

    // With room again the same project saves.
    project.SaveToFile(Bestand());
    EXPECT_FALSE(project.IsGewijzigd());
    EXPECT_EQ(OpenProject(Bestand())->Gebouw().AantalTrappenhuizen(), 3);
}

TEST_F(Bestandstoegang, SavingKeepsPermissionsAndSymbolicLinks) {
    ::chmod(Bestand().c_str(), 0640);
    TProject project;
    project.SaveToFile(Bestand());
    struct stat info {};
    ::stat(Bestand().c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A new file gets what the umask allows.
    const mode_t masker = ::umask(022);
    ::umask(masker);
    project.SaveToFile(m_map.Bestand("nieuw.zlk"));
    ::stat(m_map.Bestand("nieuw.zlk").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~masker);

    // Saving through a link replaces the file it points to and keeps the link.
    fs::create_directory(m_map.Pad() / "echt");
    SchrijfBytes(m_map.Bestand("echt/doel.zlk"), Oud);
    fs::create_symlink(m_map.Pad() / "echt/doel.zlk", m_map.Pad() / "link.zlk");
    project.SaveToFile(m_map.Bestand("link.zlk"));
    EXPECT_TRUE(fs::is_symlink(m_map.Pad() / "link.zlk"));
    EXPECT_EQ(LeesBytes(m_map.Bestand("echt/doel.zlk")).rfind("FileId=Zelk\r\n", 0), 0u);
    EXPECT_EQ(Inhoud(m_map.Pad() / "echt"), std::vector<std::string>{"doel.zlk"});
}

TEST_F(Bestandstoegang, OnlyRegularFilesAreOpened) {
    const std::string map = m_map.Pad().string();
    EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(map); }),
              "Cannot open file \"" + map + "\". Is a directory.");
    EXPECT_EQ(Bericht([&] { TWriterFactory::CreateTextWriter(map); }),
              "Cannot create file \"" + map + "\". Is a directory.");
    // A named pipe would block a plain open until someone writes to it.
    const std::string pijp = m_map.Bestand("pijp.zlk");
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(pijp); }),
              "Cannot open file \"" + pijp + "\". Not a regular file.");
}

TEST_F(Bestandstoegang, ReadOnlyFolderRefusesTheSaveAndKeepsTheFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    ::chmod(m_map.Pad().c_str(), 0555);
    TProject project;
    const std::string bericht = Bericht([&] { project.SaveToFile(Bestand()); });
    ::chmod(m_map.Pad().c_str(), 0755);
    EXPECT_EQ(bericht, "Cannot create file \"" + Bestand() + "\". Permission denied.");
    EXPECT_EQ(LeesBytes(Bestand()), Oud);
}
