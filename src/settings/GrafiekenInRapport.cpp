/*
 * Keeps two report switches in the per-user settings store; nothing is cached here, so each read
 * asks the store again.
 */
#include "settings/GrafiekenInRapport.h"

#include <QSettings>

namespace {

const QString Sleutel = QStringLiteral("Rapport/GrafiekenInRapport");
const QString BezettingSleutel = QStringLiteral("Rapport/MaximaleBezettingInRapport");

QSettings Opslag() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"));
}

} // namespace

bool GrafiekenInRapport() {
    // A key that was never written reads as false.
    return Opslag().value(Sleutel, false).toBool();
}

void SetGrafiekenInRapport(bool aan) {
    // No sync is needed: QSettings writes pending changes by itself.
    Opslag().setValue(Sleutel, aan);
}

bool MaximaleBezettingInRapport() {
    return Opslag().value(BezettingSleutel, false).toBool();
}

void SetMaximaleBezettingInRapport(bool aan) {
    Opslag().setValue(BezettingSleutel, aan);
}
