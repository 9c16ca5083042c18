#include "ui/commandos/BezettingBerekening.h"

#include "model/Gebouw.h"
#include "model/Project.h"
#include "ui/document/ProjectDocument.h"

#include <atomic>
#include <string>

// What one run shares with its worker: the state it works on and the flag that stops it. The
// worker holds it on its own, so a run that is dropped needs nothing of the window.
struct TBezettingBerekening::TRun {
    std::string toestand;
    std::atomic<bool> afbreken{false};
};

TBezettingBerekening::TBezettingBerekening(QObject* ouder) : QObject(ouder) {
    // One run at a time: a restart waits for the dropped run to notice, which is one
    // calculation of one stairwell, instead of competing with it for the processors.
    m_werker.setMaxThreadCount(1);
}

TBezettingBerekening::~TBezettingBerekening() {
    if (m_run)
        m_run->afbreken = true;
    // The worker posts to this object until it has seen the flag; it must be gone before
    // this object is.
    m_werker.waitForDone();
}

void TBezettingBerekening::Stop() {
    if (m_run)
        m_run->afbreken = true;
    m_run.reset();
    ++m_generatie;
    m_gestart = false;
    m_analyses.clear();
    m_maatgevend.reset();
}

void TBezettingBerekening::Start(const TProject& project, int eerst) {
    Stop();
    const int aantal = project.Bevestigd() ? project.Gebouw().AantalScenarios() : 0;
    m_analyses.assign(static_cast<size_t>(aantal), std::nullopt);
    m_gestart = true;
    if (aantal == 0) {
        m_maatgevend.emplace();
        return;
    }
    auto run = std::make_shared<TRun>();
    run->toestand = TProjectDocument::Momentopname(project);
    m_run = run;
    const int generatie = m_generatie;
    m_werker.start([this, run, generatie, aantal, eerst] {
        std::vector<int> volgorde;
        if (eerst >= 0 && eerst < aantal)
            volgorde.push_back(eerst);
        for (int s = 0; s < aantal; ++s)
            if (s != eerst)
                volgorde.push_back(s);
        std::unique_ptr<TProject> kopie;
        std::string reden;
        try {
            kopie = TProjectDocument::UitMomentopname(run->toestand);
        } catch (const std::exception& fout) {
            reden = std::string("Het project kan niet worden gekopieerd: ") + fout.what();
        }
        for (int s : volgorde) {
            if (run->afbreken)
                return;
            TBezettingsAnalyse analyse;
            analyse.scenario = s;
            analyse.reden = reden;
            if (kopie) {
                try {
                    analyse = AnalyseerBezetting(*kopie, s, &run->afbreken);
                } catch (const EBezettingAfgebroken&) {
                    return;
                } catch (const std::exception& fout) {
                    // The search refuses nothing it was given by the window; should it all the
                    // same, the scenario shows why instead of the tables.
                    analyse.scenario = s;
                    analyse.reden = fout.what();
                }
            }
            QMetaObject::invokeMethod(
                this, [this, generatie, s, analyse = std::move(analyse)]() mutable {
                    Ontvang(generatie, s, std::move(analyse));
                },
                Qt::QueuedConnection);
        }
    });
}

void TBezettingBerekening::Ontvang(int generatie, int scenario, TBezettingsAnalyse analyse) {
    // An answer of a dropped run is for a project that is no more.
    if (generatie != m_generatie || scenario < 0 || scenario >= static_cast<int>(m_analyses.size()))
        return;
    m_analyses[static_cast<size_t>(scenario)] = std::move(analyse);
    emit ScenarioBerekend(scenario);
    std::vector<TBezettingsAnalyse> alle;
    for (const std::optional<TBezettingsAnalyse>& a : m_analyses) {
        if (!a)
            return;
        alle.push_back(*a);
    }
    m_maatgevend = ::Maatgevend(alle);
    m_run.reset();
    emit AllesBerekend();
}

const TBezettingsAnalyse* TBezettingBerekening::Analyse(int scenario) const {
    if (scenario < 0 || scenario >= static_cast<int>(m_analyses.size()) || !m_analyses[static_cast<size_t>(scenario)])
        return nullptr;
    return &*m_analyses[static_cast<size_t>(scenario)];
}

const std::vector<TMaatgevend>* TBezettingBerekening::Maatgevend() const {
    return m_maatgevend ? &*m_maatgevend : nullptr;
}
