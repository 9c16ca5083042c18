/*
 * Builds the sentence that says why a number text is refused, or an empty one when it is
 * acceptable. Both functions read the trimmed text first, then test the maximum and after it the
 * minimum; the limits themselves are allowed.
 */
#include "controls/Weigering.h"

#include "controls/GetalTekst.h"

#include <optional>

namespace {

QString Getoond(const QString& tekst) {
    const QString waarde = tekst.trimmed();
    return waarde.isEmpty() ? QStringLiteral("een lege waarde") : waarde;
}

} // namespace

QString RedenGeheelGetal(const QString& tekst, std::int32_t minimum, std::int32_t maximum) {
    const std::optional<std::int32_t> waarde = LeesGeheelGetal(tekst.trimmed());
    if (!waarde) {
        // Digits beyond 32 bits are still a number, only far too large.
        const QString cijfers = tekst.trimmed();
        // An empty text must not pass as digits, or it would be reported as too large.
        bool alleenCijfers = !cijfers.isEmpty();
        for (const QChar teken : cijfers)
            alleenCijfers = alleenCijfers && teken.isDigit();
        // With a maximum of 9999, 99999999999 "is meer dan 9999", while -99999999999 holds a sign
        // and so "is geen geheel getal".
        return alleenCijfers ? QStringLiteral("%1 is meer dan %2").arg(cijfers).arg(maximum)
                             : QStringLiteral("%1 is geen geheel getal").arg(Getoond(tekst));
    }
    if (*waarde > maximum)
        return QStringLiteral("%1 is meer dan %2").arg(*waarde).arg(maximum);
    if (*waarde < minimum)
        return QStringLiteral("%1 is minder dan %2").arg(*waarde).arg(minimum);
    return {};
}

QString RedenDecimaalGetal(const QString& tekst, double minimum, double maximum, int decimalen,
                           const QLocale& locale) {
    const QChar teken = locale.decimalPoint().at(0);
    const std::optional<double> waarde = LeesDecimaalGetal(tekst.trimmed(), teken);
    if (!waarde)
        return QStringLiteral("%1 is geen getal").arg(Getoond(tekst));
    // The value is repeated as typed; only the limit is formatted with the given decimals.
    if (*waarde > maximum)
        return QStringLiteral("%1 is meer dan %2")
            .arg(tekst.trimmed(), VastekommaTekst(maximum, decimalen, teken));
    if (*waarde < minimum)
        return QStringLiteral("%1 is minder dan %2")
            .arg(tekst.trimmed(), VastekommaTekst(minimum, decimalen, teken));
    return {};
}
