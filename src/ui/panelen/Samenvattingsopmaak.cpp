/*
 * Makes the bold heading and the wrapped, muted note as labels without a parent, which the caller
 * must place or delete.
 */
#include "ui/panelen/Samenvattingsopmaak.h"

#include <QLabel>

QLabel* MaakKop(const QString& tekst) {
    auto* kop = new QLabel(tekst);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    return kop;
}

QLabel* MaakVoetnoot(const QString& tekst) {
    auto* voetnoot = new QLabel(tekst);
    voetnoot->setWordWrap(true);
    voetnoot->setForegroundRole(QPalette::PlaceholderText);
    return voetnoot;
}
