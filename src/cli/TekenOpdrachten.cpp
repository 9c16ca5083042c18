#include "cli/TekenOpdrachten.h"

#include "calc/AlleScenarios.h"
#include "cli/Overdracht.h"
#include "cli/ZelkCli.h"
#include "model/Project.h"
#include "persistence/ZelfdeBestand.h"
#include "report/RapportPdf.h"
#ifdef ZELK_MET_GRAFIEKEN
#include "graphs/GrafiekBestanden.h"
#include "graphs/GrafiekBijlage.h"
#include "model/Scenario.h"

#include <QApplication>
#endif

#include <QGuiApplication>

#include <cstdio>

#include <filesystem>
#include <memory>
#include <ostream>

namespace fs = std::filesystem;

namespace {

// Qt's own warnings (a missing runtime folder, font cache notes) are no concern of the
// report's user; errors of the command itself are reported by zelk-cli.
void AlleenErnstigeMeldingen(QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
    if (soort == QtCriticalMsg || soort == QtFatalMsg)
        fprintf(stderr, "zelk-cli: %s\n", qPrintable(tekst));
}

// The report needs fonts and painting but never a screen: batch runs and servers have no
// display. The graphs need a QApplication (Qt Charts lays out with the widget style).
std::unique_ptr<QGuiApplication> StartQt(bool widgets) {
    if (QCoreApplication::instance())
        return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(AlleenErnstigeMeldingen);
    static int argc = 1;
    static char naam[] = "zelk-cli";
    static char* argv[] = {naam, nullptr};
#ifdef ZELK_MET_GRAFIEKEN
    if (widgets)
        return std::make_unique<QApplication>(argc, argv);
#else
    (void)widgets;
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

int MaakRapport(const TOpdracht& opdracht, std::ostream& uit) {
    // Default: the project file with the extension .pdf, beside it.
    const std::string pdf =
        opdracht.pdfBestand.value_or(fs::path(opdracht.projectBestand).replace_extension(".pdf").string());
    if (IsZelfdeBestand(pdf, opdracht.projectBestand))
        throw EOpdrachtFout("Het rapport zou het projectbestand overschrijven: " + pdf);
    TProject project;
    OpenProjectbestand(project, opdracht.projectBestand);
    // A building that is not confirmed has no results to report, as the window says too.
    if (!project.Bevestigd())
        throw EOpdrachtFout(
            "Het rapport kan niet worden gemaakt, omdat het gebouw nog niet is bevestigd.");
    // Every scenario is recalculated first, as the window does before printing; the graphs
    // need the course of every stairwell, which is a few series per stairwell.
    BerekenAlleScenarios(project,
                         opdracht.grafieken ? TTijdstapDetail::Verloop : TTijdstapDetail::AlleenAantal);
    const std::unique_ptr<QGuiApplication> app = StartQt(opdracht.grafieken);
    int paginas = 0;
#ifdef ZELK_MET_GRAFIEKEN
    if (opdracht.grafieken) {
        TGrafiekBijlage bijlage(project);
        paginas = SchrijfRapportPdf(project, opdracht.projectBestand, QString::fromStdString(pdf),
                                    QLocale::system(), {}, &bijlage, opdracht.bezetting);
    } else
#endif
    {
        paginas = SchrijfRapportPdf(project, opdracht.projectBestand, QString::fromStdString(pdf),
                                    QLocale::system(), {}, nullptr, opdracht.bezetting);
    }
    uit << "Rapport geschreven: " << pdf << " (" << paginas << (paginas == 1 ? " pagina" : " pagina's") << ")\n";
    return afsluitcode::Gelukt;
}

#ifdef ZELK_MET_GRAFIEKEN
int MaakGrafieken(const TOpdracht& opdracht, std::ostream& uit, std::ostream& fout) {
    TProject project;
    if (!OpenBevestigdProject(project, opdracht, fout, "grafieken"))
        return afsluitcode::Gelukt;
    const TGebouw& gebouw = project.Gebouw();
    TGrafiekKeuze keuze;
    keuze.scenario = KiesIndex(
        opdracht.scenario, gebouw.AantalScenarios(), [&](int i) { return gebouw.Scenario(i).Naam(); }, "scenario");
    keuze.trappenhuis = KiesIndex(
        opdracht.trappenhuis, gebouw.AantalTrappenhuizen(),
        [&](int i) { return gebouw.TrappenhuisDefinitie(i).Naam(); }, "trappenhuis");
    keuze.formaat = opdracht.svg ? TGrafiekFormaat::Svg : TGrafiekFormaat::Png;
    keuze.verdiepingen = opdracht.verdiepingen;
    // The course of every stairwell, a few series each; the full steps are not needed.
    BerekenAlleScenarios(project, TTijdstapDetail::Verloop);
    const std::unique_ptr<QGuiApplication> app = StartQt(true);
    std::vector<std::string> geschreven;
    const int mislukt = SchrijfGrafieken(
        project, opdracht.projectBestand, opdracht.uitvoermap.value_or(std::string()), keuze,
        [&fout](const std::string& titel, const std::string& tekst) {
            fout << "zelk-cli: " << titel << ": " << tekst << '\n';
        },
        &geschreven);
    for (const std::string& bestand : geschreven)
        uit << "Geschreven: " << bestand << '\n';
    uit.flush();
    return mislukt == 0 ? afsluitcode::Gelukt : afsluitcode::Fout;
}
#endif

} // namespace

int VoerTekenOpdrachtUit(const TOpdracht& opdracht, const std::vector<std::string>& argumenten, std::ostream& uit,
                         std::ostream& fout) {
    if (opdracht.soort == TOpdrachtSoort::Rapport)
        return MaakRapport(opdracht, uit);
#ifdef ZELK_MET_GRAFIEKEN
    if (opdracht.soort == TOpdrachtSoort::Grafiek)
        return MaakGrafieken(opdracht, uit, fout);
#endif
    // Run directly, zelk-cli-tekenen takes every command, ifc included.
    return DraagOver(opdracht, argumenten, uit, fout);
}
