// The clipboard texts of the stair-floor grid: one cell's floor definition
// ("Gebouwdefinitietekst", eight lines) or persons ("Scenariotekst", two lines), and a block
// of cells as tab-separated text with CR LF between rows, multi-line cells in double quotes.
#pragma once

#include "controls/VexaGridModel.h"
#include "ui/grid/PlakVerslag.h"
#include "ui/grid/TrapVerdGridTeksten.h"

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
// nothing; returns whether the cell changed. `verslag` counts the cell or the refusal.
bool PlakInCel(const TTrapVerdTeksten& teksten, TGridWeergave weergave, int kolom, int rij,
               const QString& tekst, const QLocale& locale = QLocale(),
               TPlakVerslag* verslag = nullptr);

// Whether a block holds cells of Zelk's own format (rather than a spreadsheet's table).
bool IsEigenBlok(const TKlembordBlok& blok);
// The rows a definition cell takes in a spreadsheet's table: one per line it shows (door,
// landings, flight, tread width, treads, separation; the ground floor: door, floor, exit,
// separation), as Kopiëren writes them.
int RekenbladRegels(bool beganeGrond);
// Pastes a spreadsheet's table of definition values, laid out as Kopiëren writes it, with
// its first value on the cell (links, boven); a table of exactly one cell fills each of
// `doelen` instead. Each value is judged as the panel judges typing (rounded to the two
// decimals shown, then against the field's range; a separation type by its text or code); an
// empty value keeps the cell's own. A cell with any value refused, or cut off by the end of
// the table, keeps all its values. Returns whether any cell changed; `verslag` counts the
// cells, the refused values, the values beyond the grid and a table that does not fit.
bool PlakRekenbladMaten(const TTrapVerdTeksten& teksten, const TKlembordBlok& blok,
                        const std::vector<TGridCel>& doelen, int links, int boven,
                        const QLocale& locale = QLocale(), TPlakVerslag* verslag = nullptr);
