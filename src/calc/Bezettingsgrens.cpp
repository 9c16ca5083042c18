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
    std::int32_t gevonden = -1;
    for (std::int32_t n = 0; n <= BezettingZoekGrens; ++n) {
        proef.ZetPersonen(verdieping, n);
        TWachtrijBewaking bewaking{verdieping, proef.StapGrens()};
        if (!proef.Voldoet(&bewaking)) {
            gevonden = n;
            break;
        }
        // The floor's queue outlasted every step that decides the verdict without deciding
        // anything in them (TWachtrijBewaking): with more persons those steps run the same,
        // the capacity checks before them see the same occupied floors (n is above 0), and
        // the verdict, settled within those steps (TTrappenhuisProef::StapGrens), is the same
        // pass, up to the count at which the stairwell holds too many persons.
        if (n > 0 && bewaking.verzadigd) {
            if (teVeel <= BezettingZoekGrens)
                gevonden = static_cast<std::int32_t>(std::max<long long>(teVeel, n + 1));
            break;
        }
    }
    proef.ZetPersonen(verdieping, huidig);
    return gevonden;
}
