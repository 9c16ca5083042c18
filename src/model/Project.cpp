/*
 * Holds the administrative data with its stamps, and ties it to the building in one project.
 * Setters raise a changed flag on their own object; TProject::IsGewijzigd combines those flags and
 * WisGewijzigd walks the whole tree to lower them. Confirming a project checks first and then
 * builds the layout and a first scenario, in that order.
 */
#include "model/Project.h"

#include "model/Platform.h"
#include "model/Scenario.h"

#include <cstring>

namespace {

// Case-insensitive on the letters A to Z only: "Ministeriële" must match with its "ë" as is.
bool GelijkZonderHoofdletters(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Bytes outside A to Z stay as they are, so an accented letter has to match exactly.
        auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (klein(a[i]) != klein(b[i]))
            return false;
    }
    return true;
}

} // namespace

// The stamps are plain fields, so fresh project data counts as unchanged. The name and time come
// from the platform facts, which therefore need to be installed before the first project is built.
TProjectgegevens::TProjectgegevens() {
    GecreeerdDoor = Gebruikersnaam();
    GecreeerdOp = DatumTijdTekst();
    StempelWijziging();
}

void TProjectgegevens::SetOmschrijving(const std::string& waarde) { m_omschrijving = waarde; m_gewijzigd = true; }
void TProjectgegevens::SetProjNummer(const std::string& waarde) { m_projNummer = waarde; m_gewijzigd = true; }
void TProjectgegevens::SetOmschrBouwwerk(const std::string& waarde) { m_omschrBouwwerk = waarde; m_gewijzigd = true; }
void TProjectgegevens::SetStraatHuisnr(const std::string& waarde) { m_straatHuisnr = waarde; m_gewijzigd = true; }
void TProjectgegevens::SetPostcode(const std::string& waarde) { m_postcode = waarde; m_gewijzigd = true; }
void TProjectgegevens::SetPlaats(const std::string& waarde) { m_plaats = waarde; m_gewijzigd = true; }
void TProjectgegevens::SetRedenWijziging(const std::string& waarde) { m_redenWijziging = waarde; m_gewijzigd = true; }
void TProjectgegevens::SetRekenMethode(std::uint8_t waarde) {
    ControleerKeuze("RekenMethode", waarde, RekenMethodeTeksten);
    m_rekenMethode = waarde;
    m_gewijzigd = true;
}

std::string TProjectgegevens::OverigeInfoTekst() const { return RegelsNaarTekst(m_overigeInfo); }

void TProjectgegevens::SetOverigeInfo(const std::string& tekst) {
    SetOverigeInfoRegels(TekstNaarRegels(tekst));
}

void TProjectgegevens::SetOverigeInfoRegels(std::vector<std::string> regels) {
    m_overigeInfo = std::move(regels);
    m_gewijzigd = true;
}

void TProjectgegevens::SetRekenMethodeTekst(const std::string& tekst) {
    // Text matching neither name selects Nen6089 instead of raising an error.
    const bool besluit = GelijkZonderHoofdletters(tekst, RekenMethodeTeksten[rekenmethode::Bbl]) ||
                         GelijkZonderHoofdletters(tekst, "Ministeriële Regeling 2012");
    SetRekenMethode(besluit ? rekenmethode::Bbl : rekenmethode::Nen6089);
}

void TProjectgegevens::StempelWijziging() {
    LaatstGewijzigdDoor = Gebruikersnaam();
    LaatstGewijzigdOp = DatumTijdTekst();
}

// The building is created first, following the member order, and receives this project while
// m_projectgegevens is still null. Its constructor must therefore not ask the project for its
// data.
TProject::TProject()
    : m_gebouw(std::make_unique<TGebouw>(*this)),
      m_projectgegevens(std::make_unique<TProjectgegevens>()) {}

void TProject::NeemInhoudOver(TProject& bron) {
    std::swap(m_gebouw, bron.m_gebouw);
    std::swap(m_projectgegevens, bron.m_projectgegevens);
    std::swap(m_bevestigd, bron.m_bevestigd);
    // The swap moves only the pointers, so each building still refers to its former owner. Without
    // these two assignments the building kept here would point at `bron`, and dangle once `bron`
    // is destroyed.
    m_gebouw->m_project = this;
    bron.m_gebouw->m_project = &bron;
}

// The confirmation flag plays no part here; changing it alone does not make the project count as
// changed.
bool TProject::IsGewijzigd() const { return m_gebouw->IsGewijzigd() || m_projectgegevens->Gewijzigd(); }

void TProject::WisGewijzigd() {
    m_projectgegevens->SetGewijzigd(false);
    TGebouw& gebouw = *m_gebouw;
    gebouw.SetGewijzigd(false);
    // Clearing the building alone is not enough: a flag left on a single floor would still surface
    // through the IsGewijzigd of the objects above it.
    for (int t = 0; t < gebouw.AantalTrappenhuizen(); ++t) {
        TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        definitie.SetGewijzigd(false);
        for (int v = 0; v < definitie.AantalVerdiepingen(); ++v)
            definitie.Verdieping(v).SetGewijzigd(false);
    }
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        TScenario& scenario = gebouw.Scenario(s);
        scenario.SetGewijzigd(false);
        for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
            TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
            trappenhuis.SetGewijzigd(false);
            for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v)
                trappenhuis.Verdieping(v).SetGewijzigd(false);
        }
    }
}

void TProject::Bevestig(std::uint8_t rekenMethode, int aantalTrappenhuizen, int aantalVerdiepingen) {
    // Everything is checked before the flag is set: a refusal leaves the project unconfirmed.
    ControleerKeuze("RekenMethode", rekenMethode, RekenMethodeTeksten);
    m_gebouw->ControleerIndeling(aantalTrappenhuizen, aantalVerdiepingen);
    m_bevestigd = true;
    m_projectgegevens->SetRekenMethode(rekenMethode);
    // The layout has to exist before the scenario, because a scenario's constructor copies the
    // number of stairwells and floors the building has at that moment.
    m_gebouw->MaakIndeling(aantalTrappenhuizen, aantalVerdiepingen);
    m_gebouw->VoegScenarioToe().SetNaam("Scenario 1");
}
