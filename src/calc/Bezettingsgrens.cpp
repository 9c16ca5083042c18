#include "calc/Bezettingsgrens.h"

#include "calc/MaximaleBezetting.h"
#include "calc/Rekenhart.h"
#include "calc/TrappenhuisProef.h"

#include <algorithm>
#include <functional>

std::int32_t KleinsteFalendeOplopend(std::int32_t grens,
                                     const std::function<bool(std::int32_t)>& faalt) {
    if (faalt(0))
        return 0;
    // Leap until a value fails, then halve the gap back: `voldoet` passes, `falend` fails.
    std::int32_t voldoet = 0;
    std::int32_t falend = -1;
    for (std::int32_t stap = 1; voldoet < grens; stap *= 2) {
        const std::int32_t probeer = std::min(grens, voldoet + stap);
        if (faalt(probeer)) {
            falend = probeer;
            break;
        }
        voldoet = probeer;
    }
    if (falend < 0)
        return -1;
    while (falend - voldoet > 1) {
        const std::int32_t midden = voldoet + (falend - voldoet) / 2;
        (faalt(midden) ? falend : voldoet) = midden;
    }
    return falend;
}

namespace {

// Without threat the stairwell passes when it is empty within its evacuation limit, and the
// search may leap and halve back, because failing is monotone in the persons of one floor:
// whoever fails with n fails with n + 1.
//
// Why: with one person more on the floor, the persons outside at the end of any step are at
// most one more, so those still inside never drop, and a stairwell not empty at its limit
// stays not empty. Every move of a step is the least of the persons there are, the capacity
// still left in the step, and the room where they go (Doorstroom, Afdalen); one person more
// raises such a least by at most one, and the person it lets through takes that place from
// whoever else would have had it, so the number that has passed any point grows by at most
// one. Where a floor's queue and the flight from above share a landing (VerwerkVerdieping),
// what enters the landing in all is the least of its room and of the queue's share plus the
// flight: a share that grows by one as the queue does (the halves on either side of w = c
// meet), and whichever of the two the alternation favours, the room is filled the same
// (the shares differ only where the landing fills). So the landing takes at most one more,
// and what is held back above only waits longer. The capacity checks before a run look at
// the occupied floors, which with one person more are the same or more, so a refused count
// stays refused; and a stairwell holding too many persons fails for that alone. Where this
// argument is least direct, the alternation state carried through the repeated passes of one
// floor within a step, OntruimingMonotonieTest holds the whole simulation to the property
// step by step on random stairwells of both methods, with phasing.
std::int32_t KleinsteFalendeZonderDreiging(TTrappenhuisProef& proef, int verdieping) {
    return KleinsteFalendeOplopend(BezettingZoekGrens, [&](std::int32_t n) {
        proef.ZetPersonen(verdieping, n);
        return !proef.Voldoet();
    });
}

} // namespace

std::int32_t KleinsteFalendeAantal(TTrappenhuisProef& proef, int verdieping) {
    const std::int32_t huidig = proef.Personen(verdieping);
    const long long anderen = proef.Totaal() - huidig;
    // Beyond this count the stairwell holds more persons than any search calculates, and
    // fails for that alone.
    const long long teVeel = MaxPersonenPerTrappenhuis - anderen + 1;
    // Persons go down at most one floor a step: the floors are processed from the ground up
    // within a step, so what floor f+1 puts on its flight reaches floor f's landing in the
    // next step at the earliest, and nothing a floor does reaches the floors above it except
    // by blocking, which only travels up. What happens on floor v therefore reaches a floor j
    // below it in step v - j + 1 at the earliest. A judged floor j's verdict is settled within
    // its limit's steps, so when every judged floor lies at least its limit below v, the
    // persons of v change no verdict: only whether any are there at all (the capacity checks
    // look at the floors up to the highest occupied one), and the count the search refuses.
    bool buitenBereik = proef.OpWachttijden();
    for (const TTrappenhuisProef::TGetoetst& j : proef.Getoetst())
        buitenBereik &= j.verdieping < verdieping && verdieping - j.verdieping >= j.maxWachttijd;

    if (!proef.OpWachttijden()) {
        const std::int32_t gevonden = KleinsteFalendeZonderDreiging(proef, verdieping);
        proef.ZetPersonen(verdieping, huidig);
        return gevonden;
    }

    std::int32_t gevonden = -1;
    for (std::int32_t n = 0; n <= BezettingZoekGrens; ++n) {
        proef.ZetPersonen(verdieping, n);
        TWachtrijBewaking bewaking{verdieping, proef.StapGrens()};
        if (!proef.Voldoet(&bewaking)) {
            gevonden = n;
            break;
        }
        // Out of reach of every judged floor (above), or the floor's queue outlasted every
        // step that decides the verdict without deciding anything in them
        // (TWachtrijBewaking): with more persons those steps run the same,
        // the capacity checks before them see the same occupied floors (n is above 0), and
        // the verdict, settled within those steps (TTrappenhuisProef::StapGrens), is the same
        // pass, up to the count at which the stairwell holds too many persons.
        if (n > 0 && (bewaking.verzadigd || buitenBereik)) {
            if (teVeel <= BezettingZoekGrens)
                gevonden = static_cast<std::int32_t>(std::max<long long>(teVeel, n + 1));
            break;
        }
    }
    proef.ZetPersonen(verdieping, huidig);
    return gevonden;
}
