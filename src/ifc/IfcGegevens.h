// What an IFC model says about the parts of a building that Zelk needs, in metres and square
// metres, free of the IFC library: the reader (IfcLezer) fills it, the proposal (IfcVoorstel)
// and the command-line tool read it. Every value keeps where it came from.
#pragma once

#include "model/Fout.h"

#include <optional>
#include <string>
#include <vector>

// An IFC file that cannot be read: the message names the file and what is wrong, in Dutch.
class EIfcFout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};

// Reading was stopped at the user's request.
class EIfcAfgebroken : public EIfcFout {
public:
    using EIfcFout::EIfcFout;
};

// A number read from the model with its origin ("#123 Pset_StairFlightCommon.RiserHeight").
struct TIfcGetal {
    double waarde = 0.0;
    std::string bron;
};

// A rectangle in plan, in metres in the model's coordinates.
struct TIfcPlattegrond {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    bool Bevat(double x, double y, double marge) const {
        return x >= minX - marge && x <= maxX + marge && y >= minY - marge && y <= maxY + marge;
    }
};

struct TIfcBouwlaag {
    int entiteit = 0;
    std::string naam;
    double hoogte = 0.0; // elevation of the storey, m
};

struct TIfcSteek {
    int entiteit = 0;
    std::string naam;
    double z = 0.0; // where the flight starts, m
    std::optional<TIfcGetal> optreden;       // number of risers
    std::optional<TIfcGetal> treden;         // number of treads
    std::optional<TIfcGetal> optrede;        // riser height, m
    std::optional<TIfcGetal> aantrede;       // tread length, m
    std::optional<TIfcGetal> breedte;        // stair width, m
    // The flight's own attributes where its property sets also give a value: kept to say that
    // they disagree (one exporter writes them in feet).
    std::optional<TIfcGetal> optredeAttribuut;
};

struct TIfcTrap {
    int entiteit = 0;
    std::string naam;
    int bouwlaag = -1; // index into TIfcModel::bouwlagen, -1 when not contained in a storey
    double x = 0.0, y = 0.0, z = 0.0;
    // The flights; a stair exported without flights has one made of its own properties.
    std::vector<TIfcSteek> steken;
    bool zonderSteken = false;
};

struct TIfcDeur {
    int entiteit = 0;
    std::string naam;
    int bouwlaag = -1;
    double x = 0.0, y = 0.0, z = 0.0;
    std::optional<TIfcGetal> breedte; // OverallWidth, m: the nominal size with the frame
    std::string bediening;            // the operation type as written, e.g. SINGLE_SWING_LEFT
    std::string bedieningBron;
    bool extern_ = false;
    std::string externBron;
    std::vector<int> ruimtes; // entity numbers of the spaces it bounds (space boundaries)
};

struct TIfcRuimte {
    int entiteit = 0;
    std::string naam; // name and long name
    int bouwlaag = -1;
    bool isTrappenhuis = false;
    std::optional<TIfcPlattegrond> plattegrond;
    double x = 0.0, y = 0.0;
    std::optional<TIfcGetal> oppervlakte; // m2
    std::string oppervlakteReden;        // why the unit of the area is a guess, if it is
};

struct TIfcBordes {
    int entiteit = 0;
    std::string naam;
    double x = 0.0, y = 0.0, z = 0.0;
    std::optional<TIfcGetal> oppervlakte; // m2
    std::string oppervlakteReden;
};

struct TIfcModel {
    std::string bestand;   // the file's name, as shown in messages
    std::string schema;    // from the file header: IFC2X3 or IFC4
    std::string datum;     // the time stamp of the file header
    std::string lengteEenheid; // "m", "mm", ...
    std::vector<TIfcBouwlaag> bouwlagen; // lowest first
    std::vector<TIfcTrap> trappen;
    std::vector<TIfcDeur> deuren;
    std::vector<TIfcRuimte> ruimtes;
    std::vector<TIfcBordes> bordessen;
    std::vector<std::string> meldingen; // what the reader noticed about the model as a whole
};
