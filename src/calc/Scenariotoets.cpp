/*
 * Gathers the stored results of a scenario into one assessment and words it in Dutch. ToetsVan
 * picks the basis, waiting times under a threat and evacuation times otherwise, collects the
 * judged items with their margins and derives the overall verdict. The text functions work from
 * that result, and those that name a floor or stairwell also need the building it was made from,
 * since items hold indices instead of names.
 */
#include "calc/Scenariotoets.h"

#include "calc/Rekenhart.h"
#include "model/Gebouw.h"
#include "model/Enums.h"
#include "model/Scenario.h"

#include <algorithm>

TScenarioToets ToetsVan(const TGebouw& gebouw, const TScenario& scenario) {
    TScenarioToets toets;
    toets.rekenMethode = gebouw.RekenMethode();
    toets.grondslag =
        scenario.HeeftDreiging() ? TToetsgrondslag::Wachttijden : TToetsgrondslag::Ontruimingstijd;
    const bool opWachttijd = toets.grondslag == TToetsgrondslag::Wachttijden;
    const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
    toets.berekend = aantal > 0;
    bool zonderOordeel = false;
    // Both bases count through here, so the totals and the overall verdict are derived in the same
    // way for floors and stairwells.
    auto tel = [&](std::uint8_t voldoet) {
        ++toets.aantalGetoetst;
        toets.aantalVoldoetNiet += voldoet == voldoet::Nee;
        zonderOordeel |= voldoet == voldoet::NietBeoordeeld;
    };

    for (int t = 0; t < aantal; ++t) {
        const TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        TTrappenhuisToets rij;
        rij.trappenhuis = t;
        rij.ontruimingstijd = trappenhuis.Ontruimingstijd();
        rij.maxOntruimingstijd = definitie.MaxOntruimingstijdStappen();
        rij.marge = rij.maxOntruimingstijd - rij.ontruimingstijd;
        rij.voldoet = trappenhuis.VoldoetAanNorm();
        rij.faseringstijd = trappenhuis.Faseringstijd();
        // One stairwell without an evacuation time is enough to make the whole scenario count as
        // not calculated.
        toets.berekend &= rij.ontruimingstijd >= 0;
        if (!opWachttijd)
            tel(rij.voldoet);
        toets.trappenhuizen.push_back(rij);

        if (!opWachttijd)
            continue;
        for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v) {
            const TTrappenhuisVerdieping& vloer = trappenhuis.Verdieping(v);
            // The same fallback as in TRekenhart::Beoordeel, so the limit shown matches the one
            // behind the stored verdict.
            const std::uint8_t type =
                v < definitie.AantalVerdiepingen() ? definitie.Verdieping(v).ScheidingsType() : 0;
            const int grens = MaxWachttijdStappen(toets.rekenMethode, vloer.Status(), type);
            if (grens < 0)
                continue;
            TVerdiepingToets vt;
            vt.trappenhuis = t;
            vt.verdieping = v;
            vt.status = vloer.Status();
            vt.scheidingsType = type;
            vt.maxWachttijd = grens;
            vt.wachttijd = vloer.ResWachttijd();
            vt.marge = grens - vt.wachttijd;
            // The verdict is read from the results, while limit and margin are worked out here; a
            // change to status or separation after the calculation can therefore make them differ.
            vt.voldoet = vloer.VoldoetAanNorm();
            tel(vt.voldoet);
            toets.verdiepingen.push_back(vt);
        }
    }

    // A missing verdict outweighs a failure: with one item failing and another not judged, the
    // scenario is NietBeoordeeld, not Nee.
    if (!toets.berekend || zonderOordeel || toets.aantalGetoetst == 0)
        toets.voldoet = voldoet::NietBeoordeeld;
    else
        toets.voldoet = toets.aantalVoldoetNiet > 0 ? voldoet::Nee : voldoet::Ja;
    return toets;
}

std::string TellingTekst(const TScenarioToets& toets) {
    const bool verdiepingen = toets.grondslag == TToetsgrondslag::Wachttijden;
    const int getoetst = toets.aantalGetoetst;
    const int voldoetNiet = toets.aantalVoldoetNiet;
    if (getoetst == 1)
        return std::string(verdiepingen ? "De getoetste verdieping" : "Het getoetste trappenhuis") +
               (voldoetNiet ? " voldoet niet." : " voldoet.");
    const std::string meervoud = verdiepingen ? "verdiepingen" : "trappenhuizen";
    if (voldoetNiet == 0)
        return "Alle " + std::to_string(getoetst) + " getoetste " + meervoud + " voldoen.";
    // The verb follows the number that fails, the noun the number judged: with 2 of 3 failing it
    // reads "2 van 3 getoetste verdiepingen voldoen niet."
    return std::to_string(voldoetNiet) + " van " + std::to_string(getoetst) + " getoetste " +
           meervoud + (voldoetNiet == 1 ? " voldoet" : " voldoen") + " niet.";
}

std::string ToetsTekst(const TGebouw& gebouw, const TVerdiepingToets& toets) {
    // The status as a word inside the sentence: "bedreigd", "beïnvloed".
    std::string status = EnumTekst(StatusTeksten, toets.status);
    // Only a plain capital A to Z is lowered; an empty text or any other first byte stays as it
    // is.
    if (!status.empty() && status[0] >= 'A' && status[0] <= 'Z')
        status[0] = static_cast<char>(status[0] - 'A' + 'a');
    return gebouw.Verdiepingsnaam(toets.verdieping) + ", " + status + ": wachttijd " +
           TijdTekst(toets.wachttijd) + ", max. " + TijdTekst(toets.maxWachttijd);
}

std::string ToetsTekst(const TGebouw& gebouw, const TTrappenhuisToets& toets) {
    return gebouw.TrappenhuisDefinitie(toets.trappenhuis).Naam() + ": ontruimingstijd " +
           TijdTekst(toets.ontruimingstijd) + ", max. " + TijdTekst(toets.maxOntruimingstijd);
}
