// The results of every scenario as JSON, for scripts: every key always present, floors
// ground floor first, times in steps of 30 seconds.
#pragma once

#include <iosfwd>
#include <string>

class TProject;

void SchrijfJsonResultaten(std::ostream& uit, TProject& project);

// A JSON string literal of a UTF-8 text, quotes included; an invalid byte becomes U+FFFD.
std::string JsonTekst(const std::string& utf8);
