/*
 * Copies one stairwell of one scenario into a private project and repeatedly simulates and
 * assesses that copy. The constructor fills the copy, works out the capacities of its floors and
 * fixes how many steps a verdict needs. Callers then change persons or sizes in the copy and ask
 * for a verdict, a refusal or the limiting check, which all go through Bereken. The capacities are
 * kept between runs, so a changed size reaches the simulation only through the flag that Definitie
 * sets.
 */
#include "calc/TrappenhuisProef.h"

#include "calc/Rekenhart.h"
#include "calc/Scenariotoets.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <algorithm>

namespace {

// Goes field by field, so a size added to the definition must be added here too, or the copy is
// calculated without the source's value.
void KopieerDefinitie(const TTrappenhuisDefinitie& van, TTrappenhuisDefinitie& naar) {
    naar.SetNaam(van.Naam());
    naar.SetDeurbrUitg(van.DeurbrUitg());
    naar.SetOppVloerTrappenh(van.OppVloerTrappenh());
    naar.SetToetsMaxOntrTijd(van.ToetsMaxOntrTijd());
    naar.SetBBKolomAB(van.BBKolomAB());
    naar.SetHoogteVerschilTrap(van.HoogteVerschilTrap());
    naar.SetEnkeleDeurUitgang(van.EnkeleDeurUitgang());
    naar.SetOpeningshoekUitgang(van.OpeningshoekUitgang());
    const int aantal = std::min(van.AantalVerdiepingen(), naar.AantalVerdiepingen());
    for (int v = 0; v < aantal; ++v) {
        const TTrapVerdDefinitie& a = van.Verdieping(v);
        TTrapVerdDefinitie& b = naar.Verdieping(v);
        b.SetDeurbreedte(a.Deurbreedte());
        b.SetTrapbreedte(a.Trapbreedte());
        b.SetAantrede(a.Aantrede());
        b.SetOppBovenBordes(a.OppBovenBordes());
        b.SetOppMiddenBordes(a.OppMiddenBordes());
        b.SetAantalTreden(a.AantalTreden());
        b.SetScheidingsType(a.ScheidingsType());
        b.SetEnkeleDeur(a.EnkeleDeur());
        b.SetOpeningshoek(a.Openingshoek());
        b.SetBijeenkomstFunctie(a.BijeenkomstFunctie());
    }
}

void KopieerBezetting(const TTrappenhuis& van, TTrappenhuis& naar) {
    naar.SetFaseringstijd(van.Faseringstijd());
    const int aantal = std::min(van.AantalVerdiepingen(), naar.AantalVerdiepingen());
    for (int v = 0; v < aantal; ++v) {
        naar.Verdieping(v).SetAantPers(van.Verdieping(v).AantPers());
        naar.Verdieping(v).SetStatus(van.Verdieping(v).Status());
    }
}

} // namespace

TTrappenhuisProef::TTrappenhuisProef(const TProject& project, int scenario, int trappenhuis,
                                     const std::atomic<bool>* afbreken)
    : m_trappenhuis(trappenhuis), m_afbreken(afbreken) {
    const TGebouw& bron = project.Gebouw();
    const TScenario& bronScenario = bron.Scenario(scenario);
    // Must come before the copying: both helpers stop at the smaller floor count and would
    // silently leave out floors the copy does not have yet.
    m_kopie.Bevestig(bron.RekenMethode(), 1, bron.AantalVerdiepingen());
    TGebouw& kopie = m_kopie.Gebouw();
    kopie.SetVerdiepingsnamen(bron.Verdiepingsnamen());
    KopieerDefinitie(bron.TrappenhuisDefinitie(trappenhuis), kopie.TrappenhuisDefinitie(0));
    kopie.Scenario(0).SetNaam(bronScenario.Naam());
    KopieerBezetting(bronScenario.Trappenhuis(trappenhuis), kopie.Scenario(0).Trappenhuis(0));
    // Asks the copy for its threat only after the statuses have been copied. When another
    // stairwell holds the threat, the copy alone would be judged on evacuation time, so Voldoet
    // must not consult its checks.
    m_zonderToetsen = bronScenario.HeeftDreiging() && !kopie.Scenario(0).HeeftDreiging();
    m_capaciteiten = VloerCapaciteiten(Def());
    m_teHerberekenen.assign(m_capaciteiten.size(), false);
    m_opWachttijden = bronScenario.HeeftDreiging();
    if (m_opWachttijden) {
        int langste = 0;
        for (int v = 0; v < AantalVerdiepingen(); ++v) {
            const int grens =
                MaxWachttijdStappen(kopie.RekenMethode(), Bezetting().Verdieping(v).Status(),
                                    Def().Verdieping(v).ScheidingsType());
            // A negative limit marks a floor that is not judged.
            if (grens >= 0)
                m_getoetst.push_back({v, grens});
            langste = std::max(langste, grens);
        }
        // Steps count from 0: with limits 4, -1 and 6 the longest is 6, so steps 0 to 6 are
        // needed, seven in all. With no floor judged this gives 1, still above the 0 that stands
        // for a full run.
        m_stapGrens = langste + 1;
    } else {
        m_stapGrens = Def().MaxOntruimingstijdStappen() + 1;
    }
}

TTrappenhuisDefinitie& TTrappenhuisProef::Def() const {
    return m_kopie.Gebouw().TrappenhuisDefinitie(0);
}

TScenario& TTrappenhuisProef::Scenario() const {
    return m_kopie.Gebouw().Scenario(0);
}

TTrappenhuis& TTrappenhuisProef::Bezetting() const {
    return Scenario().Trappenhuis(0);
}

int TTrappenhuisProef::AantalVerdiepingen() const {
    return std::min(Def().AantalVerdiepingen(), Bezetting().AantalVerdiepingen());
}

std::int32_t TTrappenhuisProef::Personen(int verdieping) const {
    return Bezetting().Verdieping(verdieping).AantPers();
}

// Summed in 64 bits, so that many large floors cannot overflow before the total is compared with
// the maximum.
long long TTrappenhuisProef::Totaal() const {
    long long totaal = 0;
    for (int v = 0; v < Bezetting().AantalVerdiepingen(); ++v)
        totaal += Bezetting().Verdieping(v).AantPers();
    return totaal;
}

void TTrappenhuisProef::ZetPersonen(int verdieping, std::int32_t aantal) {
    Bezetting().Verdieping(verdieping).SetAantPers(aantal);
}

TTrapVerdDefinitie& TTrappenhuisProef::Definitie(int verdieping) {
    TTrapVerdDefinitie& definitie = Def().Verdieping(verdieping);
    // Marked when the reference is handed out, not when a size changes. Bereken clears the mark,
    // so fetch the reference again before changing a size after a calculation.
    m_teHerberekenen.at(static_cast<size_t>(verdieping)) = true;
    return definitie;
}

bool TTrappenhuisProef::Bereken(std::string* weigering, int stapGrens,
                                TWachtrijBewaking* bewaking) {
    // Relaxed order is enough, as no other data is read on the strength of this flag.
    if (m_afbreken && m_afbreken->load(std::memory_order_relaxed))
        throw EBezettingAfgebroken();
    // Exactly 99,999 persons are still calculated. Returning here leaves the recalculation marks
    // set, so changed sizes are picked up by a later run.
    if (Totaal() > MaxPersonenPerTrappenhuis) {
        if (weigering)
            *weigering = Def().Naam() + " telt meer dan 99.999 personen; zo'n trappenhuis wordt "
                                        "niet doorgerekend.";
        return false;
    }
    TRekenhart hart(m_kopie.Gebouw(), Scenario(), TTijdstapDetail::AlleenAantal);
    hart.BegrensStappen(stapGrens);
    // A run for the verdict alone ends once the judged floors have settled it. The queue a
    // TWachtrijBewaking watches then decided nothing in the steps that settled the verdict,
    // which is all its argument needs.
    if (stapGrens > 0 && m_opWachttijden)
        hart.StopBijOordeel(&m_getoetst);
    hart.Bewaak(bewaking);
    // Only marked floors are worked out again: changing one floor of ten costs one calculation
    // instead of ten.
    for (size_t v = 0; v < m_teHerberekenen.size(); ++v)
        if (m_teHerberekenen[v]) {
            m_capaciteiten[v] = VloerCapaciteit(Def(), static_cast<int>(v));
            m_teHerberekenen[v] = false;
        }
    hart.GebruikCapaciteiten(&m_capaciteiten);
    try {
        hart.BerekenTrappenhuis(0);
    } catch (const ERekenFout& fout) {
        if (weigering)
            *weigering = fout.what();
        return false;
    }
    // Reached only after a completed simulation, so callers may read the checks only when this
    // method returned true.
    hart.Beoordeel();
    return true;
}

bool TTrappenhuisProef::Voldoet(TWachtrijBewaking* bewaking) {
    if (!Bereken(nullptr, m_stapGrens, bewaking))
        return false;
    // The simulation has to succeed first even when nothing is judged, because a stairwell that
    // cannot be calculated does not pass.
    return m_zonderToetsen || ToetsVan(m_kopie.Gebouw(), Scenario()).voldoet == voldoet::Ja;
}

std::string TTrappenhuisProef::Weigering() {
    std::string weigering;
    Bereken(&weigering);
    return weigering;
}

TBeperkendeToets TTrappenhuisProef::Beperking() {
    TBeperkendeToets beperking;
    beperking.trappenhuis = m_trappenhuis;
    std::string weigering;
    // Runs without a step limit, since the reported times can lie beyond the step at which the
    // verdict was settled.
    if (!Bereken(&weigering)) {
        beperking.soort = TBeperkingSoort::NietBerekenbaar;
        beperking.tekst = weigering;
        return beperking;
    }
    const TScenarioToets toets = ToetsVan(m_kopie.Gebouw(), Scenario());
    int kleinsteMarge = 0;
    bool gevonden = false;
    // The smallest margin wins: of -3 and -8 the second is reported, and on a tie the first one
    // found stays. The first failure is accepted whatever its margin, so the initial 0 never takes
    // part.
    for (const TVerdiepingToets& v : toets.verdiepingen)
        if (v.voldoet == voldoet::Nee && (!gevonden || v.marge < kleinsteMarge)) {
            gevonden = true;
            kleinsteMarge = v.marge;
            beperking.soort = TBeperkingSoort::Wachttijd;
            beperking.verdieping = v.verdieping;
            beperking.status = v.status;
            beperking.tijd = v.wachttijd;
            beperking.max = v.maxWachttijd;
            beperking.tekst = ToetsTekst(m_kopie.Gebouw(), v);
        }
    if (toets.grondslag == TToetsgrondslag::Ontruimingstijd)
        for (const TTrappenhuisToets& t : toets.trappenhuizen)
            if (t.voldoet == voldoet::Nee && (!gevonden || t.marge < kleinsteMarge)) {
                gevonden = true;
                kleinsteMarge = t.marge;
                beperking.soort = TBeperkingSoort::Ontruimingstijd;
                // An evacuation time belongs to the stairwell as a whole, so this also clears a
                // floor set by the loop above.
                beperking.verdieping = -1;
                beperking.tijd = t.ontruimingstijd;
                beperking.max = t.maxOntruimingstijd;
                beperking.tekst = ToetsTekst(m_kopie.Gebouw(), t);
            }
    return beperking;
}
