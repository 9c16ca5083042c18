#include "ui/bronnen/Iconen.h"

#include <QFile>

// Resources of a static library must be registered by hand before first use.
static void RegistreerIconen() {
    Q_INIT_RESOURCE(Iconen);
}

QIcon Icoon(const QString& naam) {
    static const bool geregistreerd = (RegistreerIconen(), true);
    (void)geregistreerd;
    const QString pad = QStringLiteral(":/iconen/%1.svg").arg(naam);
    return QFile::exists(pad) ? QIcon(pad) : QIcon();
}
