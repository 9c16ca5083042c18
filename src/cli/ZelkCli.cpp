/*
 * Turns a list of arguments into one command, runs it and reduces the outcome to an exit code. The
 * commands run here build their own TProject, read it through OpenProjectbestand, calculate, and
 * write results to `uit` and messages to `fout`. Failures travel as exceptions up to
 * VoerZelkCliUit, the one place that turns them into a message and a code. Work that needs Qt or
 * IFC++ goes out through the `teken` callback, after a check that this build supports it.
 * ZelkCliMain ties this to the standard streams and judges afterwards whether the output was
 * written.
 */
#include "cli/ZelkCli.h"

#include "Bouwgegevens.h"
#include "calc/AlleScenarios.h"
#include "calc/MaximaleBezetting.h"
#include "calc/Tussenresultaten.h"
#include "cli/Bezettingsuitvoer.h"
#include "cli/JsonResultaten.h"
#include "cli/Resultaattabel.h"
#include "model/Platform.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/LeesSchrijfFouten.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <vector>

namespace fs = std::filesystem;

// Looks at the kind of path before loading, so that a missing file, a folder and a device each get
// their own message. The error_code overload makes a failing lookup show up in the status instead
// of as a filesystem_error.
void OpenProjectbestand(TProject& project, const std::string& bestand) {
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
        // This message goes out as it stands; the handler below puts the path in front of any
        // other exception's text.
        throw EOpdrachtFout(e.what());
    } catch (const std::exception& e) {
        throw EOpdrachtFout("Kan projectbestand " + bestand + " niet openen: " + e.what());
    }
}

// The output folder is checked first, so a wrong folder is reported without loading the project.
// Both callers in this file turn false into exit code 0: an unconfirmed building is a message, not
// a failure.
bool OpenBevestigdProject(TProject& project, const TOpdracht& opdracht, std::ostream& fout, const std::string& wat) {
    if (opdracht.uitvoermap) {
        std::error_code code;
        // With an error code the test returns false instead of throwing, so a folder that cannot
        // be examined counts as missing.
        if (!fs::is_directory(*opdracht.uitvoermap, code))
            throw EOpdrachtFout("Uitvoermap bestaat niet: " + *opdracht.uitvoermap);
    }
    OpenProjectbestand(project, opdracht.projectBestand);
    if (!project.Bevestigd()) {
        fout << "zelk-cli: het gebouw is nog niet bevestigd: er zijn geen " << wat << ".\n";
        return false;
    }
    return true;
}

namespace {

bool GelijkZonderHoofdletters(const std::string& a, const std::string& b) {
    // ASCII letters only: a byte of a UTF-8 letter such as "É" is never taken for another.
    auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because std::equal takes the length from `a` and would
    // otherwise read past the end of a shorter `b`.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return klein(x) == klein(y); });
}

} // namespace

// A number wins over a name: "2" means the second item even when another one is named "2". A
// number out of range is still tried as a name, so with three scenarios "2024" finds the one
// called 2024. When several names match exactly, the first is taken.
int KiesIndex(const std::optional<std::string>& keuze, int aantal,
              const std::function<std::string(int)>& naam, const std::string& wat) {
    if (!keuze)
        return -1;
    const std::string& tekst = *keuze;
    // Nine digits at most (999999999) fit in a 32-bit int, so std::stoi cannot throw here. Empty
    // text needs its own test: find_first_not_of returns npos for it too, and std::stoi would then
    // throw.
    if (!tekst.empty() && tekst.find_first_not_of("0123456789") == std::string::npos && tekst.size() <= 9) {
        const int nummer = std::stoi(tekst);
        if (nummer >= 1 && nummer <= aantal)
            return nummer - 1;
    }
    for (int i = 0; i < aantal; ++i)
        if (naam(i) == tekst)
            return i;
    // Typed without minding capitals: a name that differs only in those, when just one does.
    int gevonden = -1;
    // The search goes on after a match, because a second one makes the choice ambiguous: "noord"
    // is refused when both "Noord" and "NOORD" exist.
    for (int i = 0; i < aantal; ++i)
        if (GelijkZonderHoofdletters(naam(i), tekst)) {
            if (gevonden >= 0)
                throw EOpdrachtFout("Meer dan één " + wat + " heet " + tekst +
                                    " als hoofdletters niet tellen; geef de naam precies of het nummer.");
            gevonden = i;
        }
    if (gevonden >= 0)
        return gevonden;
    throw EOpdrachtFout("Geen " + wat + " " + tekst + " in het project (1 tot en met " + std::to_string(aantal) +
                        ", of de naam).");
}

namespace {

// Unlike the other two commands here, this one does not ask for a confirmed building. Saving comes
// before printing, so a failed save ends the command with nothing on `uit`.
int Bereken(const TOpdracht& opdracht, std::ostream& uit) {
    TProject project;
    OpenProjectbestand(project, opdracht.projectBestand);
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
    TProject project;
    if (!OpenBevestigdProject(project, opdracht, fout, "tussenresultaten"))
        return afsluitcode::Gelukt;
    // The export simulates each stairwell again while writing it, so only one stairwell's
    // course is in memory at a time.
    BerekenAlleScenarios(project, TTijdstapDetail::AlleenAantal);
    std::vector<std::string> geschreven;
    // Problems are reported through the callback while the export runs, and the files written are
    // gathered in `geschreven`. These are listed below even when the returned count is not zero,
    // so a partly failed export still shows what it produced and ends with code 1.
    const int mislukt = ExporteerTussenresultaten(
        project.Gebouw(), opdracht.projectBestand,
        [&fout](const std::string& titel, const std::string& tekst) {
            fout << "zelk-cli: " << titel << ": " << tekst << '\n';
        },
        opdracht.scheidingsteken.value_or(PlatformFeiten().Lijstscheidingsteken()), &geschreven,
        opdracht.uitvoermap.value_or(std::string()));
    for (const std::string& bestand : geschreven)
        uit << "Geschreven: " << bestand << '\n';
    uit.flush();
    return mislukt == 0 ? afsluitcode::Gelukt : afsluitcode::Fout;
}

// The search runs on the project as read; a scenario that cannot be searched shows its reason
// in its place and makes the command fail, as a refused calculation does for calc.
int Bezetting(const TOpdracht& opdracht, std::ostream& uit, std::ostream& fout) {
    TProject project;
    if (!OpenBevestigdProject(project, opdracht, fout, "maximale bezettingen"))
        return afsluitcode::Gelukt;
    const TGebouw& gebouw = project.Gebouw();
    // An unknown choice throws here, before any search starts; -1 means no choice was made, and
    // the loop below then takes all scenarios.
    const int gekozen = KiesIndex(
        opdracht.scenario, gebouw.AantalScenarios(), [&](int i) { return gebouw.Scenario(i).Naam(); }, "scenario");
    std::vector<TBezettingsAnalyse> analyses;
    for (int s = 0; s < gebouw.AantalScenarios(); ++s)
        if (gekozen < 0 || s == gekozen)
            analyses.push_back(AnalyseerBezetting(project, s));
    if (opdracht.json)
        SchrijfJsonBezetting(uit, project, analyses);
    else
        SchrijfBezettingstabel(uit, project, analyses);
    uit.flush();
    int code = afsluitcode::Gelukt;
    // The reasons follow after the complete table or JSON, on the other stream. The name is looked
    // up through analyse.scenario because the position in the list is not the scenario's index:
    // choosing only the third scenario puts it at position 0.
    for (const TBezettingsAnalyse& analyse : analyses)
        if (!analyse.reden.empty()) {
            fout << "zelk-cli: " << gebouw.Scenario(analyse.scenario).Naam() << ": " << analyse.reden << '\n';
            code = afsluitcode::Fout;
        }
    return code;
}

// What this build can draw is known before anything is handed over.
void ControleerTekenen(const TOpdracht& opdracht) {
    // The chart command needs charts by definition, a report only when they were asked for, so a
    // report without charts passes in a build without Qt Charts.
    const bool grafieken = opdracht.soort == TOpdrachtSoort::Grafiek || opdracht.grafieken;
    if (opdracht.soort == TOpdrachtSoort::Rapport && !RapportBeschikbaar())
        throw EOpdrachtFout("Deze zelk-cli is gebouwd zonder Qt en kan geen rapport maken.");
    if (grafieken && !GrafiekenBeschikbaar())
        throw EOpdrachtFout("Deze zelk-cli is gebouwd zonder Qt Charts en kan geen grafieken maken.");
}

} // namespace

// Reading the arguments has its own try block, so that the usage text and code 2 appear for wrong
// arguments only. Whatever a command throws as a std::exception ends in the handlers below and
// falls through to the final return with code 1.
int VoerZelkCliUit(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout,
                   const TTekenOpdracht& teken) {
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
        case TOpdrachtSoort::Bezetting:
            return Bezetting(opdracht, uit, fout);
        case TOpdrachtSoort::Rapport:
        case TOpdrachtSoort::Grafiek:
            // Throws when this build lacks what is asked, so `teken` is called only for a command
            // it can draw.
            ControleerTekenen(opdracht);
            return teken(opdracht, argumenten, uit, fout);
        case TOpdrachtSoort::Ifc:
            if (!IfcBeschikbaar())
                throw EOpdrachtFout("Deze zelk-cli is gebouwd zonder IFC++ en kan geen IFC-bestanden lezen.");
            return teken(opdracht, argumenten, uit, fout);
        }
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so this handler must stay in front of the
        // general one, which would print the library's own text.
        fout << "zelk-cli: onvoldoende geheugen.\n";
    } catch (const std::exception& e) {
        fout << "zelk-cli: " << e.what() << '\n';
    }
    return afsluitcode::Fout;
}

int ZelkCliMain(int argc, char** argv, const TTekenOpdracht& teken) {
    // Has to come before the first output on the standard streams. From here on, output through C
    // stdio would no longer keep its order with std::cout.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumenten(argv + 1, argv + argc);
    const int code = VoerZelkCliUit(argumenten, std::cout, std::cerr, teken);
    // Forces buffered output out now, so that a failed write sets the stream's state before it is
    // tested.
    std::cout.flush();
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    if (!std::cout && code == 0) {
        // Only a successful code is replaced; a command that already failed keeps its own code,
        // such as 2 for wrong arguments.
        std::cerr << "zelk-cli: kan de uitvoer niet schrijven.\n";
        return 1;
    }
    return code;
}
