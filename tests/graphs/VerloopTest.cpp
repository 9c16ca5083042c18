#include "Bouwstenen.h"

#include "calc/Tussenresultaten.h"
#include "graphs/Verloopgegevens.h"
#include "graphs/Verloopgrafiek.h"

#include <QChart>
#include <QLineSeries>

#include <map>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Velden(const std::string& regel) {
    std::vector<std::string> velden;
    std::stringstream in(regel);
    std::string veld;
    while (std::getline(in, veld, ';'))
        velden.push_back(veld);
    return velden;
}

// What the exported CSV file says of one stairwell: per step the persons waiting on all
// floors, on the landings and flights (and the ground floor's area), outside, and the waiting
// persons of each floor by name.
struct TCsvTrappenhuis {
    std::vector<long> wachtend, binnen, buiten;
    std::map<std::string, std::vector<long>> perVerdieping;
};

std::map<std::string, TCsvTrappenhuis> LeesCsv(const std::string& csv) {
    std::map<std::string, TCsvTrappenhuis> uit;
    TCsvTrappenhuis* huidig = nullptr;
    std::stringstream in(csv);
    std::string regel;
    auto telOp = [](std::vector<long>& som, const std::vector<std::string>& velden) {
        som.resize(velden.size() - 4, 0);
        for (size_t k = 4; k < velden.size(); ++k)
            som[k - 4] += std::stol(velden[k]);
    };
    while (std::getline(in, regel)) {
        if (!regel.empty() && regel.back() == '\r')
            regel.pop_back();
        if (regel.rfind("Trappenhuis: ", 0) == 0) {
            huidig = &uit[regel.substr(13)];
            continue;
        }
        const std::vector<std::string> velden = Velden(regel);
        if (!huidig || velden.size() < 5)
            continue;
        const std::string& wat = velden[1];
        if (wat == "Personen voor trappenhuis") {
            telOp(huidig->wachtend, velden);
            telOp(huidig->perVerdieping[velden[0]], velden);
        } else if (wat == "Personen op bovenbordes" || wat == "Personen op onderste vloer trappenhuis" ||
                   wat == "Personen op trap en middenbordes") {
            telOp(huidig->binnen, velden);
        } else if (wat == "Personen buiten") {
            telOp(huidig->buiten, velden);
        }
    }
    return uit;
}

std::vector<long> Lang(const std::vector<std::int32_t>& reeks) {
    return std::vector<long>(reeks.begin(), reeks.end());
}

// The y values of a chart series whose x is in minutes, per step.
std::vector<long> ReeksVan(QChart& grafiek, const char* naam) {
    for (QAbstractSeries* s : grafiek.series())
        if (s->name() == QString::fromUtf8(naam)) {
            std::vector<long> waarden;
            for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
                EXPECT_DOUBLE_EQ(p.x(), waarden.size() * 0.5) << naam;
                waarden.push_back(static_cast<long>(p.y()));
            }
            return waarden;
        }
    ADD_FAILURE() << "no series " << naam;
    return {};
}

} // namespace

// The graph and the export read the same simulation by different ways: the export every
// stored amount, the graph the course a summary run keeps. Number for number they agree, and
// so do the points of the chart itself.
TEST(Verloop, SeriesEqualTheExportedNumbers) {
    TGrafiekProject p;
    p.Bereken(TTijdstapDetail::Volledig);
    std::ostringstream csv;
    SchrijfTussenresultaten(csv, p.Gebouw(), p.Scenario(), ';');
    const std::map<std::string, TCsvTrappenhuis> export_ = LeesCsv(csv.str());
    ASSERT_EQ(export_.size(), 2u);

    for (TTijdstapDetail detail : {TTijdstapDetail::Volledig, TTijdstapDetail::Verloop}) {
        p.Bereken(detail);
        for (int t = 0; t < 2; ++t) {
            SCOPED_TRACE(testing::Message() << "stairwell " << t << (detail == TTijdstapDetail::Verloop ? " summary" : " full"));
            const TVerloopGegevens g = VerloopGegevensVan(p.Gebouw(), p.Scenario(), t);
            ASSERT_TRUE(g.heeftVerloop);
            const TCsvTrappenhuis& e = export_.at(g.trappenhuis.toStdString());
            EXPECT_EQ(Lang(g.wachtend), e.wachtend);
            EXPECT_EQ(Lang(g.binnen), e.binnen);
            EXPECT_EQ(Lang(g.buiten), e.buiten);
            EXPECT_EQ(g.Stappen() - 1, p.Scenario().Trappenhuis(t).Ontruimingstijd());
            // Each threatened or influenced floor: the export's row up to the step it is
            // empty, and nothing but zeros after it.
            ASSERT_EQ(g.verdiepingen.size(), t == 0 ? 2u : 1u);
            for (const TVerdiepingReeks& v : g.verdiepingen) {
                const std::vector<long>& rij = e.perVerdieping.at(v.naam.toStdString());
                ASSERT_TRUE(v.volledig);
                ASSERT_LE(v.wachtend.size(), rij.size());
                EXPECT_EQ(Lang(v.wachtend), std::vector<long>(rij.begin(), rij.begin() + v.wachtend.size()));
                EXPECT_EQ(v.wachtend.back(), 0);
                EXPECT_EQ(static_cast<int>(v.wachtend.size()) - 1, p.Scenario().Trappenhuis(t).Verdieping(v.verdieping).ResWachttijd());
            }

            // With a column per step the chart keeps every point.
            TGrafiekOpties opties;
            opties.kolommen = g.Stappen();
            std::unique_ptr<QChart> grafiek(MaakVerloopgrafiek(g, opties));
            EXPECT_EQ(ReeksVan(*grafiek, grafiektekst::Wachtend), e.wachtend);
            EXPECT_EQ(ReeksVan(*grafiek, grafiektekst::Binnen), e.binnen);
            EXPECT_EQ(ReeksVan(*grafiek, grafiektekst::Buiten), e.buiten);
        }
    }
}

// The marks are the limits the assessment applied: the threatened floor's 1:30 under NEN
// 6089, the influenced floor's 3:30 with separation Ra, the end of phasing at 1:00; a
// scenario without threat is marked at the stairwell's maximum evacuation time.
TEST(Verloop, MarksAtTheLimitsThatApply) {
    TGrafiekProject p;
    p.Bereken(TTijdstapDetail::Verloop);
    auto marks = [&](int t) {
        std::vector<std::pair<int, std::string>> uit;
        for (const TGrafiekMarkering& m : VerloopGegevensVan(p.Gebouw(), p.Scenario(), t).markeringen)
            uit.emplace_back(m.stap, m.tekst.toStdString());
        return uit;
    };
    using M = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(marks(0), (M{{2, "Einde fasering (1:00)"},
                           {3, "Max. wachttijd bedreigd (1:30)"},
                           {7, "Max. wachttijd beïnvloed, Ra (3:30)"}}));
    EXPECT_EQ(marks(1), (M{{3, "Max. wachttijd bedreigd (1:30)"}}));

    for (int t = 0; t < 2; ++t)
        for (int v = 0; v < 5; ++v)
            p.Scenario().Trappenhuis(t).Verdieping(v).SetStatus(status::Geen);
    p.Scenario().Trappenhuis(0).SetFaseringstijd(0);
    p.Bereken(TTijdstapDetail::Verloop);
    EXPECT_EQ(marks(0), (M{{30, "Max. ontruimingstijd (15:00)"}}));
    EXPECT_TRUE(VerloopGegevensVan(p.Gebouw(), p.Scenario(), 0).verdiepingen.empty());
}

// A run that keeps only the number of steps leaves nothing to draw, and says so.
TEST(Verloop, NoCourseWithoutOne) {
    TGrafiekProject p;
    p.Bereken(TTijdstapDetail::AlleenAantal);
    EXPECT_FALSE(VerloopGegevensVan(p.Gebouw(), p.Scenario(), 0).heeftVerloop);
    EXPECT_FALSE(VerloopGegevensVan(p.Gebouw(), p.Scenario(), 5).heeftVerloop);
}
