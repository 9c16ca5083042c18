// The checks on an IFC file's text that come before the IFC library sees it: whether it is a
// STEP file at all, whether it is complete, and which schema its header names. The library
// itself takes an unknown schema without complaint and loads nothing, and takes a truncated
// file as far as it goes.
#pragma once

#include <string>

struct TIfcKop {
    std::string schema; // as the header writes it, upper case: "IFC2X3", "IFC4", "IFC4X3_ADD2"
    std::string datum;  // the time stamp of FILE_NAME, empty when absent
};

// The header of `inhoud` (the whole file); EIfcFout naming `bestand` when the text is not an
// IFC file, is incomplete, or holds a schema other than IFC2X3 or IFC4.
TIfcKop ControleerIfcKop(const std::string& inhoud, const std::string& bestand);
