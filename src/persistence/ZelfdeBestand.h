// Whether a file about to be written is a file that must survive the write (the project that
// a report, graph or export is made of), whatever name the target is given.
#pragma once

#include <string>

// True when `doel` names the file `bestand`: the same file on disk (another spelling of the
// path, a symbolic or hard link to it), or, for a target that does not exist yet, the same
// folder and name once links and "." and ".." parts are resolved. Comparing the path texts
// would let "/full/path/p.zlk" or "./p.zlk" overwrite "p.zlk".
bool IsZelfdeBestand(const std::string& doel, const std::string& bestand);
