// The projects last opened or saved, newest first, kept per user in the same settings store
// as the window places, for the "Recente bestanden" menu.
#pragma once

#include <QString>
#include <QStringList>

class TRecenteBestanden {
public:
    static constexpr int MaxAantal = 8;

    // The stored list, newest first; at most MaxAantal paths.
    static QStringList Lijst();
    // Puts the project at the top (once: an earlier place of the same file goes).
    static void Voeg(const QString& pad);
    static void Verwijder(const QString& pad);
    // Takes out the files that no longer exist.
    static void VerwijderOntbrekende();
    static void Wis();
};
