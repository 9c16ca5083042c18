// The building: its floors, its stairwell definitions with one floor definition per floor,
// the floor names and the scenarios. The capacity rules of a floor definition are declared
// here and defined with the other calculation code (calc/Capaciteitsregels.cpp).
#pragma once

#include "model/Enums.h"
#include "model/Grenzen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProject;
class TGebouw;
class TTrappenhuisDefinitie;
class TScenario;

class TTrapVerdDefinitie {
public:
    TTrapVerdDefinitie(TTrappenhuisDefinitie& trappenhuis, bool isBeganeGrond);

    TTrappenhuisDefinitie& Trappenhuis() const { return *m_trappenhuis; }

    double Deurbreedte() const { return m_deurbreedte; }
    double Trapbreedte() const { return m_trapbreedte; }
    double Aantrede() const { return m_aantrede; }
    double OppBovenBordes() const { return m_oppBovenBordes; }
    double OppMiddenBordes() const { return m_oppMiddenBordes; }
    std::int32_t AantalTreden() const { return m_aantalTreden; }
    std::uint8_t ScheidingsType() const { return m_scheidingsType; }
    std::uint8_t EnkeleDeur() const { return m_enkeleDeur; }
    std::uint8_t Openingshoek() const { return m_openingshoek; }
    std::uint8_t BijeenkomstFunctie() const { return m_bijeenkomstFunctie; }
    bool IsBeganeGrond() const { return m_isBeganeGrond; }
    bool BovenbordesBeperkt() const { return m_bovenbordesBeperkt; }
    bool Gewijzigd() const { return m_gewijzigd; }

    // Reals must be finite numbers the file can carry, enumerations positions of their table
    // (model/Grenzen.h); anything else raises EBuitenBereik and changes nothing.
    void SetDeurbreedte(double waarde);
    void SetTrapbreedte(double waarde);
    void SetAantrede(double waarde);
    void SetOppBovenBordes(double waarde);
    void SetOppMiddenBordes(double waarde);
    void SetAantalTreden(std::int32_t waarde);
    void SetScheidingsType(std::uint8_t waarde);
    void SetEnkeleDeur(std::uint8_t waarde);
    void SetOpeningshoek(std::uint8_t waarde);
    void SetBijeenkomstFunctie(std::uint8_t waarde);
    void SetGewijzigd(bool waarde) { m_gewijzigd = waarde; }

    std::string ScheidingsTypeTekst() const { return EnumTekst(ScheidingsTypeTeksten, m_scheidingsType); }
    std::string EnkeleDeurTekst() const { return EnumTekst(EnkeleDeurTeksten, m_enkeleDeur); }
    std::string OpeningshoekTekst() const { return EnumTekst(OpeningshoekTeksten, m_openingshoek); }
    std::string BijeenkomstFunctieTekst() const {
        return EnumTekst(BijeenkomstFunctieTeksten, m_bijeenkomstFunctie);
    }

    // Capacity rules (calc/Capaciteitsregels.cpp), under the method of the owning project.
    std::int32_t DCDeurPerMinuut() const;
    std::int32_t DCDeurPerTijdstap() const;
    std::int32_t DCTrapPerMinuut() const;
    std::int32_t DCTrapPerTijdstap() const;
    std::int32_t DCUitgangPerTijdstap() const;
    std::int32_t OCBovenbordes();
    bool IsBovenbordesBeperkt() const;
    std::int32_t OCTrapMiddenbordes() const;

private:
    std::uint8_t RekenMethode() const;

    TTrappenhuisDefinitie* m_trappenhuis;
    double m_deurbreedte = verdiepingwaarden::Deurbreedte.Standaard;
    double m_trapbreedte = verdiepingwaarden::Trapbreedte.Standaard;
    double m_aantrede = verdiepingwaarden::Aantrede.Standaard;
    double m_oppBovenBordes = verdiepingwaarden::OppBovenBordes.Standaard;
    double m_oppMiddenBordes = verdiepingwaarden::OppMiddenBordes.Standaard;
    std::int32_t m_aantalTreden = verdiepingwaarden::AantalTreden.Standaard;
    std::uint8_t m_scheidingsType = 0;
    std::uint8_t m_enkeleDeur = 0;
    std::uint8_t m_openingshoek = 0;
    std::uint8_t m_bijeenkomstFunctie = 0;
    bool m_isBeganeGrond;
    bool m_bovenbordesBeperkt = false;
    bool m_gewijzigd = false;
};

class TTrappenhuisDefinitie {
public:
    explicit TTrappenhuisDefinitie(TGebouw& gebouw);

    TGebouw& Gebouw() const { return *m_gebouw; }

    const std::string& Naam() const { return m_naam; }
    double DeurbrUitg() const { return m_deurbrUitg; }
    double OppVloerTrappenh() const { return m_oppVloerTrappenh; }
    std::uint8_t ToetsMaxOntrTijd() const { return m_toetsMaxOntrTijd; }
    std::uint8_t BBKolomAB() const { return m_bbKolomAB; }
    std::uint8_t HoogteVerschilTrap() const { return m_hoogteVerschilTrap; }
    std::uint8_t EnkeleDeurUitgang() const { return m_enkeleDeurUitgang; }
    std::uint8_t OpeningshoekUitgang() const { return m_openingshoekUitgang; }
    bool Gewijzigd() const { return m_gewijzigd; }

    // Reals and enumerations are checked as in TTrapVerdDefinitie.
    void SetNaam(const std::string& waarde);
    void SetDeurbrUitg(double waarde);
    void SetOppVloerTrappenh(double waarde);
    void SetToetsMaxOntrTijd(std::uint8_t waarde);
    void SetBBKolomAB(std::uint8_t waarde);
    void SetHoogteVerschilTrap(std::uint8_t waarde);
    void SetEnkeleDeurUitgang(std::uint8_t waarde);
    void SetOpeningshoekUitgang(std::uint8_t waarde);
    void SetGewijzigd(bool waarde) { m_gewijzigd = waarde; }

    int AantalVerdiepingen() const { return static_cast<int>(m_verdiepingen.size()); }
    TTrapVerdDefinitie& Verdieping(int verdieping) const { return *m_verdiepingen.at(verdieping); }

    std::string ToetsMaxOntrTijdTekst() const {
        return EnumTekst(ToetsMaxOntrTijdTeksten, m_toetsMaxOntrTijd);
    }
    std::string BBKolomABTekst() const { return EnumTekst(BBKolomABTeksten, m_bbKolomAB); }
    std::string HoogteVerschilTrapTekst() const {
        return EnumTekst(HoogteVerschilTrapTeksten, m_hoogteVerschilTrap);
    }
    std::string EnkeleDeurUitgangTekst() const {
        return EnumTekst(EnkeleDeurTeksten, m_enkeleDeurUitgang);
    }
    std::string OpeningshoekUitgangTekst() const {
        return EnumTekst(OpeningshoekTeksten, m_openingshoekUitgang);
    }
    int MaxOntruimingstijdStappen() const;
    bool IsGewijzigd() const;

    // Exit door on the ground floor (calc/Capaciteitsregels.cpp).
    std::int32_t DCUitgangPerMinuut() const;

private:
    TGebouw* m_gebouw;
    std::vector<std::unique_ptr<TTrapVerdDefinitie>> m_verdiepingen;
    std::string m_naam;
    double m_deurbrUitg = 0.0;
    double m_oppVloerTrappenh = 0.0;
    std::uint8_t m_toetsMaxOntrTijd = 0;
    std::uint8_t m_bbKolomAB = 1;
    std::uint8_t m_hoogteVerschilTrap = 1;
    std::uint8_t m_enkeleDeurUitgang = 0;
    std::uint8_t m_openingshoekUitgang = 0;
    bool m_gewijzigd = false;
};

class TGebouw {
public:
    explicit TGebouw(TProject& project);
    ~TGebouw();
    TGebouw(const TGebouw&) = delete;
    TGebouw& operator=(const TGebouw&) = delete;

    TProject& Project() const { return *m_project; }
    std::uint8_t RekenMethode() const;

    std::int32_t AantalVerdiepingen() const { return m_aantalVerdiepingen; }
    // Only while the building has no stairwells or scenarios, as opening a file does.
    void SetAantalVerdiepingen(std::int32_t waarde);
    bool Gewijzigd() const { return m_gewijzigd; }
    void SetGewijzigd(bool waarde) { m_gewijzigd = waarde; }

    // The structural operations keep the building within the limits of model/Grenzen.h and
    // raise EBuitenBereik, changing nothing, for a count or an index outside them.
    void MaakIndeling(int aantalTrappenhuizen, int aantalVerdiepingen);
    // Refuses what MaakIndeling would refuse on this building, changing nothing.
    void ControleerIndeling(int aantalTrappenhuizen, int aantalVerdiepingen) const;

    int AantalTrappenhuizen() const { return static_cast<int>(m_trappenhuizen.size()); }
    TTrappenhuisDefinitie& TrappenhuisDefinitie(int index) const { return *m_trappenhuizen.at(index); }
    // Confirmed and below the maximum of stairwells.
    bool KanTrappenhuisToevoegen() const;
    void VoegTrappenhuisIn(int index);
    // At least one stairwell stays.
    void VerwijderTrappenhuis(int index);
    // A stairwell added to or removed from the building and every scenario alike, so that a
    // scenario's stairwell i stays the building's stairwell i.
    void VoegTrappenhuisInMetScenarios(int index);
    void VerwijderTrappenhuisMetScenarios(int index);

    int AantalScenarios() const { return static_cast<int>(m_scenarios.size()); }
    TScenario& Scenario(int index) const { return *m_scenarios.at(index); }
    // Only a confirmed building has scenarios; at least one stays.
    TScenario& VoegScenarioToe();
    // A new last scenario named as KopieNaam gives, with the persons, statuses, phasing,
    // description and fire location of scenario `index`; results are not copied.
    TScenario& DupliceerScenario(int index);
    // The name a copy of a scenario named `naam` gets: "<naam> (kopie)", numbered from 2 on
    // where that name is taken; a copy's own "(kopie)" is not repeated.
    std::string KopieNaam(const std::string& naam) const;
    void VerwijderScenario(int index);

    // Floor names; a name missing from a short list (an older file) reads as empty.
    const std::vector<std::string>& Verdiepingsnamen() const { return m_verdiepingsnamen; }
    std::string Verdiepingsnaam(int verdieping) const;
    // The floor must exist (0 to AantalVerdiepingen - 1).
    void SetVerdiepingsnaam(int verdieping, const std::string& naam);
    // Replaces the whole list, as opening a file does.
    void SetVerdiepingsnamen(std::vector<std::string> namen);

    bool IsGewijzigd() const;

private:
    friend class TProject;
    TProject* m_project;
    std::int32_t m_aantalVerdiepingen = 0;
    std::vector<std::unique_ptr<TTrappenhuisDefinitie>> m_trappenhuizen;
    std::vector<std::string> m_verdiepingsnamen;
    std::vector<std::unique_ptr<TScenario>> m_scenarios;
    bool m_gewijzigd = false;
};
