#include "calc/Bezettingsgrens.h"

#include "calc/MaximaleBezetting.h"
#include "calc/Rekenhart.h"
#include "calc/TrappenhuisProef.h"

#include <algorithm>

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
