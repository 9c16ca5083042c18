// The platform facts of the desktop program, taken from the user's locale: the short date
// and long time formats, and the list separator that goes with the decimal separator.
#pragma once

#include "model/Platform.h"

#include <QLocale>
#include <QString>

class TQtPlatformFeiten : public IPlatformFeiten {
public:
    explicit TQtPlatformFeiten(const QLocale& locale = QLocale::system());

    std::string KorteDatumNotatie() const override { return m_datum; }
    std::string LangeTijdNotatie() const override { return m_tijd; }
    char Lijstscheidingsteken() const override { return m_lijstscheiding; }

private:
    std::string m_datum;
    std::string m_tijd;
    char m_lijstscheiding;
};

// A Qt date or time format in the pattern letters the core formats with (d, M, yyyy/yy,
// H/HH, h/hh, mm, ss, t for AM/PM). Names of days and months, milliseconds and time zones
// have no such letter: day and month names become numbers, the rest is left out.
std::string NaarMomentPatroon(const QString& qtFormaat);
