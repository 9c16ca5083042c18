/*
 * Turns finished occupancy analyses into Dutch text tables or JSON, without searching for maxima
 * itself. Both public functions walk the analyses in the order given, pass each to a helper for
 * one scenario, and then ask Maatgevend for the governing maximum per floor over all of them. The
 * analyses refer to scenarios, stairwells and floors by index and the names are looked up in the
 * project's TGebouw, so they must belong to that same building.
 */
#include "cli/Bezettingsuitvoer.h"

#include "cli/JsonResultaten.h"
#include "cli/Teksttabel.h"
#include "model/Gebouw.h"
#include "persistence/JsonTekst.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

// A negative value means there is no maximum. From BezettingZoekGrens upward the search limit
// itself is shown with "≥"; any smaller value, zero included, is shown as it is.
std::string MaxTekst(std::int32_t max) {
    if (max < 0)
        return "geen";
    return max >= BezettingZoekGrens ? "≥ " + std::to_string(BezettingZoekGrens)
                                     : std::to_string(max);
}

// Searches by floor number instead of using it as an index. The pointer refers into analyse and is
// null when that floor has no total, in which case the caller writes no row.
const TVerdiepingTotaal* TotaalVan(const TBezettingsAnalyse& analyse, int verdieping) {
    for (const TVerdiepingTotaal& totaal : analyse.totalen)
        if (totaal.verdieping == verdieping)
            return &totaal;
    return nullptr;
}

void SchrijfScenario(std::ostream& uit, const TGebouw& gebouw, const TBezettingsAnalyse& analyse) {
    uit << "Scenario: " << gebouw.Scenario(analyse.scenario).Naam() << '\n';
    // A filled reden means the analysis has no result, so the verdict, the reserve and the tables
    // are left out for this scenario.
    if (!analyse.reden.empty()) {
        uit << "Geen maximale bezetting: " << analyse.reden << '\n';
        return;
    }
    uit << "Oordeel: " << (analyse.voldoet ? "Voldoet" : "Voldoet niet") << '\n';
    uit << ReserveTekst(analyse) << "\n\n";

    uit << "  Maximale bezetting\n";
    TTekstTabel tabel({"Verdieping", "Trappenhuis", "Nu", "Max.", "Beperkt door"},
                      {false, false, true, true, false});
    // The loop stops at 1, so the ground floor, index 0, gets no row: with four floors the order
    // is 3, 2, 1.
    const int verdiepingen = gebouw.AantalVerdiepingen();
    // From the top floor down, as the building stands.
    for (int v = verdiepingen - 1; v >= 1; --v) {
        // The analysis is arranged by stairwell and the table by floor, so every stairwell is
        // searched again for each floor.
        for (const TTrappenhuisMaxima& t : analyse.trappenhuizen)
            for (const TVerdiepingMaximum& m : t.verdiepingen)
                if (m.verdieping == v)
                    tabel.VoegToe({gebouw.Verdiepingsnaam(v),
                                   gebouw.TrappenhuisDefinitie(t.trappenhuis).Naam(),
                                   std::to_string(m.huidig), MaxTekst(m.max),
                                   m.heeftBeperking ? BeperktDoorTekst(gebouw, t.trappenhuis, m.beperking) : ""});
        // With a single stairwell the total would repeat the row above it, so it is written only
        // from two stairwells up.
        if (analyse.trappenhuizen.size() > 1)
            if (const TVerdiepingTotaal* totaal = TotaalVan(analyse, v))
                tabel.VoegToe({gebouw.Verdiepingsnaam(v), "Totaal", std::to_string(totaal->huidig),
                               TotaalTekst(totaal->max, totaal->aanZoekGrens,
                                           totaal->zonderMaximum),
                               ""});
    }
    tabel.Schrijf(uit, "    ");
    if (analyse.trappenhuizen.size() > 1 &&
        std::any_of(analyse.totalen.begin(), analyse.totalen.end(),
                    [](const TVerdiepingTotaal& t) { return t.zonderMaximum; }))
        uit << "    " << ZonderMaximumVoetnoot() << '\n';

    if (!analyse.voldoet) {
        uit << "\n  Benodigde maten\n";
        if (analyse.benodigdeMaten.empty())
            uit << "    " << GeenBenodigdeMaatTekst() << '\n';
        for (const TBenodigdeMaat& maat : analyse.benodigdeMaten)
            uit << "    " << gebouw.TrappenhuisDefinitie(maat.trappenhuis).Naam() << ", "
                << maat.tekst << '\n';
    }
}

void SchrijfMaatgevend(std::ostream& uit, const TGebouw& gebouw,
                       const std::vector<TBezettingsAnalyse>& analyses) {
    const std::vector<TMaatgevend> maatgevend = Maatgevend(analyses);
    if (maatgevend.empty())
        return;
    uit << "\nMaatgevend\n";
    TTekstTabel tabel({"Verdieping", "Max.", "Scenario"}, {false, true, false});
    // Walks backwards to put the last entry first, the opposite of the order in the JSON. A
    // negative scenario index means there is no scenario to name and leaves the cell blank.
    for (auto it = maatgevend.rbegin(); it != maatgevend.rend(); ++it)
        tabel.VoegToe({gebouw.Verdiepingsnaam(it->verdieping),
                       TotaalTekst(it->max, it->aanZoekGrens, it->zonderMaximum),
                       it->scenario >= 0 ? gebouw.Scenario(it->scenario).Naam() : ""});
    tabel.Schrijf(uit, "  ");
    if (std::any_of(maatgevend.begin(), maatgevend.end(),
                    [](const TMaatgevend& m) { return m.zonderMaximum; }))
        uit << "  " << ZonderMaximumVoetnoot() << '\n';
}

// ---- JSON ----

std::string JsonMax(std::int32_t max) {
    // The negative marker becomes null so that a script cannot take it for a number; the search
    // limit stays a plain number here, and aanZoekGrens beside it tells that it was reached.
    return max < 0 ? "null" : std::to_string(max);
}

// Scripts may compare these words, so they should stay as they are. NietBerekenbaar shares the
// final return, and without a default a compiler can warn when a new enumerator is not handled.
const char* SoortTekst(TBeperkingSoort soort) {
    switch (soort) {
    case TBeperkingSoort::Wachttijd:
        return "wachttijd";
    case TBeperkingSoort::Ontruimingstijd:
        return "ontruimingstijd";
    case TBeperkingSoort::NietBerekenbaar:
        break;
    }
    return "nietBerekenbaar";
}

// Built like SoortTekst. The words are not always the enumerator names: Aantrede becomes
// trapbreedteMetAantrede, and DeurbrUitg gets deurbreedteUitgang from the final return.
const char* InvoerTekst(TMaatInvoer invoer) {
    switch (invoer) {
    case TMaatInvoer::Deurbreedte:
        return "deurbreedte";
    case TMaatInvoer::Trapbreedte:
        return "trapbreedte";
    case TMaatInvoer::Aantrede:
        return "trapbreedteMetAantrede";
    case TMaatInvoer::OppBovenBordes:
        return "oppBovenbordes";
    case TMaatInvoer::OppMiddenBordes:
        return "oppMiddenbordes";
    case TMaatInvoer::DeurbrUitg:
        break;
    }
    return "deurbreedteUitgang";
}

// Fixed at two decimals: 1.2 becomes 1.20 and 0.854 becomes 0.85.
std::string JsonGetal(double waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.2f", waarde);
    return tekst;
}

// The set of keys depends on soort. Wachttijd has a floor name, status, tijd and max;
// Ontruimingstijd has null for verdieping and no status; NietBerekenbaar lacks tijd and max as
// well. A script must therefore test soort before it reads the times.
std::string JsonToets(const TGebouw& gebouw, const TBeperkendeToets& b) {
    const bool wachttijd = b.soort == TBeperkingSoort::Wachttijd;
    const bool berekend = b.soort != TBeperkingSoort::NietBerekenbaar;
    std::string json = "{\"soort\": " + JsonTekst(SoortTekst(b.soort)) + ", \"trappenhuis\": " +
                       JsonTekst(gebouw.TrappenhuisDefinitie(b.trappenhuis).Naam()) +
                       ", \"verdieping\": " +
                       (wachttijd ? JsonTekst(gebouw.Verdiepingsnaam(b.verdieping)) : "null");
    if (wachttijd)
        json += ", \"status\": " + std::to_string(b.status) +
                ", \"statusTekst\": " + JsonTekst(EnumTekst(StatusTeksten, b.status));
    if (berekend)
        json += ", \"tijd\": " + std::to_string(b.tijd) +
                ", \"tijdTekst\": " + JsonTekst(TijdTekst(b.tijd)) +
                ", \"max\": " + std::to_string(b.max) +
                ", \"maxTekst\": " + JsonTekst(TijdTekst(b.max));
    return json + ", \"tekst\": " + JsonTekst(b.tekst) + "}";
}

void SchrijfJsonScenario(std::ostream& uit, const TGebouw& gebouw, const TBezettingsAnalyse& a) {
    const TScenario& scenario = gebouw.Scenario(a.scenario);
    // Without a result voldoet is forced to false and the reserve to null, whatever the analysis
    // holds in those fields; reden then tells why.
    const bool berekend = a.reden.empty();
    uit << "    {\n      \"naam\": " << JsonTekst(scenario.Naam()) << ",\n";
    uit << "      \"reden\": " << (berekend ? "null" : JsonTekst(a.reden)) << ",\n";
    uit << "      \"voldoet\": " << (berekend && a.voldoet ? "true" : "false") << ",\n";
    // A negative reservePercentage also becomes null, while reserveTekst is still written, since
    // that depends only on reden being empty.
    uit << "      \"reservePercentage\": "
        << (berekend && a.reservePercentage >= 0 ? std::to_string(a.reservePercentage) : "null")
        << ",\n";
    uit << "      \"reserveTekst\": "
        << (berekend ? JsonTekst(ReserveTekst(a)) : "null") << ",\n";
    uit << "      \"benodigdeMaten\": [";
    // The lists in this JSON share one pattern: a line break before the first item, a comma and
    // line break before each later one, and a closing bracket chosen by emptiness. An empty list
    // thus comes out as [].
    for (size_t i = 0; i < a.benodigdeMaten.size(); ++i) {
        const TBenodigdeMaat& m = a.benodigdeMaten[i];
        uit << (i ? ",\n" : "\n") << "        {\"invoer\": " << JsonTekst(InvoerTekst(m.invoer))
            << ", \"trappenhuis\": " << JsonTekst(gebouw.TrappenhuisDefinitie(m.trappenhuis).Naam())
            << ", \"verdieping\": "
            << (m.verdieping < 0 ? "null" : JsonTekst(gebouw.Verdiepingsnaam(m.verdieping)))
            << ", \"huidig\": " << JsonGetal(m.huidig) << ", \"nodig\": " << JsonGetal(m.nodig)
            << ", \"tekst\": " << JsonTekst(m.tekst) << "}";
    }
    uit << (a.benodigdeMaten.empty() ? "],\n" : "\n      ],\n");
    uit << "      \"trappenhuizen\": [";
    for (size_t i = 0; i < a.trappenhuizen.size(); ++i) {
        const TTrappenhuisMaxima& t = a.trappenhuizen[i];
        const TTrappenhuis& bezetting = scenario.Trappenhuis(t.trappenhuis);
        uit << (i ? ",\n" : "\n") << "        {\n          \"naam\": "
            << JsonTekst(gebouw.TrappenhuisDefinitie(t.trappenhuis).Naam()) << ",\n";
        // The floors as `calc --json` lists them: the ground floor first, without maximum.
        uit << "          \"verdiepingen\": [\n            {\"naam\": "
            << JsonTekst(gebouw.Verdiepingsnaam(0))
            << ", \"huidig\": " << bezetting.Verdieping(0).AantPers()
            << ", \"max\": null, \"aanZoekGrens\": false, \"beperkendeToets\": null}";
        // Each floor starts with a comma because the ground floor already stands before it.
        // aanZoekGrens is derived here from the number, whereas the totals below carry it as a
        // flag.
        for (const TVerdiepingMaximum& m : t.verdiepingen)
            uit << ",\n            {\"naam\": " << JsonTekst(gebouw.Verdiepingsnaam(m.verdieping))
                << ", \"huidig\": " << m.huidig << ", \"max\": " << JsonMax(m.max)
                << ", \"aanZoekGrens\": " << (m.max >= BezettingZoekGrens ? "true" : "false")
                << ", \"beperkendeToets\": "
                << (m.heeftBeperking ? JsonToets(gebouw, m.beperking) : "null") << "}";
        uit << "\n          ]\n        }";
    }
    uit << (a.trappenhuizen.empty() ? "],\n" : "\n      ],\n");
    uit << "      \"totalen\": [";
    for (size_t i = 0; i < a.totalen.size(); ++i) {
        const TVerdiepingTotaal& t = a.totalen[i];
        uit << (i ? ",\n" : "\n")
            << "        {\"verdieping\": " << JsonTekst(gebouw.Verdiepingsnaam(t.verdieping))
            << ", \"huidig\": " << t.huidig << ", \"max\": " << t.max
            << ", \"aanZoekGrens\": " << (t.aanZoekGrens ? "true" : "false")
            << ", \"zonderMaximum\": " << (t.zonderMaximum ? "true" : "false") << "}";
    }
    uit << (a.totalen.empty() ? "]\n" : "\n      ]\n") << "    }";
}

} // namespace

void SchrijfBezettingstabel(std::ostream& uit, const TProject& project,
                            const std::vector<TBezettingsAnalyse>& analyses) {
    const TProjectgegevens& gegevens = project.Projectgegevens();
    if (!gegevens.Omschrijving().empty())
        uit << "Project: " << gegevens.Omschrijving() << '\n';
    uit << "Rekenmethode: " << gegevens.RekenMethodeTekst() << '\n';
    for (const TBezettingsAnalyse& analyse : analyses) {
        uit << '\n';
        SchrijfScenario(uit, project.Gebouw(), analyse);
    }
    SchrijfMaatgevend(uit, project.Gebouw(), analyses);
}

void SchrijfJsonBezetting(std::ostream& uit, const TProject& project,
                          const std::vector<TBezettingsAnalyse>& analyses) {
    const TGebouw& gebouw = project.Gebouw();
    uit << "{\n  \"scenarios\": [";
    for (size_t i = 0; i < analyses.size(); ++i) {
        uit << (i ? ",\n" : "\n");
        SchrijfJsonScenario(uit, gebouw, analyses[i]);
    }
    uit << (analyses.empty() ? "],\n" : "\n  ],\n");
    uit << "  \"maatgevend\": [";
    // The entries keep the order of Maatgevend, which the table reverses; each entry names its
    // floor, so a reader need not depend on the position.
    const std::vector<TMaatgevend> maatgevend = Maatgevend(analyses);
    for (size_t i = 0; i < maatgevend.size(); ++i) {
        const TMaatgevend& m = maatgevend[i];
        uit << (i ? ",\n" : "\n")
            << "    {\"verdieping\": " << JsonTekst(gebouw.Verdiepingsnaam(m.verdieping))
            << ", \"max\": " << m.max
            << ", \"aanZoekGrens\": " << (m.aanZoekGrens ? "true" : "false")
            << ", \"zonderMaximum\": " << (m.zonderMaximum ? "true" : "false") << ", \"scenario\": "
            << (m.scenario >= 0 ? JsonTekst(gebouw.Scenario(m.scenario).Naam()) : "null") << "}";
    }
    uit << (maatgevend.empty() ? "]\n" : "\n  ]\n") << "}\n";
}
