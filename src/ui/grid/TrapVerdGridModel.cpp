/*
 * Serves the stair-floor grid with texts, hints and marks for the open view, and with in-place
 * editing of persons in the scenario view. The texts come from a TTrapVerdTeksten that is built
 * anew when the project or scenario is set. An edit starts in BewerkenBegonnen, which notes the
 * persons of the cells concerned; ZetBewerkTekst then writes a valid text to the model or holds a
 * refused one apart, and BewerkenGeannuleerd puts the noted persons back. A change of project,
 * scenario or grid shape forgets the edit.
 */
#include "ui/grid/TrapVerdGridModel.h"

#include "controls/GetalTekst.h"
#include "controls/Weigering.h"
#include "model/Grenzen.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "ui/document/IfcMarkeringen.h"

TTrapVerdGridModel::TTrapVerdGridModel(QObject* ouder) : TVexaGridModel(ouder) {
    // The same bounds that PlakInCel applies to pasted persons. GeweigerdeInvoerMelding quotes
    // them from here.
    m_personenLink.MinValue = 0;
    m_personenLink.MaxValue = projectgrenzen::MaxPersonen;
    m_personenLink.EmptyValue = 0;
    m_personenLink.GeweigerdeTekens = QStringLiteral("-+");
}

void TTrapVerdGridModel::MaakTeksten() {
    if (m_project) {
        m_teksten.emplace(*m_project, m_scenario);
        // A new texts object knows nothing of the refusal, so the flag kept in the model is handed
        // on each time.
        m_teksten->SetBerekeningGeweigerd(m_geweigerd);
    } else {
        m_teksten.reset();
    }
}

void TTrapVerdGridModel::SetBerekeningGeweigerd(bool geweigerd) {
    if (geweigerd == m_geweigerd)
        return;
    m_geweigerd = geweigerd;
    if (m_teksten)
        m_teksten->SetBerekeningGeweigerd(geweigerd);
    AllesGewijzigd();
}

void TTrapVerdGridModel::VergeetBewerking() {
    m_voorBewerken.clear();
    m_ongeldigeInvoer.reset();
}

void TTrapVerdGridModel::SetProject(TProject* project) {
    // Setting the same project again only rebuilds the texts; the edit in progress and the refusal
    // flag survive.
    if (project != m_project) {
        VergeetBewerking();
        m_geweigerd = false;
    }
    m_project = project;
    MaakTeksten();
    AllesGewijzigd();
}

// A refused entry stays stored through a change of view; CelTekst and GeweigerdeInvoerMelding
// leave it out while another view than the scenarios is open.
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
    // Has to precede MaakTeksten, which would otherwise pass the previous scenario's refusal on to
    // the new texts.
    m_geweigerd = false;
    VergeetBewerking();
    MaakTeksten();
    AllesGewijzigd();
}

void TTrapVerdGridModel::SetGridSize(int trappenhuizen, int verdiepingen) {
    VergeetBewerking();
    beginResetModel();
    // Three stairwells and ten floors give 4 columns and 11 rows. A count below zero still leaves
    // one column or row.
    m_kolommen = std::max(1, trappenhuizen + 1);
    m_rijen = std::max(1, verdiepingen + 1);
    endResetModel();
}

void TTrapVerdGridModel::VoegKolomIn(int gridKolom) {
    VergeetBewerking();
    // Grid column 1 is model column 0, so gridKolom must be at least 1. Qt requires the count to
    // change between the begin and end calls, and a full reset instead would drop the selection.
    beginInsertColumns(QModelIndex(), gridKolom - 1, gridKolom - 1);
    ++m_kolommen;
    endInsertColumns();
    AllesGewijzigd();
}

void TTrapVerdGridModel::VerwijderKolom(int gridKolom) {
    VergeetBewerking();
    beginRemoveColumns(QModelIndex(), gridKolom - 1, gridKolom - 1);
    --m_kolommen;
    endRemoveColumns();
    AllesGewijzigd();
}

QString TTrapVerdGridModel::CelTekst(int kolom, int rij) const {
    if (!m_teksten)
        return {};
    // The refused value stays in sight, in its red cell, until it is corrected or put back.
    if (m_ongeldigeInvoer && m_ongeldigeInvoer->first == TGridCel{kolom, rij} &&
        m_weergave == TGridWeergave::Scenarios)
        return m_teksten->PersonenCelTekst(kolom, rij, m_ongeldigeInvoer->second);
    return m_teksten->CelTekst(m_weergave, kolom, rij);
}

QString TTrapVerdGridModel::GeweigerdeInvoerMelding() const {
    if (!m_ongeldigeInvoer || m_weergave != TGridWeergave::Scenarios)
        return {};
    // Passing both texts to one arg call fills them in a single pass, so a percent sign in the
    // typed text is not taken for a place marker.
    return QStringLiteral("Aantal personen %1 geweigerd: %2. Esc zet de vorige waarde terug.")
        .arg(m_ongeldigeInvoer->second,
             RedenGeheelGetal(m_ongeldigeInvoer->second, m_personenLink.MinValue,
                              m_personenLink.MaxValue));
}

std::vector<const TIfcMarkering*> TTrapVerdGridModel::IfcMarkeringenVan(int kolom, int rij) const {
    if (!m_ifcMarkeringen || !m_teksten || m_weergave != TGridWeergave::Gebouwdefinitie || kolom < 1 ||
        !m_teksten->FloorDefinitionOfCell(kolom, rij))
        return {};
    // The marks count stairwells from 0, the grid from 1: a cell in column 3 asks for stairwell 2.
    return m_ifcMarkeringen->Van(kolom - 1, m_teksten->VerdiepingVanRij(rij));
}

QStringList TTrapVerdGridModel::IfcMarkeringHint(int kolom, int rij) const {
    return TIfcMarkeringen::Hint(IfcMarkeringenVan(kolom, rij), m_teksten && m_teksten->VerdiepingVanRij(rij) == 0);
}

QString TTrapVerdGridModel::IfcMarkeringStatus(const std::vector<TGridCel>& cellen) const {
    std::vector<std::pair<std::vector<const TIfcMarkering*>, bool>> markeringen;
    for (const TGridCel& cel : cellen)
        markeringen.emplace_back(IfcMarkeringenVan(cel.Kolom, cel.Rij),
                                 m_teksten && m_teksten->VerdiepingVanRij(cel.Rij) == 0);
    return TIfcMarkeringen::Statusregel(markeringen);
}

bool TTrapVerdGridModel::CelGemarkeerd(int kolom, int rij) const {
    return !IfcMarkeringenVan(kolom, rij).empty();
}

QString TTrapVerdGridModel::CelHint(int kolom, int rij) const {
    QString hint = m_teksten ? m_teksten->CelHint(m_weergave, kolom, rij) : QString();
    const QStringList markering = IfcMarkeringHint(kolom, rij);
    if (!markering.isEmpty()) {
        // Above the cell's own hint: it says why the values below need checking.
        QString regels = markering.join(QLatin1Char('\n')).toHtmlEscaped();
        // Done after the escaping; the other way round the tags themselves would be escaped and
        // shown as text.
        regels.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        hint = QStringLiteral("<font color=\"#8A5000\">%1</font>").arg(regels) +
               (hint.isEmpty() ? QString() : QStringLiteral("<br><br>") + hint);
    }
    return hint;
}

// m_project can be used once m_teksten holds a value, because MaakTeksten fills it only when there
// is a project.
bool TTrapVerdGridModel::KanBewerken(int kolom, int rij) const {
    return m_weergave == TGridWeergave::Scenarios && m_teksten && m_project->Bevestigd() &&
           m_teksten->ScenarioFloorOfCell(kolom, rij) != nullptr;
}

const TVexaEditLink* TTrapVerdGridModel::EditLink(int kolom, int rij) const {
    return KanBewerken(kolom, rij) ? &m_personenLink : nullptr;
}

QString TTrapVerdGridModel::BewerkTekst(int kolom, int rij) const {
    if (m_ongeldigeInvoer && m_ongeldigeInvoer->first.Kolom == kolom &&
        m_ongeldigeInvoer->first.Rij == rij)
        return m_ongeldigeInvoer->second;
    const TTrappenhuisVerdieping* verdieping =
        m_teksten ? m_teksten->ScenarioFloorOfCell(kolom, rij) : nullptr;
    return verdieping ? QString::number(verdieping->AantPers()) : QString();
}

void TTrapVerdGridModel::ZetBewerkTekst(int kolom, int rij, const QString& tekst) {
    if (!KanBewerken(kolom, rij) || tekst.isEmpty())
        return;
    const std::optional<std::int32_t> personen = LeesGeheelGetal(tekst);
    if (!personen || !m_personenLink.IsValid(tekst)) {
        // The digits typed so far (1500 on the way to 15000) are no value the user chose:
        // the cells hold what they held before the edit until the text is valid again.
        ZetVoorBewerken();
        m_ongeldigeInvoer.emplace(TGridCel{kolom, rij}, tekst);
        AllesGewijzigd();
        // Putting the old persons back may have changed several cells, so the listener is told
        // here too and not just after Escape.
        if (m_personenHersteld)
            m_personenHersteld();
        return;
    }
    m_ongeldigeInvoer.reset();
    // The callback takes over the writing and decides which cells get the number; without one,
    // only the edited cell is written.
    if (m_personenBewerkt)
        m_personenBewerkt(kolom, rij, *personen);
    else if (TTrappenhuisVerdieping* verdieping = m_teksten->ScenarioFloorOfCell(kolom, rij))
        verdieping->SetAantPers(*personen);
    AllesGewijzigd();
}

void TTrapVerdGridModel::ZetVoorBewerken() {
    if (!m_teksten)
        return;
    // Does not clear the list: a later refused text or Escape in the same edit needs it again. A
    // cell that no longer has a floor is skipped.
    for (const TCelPersonen& voor : m_voorBewerken)
        if (TTrappenhuisVerdieping* verdieping =
                m_teksten->ScenarioFloorOfCell(voor.Cel.Kolom, voor.Cel.Rij))
            if (verdieping->AantPers() != voor.Personen)
                verdieping->SetAantPers(voor.Personen);
}

void TTrapVerdGridModel::BewerkenBegonnen(int kolom, int rij) {
    // Editing the refused text again continues the same edit: Escape still goes back to the
    // persons from before the first one.
    if (m_ongeldigeInvoer && m_ongeldigeInvoer->first == TGridCel{kolom, rij})
        return;
    m_ongeldigeInvoer.reset();
    m_voorBewerken.clear();
    if (!KanBewerken(kolom, rij))
        return;
    // These should be the cells that the callback in ZetBewerkTekst writes to; one left out here
    // would not get its persons back on Escape.
    const std::vector<TGridCel> cellen =
        m_bewerkteCellen ? m_bewerkteCellen(kolom, rij) : std::vector<TGridCel>{{kolom, rij}};
    for (const TGridCel& cel : cellen)
        if (const TTrappenhuisVerdieping* verdieping =
                m_teksten->ScenarioFloorOfCell(cel.Kolom, cel.Rij))
            m_voorBewerken.push_back({cel, verdieping->AantPers()});
}

void TTrapVerdGridModel::BewerkenGeannuleerd(int, int) {
    // Read before the reset: even with no persons to put back, the grid must be redrawn if a
    // refused text was on show.
    const bool wasOngeldig = m_ongeldigeInvoer.has_value();
    m_ongeldigeInvoer.reset();
    if (m_voorBewerken.empty() || !m_teksten) {
        m_voorBewerken.clear();
        if (wasOngeldig)
            AllesGewijzigd();
        return;
    }
    ZetVoorBewerken();
    m_voorBewerken.clear();
    AllesGewijzigd();
    if (m_personenHersteld)
        m_personenHersteld();
}
