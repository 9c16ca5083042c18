// The one way a calculation report is made: the report of a project onto any page output
// (a printer, a PDF, the recording a preview or a test reads), in the job font the report is
// laid out in. The window's commands, the PDF writer, zelk-cli (through the PDF writer), the
// tests and the benchmarks all build it here.
#pragma once

#include <QLocale>

#include <atomic>
#include <string>
#include <utility>

class IPaginaUitvoer;
class IRapportBijlage;
class TProject;

struct TRapportOpties {
    // The saved project file whose modification time dates the footer; empty when the project
    // has unsaved changes (the footer then says "niet opgeslagen").
    std::string projectbestand;
    // Reals are printed with the decimal separator of this locale.
    QLocale locale;
    // The appendix after the last section, none by default. Not owned.
    IRapportBijlage* bijlage = nullptr;
    // The section "MAXIMALE BEZETTING"; its search stops through `afbreken` (may be null).
    bool maximaleBezetting = false;
    const std::atomic<bool>* afbreken = nullptr;
};

// What the layout found besides the pages.
struct TRapportMaten {
    // The box a preview shows each page in.
    std::pair<int, int> voorbeeldBox;
    // The bottom limit of the page body when the report was done (device units).
    int onderrand = 0;
};

// Lays out the whole report of `project`, whose scenarios the caller has recalculated, onto
// `uitvoer` and closes the output. Nothing but the closing for a project whose building is
// not confirmed: the callers tell the user so instead.
TRapportMaten BouwRapport(TProject& project, IPaginaUitvoer& uitvoer,
                          const TRapportOpties& opties = {});
