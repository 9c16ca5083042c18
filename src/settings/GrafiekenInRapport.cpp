#include "settings/GrafiekenInRapport.h"

#include <QSettings>

namespace {

const QString Sleutel = QStringLiteral("Rapport/GrafiekenInRapport");

QSettings Opslag() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"));
}

} // namespace

bool GrafiekenInRapport() {
    return Opslag().value(Sleutel, false).toBool();
}

void SetGrafiekenInRapport(bool aan) {
    Opslag().setValue(Sleutel, aan);
}
