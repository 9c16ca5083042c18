// Cells copied from a data grid go to the clipboard as plain text, so that a spreadsheet can
// take them, but they are no text for an input field of this program: they carry a mark of
// their own beside the text, and the text inputs refuse to paste what carries it.
#pragma once

class QMimeData;
class QString;

// Puts grid cells on the clipboard: `tabel`, the plain text a spreadsheet takes, and beside
// it, under the mark, `blok`: the grid's own form, which keeps every value unrounded.
void ZetGridCellenOpKlembord(const QString& blok, const QString& tabel);
// The grid's own form of marked cells; empty for data without the mark.
QString GridCellenBlok(const QMimeData* data);
// Whether the data hold grid cells; null data hold none.
bool IsGridCellen(const QMimeData* data);
// Whether the clipboard holds grid cells now.
bool KlembordHoudtGridCellen();
