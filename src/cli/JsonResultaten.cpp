/*
 * Writes the stored results of a project as one JSON document, nested as scenarios, stairwells and
 * floors, building the punctuation by hand. It runs no simulation itself, so the scenarios must
 * have been calculated beforehand for the times and verdicts to mean anything. Capacities come
 * from the stairwell definition in the building and outcomes from the stairwell in the scenario,
 * joined by index.
 */
#include "cli/JsonResultaten.h"

#include "persistence/JsonTekst.h"

#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace {

// A stream prints a bool as 1 or 0 by default, while JSON needs the words.
const char* Waarheid(bool waarde) { return waarde ? "true" : "false"; }

} // namespace

void SchrijfJsonResultaten(std::ostream& uit, TProject& project) {
    TGebouw& gebouw = project.Gebouw();
    // Each code is followed by its text as the program shows it, so that a reader needs no
    // table of codes; the codes stay for scripts that already use them.
    uit << "{\n  \"rekenMethode\": " << int(project.Projectgegevens().RekenMethode()) << ",\n";
    uit << "  \"rekenMethodeTekst\": " << JsonTekst(project.Projectgegevens().RekenMethodeTekst())
        << ",\n";
    uit << "  \"scenarios\": [";
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        TScenario& scenario = gebouw.Scenario(s);
        // The comma goes before every item but the first, so none trails the last, which JSON
        // forbids.
        uit << (s ? ",\n" : "\n") << "    {\n";
        uit << "      \"naam\": " << JsonTekst(scenario.Naam()) << ",\n";
        uit << "      \"heeftDreiging\": " << Waarheid(scenario.HeeftDreiging()) << ",\n";
        uit << "      \"trappenhuizen\": [";
        // Definition and scenario are read side by side, so the shorter list sets the limit: with
        // 3 definitions and 2 stairwells in the scenario, only indices 0 and 1 are written.
        const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
        for (int t = 0; t < aantal; ++t) {
            TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
            const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
            uit << (t ? ",\n" : "\n") << "        {\n";
            uit << "          \"naam\": " << JsonTekst(definitie.Naam()) << ",\n";
            // int() makes the stream write digits even where the type is char-sized, which would
            // otherwise come out as a character.
            uit << "          \"faseringstijd\": " << int(trappenhuis.Faseringstijd()) << ",\n";
            uit << "          \"ontruimingstijd\": " << trappenhuis.Ontruimingstijd() << ",\n";
            uit << "          \"ontruimingstijdTekst\": " << JsonTekst(TijdTekst(trappenhuis.Ontruimingstijd()))
                << ",\n";
            uit << "          \"voldoetAanNorm\": " << int(trappenhuis.VoldoetAanNorm()) << ",\n";
            uit << "          \"voldoetAanNormTekst\": " << JsonTekst(trappenhuis.VoldoetAanNormTekst())
                << ",\n";
            uit << "          \"dcUitgangPerMinuut\": " << definitie.DCUitgangPerMinuut() << ",\n";
            // The exit capacity per time step is read from the ground floor, so a definition
            // without floors gives 0 instead of a read of floor 0.
            uit << "          \"dcUitgangPerTijdstap\": "
                << (definitie.AantalVerdiepingen() > 0 ? definitie.Verdieping(0).DCUitgangPerTijdstap() : 0)
                << ",\n";
            uit << "          \"verdiepingen\": [";
            const int verdiepingen = std::min(definitie.AantalVerdiepingen(), trappenhuis.AantalVerdiepingen());
            for (int f = 0; f < verdiepingen; ++f) {
                TTrapVerdDefinitie& d = definitie.Verdieping(f);
                const TTrappenhuisVerdieping& v = trappenhuis.Verdieping(f);
                // Called ahead of the output chain so that BovenbordesBeperkt(), read further on,
                // belongs to this call wherever its key is placed.
                const std::int32_t ocBovenbordes = d.OCBovenbordes(); // sets BovenbordesBeperkt
                uit << (f ? ",\n" : "\n") << "            {"
                    << "\"naam\": " << JsonTekst(gebouw.Verdiepingsnaam(f))
                    << ", \"aantPers\": " << v.AantPers()
                    << ", \"status\": " << int(v.Status())
                    << ", \"statusTekst\": " << JsonTekst(v.StatusTekst())
                    << ", \"resWachttijd\": " << v.ResWachttijd()
                    << ", \"resWachttijdTekst\": " << JsonTekst(TijdTekst(v.ResWachttijd()))
                    << ", \"voldoetAanNorm\": " << int(v.VoldoetAanNorm())
                    << ", \"voldoetAanNormTekst\": " << JsonTekst(v.VoldoetAanNormTekst())
                    << ", \"pasOp\": " << Waarheid(v.PasOp())
                    << ", \"dcDeurPerMinuut\": " << d.DCDeurPerMinuut()
                    << ", \"dcDeurPerTijdstap\": " << d.DCDeurPerTijdstap()
                    << ", \"dcTrapPerMinuut\": " << d.DCTrapPerMinuut()
                    << ", \"dcTrapPerTijdstap\": " << d.DCTrapPerTijdstap()
                    << ", \"ocBovenbordes\": " << ocBovenbordes
                    << ", \"bovenbordesBeperkt\": " << Waarheid(d.BovenbordesBeperkt())
                    << ", \"ocTrapMiddenbordes\": " << d.OCTrapMiddenbordes() << "}";
            }
            // An empty list closes on the same line as its opening bracket, giving [].
            uit << (verdiepingen ? "\n          ]\n" : "]\n") << "        }";
        }
        uit << (aantal ? "\n      ]\n" : "]\n") << "    }";
    }
    uit << (gebouw.AantalScenarios() ? "\n  ]\n" : "]\n") << "}\n";
}
