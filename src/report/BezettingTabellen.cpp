/*
 * Turns an occupancy analysis into rows of finished display text, in the order in which they are
 * shown. The row builders look up names in the building by index, and their cells stand in the
 * order of the matching heading list, so the two must change together. A non-empty `reden` in the
 * analysis makes the functions that take it return nothing. The footnote functions scan for the
 * same `zonderMaximum` flag that the rows pass to TotaalTekst. No state is kept between calls.
 */
#include "report/BezettingTabellen.h"

#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <map>

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

QString Verdieping(const TGebouw& gebouw, int verdieping) {
    return Q(gebouw.Verdiepingsnaam(verdieping));
}

// An index outside the building gives an empty cell instead of a lookup with a bad index.
QString Trappenhuis(const TGebouw& gebouw, int trappenhuis) {
    return trappenhuis >= 0 && trappenhuis < gebouw.AantalTrappenhuizen()
               ? Q(gebouw.TrappenhuisDefinitie(trappenhuis).Naam())
               : QString();
}

} // namespace

QStringList MaximaleBezettingKoppen() {
    return {QStringLiteral("Verdieping"), QStringLiteral("Trappenhuis"), QStringLiteral("Nu"),
            QStringLiteral("Max."), QStringLiteral("Beperkt door")};
}

QStringList BenodigdeMatenKoppen() {
    return {QStringLiteral("Trappenhuis"), QStringLiteral("Maat")};
}

QStringList MaatgevendKoppen() {
    return {QStringLiteral("Verdieping"), QStringLiteral("Max."), QStringLiteral("Scenario")};
}

// Zero is an ordinary number here; only a negative count reads "geen". From the limit upward the
// limit itself is shown, not `max`.
QString MaximumTekst(std::int32_t max) {
    if (max < 0)
        return QStringLiteral("geen");
    if (max >= BezettingZoekGrens)
        return QStringLiteral("≥ %1").arg(BezettingZoekGrens);
    return QString::number(max);
}

// Turns the analysis inside out: it holds floors within stairwells, the table wants stairwells
// within floors.
std::vector<TBezettingRij> MaximaleBezettingRijen(const TGebouw& gebouw, const TBezettingsAnalyse& analyse) {
    if (!analyse.reden.empty())
        return {};
    // Per floor, every stairwell in the building's order.
    std::map<int, std::vector<std::pair<int, const TVerdiepingMaximum*>>> perVerdieping;
    // The maps hold pointers into `analyse`, which stays unchanged for the whole call.
    for (const TTrappenhuisMaxima& trappenhuis : analyse.trappenhuizen)
        for (const TVerdiepingMaximum& v : trappenhuis.verdiepingen)
            perVerdieping[v.verdieping].emplace_back(trappenhuis.trappenhuis, &v);
    std::map<int, const TVerdiepingTotaal*> totalen;
    for (const TVerdiepingTotaal& totaal : analyse.totalen)
        totalen[totaal.verdieping] = &totaal;

    std::vector<TBezettingRij> rijen;
    // The map sorts by floor number ascending, so walking it backwards gives the highest floor
    // first.
    for (auto it = perVerdieping.rbegin(); it != perVerdieping.rend(); ++it) {
        // The floor's name once, on its first row; its other rows belong to it.
        QString naam = Verdieping(gebouw, it->first);
        for (const auto& [trappenhuis, v] : it->second) {
            rijen.push_back({{naam, Trappenhuis(gebouw, trappenhuis), QString::number(v->huidig),
                              MaximumTekst(v->max), v->heeftBeperking ? Q(BeperktDoorTekst(gebouw, trappenhuis, v->beperking)) : QString()},
                             false});
            naam.clear();
        }
        // A floor with one row gets no total, as it would repeat that row. With two, the rows read
        // "Verdieping 2 | Trap A", " | Trap B" and " | Totaal".
        const auto totaal = totalen.find(it->first);
        if (it->second.size() > 1 && totaal != totalen.end())
            rijen.push_back({{QString(), QStringLiteral("Totaal"), QString::number(totaal->second->huidig),
                              Q(TotaalTekst(totaal->second->max, totaal->second->aanZoekGrens,
                                          totaal->second->zonderMaximum)),
                              QString()},
                             true});
    }
    return rijen;
}

QString VoetnootBijTotalen(const TBezettingsAnalyse& analyse) {
    // Totals show only with more than one stairwell.
    if (!analyse.reden.empty() || analyse.trappenhuizen.size() < 2)
        return {};
    for (const TVerdiepingTotaal& totaal : analyse.totalen)
        if (totaal.zonderMaximum)
            return Q(ZonderMaximumVoetnoot());
    return {};
}

std::vector<TBezettingRij> BenodigdeMatenRijen(const TGebouw& gebouw, const TBezettingsAnalyse& analyse) {
    std::vector<TBezettingRij> rijen;
    if (!analyse.reden.empty() || analyse.voldoet)
        return rijen;
    for (const TBenodigdeMaat& maat : analyse.benodigdeMaten)
        rijen.push_back({{Trappenhuis(gebouw, maat.trappenhuis), Q(maat.tekst)}, false});
    return rijen;
}

// Never returns text together with rows from BenodigdeMatenRijen: that one needs a non-empty
// `benodigdeMaten`, this one an empty one.
QString GeenBenodigdeMaatVan(const TBezettingsAnalyse& analyse) {
    if (!analyse.reden.empty() || analyse.voldoet || !analyse.benodigdeMaten.empty())
        return {};
    return Q(GeenBenodigdeMaatTekst());
}

// The entries are reversed, not sorted, so the top-down order depends on `maatgevend` running from
// the lowest floor to the highest.
std::vector<TBezettingRij> MaatgevendRijen(const TGebouw& gebouw, const std::vector<TMaatgevend>& maatgevend) {
    std::vector<TBezettingRij> rijen;
    for (auto it = maatgevend.rbegin(); it != maatgevend.rend(); ++it) {
        // A scenario index out of range marks a floor without a governing scenario. The check also
        // guards the Scenario lookup below.
        const bool berekend = it->scenario >= 0 && it->scenario < gebouw.AantalScenarios();
        rijen.push_back({{Verdieping(gebouw, it->verdieping),
                          berekend ? Q(TotaalTekst(it->max, it->aanZoekGrens, it->zonderMaximum)) : QStringLiteral("geen"),
                          berekend ? Q(gebouw.Scenario(it->scenario).Naam()) : QStringLiteral("niet berekend")},
                         false});
    }
    return rijen;
}

QString VoetnootBijMaatgevend(const std::vector<TMaatgevend>& maatgevend) {
    for (const TMaatgevend& m : maatgevend)
        if (m.zonderMaximum)
            return Q(ZonderMaximumVoetnoot());
    return {};
}
