// The project file: which items and sections a ".zlk" file holds, in which order, and which
// model field each one carries. Every model class writes and reads exactly one section of its
// own. The model holds UTF-8 texts; the file holds Windows-1252 bytes, converted here.
#pragma once

#include "model/Grenzen.h"
#include "persistence/LeesSchrijf.h"

#include <memory>
#include <string>

class TProject;
class TProjectgegevens;
class TGebouw;
class TTrappenhuisDefinitie;
class TTrapVerdDefinitie;
class TScenario;
class TTrappenhuis;
class TTrappenhuisVerdieping;

inline constexpr const char* ProjectFileId = "Zelk";
inline constexpr const char* ProjectVersie = "1.00";

// How the file being read is laid out. Files whose id is not "Zelk" have the older layout,
// which lacks the calculation method, the stair height class and four floor fields.
struct TLeesOpties {
    bool OudeIndeling = false;
};

void WriteTo(const TProject& project, IWriter& writer);
void WriteTo(const TProjectgegevens& gegevens, IWriter& writer);
void WriteTo(const TGebouw& gebouw, IWriter& writer);
void WriteTo(const TTrappenhuisDefinitie& definitie, IWriter& writer);
void WriteTo(const TTrapVerdDefinitie& definitie, IWriter& writer);
void WriteTo(const TScenario& scenario, IWriter& writer);
void WriteTo(const TTrappenhuis& trappenhuis, IWriter& writer);
void WriteTo(const TTrappenhuisVerdieping& verdieping, IWriter& writer);

// Reads a whole project file into a new, empty project and leaves it unchanged-flagged.
void ReadFrom(TProject& project, IReader& reader);
void ReadFrom(TProjectgegevens& gegevens, IReader& reader, const TLeesOpties& opties);
void ReadFrom(TGebouw& gebouw, IReader& reader, const TLeesOpties& opties);
void ReadFrom(TTrappenhuisDefinitie& definitie, IReader& reader, const TLeesOpties& opties);
void ReadFrom(TTrapVerdDefinitie& definitie, IReader& reader, const TLeesOpties& opties);
void ReadFrom(TScenario& scenario, IReader& reader, const TLeesOpties& opties);
void ReadFrom(TTrappenhuis& trappenhuis, IReader& reader, const TLeesOpties& opties);
void ReadFrom(TTrappenhuisVerdieping& verdieping, IReader& reader, const TLeesOpties& opties);

// Opens a project file into a new project. The caller replaces its open project with the
// result only when this returns; on an error its open project is untouched.
std::unique_ptr<TProject> OpenProject(const std::string& bestandsnaam);
