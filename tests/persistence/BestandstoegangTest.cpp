#include "TijdelijkeMap.h"
#include "model/Project.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/Projectbestand.h"
#include "support/TestPlatform.h"

#include <csignal>
#include <filesystem>
#include <functional>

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

// An unprivileged user and group ("nobody").
constexpr uid_t Niemand = 65534;

// Runs the action in a child process and returns the text it gives back; what the child
// changes about itself (its user, its limits) stays there.
std::string InAnderProces(const std::function<std::string()>& actie) {
    int pijp[2];
    if (::pipe(pijp) != 0)
        return "no pipe";
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(pijp[0]);
        const std::string tekst = actie();
        const ssize_t geschreven = ::write(pijp[1], tekst.data(), tekst.size());
        ::_exit(geschreven == static_cast<ssize_t>(tekst.size()) ? 0 : 1);
    }
    ::close(pijp[1]);
    std::string tekst;
    char blok[512];
    for (ssize_t n; (n = ::read(pijp[0], blok, sizeof blok)) > 0;)
        tekst.append(blok, static_cast<std::size_t>(n));
    ::close(pijp[0]);
    int status = -1;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return tekst;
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
              "Kan het bestand \"" + naam + "\" niet openen. Het bestand of de map bestaat niet.");
    const std::string inMap = m_map.Bestand("geen-map/p.zlk");
    EXPECT_EQ(Bericht([&] { TWriterFactory::CreateTextWriter(inMap); }),
              "Kan het bestand \"" + inMap + "\" niet aanmaken. Het bestand of de map bestaat niet.");
}

TEST_F(Bestandstoegang, FileIsLockedWhileAReaderOrWriterLives) {
    const std::string inGebruik = "Het bestand is in gebruik door een ander programma.";
    {
        auto reader = TReaderFactory::CreateTextReader(Bestand());
        EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(Bestand()); }),
                  "Kan het bestand \"" + Bestand() + "\" niet openen. " + inGebruik);
        EXPECT_EQ(Bericht([&] { TWriterFactory::CreateTextWriter(Bestand()); }),
                  "Kan het bestand \"" + Bestand() + "\" niet aanmaken. " + inGebruik);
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
                  "Kan het bestand \"" + Bestand() + "\" niet openen. " + inGebruik);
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

    EXPECT_EQ(bericht, "Kan het bestand \"" + Bestand() + "\" niet aanmaken. Het bestand wordt te groot.");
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
              "Kan het bestand \"" + map + "\" niet openen. Het is een map.");
    EXPECT_EQ(Bericht([&] { TWriterFactory::CreateTextWriter(map); }),
              "Kan het bestand \"" + map + "\" niet aanmaken. Het is een map.");
    // A named pipe would block a plain open until someone writes to it.
    const std::string pijp = m_map.Bestand("pijp.zlk");
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(pijp); }),
              "Kan het bestand \"" + pijp + "\" niet openen. Het is geen gewoon bestand.");
}

// Two writers on a name that does not exist yet: the second is refused as it would be for an
// existing file, instead of both writing and the last one silently winning.
TEST_F(Bestandstoegang, ASecondWriterToANewFileIsRefusedAsForAnExistingOne) {
    const std::string nieuw = m_map.Bestand("nieuw.zlk");
    const std::string inGebruik = "Het bestand is in gebruik door een ander programma.";
    {
        auto eerste = TWriterFactory::CreateTextWriter(nieuw);
        EXPECT_EQ(Bericht([&] { TWriterFactory::CreateTextWriter(nieuw); }),
                  "Kan het bestand \"" + nieuw + "\" niet aanmaken. " + inGebruik);
        EXPECT_EQ(Bericht([&] { TReaderFactory::CreateTextReader(nieuw); }),
                  "Kan het bestand \"" + nieuw + "\" niet openen. " + inGebruik);
        EXPECT_EQ(InAnderProces([&] { return Bericht([&] { TProject().SaveToFile(nieuw); }); }),
                  "Kan het bestand \"" + nieuw + "\" niet aanmaken. " + inGebruik);
        eerste->WriteFileId("Eerste");
        eerste->Close();
    }
    EXPECT_EQ(LeesBytes(nieuw), "FileId=Eerste\r\n");
    EXPECT_EQ(Inhoud(m_map.Pad()), (std::vector<std::string>{"nieuw.zlk", "project.zlk"}));

    // A writer released without Close takes its new file with it.
    {
        auto half = TWriterFactory::CreateTextWriter(m_map.Bestand("half.zlk"));
        half->WriteFileId("Half");
        EXPECT_EQ(Inhoud(m_map.Pad()).size(), 4u); // the locked name and the temporary file
    }
    EXPECT_EQ(Inhoud(m_map.Pad()), (std::vector<std::string>{"nieuw.zlk", "project.zlk"}));
}

// A save that is refused or fails leaves the folder as it was: the old file untouched, no
// empty or partial new file and no temporary file. Each save runs in a child process that
// carries the restriction: a file size limit, or for a read-only folder another user than
// the superuser, whom permissions do not bind (the CI runs as root).
TEST_F(Bestandstoegang, ARefusedOrFailedSaveLeavesTheFolderAsItWas) {
    struct Geval {
        const char* naam;
        const char* doel; // in the case's folder
        bool alleenLezen;
        bool kleinBestand;
        const char* reden;
    };
    const Geval gevallen[] = {
        {"read-only folder, existing file", "project.zlk", true, false, "Geen toegang."},
        {"read-only folder, new file", "nieuw.zlk", true, false, "Geen toegang."},
        {"folder that is a file", "project.zlk/nieuw.zlk", false, false, "Een deel van het pad is geen map."},
        {"full disk, new file", "nieuw.zlk", false, true, "Het bestand wordt te groot."},
        {"full disk, existing file", "project.zlk", false, true, "Het bestand wordt te groot."},
    };
    for (const Geval& geval : gevallen) {
        TijdelijkeMap map;
        SchrijfBytes(map.Bestand("project.zlk"), Oud);
        const std::string doel = map.Bestand(geval.doel);
        if (geval.alleenLezen) {
            // The superuser hands the folder to the user the child becomes; any other user is
            // bound by the folder's permissions as it is.
            if (::geteuid() == 0 &&
                (::chown(map.Pad().c_str(), Niemand, Niemand) != 0 ||
                 ::chown(map.Bestand("project.zlk").c_str(), Niemand, Niemand) != 0))
                ADD_FAILURE() << "cannot hand the folder over";
            ::chmod(map.Pad().c_str(), 0555);
        }
        const std::string bericht = InAnderProces([&] {
            if (geval.alleenLezen && ::geteuid() == 0 &&
                (::setgid(Niemand) != 0 || ::setuid(Niemand) != 0))
                return std::string("cannot leave the superuser");
            if (geval.kleinBestand) {
                // A file size limit stands in for a full disk: writes past it fail with EFBIG.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit klein{4096, 4096};
                ::setrlimit(RLIMIT_FSIZE, &klein);
            }
            TProject project;
            project.Bevestig(rekenmethode::Bbl, 3, 10);
            return Bericht([&] { project.SaveToFile(doel); });
        });
        ::chmod(map.Pad().c_str(), 0755);
        EXPECT_EQ(bericht, "Kan het bestand \"" + doel + "\" niet aanmaken. " + geval.reden) << geval.naam;
        EXPECT_EQ(Inhoud(map.Pad()), std::vector<std::string>{"project.zlk"}) << geval.naam;
        EXPECT_EQ(LeesBytes(map.Bestand("project.zlk")), Oud) << geval.naam;
    }
}
