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

void ZetGridCellenOpKlembord(const QString& tekst) {
    auto* data = new QMimeData;
    data->setText(tekst);
    data->setData(GridCellenFormaat, tekst.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

bool IsGridCellen(const QMimeData* data) {
    return data && data->hasFormat(GridCellenFormaat);
}

bool KlembordHoudtGridCellen() {
    return IsGridCellen(QGuiApplication::clipboard()->mimeData());
}
