// Number <-> text as the numeric inputs need it: whole numbers with an optional sign, and
// decimal numbers written with the user's decimal separator (optionally with an exponent),
// never with thousands separators.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

// A whole number that fits 32 bits: optional sign, then digits only.
std::optional<std::int32_t> LeesGeheelGetal(const QString& tekst);

// A finite decimal number: optional sign, digits with at most one decimal separator (digits
// on at least one side of it), optionally "e"/"E", an optional sign and digits.
std::optional<double> LeesDecimaalGetal(const QString& tekst, QChar decimaalteken);

// Fixed-point text with the given number of decimals; a value that rounds to zero never
// shows a minus sign.
QString VastekommaTekst(double waarde, int decimalen, QChar decimaalteken);

// The decimal separator of the user's locale (QLocale's default).
QChar LocaleDecimaalteken();
