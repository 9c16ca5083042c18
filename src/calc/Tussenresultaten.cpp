#include "calc/Tussenresultaten.h"

#include "calc/Rekenhart.h"
#include "model/Ansi.h"
#include "model/Gebouw.h"
#include "model/Platform.h"
#include "model/Project.h"
#include "model/Scenario.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string_view>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A file of the largest building runs to gigabytes, so lines are collected in a buffer of
// modest size and handed on whenever it fills.
class TRegelBuffer {
public:
    using Afvoer = std::function<void(const char* data, size_t lengte)>;

    TRegelBuffer(Afvoer afvoer, char scheidingsteken)
        : m_afvoer(std::move(afvoer)), m_scheidingsteken(scheidingsteken) {
        m_buffer.reserve(Drempel + 4096);
    }

    void Begin(std::string_view tekst) { m_buffer.append(tekst); }
    void Veld(std::string_view tekst) {
        m_buffer += m_scheidingsteken;
        m_buffer.append(tekst);
    }
    void Getal(std::int64_t waarde) {
        char tekst[24];
        tekst[0] = m_scheidingsteken;
        const auto resultaat = std::to_chars(tekst + 1, tekst + sizeof tekst, waarde);
        m_buffer.append(tekst, resultaat.ptr);
    }
    void EindeRegel() {
        m_buffer += "\r\n";
        if (m_buffer.size() >= Drempel)
            Leeg();
    }
    void Regel(std::string_view tekst) {
        Begin(tekst);
        EindeRegel();
    }
    void Leeg() {
        if (!m_buffer.empty())
            m_afvoer(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
    }

private:
    static constexpr size_t Drempel = 256 * 1024;
    Afvoer m_afvoer;
    char m_scheidingsteken;
    std::string m_buffer;
};

// The fixed fields of one floor of one stairwell.
struct TVerdiepingKop {
    std::string naam;
    std::int32_t dcDeur;
    std::int32_t dcTrap;
    std::int32_t ocBordes;
    std::int32_t ocTrap;
};

void SchrijfKop(TRegelBuffer& uit, const std::string& scenarioRegel, const std::string& trappenhuisRegel,
                const std::string& faseringRegel, std::string_view gegevens, int stappen) {
    uit.Regel(scenarioRegel);
    uit.Regel(trappenhuisRegel);
    uit.Regel(faseringRegel);
    uit.Regel(gegevens);
    uit.Begin("Verdiepingsnaam");
    uit.Veld(" ");
    uit.Veld("OC");
    uit.Veld("DC");
    for (int k = 0; k < stappen; ++k)
        uit.Veld(TijdTekst(k));
    uit.EindeRegel();
}

void SchrijfWaarden(TRegelBuffer& uit, const TTijdstapLijst& lijst, int verdieping,
                    TPaar VerdiepingData::*paar) {
    for (int k = 0; k < lijst.Aantal(); ++k)
        uit.Getal((lijst.Tijdstap(k).Verdieping(verdieping).*paar).Aantal);
    uit.EindeRegel();
}

void SchrijfTrappenhuis(TRegelBuffer& uit, TGebouw& gebouw, const std::string& scenarioRegel,
                        TTrappenhuisDefinitie& definitie, const TTrappenhuis& trappenhuis,
                        const TTijdstapLijst& lijst) {
    const std::string trappenhuisRegel = "Trappenhuis: " + Utf8NaarAnsi(definitie.Naam());
    const std::string faseringRegel = "Gefaseerd: " + Utf8NaarAnsi(trappenhuis.FaseringstijdTekst());
    const int stappen = lijst.Aantal();
    const int aantal = std::min(lijst.AantalVerdiepingen(), definitie.AantalVerdiepingen());

    std::vector<TVerdiepingKop> koppen;
    koppen.reserve(static_cast<size_t>(aantal));
    const TTijdstap begin = lijst.Tijdstap(0);
    for (int f = 0; f < aantal; ++f) {
        const TTrapVerdDefinitie& d = definitie.Verdieping(f);
        const VerdiepingData r = begin.Verdieping(f);
        koppen.push_back({Utf8NaarAnsi(gebouw.Verdiepingsnaam(f)), d.DCDeurPerMinuut(),
                          f == 0 ? definitie.DCUitgangPerMinuut() : d.DCTrapPerMinuut(),
                          r.Bordes.Capaciteit, r.Trap.Capaciteit});
    }

    SchrijfKop(uit, scenarioRegel, trappenhuisRegel, faseringRegel, "Gegevens: aantallen personen", stappen);
    for (int f = aantal - 1; f >= 0; --f) {
        const TVerdiepingKop& kop = koppen[static_cast<size_t>(f)];
        const bool grond = f == 0;
        uit.Begin(kop.naam);
        uit.Veld("Personen voor trappenhuis");
        uit.Veld("");
        uit.Getal(kop.dcDeur);
        SchrijfWaarden(uit, lijst, f, &VerdiepingData::Wachtend);

        uit.Begin(" ");
        uit.Veld(grond ? "Personen op onderste vloer trappenhuis" : "Personen op bovenbordes");
        uit.Getal(kop.ocBordes);
        uit.Veld("");
        SchrijfWaarden(uit, lijst, f, &VerdiepingData::Bordes);

        uit.Begin(" ");
        uit.Veld(grond ? "Personen buiten" : "Personen op trap en middenbordes");
        if (grond)
            uit.Veld("oneindig");
        else
            uit.Getal(kop.ocTrap);
        uit.Getal(kop.dcTrap);
        SchrijfWaarden(uit, lijst, f, &VerdiepingData::Trap);
    }
    uit.EindeRegel();

    SchrijfKop(uit, scenarioRegel, trappenhuisRegel, faseringRegel, "Gegevens: personen gepasseerd", stappen);
    for (int f = aantal - 1; f >= 0; --f) {
        const TVerdiepingKop& kop = koppen[static_cast<size_t>(f)];
        const bool grond = f == 0;
        uit.Begin(kop.naam);
        uit.Veld("Deur trappenhuis gepasseerd");
        uit.Veld("");
        uit.Getal(kop.dcDeur);
        SchrijfWaarden(uit, lijst, f, &VerdiepingData::DoorstroomDeur);

        uit.Begin(" ");
        uit.Veld(grond ? "Deur uitgang gepasseerd" : "Eerste traptrede gepasseerd ");
        uit.Veld("");
        uit.Getal(kop.dcTrap);
        SchrijfWaarden(uit, lijst, f, &VerdiepingData::DoorstroomTrap);
    }
    uit.EindeRegel();
}

void SchrijfScenario(TRegelBuffer& uit, TGebouw& gebouw, TScenario& scenario) {
    const std::string scenarioRegel = "Scenario naam: " + Utf8NaarAnsi(scenario.Naam());
    // A summary run keeps no course; it is simulated again here, one stairwell at a time.
    std::optional<TRekenhart> rekenhart;
    TTijdstapLijst tijdelijk;
    const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
    for (int j = 0; j < aantal; ++j) {
        TTrappenhuis& trappenhuis = scenario.Trappenhuis(j);
        const TTijdstapLijst* lijst = &trappenhuis.Tijdstappen();
        if (!lijst->HeeftDetails() || lijst->Aantal() == 0) {
            if (!rekenhart)
                rekenhart.emplace(gebouw, scenario, TTijdstapDetail::Volledig);
            rekenhart->BerekenTrappenhuis(j, tijdelijk);
            lijst = &tijdelijk;
        }
        SchrijfTrappenhuis(uit, gebouw, scenarioRegel, gebouw.TrappenhuisDefinitie(j), trappenhuis, *lijst);
    }
    uit.Leeg();
}

struct TSchrijfFout {};

// A new file beside the target that replaces the target only once it is complete, so that a
// failure part-way leaves the previous file (or none) rather than a half-written one.
class TVervangendBestand {
public:
    explicit TVervangendBestand(const fs::path& doel) : m_doel(doel) {
        fs::path map = doel.parent_path();
        if (map.empty())
            map = ".";
        std::random_device bron;
        for (int poging = 0; poging < 8 && !m_bestand; ++poging) {
            char naam[32];
            std::snprintf(naam, sizeof naam, ".~zelk-%08x.tmp", static_cast<unsigned>(bron()));
            m_pad = map / naam;
            // "x": never open a file that is already there, whoever put it there.
            m_bestand = std::fopen(m_pad.c_str(), "wbx");
        }
        if (!m_bestand)
            throw TSchrijfFout{};
    }
    TVervangendBestand(const TVervangendBestand&) = delete;
    TVervangendBestand& operator=(const TVervangendBestand&) = delete;

    ~TVervangendBestand() {
        if (m_bestand)
            std::fclose(m_bestand);
        if (!m_vervangen) {
            std::error_code fout;
            fs::remove(m_pad, fout);
        }
    }

    void Schrijf(const char* data, size_t lengte) {
        if (std::fwrite(data, 1, lengte, m_bestand) != lengte)
            throw TSchrijfFout{};
    }

    void Vervang() {
        bool goed = std::fflush(m_bestand) == 0;
#if __has_include(<unistd.h>)
        // On disk before the rename, so that a power failure cannot leave an empty target.
        goed = goed && ::fsync(::fileno(m_bestand)) == 0;
#endif
        goed = std::fclose(m_bestand) == 0 && goed;
        m_bestand = nullptr;
        if (!goed)
            throw TSchrijfFout{};
        std::error_code fout;
        fs::rename(m_pad, m_doel, fout);
        if (fout)
            throw TSchrijfFout{};
        m_vervangen = true;
    }

private:
    fs::path m_doel;
    fs::path m_pad;
    std::FILE* m_bestand = nullptr;
    bool m_vervangen = false;
};

std::string VolledigeNaam(const std::string& naam) {
    std::error_code fout;
    const fs::path pad = fs::absolute(naam, fout);
    return fout || naam.empty() ? naam : pad.string();
}

} // namespace

std::string TekstExportMislukt(const std::string& bestandsnaam) {
    return "Kan tussenresultaten niet wegschrijven. Mogelijk is het bestand " + bestandsnaam +
           " reeds geopend.";
}

std::string TussenresultatenBestandsnaam(const std::string& projectBestandsnaam,
                                         const std::string& scenarioNaam) {
    const size_t naamBegin = projectBestandsnaam.find_last_of('/');
    const size_t punt = projectBestandsnaam.find_last_of('.');
    const bool heeftExtensie =
        punt != std::string::npos && (naamBegin == std::string::npos || punt > naamBegin);
    const std::string stam = heeftExtensie ? projectBestandsnaam.substr(0, punt) : projectBestandsnaam;
    return stam + " " + scenarioNaam + ".csv";
}

bool IsVeiligeScenarioNaam(const std::string& naam) {
    return naam != "." && naam != ".." && naam.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

void SchrijfTussenresultaten(std::ostream& uit, TGebouw& gebouw, TScenario& scenario,
                             char scheidingsteken) {
    TRegelBuffer buffer(
        [&uit](const char* data, size_t lengte) { uit.write(data, static_cast<std::streamsize>(lengte)); },
        scheidingsteken);
    SchrijfScenario(buffer, gebouw, scenario);
}

int ExporteerTussenresultaten(TGebouw& gebouw, const std::string& projectBestandsnaam,
                              const TExportMelding& meld, char scheidingsteken) {
    if (!gebouw.Project().Bevestigd())
        return 0;
    int mislukt = 0;
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        TScenario& scenario = gebouw.Scenario(s);
        const std::string naam = TussenresultatenBestandsnaam(projectBestandsnaam, scenario.Naam());
        try {
            // The name goes into a file name: it must not lead out of the project's folder.
            if (!IsVeiligeScenarioNaam(scenario.Naam()))
                throw TSchrijfFout{};
            TVervangendBestand bestand{fs::path(naam)};
            TRegelBuffer buffer([&bestand](const char* data, size_t lengte) { bestand.Schrijf(data, lengte); },
                                scheidingsteken);
            SchrijfScenario(buffer, gebouw, scenario);
            bestand.Vervang();
        } catch (const TSchrijfFout&) {
            ++mislukt;
            if (meld)
                meld(TitelExportMislukt, TekstExportMislukt(VolledigeNaam(naam)));
        } catch (const EZelkFout& fout) {
            ++mislukt;
            if (meld)
                meld(TitelExportMislukt, fout.what());
        }
    }
    return mislukt;
}

int ExporteerTussenresultaten(TGebouw& gebouw, const std::string& projectBestandsnaam,
                              const TExportMelding& meld) {
    return ExporteerTussenresultaten(gebouw, projectBestandsnaam, meld,
                                     PlatformFeiten().Lijstscheidingsteken());
}
