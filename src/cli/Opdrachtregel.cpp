/*
 * Turns the command-line arguments into a TOpdracht and builds the help text. LeesOpdracht takes
 * the command from the first argument, then goes through the rest once, collecting files and
 * filling in the options which that command accepts; checks that need the whole line come after
 * the loop. LeesWaarde reads an option's value and advances the loop's index past it. Wrong usage
 * is reported by throwing EGebruiksfout with the message for the user. Compile-time switches
 * decide which commands the help text shows, but the parser accepts them regardless.
 */
#include "cli/Opdrachtregel.h"

#include <cctype>

namespace {

// "--naam WAARDE" or "--naam=WAARDE"; the index moves past what was read.
bool LeesWaarde(const std::vector<std::string>& argumenten, size_t& i, const std::string& naam,
                std::string& waarde) {
    // On false neither i nor waarde has changed, so the caller can try the next name on the same
    // argument.
    const std::string& arg = argumenten[i];
    if (arg == naam) {
        if (i + 1 >= argumenten.size())
            throw EGebruiksfout("Optie " + naam + " verwacht een waarde.");
        // i now stands on the value, and the ++i of the caller's loop steps past it. The value is
        // taken as it is, even if it starts with a dash, so a file named -x can be given.
        waarde = argumenten[++i];
        return true;
    }
    // rfind with position 0 looks only at the start, so this is a prefix test. For "--sep=;" the
    // value is the text from index 6, ";"; for "--sep=" it is empty, which callers must refuse
    // where that makes no sense.
    if (arg.rfind(naam + "=", 0) == 0) {
        waarde = arg.substr(naam.size() + 1);
        return true;
    }
    return false;
}

char LeesScheidingsteken(const std::string& waarde) {
    // Accepts the word tab and the two characters backslash and t, since a real tab is awkward to
    // type in a shell.
    if (waarde == "tab" || waarde == "\\t")
        return '\t';
    // Fields are never quoted, so a separator that can occur inside a field, or that ends
    // a line, would make the file unreadable.
    const unsigned char c = waarde.size() == 1 ? static_cast<unsigned char>(waarde[0]) : 0;
    // Text that is not exactly one byte has become 0 above, which is no punctuation and so is
    // refused; that covers an empty value and a UTF-8 character of several bytes. A real tab needs
    // its own test because ispunct does not count it. The unsigned char matters, as ispunct is
    // undefined for negative values other than EOF.
    if (c == '\t' || (std::ispunct(c) && c != '-' && c != '"' && c != '.' && c != ':'))
        return static_cast<char>(c);
    throw EGebruiksfout("Ongeldig scheidingsteken '" + waarde +
                        "': geef één leesteken, zoals ; of , (of tab).");
}

// "A,B,C": the names between the commas; none may be empty.
std::vector<std::string> LeesNamen(const std::string& waarde) {
    std::vector<std::string> namen;
    size_t begin = 0;
    while (true) {
        const size_t komma = waarde.find(',', begin);
        // For "BG,1e,2e" the commas are at 2 and 5: the pieces start at 0, 3 and 6, and the last
        // runs to the end because no comma follows.
        namen.push_back(waarde.substr(begin, komma == std::string::npos ? std::string::npos : komma - begin));
        // Checked before the end test, so an empty value, a double comma and a comma at the end
        // are all refused.
        if (namen.back().empty())
            throw EGebruiksfout("Optie --verdiepingen verwacht namen van bouwlagen, gescheiden door komma's.");
        if (komma == std::string::npos)
            return namen;
        begin = komma + 1;
    }
}

} // namespace

// An option given twice keeps the last value, because each one simply overwrites its field,
// whereas files are gathered and counted afterwards.
TOpdracht LeesOpdracht(const std::vector<std::string>& argumenten) {
    TOpdracht opdracht;
    if (argumenten.empty())
        throw EGebruiksfout("Geen opdracht opgegeven.");
    const std::string& eerste = argumenten[0];
    if (eerste == "--help" || eerste == "-h" || eerste == "help") {
        // As first argument, help stands alone; extra arguments are refused here, unlike after a
        // --help that follows a command.
        if (argumenten.size() > 1)
            throw EGebruiksfout("Onverwacht argument: " + argumenten[1]);
        opdracht.soort = TOpdrachtSoort::Hulp;
        return opdracht;
    }
    if (eerste == "--version" || eerste == "-V") {
        if (argumenten.size() > 1)
            throw EGebruiksfout("Onverwacht argument: " + argumenten[1]);
        opdracht.soort = TOpdrachtSoort::Versie;
        return opdracht;
    }
    if (eerste == "calc")
        opdracht.soort = TOpdrachtSoort::Bereken;
    else if (eerste == "export")
        opdracht.soort = TOpdrachtSoort::Exporteer;
    else if (eerste == "report")
        opdracht.soort = TOpdrachtSoort::Rapport;
    else if (eerste == "grafiek")
        opdracht.soort = TOpdrachtSoort::Grafiek;
    else if (eerste == "bezetting")
        opdracht.soort = TOpdrachtSoort::Bezetting;
    else if (eerste == "ifc")
        opdracht.soort = TOpdrachtSoort::Ifc;
    else
        throw EGebruiksfout("Onbekende opdracht: " + eerste);
    const bool bereken = opdracht.soort == TOpdrachtSoort::Bereken;
    const bool exporteer = opdracht.soort == TOpdrachtSoort::Exporteer;
    const bool rapport = opdracht.soort == TOpdrachtSoort::Rapport;
    const bool grafiek = opdracht.soort == TOpdrachtSoort::Grafiek;
    const bool bezetting = opdracht.soort == TOpdrachtSoort::Bezetting;
    const bool ifc = opdracht.soort == TOpdrachtSoort::Ifc;

    bool alleenBestanden = false;
    std::vector<std::string> bestanden;
    for (size_t i = 1; i < argumenten.size(); ++i) {
        const std::string& arg = argumenten[i];
        // Filled by whichever LeesWaarde succeeds. In the conditions below the command flag comes
        // first, so && stops before LeesWaarde and an option of another command neither moves i
        // nor asks for a value.
        std::string waarde;
        // A lone dash and an empty argument count as file names, and after "--" everything does,
        // so "calc -- -x.zlk" takes -x.zlk as the file.
        if (alleenBestanden || arg.empty() || arg[0] != '-' || arg == "-") {
            bestanden.push_back(arg);
        } else if (arg == "--") {
            alleenBestanden = true;
        } else if (arg == "--help" || arg == "-h") {
            // Returns at once: the arguments after it are not looked at and no file is required.
            // Errors in arguments before it have already been thrown.
            opdracht.soort = TOpdrachtSoort::Hulp;
            return opdracht;
        } else if ((bereken || bezetting || ifc) && arg == "--json") {
            opdracht.json = true;
        } else if (bereken && LeesWaarde(argumenten, i, "--save", waarde)) {
            if (waarde.empty())
                throw EGebruiksfout("Optie --save verwacht een bestandsnaam.");
            opdracht.opslaanAls = waarde;
        } else if (exporteer && LeesWaarde(argumenten, i, "--sep", waarde)) {
            opdracht.scheidingsteken = LeesScheidingsteken(waarde);
        } else if (rapport && (LeesWaarde(argumenten, i, "-o", waarde) ||
                               LeesWaarde(argumenten, i, "--output", waarde))) {
            // Reached through "-o=" or an empty argument after -o, as LeesWaarde lets both
            // through. A form like -oUIT.pdf matches neither name and ends as an unknown option.
            if (waarde.empty())
                throw EGebruiksfout("Optie -o verwacht een bestandsnaam.");
            opdracht.pdfBestand = waarde;
        } else if (exporteer && LeesWaarde(argumenten, i, "--out-dir", waarde)) {
            if (waarde.empty())
                throw EGebruiksfout("Optie --out-dir verwacht een map.");
            opdracht.uitvoermap = waarde;
        } else if (rapport && arg == "--grafieken") {
            opdracht.grafieken = true;
        } else if (rapport && arg == "--bezetting") {
            opdracht.bezetting = true;
        } else if (grafiek && (LeesWaarde(argumenten, i, "-o", waarde) ||
                               LeesWaarde(argumenten, i, "--output", waarde))) {
            if (waarde.empty())
                throw EGebruiksfout("Optie -o verwacht een map.");
            // The same field as export --out-dir: here -o names a folder, whereas for report and
            // ifc it names a file.
            opdracht.uitvoermap = waarde;
        } else if ((grafiek || bezetting) && LeesWaarde(argumenten, i, "--scenario", waarde)) {
            if (waarde.empty())
                throw EGebruiksfout("Optie --scenario verwacht een nummer of naam.");
            opdracht.scenario = waarde;
        } else if (grafiek && LeesWaarde(argumenten, i, "--trappenhuis", waarde)) {
            if (waarde.empty())
                throw EGebruiksfout("Optie --trappenhuis verwacht een nummer of naam.");
            opdracht.trappenhuis = waarde;
        } else if (grafiek && LeesWaarde(argumenten, i, "--formaat", waarde)) {
            if (waarde != "png" && waarde != "svg")
                throw EGebruiksfout("Ongeldig formaat '" + waarde + "': kies png of svg.");
            opdracht.svg = waarde == "svg";
        } else if (ifc && (LeesWaarde(argumenten, i, "-o", waarde) || LeesWaarde(argumenten, i, "--output", waarde))) {
            if (waarde.empty())
                throw EGebruiksfout("Optie -o verwacht een bestandsnaam.");
            // Shares opslaanAls with calc --save; here it names the new project that is written
            // from the proposal.
            opdracht.opslaanAls = waarde;
        } else if (ifc && LeesWaarde(argumenten, i, "--verdiepingen", waarde)) {
            opdracht.ifcVerdiepingen = LeesNamen(waarde);
        } else if (ifc && LeesWaarde(argumenten, i, "--methode", waarde)) {
            if (waarde != "0" && waarde != "1")
                throw EGebruiksfout("Ongeldige methode '" + waarde + "': kies 0 (NEN 6089) of 1 (Bbl).");
            // The check above leaves only the characters 0 and 1, so subtracting '0' gives the
            // number 0 or 1. When the option is absent, methode stays unset and the ifc command
            // picks its own default.
            opdracht.methode = static_cast<std::uint8_t>(waarde[0] - '0');
        } else if (ifc && arg == "--voortgang") {
            opdracht.voortgang = true;
        } else if (grafiek && arg == "--verdiepingen") {
            opdracht.verdiepingen = true;
        } else {
            // Also the end for an option that exists but belongs to another command, such as calc
            // --sep, and for a flag given a value, such as --json=1.
            throw EGebruiksfout("Onbekende optie voor " + eerste + ": " + arg);
        }
    }
    // These checks wait until the loop is done, as files and options may come in any order.
    if (bestanden.empty())
        throw EGebruiksfout(ifc ? "Geen IFC-bestand opgegeven." : "Geen projectbestand opgegeven.");
    if (ifc && opdracht.json && opdracht.opslaanAls)
        throw EGebruiksfout("Kies --json of -o, niet beide.");
    if (bestanden.size() > 1)
        throw EGebruiksfout("Meer dan één projectbestand opgegeven: " + bestanden[1]);
    opdracht.projectBestand = bestanden[0];
    return opdracht;
}

// ZELK_MET_RAPPORT is set at build time, so the answer is fixed per program; the help text relies
// on it, and LeesOpdracht does not.
bool RapportBeschikbaar() {
#ifdef ZELK_MET_RAPPORT
    return true;
#else
    return false;
#endif
}

bool GrafiekenBeschikbaar() {
#ifdef ZELK_MET_GRAFIEKEN
    return true;
#else
    return false;
#endif
}

bool IfcBeschikbaar() {
#ifdef ZELK_MET_IFC
    return true;
#else
    return false;
#endif
}

// Builds the report and chart part first and joins everything at the end. The descriptions must be
// kept in step with LeesOpdracht by hand, since nothing links the two.
std::string Gebruikstekst() {
    std::string rapport =
        RapportBeschikbaar()
            ? "  report   Berekent alle scenario's en schrijft het berekeningsrapport als PDF (A4),\n"
              "           standaard naast het projectbestand met de extensie .pdf.\n"
              "             -o UIT.pdf      schrijft het rapport naar UIT.pdf\n"
              "             --bezetting     met het hoofdstuk \"Maximale bezetting\": per scenario de\n"
              "                             maximale bezetting per verdieping en het maatgevende\n"
              "                             maximum over alle scenario's\n"
            : "";
    // Appended to rapport so that both parts land at the same place, between bezetting and ifc.
    if (GrafiekenBeschikbaar())
        rapport += "             --grafieken     met de bijlage \"Verloop per trappenhuis\": per scenario\n"
                   "                             de doorsnede en het verloop van elk trappenhuis\n"
                   "  grafiek  Berekent alle scenario's en schrijft per scenario de doorsnede van het\n"
                   "           gebouw en per trappenhuis de grafiek van het verloop, naast het\n"
                   "           projectbestand: \"<project> <scenario> doorsnede.png\" en\n"
                   "           \"<project> <scenario> verloop <trappenhuis>.png\".\n"
                   "             --scenario N    alleen scenario N (nummer vanaf 1, of de naam, zo nodig\n"
                   "                             zonder op hoofdletters te letten)\n"
                   "             --trappenhuis M alleen het verloop van trappenhuis M (nummer of naam)\n"
                   "             -o MAP          schrijft in MAP in plaats van naast het projectbestand\n"
                   "             --formaat F     png (standaard) of svg\n"
                   "             --verdiepingen  ook de wachtenden per bedreigde of beïnvloede verdieping\n";
    // The explicit std::string makes the + operators join strings, as two literals cannot be
    // added. Each optional piece is in parentheses because + binds tighter than the conditional
    // operator.
    return std::string("Gebruik:\n"
           "  zelk-cli calc BESTAND.zlk [--json] [--save UIT.zlk]\n"
           "  zelk-cli export BESTAND.zlk [--sep C] [--out-dir MAP]\n"
           "  zelk-cli bezetting BESTAND.zlk [--scenario N] [--json]\n") +
           (RapportBeschikbaar() ? std::string("  zelk-cli report BESTAND.zlk [-o UIT.pdf] [--bezetting]") +
                                       (GrafiekenBeschikbaar() ? " [--grafieken]\n" : "\n")
                                 : std::string()) +
           (GrafiekenBeschikbaar() ? "  zelk-cli grafiek BESTAND.zlk [--scenario N] [--trappenhuis M] [-o MAP]\n"
                                     "                   [--formaat png|svg] [--verdiepingen]\n"
                                   : "") +
           (IfcBeschikbaar() ? "  zelk-cli ifc BESTAND.ifc [--json | -o UIT.zlk [--verdiepingen NAAM,...] [--methode 0|1]]\n"
                               "               [--voortgang]\n"
                             : "") +
           "  zelk-cli --help | --version\n"
           "\n"
           "Opdrachten:\n"
           "  calc     Berekent alle scenario's en toont per scenario de ontruimingstijden,\n"
           "           wachttijden en beoordelingen.\n"
           "             --json          de resultaten als JSON (tijden in tijdstappen van 30 s)\n"
           "             --save UIT.zlk  slaat het project met de nieuwe resultaten op als UIT.zlk\n"
           "  export   Berekent alle scenario's en schrijft per scenario de tussenresultaten naar\n"
           "           \"<projectbestand zonder extensie> <scenarionaam>.csv\".\n"
           "             --sep C         scheidingsteken van de velden (standaard ;), of tab\n"
           "             --out-dir MAP   schrijft in MAP in plaats van naast het projectbestand\n"
           "  bezetting\n"
           "           Zoekt per scenario voor elke verdieping van elk trappenhuis het grootste\n"
           "           aantal personen waarmee het scenario nog voldoet, en wat dan als eerste\n"
           "           niet voldoet; met de totalen per verdieping, hoeveel de hele bezetting kan\n"
           "           groeien of moet dalen, voor een scenario dat niet voldoet de maten die het\n"
           "           alleen gewijzigd laten voldoen, en per verdieping het maatgevende scenario.\n"
           "             --scenario N    alleen scenario N (nummer vanaf 1, of de naam, zo nodig\n"
           "                             zonder op hoofdletters te letten)\n"
           "             --json          als JSON, opgebouwd als die van calc --json\n" +
           rapport +
           (IfcBeschikbaar()
                ? "  ifc      Leest een IFC-bestand (IFC2X3 of IFC4) en toont de bouwlagen, trappen,\n"
                  "           deuren bij trappen en trappenhuisruimtes, en per trappenhuis en verdieping\n"
                  "           elke voorgestelde waarde met bron en status (gevonden, geschat, ontbreekt).\n"
                  "             --json          hetzelfde als JSON\n"
                  "             -o UIT.zlk      schrijft het voorstel als nieuw, bevestigd project\n"
                  "             --verdiepingen NAAM,...  de bouwlagen die verdiepingen zijn (standaard:\n"
                  "                             alle vanaf het maaiveld behalve fundering en dak)\n"
                  "             --methode M     0 NEN 6089 + C1:2012, 1 Bbl art. 4.81 (standaard 1)\n"
                  "             --voortgang     meldt de voortgang van het lezen op standaardfout, als\n"
                  "                             \"voortgang N\" per procent (zo volgt het venster het lezen)\n"
                : "") +
           "\n"
           "Afsluitcode: 0 gelukt (ook als een beoordeling \"Nee\" is), 1 fout bij lezen,\n"
           "berekenen of schrijven, 2 verkeerd gebruik.\n";
}
