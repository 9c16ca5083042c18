// Reads an IFC file for the window in a child process (zelk-cli-ifc ifc --json), so that a
// crash or an endless loop inside the IFC library cannot take the window and its unsaved
// project down. Shows the progress with "Annuleren"; a time limit ends a read that hangs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

struct TIfcUitkomst {
    bool gelukt = false;
    QByteArray json;
    QString fout; // a Dutch message for the user, empty when cancelled
};

class TIfcKindproces {
public:
    // Where zelk-cli-ifc is looked for: beside the program, in its installed libexec folder,
    // and in the build tree's command-line folder.
    static QStringList Plaatsen();

    // Runs the reader on `bestand`, the storeys given by name (none: its own proposal);
    // modal, with a progress dialog owned by `eigenaar`.
    static TIfcUitkomst Lees(QWidget* eigenaar, const QString& bestand, const QStringList& verdiepingen);

    // The program to run instead of the places above (tests).
    static void SetProgramma(const QString& pad);
    // How long a read may take before it is stopped: 120 s unless set (tests).
    static void SetTijdslimiet(int seconden);
};
