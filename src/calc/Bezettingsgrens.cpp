#include "calc/Bezettingsgrens.h"

#include "calc/MaximaleBezetting.h"
#include "calc/TrappenhuisProef.h"

std::int32_t KleinsteFalendeAantal(TTrappenhuisProef& proef, int verdieping) {
    const std::int32_t huidig = proef.Personen(verdieping);
    std::int32_t gevonden = -1;
    for (std::int32_t n = 0; n <= BezettingZoekGrens; ++n) {
        proef.ZetPersonen(verdieping, n);
        if (!proef.Voldoet()) {
            gevonden = n;
            break;
        }
    }
    proef.ZetPersonen(verdieping, huidig);
    return gevonden;
}
