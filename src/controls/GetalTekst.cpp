/*
 * Turns typed text into numbers and numbers into text, with no state between calls. Both readers
 * walk the text once from the left and give no value unless the whole text fits, so a partly
 * readable text is refused. The decimal reader copies what it accepts into a text with a point as
 * separator and converts that in the C locale; the writer formats with a point first and then puts
 * in the caller's separator.
 */
#include "controls/GetalTekst.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <string>

namespace {

// ASCII digits only, where QChar::isDigit would also take digits of other scripts; the subtraction
// of '0' and the casts to char below rely on it.
bool IsCijfer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<std::int32_t> LeesGeheelGetal(const QString& tekst) {
    qsizetype i = 0;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+'))) {
        negatief = tekst[i] == QLatin1Char('-');
        ++i;
    }
    if (i == tekst.size())
        return std::nullopt;
    std::int64_t waarde = 0;
    for (; i < tekst.size(); ++i) {
        if (!IsCijfer(tekst[i]))
            return std::nullopt;
        waarde = waarde * 10 + (tekst[i].unicode() - '0');
        // Tested after each digit, so the 64-bit sum cannot overflow however long the text is. One
        // more than the maximum passes here because -2147483648 is valid; without a minus sign the
        // range test below refuses 2147483648.
        if (waarde > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negatief)
        waarde = -waarde;
    if (waarde > std::numeric_limits<std::int32_t>::max() ||
        waarde < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(waarde);
}

bool IsDecimaalteken(QChar teken, QChar decimaalteken) {
    return teken == QLatin1Char('.') || teken == QLatin1Char(',') || teken == decimaalteken;
}

std::optional<double> LeesDecimaalGetal(const QString& tekst, QChar decimaalteken) {
    // Build a C-locale copy while checking the shape, so that strtod never sees a separator
    // or a form the user could not have meant.
    std::string c;
    c.reserve(static_cast<size_t>(tekst.size()));
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    if (i < n && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+')))
        c += static_cast<char>(tekst[i++].unicode());
    int cijfers = 0;
    while (i < n && IsCijfer(tekst[i])) {
        c += static_cast<char>(tekst[i++].unicode());
        ++cijfers;
    }
    if (i < n && IsDecimaalteken(tekst[i], decimaalteken)) {
        c += '.';
        ++i;
        while (i < n && IsCijfer(tekst[i])) {
            c += static_cast<char>(tekst[i++].unicode());
            ++cijfers;
        }
    }
    // Digits on both sides count together: "5," and ",5" are numbers, a lone "," or "-" is not.
    if (cijfers == 0)
        return std::nullopt;
    if (i < n && (tekst[i] == QLatin1Char('e') || tekst[i] == QLatin1Char('E'))) {
        c += 'e';
        ++i;
        if (i < n && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+')))
            c += static_cast<char>(tekst[i++].unicode());
        int exponentCijfers = 0;
        while (i < n && IsCijfer(tekst[i])) {
            c += static_cast<char>(tekst[i++].unicode());
            ++exponentCijfers;
        }
        if (exponentCijfers == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double waarde = QLocale::c().toDouble(QString::fromLatin1(c.c_str()), &ok);
    // A well-formed text can still be too large for a double, such as "1e999"; it gives no value.
    if (!ok || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

QString VastekommaTekst(double waarde, int decimalen, QChar decimaalteken) {
    QString tekst = QString::number(waarde, 'f', decimalen);
    // -0.004 with two decimals comes out as "-0.00" and loses its sign; "-0.01" holds a digit
    // other than 0 and keeps it.
    if (tekst.startsWith(QLatin1Char('-'))) {
        bool nul = true;
        for (qsizetype i = 1; i < tekst.size(); ++i)
            if (IsCijfer(tekst[i]) && tekst[i] != QLatin1Char('0'))
                nul = false;
        if (nul)
            tekst.remove(0, 1);
    }
    tekst.replace(QLatin1Char('.'), decimaalteken);
    return tekst;
}

QChar LocaleDecimaalteken() {
    const QString teken = QLocale().decimalPoint();
    return teken.isEmpty() ? QLatin1Char('.') : teken.front();
}
