// The maximum occupancy of every scenario, worked out in the background for the results view.
// The search can take seconds on a large building, so it runs on a worker thread of its own on
// a copy of the project taken when it starts: the window's project stays with the window's
// thread, and the window never waits. Each answer comes back on the window's thread; a start
// or a stop drops whatever an earlier run would still bring.
#pragma once

#include "calc/MaximaleBezetting.h"

#include <QObject>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <vector>

class TProject;

class TBezettingBerekening : public QObject {
    Q_OBJECT
public:
    explicit TBezettingBerekening(QObject* ouder = nullptr);
    // Stops the worker and waits for it, which takes at most one calculation of a stairwell.
    ~TBezettingBerekening() override;

    // Starts over on the project as it is now, scenario `eerst` first (the one the view shows),
    // then the others in their order.
    void Start(const TProject& project, int eerst);
    // Drops what is known and stops what runs: the project changed.
    void Stop();

    // Whether a run has started since the last Stop: its answers are for the project as it is.
    bool Gestart() const { return m_gestart; }
    // The analysis of scenario `scenario` once it has arrived, null before.
    const TBezettingsAnalyse* Analyse(int scenario) const;
    // The governing maxima once every scenario has arrived, null before.
    const std::vector<TMaatgevend>* Maatgevend() const;
    // Whether the worker is still searching for the current run.
    bool Bezig() const { return m_gestart && !m_maatgevend; }

signals:
    void ScenarioBerekend(int scenario);
    void AllesBerekend();

private:
    struct TRun;
    void Ontvang(int generatie, int scenario, TBezettingsAnalyse analyse);

    QThreadPool m_werker;
    std::shared_ptr<TRun> m_run;
    int m_generatie = 0;
    bool m_gestart = false;
    std::vector<std::optional<TBezettingsAnalyse>> m_analyses;
    std::optional<std::vector<TMaatgevend>> m_maatgevend;
};
