/*
 * Picks the grid font; the font database is asked once, so the answer holds until the program
 * ends.
 */
#include "controls/VexaGridLettertype.h"

#include <QFontDatabase>
#include <QStringList>

QFont VexaLettertype(const QFont& basis) {
    static const bool aanwezig =
        QFontDatabase::families().contains(QStringLiteral("Liberation Sans"));
    if (!aanwezig)
        return basis;
    QFont lettertype(QStringLiteral("Liberation Sans"));
    lettertype.setPixelSize(11);
    return lettertype;
}
