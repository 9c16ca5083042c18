// Writes seed inputs for fuzz_binlezer into the folder named on the command line: a few
// projects in the binary format, behind the byte that selects the project mode.
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/Projectbestand.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

void Bewaar(const std::string& map, const std::string& naam, const TProject& project) {
    TGeheugenStroom stroom;
    auto writer = TWriterFactory::CreateBinWriter(stroom);
    WriteTo(project, *writer);
    std::ofstream uit(map + "/" + naam, std::ios::binary);
    uit.put(1);
    uit.write(reinterpret_cast<const char*>(stroom.Bytes().data()),
              static_cast<std::streamsize>(stroom.Bytes().size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_zaden FOLDER\n";
        return 2;
    }
    TProject leeg;
    Bewaar(argv[1], "leeg", leeg);
    TProject klein;
    klein.Bevestig(1, 1, 2);
    klein.Gebouw().Scenario(0).Trappenhuis(0).Verdieping(1).SetAantPers(40);
    Bewaar(argv[1], "klein", klein);
    TProject groter;
    groter.Bevestig(0, 3, 4);
    groter.Gebouw().TrappenhuisDefinitie(1).SetEnkeleDeurUitgang(1);
    groter.Gebouw().VoegScenarioToe().SetBeschrScenario("a\nb\n");
    Bewaar(argv[1], "groter", groter);
    return 0;
}
