// What an IFC file holds and what Zelk proposes from it, as JSON: for `zelk-cli ifc --json`,
// for scripts, and for the window, which reads the file in a child process.
#pragma once

#include "ifc/IfcGegevens.h"
#include "ifc/IfcVoorstel.h"

#include <iosfwd>

void SchrijfIfcJson(std::ostream& uit, const TIfcModel& model, const TIfcVoorstel& voorstel);
// The same as a plain-text list for people.
void SchrijfIfcOverzicht(std::ostream& uit, const TIfcModel& model, const TIfcVoorstel& voorstel);
