// The open project as the window works on it: the project itself, its undo history and the
// announcements that views follow. Every edit the window makes is recorded here as one step;
// undo and redo put an earlier state back into the same project object, so that every view
// keeps pointing at it.
#pragma once

#include <QObject>
#include <QUndoStack>

#include <memory>
#include <string>

class TProject;

class TProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit TProjectDocument(QObject* ouder = nullptr);
    ~TProjectDocument() override;

    TProject& Project() { return *m_project; }
    const TProject& Project() const { return *m_project; }

    // Takes the content of another project (new, opened, or built by Wijzigen) into the
    // project object, and returns a project holding the old content, which the caller keeps
    // until the views have let go of it.
    std::unique_ptr<TProject> Vervang(std::unique_ptr<TProject> nieuw);
    // Starts a fresh history from the project as it is (after a new project, opening and
    // saving): nothing to undo, and the project counts as unchanged.
    void BeginGeschiedenis();

    // Records what has just been done to the project as one undo step named `naam`
    // ("Deurbreedte wijzigen"). Steps with the same non-negative `samenvoegen` key in a
    // row become one, so that typing into a field is one step. Nothing changed, no step.
    void Vastleggen(const QString& naam, int samenvoegen = -1);
    // The next step starts anew even with the same key (another selection, another field).
    void SluitSamenvoegen() { ++m_generatie; }

    QUndoStack& Geschiedenis() { return m_geschiedenis; }
    // Unsaved changes: steps since the last save or open, or changes not (yet) recorded.
    bool IsGewijzigd() const;

    // The serialised state the history works on (binary project format).
    static std::string Momentopname(const TProject& project);

signals:
    // Undo or redo put another state into the project: every view shows it anew.
    void Hersteld();

private:
    class TStap;
    friend class TStap;
    // Puts the state `bytes` into the project object.
    void Herstel(const std::string& bytes);

    std::unique_ptr<TProject> m_project;
    QUndoStack m_geschiedenis;
    // The state after the last recorded step; each step holds only what differs from it.
    std::string m_huidig;
    int m_generatie = 0;
};
