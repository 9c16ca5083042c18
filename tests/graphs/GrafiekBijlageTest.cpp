// The report's graphs appendix as it lays out its pictures: the building section in as many
// parts as the room needs, then one 2:1 course graph per stairwell, each within the room.
#include "Bouwstenen.h"

#include "graphs/Doorsnede.h"
#include "graphs/GrafiekBijlage.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(GrafiekBijlage, FiguresFitTheRoomInTheirOwnProportions) {
    TGrafiekProject p;
    p.Bereken(TTijdstapDetail::Verloop);
    TGrafiekBijlage bijlage(p.project);
    const TDoorsnede doorsnede(DoorsnedeVan(p.Gebouw(), p.Scenario()), 11);
    constexpr double Breedte = 18.0;
    for (const double hoogte : {25.0, 9.0, 6.0, 3.5}) {
        SCOPED_TRACE(hoogte);
        std::vector<TRapportFiguur> figuren;
        bijlage.Figuren(0, Breedte, hoogte, [&](const TRapportFiguur& f) { figuren.push_back(f); });

        // The expected number of parts comes from asking the section itself, with the room turned
        // from centimetres into whole pixels by rounding down. Figuren gets the same room, so both
        // have to split the section alike at each height.
        const size_t delen =
            doorsnede
                .Delen(QSize(static_cast<int>(std::floor(Breedte * TGrafiekBijlage::PixelsPerCm)),
                             static_cast<int>(std::floor(hoogte * TGrafiekBijlage::PixelsPerCm))))
                .size();
        // The loops below index figuren by delen, so a wrong count has to stop the test here.
        ASSERT_EQ(figuren.size(), delen + 2) << "the section's parts, then both stairwells";
        for (size_t i = 0; i < figuren.size(); ++i) {
            SCOPED_TRACE(i);
            const TRapportFiguur& f = figuren[i];
            ASSERT_NE(f.beeld, nullptr);
            EXPECT_GT(f.breedteCm, 0.0);
            // The 1e-9 leaves room for floating-point rounding when a picture fills the whole
            // width or height.
            EXPECT_LE(f.breedteCm, Breedte + 1e-9);
            EXPECT_LE(f.hoogteCm, hoogte + 1e-9);
            const QSize beeld = f.beeld->Grootte();
            EXPECT_NEAR(f.breedteCm / f.hoogteCm, double(beeld.width()) / beeld.height(), 0.01)
                << "drawn in the picture's own proportions";
        }
        for (size_t d = 0; d < delen; ++d)
            EXPECT_EQ(figuren[d].bijschrift,
                      delen == 1 ? QStringLiteral("Doorsnede van het gebouw")
                                 : QStringLiteral("Doorsnede van het gebouw, deel %1 van %2")
                                       .arg(d + 1)
                                       .arg(delen));
        for (size_t g = delen; g < figuren.size(); ++g) {
            const TRapportFiguur& f = figuren[g];
            EXPECT_TRUE(f.bijschrift.isEmpty()) << "a calculated graph carries its own title";
            // The cap of 9 cm is half the width of 18 cm, so a 2:1 graph never gets too wide. A
            // room 25 cm high gives 18 by 9, one of 6 cm gives 12 by 6 and one of 3.5 cm gives 7
            // by 3.5.
            EXPECT_DOUBLE_EQ(f.hoogteCm, std::min(hoogte, 9.0));
            EXPECT_DOUBLE_EQ(f.breedteCm, 2 * f.hoogteCm) << "the course graph is 2:1";
        }
    }
}
