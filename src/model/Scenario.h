// A fire scenario: per stairwell and floor the persons and the threat status, per stairwell
// the phasing, and the results the calculation writes back.
#pragma once

#include "model/Enums.h"
#include "model/Tijdstappen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TGebouw;
class TScenario;
class TTrappenhuis;

class TTrappenhuisVerdieping {
public:
    explicit TTrappenhuisVerdieping(TTrappenhuis& trappenhuis) : m_trappenhuis(&trappenhuis) {}

    TTrappenhuis& Trappenhuis() const { return *m_trappenhuis; }

    std::int32_t AantPers() const { return m_aantPers; }
    std::uint8_t Status() const { return m_status; }
    std::int32_t ResWachttijd() const { return m_resWachttijd; }
    std::uint8_t VoldoetAanNorm() const { return m_voldoetAanNorm; }
    bool PasOp() const { return m_pasOp; }
    bool Gewijzigd() const { return m_gewijzigd; }

    // Persons 0 to projectgrenzen::MaxPersonen and enumerations within their tables; anything
    // else raises EBuitenBereik and changes nothing.
    void SetAantPers(std::int32_t waarde);
    void SetStatus(std::uint8_t waarde);
    void SetGewijzigd(bool waarde) { m_gewijzigd = waarde; }
    // Results: written by the calculation and by opening a file; they mark nothing changed.
    void SchrijfResWachttijd(std::int32_t waarde) { m_resWachttijd = waarde; }
    void SchrijfVoldoetAanNorm(std::uint8_t waarde);
    void SchrijfPasOp(bool waarde) { m_pasOp = waarde; }

    std::string StatusTekst() const { return EnumTekst(StatusTeksten, m_status); }
    std::string VoldoetAanNormTekst() const {
        return EnumTekst(VoldoetAanNormTeksten, m_voldoetAanNorm);
    }

private:
    TTrappenhuis* m_trappenhuis;
    std::int32_t m_aantPers = 0;
    std::uint8_t m_status = 0;
    std::int32_t m_resWachttijd = 0;
    std::uint8_t m_voldoetAanNorm = 0;
    bool m_pasOp = false;
    bool m_gewijzigd = false;
};

class TTrappenhuis {
public:
    explicit TTrappenhuis(TScenario& scenario);

    TScenario& Scenario() const { return *m_scenario; }

    std::uint8_t Faseringstijd() const { return m_faseringstijd; }
    std::uint8_t VoldoetAanNorm() const { return m_voldoetAanNorm; }
    bool Gewijzigd() const { return m_gewijzigd; }
    void SetFaseringstijd(std::uint8_t waarde);
    void SetGewijzigd(bool waarde) { m_gewijzigd = waarde; }
    void SchrijfVoldoetAanNorm(std::uint8_t waarde);

    std::string FaseringstijdTekst() const { return EnumTekst(FaseringstijdTeksten, m_faseringstijd); }
    std::string VoldoetAanNormTekst() const {
        return EnumTekst(VoldoetAanNormTeksten, m_voldoetAanNorm);
    }

    int AantalVerdiepingen() const { return static_cast<int>(m_verdiepingen.size()); }
    TTrappenhuisVerdieping& Verdieping(int verdieping) const { return *m_verdiepingen.at(verdieping); }

    TTijdstapLijst& Tijdstappen() { return m_tijdstappen; }
    const TTijdstapLijst& Tijdstappen() const { return m_tijdstappen; }
    // Number of the last simulated step: the evacuation time in steps, -1 before any run.
    int Ontruimingstijd() const { return m_tijdstappen.Aantal() - 1; }

    bool IsGewijzigd() const;

private:
    TScenario* m_scenario;
    std::vector<std::unique_ptr<TTrappenhuisVerdieping>> m_verdiepingen;
    TTijdstapLijst m_tijdstappen;
    std::uint8_t m_faseringstijd = 0;
    std::uint8_t m_voldoetAanNorm = 0;
    bool m_gewijzigd = false;
};

class TScenario {
public:
    explicit TScenario(TGebouw& gebouw);

    TGebouw& Gebouw() const { return *m_gebouw; }

    const std::string& Naam() const { return m_naam; }
    const std::string& Brandlocatie() const { return m_brandlocatie; }
    const std::vector<std::string>& BeschrScenario() const { return m_beschrScenario; }
    bool Gewijzigd() const { return m_gewijzigd; }
    void SetNaam(const std::string& waarde);
    void SetBrandlocatie(const std::string& waarde);
    std::string BeschrScenarioTekst() const;
    void SetBeschrScenario(const std::string& tekst);
    void SetBeschrScenarioRegels(std::vector<std::string> regels);
    void SetGewijzigd(bool waarde) { m_gewijzigd = waarde; }

    int AantalTrappenhuizen() const { return static_cast<int>(m_trappenhuizen.size()); }
    TTrappenhuis& Trappenhuis(int index) const { return *m_trappenhuizen.at(index); }
    // Right after the same operation on the building (EBuitenBereik otherwise).
    void VoegTrappenhuisIn(int index);
    void VerwijderTrappenhuis(int index);
    // Leaves the scenario without results: no verdicts, no waiting times, no time steps. A
    // refused calculation may have written part of them, and earlier ones belong to other
    // input.
    void WisResultaten();

    bool HeeftDreiging() const;
    bool IsGewijzigd() const;

private:
    TGebouw* m_gebouw;
    std::string m_naam;
    std::string m_brandlocatie;
    std::vector<std::string> m_beschrScenario;
    std::vector<std::unique_ptr<TTrappenhuis>> m_trappenhuizen;
    bool m_gewijzigd = false;
};

// Minutes and seconds of a number of 30-second steps: 0 -> "0:00", 1 -> "0:30", 25 -> "12:30".
std::string TijdTekst(int stappen);

// The phasing choices the scenario panel offers: short text and Faseringstijd value.
const std::vector<std::pair<std::string, std::uint8_t>>& Faseringskeuzes();

// Text joined with a line break after every line, and split back at line breaks
// (CR LF, LF or CR), as the multi-line fields of the model need.
std::string RegelsNaarTekst(const std::vector<std::string>& regels);
std::vector<std::string> TekstNaarRegels(const std::string& tekst);
