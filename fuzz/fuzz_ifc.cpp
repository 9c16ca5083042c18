// Reading an IFC file from arbitrary bytes must end in a model or one of our errors, and the
// proposal, the project made of it and its JSON must follow from any model without a crash,
// a hang or a value the project refuses. IFC++ itself is not instrumented: a fault inside it
// shows as a crash or a timeout here, and the window survives it by reading in a child process.
#include "ifc/IfcJson.h"
#include "ifc/IfcLezer.h"
#include "ifc/IfcVoorstel.h"
#include "model/Project.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TIfcModel model;
    try {
        model = LeesIfcTekst(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ifc");
    } catch (const EIfcFout&) {
        return 0;
    }
    const TIfcVoorstel voorstel = MaakIfcVoorstel(model, StelVloerenVoor(model));
    std::ostringstream json;
    SchrijfIfcJson(json, model, voorstel);
    SchrijfIfcOverzicht(json, model, voorstel);
    TProject project;
    try {
        VulProjectUitIfcVoorstel(project, model, voorstel, rekenmethode::Bbl);
    } catch (const EIfcFout&) {
    }
    return 0;
}
