// The report's appendix seam: whatever draws the pictures, the report places them after its
// last section, scenario by scenario, each below its caption and within the page, and the
// pages before the appendix stay exactly as without it.
#include "report/Rapport.h"
#include "report/RapportBijlage.h"
#include "report/RapportBouwen.h"
#include "calc/AlleScenarios.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "printing/PrintJob.h"
#include "support/Paginadump.h"
#include "support/TestPlatform.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Two pictures per scenario: a tall one with a caption and one that carries its own title.
class TProefBijlage : public IRapportBijlage {
public:
    void Figuren(int scenario, double breedteCm, double hoogteCm,
                 const std::function<void(const TRapportFiguur&)>& figuur) override {
        gevraagd.push_back({scenario, breedteCm, hoogteCm});
        figuur({QStringLiteral("Doorsnede %1").arg(scenario), Beeld(scenario, 'a'), 18.0, hoogteCm});
        figuur({QString(), Beeld(scenario, 'b'), 18.0, 9.0});
    }
    // A picture that says which it is.
    static std::shared_ptr<const TVectorbeeld> Beeld(int scenario, char wat) {
        auto beeld = std::make_shared<TVectorbeeld>(QSize(100, 50));
        QPainter painter(beeld.get());
        painter.drawRect(0, 0, 99, 49);
        painter.drawText(QPointF(10, 30), QString::number(scenario) + QLatin1Char(wat));
        return beeld;
    }
    struct TVraag {
        int scenario;
        double breedteCm, hoogteCm;
    };
    std::vector<TVraag> gevraagd;
};

struct TOpgemaakt {
    TOpnameUitvoer uitvoer{TApparaat::A4(300)};
    int onderrand = 0;
};

void Maak(TProject& project, IRapportBijlage* bijlage, TOpgemaakt& uit) {
    uit.onderrand = BouwRapport(project, uit.uitvoer,
                                {std::string(), QLocale(QLocale::Dutch, QLocale::Netherlands), bijlage})
                        .onderrand;
}

} // namespace

TEST(RapportBijlage, AfterTheLastSectionScenarioByScenarioWithinThePage) {
    MetTestPlatform platform;
    TProject project;
    project.Bevestig(rekenmethode::Bbl, 2, 4);
    TGebouw& gebouw = project.Gebouw();
    gebouw.DupliceerScenario(0).SetNaam("Tweede");
    gebouw.Scenario(0).Trappenhuis(0).Verdieping(2).SetAantPers(80);
    BerekenAlleScenarios(project, TTijdstapDetail::AlleenAantal);

    TOpgemaakt zonder, met;
    Maak(project, nullptr, zonder);
    TProefBijlage bijlage;
    Maak(project, &bijlage, met);

    const auto& voor = zonder.uitvoer.Paginas();
    const auto& na = met.uitvoer.Paginas();
    ASSERT_GT(na.size(), voor.size());
    // Byte for byte the same display lists up to the appendix.
    std::vector<std::unique_ptr<TPagina>> begin;
    for (size_t p = 0; p < voor.size(); ++p) {
        begin.push_back(std::make_unique<TPagina>(na[p]->DpiY()));
        begin.back()->Voeg(*na[p]);
    }
    EXPECT_EQ(DumpPaginas(begin), DumpPaginas(voor));
    for (size_t p = 0; p < voor.size(); ++p)
        EXPECT_TRUE(na[p]->Figuren().empty());

    ASSERT_EQ(bijlage.gevraagd.size(), 2u);
    EXPECT_EQ(bijlage.gevraagd[0].scenario, 0);
    EXPECT_EQ(bijlage.gevraagd[1].scenario, 1);
    EXPECT_DOUBLE_EQ(bijlage.gevraagd[0].breedteCm, 18.0);

    // The appendix: its title first, each scenario from a new page, every picture under its
    // caption (or a blank line) and inside the printable area, in the order handed over.
    const TApparaat a4 = TApparaat::A4(300);
    std::vector<std::string> volgorde;
    int paginaScenario1 = -1, paginaScenario2 = -1;
    for (size_t p = voor.size(); p < na.size(); ++p) {
        std::vector<TGeplaatsteTekst> teksten;
        std::vector<TGeplaatsteLijn> lijnen;
        std::vector<TGeplaatsteFiguur> figuren;
        LeesPagina(*na[p], &teksten, &lijnen, &figuren);
        // A scenario's caption is the first line of its page's body (below the header rule),
        // the appendix title above the first one apart.
        int kopregel = 0;
        for (const TGeplaatsteLijn& l : lijnen)
            if (l.breedte == 2 && (kopregel == 0 || l.y1 < kopregel))
                kopregel = l.y1;
        for (const TGeplaatsteTekst& kop : teksten) {
            if (!kop.tekst.startsWith(QLatin1String("Scenario: ")))
                continue;
            SCOPED_TRACE(kop.tekst.toStdString());
            for (const TGeplaatsteTekst& t : teksten) {
                if (t.y > kopregel && t.y < kop.y) {
                    EXPECT_EQ(t.tekst, QLatin1String("BIJLAGE: VERLOOP PER TRAPPENHUIS"))
                        << "above the caption on page " << p + 1;
                }
            }
            for (const TGeplaatsteFiguur& f : figuren)
                EXPECT_GT(f.y, kop.y) << "a picture above the caption on page " << p + 1;
        }
        for (const TGeplaatsteTekst& t : teksten) {
            if (t.tekst == QLatin1String("BIJLAGE: VERLOOP PER TRAPPENHUIS")) {
                EXPECT_EQ(p, voor.size());
                EXPECT_TRUE(t.letter.vet);
                EXPECT_EQ(t.letter.grootte, 11.0);
            }
            if (t.tekst == QLatin1String("Scenario: Scenario 1"))
                paginaScenario1 = static_cast<int>(p);
            if (t.tekst == QLatin1String("Scenario: Tweede"))
                paginaScenario2 = static_cast<int>(p);
        }
        for (const TGeplaatsteFiguur& f : figuren) {
            ASSERT_NE(f.beeld, nullptr);
            volgorde.push_back(f.beeld->Teksten().join(QString()).toStdString());
            EXPECT_GE(f.x, 0);
            EXPECT_LE(f.x + f.breedte, a4.breedte);
            EXPECT_LE(f.y + f.hoogte, met.onderrand) << "page " << p + 1;
            EXPECT_EQ(f.breedte, a4.CmNaarX(18.0));
            // The caption of the first picture sits above it.
            if (f.beeld->Teksten().join(QString()).endsWith(QLatin1Char('a'))) {
                const auto bijschrift = std::find_if(teksten.begin(), teksten.end(), [](const TGeplaatsteTekst& t) {
                    return t.tekst.startsWith(QLatin1String("Doorsnede "));
                });
                ASSERT_NE(bijschrift, teksten.end());
                EXPECT_LT(bijschrift->y, f.y);
            }
        }
    }
    EXPECT_EQ(volgorde, (std::vector<std::string>{"0a", "0b", "1a", "1b"}));
    EXPECT_EQ(paginaScenario1, static_cast<int>(voor.size()));
    EXPECT_GT(paginaScenario2, paginaScenario1);
}
