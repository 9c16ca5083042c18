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
std::vector<std::filesystem::path> TekenprogrammaPlaatsen();

// A TTekenOpdracht: replaces this process by zelk-cli-tekenen with the same arguments, which
// then writes the output and gives the exit code. Returns only when it could not be started,
// by throwing EOpdrachtFout with the reason.
int DraagOverAanTekenprogramma(const TOpdracht& opdracht, const std::vector<std::string>& argumenten,
                               std::ostream& uit, std::ostream& fout);
