// The commands of zelk-cli: the calculation core without the window, for batch runs,
// scripts and tests.
#pragma once

#include "cli/Opdrachtregel.h"
#include "model/Fout.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class TProject;

namespace afsluitcode {
constexpr int Gelukt = 0;
constexpr int Fout = 1;        // unreadable file, refused calculation, failed write
constexpr int Gebruiksfout = 2; // wrong arguments
} // namespace afsluitcode

// A failure of the command itself, reported with its message and exit code 1.
class EOpdrachtFout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};

// Reads the project file of a command; EOpdrachtFout when it is missing, no regular file or
// unreadable.
void OpenProjectbestand(TProject& project, const std::string& bestand);
// For the commands that write files of the building: checks the output folder (when given)
// and reads the project; false, after saying so on `fout`, when the building was never
// confirmed and so has no `wat` ("tussenresultaten", "grafieken").
bool OpenBevestigdProject(TProject& project, const TOpdracht& opdracht, std::ostream& fout, const std::string& wat);

// The index of a scenario or stairwell chosen on the command line by number (from 1) or,
// failing that, by its exact name, or failing that by the one name that differs only in the
// capitals of the letters A to Z; -1 when the option was not given. EOpdrachtFout when there
// is none, or more than one name differs only in capitals.
int KiesIndex(const std::optional<std::string>& keuze, int aantal,
              const std::function<std::string(int)>& naam, const std::string& wat);

// Runs the commands that need a large library: `report` and `grafiek` draw with Qt, `ifc`
// reads IFC files with IFC++. They run in the program that links it (zelk-cli-tekenen,
// zelk-cli-ifc), or are handed over to it by zelk-cli, so that the other commands never load
// those libraries. Gets the command and the arguments it was read from; returns the exit code.
using TTekenOpdracht = std::function<int(const TOpdracht& opdracht, const std::vector<std::string>& argumenten,
                                         std::ostream& uit, std::ostream& fout)>;

// Runs one command line (the arguments after the program name); results go to `uit`,
// messages to `fout`. Returns the exit code.
int VoerZelkCliUit(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout,
                   const TTekenOpdracht& teken);

// The main() of zelk-cli and of zelk-cli-tekenen: the command line on standard output and
// error, and output that could not be written counted as a failure.
int ZelkCliMain(int argc, char** argv, const TTekenOpdracht& teken);
