#include "Bouwstenen.h"

#include "graphs/Doorsnede.h"
#include "graphs/Weergave.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

// The texts a painter wrote, read back from the SVG it wrote them into.
std::vector<QString> TekstenIn(const QByteArray& svg) {
    std::vector<QString> teksten;
    QXmlStreamReader lezer(svg);
    while (!lezer.atEnd()) {
        if (lezer.readNext() == QXmlStreamReader::StartElement && lezer.name() == QLatin1String("text"))
            teksten.push_back(lezer.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    EXPECT_FALSE(lezer.hasError()) << lezer.errorString().toStdString();
    return teksten;
}

// Where each text starts: its baseline's left end, as the SVG a painter wrote gives it.
std::vector<std::pair<QString, QPointF>> TekstplaatsenIn(const QByteArray& svg) {
    std::vector<std::pair<QString, QPointF>> plaatsen;
    QXmlStreamReader lezer(svg);
    while (!lezer.atEnd()) {
        if (lezer.readNext() != QXmlStreamReader::StartElement || lezer.name() != QLatin1String("text"))
            continue;
        const QPointF plaats(lezer.attributes().value(QLatin1String("x")).toDouble(),
                             lezer.attributes().value(QLatin1String("y")).toDouble());
        plaatsen.emplace_back(lezer.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(), plaats);
    }
    return plaatsen;
}

} // namespace

// A threatened floor that waits too long, an influenced one within its limit, a threatened
// one that passes and a floor that is not judged: each looks as the legend says, in the data
// the painter uses and in the picture it paints.
TEST(Doorsnede, ColoursAndTextsOfEachKindOfFloor) {
    TGrafiekProject p;
    p.Bereken(TTijdstapDetail::Verloop);
    const TDoorsnedeGegevens g = DoorsnedeVan(p.Gebouw(), p.Scenario());
    ASSERT_TRUE(g.berekend);
    const int wachttijdWest3 = p.Scenario().Trappenhuis(0).Verdieping(3).ResWachttijd();
    ASSERT_GT(wachttijdWest3, 3) << "the fixture's threatened floor must fail";

    struct TVerwacht {
        const char* wat;
        int trappenhuis, verdieping;
        QColor vulling, band;
        QStringList regels;
    };
    const QString wachtWest3 = QStringLiteral("wacht ") + QString::fromStdString(TijdTekst(wachttijdWest3));
    const QString wachtWest4 = QStringLiteral("wacht ") +
                               QString::fromStdString(TijdTekst(p.Scenario().Trappenhuis(0).Verdieping(4).ResWachttijd()));
    const QString wachtOost3 = QStringLiteral("wacht ") +
                               QString::fromStdString(TijdTekst(p.Scenario().Trappenhuis(1).Verdieping(3).ResWachttijd()));
    const QString wachtWest1 = QStringLiteral("wacht ") +
                               QString::fromStdString(TijdTekst(p.Scenario().Trappenhuis(0).Verdieping(1).ResWachttijd()));
    const std::vector<TVerwacht> gevallen{
        {"threatened, fails", 0, 3, OordeelVulling(voldoet::Nee), StatusKleur(status::Bedreigd),
         {"200 pers.", wachtWest3, "Bedreigd: Nee"}},
        {"influenced, passes", 0, 4, OordeelVulling(voldoet::Ja), StatusKleur(status::Beinvloed),
         {"40 pers.", wachtWest4, "Beïnvloed: Ja"}},
        {"threatened, passes", 1, 3, OordeelVulling(voldoet::Ja), StatusKleur(status::Bedreigd),
         {"20 pers.", wachtOost3, "Bedreigd: Ja"}},
        {"not judged", 0, 1, OordeelVulling(voldoet::NietBeoordeeld), QColor(Qt::transparent),
         {"60 pers.", wachtWest1, ""}},
    };
    // Three distinct fills and two distinct bands, or the legend would not tell them apart.
    EXPECT_EQ((std::set<QRgb>{OordeelVulling(voldoet::Ja).rgb(), OordeelVulling(voldoet::Nee).rgb(),
                              OordeelVulling(voldoet::NietBeoordeeld).rgb()}.size()), 3u);
    EXPECT_NE(StatusKleur(status::Bedreigd), StatusKleur(status::Beinvloed));

    const TDoorsnede doorsnede(g, 11);
    QImage beeld(doorsnede.Grootte(doorsnede.Geheel()), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter painter(&beeld);
        doorsnede.Teken(painter, doorsnede.Geheel());
    }
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(beeld.size());
        QPainter painter(&generator);
        doorsnede.Teken(painter, doorsnede.Geheel());
    }
    const std::vector<QString> teksten = TekstenIn(svg.data());

    for (const TVerwacht& v : gevallen) {
        SCOPED_TRACE(v.wat);
        const TCelWeergave w = CelWeergave(g, v.trappenhuis, v.verdieping);
        EXPECT_EQ(w.vulling, v.vulling);
        EXPECT_EQ(w.band.alpha() == 0, v.band.alpha() == 0);
        if (v.band.alpha() > 0) {
            EXPECT_EQ(w.band, v.band);
        }
        EXPECT_EQ(w.regels, v.regels);

        // The painted cell: its band at the left edge, its fill at the right, where no text is.
        const int rij = doorsnede.Gegevens().AantalVerdiepingen() - 1 - v.verdieping;
        const QRect cel(doorsnede.KopBreedte() + v.trappenhuis * doorsnede.CelBreedte(),
                        doorsnede.KopHoogte() + rij * doorsnede.CelHoogte(), doorsnede.CelBreedte(),
                        doorsnede.CelHoogte());
        EXPECT_EQ(QColor(beeld.pixel(cel.right() - 3, cel.bottom() - 3)), v.vulling);
        EXPECT_EQ(QColor(beeld.pixel(cel.left() + 3, cel.bottom() - 1)),
                  v.band.alpha() > 0 ? v.band : v.vulling);
        for (const QString& regel : v.regels) {
            if (!regel.isEmpty()) {
                EXPECT_NE(std::find(teksten.begin(), teksten.end(), regel), teksten.end()) << regel.toStdString();
            }
        }
    }
    // Headers, footers and legend: names, evacuation times and the meaning of every colour.
    for (const char* tekst : {"West", "Oost", "Verdieping 3", "Begane grond", "Ontruimingstijd", "Voldoet?",
                              "Voldoet", "Voldoet niet", "Niet getoetst", "Bedreigd", "Beïnvloed"})
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), QString::fromUtf8(tekst)), teksten.end()) << tekst;
    const QString ontruiming = QString::fromStdString(TijdTekst(p.Scenario().Trappenhuis(0).Ontruimingstijd()));
    EXPECT_NE(std::find(teksten.begin(), teksten.end(), ontruiming), teksten.end());
}

// Under an evacuation-time test the floors are not judged; the stairwell's footer carries the
// verdict with its maximum.
TEST(Doorsnede, FooterCarriesTheEvacuationVerdict) {
    TGrafiekProject p;
    for (int t = 0; t < 2; ++t)
        for (int v = 0; v < 5; ++v)
            p.Scenario().Trappenhuis(t).Verdieping(v).SetStatus(status::Geen);
    p.Bereken(TTijdstapDetail::AlleenAantal);
    const TDoorsnedeGegevens g = DoorsnedeVan(p.Gebouw(), p.Scenario());
    const TCelWeergave voet = VoetWeergave(g, 0);
    EXPECT_EQ(voet.vulling, OordeelVulling(voldoet::Ja));
    EXPECT_EQ(voet.regels, (QStringList{QString::fromStdString(TijdTekst(p.Scenario().Trappenhuis(0).Ontruimingstijd())),
                                        QStringLiteral("Ja (max. 15:00)")}));
    EXPECT_EQ(CelWeergave(g, 0, 3).vulling, OordeelVulling(voldoet::NietBeoordeeld));

    // Not calculated: no verdict anywhere, no waiting times.
    TGrafiekProject nieuw;
    const TDoorsnedeGegevens leeg = DoorsnedeVan(nieuw.Gebouw(), nieuw.Scenario());
    EXPECT_FALSE(leeg.berekend);
    EXPECT_EQ(CelWeergave(leeg, 0, 3).regels, (QStringList{"200 pers.", "wacht –", "Bedreigd"}));
    EXPECT_EQ(VoetWeergave(leeg, 0).regels, (QStringList{"–", "n.v.t."}));
}

// 100 stairwells by 100 layers split into parts that each fit the room given and together hold
// every cell exactly once; the footers come with the ground floor.
TEST(Doorsnede, PartsCoverTheLargestBuildingOnce) {
    MetTestPlatform platform;
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 100, 100);
    const TDoorsnede doorsnede(DoorsnedeVan(project.Gebouw(), project.Gebouw().Scenario(0)), 11);
    const QSize ruimte(800, 1000);
    const std::vector<TDoorsnede::TDeel> delen = doorsnede.Delen(ruimte);
    std::vector<int> gezien(100 * 100, 0);
    for (const TDoorsnede::TDeel& deel : delen) {
        const QSize grootte = doorsnede.Grootte(deel);
        EXPECT_LE(grootte.width(), ruimte.width());
        EXPECT_LE(grootte.height(), ruimte.height());
        for (int t = deel.eersteTrappenhuis; t < deel.eersteTrappenhuis + deel.aantalTrappenhuizen; ++t)
            for (int r = deel.eersteRij; r < deel.eersteRij + deel.aantalRijen; ++r)
                ++gezien[static_cast<size_t>(t * 100 + r)];
    }
    EXPECT_TRUE(std::all_of(gezien.begin(), gezien.end(), [](int n) { return n == 1; }));
    EXPECT_GT(delen.size(), 1u);
}

// Each part is painted within the size it claims, its legend (below the footers, when the part
// has them) included; each legend swatch carries the status colour its text names.
TEST(Doorsnede, EveryPartIsPaintedWithinItsSizeAndTheLegendNamesItsColours) {
    TGrafiekProject p;
    p.Bereken(TTijdstapDetail::Verloop);
    const TDoorsnede doorsnede(DoorsnedeVan(p.Gebouw(), p.Scenario()), 11);
    // Rows for two floors at most: parts without the footers and the last one with them.
    std::vector<TDoorsnede::TDeel> delen = doorsnede.Delen(
        QSize(2000, doorsnede.KopHoogte() + 2 * doorsnede.CelHoogte() + doorsnede.VoetHoogte() +
                        doorsnede.LegendaHoogte() + 1));
    ASSERT_EQ(delen.size(), 3u);
    delen.push_back(doorsnede.Geheel());
    const QColor leeg(1, 254, 253); // a colour the section never paints
    const int rand = 40;
    for (const TDoorsnede::TDeel& deel : delen) {
        SCOPED_TRACE(deel.eersteRij);
        const QSize grootte = doorsnede.Grootte(deel);
        QImage beeld(grootte + QSize(rand, rand), QImage::Format_RGB32);
        beeld.fill(leeg);
        {
            QPainter painter(&beeld);
            doorsnede.Teken(painter, deel);
        }
        int buiten = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if ((x >= grootte.width() || y >= grootte.height()) && QColor(beeld.pixel(x, y)) != leeg)
                    ++buiten;
        EXPECT_EQ(buiten, 0) << "pixels painted outside the part's size";
        bool legendaBinnen = false;
        for (int y = grootte.height() - doorsnede.LegendaHoogte(); y < grootte.height(); ++y)
            for (int x = 0; x < grootte.width(); ++x)
                legendaBinnen = legendaBinnen || QColor(beeld.pixel(x, y)) != leeg;
        EXPECT_TRUE(legendaBinnen) << "the legend's last row lies inside";

        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        {
            QSvgGenerator generator;
            generator.setOutputDevice(&svg);
            generator.setSize(grootte);
            QPainter painter(&generator);
            doorsnede.Teken(painter, deel);
        }
        const auto plaatsen = TekstplaatsenIn(svg.data());
        const std::pair<const char*, std::uint8_t> statussen[] = {{"Bedreigd", status::Bedreigd},
                                                                  {"Beïnvloed", status::Beinvloed}};
        for (const auto& [naam, eigen] : statussen) {
            SCOPED_TRACE(naam);
            const auto tekst = std::find_if(plaatsen.begin(), plaatsen.end(), [naam = naam](const auto& t) {
                return t.first == QString::fromUtf8(naam);
            });
            ASSERT_NE(tekst, plaatsen.end());
            // Leftwards from the text along the swatch: the gap, then the swatch up to the gap
            // before it.
            const int y = static_cast<int>(tekst->second.y()) - 4;
            int x = static_cast<int>(tekst->second.x()) - 3;
            while (x > 0 && QColor(beeld.pixel(x, y)) == leeg)
                --x;
            std::set<QRgb> staal;
            for (; x > 0 && QColor(beeld.pixel(x, y)) != leeg; --x)
                staal.insert(beeld.pixel(x, y) | 0xFF000000u);
            const std::uint8_t ander = eigen == status::Bedreigd ? status::Beinvloed : status::Bedreigd;
            EXPECT_TRUE(staal.count(StatusKleur(eigen).rgb())) << "the swatch shows its own status colour";
            EXPECT_FALSE(staal.count(StatusKleur(ander).rgb()));
        }
    }
}
