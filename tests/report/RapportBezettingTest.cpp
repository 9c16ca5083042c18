// The report's section "MAXIMALE BEZETTING": only when asked for, after "SCENARIOS EN
// RESULTATEN" and before the appendix, per scenario the same tables as the results view, and
// the governing maxima over all scenarios; the pages before it stay exactly as without it.
#include "report/BezettingTabellen.h"
#include "report/Rapport.h"
#include "report/RapportBouwen.h"
#include "report/RapportBijlage.h"
#include "calc/AlleScenarios.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "printing/PrintJob.h"
#include "support/Paginadump.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace {

// One picture per scenario, to show where the appendix goes.
class TKleineBijlage : public IRapportBijlage {
public:
    void Figuren(int, double, double hoogteCm, const std::function<void(const TRapportFiguur&)>& figuur) override {
        figuur({QStringLiteral("Figuur"), std::make_shared<TVectorbeeld>(QSize(10, 10)), 5.0, std::min(hoogteCm, 5.0)});
    }
};

struct TOpgemaakt {
    TOpnameUitvoer uitvoer{TApparaat::A4(300)};
    // Every text of every page, one per line, with the page it is on.
    std::vector<std::pair<int, QString>> teksten;
    int Pagina(const QString& tekst) const {
        for (const auto& [pagina, t] : teksten)
            if (t == tekst)
                return pagina;
        return -1;
    }
    QString Alles() const {
        QStringList regels;
        for (const auto& pt : teksten)
            regels << pt.second;
        return regels.join(u'\n');
    }
};

void Maak(TProject& project, bool bezetting, IRapportBijlage* bijlage, TOpgemaakt& uit) {
    BouwRapport(project, uit.uitvoer,
                {std::string(), QLocale(QLocale::Dutch, QLocale::Netherlands), bijlage, bezetting});
    const auto& paginas = uit.uitvoer.Paginas();
    for (size_t p = 0; p < paginas.size(); ++p)
        for (const TGeplaatsteTekst& t : TekstenVan(*paginas[p]))
            uit.teksten.emplace_back(static_cast<int>(p), t.tekst);
}

// Two stairwells of four layers under the building regulation; the first scenario has its
// third floor on fire, the second ("Zonder brand") no threat. The second stairwell holds
// persons on its first floor only.
void Vul(TProject& project) {
    project.Bevestig(rekenmethode::Bbl, 2, 4);
    TGebouw& gebouw = project.Gebouw();
    for (int t = 0; t < 2; ++t)
        for (int v = 1; v < 4; ++v) {
            gebouw.Scenario(0).Trappenhuis(t).Verdieping(v).SetAantPers(t == 0 ? 40 + 10 * v : v == 1 ? 30 : 0);
            gebouw.Scenario(0).Trappenhuis(t).Verdieping(v).SetStatus(v == 3 ? status::Bedreigd : status::Geen);
        }
    TScenario& zonder = gebouw.DupliceerScenario(0);
    zonder.SetNaam("Zonder brand");
    for (int t = 0; t < 2; ++t)
        zonder.Trappenhuis(t).Verdieping(3).SetStatus(status::Geen);
}

} // namespace

TEST(RapportBezetting, AlleenOpVerzoekNaDeResultatenEnVoorDeBijlage) {
    MetTestPlatform platform;
    TProject project;
    Vul(project);
    BerekenAlleScenarios(project, TTijdstapDetail::AlleenAantal);
    TKleineBijlage bijlage;

    TOpgemaakt zonder, met;
    Maak(project, false, &bijlage, zonder);
    Maak(project, true, &bijlage, met);
    EXPECT_EQ(zonder.Pagina(QString::fromUtf8(BezettingTitel)), -1);

    const int resultaten = met.Pagina(QStringLiteral("SCENARIOS EN RESULTATEN"));
    const int sectie = met.Pagina(QString::fromUtf8(BezettingTitel));
    const int appendix = met.Pagina(QString::fromUtf8(BijlageTitel));
    ASSERT_GE(resultaten, 0);
    EXPECT_GT(sectie, resultaten);
    EXPECT_GT(appendix, sectie);
    // Byte for byte the same pages up to the section.
    const auto& voor = zonder.uitvoer.Paginas();
    const auto& na = met.uitvoer.Paginas();
    const int zonderBijlage = zonder.Pagina(QString::fromUtf8(BijlageTitel));
    ASSERT_EQ(zonderBijlage, sectie) << "the section takes the appendix's first page";
    std::vector<std::unique_ptr<TPagina>> begin, beginZonder;
    for (int p = 0; p < sectie; ++p) {
        begin.push_back(std::make_unique<TPagina>(na[static_cast<size_t>(p)]->DpiY()));
        begin.back()->Voeg(*na[static_cast<size_t>(p)]);
        beginZonder.push_back(std::make_unique<TPagina>(voor[static_cast<size_t>(p)]->DpiY()));
        beginZonder.back()->Voeg(*voor[static_cast<size_t>(p)]);
    }
    EXPECT_EQ(DumpPaginas(begin), DumpPaginas(beginZonder));
}

TEST(RapportBezetting, DezelfdeTabellenAlsHetVenster) {
    MetTestPlatform platform;
    TProject project;
    Vul(project);
    // A flight that holds nobody on the second floor of the second stairwell: the calculation
    // refuses a scenario with persons above it, and the other scenarios can put nobody there.
    TScenario& onberekenbaar = project.Gebouw().DupliceerScenario(0);
    onberekenbaar.SetNaam("Onberekenbaar");
    onberekenbaar.Trappenhuis(1).Verdieping(3).SetAantPers(10);
    project.Gebouw().TrappenhuisDefinitie(1).Verdieping(2).SetOppMiddenBordes(0);
    project.Gebouw().TrappenhuisDefinitie(1).Verdieping(2).SetAantalTreden(1);
    BerekenAlleScenarios(project, TTijdstapDetail::AlleenAantal, [](TScenario&, const ERekenFout&) {});
    TOpgemaakt met;
    Maak(project, true, nullptr, met);
    // Lines of a wrapped cell read on as one text.
    const QString alles = met.Alles().replace(u'\n', u' ');

    std::vector<TBezettingsAnalyse> analyses;
    for (int s = 0; s < project.Gebouw().AantalScenarios(); ++s) {
        analyses.push_back(AnalyseerBezetting(project, s));
        const TBezettingsAnalyse& analyse = analyses.back();
        SCOPED_TRACE(project.Gebouw().Scenario(s).Naam());
        if (!analyse.reden.empty()) {
            EXPECT_TRUE(alles.contains(QStringLiteral("Niet te berekenen: ") + QString::fromStdString(analyse.reden)));
            continue;
        }
        EXPECT_TRUE(alles.contains(QString::fromStdString(ReserveTekst(analyse))));
        // Every row, its cells side by side, in the order of the rows.
        qsizetype vanaf = alles.indexOf(QStringLiteral("Scenario: ") + QString::fromStdString(project.Gebouw().Scenario(s).Naam()),
                                        alles.indexOf(QString::fromUtf8(BezettingTitel)));
        ASSERT_GE(vanaf, 0);
        const std::vector<TBezettingRij> rijen = MaximaleBezettingRijen(project.Gebouw(), analyse);
        ASSERT_EQ(rijen.size(), 9u) << "three floors of two stairwells and their totals";
        for (const TBezettingRij& rij : rijen) {
            QStringList cellen = rij.cellen;
            cellen.removeAll(QString());
            const qsizetype plek = alles.indexOf(cellen.join(u' '), vanaf);
            ASSERT_GE(plek, 0) << cellen.join(u'|').toStdString();
            vanaf = plek + 1;
        }
    }
    ASSERT_EQ(analyses.size(), 3u);
    EXPECT_FALSE(analyses[2].reden.empty()) << "the third scenario cannot be calculated";
    const qsizetype maatgevend = alles.indexOf(QStringLiteral("Maatgevend over alle scenario's"));
    ASSERT_GE(maatgevend, 0);
    for (const TBezettingRij& rij : MaatgevendRijen(project.Gebouw(), Maatgevend(analyses)))
        EXPECT_GE(alles.indexOf(rij.cellen.join(u' '), maatgevend), 0) << rij.cellen.join(u'|').toStdString();
}
