/*
 * Simulates step by step how persons leave through the stairwells of a scenario, then turns the
 * results into verdicts. A run copies the capacities and the waiting persons into a working state,
 * refuses input that cannot finish, and repeats steps until the count outside equals the total or
 * an early stop applies. Within a step the floors are handled from the ground up: a floor first
 * empties its landing downwards, then lets in persons from its door and from the flight above. The
 * waiting times stay in the object and the assessment reads them, so it has to follow the runs.
 */
#include "calc/Rekenhart.h"

#include "calc/Draden.h"

#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <algorithm>
#include <memory>
#include <cstdlib>
#include <limits>

namespace {

// Outside is unlimited. The persons outside are compared with the stairwell's total, which
// can exceed 99,999, so the capacity must be one that no total reaches.
constexpr std::int32_t CapaciteitBuiten = std::numeric_limits<std::int32_t>::max();
// As the capacity of a source this caps what leaves the queue in one transfer; it does not limit
// how many persons may wait.
constexpr std::int32_t CapaciteitWachtend = 9999;

// The arguments are 64-bit so that a capacity minus an amount cannot overflow. A negative minimum
// becomes 0, so a transfer never runs backwards. The cast back fits because the callers pass a
// 32-bit value as the first argument.
std::int32_t Kleinste(std::int64_t a, std::int64_t b, std::int64_t c) {
    const std::int64_t n = std::min({a, b, c});
    return n < 0 ? 0 : static_cast<std::int32_t>(n);
}

} // namespace

TRekenhart::TRekenhart(TGebouw& gebouw, TScenario& scenario, TTijdstapDetail detail)
    : m_gebouw(gebouw), m_scenario(scenario), m_detail(detail) {}

std::int32_t TRekenhart::Doorstroom(TWerk& werk, TPaar& bron, TPaar& doorgang, TPaar& doel) {
    return DoorstroomBegrensd(werk, bron, doorgang, doel, std::numeric_limits<std::int32_t>::max());
}

// Moves as many persons as the tightest limit allows: the source's amount and capacity, grens,
// what the passage may still let through in this step, and the room left in the target. With 12 in
// the source, a passage at 5 of 8 and room for 6, three persons move. The passage counter rises
// with them, so repeated calls within one step share one allowance.
std::int32_t TRekenhart::DoorstroomBegrensd(TWerk& werk, TPaar& bron, TPaar& doorgang, TPaar& doel,
                                            std::int32_t grens) {
    const std::int32_t n =
        Kleinste(std::min({bron.Capaciteit, bron.Aantal, grens}),
                 static_cast<std::int64_t>(doorgang.Capaciteit) - doorgang.Aantal,
                 static_cast<std::int64_t>(doel.Capaciteit) - doel.Aantal);
    doorgang.Aantal += n;
    doel.Aantal += n;
    bron.Aantal -= n;
    werk.verplaatst += n;
    return n;
}

// Only the room on the landing holds these persons back. There is no passage counter as in
// Doorstroom, because their flow was already metered when they stepped onto the flight.
std::int32_t TRekenhart::Afdalen(TWerk& werk, TPaar& trap, TPaar& bordes) {
    std::int64_t n = std::min<std::int64_t>(trap.Aantal, static_cast<std::int64_t>(bordes.Capaciteit) - bordes.Aantal);
    if (n < 0)
        n = 0;
    bordes.Aantal += static_cast<std::int32_t>(n);
    trap.Aantal -= static_cast<std::int32_t>(n);
    werk.verplaatst += n;
    return static_cast<std::int32_t>(n);
}

std::int32_t TRekenhart::VerwerkVerdieping(TWerk& werk, int fase, int verdieping) {
    VerdiepingData& r = werk.stap[static_cast<size_t>(verdieping)];
    VerdiepingData* boven = verdieping + 1 < static_cast<int>(werk.stap.size())
                                ? &werk.stap[static_cast<size_t>(verdieping) + 1]
                                : nullptr;

    // Emptying the landing first makes room for the arrivals weighed below. This move is not part
    // of the returned sum, so on floors other than 1 a pass that brings nobody onto the landing
    // ends the loop in VerwerkTijdstap.
    Doorstroom(werk, r.Bordes, r.DoorstroomTrap, r.Trap);

    const std::int64_t w = r.Wachtend.Aantal;
    const std::int64_t c = boven ? boven->Trap.Aantal : 0;
    const std::int64_t v = static_cast<std::int64_t>(r.Bordes.Capaciteit) - r.Bordes.Aantal;
    // During phasing (fase 1) a floor that is not threatened keeps its queue behind the door,
    // while persons on the flight above may still come down.
    const bool geblokkeerd = fase == 1 && r.Status != status::Bedreigd;
    // With w above the landing's room v and at least c, both comparisons below come out as
    // they would for any larger w, and w never limits what moves: the grens of the floor is
    // at most v, and below w in the branch taken.
    if (werk.bewaking && verdieping == werk.bewaking->verdieping &&
        werk.nummer <= werk.bewaking->totStap && !(w > v && w >= c))
        werk.bewaking->verzadigd = false;

    std::int32_t din = 0;
    std::int32_t ein = 0;
    // Both groups fit, so the room needs no dividing; the door's allowance can still hold back
    // part of the queue.
    if (w + c <= v) {
        if (!geblokkeerd)
            din = Doorstroom(werk, r.Wachtend, r.DoorstroomDeur, r.Bordes);
        if (c > 0)
            ein = Afdalen(werk, boven->Trap, r.Bordes);
    } else {
        // When the room is odd, the extra place goes to the flight above by default. It goes to
        // the floor once alternation is on and the flight has had the larger inflow so far.
        const bool verdiepingVoor = werk.afwisselen && werk.instroomBoven > werk.instroomVerdieping;
        std::int64_t grens;
        // The smaller group gets at most half of the room and the larger one the rest. With v = 5,
        // w = 10 and c = 4, h is 3 and the floor may send 2; with c = 1 it may send 4.
        if (w >= c) {
            const std::int64_t h = verdiepingVoor ? v / 2 : (v + 1) / 2;
            grens = v - std::min(c, h);
        } else {
            // The mirror case, where the floor is the smaller group. With v = 5, w = 3 and c = 8
            // the floor may send 2, which leaves 3 places for the flight; with w = 1 it sends 1
            // and leaves 4.
            const std::int64_t h = verdiepingVoor ? (v + 1) / 2 : v / 2;
            grens = std::min(w, h);
        }
        if (!geblokkeerd)
            din = DoorstroomBegrensd(werk, r.Wachtend, r.DoorstroomDeur, r.Bordes,
                                     static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                         grens, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max())));
        // This has to come after the door: it fills whatever room is left, including places the
        // floor could not use because its allowance was spent or its queue is blocked.
        if (boven)
            ein = Afdalen(werk, boven->Trap, r.Bordes);
        // Alternation starts once a contested pass splits evenly to within one person. If 2 came
        // from the floor and 3 from above in the first such pass, the next odd place goes to the
        // floor. The flag and both totals hold for one floor in one step.
        if (std::abs(static_cast<std::int64_t>(din) - ein) <= 1)
            werk.afwisselen = true;
        werk.instroomVerdieping += din;
        werk.instroomBoven += ein;
    }

    std::int32_t extra = 0;
    // Floor 0 has already had its turn in this step, so persons now on the first flight would
    // otherwise stand there until the next one. The loop takes them to the ground landing and
    // outside until neither move shifts anyone.
    if (verdieping == 1) {
        VerdiepingData& grond = werk.stap[0];
        std::int32_t stroom;
        do {
            const std::int32_t e1 = Afdalen(werk, r.Trap, grond.Bordes);
            const std::int32_t e2 = Doorstroom(werk, grond.Bordes, grond.DoorstroomTrap, grond.Trap);
            stroom = e1 + e2;
            extra += stroom;
        } while (stroom != 0);
    }
    return din + ein + extra;
}

void TRekenhart::VerwerkTijdstap(TWerk& werk, int fase) {
    // The order matters: floor f empties the flight of f + 1 before that floor refills it, so
    // whoever steps onto a flight above floor 1 stays there until the next step. From the top
    // down, a person could pass through the whole building in one step.
    for (int f = 0; f < static_cast<int>(werk.stap.size()); ++f) {
        werk.afwisselen = false;
        werk.instroomVerdieping = 0;
        werk.instroomBoven = 0;
        // Repeated passes let a landing smaller than the flow per step fill and empty several
        // times within that step. The loop ends when the persons, the room or the allowances run
        // out.
        while (VerwerkVerdieping(werk, fase, f) != 0) {
        }
    }
}

// A floor's waiting time is the step in which its queue empties, and a queue never fills
// again; so once every judged floor has emptied its queue or is still waiting after its limit's
// step, no later step changes a verdict. Nor can a later step refuse the run: once the checks
// before it passed, every capacity from the highest occupied floor down to the exit holds at
// least one person, so outside the phasing someone always moves (the lowest of them, into room
// below that is empty or leaves), and the stall guard below never fires.
bool TRekenhart::OordeelVast(const std::vector<bool>& wachtend, int nummer) const {
    if (!m_getoetst)
        return false;
    for (const TGetoetsteVloer& vloer : *m_getoetst) {
        const auto v = static_cast<size_t>(vloer.verdieping);
        if (v >= wachtend.size())
            continue;
        // With a limit of 2, a waiting floor is still open after step 1 but settled after step 2,
        // since its waiting time will then be at least 3.
        if (wachtend[v] && nummer < vloer.maxWachttijd)
            return false;
    }
    return true;
}

void TRekenhart::ControleerCapaciteiten(int index, const std::vector<VerdiepingData>& stap0) const {
    // Persons behind a capacity below one can never leave; refuse instead of running forever.
    const std::string& trappenhuis = m_gebouw.TrappenhuisDefinitie(index).Naam();
    // Throws, so checking ends at the first unusable value.
    auto weiger = [&](int verdieping, const std::string& wat, std::int32_t waarde, const char* eenheid) {
        throw ERekenFout("Berekening van " + trappenhuis + " niet mogelijk: " + wat + " op " +
                         m_gebouw.Verdiepingsnaam(verdieping) + " is " + std::to_string(waarde) +
                         eenheid + ".");
    };
    const int aantal = static_cast<int>(stap0.size());
    // Stays -1 when nobody waits; the loop over the way out is then skipped and an empty stairwell
    // is accepted whatever its capacities. Floors above the highest occupied one are not checked
    // there either, as nobody passes them.
    int hoogsteBezet = -1;
    for (int f = 0; f < aantal; ++f) {
        if (stap0[static_cast<size_t>(f)].Wachtend.Aantal < 0)
            weiger(f, "het aantal personen", stap0[static_cast<size_t>(f)].Wachtend.Aantal, " personen");
        if (stap0[static_cast<size_t>(f)].Wachtend.Aantal > 0) {
            const VerdiepingData& r = stap0[static_cast<size_t>(f)];
            if (r.DoorstroomDeur.Capaciteit < 1)
                weiger(f, "de doorstroomcapaciteit van de deur van het trappenhuis",
                       r.DoorstroomDeur.Capaciteit, " personen per tijdstap");
            hoogsteBezet = f;
        }
    }
    for (int f = hoogsteBezet; f >= 0; --f) {
        const VerdiepingData& r = stap0[static_cast<size_t>(f)];
        if (f == 0) {
            if (r.Bordes.Capaciteit < 1)
                weiger(f, "de opvangcapaciteit van de onderste vloer van het trappenhuis",
                       r.Bordes.Capaciteit, " personen");
            if (r.DoorstroomTrap.Capaciteit < 1)
                weiger(f, "de doorstroomcapaciteit van de uitgang", r.DoorstroomTrap.Capaciteit,
                       " personen per tijdstap");
        } else {
            if (r.Bordes.Capaciteit < 1)
                weiger(f, "de opvangcapaciteit van het bovenbordes", r.Bordes.Capaciteit, " personen");
            if (r.DoorstroomTrap.Capaciteit < 1)
                weiger(f, "de doorstroomcapaciteit van de eerste traptrede", r.DoorstroomTrap.Capaciteit,
                       " personen per tijdstap");
            if (r.Trap.Capaciteit < 1)
                weiger(f, "de opvangcapaciteit van trap en middenbordes", r.Trap.Capaciteit, " personen");
        }
    }
}

void TRekenhart::BerekenTrappenhuis(int index) {
    BerekenTrappenhuis(index, m_scenario.Trappenhuis(index).Tijdstappen());
}

void TRekenhart::BerekenTrappenhuis(int index, TTijdstapLijst& doel) {
    TWerk werk;
    // The watch is attached only on this route; the working states made in Bereken carry none.
    werk.bewaking = m_bewaking;
    BerekenTrappenhuis(index, doel, werk);
}

void TRekenhart::BerekenTrappenhuis(int index, TTijdstapLijst& doel, TWerk& werk) {
    TTrappenhuisDefinitie& d = m_gebouw.TrappenhuisDefinitie(index);
    TTrappenhuis& s = m_scenario.Trappenhuis(index);
    const bool methode1 = m_gebouw.RekenMethode() == rekenmethode::Bbl;
    const int aantal = std::min(d.AantalVerdiepingen(), s.AantalVerdiepingen());

    doel.Clear();
    werk.stap.assign(static_cast<size_t>(aantal), VerdiepingData{});
    std::vector<TVloerCapaciteiten> eigen;
    // Capacities supplied by the caller are used only when they cover all floors simulated;
    // otherwise they are worked out from the definition for this run.
    if (!m_capaciteiten || static_cast<int>(m_capaciteiten->size()) < aantal)
        eigen = VloerCapaciteiten(d);
    const std::vector<TVloerCapaciteiten>& capaciteiten = eigen.empty() ? *m_capaciteiten : eigen;
    std::int64_t totaal = 0;
    for (int f = 0; f < aantal; ++f) {
        const TTrappenhuisVerdieping& sv = s.Verdieping(f);
        const TVloerCapaciteiten& c = capaciteiten[static_cast<size_t>(f)];
        VerdiepingData& r = werk.stap[static_cast<size_t>(f)];
        r.Bordes = {c.bordes, 0};
        r.Trap = {c.trap, 0};
        r.Wachtend = {CapaciteitWachtend, sv.AantPers()};
        r.DoorstroomTrap = {c.doorstroomTrap, 0};
        r.DoorstroomDeur = {c.doorstroomDeur, 0};
        r.Status = sv.Status();
        totaal += sv.AantPers();
    }
    // The phase is 0 without phasing, 1 while it lasts and 2 afterwards. With a phasing time of 3,
    // steps 1 to 3 run in phase 1 and step 4 is the first in phase 2.
    const std::uint8_t faseringstijd = s.Faseringstijd();
    int fase = faseringstijd > 0 ? 1 : 0;
    for (int f = 0; f < aantal; ++f)
        s.Verdieping(f).SchrijfPasOp(false);

    // Growing keeps the rows of other stairwells when one is run on its own. Bereken gives the
    // table its full size before starting threads, so no resize happens there; one would move rows
    // that other threads are writing.
    if (m_wachttijden.size() < static_cast<size_t>(m_scenario.AantalTrappenhuizen()))
        m_wachttijden.resize(static_cast<size_t>(m_scenario.AantalTrappenhuizen()));
    std::vector<std::int32_t>& wachttijd = m_wachttijden[static_cast<size_t>(index)];
    wachttijd.assign(static_cast<size_t>(aantal), 0);

    // The total is summed in 64 bits, but the persons outside are counted in 32, and the run ends
    // when that count reaches the total.
    if (totaal > std::numeric_limits<std::int32_t>::max())
        throw ERekenFout("Berekening van " + d.Naam() +
                         " niet mogelijk: het totaal aantal personen is te groot.");
    ControleerCapaciteiten(index, werk.stap);
    // Records the starting state as soon as the checks have passed; input refused by them leaves
    // the list cleared.
    doel.Begin(werk.stap, fase, m_detail == TTijdstapDetail::Volledig,
               m_detail == TTijdstapDetail::Verloop);
    if (totaal == 0)
        return;

    // Floors that get "Pas op" once persons are still inside after step 8: an assembly
    // function with more than 200 persons, under the regulation only.
    std::vector<int> pasOpKandidaten;
    if (methode1)
        for (int f = 0; f < aantal; ++f)
            if (d.Verdieping(f).BijeenkomstFunctie() == 1 && s.Verdieping(f).AantPers() > 200)
                pasOpKandidaten.push_back(f);

    // Remembers who was waiting after the previous step, so that the step in which a queue empties
    // can be recognised.
    std::vector<bool> wachtte(static_cast<size_t>(aantal));
    for (int f = 0; f < aantal; ++f)
        wachtte[static_cast<size_t>(f)] = werk.stap[static_cast<size_t>(f)].Wachtend.Aantal != 0;

    for (int nummer = 1;; ++nummer) {
        // The passage counters are allowances per step and start again at zero; the amounts on
        // landings, on flights and in queues carry over.
        for (VerdiepingData& r : werk.stap)
            r.DoorstroomTrap.Aantal = r.DoorstroomDeur.Aantal = 0;
        if (nummer > 8)
            for (int f : pasOpKandidaten)
                s.Verdieping(f).SchrijfPasOp(true);
        if (fase == 1 && faseringstijd < nummer)
            fase = 2;
        werk.verplaatst = 0;
        werk.nummer = nummer;
        VerwerkTijdstap(werk, fase);
        doel.VoegToe(werk.stap, fase);

        for (int f = 0; f < aantal; ++f) {
            const bool wacht = werk.stap[static_cast<size_t>(f)].Wachtend.Aantal != 0;
            if (!wacht && wachtte[static_cast<size_t>(f)])
                wachttijd[static_cast<size_t>(f)] = nummer;
            wachtte[static_cast<size_t>(f)] = wacht;
        }
        // The flight of floor 0 stands for outside, so its amount is the number of persons who
        // have left. This test precedes the stall guard and the early stop, so a finished run ends
        // normally.
        if (werk.stap[0].Trap.Aantal == totaal)
            break;
        // Without phasing nothing changes from one step to the next once nobody moves, so
        // such a step would repeat forever.
        if (werk.verplaatst == 0 && fase != 1)
            throw ERekenFout("Berekening van " + d.Naam() +
                             " niet mogelijk: de personen kunnen het trappenhuis niet verlaten.");
        // On an early stop, floors still waiting get one step more than was simulated: a stop
        // after step 7 gives them 8, which fails a limit of 7.
        if ((m_stapGrens > 0 && nummer >= m_stapGrens) || OordeelVast(wachtte, nummer)) {
            for (int f = 0; f < aantal; ++f)
                if (wachtte[static_cast<size_t>(f)])
                    wachttijd[static_cast<size_t>(f)] = nummer + 1;
            break;
        }
    }
}

TVloerCapaciteiten VloerCapaciteit(TTrappenhuisDefinitie& definitie, int verdieping) {
    TTrapVerdDefinitie& dv = definitie.Verdieping(verdieping);
    TVloerCapaciteiten c;
    c.bordes = dv.OCBovenbordes();
    c.trap = verdieping == 0 ? CapaciteitBuiten : dv.OCTrapMiddenbordes();
    c.doorstroomTrap = verdieping == 0 ? dv.DCUitgangPerTijdstap() : dv.DCTrapPerTijdstap();
    c.doorstroomDeur = dv.DCDeurPerTijdstap();
    return c;
}

std::vector<TVloerCapaciteiten> VloerCapaciteiten(TTrappenhuisDefinitie& definitie) {
    std::vector<TVloerCapaciteiten> capaciteiten;
    for (int f = 0; f < definitie.AantalVerdiepingen(); ++f)
        capaciteiten.push_back(VloerCapaciteit(definitie, f));
    return capaciteiten;
}

// Three floors with 10, 20 and 30 persons give 60 * 3 = 180. Negative amounts count as zero, so
// they cannot cancel out work elsewhere.
long long Rekenomvang(const TScenario& scenario) {
    long long omvang = 0;
    for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
        const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        long long personen = 0;
        for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v)
            personen += std::max(0, trappenhuis.Verdieping(v).AantPers());
        omvang += personen * trappenhuis.AantalVerdiepingen();
    }
    return omvang;
}

void TRekenhart::Bereken() {
    m_wachttijden.assign(static_cast<size_t>(m_scenario.AantalTrappenhuizen()), {});
    const int aantal = std::min(m_gebouw.AantalTrappenhuizen(), m_scenario.AantalTrappenhuizen());

    // Stairwells are independent, so a large scenario runs them on every core. Each run
    // writes only its own stairwell's results; a small scenario is not worth the threads.
    const long long werkomvang = Rekenomvang(m_scenario);
    const int draden = std::min(aantal, BeschikbareDraden());
    // Ten stairwells of 20 floors with 1,000 persons each come to exactly 200,000, which is enough
    // for threads if at least two are available.
    if (draden < 2 || werkomvang < 200000) {
        TWerk werk;
        for (int i = 0; i < aantal; ++i)
            BerekenTrappenhuis(i, m_scenario.Trappenhuis(i).Tijdstappen(), werk);
    } else {
        // The same refusal as a run in order would give: that of the first stairwell.
        VerdeelOverDraden(aantal, draden, [this] {
            // The outer function makes a worker with a working state of its own, which it reuses
            // for the stairwells it is given.
            return [this, werk = std::make_shared<TWerk>()](int i) {
                BerekenTrappenhuis(i, m_scenario.Trappenhuis(i).Tijdstappen(), *werk);
            };
        });
    }
    // Not reached when a stairwell was refused, so a refusal leaves the assessment undone.
    Beoordeel();
}

// A limit of 0 differs from -1: the floor is judged, and it passes only if nobody had to wait,
// because the earliest a queue can empty is step 1.
int MaxWachttijdStappen(std::uint8_t rekenMethode, std::uint8_t status, std::uint8_t scheidingsType) {
    switch (status) {
    case status::Bedreigd:
        return rekenMethode == rekenmethode::Nen6089 ? 3 : 2;
    case status::Beinvloed:
        // Without a separation an influenced floor has no waiting time to spare.
        return scheidingsType == scheiding::Ra ? 7 : scheidingsType == scheiding::R200B30 ? 12 : 0;
    default:
        return -1;
    }
}

void TRekenhart::Beoordeel() {
    const bool dreiging = m_scenario.HeeftDreiging();
    const std::uint8_t methode = m_gebouw.RekenMethode();
    const int aantal = std::min(m_gebouw.AantalTrappenhuizen(), m_scenario.AantalTrappenhuizen());
    for (int i = 0; i < aantal; ++i) {
        TTrappenhuisDefinitie& d = m_gebouw.TrappenhuisDefinitie(i);
        TTrappenhuis& s = m_scenario.Trappenhuis(i);
        // Without simulated times for this stairwell or floor, a waiting time of 0 is written
        // below.
        const std::vector<std::int32_t>* wachttijd =
            static_cast<size_t>(i) < m_wachttijden.size() ? &m_wachttijden[static_cast<size_t>(i)] : nullptr;
        for (int k = 0; k < s.AantalVerdiepingen(); ++k) {
            TTrappenhuisVerdieping& v = s.Verdieping(k);
            v.SchrijfVoldoetAanNorm(voldoet::NietBeoordeeld);
            v.SchrijfResWachttijd(wachttijd && static_cast<size_t>(k) < wachttijd->size()
                                      ? (*wachttijd)[static_cast<size_t>(k)]
                                      : 0);
        }
        // Without a threat the stairwell is judged as a whole and its floors keep NietBeoordeeld;
        // with one it is the other way round.
        if (!dreiging) {
            s.SchrijfVoldoetAanNorm(d.MaxOntruimingstijdStappen() >= s.Ontruimingstijd() ? voldoet::Ja
                                                                                          : voldoet::Nee);
            continue;
        }
        s.SchrijfVoldoetAanNorm(voldoet::NietBeoordeeld);
        for (int k = 0; k < s.AantalVerdiepingen(); ++k) {
            TTrappenhuisVerdieping& v = s.Verdieping(k);
            const std::uint8_t type = k < d.AantalVerdiepingen() ? d.Verdieping(k).ScheidingsType() : 0;
            const int grens = MaxWachttijdStappen(methode, v.Status(), type);
            if (grens < 0)
                continue;
            // Reaching the limit exactly still passes: a waiting time of 2 meets a limit of 2.
            v.SchrijfVoldoetAanNorm(grens >= v.ResWachttijd() ? voldoet::Ja : voldoet::Nee);
        }
    }
}
