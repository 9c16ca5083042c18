// JSON text for the command line's output and the IFC reader's answer to the window: one
// escaping, so that both say the same of the same text.
#pragma once

#include <string>

// A JSON string literal of a UTF-8 text, quotes included; an invalid byte becomes U+FFFD.
std::string JsonTekst(const std::string& utf8);
