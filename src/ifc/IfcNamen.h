// The names by which IFC models from different tools mark what Zelk looks for.
#pragma once

#include <string>
#include <vector>

// Property names compared without regard to case.
bool ZelfdeNaam(const std::string& a, const std::string& b);

// Whether a space's name marks it as a stairwell: "Trappenhuis", "Stair", "Treppenhaus",
// "TH", "TH1", "TH 2", ...
bool IsTrappenhuisNaam(const std::string& naam);

// The vendor properties that hold a stair's width; the common property sets have none.
const std::vector<const char*>& TrapbreedteNamen();
