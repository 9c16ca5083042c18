#include "controls/GridKlembord.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace {

// A format of our own rather than a look at the text: a text that only resembles grid cells
// (typed by the user, or copied back from a spreadsheet) is the user's text.
const QString GridCellenFormaat = QStringLiteral("application/x-vexa-gridcellen");

} // namespace

void ZetGridCellenOpKlembord(const QString& blok, const QString& tabel) {
    auto* data = new QMimeData;
    data->setText(tabel);
    data->setData(GridCellenFormaat, blok.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

QString GridCellenBlok(const QMimeData* data) {
    return IsGridCellen(data) ? QString::fromUtf8(data->data(GridCellenFormaat)) : QString();
}

bool IsGridCellen(const QMimeData* data) {
    return data && data->hasFormat(GridCellenFormaat);
}

bool KlembordHoudtGridCellen() {
    return IsGridCellen(QGuiApplication::clipboard()->mimeData());
}
