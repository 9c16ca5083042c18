// The clipboard texts of the stair-floor grid: one cell's floor definition
// ("Gebouwdefinitietekst", eight lines) or persons ("Scenariotekst", two lines), and a block
// of cells as tab-separated text with CR LF between rows, multi-line cells in double quotes.
#pragma once

#include "ui/TrapVerdGridTeksten.h"

#include <QLocale>
#include <QString>

#include <vector>

using TKlembordBlok = std::vector<std::vector<QString>>;

QString SchrijfKlembordBlok(const TKlembordBlok& blok);
// Reads a block back; a quoted cell may hold tabs, line breaks and doubled quotes.
TKlembordBlok LeesKlembordBlok(const QString& tekst);

// The text of one cell for copying in the given view; empty where a view copies nothing.
QString KlembordTekstVanCel(const TTrapVerdTeksten& teksten, TGridWeergave weergave, int kolom,
                            int rij, const QLocale& locale = QLocale());
// Pastes one cell's text into cell (kolom, rij). A text of the wrong kind, with lines
// missing, or with a value that is not a number in the range the panels allow changes
// nothing; returns whether the cell changed.
bool PlakInCel(const TTrapVerdTeksten& teksten, TGridWeergave weergave, int kolom, int rij,
               const QString& tekst, const QLocale& locale = QLocale());
