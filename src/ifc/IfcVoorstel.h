// What Zelk proposes from an IFC model: which storeys are floors, which stairwells there are,
// and per stairwell and floor every value of the building definition with where it came from
// and how sure it is. The consultant checks, corrects and confirms it; nothing here is taken
// as certain.
#pragma once

#include "ifc/IfcGegevens.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TProject;
class TTrapVerdDefinitie;

// In the order a review sorts them: what the user must enter first.
enum class TIfcStatus { Ontbreekt, Geschat, Gevonden };
// "ontbreekt", "geschat", "gevonden"
const char* IfcStatusTekst(TIfcStatus status);

struct TIfcVoorstelWaarde {
    double waarde = 0.0;
    TIfcStatus status = TIfcStatus::Ontbreekt;
    std::string bron;  // entity number, name, property set, or empty when missing
    std::string reden; // why it is estimated or missing
};

// The values of a floor definition the import proposes, in the grid's order.
enum class TIfcVeld {
    Deurbreedte,
    EnkeleDeur, // 0 single, 1 double
    Trapbreedte, // on the ground floor: the exit door
    Aantrede,
    OppBovenBordes, // on the ground floor: the stairwell's floor area
    OppMiddenBordes,
    AantalTreden,
    ScheidingsType,
    Openingshoek,
};
constexpr int AantalIfcVelden = 9;
// The label of a value in the review, as the building definition names it.
std::string IfcVeldNaam(TIfcVeld veld, bool beganeGrond);
// The value as the building definition shows it: "1,05", "18", "Dubbel", "Geen", "< 135".
std::string IfcWaardeTekst(TIfcVeld veld, double waarde);
// Whether the value means anything on that floor (the ground floor has no flight below it).
bool IfcVeldGeldt(TIfcVeld veld, bool beganeGrond);
// The value of that field as a floor definition holds it, in the proposal's terms.
double IfcVeldWaarde(const TTrapVerdDefinitie& definitie, TIfcVeld veld);

struct TIfcVoorstelVerdieping {
    int bouwlaag = -1; // index into TIfcModel::bouwlagen
    std::string naam;
    std::array<TIfcVoorstelWaarde, AantalIfcVelden> waarden;
    TIfcVoorstelWaarde& Waarde(TIfcVeld veld) { return waarden[static_cast<size_t>(veld)]; }
    const TIfcVoorstelWaarde& Waarde(TIfcVeld veld) const { return waarden[static_cast<size_t>(veld)]; }
};

struct TIfcVoorstelTrappenhuis {
    std::string naam;
    std::vector<int> trappen; // entity numbers
    std::vector<int> ruimtes; // entity numbers of the stairwell spaces matched to it
    std::vector<int> deuren;  // entity numbers of the doors taken
    std::vector<TIfcVoorstelVerdieping> verdiepingen; // ground floor first
};

struct TIfcVoorstel {
    std::vector<int> vloeren; // indices into TIfcModel::bouwlagen, lowest first
    std::vector<TIfcVoorstelTrappenhuis> trappenhuizen;
    std::vector<std::string> meldingen;
};

// The storeys proposed as floors: not those named as foundation or roof, nor those below the
// storey nearest to level 0.
std::vector<int> StelVloerenVoor(const TIfcModel& model);
// The storey indices for names as the user gives them (--verdiepingen); EIfcFout for a name
// the model does not have.
std::vector<int> VloerenUitNamen(const TIfcModel& model, const std::vector<std::string>& namen);

// A count with its noun: "1 trappenhuis", "3 trappenhuizen".
std::string IfcAantal(std::size_t aantal, const char* enkelvoud, const char* meervoud);

// The proposal for the given floors (indices into model.bouwlagen, any order).
TIfcVoorstel MaakIfcVoorstel(const TIfcModel& model, std::vector<int> vloeren);

// A value the model did not give: the program's default was put in and the user must check it.
struct TIfcOntbrekend {
    int trappenhuis = 0;
    int verdieping = 0; // 0 is the ground floor
    TIfcVeld veld = TIfcVeld::Deurbreedte;
    std::string reden;
};
// Every "ontbreekt" of the proposal that the project made of it holds (see below).
std::vector<TIfcOntbrekend> OntbrekendeWaarden(const TIfcVoorstel& voorstel);

// Fills `project`, new and empty, as a confirmed project of the proposal under `rekenMethode`,
// with a line in its other information naming the IFC file. EIfcFout, leaving the project
// untouched, when the proposal has no stairwell or fewer than two or more than a hundred
// floors.
void VulProjectUitIfcVoorstel(TProject& project, const TIfcModel& model, const TIfcVoorstel& voorstel,
                              std::uint8_t rekenMethode);
