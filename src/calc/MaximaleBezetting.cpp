/*
 * Finds how full a scenario may get by putting trial counts into a TTrappenhuisProef per stairwell
 * and asking for its verdict. AnalyseerBezetting first turns away input it cannot calculate, then
 * judges the stairwells one after another, searches each of them on a worker thread, and merges
 * the outcomes into floor totals and one reserve. The searches on a stairwell share its proef, so
 * each must put back the counts it changed before the next one starts. Maatgevend reduces several
 * analyses to the lowest total per floor, and the text functions word the outcomes in Dutch.
 */
#include "calc/MaximaleBezetting.h"

#include "calc/Benodigdematen.h"
#include "calc/Bezettingsgrens.h"
#include "calc/Draden.h"
#include "calc/TrappenhuisProef.h"
#include "model/Gebouw.h"
#include "model/Grenzen.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Everything the search learns about one stairwell; each is worked out on one thread.
struct TTrappenhuisUitkomst {
    bool voldoet = false;
    std::string weigering;
    std::optional<TBeperkendeToets> beperkingNu; // for a stairwell that fails as it stands
    // This and the fields below are filled by the worker of this stairwell. The fields above are
    // set before the threads start and not changed afterwards, which lets a worker read the
    // beperkingNu of other stairwells without a lock.
    TTrappenhuisMaxima maxima;
    // One past the last percentage tried means that none failed, so a plain minimum over the
    // stairwells works without a special case.
    int reserveGrens = ReserveZoekGrens + 1; // the smallest percentage at which it fails
    std::vector<TBenodigdeMaat> maten;
};

// The largest count of floor `v` for which the stairwell passes at every count from 0 up to
// it, the other stairwells passing as they are.
TVerdiepingMaximum ZoekMaximum(TTrappenhuisProef& proef, int v) {
    TVerdiepingMaximum uitkomst;
    uitkomst.verdieping = v;
    uitkomst.huidig = proef.Personen(v);
    const std::int32_t eersteFout = KleinsteFalendeAantal(proef, v);
    // A first failure at 41 gives 40, and one at 0 gives -1, the value that stands for no maximum.
    uitkomst.max = eersteFout < 0 ? BezettingZoekGrens : eersteFout - 1;
    if (eersteFout >= 0) {
        // The search has put the floor's own persons back, so the failing count must be set again
        // for Beperking to describe that failure.
        proef.ZetPersonen(v, eersteFout);
        uitkomst.heeftBeperking = true;
        uitkomst.beperking = proef.Beperking();
        uitkomst.beperking.trappenhuis = proef.Trappenhuis();
    }
    proef.ZetPersonen(v, uitkomst.huidig);
    return uitkomst;
}

// The smallest percentage q in 0..ReserveZoekGrens at which the stairwell fails with every
// floor holding floor(persons * q / 100); ReserveZoekGrens + 1 when none fails. A floor
// would hold more than the model takes fails as well: no project can hold it.
int ZoekReserveGrens(TTrappenhuisProef& proef) {
    const int aantal = proef.AantalVerdiepingen();
    // A copy of the starting counts, because ZetPersonen overwrites the very numbers that each
    // percentage is taken from.
    std::vector<std::int32_t> huidig(static_cast<size_t>(aantal));
    for (int v = 0; v < aantal; ++v)
        huidig[static_cast<size_t>(v)] = proef.Personen(v);
    auto herstel = [&] {
        for (int v = 0; v < aantal; ++v)
            proef.ZetPersonen(v, huidig[static_cast<size_t>(v)]);
    };
    std::vector<std::int32_t> vorige;
    std::vector<std::int32_t> aantallen(static_cast<size_t>(aantal));
    if (!proef.OpWachttijden()) {
        // Without threat failing is monotone in the persons of each floor (see
        // KleinsteFalendeAantal), and a larger percentage never gives a floor fewer: once a
        // percentage fails, every larger one does.
        const std::int32_t falend = KleinsteFalendeOplopend(ReserveZoekGrens, [&](std::int32_t q) {
            for (int v = 0; v < aantal; ++v) {
                // Multiplied in 64 bits before dividing, so the fraction is dropped only once: 7
                // persons at 150 % become 10.
                const long long n = static_cast<long long>(huidig[static_cast<size_t>(v)]) * q / 100;
                // Leaving here keeps the floors before this one at trial counts. That has no
                // effect on later trials, which start from huidig again, and herstel runs after
                // the search.
                if (n > projectgrenzen::MaxPersonen)
                    return true;
                proef.ZetPersonen(v, static_cast<std::int32_t>(n));
            }
            return !proef.Voldoet();
        });
        herstel();
        return falend < 0 ? ReserveZoekGrens + 1 : falend;
    }
    // With waiting times no monotone verdict is assumed, so the percentages are tried one by one
    // from 0 and the first failure is the answer.
    for (int q = 0; q <= ReserveZoekGrens; ++q) {
        for (int v = 0; v < aantal; ++v) {
            const long long n = static_cast<long long>(huidig[static_cast<size_t>(v)]) * q / 100;
            if (n > projectgrenzen::MaxPersonen) {
                // This percentage has not been set yet, but the floors still hold the counts of an
                // earlier one.
                herstel();
                return q;
            }
            aantallen[static_cast<size_t>(v)] = static_cast<std::int32_t>(n);
        }
        // The same persons on every floor as at the last percentage tried, which passed:
        // the same calculation, the same verdict.
        if (aantallen == vorige)
            continue;
        for (int v = 0; v < aantal; ++v)
            proef.ZetPersonen(v, aantallen[static_cast<size_t>(v)]);
        if (!proef.Voldoet()) {
            herstel();
            return q;
        }
        // Only a passing trial is remembered, so skipping equal counts never skips a failure. It
        // saves many calculations at low occupancy: with 3 persons on a single occupied floor, 34
        // % up to 66 % all come down to 1 person.
        vorige = aantallen;
    }
    herstel();
    return ReserveZoekGrens + 1;
}

// A size outside the range its input takes: only a damaged file can bring one.
std::string ControleerMaten(const TGebouw& gebouw, const TScenario& scenario) {
    // Building and scenario each have their own number of stairwells; the smaller one keeps both
    // lookups within range.
    const int trappenhuizen =
        std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
    for (int t = 0; t < trappenhuizen; ++t) {
        const TTrappenhuisDefinitie& d = gebouw.TrappenhuisDefinitie(t);
        // Summed in 64 bits, so that extreme counts from a damaged file do not overflow before
        // they are compared with the limit.
        long long personen = 0;
        for (int v = 0; v < scenario.Trappenhuis(t).AantalVerdiepingen(); ++v)
            personen += scenario.Trappenhuis(t).Verdieping(v).AantPers();
        if (personen > MaxPersonenPerTrappenhuis)
            return d.Naam() + " telt " + std::to_string(personen) +
                   " personen, meer dan 99.999; zo'n trappenhuis wordt niet doorgerekend.";
        for (int v = 0; v < d.AantalVerdiepingen(); ++v) {
            const TTrapVerdDefinitie& f = d.Verdieping(v);
            auto buiten = [&](const char* wat, double waarde, const TInvoerbereik<double>& bereik,
                              const char* eenheid) -> std::optional<std::string> {
                // The small tolerance accepts a value typed exactly at a limit whose stored double
                // lies just beyond it. A NaN fails both comparisons and is therefore reported as
                // out of range.
                if (waarde >= bereik.Minimum - 1e-9 && waarde <= bereik.Maximum + 1e-9)
                    return std::nullopt;
                return d.Naam() + ", " + gebouw.Verdiepingsnaam(v) + ": " + wat + " " +
                       MaatTekst(waarde) + " " + eenheid + " ligt buiten " +
                       MaatTekst(bereik.Minimum) + " tot " + MaatTekst(bereik.Maximum) + " " +
                       eenheid + ".";
            };
            namespace w = verdiepingwaarden;
            std::optional<std::string> fout;
            // The ground floor reuses the fields of the other floors: its stair width is the exit
            // door and its upper landing the floor area. The remaining stair sizes are not checked
            // there.
            if (v == 0) {
                // Each test assigns fout and the chain goes on only while it stays empty, so the
                // first size out of range supplies the message.
                if (!(fout = buiten("deurbreedte", f.Deurbreedte(), w::Deurbreedte, "m")) &&
                    !(fout = buiten("deurbreedte uitgang", f.Trapbreedte(), w::Trapbreedte, "m")))
                    fout = buiten("oppervlakte vloer trappenhuis", f.OppBovenBordes(),
                                  w::OppBovenBordes, "m²");
            } else if (!(fout = buiten("deurbreedte", f.Deurbreedte(), w::Deurbreedte, "m")) &&
                       !(fout = buiten("trapbreedte", f.Trapbreedte(), w::Trapbreedte, "m")) &&
                       !(fout =
                             buiten("trapbreedte met aantrede", f.Aantrede(), w::Aantrede, "m")) &&
                       !(fout = buiten("oppervlakte bovenbordes", f.OppBovenBordes(),
                                       w::OppBovenBordes, "m²"))) {
                fout = buiten("oppervlakte middenbordes", f.OppMiddenBordes(), w::OppMiddenBordes,
                              "m²");
            }
            if (fout)
                return *fout;
            // A whole number, so it is compared without the tolerance used for the sizes.
            if (v > 0 && (f.AantalTreden() < w::AantalTreden.Minimum ||
                          f.AantalTreden() > w::AantalTreden.Maximum))
                return d.Naam() + ", " + gebouw.Verdiepingsnaam(v) + ": aantal traptreden " +
                       std::to_string(f.AantalTreden()) + " ligt buiten 1 tot 9999.";
        }
    }
    // An empty text means that nothing was found to refuse.
    return {};
}

} // namespace

std::string ReserveTekst(const TBezettingsAnalyse& analyse) {
    const int reservePercentage = analyse.reservePercentage;
    // Tested before the case without persons: an empty scenario can fail too, and then the failure
    // is what must be reported.
    if (reservePercentage < 0)
        return "Het scenario voldoet ook zonder personen niet";
    if (analyse.personen == 0)
        return "Geen personen ingevoerd: er is geen bezettingsreserve te bepalen";
    // The search goes no further than this percentage, so reaching it proves only a lower bound,
    // worded as 900 % or more.
    if (reservePercentage >= ReserveZoekGrens)
        return "Bezetting kan " + std::to_string(ReserveZoekGrens - 100) + " % of meer groeien";
    if (reservePercentage > 100)
        return "Bezetting kan " + std::to_string(reservePercentage - 100) + " % groeien";
    if (reservePercentage == 100)
        return "Bezetting kan niet groeien";
    return "Bezetting moet " + std::to_string(100 - reservePercentage) + " % omlaag";
}

std::string TotaalTekst(long long max, bool aanZoekGrens, bool zonderMaximum) {
    return (aanZoekGrens ? "≥ " : "") + std::to_string(max) + (zonderMaximum ? "*" : "");
}

std::string BeperktDoorTekst(const TGebouw& gebouw, int trappenhuis, const TBeperkendeToets& beperking) {
    // Only a waiting time gets a name in front, as the text of an evacuation time already carries
    // its stairwell. An index outside the building also falls back to the bare text, before any
    // lookup is made with it.
    if (beperking.soort != TBeperkingSoort::Wachttijd || beperking.trappenhuis == trappenhuis ||
        beperking.trappenhuis < 0 || beperking.trappenhuis >= gebouw.AantalTrappenhuizen())
        return beperking.tekst;
    return gebouw.TrappenhuisDefinitie(beperking.trappenhuis).Naam() + ": " + beperking.tekst;
}

std::string ZonderMaximumVoetnoot() {
    return "* Een trappenhuis zonder maximum telt in het totaal als 0.";
}

std::string GeenBenodigdeMaatTekst() {
    return "Geen enkele maat laat het scenario op zichzelf voldoen.";
}

TBezettingsAnalyse AnalyseerBezetting(const TProject& project, int scenario,
                                      const std::atomic<bool>* afbreken) {
    const TGebouw& gebouw = project.Gebouw();
    ControleerIndex("Scenario", scenario, gebouw.AantalScenarios());
    TBezettingsAnalyse analyse;
    analyse.scenario = scenario;
    if (!project.Bevestigd()) {
        analyse.reden = "Het gebouw is nog niet bevestigd.";
        return analyse;
    }
    const TScenario& s = gebouw.Scenario(scenario);
    // Must come before any proef is built, so that sizes out of range never reach the calculation.
    analyse.reden = ControleerMaten(gebouw, s);
    if (!analyse.reden.empty())
        return analyse;

    const int aantal = std::min(gebouw.AantalTrappenhuizen(), s.AantalTrappenhuizen());
    for (int t = 0; t < aantal; ++t)
        for (int v = 0; v < s.Trappenhuis(t).AantalVerdiepingen(); ++v)
            analyse.personen += s.Trappenhuis(t).Verdieping(v).AantPers();
    // One proef per stairwell, built on the calling thread; later each worker touches only the
    // proef and the outcome at its own index.
    std::vector<std::unique_ptr<TTrappenhuisProef>> proeven;
    std::vector<TTrappenhuisUitkomst> uitkomsten(static_cast<size_t>(aantal));
    int falend = 0;
    for (int t = 0; t < aantal; ++t) {
        proeven.push_back(std::make_unique<TTrappenhuisProef>(project, scenario, t, afbreken));
        TTrappenhuisUitkomst& u = uitkomsten[static_cast<size_t>(t)];
        u.voldoet = proeven.back()->Voldoet();
        if (!u.voldoet) {
            u.weigering = proeven.back()->Weigering();
            // One refused stairwell ends the whole analysis, even if the others could be
            // calculated, and it does so before any thread is started.
            if (!u.weigering.empty()) {
                analyse.reden = u.weigering;
                return analyse;
            }
            u.beperkingNu = proeven.back()->Beperking();
            ++falend;
        }
    }
    // Without the first test a scenario with no stairwells would count as passing, since nothing
    // in it fails.
    analyse.voldoet = aantal > 0 && falend == 0;

    // The first stairwell that fails as it stands; with another stairwell failing, no count
    // of this one's floors can make the scenario pass.
    auto elders = [&](int t) -> const TBeperkendeToets* {
        // The pointer returned refers into uitkomsten, which got its full size beforehand and is
        // not resized while the workers run, so it stays valid.
        for (int i = 0; i < aantal; ++i)
            if (i != t && uitkomsten[static_cast<size_t>(i)].beperkingNu)
                return &*uitkomsten[static_cast<size_t>(i)].beperkingNu;
        return nullptr;
    };

    // Stairwells are calculated independently, so each is searched on its own thread.
    VerdeelOverDraden(aantal, BeschikbareDraden(), [&] {
        // No state is kept per thread; everything a piece changes is found through its index t, so
        // the workers need no lock.
        return [&](int t) {
            TTrappenhuisProef& proef = *proeven[static_cast<size_t>(t)];
            TTrappenhuisUitkomst& u = uitkomsten[static_cast<size_t>(t)];
            u.maxima.trappenhuis = t;
            const TBeperkendeToets* anders = elders(t);
            for (int v = 1; v < proef.AantalVerdiepingen(); ++v) {
                // While another stairwell fails, searching is pointless: each floor is then
                // recorded with the default maximum of -1 and the check that stands in the way.
                if (!anders) {
                    u.maxima.verdiepingen.push_back(ZoekMaximum(proef, v));
                    continue;
                }
                TVerdiepingMaximum geen;
                geen.verdieping = v;
                geen.huidig = proef.Personen(v);
                geen.heeftBeperking = true;
                // At count 0 this stairwell's own failure, if it has one, else the other's.
                proef.ZetPersonen(v, 0);
                geen.beperking = proef.Voldoet() ? *anders : proef.Beperking();
                // Restored before the next floor is tried, because that floor must be judged with
                // everything else as it stands.
                proef.ZetPersonen(v, geen.huidig);
                u.maxima.verdiepingen.push_back(geen);
            }
            // Also runs when another stairwell fails, since that failure may disappear at a lower
            // percentage; the merge below combines the two.
            u.reserveGrens = ZoekReserveGrens(proef);
            // With two failing stairwells no single size can help, as a change in one leaves the
            // other failing. So the sizes are searched only for a stairwell that is the only one
            // to fail.
            if (falend == 1 && !u.voldoet)
                u.maten = BenodigdeMaten(proef);
        };
    });

    int reserveGrens = ReserveZoekGrens + 1;
    for (TTrappenhuisUitkomst& u : uitkomsten) {
        // The scenario passes at a percentage only if all its stairwells do, so the earliest
        // failure among them counts.
        reserveGrens = std::min(reserveGrens, u.reserveGrens);
        // Merged in index order after all workers are done, so the result does not depend on which
        // thread finished first.
        analyse.trappenhuizen.push_back(std::move(u.maxima));
        for (TBenodigdeMaat& maat : u.maten)
            analyse.benodigdeMaten.push_back(std::move(maat));
    }
    // The last passing percentage lies one below the first failing one: 136 gives 135, 0 gives -1,
    // and 1001, where nothing failed, gives 1000.
    analyse.reservePercentage = std::min(ReserveZoekGrens, reserveGrens - 1);

    for (int v = 1; v < gebouw.AantalVerdiepingen(); ++v) {
        TVerdiepingTotaal totaal;
        totaal.verdieping = v;
        for (const TTrappenhuisMaxima& t : analyse.trappenhuizen)
            for (const TVerdiepingMaximum& m : t.verdiepingen) {
                // A stairwell that does not reach this floor has no entry for it and so adds
                // nothing, nor does it set a flag.
                if (m.verdieping != v)
                    continue;
                totaal.huidig += m.huidig;
                // A maximum of -1 must not lower the sum. Maxima of 40, -1 and 9999 add up to
                // 10039 with both flags set, which TotaalTekst shows as "≥ 10039*".
                totaal.max += std::max(0, m.max);
                totaal.zonderMaximum |= m.max < 0;
                totaal.aanZoekGrens |= m.max >= BezettingZoekGrens;
            }
        analyse.totalen.push_back(totaal);
    }
    return analyse;
}

std::vector<TMaatgevend> Maatgevend(const std::vector<TBezettingsAnalyse>& analyses) {
    std::vector<TMaatgevend> maatgevend;
    for (const TBezettingsAnalyse& analyse : analyses) {
        // The totals of an analysis with a reason were never worked out, so they must not compete
        // for the lowest.
        if (!analyse.reden.empty())
            continue;
        for (const TVerdiepingTotaal& totaal : analyse.totalen) {
            auto it = std::find_if(maatgevend.begin(), maatgevend.end(), [&](const TMaatgevend& m) {
                return m.verdieping == totaal.verdieping;
            });
            // Carries the flags along with the sum, so that a row replaced below never mixes the
            // total of one scenario with the marks of another. When sum and exactness are equal,
            // the scenario met first stays.
            const TMaatgevend rij{totaal.verdieping, totaal.max, totaal.aanZoekGrens,
                                  totaal.zonderMaximum, analyse.scenario};
            // At an equal sum an exact one governs over a lower bound ("≥"), which may be
            // more in truth.
            if (it == maatgevend.end())
                maatgevend.push_back(rij);
            else if (totaal.max < it->max ||
                     (totaal.max == it->max && it->aanZoekGrens && !totaal.aanZoekGrens))
                *it = rij;
        }
    }
    // Rows are added in the order in which floors are first met across the analyses, so the floor
    // order is settled here.
    std::sort(maatgevend.begin(), maatgevend.end(), [](const TMaatgevend& a, const TMaatgevend& b) {
        return a.verdieping < b.verdieping;
    });
    return maatgevend;
}
