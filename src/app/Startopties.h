// The options that zelk answers on the command line without opening a window: --help and
// --version print and end the program, so they work without a display too.
#pragma once

#include <QString>

enum class TStartKeuze { Venster, Hulp, Versie };

// --help/-h or --version/-V anywhere before "--" (the first of them counts); anything else
// starts the window, which finds its project file among the arguments itself.
TStartKeuze LeesStartKeuze(int argc, const char* const* argv);

// The usage, ending with the help file that the program would open, or where it is missing.
QString Hulptekst(const QString& helpbestand, bool gevonden);
