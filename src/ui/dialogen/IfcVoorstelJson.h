// The reader's JSON (zelk-cli-ifc ifc --json) read back into the proposal the review dialog
// shows and the project is made of.
#pragma once

#include "ifc/IfcGegevens.h"
#include "ifc/IfcVoorstel.h"

#include <QByteArray>
#include <QString>

struct TIfcGelezen {
    TIfcModel model; // the file, its date and its storeys; the rest stays with the reader
    TIfcVoorstel voorstel;
};

// False, with `fout` set, for a text that is not the reader's JSON.
bool LeesIfcVoorstelJson(const QByteArray& json, TIfcGelezen& gelezen, QString& fout);
