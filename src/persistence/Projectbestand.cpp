#include "persistence/Projectbestand.h"

#include "model/Ansi.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/BinReader.h"
#include "persistence/Getaltekst.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/TextReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// The stairwell's exit door is not part of the original layout. It travels in a section of
// its own after the building, which readers that stop after the building never see; it is
// written only when some stairwell has a non-initial exit door.
constexpr const char* UitgangsdeurenSectie = "Uitgangsdeuren";
constexpr const char* UitgangsdeurSectie = "Uitgangsdeur";

// Why a nested count must have the value it must have.
constexpr const char* GelijkAanVerdiepingen = "gelijk aan AantalVerdiepingen";
constexpr const char* GelijkAanTrappenhuizen = "gelijk aan AantalTrappenhuizen";

// The size of a scenario's section without its stairwells, of a stairwell's section without
// its floors, and of one floor's section: in lines of the text format and in bytes of the
// binary format.
struct TSectiegrootte {
    std::int64_t Scenario;
    std::int64_t Trappenhuis;
    std::int64_t Verdieping;
};
constexpr TSectiegrootte RegelsPerSectie{8, 7, 8};
constexpr TSectiegrootte BytesPerSectie{24, 20, 24};

// A text for the file: Windows-1252, and never a line break, which the format cannot hold
// (it would end the line early and leave the file unreadable); each break becomes a blank.
// A carriage return on its own reads back unchanged and is kept.
std::string Ansi(const std::string& utf8) {
    const std::string ansi = Utf8NaarAnsi(utf8);
    std::string tekst;
    tekst.reserve(ansi.size());
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        if (ansi[i] == '\r' && i + 1 < ansi.size() && ansi[i + 1] == '\n')
            continue;
        tekst += ansi[i] == '\n' ? ' ' : ansi[i];
    }
    return tekst;
}

TStringList Ansi(const std::vector<std::string>& regels) {
    TStringList lijst;
    lijst.reserve(regels.size());
    for (const std::string& regel : regels)
        lijst.push_back(Ansi(regel));
    return lijst;
}

std::string LeesTekst(IReader& reader, const std::string& sleutel) {
    return AnsiNaarUtf8(reader.ReadString(sleutel));
}

std::vector<std::string> LeesRegels(IReader& reader, const std::string& sleutel) {
    TStringList lijst;
    reader.ReadStrings(lijst, sleutel);
    for (std::string& regel : lijst)
        regel = AnsiNaarUtf8(regel);
    return lijst;
}

// An enumeration keeps the low eight bits of the number read; a value outside its table is
// refused, so that no display text is ever looked up past its table.
template <std::size_t N>
std::uint8_t LeesKeuze(IReader& reader, const std::string& sleutel,
                       const std::array<const char*, N>& tabel) {
    const std::int32_t waarde = reader.ReadInteger(sleutel);
    const auto laag = static_cast<std::uint8_t>(waarde & 0xFF);
    if (laag >= tabel.size())
        throw EOngeldigeWaarde(sleutel, waarde, 0, static_cast<std::int64_t>(tabel.size()) - 1);
    return laag;
}

std::int32_t LeesBegrensd(IReader& reader, const std::string& sleutel, std::int64_t minimum,
                          std::int64_t maximum) {
    const std::int32_t waarde = reader.ReadInteger(sleutel);
    if (waarde < minimum || waarde > maximum)
        throw EOngeldigeWaarde(sleutel, waarde, minimum, maximum);
    return waarde;
}

// A count of the objects whose sections follow. The counts read before it fix how many there
// are; any other number means the file lost or gained a section.
std::int32_t LeesAantal(IReader& reader, const std::string& sleutel, int aantal,
                        const std::string& waarom) {
    const std::int32_t gelezen = reader.ReadInteger(sleutel);
    if (gelezen != aantal)
        throw EOngeldigeWaarde(sleutel, std::to_string(aantal) + " (" + waarom + ")",
                               std::to_string(gelezen));
    return gelezen;
}

// Any real the model can hold; used for the items that no input edits, which are taken as
// they stand.
double LeesReeel(IReader& reader, const std::string& sleutel) {
    const double waarde = reader.ReadFloat(sleutel);
    if (!(std::fabs(waarde) <= projectgrenzen::MaxReeel))
        throw EOngeldigeWaarde(sleutel, "een getal tot 1E308", FloatNaarTekst(waarde));
    return waarde;
}

// A number as the inputs show it: a decimal comma and their number of decimals.
std::string Invoertekst(double waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.*f", verdiepingwaarden::Decimalen, waarde);
    std::string resultaat(tekst);
    std::replace(resultaat.begin(), resultaat.end(), '.', ',');
    return resultaat;
}

// A value that an input edits: what the input cannot take, the program did not write.
double LeesMaat(IReader& reader, const std::string& sleutel, const TInvoerbereik<double>& bereik) {
    const double waarde = LeesReeel(reader, sleutel);
    if (!(waarde >= bereik.Minimum && waarde <= bereik.Maximum))
        throw EOngeldigeWaarde(sleutel,
                               "een waarde van " + Invoertekst(bereik.Minimum) + " tot en met " +
                                   Invoertekst(bereik.Maximum),
                               FloatNaarTekst(waarde));
    return waarde;
}

// How many scenarios a building can take from this file: as many complete sections as it can
// still hold. A scenario gets its floors before they are read, so without this a file of a
// few lines could ask for millions of floors of memory.
std::int64_t MaxScenarios(const TGebouw& gebouw, IReader& reader) {
    std::int64_t rest = 0;
    TSectiegrootte grootte{};
    if (const auto* tekst = dynamic_cast<const TTextReader*>(&reader)) {
        rest = tekst->ResterendeRegels();
        grootte = RegelsPerSectie;
    } else if (const auto* binair = dynamic_cast<const TBinReader*>(&reader)) {
        rest = binair->ResterendeBytes();
        grootte = BytesPerSectie;
    } else {
        return std::numeric_limits<std::int32_t>::max();
    }
    const std::int64_t perScenario =
        grootte.Scenario +
        static_cast<std::int64_t>(gebouw.AantalTrappenhuizen()) *
            (grootte.Trappenhuis + grootte.Verdieping * gebouw.AantalVerdiepingen());
    return rest / perScenario;
}

bool HeeftAfwijkendeUitgang(const TGebouw& gebouw) {
    for (int t = 0; t < gebouw.AantalTrappenhuizen(); ++t) {
        const TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        if (definitie.EnkeleDeurUitgang() != 0 || definitie.OpeningshoekUitgang() != 0)
            return true;
    }
    return false;
}

void SchrijfUitgangsdeuren(const TGebouw& gebouw, IWriter& writer) {
    writer.StartSection("", UitgangsdeurenSectie);
    writer.WriteInteger(gebouw.AantalTrappenhuizen(), "AantalTrappenhuizen");
    for (int t = 0; t < gebouw.AantalTrappenhuizen(); ++t) {
        const TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        writer.StartSection("", UitgangsdeurSectie);
        writer.WriteInteger(definitie.EnkeleDeurUitgang(), "EnkeleDeurUitgang");
        writer.WriteInteger(definitie.OpeningshoekUitgang(), "OpeningshoekUitgang");
        writer.EndSection();
    }
    writer.EndSection();
}

void LeesUitgangsdeuren(TGebouw& gebouw, IReader& reader) {
    reader.StartSection(UitgangsdeurenSectie);
    const std::int32_t aantal = LeesAantal(reader, "AantalTrappenhuizen",
                                           gebouw.AantalTrappenhuizen(), GelijkAanTrappenhuizen);
    for (int t = 0; t < aantal; ++t) {
        TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t);
        reader.StartSection(UitgangsdeurSectie);
        definitie.SetEnkeleDeurUitgang(LeesKeuze(reader, "EnkeleDeurUitgang", EnkeleDeurTeksten));
        definitie.SetOpeningshoekUitgang(
            LeesKeuze(reader, "OpeningshoekUitgang", OpeningshoekTeksten));
        reader.EndSection();
    }
    reader.EndSection();
}

// Whether a section of the given name follows at the top level. Whatever else may follow the
// building is not ours to read, so a line there that starts no section is no error. Once a
// section has begun, though, damage in it is an error like anywhere else: passing over it
// would load the stairwells with the initial exit door, which changes their capacity. The
// binary format keeps no section names; there the one section that can follow the building
// is taken, and anything that follows is that section.
bool VolgtSectie(IReader& reader, const std::string& naam) {
    if (reader.AtSectionEnd())
        return false;
    std::string id;
    std::string gevonden;
    try {
        reader.PeekSection(id, gevonden);
    } catch (const ERWWrongItem& fout) {
        if (fout.Verwacht() == "StartSection" && !dynamic_cast<const TBinReader*>(&reader))
            return false;
        throw;
    }
    return gevonden == naam || (gevonden.empty() && dynamic_cast<const TBinReader*>(&reader));
}

} // namespace

// ---- writing ----

void WriteTo(const TProject& project, IWriter& writer) {
    writer.WriteFileId(ProjectFileId);
    writer.WriteString(ProjectVersie, "Versie");
    writer.WriteBoolean(project.Bevestigd(), "Bevestigd");
    WriteTo(project.Projectgegevens(), writer);
    WriteTo(project.Gebouw(), writer);
    if (HeeftAfwijkendeUitgang(project.Gebouw()))
        SchrijfUitgangsdeuren(project.Gebouw(), writer);
}

void WriteTo(const TProjectgegevens& gegevens, IWriter& writer) {
    writer.StartSection("", "Projectgegevens");
    writer.WriteString(Ansi(gegevens.Omschrijving()), "Omschrijving");
    writer.WriteString(Ansi(gegevens.ProjNummer()), "ProjNummer");
    writer.WriteString(Ansi(gegevens.OmschrBouwwerk()), "OmschrBouwwerk");
    writer.WriteString(Ansi(gegevens.StraatHuisnr()), "StraatHuisnr");
    writer.WriteString(Ansi(gegevens.Postcode()), "Postcode");
    writer.WriteString(Ansi(gegevens.Plaats()), "Plaats");
    writer.WriteString(Ansi(gegevens.GecreeerdDoor), "GecreeerdDoor");
    writer.WriteString(Ansi(gegevens.GecreeerdOp), "GecreeerdOp");
    writer.WriteString(Ansi(gegevens.LaatstGewijzigdDoor), "LaatstGewijzigdDoor");
    writer.WriteString(Ansi(gegevens.LaatstGewijzigdOp), "LaatstGewijzigdOp");
    writer.WriteString(Ansi(gegevens.RedenWijziging()), "RedenWijziging");
    writer.WriteString(Ansi(gegevens.RekenMethodeTekst()), "RekenMethode");
    writer.WriteStrings(Ansi(gegevens.OverigeInfo()), "OverigeInfo");
    writer.EndSection();
}

void WriteTo(const TGebouw& gebouw, IWriter& writer) {
    writer.StartSection("", "Gebouwgegevens");
    writer.WriteInteger(gebouw.AantalVerdiepingen(), "AantalVerdiepingen");
    writer.WriteInteger(gebouw.AantalTrappenhuizen(), "AantalTrappenhuizen");
    for (int t = 0; t < gebouw.AantalTrappenhuizen(); ++t)
        WriteTo(gebouw.TrappenhuisDefinitie(t), writer);
    writer.WriteInteger(gebouw.AantalScenarios(), "AantalScenarios");
    for (int s = 0; s < gebouw.AantalScenarios(); ++s)
        WriteTo(gebouw.Scenario(s), writer);
    writer.WriteStrings(Ansi(gebouw.Verdiepingsnamen()), "Verdiepingsnamen");
    writer.EndSection();
}

void WriteTo(const TTrappenhuisDefinitie& definitie, IWriter& writer) {
    writer.StartSection("", "TrappenhuisDefinitie");
    writer.WriteString(Ansi(definitie.Naam()), "Naam");
    writer.WriteInteger(definitie.AantalVerdiepingen(), "AantTrapVerd");
    for (int v = 0; v < definitie.AantalVerdiepingen(); ++v)
        WriteTo(definitie.Verdieping(v), writer);
    writer.WriteFloat(definitie.DeurbrUitg(), "DeurbrUitg");
    writer.WriteFloat(definitie.OppVloerTrappenh(), "OppVloerTrappenh");
    writer.WriteInteger(definitie.ToetsMaxOntrTijd(), "ToetsMaxOntrTijd");
    writer.WriteInteger(definitie.BBKolomAB(), "BBKolomAB");
    writer.WriteInteger(definitie.HoogteVerschilTrap(), "HoogteVerschilTrap");
    writer.EndSection();
}

void WriteTo(const TTrapVerdDefinitie& definitie, IWriter& writer) {
    writer.StartSection("", "TrapVerdiepingDefinitie");
    writer.WriteFloat(definitie.Deurbreedte(), "Deurbreedte");
    writer.WriteFloat(definitie.Trapbreedte(), "Trapbreedte");
    writer.WriteFloat(definitie.OppBovenBordes(), "OppBovenBordes");
    writer.WriteFloat(definitie.OppMiddenBordes(), "OppMiddenBordes");
    writer.WriteInteger(definitie.AantalTreden(), "AantalTreden");
    writer.WriteInteger(definitie.ScheidingsType(), "ScheidingsType");
    writer.WriteBoolean(definitie.BijeenkomstFunctie() != 0, "BijeenkomstFunctie");
    writer.WriteInteger(definitie.EnkeleDeur(), "EnkeleDeur");
    writer.WriteInteger(definitie.Openingshoek(), "Openingshoek");
    writer.WriteFloat(definitie.Aantrede(), "Aantrede");
    writer.EndSection();
}

void WriteTo(const TScenario& scenario, IWriter& writer) {
    writer.StartSection("", "Scenarios");
    writer.WriteString(Ansi(scenario.Naam()), "Naam");
    writer.WriteString(Ansi(scenario.Brandlocatie()), "Brandlocatie");
    writer.WriteInteger(scenario.AantalTrappenhuizen(), "AantTrappenh");
    for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t)
        WriteTo(scenario.Trappenhuis(t), writer);
    writer.WriteStrings(Ansi(scenario.BeschrScenario()), "BeschrScenario");
    writer.EndSection();
}

void WriteTo(const TTrappenhuis& trappenhuis, IWriter& writer) {
    writer.StartSection("", "Trappenhuis");
    writer.WriteInteger(trappenhuis.AantalVerdiepingen(), "AantTrapVerd");
    for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v)
        WriteTo(trappenhuis.Verdieping(v), writer);
    writer.WriteInteger(trappenhuis.Faseringstijd(), "Faseringstijd");
    writer.WriteInteger(trappenhuis.VoldoetAanNorm(), "VoldoetAanNorm");
    writer.EndSection();
}

void WriteTo(const TTrappenhuisVerdieping& verdieping, IWriter& writer) {
    writer.StartSection("", "TrappenhuisVerdieping");
    writer.WriteInteger(verdieping.AantPers(), "AantPers");
    writer.WriteInteger(verdieping.ResWachttijd(), "ResWachttijd");
    writer.WriteInteger(verdieping.Status(), "Status");
    writer.WriteInteger(verdieping.VoldoetAanNorm(), "VoldoetAanNorm");
    writer.EndSection();
}

// ---- reading ----

void ReadFrom(TProject& project, IReader& reader) {
    const TGebouw& gebouw = project.Gebouw();
    if (project.Bevestigd() || gebouw.AantalTrappenhuizen() > 0 || gebouw.AantalScenarios() > 0)
        throw std::logic_error("a project file is read into a new, empty project only");
    try {
        std::string fileId;
        try {
            fileId = reader.ReadFileId();
        } catch (const ERWError&) {
            throw EGeenProjectbestand();
        }
        TLeesOpties opties;
        opties.OudeIndeling = fileId != ProjectFileId;
        reader.ReadString("Versie");
        project.SetBevestigd(reader.ReadBoolean("Bevestigd"));
        ReadFrom(project.Projectgegevens(), reader, opties);
        ReadFrom(project.Gebouw(), reader, opties);
        if (VolgtSectie(reader, UitgangsdeurenSectie))
            LeesUitgangsdeuren(project.Gebouw(), reader);
    } catch (ERWError& fout) {
        // The text reader knows the line it was at; the binary format has no lines.
        const auto* tekst = dynamic_cast<const TTextReader*>(&reader);
        if (tekst && fout.Regel() == 0 && !dynamic_cast<const EGeenProjectbestand*>(&fout))
            fout.ZetPlaats(tekst->Regel(), tekst->Item());
        throw;
    }
    project.WisGewijzigd();
}

void ReadFrom(TProjectgegevens& gegevens, IReader& reader, const TLeesOpties& opties) {
    reader.StartSection("Projectgegevens");
    gegevens.SetOmschrijving(LeesTekst(reader, "Omschrijving"));
    gegevens.SetProjNummer(LeesTekst(reader, "ProjNummer"));
    gegevens.SetOmschrBouwwerk(LeesTekst(reader, "OmschrBouwwerk"));
    gegevens.SetStraatHuisnr(LeesTekst(reader, "StraatHuisnr"));
    gegevens.SetPostcode(LeesTekst(reader, "Postcode"));
    gegevens.SetPlaats(LeesTekst(reader, "Plaats"));
    gegevens.GecreeerdDoor = LeesTekst(reader, "GecreeerdDoor");
    gegevens.GecreeerdOp = LeesTekst(reader, "GecreeerdOp");
    gegevens.LaatstGewijzigdDoor = LeesTekst(reader, "LaatstGewijzigdDoor");
    gegevens.LaatstGewijzigdOp = LeesTekst(reader, "LaatstGewijzigdOp");
    gegevens.SetRedenWijziging(LeesTekst(reader, "RedenWijziging"));
    gegevens.SetRekenMethodeTekst(opties.OudeIndeling ? "NPR 6080"
                                                      : LeesTekst(reader, "RekenMethode"));
    gegevens.SetOverigeInfoRegels(LeesRegels(reader, "OverigeInfo"));
    reader.EndSection();
    gegevens.SetGewijzigd(false);
}

void ReadFrom(TGebouw& gebouw, IReader& reader, const TLeesOpties& opties) {
    namespace g = projectgrenzen;
    reader.StartSection("Gebouwgegevens");
    const bool bevestigd = gebouw.Project().Bevestigd();
    const std::int32_t verdiepingen = LeesBegrensd(
        reader, "AantalVerdiepingen", bevestigd ? g::MinVerdiepingen : 0, g::MaxVerdiepingen);
    gebouw.SetAantalVerdiepingen(verdiepingen);
    std::int32_t trappenhuizen = 0;
    if (bevestigd) {
        trappenhuizen =
            LeesBegrensd(reader, "AantalTrappenhuizen", g::MinTrappenhuizen, g::MaxTrappenhuizen);
        gebouw.MaakIndeling(trappenhuizen, verdiepingen);
    } else {
        // An unconfirmed building has no stairwells to read into.
        trappenhuizen = LeesAantal(reader, "AantalTrappenhuizen", 0, "het gebouw is niet bevestigd");
    }
    for (int t = 0; t < trappenhuizen; ++t)
        ReadFrom(gebouw.TrappenhuisDefinitie(t), reader, opties);

    // A confirmed building has at least one scenario, an unconfirmed one none.
    const std::int64_t minScenarios = bevestigd ? g::MinScenarios : 0;
    const std::int64_t maxScenarios =
        bevestigd ? std::max(minScenarios, MaxScenarios(gebouw, reader)) : 0;
    const std::int32_t scenarios =
        LeesBegrensd(reader, "AantalScenarios", minScenarios, maxScenarios);
    for (int s = 0; s < scenarios; ++s)
        ReadFrom(gebouw.VoegScenarioToe(), reader, opties);

    gebouw.SetVerdiepingsnamen(LeesRegels(reader, "Verdiepingsnamen"));
    reader.EndSection();
    gebouw.SetGewijzigd(false);
}

void ReadFrom(TTrappenhuisDefinitie& definitie, IReader& reader, const TLeesOpties& opties) {
    reader.StartSection("TrappenhuisDefinitie");
    definitie.SetNaam(LeesTekst(reader, "Naam"));
    const std::int32_t verdiepingen = LeesAantal(reader, "AantTrapVerd",
                                                 definitie.AantalVerdiepingen(), GelijkAanVerdiepingen);
    for (int v = 0; v < verdiepingen; ++v)
        ReadFrom(definitie.Verdieping(v), reader, opties);
    definitie.SetDeurbrUitg(LeesReeel(reader, "DeurbrUitg"));
    definitie.SetOppVloerTrappenh(LeesReeel(reader, "OppVloerTrappenh"));
    definitie.SetToetsMaxOntrTijd(LeesKeuze(reader, "ToetsMaxOntrTijd", ToetsMaxOntrTijdTeksten));
    definitie.SetBBKolomAB(LeesKeuze(reader, "BBKolomAB", BBKolomABTeksten));
    definitie.SetHoogteVerschilTrap(
        opties.OudeIndeling ? 1
                            : LeesKeuze(reader, "HoogteVerschilTrap", HoogteVerschilTrapTeksten));
    reader.EndSection();
    definitie.SetGewijzigd(false);
}

void ReadFrom(TTrapVerdDefinitie& definitie, IReader& reader, const TLeesOpties& opties) {
    namespace w = verdiepingwaarden;
    reader.StartSection("TrapVerdiepingDefinitie");
    // The ground floor's inputs edit its door, its exit door (Trapbreedte) and its floor area
    // (OppBovenBordes); its other values are taken as they stand.
    const bool grond = definitie.IsBeganeGrond();
    definitie.SetDeurbreedte(LeesMaat(reader, "Deurbreedte", w::Deurbreedte));
    definitie.SetTrapbreedte(LeesMaat(reader, "Trapbreedte", w::Trapbreedte));
    definitie.SetOppBovenBordes(LeesMaat(reader, "OppBovenBordes", w::OppBovenBordes));
    definitie.SetOppMiddenBordes(grond ? LeesReeel(reader, "OppMiddenBordes")
                                       : LeesMaat(reader, "OppMiddenBordes", w::OppMiddenBordes));
    definitie.SetAantalTreden(grond ? reader.ReadInteger("AantalTreden")
                                    : LeesBegrensd(reader, "AantalTreden", w::AantalTreden.Minimum,
                                                   w::AantalTreden.Maximum));
    definitie.SetScheidingsType(LeesKeuze(reader, "ScheidingsType", ScheidingsTypeTeksten));
    if (opties.OudeIndeling) {
        definitie.SetBijeenkomstFunctie(0);
        definitie.SetEnkeleDeur(0);
        definitie.SetOpeningshoek(0);
        definitie.SetAantrede(definitie.Trapbreedte());
    } else {
        definitie.SetBijeenkomstFunctie(reader.ReadBoolean("BijeenkomstFunctie") ? 1 : 0);
        definitie.SetEnkeleDeur(LeesKeuze(reader, "EnkeleDeur", EnkeleDeurTeksten));
        definitie.SetOpeningshoek(LeesKeuze(reader, "Openingshoek", OpeningshoekTeksten));
        definitie.SetAantrede(grond ? LeesReeel(reader, "Aantrede")
                                    : LeesMaat(reader, "Aantrede", w::Aantrede));
    }
    reader.EndSection();
    definitie.SetGewijzigd(false);
}

void ReadFrom(TScenario& scenario, IReader& reader, const TLeesOpties& opties) {
    reader.StartSection("Scenarios");
    scenario.SetNaam(LeesTekst(reader, "Naam"));
    scenario.SetBrandlocatie(LeesTekst(reader, "Brandlocatie"));
    const std::int32_t trappenhuizen = LeesAantal(reader, "AantTrappenh",
                                                  scenario.AantalTrappenhuizen(), GelijkAanTrappenhuizen);
    for (int t = 0; t < trappenhuizen; ++t)
        ReadFrom(scenario.Trappenhuis(t), reader, opties);
    scenario.SetBeschrScenarioRegels(LeesRegels(reader, "BeschrScenario"));
    reader.EndSection();
    scenario.SetGewijzigd(false);
}

void ReadFrom(TTrappenhuis& trappenhuis, IReader& reader, const TLeesOpties& opties) {
    reader.StartSection("Trappenhuis");
    const std::int32_t verdiepingen = LeesAantal(reader, "AantTrapVerd",
                                                 trappenhuis.AantalVerdiepingen(), GelijkAanVerdiepingen);
    for (int v = 0; v < verdiepingen; ++v)
        ReadFrom(trappenhuis.Verdieping(v), reader, opties);
    trappenhuis.SetFaseringstijd(LeesKeuze(reader, "Faseringstijd", FaseringstijdTeksten));
    trappenhuis.SchrijfVoldoetAanNorm(LeesKeuze(reader, "VoldoetAanNorm", VoldoetAanNormTeksten));
    reader.EndSection();
    trappenhuis.SetGewijzigd(false);
}

void ReadFrom(TTrappenhuisVerdieping& verdieping, IReader& reader, const TLeesOpties&) {
    reader.StartSection("TrappenhuisVerdieping");
    verdieping.SetAantPers(
        LeesBegrensd(reader, "AantPers", projectgrenzen::MinPersonen, projectgrenzen::MaxPersonen));
    verdieping.SchrijfResWachttijd(reader.ReadInteger("ResWachttijd"));
    verdieping.SetStatus(LeesKeuze(reader, "Status", StatusTeksten));
    verdieping.SchrijfVoldoetAanNorm(LeesKeuze(reader, "VoldoetAanNorm", VoldoetAanNormTeksten));
    reader.EndSection();
    verdieping.SetGewijzigd(false);
}

std::unique_ptr<TProject> OpenProject(const std::string& bestandsnaam) {
    auto project = std::make_unique<TProject>();
    project->LoadFromFile(bestandsnaam);
    return project;
}

// ---- the project's own entry points ----

void TProject::SaveToFile(const std::string& bestandsnaam) {
    std::shared_ptr<IWriter> writer = TWriterFactory::CreateTextWriter(bestandsnaam);
    // A changed project is stamped; should the save fail, the stamp is put back, since the
    // file still holds the old one.
    TProjectgegevens& gegevens = Projectgegevens();
    const std::string vorigeDoor = gegevens.LaatstGewijzigdDoor;
    const std::string vorigeOp = gegevens.LaatstGewijzigdOp;
    if (IsGewijzigd())
        gegevens.StempelWijziging();
    try {
        WriteTo(*this, *writer);
        writer->Close();
    } catch (...) {
        gegevens.LaatstGewijzigdDoor = vorigeDoor;
        gegevens.LaatstGewijzigdOp = vorigeOp;
        throw;
    }
    WisGewijzigd();
}

void TProject::LoadFromFile(const std::string& bestandsnaam) {
    std::shared_ptr<IReader> reader = TReaderFactory::CreateTextReader(bestandsnaam);
    try {
        ReadFrom(*this, *reader);
    } catch (const ERWError& fout) {
        throw EOnleesbaarProjectbestand(bestandsnaam, fout);
    }
}
