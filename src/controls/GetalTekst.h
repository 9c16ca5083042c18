// Number <-> text as the numeric inputs need it: whole numbers with an optional sign, and
// decimal numbers (optionally with an exponent) whose one separator may be a point, a comma
// or the user's decimal separator, never with thousands separators.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

// A whole number that fits 32 bits: optional sign, then digits only.
std::optional<std::int32_t> LeesGeheelGetal(const QString& tekst);

// A finite decimal number: optional sign, digits with at most one decimal separator (digits
// on at least one side of it), optionally "e"/"E", an optional sign and digits. A point and a
// comma both count as the decimal separator, as does `decimaalteken`: consultants type
// numbers from spreadsheets and drawings in either form, and reading a point as a thousands
// separator would turn 1.2 into 12 without a word. A second separator makes the text no
// number, so "1.200,5" is refused rather than guessed at.
std::optional<double> LeesDecimaalGetal(const QString& tekst, QChar decimaalteken);

// Whether a character is taken as the decimal separator by LeesDecimaalGetal.
bool IsDecimaalteken(QChar teken, QChar decimaalteken);

// Fixed-point text with the given number of decimals; a value that rounds to zero never
// shows a minus sign.
QString VastekommaTekst(double waarde, int decimalen, QChar decimaalteken);

// The decimal separator of the user's locale (QLocale's default).
QChar LocaleDecimaalteken();
