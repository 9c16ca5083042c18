/*
 * Runs the ifc command and passes every other command on to DraagOver. The file is read into a
 * TIfcModel, the floors are chosen, and a proposal is made from both; without an output file that
 * proposal is listed as text or JSON, otherwise it fills a new project that is saved and summed up
 * with counts. Failures in reading and saving leave as EOpdrachtFout.
 */
#include "cli/IfcOpdracht.h"

#include "cli/Overdracht.h"
#include "cli/ZelkCli.h"
#include "ifc/IfcJson.h"
#include "ifc/IfcLezer.h"
#include "ifc/IfcVoorstel.h"
#include "model/Project.h"
#include "persistence/ZelfdeBestand.h"

#include <cmath>
#include <ostream>

namespace {

int LeesIfc(const TOpdracht& opdracht, std::ostream& uit, std::ostream& fout) {
    TIfcLeesopties opties;
    // Starts below zero so that 0 percent is reported too.
    int gemeld = -1;
    if (opdracht.voortgang)
        // Whole percents only: the window reads one line per step.
        opties.voortgang = [&fout, &gemeld](double deel) {
            // Rounds down, so 0.237 and 0.239 both give 23 and only the first prints a line.
            const int procent = static_cast<int>(std::floor(deel * 100.0));
            if (procent != gemeld) {
                gemeld = procent;
                fout << "voortgang " << procent << std::endl;
            }
        };
    // Checked before the file is read, so a wrong output name costs no waiting and the source
    // stays intact.
    if (opdracht.opslaanAls && IsZelfdeBestand(*opdracht.opslaanAls, opdracht.projectBestand))
        throw EOpdrachtFout("Het project kan niet over het IFC-bestand " + opdracht.projectBestand + " heen worden geschreven.");
    TIfcModel model;
    try {
        model = LeesIfcBestand(opdracht.projectBestand, opties);
    } catch (const EIfcFout& e) {
        throw EOpdrachtFout(e.what());
    }
    const std::vector<int> vloeren =
        opdracht.ifcVerdiepingen ? VloerenUitNamen(model, *opdracht.ifcVerdiepingen) : StelVloerenVoor(model);
    const TIfcVoorstel voorstel = MaakIfcVoorstel(model, vloeren);
    if (!opdracht.opslaanAls) {
        if (opdracht.json)
            SchrijfIfcJson(uit, model, voorstel);
        else
            SchrijfIfcOverzicht(uit, model, voorstel);
        uit.flush();
        return afsluitcode::Gelukt;
    }
    TProject project;
    VulProjectUitIfcVoorstel(project, model, voorstel, opdracht.methode.value_or(rekenmethode::Bbl));
    try {
        // Saving writes a temporary file and renames it: an interrupted save leaves nothing.
        project.SaveToFile(*opdracht.opslaanAls);
    } catch (const std::exception& e) {
        throw EOpdrachtFout("Kan project niet opslaan als " + *opdracht.opslaanAls + ": " + e.what());
    }
    std::size_t ontbreekt = 0, geschat = 0;
    for (const TIfcVoorstelTrappenhuis& th : voorstel.trappenhuizen)
        for (size_t f = 0; f < th.verdiepingen.size(); ++f)
            for (int veld = 0; veld < AantalIfcVelden; ++veld) {
                // Whether a field applies can depend on being the ground floor, f == 0; fields
                // that do not apply are kept out of both counts.
                if (!IfcVeldGeldt(static_cast<TIfcVeld>(veld), f == 0))
                    continue;
                const TIfcStatus status = th.verdiepingen[f].waarden[static_cast<size_t>(veld)].status;
                ontbreekt += status == TIfcStatus::Ontbreekt ? 1 : 0;
                geschat += status == TIfcStatus::Geschat ? 1 : 0;
            }
    uit << "Geschreven: " << *opdracht.opslaanAls << '\n'
        << IfcAantal(voorstel.trappenhuizen.size(), "trappenhuis", "trappenhuizen") << ", "
        << IfcAantal(voorstel.vloeren.size(), "verdieping", "verdiepingen") << "; "
        << IfcAantal(ontbreekt, "waarde ontbreekt", "waarden ontbreken") << " (standaardwaarde ingevuld) en " << geschat
        << (geschat == 1 ? " is" : " zijn") << " geschat: controleer ze in Gebouwdefinitie.\n";
    uit.flush();
    return afsluitcode::Gelukt;
}

} // namespace

int VoerIfcOpdrachtUit(const TOpdracht& opdracht, const std::vector<std::string>& argumenten, std::ostream& uit,
                       std::ostream& fout) {
    if (opdracht.soort != TOpdrachtSoort::Ifc)
        return DraagOver(opdracht, argumenten, uit, fout);
    // Catches an EIfcFout from the steps after the reading, such as choosing the floors, which
    // LeesIfc does not convert itself.
    try {
        return LeesIfc(opdracht, uit, fout);
    } catch (const EIfcFout& e) {
        throw EOpdrachtFout(e.what());
    }
}
