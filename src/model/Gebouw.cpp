/*
 * Holds the editable definition of a building: its stairwells with their floors, its floor names
 * and its scenarios. Setters check a value, store it and raise a flag, and the building finds out
 * whether anything changed by asking its stairwells and scenarios as well as itself. The number of
 * floors must be fixed before stairwells are created, since each stairwell reads it once in its
 * constructor. Children keep plain pointers to their parent, through which a floor reaches the
 * calculation method of the project, so a parent must outlive its children and stay at the same
 * address.
 */
#include "model/Gebouw.h"

#include "model/Grenzen.h"
#include "model/Project.h"
#include "model/Scenario.h"

TTrapVerdDefinitie::TTrapVerdDefinitie(TTrappenhuisDefinitie& trappenhuis, bool isBeganeGrond)
    : m_trappenhuis(&trappenhuis), m_isBeganeGrond(isBeganeGrond) {}

std::uint8_t TTrapVerdDefinitie::RekenMethode() const { return m_trappenhuis->Gebouw().RekenMethode(); }

void TTrapVerdDefinitie::SetDeurbreedte(double waarde) {
    // The check comes before the assignment in this and the other checked setters, so a value it
    // rejects by throwing leaves both the field and the changed flag as they were. Storing an
    // equal value still counts as a change.
    ControleerReeel("Deurbreedte", waarde);
    m_deurbreedte = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetTrapbreedte(double waarde) {
    ControleerReeel("Trapbreedte", waarde);
    m_trapbreedte = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetAantrede(double waarde) {
    ControleerReeel("Aantrede", waarde);
    m_aantrede = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetOppBovenBordes(double waarde) {
    ControleerReeel("OppBovenBordes", waarde);
    m_oppBovenBordes = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetOppMiddenBordes(double waarde) {
    ControleerReeel("OppMiddenBordes", waarde);
    m_oppMiddenBordes = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetAantalTreden(std::int32_t waarde) { m_aantalTreden = waarde; m_gewijzigd = true; }
void TTrapVerdDefinitie::SetScheidingsType(std::uint8_t waarde) {
    // The table of display texts is handed to the check, so the choices and their texts come from
    // one list: adding a text there is part of adding a choice.
    ControleerKeuze("ScheidingsType", waarde, ScheidingsTypeTeksten);
    m_scheidingsType = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetEnkeleDeur(std::uint8_t waarde) {
    ControleerKeuze("EnkeleDeur", waarde, EnkeleDeurTeksten);
    m_enkeleDeur = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetOpeningshoek(std::uint8_t waarde) {
    ControleerKeuze("Openingshoek", waarde, OpeningshoekTeksten);
    m_openingshoek = waarde;
    m_gewijzigd = true;
}
void TTrapVerdDefinitie::SetBijeenkomstFunctie(std::uint8_t waarde) {
    ControleerKeuze("BijeenkomstFunctie", waarde, BijeenkomstFunctieTeksten);
    m_bijeenkomstFunctie = waarde;
    m_gewijzigd = true;
}

TTrappenhuisDefinitie::TTrappenhuisDefinitie(TGebouw& gebouw) : m_gebouw(&gebouw) {
    const int aantal = gebouw.AantalVerdiepingen();
    // The guard keeps a negative count from turning into an enormous size_t. With zero floors the
    // loop adds nothing and the stairwell stays empty.
    m_verdiepingen.reserve(aantal > 0 ? static_cast<size_t>(aantal) : 0);
    for (int v = 0; v < aantal; ++v)
        m_verdiepingen.push_back(std::make_unique<TTrapVerdDefinitie>(*this, v == 0));
}

void TTrappenhuisDefinitie::SetNaam(const std::string& waarde) { m_naam = waarde; m_gewijzigd = true; }
void TTrappenhuisDefinitie::SetDeurbrUitg(double waarde) {
    ControleerReeel("DeurbrUitg", waarde);
    m_deurbrUitg = waarde;
    m_gewijzigd = true;
}
void TTrappenhuisDefinitie::SetOppVloerTrappenh(double waarde) {
    ControleerReeel("OppVloerTrappenh", waarde);
    m_oppVloerTrappenh = waarde;
    m_gewijzigd = true;
}
void TTrappenhuisDefinitie::SetToetsMaxOntrTijd(std::uint8_t waarde) {
    ControleerKeuze("ToetsMaxOntrTijd", waarde, ToetsMaxOntrTijdTeksten);
    m_toetsMaxOntrTijd = waarde;
    m_gewijzigd = true;
}
void TTrappenhuisDefinitie::SetBBKolomAB(std::uint8_t waarde) {
    ControleerKeuze("BBKolomAB", waarde, BBKolomABTeksten);
    m_bbKolomAB = waarde;
    m_gewijzigd = true;
}
void TTrappenhuisDefinitie::SetHoogteVerschilTrap(std::uint8_t waarde) {
    ControleerKeuze("HoogteVerschilTrap", waarde, HoogteVerschilTrapTeksten);
    m_hoogteVerschilTrap = waarde;
    m_gewijzigd = true;
}
void TTrappenhuisDefinitie::SetEnkeleDeurUitgang(std::uint8_t waarde) {
    ControleerKeuze("EnkeleDeurUitgang", waarde, EnkeleDeurTeksten);
    m_enkeleDeurUitgang = waarde;
    m_gewijzigd = true;
}
void TTrappenhuisDefinitie::SetOpeningshoekUitgang(std::uint8_t waarde) {
    ControleerKeuze("OpeningshoekUitgang", waarde, OpeningshoekTeksten);
    m_openingshoekUitgang = waarde;
    m_gewijzigd = true;
}

int TTrappenhuisDefinitie::MaxOntruimingstijdStappen() const {
    // The stored value is an index into ToetsMaxOntrTijdTeksten, and the result counts steps of
    // half a minute: 15:00 gives 30, 20:00 gives 40 and 30:00 gives 60. The default covers index
    // 0, so a new entry in that table needs its own case here.
    switch (m_toetsMaxOntrTijd) {
    case 1: return 40;
    case 2: return 60;
    default: return 30;
    }
}

bool TTrappenhuisDefinitie::IsGewijzigd() const {
    // Changes to a floor are recorded on the floor alone, which is why the stairwell has to ask
    // each of them before falling back on its own flag.
    for (const auto& verdieping : m_verdiepingen)
        if (verdieping->Gewijzigd())
            return true;
    return m_gewijzigd;
}

TGebouw::TGebouw(TProject& project) : m_project(&project) {}
// Destroying the list of scenarios needs the complete TScenario type, which Scenario.h provides
// here.
TGebouw::~TGebouw() = default;

std::uint8_t TGebouw::RekenMethode() const { return m_project->Projectgegevens().RekenMethode(); }

void TGebouw::SetAantalVerdiepingen(std::int32_t waarde) {
    namespace g = projectgrenzen;
    // Stairwells and scenarios hold one floor per floor of the building from their creation.
    if (waarde != m_aantalVerdiepingen && (!m_trappenhuizen.empty() || !m_scenarios.empty()))
        throw EBuitenBereik("Het aantal verdiepingen van een ingedeeld gebouw kan niet veranderen");
    // Until the project is confirmed the count may be as low as 0; after that the normal minimum
    // applies. Setting the current count again passes the test above, even when stairwells exist.
    ControleerBereik("AantalVerdiepingen", waarde, m_project->Bevestigd() ? g::MinVerdiepingen : 0,
                     g::MaxVerdiepingen);
    m_aantalVerdiepingen = waarde;
    m_gewijzigd = true;
}

void TGebouw::ControleerIndeling(int aantalTrappenhuizen, int aantalVerdiepingen) const {
    namespace g = projectgrenzen;
    // Both lists must be empty, so a building can be laid out only once and existing stairwells
    // are never added to or replaced by a second layout.
    if (!m_trappenhuizen.empty() || !m_scenarios.empty())
        throw EBuitenBereik("Het gebouw is al ingedeeld");
    ControleerBereik("AantalTrappenhuizen", aantalTrappenhuizen, g::MinTrappenhuizen,
                     g::MaxTrappenhuizen);
    ControleerBereik("AantalVerdiepingen", aantalVerdiepingen, g::MinVerdiepingen,
                     g::MaxVerdiepingen);
}

void TGebouw::MaakIndeling(int aantalTrappenhuizen, int aantalVerdiepingen) {
    if (m_project->Bevestigd()) {
        // All checks run before the first change, so a refused layout leaves the building as it
        // was.
        ControleerIndeling(aantalTrappenhuizen, aantalVerdiepingen);
        // This has to precede the loop, because the TTrappenhuisDefinitie constructor takes its
        // number of floors from the building.
        m_aantalVerdiepingen = aantalVerdiepingen;
        for (int k = 1; k <= aantalTrappenhuizen; ++k) {
            auto definitie = std::make_unique<TTrappenhuisDefinitie>(*this);
            definitie->SetNaam("Trappenhuis " + std::to_string(k));
            m_trappenhuizen.push_back(std::move(definitie));
        }
        // Index 0 is the ground floor, so names and indices agree: three floors give "Begane
        // grond", "Verdieping 1" and "Verdieping 2".
        m_verdiepingsnamen.push_back("Begane grond");
        for (int v = 1; v < aantalVerdiepingen; ++v)
            m_verdiepingsnamen.push_back("Verdieping " + std::to_string(v));
    }
    m_gewijzigd = true;
}

bool TGebouw::KanTrappenhuisToevoegen() const {
    return m_project->Bevestigd() && AantalTrappenhuizen() < projectgrenzen::MaxTrappenhuizen;
}

void TGebouw::VoegTrappenhuisIn(int index) {
    if (!m_project->Bevestigd())
        throw EBuitenBereik("Een onbevestigd gebouw heeft geen trappenhuizen");
    // KanTrappenhuisToevoegen also fails for an unconfirmed project; that case was handled above,
    // so the message about the maximum is right here.
    if (!KanTrappenhuisToevoegen())
        throw EBuitenBereik("Een gebouw heeft hoogstens " +
                            std::to_string(projectgrenzen::MaxTrappenhuizen) + " trappenhuizen");
    // The upper bound is the count itself, which is the position for appending at the end.
    ControleerBereik("de plaats van een nieuw trappenhuis", index, 0, AantalTrappenhuizen());
    auto definitie = std::make_unique<TTrappenhuisDefinitie>(*this);
    // The number follows the count and not the position: with three stairwells, one inserted at
    // index 0 is called "Trappenhuis 4".
    definitie->SetNaam("Trappenhuis " + std::to_string(AantalTrappenhuizen() + 1));
    m_trappenhuizen.insert(m_trappenhuizen.begin() + index, std::move(definitie));
    m_gewijzigd = true;
}

void TGebouw::VerwijderTrappenhuis(int index) {
    // The index is checked before the minimum, so an invalid index is reported as such even when
    // only the minimum number of stairwells is left.
    ControleerIndex("Trappenhuizen", index, AantalTrappenhuizen());
    if (AantalTrappenhuizen() <= projectgrenzen::MinTrappenhuizen)
        throw EBuitenBereik("Een gebouw houdt minstens " +
                            std::to_string(projectgrenzen::MinTrappenhuizen) + " trappenhuis");
    m_trappenhuizen.erase(m_trappenhuizen.begin() + index);
    // The flag is set on the building because the removed stairwell takes its own flag with it.
    m_gewijzigd = true;
}

void TGebouw::VoegTrappenhuisInMetScenarios(int index) {
    // The building goes first because it does the checking: when it throws, no scenario has been
    // touched. Scenarios refer to stairwells by the same index, so both must change at the same
    // position.
    VoegTrappenhuisIn(index);
    for (const auto& scenario : m_scenarios)
        scenario->VoegTrappenhuisIn(index);
}

void TGebouw::VerwijderTrappenhuisMetScenarios(int index) {
    // As with inserting, a refusal by the building comes before any scenario loses a stairwell.
    VerwijderTrappenhuis(index);
    for (const auto& scenario : m_scenarios)
        scenario->VerwijderTrappenhuis(index);
}

TScenario& TGebouw::VoegScenarioToe() {
    if (!m_project->Bevestigd())
        throw EBuitenBereik("Een onbevestigd gebouw heeft geen scenario's");
    m_scenarios.push_back(std::make_unique<TScenario>(*this));
    m_gewijzigd = true;
    // The list holds pointers, so this reference stays valid when later additions make the vector
    // grow; it ends when the scenario is removed.
    return *m_scenarios.back();
}

std::string TGebouw::KopieNaam(const std::string& naam) const {
    // A copy of a copy is numbered ("Brand (kopie 2)"), not "Brand (kopie) (kopie)".
    std::string basis = naam;
    const std::string kop = " (kopie";
    // The last occurrence is taken, so that only a suffix at the end of the name can be stripped
    // and an earlier "(kopie" in the text survives.
    const std::size_t plek = basis.rfind(kop);
    if (plek != std::string::npos && !basis.empty() && basis.back() == ')') {
        // The part between the marker and the closing bracket: for "Brand (kopie 2)" the marker is
        // at 5, leaving " 2", and for "Brand (kopie)" it is empty. Anything else, as in "Brand
        // (kopie A)", is treated as part of the name and kept.
        const std::string nummer = basis.substr(plek + kop.size(), basis.size() - 1 - plek - kop.size());
        const bool genummerd = nummer.size() >= 2 && nummer[0] == ' ' &&
                               nummer.find_first_not_of("0123456789", 1) == std::string::npos;
        if (nummer.empty() || genummerd)
            basis.erase(plek);
    }
    auto bestaat = [this](const std::string& kandidaat) {
        for (int s = 0; s < AantalScenarios(); ++s)
            if (Scenario(s).Naam() == kandidaat)
                return true;
        return false;
    };
    std::string kandidaat = basis + " (kopie)";
    // Counts up from 2 to the first free name. With "Brand (kopie)" and "Brand (kopie 2)" present
    // the result is "Brand (kopie 3)"; a number freed by a removal is used again.
    for (int n = 2; bestaat(kandidaat); ++n)
        kandidaat = basis + " (kopie " + std::to_string(n) + ")";
    return kandidaat;
}

TScenario& TGebouw::DupliceerScenario(int index) {
    ControleerIndex("Scenarios", index, AantalScenarios());
    // The name is chosen before the copy is added, so the copy's initial name plays no part in the
    // search for a free one.
    const std::string naam = KopieNaam(Scenario(index).Naam());
    TScenario& kopie = VoegScenarioToe();
    // The copy was appended at the end, so the index still points to the source.
    const TScenario& bron = Scenario(index);
    kopie.SetNaam(naam);
    kopie.SetBrandlocatie(bron.Brandlocatie());
    kopie.SetBeschrScenarioRegels(bron.BeschrScenario());
    // The loops follow the sizes of the source, so the copy must have at least as many stairwells
    // and floors. Only these input fields are transferred, and a new field in a scenario needs a
    // line here to be duplicated.
    for (int t = 0; t < bron.AantalTrappenhuizen(); ++t) {
        const TTrappenhuis& van = bron.Trappenhuis(t);
        TTrappenhuis& naar = kopie.Trappenhuis(t);
        naar.SetFaseringstijd(van.Faseringstijd());
        for (int v = 0; v < van.AantalVerdiepingen(); ++v) {
            naar.Verdieping(v).SetAantPers(van.Verdieping(v).AantPers());
            naar.Verdieping(v).SetStatus(van.Verdieping(v).Status());
        }
    }
    return kopie;
}

void TGebouw::VerwijderScenario(int index) {
    ControleerIndex("Scenarios", index, AantalScenarios());
    if (AantalScenarios() <= projectgrenzen::MinScenarios)
        throw EBuitenBereik("Een gebouw houdt minstens " +
                            std::to_string(projectgrenzen::MinScenarios) + " scenario");
    // This destroys the scenario, so references to it end here, and later scenarios move down one
    // index.
    m_scenarios.erase(m_scenarios.begin() + index);
    m_gewijzigd = true;
}

std::string TGebouw::Verdiepingsnaam(int verdieping) const {
    // A missing name reads as empty instead of raising an error, since the list may be shorter
    // than the number of floors.
    if (verdieping < 0 || verdieping >= static_cast<int>(m_verdiepingsnamen.size()))
        return {};
    return m_verdiepingsnamen[static_cast<size_t>(verdieping)];
}

void TGebouw::SetVerdiepingsnaam(int verdieping, const std::string& naam) {
    // The limit is the number of floors and not the length of the list. Naming floor 4 of a
    // building with six floors and two names extends the list to five, leaving 2 and 3 empty.
    ControleerIndex("Verdiepingsnamen", verdieping, m_aantalVerdiepingen);
    // The list of an older file may be short; the names in between read as empty.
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
    // The first change found ends the search; the building's own flag covers the count, the names
    // and additions or removals.
    for (const auto& definitie : m_trappenhuizen)
        if (definitie->IsGewijzigd())
            return true;
    for (const auto& scenario : m_scenarios)
        if (scenario->IsGewijzigd())
            return true;
    return m_gewijzigd;
}
