// Holds every occupancy search to a plain scan on the whole project: every count from 0, every
// percentage from 0, every size in steps of 0,01 m, each judged by calculating the whole
// scenario as the results view does. Returns what disagrees, empty when all agrees.
#pragma once

#include "BezettingGenerator.h"

#include "calc/MaximaleBezetting.h"
#include "calc/Rekenhart.h"
#include "calc/Scenariotoets.h"
#include "model/Gebouw.h"
#include "model/Grenzen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace bezettingscan {

// Recalculates scenario 0 in place and reports whether the verdict is Ja. Any other verdict counts
// as not met, and so does a calculation that stops with ERekenFout, so the scans can treat an
// input that cannot be calculated as a failing one. The calculated results stay behind in the
// project.
inline bool Voldoet(TProject& project) {
    TGebouw& gebouw = project.Gebouw();
    try {
        TRekenhart(gebouw, gebouw.Scenario(0), TTijdstapDetail::AlleenAantal).Bereken();
    } catch (const ERekenFout&) {
        return false;
    }
    return ToetsVan(gebouw, gebouw.Scenario(0)).voldoet == voldoet::Ja;
}

// The texts of everything that fails as the project now stands.
inline std::set<std::string> Falend(TProject& project) {
    TGebouw& gebouw = project.Gebouw();
    try {
        TRekenhart(gebouw, gebouw.Scenario(0), TTijdstapDetail::AlleenAantal).Bereken();
    } catch (const ERekenFout& fout) {
        // When the calculation itself fails there are no floor or stairwell verdicts to read, so
        // its message is the single failing text. A limit that the search blames on such an error
        // can then still be matched by its text.
        return {fout.what()};
    }
    const TScenarioToets toets = ToetsVan(gebouw, gebouw.Scenario(0));
    std::set<std::string> teksten;
    for (const TVerdiepingToets& v : toets.verdiepingen)
        if (v.voldoet == voldoet::Nee)
            teksten.insert(ToetsTekst(gebouw, v));
    // Stairwell verdicts count towards failure only when the check is based on Ontruimingstijd;
    // under another basis a Nee there is ignored. Vergelijk applies the same condition when it
    // collects failing stairwells.
    if (toets.grondslag == TToetsgrondslag::Ontruimingstijd)
        for (const TTrappenhuisToets& t : toets.trappenhuizen)
            if (t.voldoet == voldoet::Nee)
                teksten.insert(ToetsTekst(gebouw, t));
    return teksten;
}

// Raises the count of one floor from 0 until the scenario first fails and returns the last count
// that passed. If 41 is the first to fail the result is 40; if an empty floor already fails it is
// -1; if nothing fails, n ends one past BezettingZoekGrens and the result is the bound itself. A
// higher count that would pass again is not looked for.
inline int ScanMaximum(TProject& project, int t, int v) {
    TTrappenhuisVerdieping& vloer = project.Gebouw().Scenario(0).Trappenhuis(t).Verdieping(v);
    const std::int32_t huidig = vloer.AantPers();
    int n = 0;
    for (; n <= BezettingZoekGrens; ++n) {
        vloer.SetAantPers(n);
        if (!Voldoet(project))
            break;
    }
    // Puts back the count but does not recalculate, so the scenario's results still belong to the
    // last count tried.
    vloer.SetAantPers(huidig);
    return n - 1;
}

// Scales all floors of all stairwells together, the ground floor included, and returns the last
// whole percentage before the first failure. As in ScanMaximum, -1 means that it fails even with
// nobody inside.
inline int ScanReserve(TProject& project) {
    TScenario& s = project.Gebouw().Scenario(0);
    std::vector<std::vector<std::int32_t>> huidig;
    for (int t = 0; t < s.AantalTrappenhuizen(); ++t) {
        huidig.emplace_back();
        for (int v = 0; v < s.Trappenhuis(t).AantalVerdiepingen(); ++v)
            huidig.back().push_back(s.Trappenhuis(t).Verdieping(v).AantPers());
    }
    // Scales from the saved counts and not from the current ones, otherwise each step would
    // compound the one before. The division drops fractions: 30 persons at 135 % become 40, not
    // 40,5. The product is formed in long long so that it cannot overflow 32 bits.
    auto zet = [&](int q) {
        for (int t = 0; t < s.AantalTrappenhuizen(); ++t)
            for (int v = 0; v < s.Trappenhuis(t).AantalVerdiepingen(); ++v)
                s.Trappenhuis(t).Verdieping(v).SetAantPers(
                    static_cast<std::int32_t>(static_cast<long long>(huidig[t][v]) * q / 100));
    };
    int q = 0;
    for (; q <= ReserveZoekGrens; ++q) {
        zet(q);
        if (!Voldoet(project))
            break;
    }
    // At 100 % the division is exact, so this restores the saved counts without loss.
    zet(100);
    return q - 1;
}

// One size the scan can vary, with the functions that read and write it on a floor definition.
// Invoer fills it by position, so the order of the fields matters; an entry that leaves out the
// last one gets the general upper bound.
struct TScanInvoer {
    TMaatInvoer soort;
    int verdieping;
    double minimum;
    std::function<double(TTrapVerdDefinitie&)> lees;
    std::function<void(TTrapVerdDefinitie&, double)> zet;
    // The largest value the input may be proposed at, in hundredths.
    std::function<int(TTrapVerdDefinitie&)> grootste = [](TTrapVerdDefinitie&) {
        return static_cast<int>(verdiepingwaarden::MaxMaat * 100);
    };
};

// Every size of the stairwell the building panel offers.
inline std::vector<TScanInvoer> Invoer(const TProject& project, int trappenhuis) {
    namespace w = verdiepingwaarden;
    const int aantal = project.Gebouw().TrappenhuisDefinitie(trappenhuis).AantalVerdiepingen();
    std::vector<TScanInvoer> invoer;
    for (int v = 0; v < aantal; ++v)
        invoer.push_back({TMaatInvoer::Deurbreedte, v, w::Deurbreedte.Minimum,
                          [](TTrapVerdDefinitie& d) { return d.Deurbreedte(); },
                          [](TTrapVerdDefinitie& d, double x) { d.SetDeurbreedte(x); }});
    // Stair and landing sizes start at floor 1; the ground floor contributes its door width above
    // and the exit width below.
    for (int v = 1; v < aantal; ++v) {
        invoer.push_back({TMaatInvoer::Trapbreedte, v, w::Trapbreedte.Minimum,
                          [](TTrapVerdDefinitie& d) { return d.Trapbreedte(); },
                          [](TTrapVerdDefinitie& d, double x) { d.SetTrapbreedte(x); }});
        if (project.Gebouw().RekenMethode() == rekenmethode::Bbl)
            // Never wider than the floor's own stair width.
            invoer.push_back({TMaatInvoer::Aantrede, v, w::Aantrede.Minimum,
                              [](TTrapVerdDefinitie& d) { return d.Aantrede(); },
                              [](TTrapVerdDefinitie& d, double x) { d.SetAantrede(x); },
                              [](TTrapVerdDefinitie& d) {
                                  // The small addition absorbs binary rounding: 1,15 * 100 comes
                                  // out just under 115 and would otherwise be floored to 114. The
                                  // stair width is read when the bound is asked for, so it must
                                  // hold its real value by then.
                                  return static_cast<int>(std::floor(d.Trapbreedte() * 100 + 1e-6));
                              }});
        invoer.push_back({TMaatInvoer::OppBovenBordes, v, w::OppBovenBordes.Minimum,
                          [](TTrapVerdDefinitie& d) { return d.OppBovenBordes(); },
                          [](TTrapVerdDefinitie& d, double x) { d.SetOppBovenBordes(x); }});
        invoer.push_back({TMaatInvoer::OppMiddenBordes, v, w::OppMiddenBordes.Minimum,
                          [](TTrapVerdDefinitie& d) { return d.OppMiddenBordes(); },
                          [](TTrapVerdDefinitie& d, double x) { d.SetOppMiddenBordes(x); }});
    }
    // The exit width has no field of its own: it is kept as the stair width of floor 0, which is
    // why it uses the Trapbreedte functions and minimum.
    invoer.push_back({TMaatInvoer::DeurbrUitg, 0, w::Trapbreedte.Minimum,
                      [](TTrapVerdDefinitie& d) { return d.Trapbreedte(); },
                      [](TTrapVerdDefinitie& d, double x) { d.SetTrapbreedte(x); }});
    return invoer;
}

// Where the search found no value the scan tries every value up to this many hundredths, and
// the largest the panel takes.
constexpr int ScanTotGeen = 1000;

// Builds the project for one seed, runs the search once and then checks verdict, maxima, reserve
// and needed sizes in that order. It returns at the first difference, with the seed in front so
// that the building can be made again. Each step relies on the one before having restored the
// inputs.
inline std::string Vergelijk(std::uint32_t zaad) {
    TProject project;
    TBezettingGenerator(zaad).Maak(project);
    std::ostringstream fout;
    fout << "zaad " << zaad << ": ";
    const TBezettingsAnalyse a = AnalyseerBezetting(project, 0);
    if (!a.reden.empty())
        return fout.str() + "onverwacht niet berekenbaar: " + a.reden;
    const bool voldoet = Voldoet(project);
    if (a.voldoet != voldoet)
        return fout.str() + "oordeel verschilt";
    TScenario& s = project.Gebouw().Scenario(0);
    if (static_cast<int>(a.trappenhuizen.size()) != s.AantalTrappenhuizen())
        return fout.str() + "aantal trappenhuizen verschilt";
    for (const TTrappenhuisMaxima& t : a.trappenhuizen) {
        // The search gives no maximum for the ground floor, hence one fewer than the number of
        // floors.
        if (static_cast<int>(t.verdiepingen.size()) !=
            s.Trappenhuis(t.trappenhuis).AantalVerdiepingen() - 1)
            return fout.str() + "aantal verdiepingen verschilt";
        for (const TVerdiepingMaximum& m : t.verdiepingen) {
            const int scan = ScanMaximum(project, t.trappenhuis, m.verdieping);
            if (scan != m.max) {
                fout << "maximum trappenhuis " << t.trappenhuis << " verdieping " << m.verdieping
                     << ": zoeken " << m.max << ", scan " << scan;
                return fout.str();
            }
            // A limiting check must be present exactly when the scan stopped below the bound.
            if (m.heeftBeperking != (scan < BezettingZoekGrens))
                return fout.str() + "beperking ontbreekt of is te veel";
            if (m.heeftBeperking) {
                TTrappenhuisVerdieping& vloer =
                    s.Trappenhuis(t.trappenhuis).Verdieping(m.verdieping);
                // One person above the maximum the reported check has to be among those that fail.
                // With a maximum of -1 this tries the empty floor.
                vloer.SetAantPers(scan + 1);
                const std::set<std::string> falend = Falend(project);
                vloer.SetAantPers(m.huidig);
                if (!falend.count(m.beperking.tekst)) {
                    fout << "beperking \"" << m.beperking.tekst << "\" faalt niet bij " << scan + 1
                         << " op verdieping " << m.verdieping;
                    return fout.str();
                }
            }
        }
    }
    const int reserve = ScanReserve(project);
    if (reserve != a.reservePercentage) {
        fout << "reserve: zoeken " << a.reservePercentage << ", scan " << reserve;
        return fout.str();
    }

    // Needed sizes: only where exactly one stairwell fails can one input make it pass.
    std::vector<int> falendeTrappenhuizen;
    if (!voldoet) {
        // The reserve scan restored the counts but left the results of its last percentage, so the
        // scenario is calculated again before its verdicts are read.
        TRekenhart(project.Gebouw(), s, TTijdstapDetail::AlleenAantal).Bereken();
        const TScenarioToets toets = ToetsVan(project.Gebouw(), s);
        // A set, because a stairwell failing on several floors must count once.
        std::set<int> falend;
        for (const TVerdiepingToets& v : toets.verdiepingen)
            if (v.voldoet == voldoet::Nee)
                falend.insert(v.trappenhuis);
        if (toets.grondslag == TToetsgrondslag::Ontruimingstijd)
            for (const TTrappenhuisToets& t : toets.trappenhuizen)
                if (t.voldoet == voldoet::Nee)
                    falend.insert(t.trappenhuis);
        falendeTrappenhuizen.assign(falend.begin(), falend.end());
    }
    if (falendeTrappenhuizen.size() != 1) {
        if (!a.benodigdeMaten.empty())
            return fout.str() + "benodigde maten waar geen enkele maat kan helpen";
        return {};
    }
    const int t = falendeTrappenhuizen[0];
    size_t gevonden = 0;
    for (const TScanInvoer& invoer : Invoer(project, t)) {
        TTrapVerdDefinitie& d =
            project.Gebouw().TrappenhuisDefinitie(t).Verdieping(invoer.verdieping);
        // The search reports the exit width under floor -1, although its value is stored on floor
        // 0.
        const int verdieping = invoer.soort == TMaatInvoer::DeurbrUitg ? -1 : invoer.verdieping;
        auto maat = std::find_if(
            a.benodigdeMaten.begin(), a.benodigdeMaten.end(), [&](const TBenodigdeMaat& m) {
                return m.invoer == invoer.soort && m.verdieping == verdieping && m.trappenhuis == t;
            });
        // Compared in whole hundredths, with -1 for no proposal.
        const int zoeken =
            maat == a.benodigdeMaten.end() ? -1 : static_cast<int>(std::lround(maat->nodig * 100));
        gevonden += zoeken >= 0;
        const double huidig = invoer.lees(d);
        // Starts at the current size or the minimum, whichever is larger, so smaller sizes are
        // never tried. The subtraction keeps 1,1 * 100, which comes out just above 110, from being
        // rounded up to 111.
        const int eerste = static_cast<int>(std::ceil(std::max(invoer.minimum, huidig) * 100 - 1e-6));
        const int grootste = invoer.grootste(d);
        // A proposed value needs no scan beyond itself: an earlier pass gives a smaller number and
        // a failure at the value gives -1, and both differ from it.
        const int laatste = std::min(zoeken >= 0 ? zoeken : ScanTotGeen, grootste);
        int scan = -1;
        for (int h = eerste; h <= laatste && scan < 0; ++h) {
            invoer.zet(d, h / 100.0);
            if (Voldoet(project))
                scan = h;
        }
        if (scan < 0 && zoeken < 0 && grootste >= eerste) {
            invoer.zet(d, grootste / 100.0);
            if (Voldoet(project))
                scan = grootste;
        }
        // Restores the exact value read, not a rounded one; the next inputs are judged against it,
        // and the bound for Aantrede depends on the stair width.
        invoer.zet(d, huidig);
        if (scan != zoeken) {
            fout << "benodigde maat " << static_cast<int>(invoer.soort) << " verdieping "
                 << invoer.verdieping << ": zoeken " << zoeken << ", scan " << scan;
            return fout.str();
        }
    }
    // Catches proposals that matched none of the scanned inputs, which the loop cannot notice.
    if (gevonden != a.benodigdeMaten.size())
        return fout.str() + "benodigde maten voor invoer die niet bestaat";
    return {};
}

} // namespace bezettingscan
