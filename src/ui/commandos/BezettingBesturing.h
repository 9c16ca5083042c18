// Keeps the maximum occupancy in the results summary in step with the project: the search
// starts once the results of a scenario show, is dropped when an input changes, and whatever
// it brings lands in the summary when it is for the scenario shown.
#pragma once

#include <QObject>

class TBezettingBerekening;
class TBezettingWeergave;
class TProject;

class TBezettingBesturing : public QObject {
    Q_OBJECT
public:
    // `weergave` shows the answers; `project` is the window's project, which stays the same
    // object for the window's whole life.
    TBezettingBesturing(TBezettingWeergave& weergave, const TProject& project, QObject* ouder = nullptr);

    // The results of `scenario` have just appeared: its answer when known, otherwise
    // "Wordt berekend..." and a search, unless one for the project as it is runs already.
    void ToonScenario(int scenario);
    // The scenario shows no results.
    void Verberg();
    // An input changed (or the project was replaced): what is known or searched is dropped.
    void Vervallen();

    TBezettingBerekening& Berekening() const { return *m_berekening; }
    TBezettingWeergave& Weergave() const { return m_weergave; }

private:
    void Werkbij();

    TBezettingWeergave& m_weergave;
    const TProject& m_project;
    TBezettingBerekening* m_berekening;
    int m_scenario = -1;
};
