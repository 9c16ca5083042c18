/*
 * Prints the results of a project as text: first the project header, then one block per scenario,
 * and at the end a single warning if some floor calls for it. SchrijfResultaattabel stops early
 * for a building that is not confirmed or has no scenarios; otherwise it calls SchrijfScenario for
 * each one. That function builds its tables with TTekstTabel, which needs every row to fit the
 * columns announced in its constructor. The figures are read from the model, and no calculation is
 * started here.
 */
#include "cli/Resultaattabel.h"

#include "cli/Teksttabel.h"

#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

void SchrijfScenario(std::ostream& uit, TGebouw& gebouw, const TScenario& scenario) {
    // Whether the scenario has a threat decides both the line that explains the assessment and
    // whether the column with the maximum time appears.
    const bool dreiging = scenario.HeeftDreiging();
    uit << "Scenario: " << scenario.Naam() << '\n';
    if (!scenario.Brandlocatie().empty())
        uit << "Brandlocatie: " << scenario.Brandlocatie() << '\n';
    uit << (dreiging ? "Beoordeling: wachttijd per bedreigde of beïnvloede verdieping\n"
                     : "Beoordeling: ontruimingstijd per trappenhuis\n");
    uit << '\n';

    // The smaller of the two counts keeps index t valid in the building's definitions as well as
    // in the scenario's stairwells.
    const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
    std::vector<std::string> koppen{"Trappenhuis", "Ontruimingstijd [min.]"};
    std::vector<bool> rechts{false, true};
    // Headings, alignment flags and the cells of each row are built in three places and must keep
    // the same order. With a threat there are four columns, without one five, the maximum being
    // the third.
    if (!dreiging) {
        koppen.push_back("Maximaal [min.]");
        rechts.push_back(true);
    }
    koppen.insert(koppen.end(), {"Voldoet?", "Gefaseerd"});
    rechts.insert(rechts.end(), {false, false});
    TTekstTabel trappenhuizen(koppen, rechts);
    for (int t = 0; t < aantal; ++t) {
        const TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        std::vector<std::string> cellen{definitie.Naam(), TijdTekst(trappenhuis.Ontruimingstijd())};
        if (!dreiging)
            cellen.push_back(definitie.ToetsMaxOntrTijdTekst());
        cellen.insert(cellen.end(), {trappenhuis.VoldoetAanNormTekst(), trappenhuis.FaseringstijdTekst()});
        trappenhuizen.VoegToe(std::move(cellen));
    }
    trappenhuizen.Schrijf(uit, "  ");

    for (int t = 0; t < aantal; ++t) {
        const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        uit << '\n' << "  " << gebouw.TrappenhuisDefinitie(t).Naam() << '\n';
        // The last column has no heading and is filled only for floors with a warning. TTekstTabel
        // strips trailing spaces, so an empty cell there leaves nothing behind on the line.
        TTekstTabel verdiepingen({"Verdieping", "Personen", "Status", "Wachttijd [min.]", "Voldoet?", ""},
                                 {false, true, false, true, false, false});
        for (int f = trappenhuis.AantalVerdiepingen() - 1; f >= 0; --f) {
            const TTrappenhuisVerdieping& v = trappenhuis.Verdieping(f);
            verdiepingen.VoegToe({gebouw.Verdiepingsnaam(f), std::to_string(v.AantPers()), v.StatusTekst(),
                                  TijdTekst(v.ResWachttijd()), v.VoldoetAanNormTekst(),
                                  v.PasOp() ? "Pas op!" : ""});
        }
        verdiepingen.Schrijf(uit, "    ");
    }
}

} // namespace

void SchrijfResultaattabel(std::ostream& uit, TProject& project) {
    const TProjectgegevens& gegevens = project.Projectgegevens();
    if (!gegevens.Omschrijving().empty())
        uit << "Project: " << gegevens.Omschrijving() << '\n';
    uit << "Rekenmethode: " << gegevens.RekenMethodeTekst() << '\n';
    TGebouw& gebouw = project.Gebouw();
    // Both early returns come after the header, so the calculation method is printed even when
    // there are no results.
    if (!project.Bevestigd()) {
        uit << "\nHet gebouw is nog niet bevestigd: er is niets te berekenen.\n";
        return;
    }
    if (gebouw.AantalScenarios() == 0) {
        uit << "\nHet project heeft geen scenario's.\n";
        return;
    }
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        uit << '\n';
        SchrijfScenario(uit, gebouw, gebouw.Scenario(s));
    }
    // The flag is collected over all floors first, so the explanation appears once, below the last
    // scenario, however many rows say "Pas op!".
    bool pasOp = false;
    for (int s = 0; s < gebouw.AantalScenarios(); ++s)
        for (int t = 0; t < gebouw.Scenario(s).AantalTrappenhuizen(); ++t)
            for (int f = 0; f < gebouw.Scenario(s).Trappenhuis(t).AantalVerdiepingen(); ++f)
                pasOp = pasOp || gebouw.Scenario(s).Trappenhuis(t).Verdieping(f).PasOp();
    if (pasOp)
        uit << "\nPas op: opvangtijd > 3.5 min en >200 pers. Hou rekening met een opvangcapaciteit van 2 pers/m2.\n";
}
