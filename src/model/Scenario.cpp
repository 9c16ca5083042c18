/*
 * Keeps the input and results of a scenario, arranged as stairwells with floors that mirror the
 * building's layout at construction. Input setters check, assign and raise the changed flag,
 * whereas the SchrijfVoldoetAanNorm methods leave that flag alone. Adding or removing a stairwell
 * is accepted only after the building itself has changed, which keeps the two in step. The helpers
 * at the end convert time steps and multi-line text.
 */
#include "model/Scenario.h"

#include "model/Gebouw.h"
#include "model/Grenzen.h"

void TTrappenhuisVerdieping::SetAantPers(std::int32_t waarde) {
    ControleerBereik("AantPers", waarde, projectgrenzen::MinPersonen, projectgrenzen::MaxPersonen);
    m_aantPers = waarde;
    m_gewijzigd = true;
}

void TTrappenhuisVerdieping::SetStatus(std::uint8_t waarde) {
    ControleerKeuze("Status", waarde, StatusTeksten);
    m_status = waarde;
    m_gewijzigd = true;
}

// Does not touch m_gewijzigd, so storing a verdict does not mark the floor as changed.
void TTrappenhuisVerdieping::SchrijfVoldoetAanNorm(std::uint8_t waarde) {
    ControleerKeuze("VoldoetAanNorm", waarde, VoldoetAanNormTeksten);
    m_voldoetAanNorm = waarde;
}

TTrappenhuis::TTrappenhuis(TScenario& scenario) : m_scenario(&scenario) {
    const int aantal = scenario.Gebouw().AantalVerdiepingen();
    // A negative count cast to size_t would ask for an enormous reservation, hence the guard.
    m_verdiepingen.reserve(aantal > 0 ? static_cast<size_t>(aantal) : 0);
    for (int v = 0; v < aantal; ++v)
        m_verdiepingen.push_back(std::make_unique<TTrappenhuisVerdieping>(*this));
}

void TTrappenhuis::SetFaseringstijd(std::uint8_t waarde) {
    ControleerKeuze("Faseringstijd", waarde, FaseringstijdTeksten);
    m_faseringstijd = waarde;
    m_gewijzigd = true;
}

void TTrappenhuis::SchrijfVoldoetAanNorm(std::uint8_t waarde) {
    ControleerKeuze("VoldoetAanNorm", waarde, VoldoetAanNormTeksten);
    m_voldoetAanNorm = waarde;
}

bool TTrappenhuis::IsGewijzigd() const {
    // A change on one floor makes the stairwell count as changed, even when its own flag is down.
    for (const auto& verdieping : m_verdiepingen)
        if (verdieping->Gewijzigd())
            return true;
    return m_gewijzigd;
}

// The default name follows the number of scenarios already in the building, not the names in use:
// with two present the new one is "Scenario 3". m_gebouw must be set before the body runs, since
// each TTrappenhuis reads its floor count through this scenario.
TScenario::TScenario(TGebouw& gebouw)
    : m_gebouw(&gebouw), m_naam("Scenario " + std::to_string(gebouw.AantalScenarios() + 1)) {
    for (int t = 0; t < gebouw.AantalTrappenhuizen(); ++t)
        m_trappenhuizen.push_back(std::make_unique<TTrappenhuis>(*this));
}

void TScenario::SetNaam(const std::string& waarde) { m_naam = waarde; m_gewijzigd = true; }
void TScenario::SetBrandlocatie(const std::string& waarde) { m_brandlocatie = waarde; m_gewijzigd = true; }

std::string TScenario::BeschrScenarioTekst() const { return RegelsNaarTekst(m_beschrScenario); }

void TScenario::SetBeschrScenario(const std::string& tekst) { SetBeschrScenarioRegels(TekstNaarRegels(tekst)); }

void TScenario::SetBeschrScenarioRegels(std::vector<std::string> regels) {
    m_beschrScenario = std::move(regels);
    m_gewijzigd = true;
}

// A scenario follows its building: it takes a stairwell only after the building has one more,
// and gives one up only after the building has one fewer. A scenario with more stairwells
// than its building could not be opened again.
void TScenario::WisResultaten() {
    // Resets verdicts, time steps, waiting times and warnings, but leaves the input (persons,
    // status, phasing) as it is.
    for (const auto& trappenhuis : m_trappenhuizen) {
        trappenhuis->SchrijfVoldoetAanNorm(voldoet::NietBeoordeeld);
        trappenhuis->Tijdstappen().Clear();
        for (int v = 0; v < trappenhuis->AantalVerdiepingen(); ++v) {
            TTrappenhuisVerdieping& vloer = trappenhuis->Verdieping(v);
            vloer.SchrijfResWachttijd(0);
            vloer.SchrijfVoldoetAanNorm(voldoet::NietBeoordeeld);
            vloer.SchrijfPasOp(false);
        }
    }
}

void TScenario::VoegTrappenhuisIn(int index) {
    // With three stairwells in the building, a scenario holding two may take one more; one that
    // already holds three is refused.
    if (AantalTrappenhuizen() >= m_gebouw->AantalTrappenhuizen())
        throw EBuitenBereik("Een scenario heeft niet meer trappenhuizen dan zijn gebouw");
    // An index equal to the current count is allowed and appends at the end.
    ControleerBereik("de plaats van een nieuw trappenhuis", index, 0, AantalTrappenhuizen());
    m_trappenhuizen.insert(m_trappenhuizen.begin() + index, std::make_unique<TTrappenhuis>(*this));
}

void TScenario::VerwijderTrappenhuis(int index) {
    ControleerIndex("Trappenhuizen", index, AantalTrappenhuizen());
    // Removal passes only while the scenario still holds more stairwells than the building, so the
    // building has to drop its own first.
    if (AantalTrappenhuizen() <= m_gebouw->AantalTrappenhuizen())
        throw EBuitenBereik("Een scenario heeft niet minder trappenhuizen dan zijn gebouw");
    m_trappenhuizen.erase(m_trappenhuizen.begin() + index);
}

// One floor with status Bedreigd or Beinvloed, in whichever stairwell, is enough.
bool TScenario::HeeftDreiging() const {
    for (const auto& trappenhuis : m_trappenhuizen)
        for (int v = 0; v < trappenhuis->AantalVerdiepingen(); ++v) {
            const std::uint8_t s = trappenhuis->Verdieping(v).Status();
            if (s == status::Bedreigd || s == status::Beinvloed)
                return true;
        }
    return false;
}

bool TScenario::IsGewijzigd() const {
    for (const auto& trappenhuis : m_trappenhuizen)
        if (trappenhuis->IsGewijzigd())
            return true;
    return m_gewijzigd;
}

// One step is 30 seconds: 7 steps give 3 minutes and a remainder of 1, so "3:30". The value -1 is
// shown as "0:00".
std::string TijdTekst(int stappen) {
    if (stappen == -1)
        stappen = 0;
    const int minuten = stappen / 2;
    const int seconden = (stappen - 2 * minuten) * 30;
    // The remainder is 0 or 30 for non-negative input, so only the 0 needs padding to two digits.
    if (seconden == 0)
        return std::to_string(minuten) + ":00";
    return std::to_string(minuten) + ":" + std::to_string(seconden);
}

// The number beside each text is its count of half-minute steps, so "1:30" carries 3 and "Nee"
// carries 0. It also equals the entry's position in the list.
const std::vector<std::pair<std::string, std::uint8_t>>& Faseringskeuzes() {
    static const std::vector<std::pair<std::string, std::uint8_t>> keuzes{
        {"Nee", 0},  {"0:30", 1}, {"1:00", 2}, {"1:30", 3},
        {"2:00", 4}, {"2:30", 5}, {"3:00", 6}, {"3:30", 7}};
    return keuzes;
}

// Every line gets a closing newline, the last one too. TekstNaarRegels therefore returns the same
// list, empty lines included, as long as no line holds a break itself.
std::string RegelsNaarTekst(const std::vector<std::string>& regels) {
    std::string tekst;
    for (const std::string& regel : regels) {
        tekst += regel;
        tekst += '\n';
    }
    return tekst;
}

std::vector<std::string> TekstNaarRegels(const std::string& tekst) {
    std::vector<std::string> regels;
    size_t begin = 0;
    for (size_t i = 0; i < tekst.size(); ++i) {
        // CR, LF and the pair CR LF each end one line; skipping the LF of a pair prevents an extra
        // empty line.
        if (tekst[i] == '\r' || tekst[i] == '\n') {
            regels.push_back(tekst.substr(begin, i - begin));
            if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n')
                ++i;
            begin = i + 1;
        }
    }
    // Only text after the last break is added here, so "a\n" yields one line and "a\nb" two.
    if (begin < tekst.size())
        regels.push_back(tekst.substr(begin));
    return regels;
}
