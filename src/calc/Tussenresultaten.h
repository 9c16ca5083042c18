// Export of intermediate results: per scenario one delimited text file with the complete
// course of every stairwell's simulation, so that a user can check the calculation step by
// step in a spreadsheet.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class TGebouw;
class TScenario;

// Shows a failure to the user (a message dialog, or stderr in the command-line tool); the
// export goes on with the next scenario when it returns.
using TExportMelding = std::function<void(const std::string& titel, const std::string& tekst)>;

inline constexpr const char* TitelExportMislukt = "Wegschrijven tussenresultaten mislukt";

// The text shown when the file of a scenario cannot be written.
std::string TekstExportMislukt(const std::string& bestandsnaam);

// The project file name with its extension (from the last full stop of the file-name part)
// replaced by a blank, the scenario name and ".csv"; a name without extension gets that
// suffix appended. "/p/gebouw.zlk" + "Scenario 1" gives "/p/gebouw Scenario 1.csv".
std::string TussenresultatenBestandsnaam(const std::string& projectBestandsnaam,
                                         const std::string& scenarioNaam);

// Whether the scenario name can become part of a file name in the project's folder: no path
// separator, no NUL, and not "." or "..".
bool IsVeiligeScenarioNaam(const std::string& naam);
// What is reported for a scenario whose name cannot be part of a file name.
std::string TekstOngeldigeScenarioNaam(const std::string& scenarioNaam);

// Writes the course of every stairwell of the scenario in Windows-1252 with CR LF after
// every line. A stairwell whose steps were calculated without details (a summary run) is
// simulated again into a temporary list, one stairwell at a time, so memory never holds more
// than one stairwell's course. Throws ERekenFout when such a stairwell cannot be simulated.
void SchrijfTussenresultaten(std::ostream& uit, TGebouw& gebouw, TScenario& scenario,
                             char scheidingsteken);

// Writes one file per scenario, named by TussenresultatenBestandsnaam, replacing an existing
// file only once the new one is complete; into `map` instead of beside the project file when
// given. Does nothing for an unconfirmed project. Every scenario whose file cannot be written,
// or whose file would be the project file itself (a link to it), is reported through `meld`;
// the others are written all the same. Returns the number of scenarios reported; the names of
// the files written go to `geschreven` when given.
int ExporteerTussenresultaten(TGebouw& gebouw, const std::string& projectBestandsnaam,
                              const TExportMelding& meld, char scheidingsteken,
                              std::vector<std::string>* geschreven = nullptr,
                              const std::string& map = {});
// The same with the list separator of the platform facts.
int ExporteerTussenresultaten(TGebouw& gebouw, const std::string& projectBestandsnaam,
                              const TExportMelding& meld,
                              std::vector<std::string>* geschreven = nullptr);
