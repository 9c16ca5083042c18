/*
 * Gives the graphs one font and one fixed colour per status or verdict code, without keeping any
 * state.
 */
#include "graphs/Weergave.h"

#include "model/Enums.h"

QFont GrafiekLetter(int pixels) {
    QFont letter(QStringLiteral("Liberation Sans"));
    // Has Qt look for another sans-serif font where Liberation Sans is not installed.
    letter.setStyleHint(QFont::SansSerif);
    letter.setPixelSize(pixels);
    return letter;
}

QColor StatusKleur(std::uint8_t status) {
    switch (status) {
    case status::Bedreigd:
        return QColor(0xC6, 0x28, 0x28);
    case status::Beinvloed:
        return QColor(0xEF, 0x8A, 0x00);
    // Any other status draws nothing visible, so callers choose their own colour for it.
    default:
        return QColor(Qt::transparent);
    }
}

QColor OordeelVulling(std::uint8_t voldoet) {
    switch (voldoet) {
    case voldoet::Ja:
        return QColor(0xC8, 0xEB, 0xCC);
    case voldoet::Nee:
        return QColor(0xF6, 0xC3, 0xBE);
    default:
        return QColor(0xF0, 0xF0, 0xF0);
    }
}
