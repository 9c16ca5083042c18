// `zelk-cli report` and `zelk-cli grafiek`: the calculation report as PDF and the graphs as
// image files, without a display. They need Qt, so they live in zelk-cli-tekenen, which
// zelk-cli hands them to.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct TOpdracht;

// Runs a report or grafiek command (a TTekenOpdracht) in this process, starting Qt's
// offscreen platform itself. Throws EOpdrachtFout for a failure of the command.
int VoerTekenOpdrachtUit(const TOpdracht& opdracht, const std::vector<std::string>& argumenten,
                         std::ostream& uit, std::ostream& fout);
