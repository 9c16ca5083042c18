/*
 * Calculates the scenarios of a project in place, and carries finished results over to a second
 * project. The copy first compares the two layouts in full and only then writes, so a mismatch
 * leaves no half-copied results and the same indices hold on both sides.
 */
#include "calc/AlleScenarios.h"

#include "model/Project.h"
#include "model/Scenario.h"

void BerekenAlleScenarios(TProject& project, TTijdstapDetail detail,
                          const TScenarioGeweigerd& geweigerd) {
    if (!project.Bevestigd())
        return;
    TGebouw& gebouw = project.Gebouw();
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        try {
            TRekenhart(gebouw, gebouw.Scenario(s), detail).Bereken();
        } catch (const ERekenFout& fout) {
            // Rethrowing ends the loop: scenarios before this one have already been calculated,
            // those after it are not.
            if (!geweigerd)
                throw;
            geweigerd(gebouw.Scenario(s), fout);
        }
    }
}

namespace {

// Compares counts only, not names, sizes or persons: equal counts with different input still
// match, so the caller must see to it that the results belong to the input.
bool ZelfdeIndeling(const TGebouw& a, const TGebouw& b) {
    if (a.AantalScenarios() != b.AantalScenarios())
        return false;
    for (int s = 0; s < a.AantalScenarios(); ++s) {
        const TScenario& sa = a.Scenario(s);
        const TScenario& sb = b.Scenario(s);
        // Must precede the loop below, which indexes both scenarios with the count of the first.
        if (sa.AantalTrappenhuizen() != sb.AantalTrappenhuizen())
            return false;
        for (int t = 0; t < sa.AantalTrappenhuizen(); ++t)
            if (sa.Trappenhuis(t).AantalVerdiepingen() != sb.Trappenhuis(t).AantalVerdiepingen())
                return false;
    }
    return true;
}

} // namespace

bool KopieerResultaten(const TProject& bron, TProject& doel) {
    if (!ZelfdeIndeling(bron.Gebouw(), doel.Gebouw()))
        return false;
    const TGebouw& van = bron.Gebouw();
    TGebouw& naar = doel.Gebouw();
    for (int s = 0; s < van.AantalScenarios(); ++s)
        for (int t = 0; t < van.Scenario(s).AantalTrappenhuizen(); ++t) {
            const TTrappenhuis& a = van.Scenario(s).Trappenhuis(t);
            TTrappenhuis& b = naar.Scenario(s).Trappenhuis(t);
            // Replaces the whole course, so steps of an earlier calculation do not linger behind a
            // shorter one.
            b.Tijdstappen() = a.Tijdstappen();
            b.SchrijfVoldoetAanNorm(a.VoldoetAanNorm());
            for (int v = 0; v < a.AantalVerdiepingen(); ++v) {
                const TTrappenhuisVerdieping& va = a.Verdieping(v);
                TTrappenhuisVerdieping& vb = b.Verdieping(v);
                vb.SchrijfResWachttijd(va.ResWachttijd());
                vb.SchrijfVoldoetAanNorm(va.VoldoetAanNorm());
                vb.SchrijfPasOp(va.PasOp());
            }
        }
    return true;
}
