// Cells copied from a data grid go to the clipboard as plain text, so that a spreadsheet can
// take them, but they are no text for an input field of this program: they carry a mark of
// their own beside the text, and the text inputs refuse to paste what carries it.
#pragma once

class QMimeData;
class QString;

// Puts grid cells on the clipboard: their text, marked as grid cells.
void ZetGridCellenOpKlembord(const QString& tekst);
// Whether the data hold grid cells; null data hold none.
bool IsGridCellen(const QMimeData* data);
// Whether the clipboard holds grid cells now.
bool KlembordHoudtGridCellen();
