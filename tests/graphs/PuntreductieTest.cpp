#include "graphs/Puntreductie.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace {

struct TGeval {
    const char* naam;
    std::vector<std::int32_t> waarden;
};

std::vector<TGeval> Gevallen() {
    std::mt19937 bron(14);
    std::vector<TGeval> gevallen;
    // A course as long as the largest building's: a random walk.
    std::vector<std::int32_t> wandeling(41246);
    std::int32_t w = 5000;
    for (auto& x : wandeling)
        x = w += static_cast<std::int32_t>(bron() % 41) - 20;
    gevallen.push_back({"random walk", wandeling});
    // Single steps far from their neighbours: the peaks a naive thinning loses.
    std::vector<std::int32_t> pieken(10000, 100);
    for (int i = 0; i < 60; ++i)
        pieken[bron() % pieken.size()] = (i % 2 == 0) ? 100 + static_cast<std::int32_t>(bron() % 900) + 1
                                                     : static_cast<std::int32_t>(bron() % 99);
    gevallen.push_back({"isolated peaks and troughs", pieken});
    std::vector<std::int32_t> dalend(5000);
    for (size_t i = 0; i < dalend.size(); ++i)
        dalend[i] = static_cast<std::int32_t>(5000 - i);
    gevallen.push_back({"steadily falling", dalend});
    gevallen.push_back({"constant", std::vector<std::int32_t>(3000, 7)});
    gevallen.push_back({"shorter than four per column", {3, 1, 4, 1, 5, 9, 2, 6}});
    return gevallen;
}

} // namespace

// Whatever the series and the width, each pixel column of the thinned line spans exactly the
// values of the original in that column: every peak and trough stays, nothing is invented.
TEST(Puntreductie, EveryColumnKeepsItsExtremes) {
    const double xPerIndex = 0.5;
    for (const TGeval& geval : Gevallen()) {
        const int n = static_cast<int>(geval.waarden.size());
        for (int kolommen : {1, 7, 300, 1000}) {
            SCOPED_TRACE(testing::Message() << geval.naam << ", " << kolommen << " columns");
            const std::vector<QPointF> punten = ReduceerPunten(geval.waarden.data(), n, kolommen, xPerIndex);
            if (n <= 4 * kolommen) {
                ASSERT_EQ(static_cast<int>(punten.size()), n);
            } else {
                ASSERT_LE(static_cast<int>(punten.size()), 4 * kolommen);
            }
            // Points of the original, in order, the first and the last among them.
            std::vector<int> indices;
            for (const QPointF& p : punten) {
                const int i = static_cast<int>(std::lround(p.x() / xPerIndex));
                ASSERT_DOUBLE_EQ(p.x(), i * xPerIndex);
                ASSERT_EQ(p.y(), geval.waarden[static_cast<size_t>(i)]);
                if (!indices.empty()) {
                    ASSERT_GT(i, indices.back());
                }
                indices.push_back(i);
            }
            EXPECT_EQ(indices.front(), 0);
            EXPECT_EQ(indices.back(), n - 1);
            // Pixel column c shows the indices with c = floor(i * kolommen / n).
            std::vector<std::int32_t> laag(static_cast<size_t>(kolommen), INT32_MAX), hoog(static_cast<size_t>(kolommen), INT32_MIN);
            std::vector<std::int32_t> laagDun = laag, hoogDun = hoog;
            for (int i = 0; i < n; ++i) {
                const size_t c = static_cast<size_t>(static_cast<long long>(i) * kolommen / n);
                laag[c] = std::min(laag[c], geval.waarden[static_cast<size_t>(i)]);
                hoog[c] = std::max(hoog[c], geval.waarden[static_cast<size_t>(i)]);
            }
            for (int i : indices) {
                const size_t c = static_cast<size_t>(static_cast<long long>(i) * kolommen / n);
                laagDun[c] = std::min(laagDun[c], geval.waarden[static_cast<size_t>(i)]);
                hoogDun[c] = std::max(hoogDun[c], geval.waarden[static_cast<size_t>(i)]);
            }
            EXPECT_EQ(laagDun, laag);
            EXPECT_EQ(hoogDun, hoog);
        }
    }
}
