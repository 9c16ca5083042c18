// How zelk-cli runs its drawing commands: it hands them to zelk-cli-tekenen, the program that
// links Qt, so that zelk-cli itself loads no Qt library and calc, export and --help start as
// fast as the calculation allows.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

struct TOpdracht;

// Where zelk-cli-tekenen is looked for, in order: beside the running program (the build
// tree), then in the folder an install puts it in, relative to the program's own folder so
// that an install under any prefix finds its own. Never a folder from PATH.
std::vector<std::filesystem::path> TekenprogrammaPlaatsen(const char* programma = "zelk-cli-tekenen");

// A TTekenOpdracht: replaces this process by zelk-cli-tekenen with the same arguments, which
// then writes the output and gives the exit code. Returns only when it could not be started,
// by throwing EOpdrachtFout with the reason.
int DraagOverAanTekenprogramma(const TOpdracht& opdracht, const std::vector<std::string>& argumenten,
                               std::ostream& uit, std::ostream& fout);
// The same for `ifc`, handed to zelk-cli-ifc, the program that links IFC++.
int DraagOverAanIfcProgramma(const TOpdracht& opdracht, const std::vector<std::string>& argumenten,
                             std::ostream& uit, std::ostream& fout);
// What zelk-cli hands over: each command to the program that runs it.
int DraagOver(const TOpdracht& opdracht, const std::vector<std::string>& argumenten, std::ostream& uit,
              std::ostream& fout);
