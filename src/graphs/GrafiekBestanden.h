// The graphs as files, for zelk-cli: per scenario the building section and the course graph of
// every stairwell, as PNG or SVG, named after the project file, the scenario and the stairwell
// like the export's CSV files and refused like them when a name would lead out of the folder.
#pragma once

#include "calc/Tussenresultaten.h"

#include <QImage>

#include <string>
#include <vector>

class TProject;

enum class TGrafiekFormaat { Png, Svg };

struct TGrafiekKeuze {
    int scenario = -1;    // zero-based; -1 for every scenario
    int trappenhuis = -1; // zero-based; -1 for the section and every stairwell
    TGrafiekFormaat formaat = TGrafiekFormaat::Png;
    bool verdiepingen = false; // the waiting curves of the threatened and influenced floors
};

// "<stam> <scenario> doorsnede.png" and "<stam> <scenario> verloop <trappenhuis>.png", where
// <stam> is the project file name without its extension (its folder replaced by `map` when
// given). A section too large for one image (PNG) is split into "... doorsnede deel 1 van 4".
std::string GrafiekBestandsnaam(const std::string& stam, const std::string& scenario,
                                const std::string& wat, TGrafiekFormaat formaat);

// Writes the chosen pictures of the calculated project, each file replacing an existing one
// only when complete. Pictures whose file cannot be written, whose name is unsafe or whose
// file would be the project file itself are reported through `meld` and the others written
// all the same; returns their number. The
// written paths go to `geschreven`. Needs a QApplication (Qt Charts).
int SchrijfGrafieken(const TProject& project, const std::string& projectBestand, const std::string& map,
                     const TGrafiekKeuze& keuze, const TExportMelding& meld,
                     std::vector<std::string>* geschreven = nullptr);

// One picture of scenario `scenario` (zero-based) as SchrijfGrafieken draws it: the section
// (trappenhuis < 0), whole in one file, or the course of one stairwell. False when the file
// could not be written; an existing file is replaced only by a complete one.
bool SchrijfGrafiek(const TProject& project, int scenario, int trappenhuis, const std::string& pad,
                    TGrafiekFormaat formaat, bool verdiepingen);
// The same picture as an image (for the clipboard); null when there is no such scenario.
QImage GrafiekAfbeelding(const TProject& project, int scenario, int trappenhuis, bool verdiepingen);

inline constexpr const char* TitelGrafiekMislukt = "Wegschrijven grafiek mislukt";
