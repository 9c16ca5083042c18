/*
 * Runs the calc and export commands of zelk-cli and checks exit codes, messages, JSON, the saved
 * project and the CSV files. Expected values come from loading the same project here and calling
 * the same calculation and CSV functions, so the tests prove that the commands pass results on
 * unchanged, not that the numbers themselves are right. Each test works in its own temporary
 * folder, and listing that folder shows which files a command wrote. Where a command gets a
 * relative path, the folder is also passed as its working folder.
 */
#include "CliUitvoering.h"
#include "JsonLezer.h"

#include <sys/stat.h>

#include "calc/AlleScenarios.h"
#include "calc/Tussenresultaten.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path Voorbeelden = ZELK_EXAMPLES_DIR;

// A small confirmed project under method 0 with persons on every floor, never calculated.
std::unique_ptr<TProject> KleinProject(int verdiepingen = 3) {
    // Bevestig already leaves one scenario in the building, so the one added here has index 1.
    // That second scenario gets no threatened floor.
    auto project = std::make_unique<TProject>();
    project->Bevestig(rekenmethode::Nen6089, 2, verdiepingen);
    TGebouw& g = project->Gebouw();
    g.VoegScenarioToe().SetNaam("Zonder dreiging");
    for (int t = 0; t < 2; ++t)
        for (int v = 0; v < verdiepingen; ++v) {
            // The numbers differ per floor and per stairwell, so results of swapped floors or
            // stairwells are likely to show. Floor 2 of the second stairwell gets 25 + 20 + 1 = 46
            // persons. In the second scenario the ground floor stays empty, as 30 * 0 is 0, and
            // the floors above get 30, 60 and so on.
            g.Scenario(0).Trappenhuis(t).Verdieping(v).SetAantPers(25 + 10 * v + t);
            g.Scenario(1).Trappenhuis(t).Verdieping(v).SetAantPers(30 * v);
        }
    // The threatened floor is the top one of the first stairwell, whatever the number of floors:
    // index 2 for three floors, index 3 for four.
    g.Scenario(0).Trappenhuis(0).Verdieping(verdiepingen - 1).SetStatus(status::Bedreigd);
    return project;
}

// Returns the path as text, so that the result can go straight into a command's arguments.
std::string Bewaar(TProject& project, const fs::path& pad) {
    project.SaveToFile(pad.string());
    return pad.string();
}

// Loads a separate project from disk, so what a test reads from it is what the file holds and not
// what is still in memory.
std::unique_ptr<TProject> Open(const fs::path& pad) {
    auto project = std::make_unique<TProject>();
    project->LoadFromFile(pad.string());
    return project;
}

} // namespace

TEST(ZelkCli, ExitCodes) {
    TijdelijkeMap map;
    const std::string kapot = (map.Pad() / "kapot.zlk").string();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a command reads the file.
    std::ofstream(kapot) << "Dit is geen Zelk-project.\n";
    const std::string leeg = (map.Pad() / "leeg.zlk").string();
    // The braces matter: with parentheses this would be read as the declaration of a variable
    // named `leeg`, which clashes with the string above. Opening the stream is enough to create an
    // empty file.
    std::ofstream{leeg};
    const std::string school = (Voorbeelden / "school-het-baken.zlk").string();
    // The school with a door width no input takes.
    const std::string beschadigd = (map.Pad() / "beschadigd.zlk").string();
    {
        // Read and written in binary, so that the minus sign is the one difference from the
        // school's file.
        std::ifstream bron(school, std::ios::binary);
        std::string inhoud((std::istreambuf_iterator<char>(bron)), std::istreambuf_iterator<char>());
        const std::size_t p = inhoud.find("Deurbreedte=");
        ASSERT_NE(p, std::string::npos);
        // "Deurbreedte=" has 12 characters, so p + 12 is the place right after the equals sign,
        // and the first door width in the file turns negative.
        inhoud.insert(p + 12, "-");
        std::ofstream(beschadigd, std::ios::binary) << inhoud;
    }
    const std::string fifo = (map.Pad() / "pijp.zlk").string();
    // Opening a pipe for reading waits until something opens it for writing, and nothing here
    // does. The command therefore has to refuse it by its file type before opening it, or this
    // test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Geval {
        std::vector<std::string> argumenten;
        int code;
        std::string inUit;
        std::string inFout;
    };
    // Code 2 goes with a command line that cannot be carried out as typed, code 1 with a project
    // file that cannot be used. A valid separator after calc still gives 2, because --sep is not
    // an option of that command, while export knows the option but refuses a digit as its value.
    // The damaged project has two rows, one for the start of the message with the path and one for
    // the field and its allowed range.
    const Geval gevallen[] = {
        {{"--help"}, 0, "zelk-cli calc BESTAND.zlk [--json] [--save UIT.zlk]", ""},
        {{"--version"}, 0, "Zelk V2.10\n", ""},
        {{}, 2, "", "Gebruik:"},
        {{"reken", school}, 2, "", "Onbekende opdracht: reken"},
        {{"calc"}, 2, "", "Geen projectbestand"},
        {{"calc", school, "--sep", ";"}, 2, "", "Onbekende optie"},
        {{"export", school, "--sep", "7"}, 2, "", "scheidingsteken"},
        {{"calc", (map.Pad() / "ontbreekt.zlk").string()}, 1, "", "niet gevonden"},
        {{"calc", map.Pad().string()}, 1, "", "map"},
        {{"calc", fifo}, 1, "", "Geen gewoon bestand"},
        {{"calc", kapot}, 1, "", kapot + " is geen Zelk-projectbestand."},
        {{"calc", leeg}, 1, "", leeg + " is geen Zelk-projectbestand."},
        {{"export", kapot}, 1, "", kapot + " is geen Zelk-projectbestand."},
        {{"calc", beschadigd}, 1, "",
         "Het projectbestand " + beschadigd + " is beschadigd op regel "},
        {{"calc", beschadigd}, 1, "", " (Deurbreedte): verwacht werd een waarde van 0,10 tot en met"},
        // A verdict "Nee" is a result, not a failure.
        {{"calc", school}, 0, "Nee", ""},
    };
    for (const Geval& g : gevallen) {
        const Uitvoering u = VoerCliUit(g.argumenten, map.Pad());
        std::string args;
        for (const auto& a : g.argumenten)
            args += a + " ";
        EXPECT_EQ(u.code, g.code) << args << "\n" << u.fout;
        EXPECT_NE(u.uit.find(g.inUit), std::string::npos) << args << "\n" << u.uit;
        EXPECT_NE(u.fout.find(g.inFout), std::string::npos) << args << "\n" << u.fout;
        // For every failing case in the table standard output has to stay completely empty, so
        // that a script reading it gets no half result; the reason goes to the error output.
        if (g.code != 0) {
            EXPECT_TRUE(u.uit.empty()) << args;
        }
    }
}

TEST(ZelkCli, RefusedCalculationExitsWithOneAndWritesNothing) {
    TijdelijkeMap map;
    auto project = KleinProject();
    // No middle landing and one tread: the flight of floor 2 holds nobody.
    project->Gebouw().TrappenhuisDefinitie(1).Verdieping(2).SetOppMiddenBordes(0.0);
    project->Gebouw().TrappenhuisDefinitie(1).Verdieping(2).SetAantalTreden(1);
    const std::string pad = Bewaar(*project, map.Pad() / "geweigerd.zlk");
    // Both commands would write into the temporary folder: calc through the relative --save name,
    // export beside the project. A file written by either would therefore show in the listing at
    // the end.
    const std::vector<std::string> opdrachten[] = {{"calc", pad, "--save", "uit.zlk"}, {"export", pad}};
    for (const std::vector<std::string>& args : opdrachten) {
        const Uitvoering u = VoerCliUit(args, map.Pad(), map.Pad());
        EXPECT_EQ(u.code, 1) << args[0];
        // The message counts stairwells from 1, so the definition with index 1 is Trappenhuis 2.
        // One stairwell that cannot be calculated is enough to refuse the whole command.
        EXPECT_NE(u.fout.find("Berekening van Trappenhuis 2 niet mogelijk"), std::string::npos) << u.fout;
    }
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"geweigerd.zlk"}));
}

TEST(ZelkCli, JsonHasEveryKeyAndMatchesTheCalculation) {
    TijdelijkeMap map;
    const fs::path pad = Voorbeelden / "congrescentrum-de-veste.zlk";
    const Uitvoering u = VoerCliUit({"calc", pad.string(), "--json"}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    const JsonWaarde json = JsonLezer::Lees(u.uit);

    auto project = Open(pad);
    // The expected side: the same file, calculated here by the same function, with which every
    // value in the JSON is compared below.
    BerekenAlleScenarios(*project, TTijdstapDetail::Volledig);
    TGebouw& g = project->Gebouw();

    using Sleutels = std::vector<std::string>;
    // The keys are compared as a list, so a missing key, an extra key and a changed order all
    // fail. A key added to the output has to be added here too.
    EXPECT_EQ(json.Sleutels(), (Sleutels{"rekenMethode", "rekenMethodeTekst", "scenarios"}));
    // Compares the number as it is written in the JSON, so 1.0 would not pass for 1.
    EXPECT_EQ(json["rekenMethode"].getalTekst, "1");
    EXPECT_EQ(json["rekenMethodeTekst"].tekst, "Besluit bouwwerken leefomgeving, art. 4.81");
    std::set<std::string> statusTeksten;
    // An ASSERT, as the loops below index the JSON list by the model's counts; a shorter list has
    // to stop the test here. The stairwells and floors are guarded in the same way.
    ASSERT_EQ(json["scenarios"].lijst.size(), static_cast<size_t>(g.AantalScenarios()));
    bool pasOpGezien = false;
    for (int s = 0; s < g.AantalScenarios(); ++s) {
        const JsonWaarde& sj = json["scenarios"][static_cast<size_t>(s)];
        const TScenario& scenario = g.Scenario(s);
        EXPECT_EQ(sj.Sleutels(), (Sleutels{"naam", "heeftDreiging", "trappenhuizen"}));
        EXPECT_EQ(sj["naam"].tekst, scenario.Naam());
        // The kind is checked apart from the value, so that a number 0 or a quoted "false" is not
        // accepted as a truth value.
        EXPECT_EQ(sj["heeftDreiging"].soort, JsonWaarde::Soort::Waarheid);
        EXPECT_EQ(sj["heeftDreiging"].waarheid, scenario.HeeftDreiging());
        ASSERT_EQ(sj["trappenhuizen"].lijst.size(), static_cast<size_t>(g.AantalTrappenhuizen()));
        for (int t = 0; t < g.AantalTrappenhuizen(); ++t) {
            const JsonWaarde& tj = sj["trappenhuizen"][static_cast<size_t>(t)];
            const TTrappenhuis& th = scenario.Trappenhuis(t);
            TTrappenhuisDefinitie& d = g.TrappenhuisDefinitie(t);
            EXPECT_EQ(tj.Sleutels(), (Sleutels{"naam", "faseringstijd", "ontruimingstijd", "ontruimingstijdTekst",
                                               "voldoetAanNorm", "voldoetAanNormTekst", "dcUitgangPerMinuut",
                                               "dcUitgangPerTijdstap", "verdiepingen"}));
            // These have to be whole numbers; the value checks below compare numerically and would
            // not tell 5 from 5.0.
            for (const char* sleutel : {"faseringstijd", "ontruimingstijd", "voldoetAanNorm", "dcUitgangPerMinuut",
                                        "dcUitgangPerTijdstap"})
                EXPECT_TRUE(tj[sleutel].IsGeheelGetal()) << sleutel;
            EXPECT_EQ(tj["naam"].tekst, d.Naam());
            EXPECT_EQ(tj["ontruimingstijd"].getal, th.Ontruimingstijd());
            // Equality alone would also hold if both sides were 0; the lower bound requires a real
            // evacuation time.
            EXPECT_GT(tj["ontruimingstijd"].getal, 8);
            EXPECT_EQ(tj["ontruimingstijdTekst"].tekst, TijdTekst(th.Ontruimingstijd()));
            EXPECT_EQ(tj["voldoetAanNorm"].getal, th.VoldoetAanNorm());
            EXPECT_EQ(tj["voldoetAanNormTekst"].tekst, th.VoldoetAanNormTekst());
            EXPECT_EQ(tj["dcUitgangPerMinuut"].getal, d.DCUitgangPerMinuut());
            // The exit's capacity per time step is read from the definition of floor 0, the one
            // per minute from the stairwell's definition.
            EXPECT_EQ(tj["dcUitgangPerTijdstap"].getal, d.Verdieping(0).DCUitgangPerTijdstap());
            const JsonWaarde& verdiepingen = tj["verdiepingen"];
            ASSERT_EQ(verdiepingen.lijst.size(), static_cast<size_t>(g.AantalVerdiepingen()));
            EXPECT_EQ(verdiepingen[0]["naam"].tekst, "Begane grond");
            for (int f = 0; f < g.AantalVerdiepingen(); ++f) {
                const JsonWaarde& vj = verdiepingen[static_cast<size_t>(f)];
                const TTrappenhuisVerdieping& v = th.Verdieping(f);
                TTrapVerdDefinitie& vd = d.Verdieping(f);
                EXPECT_EQ(vj.Sleutels(),
                          (Sleutels{"naam", "aantPers", "status", "statusTekst", "resWachttijd",
                                    "resWachttijdTekst", "voldoetAanNorm", "voldoetAanNormTekst", "pasOp",
                                    "dcDeurPerMinuut", "dcDeurPerTijdstap", "dcTrapPerMinuut", "dcTrapPerTijdstap",
                                    "ocBovenbordes", "bovenbordesBeperkt", "ocTrapMiddenbordes"}));
                EXPECT_EQ(vj["naam"].tekst, g.Verdiepingsnaam(f));
                EXPECT_EQ(vj["aantPers"].getal, v.AantPers());
                EXPECT_EQ(vj["status"].getal, v.Status());
                EXPECT_EQ(vj["resWachttijd"].getal, v.ResWachttijd());
                EXPECT_EQ(vj["voldoetAanNorm"].getal, v.VoldoetAanNorm());
                EXPECT_EQ(vj["statusTekst"].tekst, v.StatusTekst());
                EXPECT_EQ(vj["resWachttijdTekst"].tekst, TijdTekst(v.ResWachttijd()));
                EXPECT_EQ(vj["voldoetAanNormTekst"].tekst, v.VoldoetAanNormTekst());
                // Collects the texts over all scenarios, stairwells and floors, for the check
                // after the loops that this sample shows all three statuses.
                statusTeksten.insert(vj["statusTekst"].tekst);
                EXPECT_EQ(vj["pasOp"].soort, JsonWaarde::Soort::Waarheid);
                EXPECT_EQ(vj["pasOp"].waarheid, v.PasOp());
                EXPECT_EQ(vj["dcDeurPerMinuut"].getal, vd.DCDeurPerMinuut());
                EXPECT_EQ(vj["dcDeurPerTijdstap"].getal, vd.DCDeurPerTijdstap());
                EXPECT_EQ(vj["dcTrapPerMinuut"].getal, vd.DCTrapPerMinuut());
                EXPECT_EQ(vj["dcTrapPerTijdstap"].getal, vd.DCTrapPerTijdstap());
                EXPECT_EQ(vj["ocBovenbordes"].getal, vd.OCBovenbordes());
                EXPECT_EQ(vj["bovenbordesBeperkt"].soort, JsonWaarde::Soort::Waarheid);
                EXPECT_EQ(vj["bovenbordesBeperkt"].waarheid, vd.BovenbordesBeperkt());
                EXPECT_EQ(vj["ocTrapMiddenbordes"].getal, vd.OCTrapMiddenbordes());
                pasOpGezien = pasOpGezien || vj["pasOp"].waarheid;
            }
        }
    }
    // Without this the comparisons of pasOp would also pass if every floor gave false, and a value
    // that is always false would go unnoticed.
    EXPECT_TRUE(pasOpGezien);
    EXPECT_EQ(statusTeksten, (std::set<std::string>{"n.v.t.", "Bedreigd", "Beïnvloed"}))
        << "readable texts, in UTF-8";
}

TEST(ZelkCli, JsonOfAnUnconfirmedProjectAndOfAwkwardNames) {
    TijdelijkeMap map;
    // A project that was never confirmed is no error for calc: exit code 0 and an empty list of
    // scenarios. The option stands before the file name here, which has to work as well.
    TProject nieuw;
    const std::string leeg = Bewaar(nieuw, map.Pad() / "nieuw.zlk");
    const Uitvoering u = VoerCliUit({"calc", "--json", leeg}, map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_TRUE(JsonLezer::Lees(u.uit)["scenarios"].lijst.empty());

    auto project = KleinProject();
    // The quotes, the backslash and the tab have to be escaped in JSON, and é and € take more than
    // one byte in UTF-8. The name passes through the project file and then through the JSON, and
    // has to come out of both unchanged.
    const std::string naam = "Zaal \"Noord\" \\ café\t€ 2";
    project->Gebouw().Scenario(0).SetNaam(naam);
    project->Gebouw().TrappenhuisDefinitie(0).SetNaam("Trap \"A\"");
    project->Gebouw().SetVerdiepingsnaam(1, "Entresol ½");
    const std::string pad = Bewaar(*project, map.Pad() / "namen.zlk");
    const Uitvoering v = VoerCliUit({"calc", pad, "--json"}, map.Pad());
    ASSERT_EQ(v.code, 0) << v.fout;
    const JsonWaarde json = JsonLezer::Lees(v.uit);
    EXPECT_EQ(json["rekenMethode"].getalTekst, "0");
    EXPECT_EQ(json["scenarios"][0]["naam"].tekst, naam);
    EXPECT_EQ(json["scenarios"][0]["trappenhuizen"][0]["naam"].tekst, "Trap \"A\"");
    EXPECT_EQ(json["scenarios"][0]["trappenhuizen"][0]["verdiepingen"][1]["naam"].tekst, "Entresol ½");
}

TEST(ZelkCli, SaveWritesTheNewResultsAndLeavesTheInputAlone) {
    TijdelijkeMap map;
    // Saved before it is calculated, so the command has to work out the results in uit.zlk itself
    // and cannot copy them from the input.
    auto project = KleinProject(4);
    const std::string pad = Bewaar(*project, map.Pad() / "invoer.zlk");
    const std::string voor = LeesBestand(pad);
    const Uitvoering u = VoerCliUit({"calc", pad, "--save", "uit.zlk"}, map.Pad(), map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    // The input is compared by its whole contents: --save puts the results in the new file and
    // nothing in the old one.
    EXPECT_EQ(LeesBestand(pad), voor);

    auto opgeslagen = Open(map.Pad() / "uit.zlk");
    // The project in memory is calculated after the command has run, to give the expected results.
    BerekenAlleScenarios(*project, TTijdstapDetail::Volledig);
    const TGebouw& verwacht = project->Gebouw();
    const TGebouw& gelezen = opgeslagen->Gebouw();
    int nietNul = 0;
    for (int s = 0; s < verwacht.AantalScenarios(); ++s)
        for (int t = 0; t < verwacht.AantalTrappenhuizen(); ++t) {
            const TTrappenhuis& a = verwacht.Scenario(s).Trappenhuis(t);
            const TTrappenhuis& b = gelezen.Scenario(s).Trappenhuis(t);
            EXPECT_EQ(a.VoldoetAanNorm(), b.VoldoetAanNorm());
            for (int f = 0; f < verwacht.AantalVerdiepingen(); ++f) {
                EXPECT_EQ(a.Verdieping(f).ResWachttijd(), b.Verdieping(f).ResWachttijd());
                EXPECT_EQ(a.Verdieping(f).VoldoetAanNorm(), b.Verdieping(f).VoldoetAanNorm());
                // Counts the waiting times that are not 0. If the saved file held nothing but
                // zeros and the calculation here gave the same, all comparisons would pass without
                // proving anything.
                nietNul += b.Verdieping(f).ResWachttijd() != 0;
            }
        }
    EXPECT_GT(nietNul, 0);
    // A project that has just been loaded counts as unchanged, also when its file was written by
    // the command.
    EXPECT_FALSE(opgeslagen->IsGewijzigd());
}

TEST(ZelkCli, ExportWritesBesideTheProjectOrIntoTheOutputFolder) {
    TijdelijkeMap map;
    fs::copy_file(Voorbeelden / "kantoor-de-wissel.zlk", map.Pad() / "kantoor.zlk");
    const Uitvoering u = VoerCliUit({"export", "kantoor.zlk"}, map.Pad(), map.Pad());
    ASSERT_EQ(u.code, 0) << u.fout;
    // One line per scenario, in the building's order. The file name is the project's name without
    // its extension, a space and the scenario's name; the path stays relative, as the project was
    // given.
    EXPECT_EQ(u.uit, "Geschreven: kantoor Brand 3e verdieping.csv\nGeschreven: kantoor Brand entreehal.csv\n");
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"kantoor.zlk", "kantoor Brand 3e verdieping.csv",
                                                            "kantoor Brand entreehal.csv"}));
    auto project = Open(map.Pad() / "kantoor.zlk");
    BerekenAlleScenarios(*project, TTijdstapDetail::Volledig);
    for (int s = 0; s < 2; ++s) {
        TScenario& scenario = project->Gebouw().Scenario(s);
        std::ostringstream verwacht;
        // The command was run without --sep, so this fixes the semicolon as the default separator.
        // The expected text is written by the same function the calculation library offers, which
        // leaves the name, the place and the separator as what the command has to get right.
        SchrijfTussenresultaten(verwacht, project->Gebouw(), scenario, ';');
        EXPECT_EQ(LeesBestand(map.Pad() / ("kantoor " + scenario.Naam() + ".csv")), verwacht.str());
    }

    fs::create_directory(map.Pad() / "uit");
    // Here the project is given by its full path and no working folder is passed; --out-dir
    // decides where the files go, while their names are still formed from the project's name.
    const Uitvoering v = VoerCliUit({"export", (map.Pad() / "kantoor.zlk").string(), "--sep", ",", "--out-dir",
                                     (map.Pad() / "uit").string()},
                                    map.Pad());
    ASSERT_EQ(v.code, 0) << v.fout;
    EXPECT_EQ(map.Inhoud(map.Pad() / "uit"),
              (std::set<std::string>{"kantoor Brand 3e verdieping.csv", "kantoor Brand entreehal.csv"}));
    std::ostringstream komma;
    SchrijfTussenresultaten(komma, project->Gebouw(), project->Gebouw().Scenario(1), ',');
    EXPECT_EQ(LeesBestand(map.Pad() / "uit" / "kantoor Brand entreehal.csv"), komma.str());

    // A missing output folder is refused with code 1 and a message.
    const Uitvoering w = VoerCliUit({"export", "kantoor.zlk", "--out-dir", "ontbreekt"}, map.Pad(), map.Pad());
    EXPECT_EQ(w.code, 1);
    EXPECT_NE(w.fout.find("Uitvoermap bestaat niet"), std::string::npos);
}

TEST(ZelkCli, ExportFailureIsReportedAndTheOtherScenariosAreWritten) {
    TijdelijkeMap map;
    auto project = KleinProject();
    // A slash cannot be part of a file name, so the first scenario has no file to be written to.
    // It is the first on purpose of order: the second one shows that the export goes on after a
    // failure.
    project->Gebouw().Scenario(0).SetNaam("a/b");
    const std::string pad = Bewaar(*project, map.Pad() / "gebouw.zlk");
    const Uitvoering u = VoerCliUit({"export", pad}, map.Pad());
    EXPECT_EQ(u.code, 1);
    // The reason is taken from the function that makes it, so the test follows a change in its
    // wording; the text before it is fixed here.
    EXPECT_NE(u.fout.find("Wegschrijven tussenresultaten mislukt: " + TekstOngeldigeScenarioNaam("a/b")),
              std::string::npos)
        << u.fout;
    // The second scenario's file is there although the exit code is 1: the code reports that
    // something failed, not that nothing was written.
    EXPECT_EQ(map.Inhoud(map.Pad()), (std::set<std::string>{"gebouw.zlk", "gebouw Zonder dreiging.csv"}));
}
