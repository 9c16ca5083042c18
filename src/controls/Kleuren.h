// Named colours as the form definitions and the grid mark-up write them ("clRed",
// "clWindowText", "clVEXAReadOnly", ...) and the shared appearance of read-only and invalid
// inputs. Colour values use the Windows layout: red in the lowest byte, system colours
// 0xFF0000nn, and the top byte 0x70 for our own read-only grey.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <optional>

// The read-only grey from the button-face colour F and the window colour W (both 0x00BBGGRR):
// the carry-free average of the two, its red channel moved by one so that it never equals a
// standard colour, marked with 0x70 in the top byte.
std::uint32_t BerekenVexaReadOnlyWaarde(std::uint32_t knopvlak, std::uint32_t venster);

// clVEXAReadOnly for the colours of a palette (button face = Button, window = Base).
std::uint32_t VexaReadOnlyWaarde(const QPalette& palet);
QColor VexaReadOnlyKleur(const QPalette& palet);

// Name <-> value, case-insensitive like the form reader. "clVEXAReadOnly" is computed from
// the palette at the moment of the call; a value that belongs to no standard name but equals
// that computed value converts back to "clVEXAReadOnly". A name may also be "#RRGGBB".
std::optional<std::uint32_t> KleurWaardeVanNaam(const QString& naam, const QPalette& palet);
QString KleurNaamVanWaarde(std::uint32_t waarde, const QPalette& palet);

// The colour to paint for a value: system colours come from the palette, the rest from the
// low 24 bits. clNone and clDefault give an invalid QColor.
QColor KleurVanWaarde(std::uint32_t waarde, const QPalette& palet);
// Shorthand for mark-up: the colour of a name, invalid when the name is unknown.
QColor KleurVanNaam(const QString& naam, const QPalette& palet);

// Appearance shared by every validating input of the program: computed once from the
// application palette when first asked for.
struct TComponentVisualizer {
    QColor ReadOnlyAchtergrond; // clVEXAReadOnly
    QColor ReadOnlyTekst;       // clWindowText
    QColor FoutAchtergrond;     // clRed
};
const TComponentVisualizer& ComponentVisualizer();
