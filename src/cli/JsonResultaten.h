// The results of every scenario as JSON, for scripts: every key always present, floors
// ground floor first, times in steps of 30 seconds.
#pragma once

#include <iosfwd>
#include <string>

class TProject;

void SchrijfJsonResultaten(std::ostream& uit, TProject& project);

