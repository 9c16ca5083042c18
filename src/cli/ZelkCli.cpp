#include "cli/ZelkCli.h"

#include "Bouwgegevens.h"
#include "calc/Tussenresultaten.h"
#include "calc/AlleScenarios.h"
#include "cli/JsonResultaten.h"
#include "cli/Opdrachtregel.h"
#include "cli/Resultaattabel.h"
#include "model/Platform.h"
#include "model/Project.h"
#include "persistence/LeesSchrijfFouten.h"
#ifdef ZELK_MET_RAPPORT
#include "cli/RapportOpdracht.h"
#endif
#ifdef ZELK_MET_GRAFIEKEN
#include "graphs/GrafiekBestanden.h"
#include "model/Scenario.h"
#endif

#include <filesystem>
#include <ostream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A failure of the command itself, reported with its message and exit code 1.
class EOpdrachtFout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};

void OpenProject(TProject& project, const std::string& bestand) {
    std::error_code fout;
    const fs::file_status status = fs::status(bestand, fout);
    if (!fs::exists(status))
        throw EOpdrachtFout("Projectbestand niet gevonden: " + bestand);
    if (fs::is_directory(status))
        throw EOpdrachtFout("Geen projectbestand maar een map: " + bestand);
    // A pipe or device could keep the command waiting for input that never comes.
    if (!fs::is_regular_file(status))
        throw EOpdrachtFout("Geen gewoon bestand: " + bestand);
    try {
        project.LoadFromFile(bestand);
    } catch (const EOnleesbaarProjectbestand& e) {
        throw EOpdrachtFout(e.what());
    } catch (const std::exception& e) {
        throw EOpdrachtFout("Kan projectbestand " + bestand + " niet openen: " + e.what());
    }
}

int Bereken(const TOpdracht& opdracht, std::ostream& uit) {
    TProject project;
    OpenProject(project, opdracht.projectBestand);
    // Only the number of steps is kept: the results need no course, and the largest
    // buildings would otherwise need gigabytes.
    BerekenAlleScenarios(project, TTijdstapDetail::AlleenAantal);
    if (opdracht.opslaanAls) {
        try {
            project.SaveToFile(*opdracht.opslaanAls);
        } catch (const std::exception& e) {
            throw EOpdrachtFout("Kan project niet opslaan als " + *opdracht.opslaanAls + ": " + e.what());
        }
    }
    if (opdracht.json)
        SchrijfJsonResultaten(uit, project);
    else
        SchrijfResultaattabel(uit, project);
    uit.flush();
    return afsluitcode::Gelukt;
}

int Exporteer(const TOpdracht& opdracht, std::ostream& uit, std::ostream& fout) {
    std::string projectnaam = opdracht.projectBestand;
    if (opdracht.uitvoermap) {
        std::error_code code;
        if (!fs::is_directory(*opdracht.uitvoermap, code))
            throw EOpdrachtFout("Uitvoermap bestaat niet: " + *opdracht.uitvoermap);
        // The files are named as beside the project file, only in the other folder.
        projectnaam = (fs::path(*opdracht.uitvoermap) / fs::path(opdracht.projectBestand).filename()).string();
    }
    TProject project;
    OpenProject(project, opdracht.projectBestand);
    if (!project.Bevestigd()) {
        fout << "zelk-cli: het gebouw is nog niet bevestigd: er zijn geen tussenresultaten.\n";
        return afsluitcode::Gelukt;
    }
    // The export simulates each stairwell again while writing it, so only one stairwell's
    // course is in memory at a time.
    BerekenAlleScenarios(project, TTijdstapDetail::AlleenAantal);
    std::vector<std::string> geschreven;
    const int mislukt = ExporteerTussenresultaten(
        project.Gebouw(), projectnaam,
        [&fout](const std::string& titel, const std::string& tekst) {
            fout << "zelk-cli: " << titel << ": " << tekst << '\n';
        },
        opdracht.scheidingsteken.value_or(PlatformFeiten().Lijstscheidingsteken()), &geschreven);
    for (const std::string& bestand : geschreven)
        uit << "Geschreven: " << bestand << '\n';
    uit.flush();
    return mislukt == 0 ? afsluitcode::Gelukt : afsluitcode::Fout;
}

int MaakRapport(const TOpdracht& opdracht, std::ostream& uit) {
    if (!RapportBeschikbaar())
        throw EOpdrachtFout("Deze zelk-cli is gebouwd zonder Qt en kan geen rapport maken.");
    if (opdracht.grafieken && !GrafiekenBeschikbaar())
        throw EOpdrachtFout("Deze zelk-cli is gebouwd zonder Qt Charts en kan geen grafieken maken.");
    // Default: the project file with the extension .pdf, beside it.
    const std::string pdf =
        opdracht.pdfBestand.value_or(fs::path(opdracht.projectBestand).replace_extension(".pdf").string());
    if (fs::path(pdf).lexically_normal() == fs::path(opdracht.projectBestand).lexically_normal())
        throw EOpdrachtFout("Het rapport zou het projectbestand overschrijven: " + pdf);
    TProject project;
    OpenProject(project, opdracht.projectBestand);
    // A building that is not confirmed has no results to report, as the window says too.
    if (!project.Bevestigd())
        throw EOpdrachtFout(
            "Het rapport kan niet worden gemaakt, omdat het gebouw nog niet is bevestigd.");
    // Every scenario is recalculated first, as the window does before printing; the graphs
    // need the course of every stairwell, which is a few series per stairwell.
    BerekenAlleScenarios(project,
                         opdracht.grafieken ? TTijdstapDetail::Verloop : TTijdstapDetail::AlleenAantal);
#ifdef ZELK_MET_RAPPORT
    const int paginas = SchrijfRapport(project, opdracht.projectBestand, pdf, opdracht.grafieken);
    uit << "Rapport geschreven: " << pdf << " (" << paginas << (paginas == 1 ? " pagina" : " pagina's") << ")\n";
#else
    (void)uit;
#endif
    return afsluitcode::Gelukt;
}

#ifdef ZELK_MET_GRAFIEKEN
// A number from 1 or, failing that, a name; -1 when the option was not given.
template <class Naam>
int KiesIndex(const std::optional<std::string>& keuze, int aantal, const Naam& naam, const std::string& wat) {
    if (!keuze)
        return -1;
    const std::string& tekst = *keuze;
    if (!tekst.empty() && tekst.find_first_not_of("0123456789") == std::string::npos && tekst.size() <= 9) {
        const int nummer = std::stoi(tekst);
        if (nummer >= 1 && nummer <= aantal)
            return nummer - 1;
    }
    for (int i = 0; i < aantal; ++i)
        if (naam(i) == tekst)
            return i;
    throw EOpdrachtFout("Geen " + wat + " " + tekst + " in het project (1 tot en met " + std::to_string(aantal) +
                        ", of de naam).");
}
#endif

int MaakGrafieken(const TOpdracht& opdracht, std::ostream& uit, std::ostream& fout) {
#ifdef ZELK_MET_GRAFIEKEN
    if (opdracht.uitvoermap) {
        std::error_code code;
        if (!fs::is_directory(*opdracht.uitvoermap, code))
            throw EOpdrachtFout("Uitvoermap bestaat niet: " + *opdracht.uitvoermap);
    }
    TProject project;
    OpenProject(project, opdracht.projectBestand);
    if (!project.Bevestigd()) {
        fout << "zelk-cli: het gebouw is nog niet bevestigd: er zijn geen grafieken.\n";
        return afsluitcode::Gelukt;
    }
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
    std::vector<std::string> geschreven;
    const int mislukt = SchrijfGrafiekbestanden(
        project, opdracht.projectBestand, opdracht.uitvoermap.value_or(std::string()), keuze,
        [&fout](const std::string& titel, const std::string& tekst) {
            fout << "zelk-cli: " << titel << ": " << tekst << '\n';
        },
        &geschreven);
    for (const std::string& bestand : geschreven)
        uit << "Geschreven: " << bestand << '\n';
    uit.flush();
    return mislukt == 0 ? afsluitcode::Gelukt : afsluitcode::Fout;
#else
    (void)opdracht, (void)uit, (void)fout;
    throw EOpdrachtFout("Deze zelk-cli is gebouwd zonder Qt Charts en kan geen grafieken maken.");
#endif
}

} // namespace

int VoerZelkCliUit(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout) {
    TOpdracht opdracht;
    try {
        opdracht = LeesOpdracht(argumenten);
    } catch (const EGebruiksfout& e) {
        fout << "zelk-cli: " << e.what() << "\n\n" << Gebruikstekst();
        return afsluitcode::Gebruiksfout;
    }
    try {
        switch (opdracht.soort) {
        case TOpdrachtSoort::Hulp:
            uit << Gebruikstekst();
            return afsluitcode::Gelukt;
        case TOpdrachtSoort::Versie:
            uit << ZELK_VERSIE_TEKST << '\n';
            return afsluitcode::Gelukt;
        case TOpdrachtSoort::Bereken:
            return Bereken(opdracht, uit);
        case TOpdrachtSoort::Exporteer:
            return Exporteer(opdracht, uit, fout);
        case TOpdrachtSoort::Rapport:
            return MaakRapport(opdracht, uit);
        case TOpdrachtSoort::Grafiek:
            return MaakGrafieken(opdracht, uit, fout);
        }
    } catch (const std::bad_alloc&) {
        fout << "zelk-cli: onvoldoende geheugen.\n";
    } catch (const std::exception& e) {
        fout << "zelk-cli: " << e.what() << '\n';
    }
    return afsluitcode::Fout;
}
