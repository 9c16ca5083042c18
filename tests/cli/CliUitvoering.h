// Runs the built zelk-cli as a separate process and collects its exit code and output.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. VoerCliUit hands it to posix_spawn, so a variable
// that a test sets with setenv, such as LD_DEBUG, reaches the child.
extern char** environ;

struct Uitvoering {
    // Stays -1 until VoerCliUit fills in how the process ended.
    int code = -1;
    std::string uit;
    std::string fout;
};

inline std::string LeesBestand(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream inhoud;
    inhoud << in.rdbuf();
    return inhoud.str();
}

// A fresh folder per test, removed afterwards.
class TijdelijkeMap {
public:
    TijdelijkeMap() {
        std::random_device bron;
        m_pad = std::filesystem::temp_directory_path() /
                ("zelk-cli-" + std::to_string(bron()) + std::to_string(bron()));
        std::filesystem::create_directories(m_pad);
    }
    ~TijdelijkeMap() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code fout;
        std::filesystem::remove_all(m_pad, fout);
    }
    const std::filesystem::path& Pad() const { return m_pad; }
    // Bare names of the direct entries only; as a set they compare equal whatever order the folder
    // is read in.
    std::set<std::string> Inhoud(const std::filesystem::path& map) const {
        std::set<std::string> namen;
        for (const auto& item : std::filesystem::directory_iterator(map))
            namen.insert(item.path().filename().string());
        return namen;
    }

private:
    std::filesystem::path m_pad;
};

// Runs zelk-cli with the arguments in the folder `werkmap`; stdout and stderr go to files
// in `uitvoermap` so that large output cannot block the child.
inline Uitvoering VoerCliUit(const std::vector<std::string>& argumenten, const std::filesystem::path& uitvoermap,
                             const std::filesystem::path& werkmap = {}) {
    const std::string uitPad = (uitvoermap / ".stdout").string();
    const std::string foutPad = (uitvoermap / ".stderr").string();
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 1, uitPad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acties, 2, foutPad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so the output files are opened before the
    // change of folder, and a relative `uitvoermap` still means the caller's folder, where they
    // are read back.
    if (!werkmap.empty())
        posix_spawn_file_actions_addchdir_np(&acties, werkmap.c_str());
    std::vector<std::string> alles{ZELK_CLI_PAD};
    alles.insert(alles.end(), argumenten.begin(), argumenten.end());
    // The pointers lead into the strings of `alles`, which must stay unchanged until the process
    // is started.
    std::vector<char*> argv;
    for (std::string& a : alles)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t kind = 0;
    const int gestart = posix_spawn(&kind, ZELK_CLI_PAD, &acties, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    // posix_spawn returns the error number itself and does not report through errno.
    if (gestart != 0)
        throw std::runtime_error("cannot start " ZELK_CLI_PAD);
    int status = 0;
    waitpid(kind, &status, 0);
    Uitvoering u;
    // A child ended by a signal gets 128 plus the signal number, as in a shell: SIGSEGV, 11 on
    // Linux, gives 139, so a crash cannot pass for an expected 0, 1 or 2.
    u.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    u.uit = LeesBestand(uitPad);
    u.fout = LeesBestand(foutPad);
    // Removed before returning, so that a test listing the folder sees only what zelk-cli wrote.
    std::filesystem::remove(uitPad);
    std::filesystem::remove(foutPad);
    return u;
}
