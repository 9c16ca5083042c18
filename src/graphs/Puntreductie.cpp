/*
 * Thins a series column by column, remembering indices instead of values so that the kept points
 * stay in their original order and at their own x.
 */
#include "graphs/Puntreductie.h"

#include <algorithm>

std::vector<QPointF> ReduceerPunten(const std::int32_t* waarden, int aantal, int kolommen,
                                    double xPerIndex) {
    std::vector<QPointF> punten;
    if (aantal <= 0)
        return punten;
    kolommen = std::max(kolommen, 1);
    auto punt = [&](int i) { return QPointF(i * xPerIndex, waarden[i]); };
    if (aantal <= 4 * kolommen) {
        punten.reserve(static_cast<size_t>(aantal));
        for (int i = 0; i < aantal; ++i)
            punten.push_back(punt(i));
        return punten;
    }
    punten.reserve(static_cast<size_t>(4 * kolommen));
    for (int k = 0; k < kolommen; ++k) {
        // Index i lies in column floor(i * kolommen / aantal): column k holds [begin, eind).
        const auto grens = [&](long long kolom) {
            // Division rounded up gives the first index of a column: 9 steps over 2 columns split
            // at (9 + 1) / 2 = 5, into 0 to 4 and 5 to 8. The long long parameter keeps the
            // product from overflowing.
            return static_cast<int>((kolom * aantal + kolommen - 1) / kolommen);
        };
        const int begin = grens(k);
        const int eind = grens(k + 1);
        if (begin >= eind)
            continue;
        int laag = begin, hoog = begin;
        for (int i = begin + 1; i < eind; ++i) {
            if (waarden[i] < waarden[laag])
                laag = i;
            if (waarden[i] > waarden[hoog])
                hoog = i;
        }
        // These indices ascend, so comparing with the previous one removes the duplicates; a
        // constant column leaves its first and last step.
        int gekozen[4] = {begin, std::min(laag, hoog), std::max(laag, hoog), eind - 1};
        int vorige = -1;
        for (int i : gekozen) {
            if (i == vorige)
                continue;
            punten.push_back(punt(i));
            vorige = i;
        }
    }
    return punten;
}
