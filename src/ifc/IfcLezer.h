// Reading an IFC file into a TIfcModel: the one place that uses the IFC library (IFC++), so
// that nothing else depends on its headers. Safe to run off the window's thread: it touches
// no global state (no locale) and reports progress and checks for cancelling through the
// options.
#pragma once

#include "ifc/IfcGegevens.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

struct TIfcLeesopties {
    // 0 to 1; called from the reading thread.
    std::function<void(double)> voortgang;
    // Set from any thread to stop reading; the reader then throws EIfcAfgebroken.
    const std::atomic<bool>* afbreken = nullptr;
};

// Larger files are refused before reading: the library needs about ten times the file size
// in memory.
constexpr std::uintmax_t MaxIfcBestandsgrootte = 256u * 1024u * 1024u;

// Reads the file at `pad`; EIfcFout with a Dutch message naming the file on any failure.
TIfcModel LeesIfcBestand(const std::string& pad, const TIfcLeesopties& opties = {});
// The same for the file's content; `bestand` is the name messages use.
TIfcModel LeesIfcTekst(std::string inhoud, const std::string& bestand, const TIfcLeesopties& opties = {});
