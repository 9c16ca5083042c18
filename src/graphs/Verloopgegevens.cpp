/*
 * Collects what the course graph of one stairwell needs: names, outcome, marker lines and the
 * series per step. VerloopGegevensVan fills one result in that order and returns early with what
 * it has so far, so heeftVerloop has to be checked before the series are used. GrensTekst makes
 * the labels of the waiting time limits, which also serve to recognise equal limits.
 */
#include "graphs/Verloopgegevens.h"

#include "calc/Scenariotoets.h"
#include "model/Enums.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <algorithm>

namespace {

QString Tijd(int stappen) {
    return QString::fromStdString(TijdTekst(stappen));
}

} // namespace

// A threatened floor is labelled by its time alone; another status also names the separation,
// since floors with different separations have to remain apart in the legend.
QString GrensTekst(std::uint8_t status, std::uint8_t scheidingsType, int maxWachttijd) {
    if (status == status::Bedreigd)
        return QStringLiteral("Max. wachttijd bedreigd (%1)").arg(Tijd(maxWachttijd));
    const QString scheiding = scheidingsType == scheiding::Geen
                                  ? QStringLiteral("geen scheiding")
                                  : QString::fromStdString(EnumTekst(ScheidingsTypeTeksten, scheidingsType));
    return QStringLiteral("Max. wachttijd beïnvloed, %1 (%2)").arg(scheiding, Tijd(maxWachttijd));
}

TVerloopGegevens VerloopGegevensVan(const TGebouw& gebouw, const TScenario& scenario, int trappenhuis) {
    TVerloopGegevens gegevens;
    gegevens.scenario = QString::fromStdString(scenario.Naam());
    const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
    // The smaller of both counts guards the lookups in building and scenario alike. Outside it the
    // result holds the scenario name and no stairwell name.
    if (trappenhuis < 0 || trappenhuis >= aantal)
        return gegevens;
    gegevens.trappenhuis = QString::fromStdString(gebouw.TrappenhuisDefinitie(trappenhuis).Naam());
    const TTrappenhuis& th = scenario.Trappenhuis(trappenhuis);
    gegevens.ontruimingstijd = std::max(0, th.Ontruimingstijd());
    gegevens.voldoet = th.VoldoetAanNorm();

    // The limits are those the assessment applied, read where the assessment reads them.
    const TScenarioToets toets = ToetsVan(gebouw, scenario);
    // Assessed on evacuation time, a stairwell has one limit; otherwise its floors bring their own
    // waiting time limits.
    if (toets.grondslag == TToetsgrondslag::Ontruimingstijd) {
        const int grens = toets.trappenhuizen[static_cast<size_t>(trappenhuis)].maxOntruimingstijd;
        gegevens.markeringen.push_back({TGrafiekMarkering::TSoort::Grens, grens,
                                        QStringLiteral("Max. ontruimingstijd (%1)").arg(Tijd(grens)), 0});
    } else {
        for (const TVerdiepingToets& v : toets.verdiepingen) {
            if (v.trappenhuis != trappenhuis)
                continue;
            const QString tekst = GrensTekst(v.status, v.scheidingsType, v.maxWachttijd);
            // Floors with the same label share one marker: five threatened floors with the same
            // limit give one line instead of five on top of each other.
            const bool bekend = std::any_of(gegevens.markeringen.begin(), gegevens.markeringen.end(),
                                            [&](const TGrafiekMarkering& m) { return m.tekst == tekst; });
            if (!bekend)
                gegevens.markeringen.push_back({TGrafiekMarkering::TSoort::Grens, v.maxWachttijd, tekst, v.status});
        }
    }
    // Phasing k holds every floor but the threatened ones back during steps 1 to k.
    if (th.Faseringstijd() > 0)
        gegevens.markeringen.push_back({TGrafiekMarkering::TSoort::Fasering, th.Faseringstijd(),
                                        QStringLiteral("Einde fasering (%1)").arg(Tijd(th.Faseringstijd())), 0});
    // Ordered by step; the stable sort leaves a limit before the end of phasing when both fall on
    // the same step.
    std::stable_sort(gegevens.markeringen.begin(), gegevens.markeringen.end(),
                     [](const TGrafiekMarkering& a, const TGrafiekMarkering& b) { return a.stap < b.stap; });

    std::optional<TVerloop> verloop = th.Tijdstappen().Verloop();
    // The markers stay in the result even without a course; heeftVerloop then keeps its initial
    // value.
    if (!verloop || verloop->Aantal() == 0)
        return gegevens;
    gegevens.heeftVerloop = true;
    gegevens.wachtend = verloop->Wachtend();
    gegevens.binnen = verloop->Binnen();
    gegevens.buiten = verloop->Buiten();
    for (const TVerloop::TVerdieping& v : verloop->Verdiepingen())
        gegevens.verdiepingen.push_back({v.verdieping, QString::fromStdString(gebouw.Verdiepingsnaam(v.verdieping)),
                                         v.status, v.wachtend, v.volledig});
    return gegevens;
}
