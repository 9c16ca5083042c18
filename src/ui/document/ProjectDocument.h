// The open project as the window works on it: the project itself, the file it lives in, its
// undo history and the announcements that views follow. Every edit the window makes is recorded here as one step;
// undo and redo put an earlier state back into the same project object, so that every view
// keeps pointing at it.
#pragma once

#include "ui/document/IfcMarkeringen.h"
#include "ui/document/Samenvoegsleutel.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <memory>
#include <string>

class TProject;

// What an edit changed, so that each view redraws only what shows it.
enum class TWijziging : unsigned {
    Projectgegevens = 0x01, // project data and calculation method
    Definities = 0x02,      // dimensions, choices and names of stairwells and floors
    Indeling = 0x04,        // confirmed or not, number of stairwells and layers
    Scenarios = 0x08,       // scenarios added, removed, named, described
    Personen = 0x10,        // persons, threat statuses and phasing of a scenario
    Resultaten = 0x20,      // results of a calculation (not part of the history)
};
Q_DECLARE_FLAGS(TWijzigingen, TWijziging)
Q_DECLARE_OPERATORS_FOR_FLAGS(TWijzigingen)

// Everything the user can edit; a restored state may differ in any of it.
inline constexpr TWijzigingen AlleInvoer{
    TWijziging::Projectgegevens | TWijziging::Definities | TWijziging::Indeling |
    TWijziging::Scenarios | TWijziging::Personen};

class TProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit TProjectDocument(QObject* ouder = nullptr);
    ~TProjectDocument() override;

    TProject& Project() { return *m_project; }
    const TProject& Project() const { return *m_project; }

    // Takes the content of another project (new, opened, or built by Wijzigen) into the
    // project object and announces it (`Vervangen`); returns a project holding the old
    // content, which the caller keeps until the views have let go of it.
    std::unique_ptr<TProject> Vervang(std::unique_ptr<TProject> nieuw);
    // Starts a fresh history from the project as it is (after a new project, opening and
    // saving): nothing to undo, and the project counts as unchanged.
    void BeginGeschiedenis();

    // Records what has just been done to the project as one undo step named `naam`
    // ("Deurbreedte wijzigen") and announces it as a change of kind `soort`, made by the
    // sender of the signal this is connected to (if any). Steps with the same non-negative
    // `samenvoegen` key in a row become one, so that typing into a field is one step.
    // Nothing changed, no step and no announcement.
    void Vastleggen(const QString& naam, TWijzigingen soort = AlleInvoer,
                    TSamenvoegsleutel samenvoegen = TSamenvoegsleutel::Geen);
    // Announces a change that is no step of the history (new results of a calculation).
    void Meld(TWijzigingen soort) { emit Gewijzigd(soort, nullptr); }
    // The next step starts anew even with the same key (another selection, another field).
    void SluitSamenvoegen() { ++m_generatie; }
    // A field's own Ctrl+Z took back (`terug`) or, pressed again, put back the typing recorded
    // as the step with key `samenvoegen`: the project follows, exactly as it was before (or
    // after) that step, the values of every cell the typing covered included. Only the step
    // next to the current state counts: an earlier typing into the same field on another
    // selection stays as it is.
    void VolgVeldOngedaan(TSamenvoegsleutel samenvoegen, bool terug);

    // The file the project was opened from or last saved to; empty for one never saved.
    const QString& Bestand() const { return m_bestand; }
    void SetBestand(const QString& pad) { m_bestand = pad; }
    // Reads the project file at `pad` into a project of its own; null, with the reason (in
    // Dutch, naming the file) in `fout`, when it cannot be read.
    static std::unique_ptr<TProject> LeesBestand(const QString& pad, QString& fout);
    // Writes the project to `pad`, which becomes its file; false, with the reason in `fout`,
    // when that failed (the file stays what it was).
    bool SchrijfBestand(const QString& pad, QString& fout);
    // A file name as the core's file functions want it: the bytes of the local file system.
    static std::string Bestandsnaam(const QString& pad);

    QUndoStack& Geschiedenis() { return m_geschiedenis; }
    // The values an IFC import filled with defaults; they follow every state of the history.
    TIfcMarkeringen& IfcMarkeringen() { return m_ifcMarkeringen; }
    const TIfcMarkeringen& IfcMarkeringen() const { return m_ifcMarkeringen; }
    // Unsaved changes: steps since the last save or open, or changes not (yet) recorded.
    bool IsGewijzigd() const;

    // The serialised state the history works on (binary project format).
    static std::string Momentopname(const TProject& project);
    // A project of its own holding the state `bytes` (from Momentopname): work on another
    // thread gets one, so that the window's project stays with the window's thread. Throws
    // when the bytes are no state.
    static std::unique_ptr<TProject> UitMomentopname(const std::string& bytes);

signals:
    // The project changed. `bron` is the view that made the change: it already shows it and
    // must not refill the field being typed in; null for undo, redo and calculations.
    void Gewijzigd(TWijzigingen soort, const QObject* bron);
    // The project got other content altogether (new, opened, Wijzigen).
    void Vervangen();

private:
    class TStap;
    friend class TStap;
    // Puts the state `bytes`, that of history index `index`, into the project object and
    // announces `soort`.
    void Herstel(const std::string& bytes, TWijzigingen soort, int index, bool vooruit);

    std::unique_ptr<TProject> m_project;
    QString m_bestand;
    QUndoStack m_geschiedenis;
    // The state after the last recorded step; each step holds only what differs from it.
    std::string m_huidig;
    int m_generatie = 0;
    TIfcMarkeringen m_ifcMarkeringen;
};
