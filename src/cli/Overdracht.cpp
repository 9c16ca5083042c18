#include "cli/Overdracht.h"

#include "Bouwgegevens.h"
#include "cli/ZelkCli.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const Tekenprogramma = "zelk-cli-tekenen";

} // namespace

std::vector<fs::path> TekenprogrammaPlaatsen() {
    std::error_code fout;
    const fs::path zelf = fs::read_symlink("/proc/self/exe", fout);
    if (fout)
        return {};
    const fs::path map = zelf.parent_path();
    return {map / Tekenprogramma, (map / ZELK_TEKENPROGRAMMA_MAP_RELATIEF / Tekenprogramma).lexically_normal()};
}

int DraagOverAanTekenprogramma(const TOpdracht&, const std::vector<std::string>& argumenten, std::ostream& uit,
                               std::ostream& fout) {
    const std::vector<fs::path> plaatsen = TekenprogrammaPlaatsen();
    for (const fs::path& pad : plaatsen) {
        if (::access(pad.c_str(), X_OK) != 0)
            continue;
        std::vector<std::string> alles{pad.string()};
        alles.insert(alles.end(), argumenten.begin(), argumenten.end());
        std::vector<char*> argv;
        for (std::string& argument : alles)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Nothing written so far may be lost when the process is replaced.
        uit.flush();
        fout.flush();
        std::cout.flush();
        std::cerr.flush();
        ::execv(pad.c_str(), argv.data());
        throw EOpdrachtFout("Kan " + pad.string() + " niet starten: " + std::strerror(errno));
    }
    std::string gezocht;
    for (const fs::path& pad : plaatsen)
        gezocht += (gezocht.empty() ? "" : ", ") + pad.string();
    throw EOpdrachtFout(std::string("Het programma ") + Tekenprogramma +
                        ", dat rapporten en grafieken maakt, ontbreekt" +
                        (gezocht.empty() ? std::string(".") : " (gezocht: " + gezocht + ")."));
}
