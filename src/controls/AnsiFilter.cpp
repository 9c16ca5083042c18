/*
 * Judges text one UTF-16 unit at a time and answers a misfit in two ways: AlleenAnsi drops the
 * character, AnsiWeigering names it in a message. An empty message means that the text fits, and
 * both the validator and the hint rely on that.
 */
#include "controls/AnsiFilter.h"

#include "model/Ansi.h"

#include <QStringList>
#include <QToolTip>
#include <QWidget>

bool IsAnsiTeken(QChar teken) {
    // Surrogate halves are never Windows-1252; CodepuntNaarAnsi judges the rest.
    return !teken.isSurrogate() && CodepuntNaarAnsi(teken.unicode()) >= 0;
}

QString AlleenAnsi(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (QChar teken : tekst)
        if (IsAnsiTeken(teken))
            uit += teken;
    return uit;
}

// Names each refused character once, in order of appearance: "ŁaźŁ" gives "Ł en ź kunnen", "Ła"
// gives "Ł kan".
QString AnsiWeigering(const QString& tekst) {
    QStringList tekens;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // A character outside the basic plane is a surrogate pair: name it whole.
        const qsizetype lengte =
            tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()
                ? 2
                : 1;
        const QString teken = tekst.mid(i, lengte);
        if (!IsAnsiTeken(tekst[i]) && !tekens.contains(teken))
            tekens << teken;
        // The loop adds one itself, so a pair moves on by two and its low half is not judged
        // separately.
        i += lengte - 1;
    }
    if (tekens.isEmpty())
        return {};
    const QString laatste = tekens.takeLast();
    const QString genoemd =
        tekens.isEmpty() ? laatste : tekens.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
    return QStringLiteral("Niet geplakt: %1 %2 niet in een projectbestand worden opgeslagen.")
        .arg(genoemd, tekens.isEmpty() ? QStringLiteral("kan") : QStringLiteral("kunnen"));
}

// Never returns Intermediate. Without a widget as parent the refusal is silent.
QValidator::State TAnsiValidator::validate(QString& invoer, int&) const {
    if (AnsiWeigering(invoer).isEmpty())
        return Acceptable;
    if (auto* veld = qobject_cast<QWidget*>(parent()))
        ToonAnsiWeigering(veld, invoer);
    return Invalid;
}

void ToonAnsiWeigering(QWidget* veld, const QString& tekst) {
    const QString melding = AnsiWeigering(tekst);
    if (veld && !melding.isEmpty())
        QToolTip::showText(veld->mapToGlobal(QPoint(0, veld->height())), melding, veld);
}
