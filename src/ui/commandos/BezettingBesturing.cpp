/*
 * Links the background search to the summary view. ToonScenario starts a run unless one already
 * stands, and arriving answers lead to Werkbij, which shows the analysis of m_scenario or the busy
 * state. Vervallen only drops the run; the next ToonScenario starts a new one.
 */
#include "ui/commandos/BezettingBesturing.h"

#include "model/Project.h"
#include "ui/commandos/BezettingBerekening.h"
#include "ui/panelen/BezettingWeergave.h"

TBezettingBesturing::TBezettingBesturing(TBezettingWeergave& weergave, const TProject& project, QObject* ouder)
    : QObject(ouder), m_weergave(weergave), m_project(project), m_berekening(new TBezettingBerekening(this)) {
    connect(m_berekening, &TBezettingBerekening::ScenarioBerekend, this, [this](int scenario) {
        if (scenario == m_scenario)
            Werkbij();
    });
    connect(m_berekening, &TBezettingBerekening::AllesBerekend, this, &TBezettingBesturing::Werkbij);
}

void TBezettingBesturing::ToonScenario(int scenario) {
    m_scenario = scenario;
    if (!m_berekening->Gestart())
        m_berekening->Start(m_project, scenario);
    Werkbij();
}

void TBezettingBesturing::Verberg() {
    // With -1 Werkbij returns at once, so answers that still arrive cannot bring the hidden
    // summary back.
    m_scenario = -1;
    m_weergave.Verberg();
}

void TBezettingBesturing::Vervallen() {
    m_berekening->Stop();
}

void TBezettingBesturing::Werkbij() {
    if (m_scenario < 0)
        return;
    if (const TBezettingsAnalyse* analyse = m_berekening->Analyse(m_scenario))
        m_weergave.Toon(m_project.Gebouw(), *analyse, m_berekening->Maatgevend());
    else
        m_weergave.ToonBezig();
}
