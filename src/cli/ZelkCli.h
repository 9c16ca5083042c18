// The commands of zelk-cli: the calculation core without the window, for batch runs,
// scripts and tests.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace afsluitcode {
constexpr int Gelukt = 0;
constexpr int Fout = 1;        // unreadable file, refused calculation, failed write
constexpr int Gebruiksfout = 2; // wrong arguments
} // namespace afsluitcode

// Runs one command line (the arguments after the program name); results go to `uit`,
// messages to `fout`. Returns the exit code.
int VoerZelkCliUit(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout);
