// The arguments of zelk-cli: which command, on which project file, with which options.
#pragma once

#include "model/Fout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Wrong usage of the command line (exit code 2); the message says what is wrong.
class EGebruiksfout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};

enum class TOpdrachtSoort { Hulp, Versie, Bereken, Exporteer, Rapport, Grafiek, Bezetting, Ifc };

struct TOpdracht {
    TOpdrachtSoort soort = TOpdrachtSoort::Hulp;
    std::string projectBestand;
    // calc, bezetting
    bool json = false;
    std::optional<std::string> opslaanAls;
    // export
    std::optional<char> scheidingsteken;
    std::optional<std::string> uitvoermap;
    // report
    std::optional<std::string> pdfBestand;
    bool grafieken = false; // the appendix with the graphs
    bool bezetting = false; // the section "MAXIMALE BEZETTING"
    // grafiek (uitvoermap above is its -o), bezetting (scenario only); scenario and stairwell
    // by number (from 1) or name
    std::optional<std::string> scenario;
    std::optional<std::string> trappenhuis;
    bool svg = false;
    bool verdiepingen = false;
    // ifc (projectBestand is the IFC file, opslaanAls its -o, json its --json): the storeys
    // to take as floors by name, the calculation method, and progress lines on standard error
    std::optional<std::vector<std::string>> ifcVerdiepingen;
    std::optional<std::uint8_t> methode;
    bool voortgang = false;
};

// Whether this build can write the report (it needs Qt; a core-only build cannot).
bool RapportBeschikbaar();
// Whether this build can draw the graphs (they need Qt Widgets and Qt Charts).
bool GrafiekenBeschikbaar();
// Whether this build can read IFC files (it needs IFC++).
bool IfcBeschikbaar();

// Reads the arguments after the program name. Throws EGebruiksfout.
TOpdracht LeesOpdracht(const std::vector<std::string>& argumenten);

// The text of --help.
std::string Gebruikstekst();
