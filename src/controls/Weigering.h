// Why a typed or pasted number is refused, in the words the status bar gives the user
// ("99999 is meer dan 9999"): the value as given, then what it breaks.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// Empty when the text is a whole number within [minimum, maximum].
QString RedenGeheelGetal(const QString& tekst, std::int32_t minimum, std::int32_t maximum);
// Empty when the text is a number within [minimum, maximum]; the limits are shown with
// `decimalen` decimals in the locale's notation.
QString RedenDecimaalGetal(const QString& tekst, double minimum, double maximum, int decimalen,
                           const QLocale& locale = QLocale());
