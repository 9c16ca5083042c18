/*
 * Scans the command line for the options that are answered without a window and builds the text
 * that the help option prints.
 */
#include "app/Startopties.h"

#include <string_view>

TStartKeuze LeesStartKeuze(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Later arguments are never options: "zelk -- --help" starts the window.
        if (argument == "--")
            break;
        // The whole argument must match, so "--help=x" falls through to the window, while "a.zlk
        // -V --help" gives Versie.
        if (argument == "--help" || argument == "-h")
            return TStartKeuze::Hulp;
        if (argument == "--version" || argument == "-V")
            return TStartKeuze::Versie;
    }
    return TStartKeuze::Venster;
}

QString Hulptekst(const QString& helpbestand, bool gevonden) {
    return QStringLiteral("Gebruik:\n"
                          "  zelk [BESTAND.zlk]\n"
                          "  zelk --help | --version\n"
                          "\n"
                          "Start Zelk en opent BESTAND.zlk; bij meer projectbestanden het laatste dat\n"
                          "bestaat. Berekenen, exporteren en rapporteren zonder venster: zelk-cli --help.\n"
                          "\n"
                          "Helpbestand: ") +
           helpbestand + (gevonden ? QString() : QStringLiteral(" (niet gevonden)")) +
           QStringLiteral("\n");
}
