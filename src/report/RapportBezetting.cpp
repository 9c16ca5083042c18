// The report's section "MAXIMALE BEZETTING": per scenario the reserve of its occupancy, the
// maximum of every stairwell floor with what limits it, the floor totals and, for a failing
// scenario, the sizes that alone would make it pass; over all scenarios the governing maxima.
#include "report/Rapport.h"

#include "model/Project.h"
#include "model/Scenario.h"
#include "printing/PrintJob.h"
#include "report/BezettingTabellen.h"

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

void TNPRPrint::PrintOccupancyTable(const QStringList& koppen, const std::vector<double>& breedtes,
                                    const std::vector<TBezettingRij>& rijen) {
    const size_t kolommen = breedtes.size();
    auto nieuw = [&](bool vet) {
        NewTable(vet);
        m_table->SetColumnWidths(breedtes);
        m_table->SetAlignments(std::vector<TPrintAlignment>(kolommen, TPrintAlignment::paLeft));
    };
    nieuw(true);
    AddRow(koppen);
    FlushTable();
    // Rows of one kind share a table; a floor total prints bold between them.
    for (size_t i = 0; i < rijen.size();) {
        const bool totaal = rijen[i].totaal;
        nieuw(totaal);
        for (; i < rijen.size() && rijen[i].totaal == totaal; ++i)
            AddRow(rijen[i].cellen);
        WrapWhole();
        FlushTable();
    }
}

void TNPRPrint::PrintMaximumOccupancy() {
    const TGebouw& gebouw = m_project->Gebouw();
    m_job->NewPage();
    PrintSectionTitle(QString::fromUtf8(BezettingTitel));
    std::vector<TBezettingsAnalyse> analyses;
    for (int i = 0; i < gebouw.AantalScenarios(); ++i) {
        analyses.push_back(AnalyseerBezetting(*m_project, i, m_afbreken));
        const TBezettingsAnalyse& analyse = analyses.back();
        if (i > 0)
            m_job->NewPage();
        m_font.grootte = 9.0;
        PrintCaption(QStringLiteral("Scenario: ") + Q(gebouw.Scenario(i).Naam()));
        m_font.grootte = 7.0;
        if (!analyse.reden.empty()) {
            PrintOneColumn(QStringLiteral("Niet te berekenen: ") + Q(analyse.reden));
            continue;
        }
        PrintOneColumn(Q(ReserveTekst(analyse)));
        PrintCaption(QStringLiteral("Maximale bezetting"));
        PrintOccupancyTable(MaximaleBezettingKoppen(), {3.0, 3.0, 1.2, 1.4, 9.4},
                            MaximaleBezettingRijen(gebouw, analyse));
        const QString voetnoot = VoetnootBijTotalen(analyse);
        if (!voetnoot.isEmpty())
            PrintOneColumn(voetnoot);
        if (!analyse.voldoet) {
            PrintCaption(QStringLiteral("Benodigde maten"));
            const QString geen = GeenBenodigdeMaatVan(analyse);
            if (geen.isEmpty())
                PrintOccupancyTable(BenodigdeMatenKoppen(), {3.0, 15.0}, BenodigdeMatenRijen(gebouw, analyse));
            else
                PrintOneColumn(geen);
        }
    }
    m_job->WriteLn();
    m_font.grootte = 9.0;
    PrintCaption(QStringLiteral("Maatgevend over alle scenario's"));
    m_font.grootte = 7.0;
    const std::vector<TMaatgevend> maatgevend = Maatgevend(analyses);
    PrintOccupancyTable(MaatgevendKoppen(), {3.0, 2.0, 13.0}, MaatgevendRijen(gebouw, maatgevend));
    const QString voetnoot = VoetnootBijMaatgevend(maatgevend);
    if (!voetnoot.isEmpty())
        PrintOneColumn(voetnoot);
}
