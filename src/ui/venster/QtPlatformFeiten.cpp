#include "ui/venster/QtPlatformFeiten.h"

namespace {

bool IsPatroonLetter(QChar c) {
    return QStringLiteral("dMyHhmsAatz").contains(c);
}

} // namespace

std::string NaarMomentPatroon(const QString& qtFormaat) {
    const bool twaalfUur = qtFormaat.contains(QLatin1String("AP"), Qt::CaseInsensitive) ||
                           qtFormaat.contains(QLatin1Char('A')) ||
                           qtFormaat.contains(QLatin1Char('a'));
    QString uit;
    for (qsizetype i = 0; i < qtFormaat.size();) {
        const QChar c = qtFormaat[i];
        if (c == QLatin1Char('\'')) {
            // Quoted text: copy what cannot be mistaken for a pattern letter.
            qsizetype j = i + 1;
            while (j < qtFormaat.size() && qtFormaat[j] != QLatin1Char('\'')) {
                if (!IsPatroonLetter(qtFormaat[j]))
                    uit += qtFormaat[j];
                ++j;
            }
            i = j + 1;
            continue;
        }
        qsizetype n = 1;
        while (i + n < qtFormaat.size() && qtFormaat[i + n] == c)
            ++n;
        switch (c.unicode()) {
        case 'd':
            uit += n >= 3 ? QString() : QString(n, c);
            break;
        case 'M':
            uit += n >= 3 ? QStringLiteral("M") : QString(n, c);
            break;
        case 'y':
            uit += n == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 'H':
            uit += QString(qMin<qsizetype>(n, 2), QLatin1Char('H'));
            break;
        case 'h':
            uit += QString(qMin<qsizetype>(n, 2), twaalfUur ? QLatin1Char('h') : QLatin1Char('H'));
            break;
        case 'm':
            uit += QString(qMin<qsizetype>(n, 2), c);
            break;
        case 's':
            uit += QString(qMin<qsizetype>(n, 2), c);
            break;
        case 'A':
        case 'a':
            uit += QLatin1Char('t');
            if (i + n < qtFormaat.size() &&
                (qtFormaat[i + n] == QLatin1Char('P') || qtFormaat[i + n] == QLatin1Char('p')))
                ++n;
            break;
        case 'z':
        case 't':
            // Milliseconds and time zones: drop them with the separator before them.
            while (!uit.isEmpty() && !uit.back().isLetter())
                uit.chop(1);
            break;
        default:
            if (c.isLetter())
                break; // an unknown letter would be read as a pattern; leave it out
            uit += QString(n, c);
            break;
        }
        i += n;
    }
    return uit.trimmed().toStdString();
}

TQtPlatformFeiten::TQtPlatformFeiten(const QLocale& locale)
    : m_datum(NaarMomentPatroon(locale.dateFormat(QLocale::ShortFormat))),
      m_tijd(NaarMomentPatroon(locale.timeFormat(QLocale::LongFormat))),
      m_lijstscheiding(locale.decimalPoint() == QLatin1String(",") ? ';' : ',') {
    // Without regional settings (the C locale) the Dutch defaults are the better guess for a
    // Dutch program than the C locale's English month names.
    if (m_datum.empty() || locale.language() == QLocale::C)
        m_datum = IPlatformFeiten::KorteDatumNotatie();
    if (m_tijd.empty() || locale.language() == QLocale::C)
        m_tijd = IPlatformFeiten::LangeTijdNotatie();
}
