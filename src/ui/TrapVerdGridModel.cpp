/*
 * Feeds the grid its cell texts, hints and editable person counts, looked up through m_teksten,
 * which exists only while a project is set. The view is passed along with each text lookup, but
 * the scenario is handed over when m_teksten is built, so a new project or scenario goes through
 * MaakTeksten before the change is announced. An edit runs from BewerkenBegonnen, which records
 * the old counts, through ZetBewerkTekst, to BewerkenGeannuleerd if those counts must come back.
 */
#include "ui/TrapVerdGridModel.h"

#include "controls/GetalTekst.h"
#include "model/Project.h"
#include "model/Scenario.h"

TTrapVerdGridModel::TTrapVerdGridModel(QObject* ouder) : TVexaGridModel(ouder) {
    m_personenLink.MinValue = 0;
    m_personenLink.MaxValue = 9999;
    m_personenLink.EmptyValue = 0;
    m_personenLink.GeweigerdeTekens = QStringLiteral("-+");
}

void TTrapVerdGridModel::MaakTeksten() {
    if (m_project)
        m_teksten.emplace(*m_project, m_scenario);
    else
        m_teksten.reset();
}

void TTrapVerdGridModel::SetProject(TProject* project) {
    m_project = project;
    MaakTeksten();
    AllesGewijzigd();
}

void TTrapVerdGridModel::SetWeergave(TGridWeergave weergave) {
    if (weergave == m_weergave)
        return;
    // Only the texts change: the selection stays with its cells from view to view.
    m_weergave = weergave;
    AllesGewijzigd();
}

void TTrapVerdGridModel::SetScenario(int scenario) {
    if (scenario == m_scenario)
        return;
    m_scenario = scenario;
    MaakTeksten();
    AllesGewijzigd();
}

void TTrapVerdGridModel::SetGridSize(int trappenhuizen, int verdiepingen) {
    beginResetModel();
    // One column and one row more than there are stairwells and floors: 4 stairwells and 6 floors
    // give 5 by 7.
    m_kolommen = std::max(1, trappenhuizen + 1);
    m_rijen = std::max(1, verdiepingen + 1);
    endResetModel();
}

void TTrapVerdGridModel::VoegKolomIn(int gridKolom) {
    // Grid columns are numbered one higher than model columns, so inserting grid column 3 is
    // announced as model column 2. The count changes between the begin and end calls, as Qt
    // requires to keep attached views in step.
    beginInsertColumns(QModelIndex(), gridKolom - 1, gridKolom - 1);
    ++m_kolommen;
    endInsertColumns();
    AllesGewijzigd();
}

void TTrapVerdGridModel::VerwijderKolom(int gridKolom) {
    beginRemoveColumns(QModelIndex(), gridKolom - 1, gridKolom - 1);
    --m_kolommen;
    endRemoveColumns();
    AllesGewijzigd();
}

QString TTrapVerdGridModel::CelTekst(int kolom, int rij) const {
    return m_teksten ? m_teksten->CelTekst(m_weergave, kolom, rij) : QString();
}

QString TTrapVerdGridModel::CelHint(int kolom, int rij) const {
    return m_teksten ? m_teksten->CelHint(m_weergave, kolom, rij) : QString();
}

bool TTrapVerdGridModel::KanBewerken(int kolom, int rij) const {
    // m_teksten is tested before m_project is used: it is only filled when there is a project.
    return m_weergave == TGridWeergave::Scenarios && m_teksten && m_project->Bevestigd() &&
           m_teksten->ScenarioFloorOfCell(kolom, rij) != nullptr;
}

const TVexaEditLink* TTrapVerdGridModel::EditLink(int kolom, int rij) const {
    return KanBewerken(kolom, rij) ? &m_personenLink : nullptr;
}

QString TTrapVerdGridModel::BewerkTekst(int kolom, int rij) const {
    const TTrappenhuisVerdieping* verdieping =
        m_teksten ? m_teksten->ScenarioFloorOfCell(kolom, rij) : nullptr;
    return verdieping ? QString::number(verdieping->AantPers()) : QString();
}

void TTrapVerdGridModel::ZetBewerkTekst(int kolom, int rij, const QString& tekst) {
    if (!KanBewerken(kolom, rij) || tekst.isEmpty())
        return;
    const std::optional<std::int32_t> personen = LeesGeheelGetal(tekst);
    if (!personen)
        return;
    // When m_personenBewerkt is set, it takes over the writing and the model leaves the floor
    // alone; otherwise only the edited cell's own floor changes.
    if (m_personenBewerkt)
        m_personenBewerkt(kolom, rij, *personen);
    else if (TTrappenhuisVerdieping* verdieping = m_teksten->ScenarioFloorOfCell(kolom, rij))
        verdieping->SetAantPers(*personen);
    AllesGewijzigd();
}

void TTrapVerdGridModel::BewerkenBegonnen(int kolom, int rij) {
    m_voorBewerken.clear();
    if (!KanBewerken(kolom, rij))
        return;
    // One edit may cover several cells, so the counts of all of them are kept for a cancel. The
    // list holds pointers to the floors, which must therefore stay in place until the edit is
    // over.
    const std::vector<TGridCel> cellen =
        m_bewerkteCellen ? m_bewerkteCellen(kolom, rij) : std::vector<TGridCel>{{kolom, rij}};
    for (const TGridCel& cel : cellen)
        if (TTrappenhuisVerdieping* verdieping = m_teksten->ScenarioFloorOfCell(cel.Kolom, cel.Rij))
            m_voorBewerken.emplace_back(verdieping, verdieping->AantPers());
}

void TTrapVerdGridModel::BewerkenGeannuleerd(int, int) {
    if (m_voorBewerken.empty())
        return;
    for (const auto& [verdieping, personen] : m_voorBewerken)
        if (verdieping->AantPers() != personen)
            verdieping->SetAantPers(personen);
    // Emptied before m_personenHersteld runs, so a repeated cancel finds nothing to restore.
    m_voorBewerken.clear();
    AllesGewijzigd();
    if (m_personenHersteld)
        m_personenHersteld();
}
