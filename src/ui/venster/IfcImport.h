// Bestand > "Importeren uit IFC...": asks to save the open project first as Nieuw does,
// chooses the IFC file, reads it in a child process, shows the review, and makes the
// confirmed project of it a new, unsaved document of the window.
#pragma once

#include <functional>

#include <QString>

class QWidget;
class TfrmMain;
class TIfcBeoordeling;

class TIfcImport {
public:
    using TBestandKeuze = std::function<QString(QWidget* eigenaar)>;
    // Shows the review; true when the user confirmed it.
    using TBeoordelen = std::function<bool(TIfcBeoordeling& beoordeling)>;

    static void VoerUit(TfrmMain& venster);

    // Replaceable so that the import can be driven without modal windows.
    static void SetBestandKeuze(TBestandKeuze keuze);
    static void SetBeoordelen(TBeoordelen beoordelen);
};
