// The tables of the maximum occupancy as the results view, the report and zelk-cli show them:
// one set of rows, so that the window and the paper say the same thing in the same words.
#pragma once

#include "calc/MaximaleBezetting.h"

#include <QString>
#include <QStringList>

#include <vector>

class TGebouw;

// Column headings.
QStringList MaximaleBezettingKoppen();  // Verdieping | Trappenhuis | Nu | Max. | Beperkt door
QStringList BenodigdeMatenKoppen();     // Trappenhuis | Maat
QStringList MaatgevendKoppen();         // Verdieping | Max. | Scenario

struct TBezettingRij {
    QStringList cellen;
    bool totaal = false; // the floor total over every stairwell
};

// "geen" (no count passes), "≥ 9999" at the search limit, otherwise the number.
QString MaximumTekst(std::int32_t max);

// Per floor from the top down: a row per stairwell, the floor's name on the first, and, with
// more than one stairwell, the floor total ("Totaal"). Empty for a scenario that could not be
// calculated.
std::vector<TBezettingRij> MaximaleBezettingRijen(const TGebouw& gebouw, const TBezettingsAnalyse& analyse);
// The footnote that explains a "*" in the floor totals; empty when no shown total has one.
QString VoetnootBijTotalen(const TBezettingsAnalyse& analyse);
// The inputs that alone make a failing scenario pass; empty for a scenario that passes.
std::vector<TBezettingRij> BenodigdeMatenRijen(const TGebouw& gebouw, const TBezettingsAnalyse& analyse);
// What the reader is told about the needed sizes of a failing scenario when no single input
// can make it pass; empty otherwise.
QString GeenBenodigdeMaatVan(const TBezettingsAnalyse& analyse);
// Per floor from the top down: the smallest total over the scenarios and the one that sets it.
std::vector<TBezettingRij> MaatgevendRijen(const TGebouw& gebouw, const std::vector<TMaatgevend>& maatgevend);
// The footnote that explains a "*" in the governing maxima; empty when none has one.
QString VoetnootBijMaatgevend(const std::vector<TMaatgevend>& maatgevend);

// The report's section title.
inline const char* const BezettingTitel = "MAXIMALE BEZETTING";
