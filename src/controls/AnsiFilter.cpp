#include "controls/AnsiFilter.h"

#include "model/Ansi.h"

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

QValidator::State TAnsiValidator::validate(QString& invoer, int& positie) const {
    QString gefilterd;
    gefilterd.reserve(invoer.size());
    int nieuwePositie = positie;
    for (qsizetype i = 0; i < invoer.size(); ++i) {
        if (IsAnsiTeken(invoer[i]))
            gefilterd += invoer[i];
        else if (i < positie)
            --nieuwePositie;
    }
    invoer = gefilterd;
    positie = nieuwePositie;
    return Acceptable;
}
