#include "model/Gebouw.h"

#include "model/Project.h"
#include "model/Scenario.h"

TTrapVerdDefinitie::TTrapVerdDefinitie(TTrappenhuisDefinitie& trappenhuis, bool isBeganeGrond)
    : m_trappenhuis(&trappenhuis), m_isBeganeGrond(isBeganeGrond) {}

std::uint8_t TTrapVerdDefinitie::RekenMethode() const { return m_trappenhuis->Gebouw().RekenMethode(); }

void TTrapVerdDefinitie::SetDeurbreedte(double waarde) { m_deurbreedte = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetTrapbreedte(double waarde) { m_trapbreedte = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetAantrede(double waarde) { m_aantrede = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetOppBovenBordes(double waarde) { m_oppBovenBordes = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetOppMiddenBordes(double waarde) { m_oppMiddenBordes = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetAantalTreden(std::int32_t waarde) { m_aantalTreden = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetScheidingsType(std::uint8_t waarde) { m_scheidingsType = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetEnkeleDeur(std::uint8_t waarde) { m_enkeleDeur = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetOpeningshoek(std::uint8_t waarde) { m_openingshoek = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetBijeenkomstFunctie(std::uint8_t waarde) { m_bijeenkomstFunctie = waarde; m_gewijzigd = true; }

TTrappenhuisDefinitie::TTrappenhuisDefinitie(TGebouw& gebouw) : m_gebouw(&gebouw) {
    const int aantal = gebouw.AantalVerdiepingen();
    m_verdiepingen.reserve(aantal > 0 ? static_cast<size_t>(aantal) : 0);
    for (int v = 0; v < aantal; ++v)
        m_verdiepingen.push_back(std::make_unique<TTrapVerdDefinitie>(*this, v == 0));
}

void TTrappenhuisDefinitie::SetNaam(const std::string& waarde) { m_naam = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetDeurbrUitg(double waarde) { m_deurbrUitg = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetOppVloerTrappenh(double waarde) { m_oppVloerTrappenh = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetToetsMaxOntrTijd(std::uint8_t waarde) { m_toetsMaxOntrTijd = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetBBKolomAB(std::uint8_t waarde) { m_bbKolomAB = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetHoogteVerschilTrap(std::uint8_t waarde) { m_hoogteVerschilTrap = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetEnkeleDeurUitgang(std::uint8_t waarde) { m_enkeleDeurUitgang = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetOpeningshoekUitgang(std::uint8_t waarde) { m_openingshoekUitgang = waarde; m_gewijzigd = true; }

int TTrappenhuisDefinitie::MaxOntruimingstijdStappen() const {
    switch (m_toetsMaxOntrTijd) {
    case 1: return 40;
    case 2: return 60;
    default: return 30;
    }
}

bool TTrappenhuisDefinitie::IsGewijzigd() const {
    for (const auto& verdieping : m_verdiepingen)
        if (verdieping->Gewijzigd())
            return true;
    return m_gewijzigd;
}

TGebouw::TGebouw(TProject& project) : m_project(&project) {}
TGebouw::~TGebouw() = default;

std::uint8_t TGebouw::RekenMethode() const { return m_project->Projectgegevens().RekenMethode(); }

void TGebouw::SetAantalVerdiepingen(std::int32_t waarde) { m_aantalVerdiepingen = waarde; m_gewijzigd = true; }

void TGebouw::MaakIndeling(int aantalTrappenhuizen, int aantalVerdiepingen) {
    if (m_project->Bevestigd()) {
        m_aantalVerdiepingen = aantalVerdiepingen;
        for (int k = 1; k <= aantalTrappenhuizen; ++k) {
            auto definitie = std::make_unique<TTrappenhuisDefinitie>(*this);
            definitie->SetNaam("Trappenhuis " + std::to_string(k));
            m_trappenhuizen.push_back(std::move(definitie));
        }
        m_verdiepingsnamen.push_back("Begane grond");
        for (int v = 1; v < aantalVerdiepingen; ++v)
            m_verdiepingsnamen.push_back("Verdieping " + std::to_string(v));
    }
    m_gewijzigd = true;
}

void TGebouw::VoegTrappenhuisIn(int index) {
    auto definitie = std::make_unique<TTrappenhuisDefinitie>(*this);
    definitie->SetNaam("Trappenhuis " + std::to_string(AantalTrappenhuizen() + 1));
    m_trappenhuizen.insert(m_trappenhuizen.begin() + index, std::move(definitie));
    m_gewijzigd = true;
}

void TGebouw::VerwijderTrappenhuis(int index) {
    m_trappenhuizen.erase(m_trappenhuizen.begin() + index);
    m_gewijzigd = true;
}

TScenario& TGebouw::VoegScenarioToe() {
    m_scenarios.push_back(std::make_unique<TScenario>(*this));
    m_gewijzigd = true;
    return *m_scenarios.back();
}

void TGebouw::VerwijderScenario(int index) {
    m_scenarios.erase(m_scenarios.begin() + index);
    m_gewijzigd = true;
}

std::string TGebouw::Verdiepingsnaam(int verdieping) const {
    if (verdieping < 0 || verdieping >= static_cast<int>(m_verdiepingsnamen.size()))
        return {};
    return m_verdiepingsnamen[static_cast<size_t>(verdieping)];
}

void TGebouw::SetVerdiepingsnaam(int verdieping, const std::string& naam) {
    if (verdieping >= static_cast<int>(m_verdiepingsnamen.size()))
        m_verdiepingsnamen.resize(static_cast<size_t>(verdieping) + 1);
    m_verdiepingsnamen[static_cast<size_t>(verdieping)] = naam;
    m_gewijzigd = true;
}

void TGebouw::SetVerdiepingsnamen(std::vector<std::string> namen) {
    m_verdiepingsnamen = std::move(namen);
    m_gewijzigd = true;
}

bool TGebouw::IsGewijzigd() const {
    for (const auto& definitie : m_trappenhuizen)
        if (definitie->IsGewijzigd())
            return true;
    for (const auto& scenario : m_scenarios)
        if (scenario->IsGewijzigd())
            return true;
    return m_gewijzigd;
}
