// zelk-voorbeelden: writes the sample projects (or, with --bench, the benchmark buildings)
// into a folder. The files in examples/ come from this program.
#include "cli/Voorbeeldprojecten.h"
#include "model/Project.h"

#include <filesystem>
#include <iostream>

// Returns 2 for wrong usage, 1 when creating the folder, building a project or saving it throws,
// and 0 when every file was written.
int main(int argc, char** argv) {
    const std::string gebruik = "Gebruik: zelk-voorbeelden [--bench] MAP\n";
    bool bench = false;
    std::string map;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A repeated --bench, another option, an empty argument or a second folder matches neither
        // branch and ends in the usage text.
        if (arg == "--bench" && !bench)
            bench = true;
        else if (!arg.empty() && arg[0] != '-' && map.empty())
            map = arg;
        else {
            std::cerr << gebruik;
            return 2;
        }
    }
    if (map.empty()) {
        std::cerr << gebruik;
        return 2;
    }
    try {
        std::filesystem::create_directories(map);
        for (const TVoorbeeld& voorbeeld : bench ? Benchmarkprojecten() : Voorbeeldprojecten()) {
            const std::string pad = (std::filesystem::path(map) / voorbeeld.bestandsnaam).string();
            SchrijfVoorbeeld(*voorbeeld.maak(), pad);
            // The path is printed only after its file was saved, so after a failure the output
            // lists the files that were completed.
            std::cout << pad << '\n';
        }
    } catch (const std::exception& e) {
        std::cerr << "zelk-voorbeelden: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
