// zelk-cli ifc: reads an IFC file and lists what Zelk proposes from it, or writes the
// proposal as a new project. Runs in zelk-cli-ifc, the program that links IFC++.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct TOpdracht;

int VoerIfcOpdrachtUit(const TOpdracht& opdracht, const std::vector<std::string>& argumenten, std::ostream& uit,
                       std::ostream& fout);
