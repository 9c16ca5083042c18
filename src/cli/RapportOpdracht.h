// `zelk-cli report` and `zelk-cli grafiek`: the calculation report as PDF and the graphs as
// image files, without a display. Only in builds with Qt.
#pragma once

#include "calc/Tussenresultaten.h"

#include <string>
#include <vector>

class TProject;
struct TGrafiekKeuze;

// Writes the report of the (recalculated) project to pdfBestand and returns its page count;
// with `grafieken` the appendix with the graphs follows (the scenarios must then have been
// calculated with their course kept). Starts Qt's offscreen platform itself when no
// application object exists yet. Throws std::runtime_error when the file cannot be written.
int SchrijfRapport(TProject& project, const std::string& projectBestand,
                   const std::string& pdfBestand, bool grafieken = false);

// Writes the graphs of the project, calculated with their course kept, into `map` (beside
// the project file when empty). Returns the number of pictures that could not be written.
int SchrijfGrafiekbestanden(const TProject& project, const std::string& projectBestand, const std::string& map,
                            const TGrafiekKeuze& keuze, const TExportMelding& meld,
                            std::vector<std::string>* geschreven);
