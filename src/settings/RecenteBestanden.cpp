/*
 * Keeps a list of file paths, newest first, in the per-user settings store. Changes edit a copy of
 * the stored list and write it back through Bewaar, which enforces the limit.
 */
#include "settings/RecenteBestanden.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString Sleutel = QStringLiteral("RecenteBestanden/Lijst");

QSettings Opslag() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"));
}

void Bewaar(QStringList lijst) {
    // Trims at the end, where the oldest entries are.
    while (lijst.size() > TRecenteBestanden::MaxAantal)
        lijst.removeLast();
    QSettings opslag = Opslag();
    if (lijst.isEmpty())
        opslag.remove(Sleutel);
    else
        opslag.setValue(Sleutel, lijst);
}

// The same file reached by another spelling of its path is one entry.
QString Genormaliseerd(const QString& pad) {
    // Works on the text of the path: "/a/../b" becomes "/b", but symbolic links are not followed.
    return QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
}

} // namespace

QStringList TRecenteBestanden::Lijst() {
    QStringList lijst = Opslag().value(Sleutel).toStringList();
    // Before the cut, so that empty entries take no places.
    lijst.removeAll(QString());
    return lijst.mid(0, MaxAantal);
}

void TRecenteBestanden::Voeg(const QString& pad) {
    if (pad.isEmpty())
        return;
    const QString vast = Genormaliseerd(pad);
    QStringList lijst = Lijst();
    // Removing first moves a known file to the front instead of listing it twice.
    lijst.removeAll(vast);
    lijst.prepend(vast);
    Bewaar(lijst);
}

void TRecenteBestanden::Verwijder(const QString& pad) {
    QStringList lijst = Lijst();
    // Compares the text exactly, without normalising, so pass the path as Lijst returns it.
    lijst.removeAll(pad);
    Bewaar(lijst);
}

void TRecenteBestanden::VerwijderOntbrekende() {
    QStringList lijst = Lijst();
    lijst.removeIf([](const QString& pad) { return !QFileInfo::exists(pad); });
    Bewaar(lijst);
}

void TRecenteBestanden::Wis() {
    Bewaar({});
}
