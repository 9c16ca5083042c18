// The sample projects in examples/ and the buildings of the command-line benchmarks, built
// through the model so that the files are always what this program writes itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TProject;

struct TVoorbeeld {
    std::string bestandsnaam; // name in examples/
    std::unique_ptr<TProject> (*maak)();
};

// The sample projects, calculated, with fixed creation and change stamps so that generating
// them again gives the same bytes.
const std::vector<TVoorbeeld>& Voorbeeldprojecten();

// The benchmark buildings: a tower of 40 layers with 8 stairwells and 300 persons per floor,
// phased on the first stairwell, and the largest building the inputs allow (100 layers, 100
// stairwells, 9999 persons on every floor); for the report a typical building (8 layers, 2
// stairwells, 3 scenarios) and the largest with 10 and with 2 scenarios. Not calculated.
const std::vector<TVoorbeeld>& Benchmarkprojecten();

// Writes the project to the file without stamping it as changed now.
void SchrijfVoorbeeld(TProject& project, const std::string& bestandsnaam);
