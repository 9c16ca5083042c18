/*
 * Hands a command to a separate executable by replacing the current process with it. DraagOver
 * picks the program from the kind of command, and VervangDoor starts the first executable file
 * among the places TekenprogrammaPlaatsen gives. After a successful start no code here runs again,
 * so output that is still buffered has to be flushed before that point. Control only comes back as
 * an EOpdrachtFout, either because no candidate was executable or because the start itself failed.
 */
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
const char* const IfcProgramma = "zelk-cli-ifc";

// The text in `wat` is the middle of a Dutch relative clause ("dat ... ontbreekt"), so it must
// read as one, such as "IFC-bestanden leest".
int VervangDoor(const char* programma, const std::string& wat, const std::vector<std::string>& argumenten,
                std::ostream& uit, std::ostream& fout) {
    const std::vector<fs::path> plaatsen = TekenprogrammaPlaatsen(programma);
    for (const fs::path& pad : plaatsen) {
        if (::access(pad.c_str(), X_OK) != 0)
            continue;
        std::vector<std::string> alles{pad.string()};
        alles.insert(alles.end(), argumenten.begin(), argumenten.end());
        std::vector<char*> argv;
        // argv holds pointers into the strings of `alles`, so that vector must be complete before
        // this loop and stay unchanged until execv.
        for (std::string& argument : alles)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Nothing written so far may be lost when the process is replaced.
        uit.flush();
        fout.flush();
        std::cout.flush();
        std::cerr.flush();
        ::execv(pad.c_str(), argv.data());
        // execv returns only on failure. A candidate that passed the access check but does not
        // start ends the search; the next place is not tried.
        throw EOpdrachtFout("Kan " + pad.string() + " niet starten: " + std::strerror(errno));
    }
    std::string gezocht;
    for (const fs::path& pad : plaatsen)
        gezocht += (gezocht.empty() ? "" : ", ") + pad.string();
    throw EOpdrachtFout(std::string("Het programma ") + programma + ", dat " + wat + ", ontbreekt" +
                        (gezocht.empty() ? std::string(".") : " (gezocht: " + gezocht + ")."));
}

} // namespace

std::vector<fs::path> TekenprogrammaPlaatsen(const char* programma) {
    std::error_code fout;
    // On Linux this link names the running executable, whatever the working directory or argv[0].
    // If it cannot be read the list is empty, and the error message then names no places.
    const fs::path zelf = fs::read_symlink("/proc/self/exe", fout);
    if (fout)
        return {};
    const fs::path map = zelf.parent_path();
    return {map / programma, (map / ZELK_TEKENPROGRAMMA_MAP_RELATIEF / programma).lexically_normal()};
}

int DraagOverAanTekenprogramma(const TOpdracht&, const std::vector<std::string>& argumenten, std::ostream& uit,
                               std::ostream& fout) {
    return VervangDoor(Tekenprogramma, "rapporten en grafieken maakt", argumenten, uit, fout);
}

int DraagOverAanIfcProgramma(const TOpdracht&, const std::vector<std::string>& argumenten, std::ostream& uit,
                             std::ostream& fout) {
    return VervangDoor(IfcProgramma, "IFC-bestanden leest", argumenten, uit, fout);
}

int DraagOver(const TOpdracht& opdracht, const std::vector<std::string>& argumenten, std::ostream& uit,
              std::ostream& fout) {
    if (opdracht.soort == TOpdrachtSoort::Ifc)
        return DraagOverAanIfcProgramma(opdracht, argumenten, uit, fout);
    return DraagOverAanTekenprogramma(opdracht, argumenten, uit, fout);
}
