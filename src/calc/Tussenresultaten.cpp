#include "calc/Tussenresultaten.h"

#include "calc/Rekenhart.h"
#include "model/Ansi.h"
#include "model/Gebouw.h"
#include "model/Platform.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/ZelfdeBestand.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string_view>
#include <vector>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif
#if defined(__linux__)
#include <fcntl.h>
#endif

namespace fs = std::filesystem;

namespace {

// Almost every amount in the file is below 10,000 (a floor holds at most 9,999 persons), so
// their texts are prepared once: writing one is then a single four-byte copy.
class TGetalTeksten {
public:
    static constexpr std::uint32_t Aantal = 10000;

    TGetalTeksten() {
        for (std::uint32_t getal = 0; getal < Aantal; ++getal) {
            char tekst[4] = {};
            m_lengte[getal] = static_cast<std::uint8_t>(std::to_chars(tekst, tekst + 4, getal).ptr - tekst);
            std::memcpy(&m_tekens[getal], tekst, 4);
        }
    }
    // Writes the number at p, which must have room for eleven characters; returns its end.
    char* Schrijf(char* p, std::int32_t getal) const {
        const auto waarde = static_cast<std::uint32_t>(getal);
        if (waarde >= Aantal)
            return std::to_chars(p, p + 11, getal).ptr;
        std::memcpy(p, &m_tekens[waarde], 4);
        return p + m_lengte[waarde];
    }

private:
    std::uint32_t m_tekens[Aantal];
    std::uint8_t m_lengte[Aantal];
};

const TGetalTeksten& GetalTeksten() {
    static const TGetalTeksten teksten;
    return teksten;
}

// A file of the largest building runs to gigabytes, so lines are collected in a buffer of
// modest size and handed on whenever it fills. Fields are written straight into the buffer:
// the numbers are most of the file.
class TRegelBuffer {
public:
    using Afvoer = std::function<void(const char* data, size_t lengte)>;

    TRegelBuffer(Afvoer afvoer, char scheidingsteken)
        : m_afvoer(std::move(afvoer)), m_scheidingsteken(scheidingsteken),
          m_buffer(std::make_unique<char[]>(Grootte)) {}

    void Begin(std::string_view tekst) { Tekst(tekst); }
    void Veld(std::string_view tekst) {
        Ruimte(1);
        m_buffer[m_lengte++] = m_scheidingsteken;
        Tekst(tekst);
    }
    void Getal(std::int32_t waarde) { Getallen(&waarde, 1); }
    // One field per value; room is made for a block of values at a time.
    void Getallen(const std::int32_t* waarden, size_t aantal) {
        constexpr size_t Blok = 1024;
        constexpr size_t PerGetal = 12; // separator, sign and ten digits
        const TGetalTeksten& teksten = GetalTeksten();
        while (aantal > 0) {
            const size_t n = std::min(aantal, Blok);
            Ruimte(n * PerGetal);
            char* p = m_buffer.get() + m_lengte;
            for (size_t i = 0; i < n; ++i) {
                *p = m_scheidingsteken;
                p = teksten.Schrijf(p + 1, waarden[i]);
            }
            m_lengte = static_cast<size_t>(p - m_buffer.get());
            waarden += n;
            aantal -= n;
        }
    }
    void EindeRegel() {
        Ruimte(2);
        m_buffer[m_lengte++] = '\r';
        m_buffer[m_lengte++] = '\n';
    }
    void Regel(std::string_view tekst) {
        Begin(tekst);
        EindeRegel();
    }
    void Leeg() {
        if (m_lengte > 0)
            m_afvoer(m_buffer.get(), m_lengte);
        m_lengte = 0;
    }

private:
    static constexpr size_t Grootte = 256 * 1024;

    void Ruimte(size_t nodig) {
        if (m_lengte + nodig > Grootte)
            Leeg();
    }
    void Tekst(std::string_view tekst) {
        while (!tekst.empty()) {
            Ruimte(1);
            const size_t deel = std::min(tekst.size(), Grootte - m_lengte);
            std::memcpy(m_buffer.get() + m_lengte, tekst.data(), deel);
            m_lengte += deel;
            tekst.remove_prefix(deel);
        }
    }

    Afvoer m_afvoer;
    char m_scheidingsteken;
    std::unique_ptr<char[]> m_buffer;
    size_t m_lengte = 0;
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

// The amounts per step, read from each step's record once. The three lines of a floor in the
// persons block are written as soon as its floor is read; the two lines of the passed block
// follow after every floor, so those series are kept for the whole stairwell.
class TReeksen {
public:
    TReeksen(const TTijdstapLijst& lijst, int verdiepingen)
        : m_lijst(lijst), m_stappen(static_cast<size_t>(lijst.Aantal())), m_wachtend(m_stappen),
          m_bordes(m_stappen), m_trap(m_stappen), m_deur(m_stappen * static_cast<size_t>(verdiepingen)),
          m_doorTrap(m_deur.size()) {}

    void LeesVerdieping(int verdieping) {
        const size_t basis = static_cast<size_t>(verdieping) * m_stappen;
        for (size_t k = 0; k < m_stappen; ++k) {
            const std::int32_t* a = m_lijst.Aantallen(static_cast<int>(k), verdieping);
            m_bordes[k] = a[0];
            m_trap[k] = a[1];
            m_wachtend[k] = a[2];
            m_doorTrap[basis + k] = a[3];
            m_deur[basis + k] = a[4];
        }
    }
    // Of the floor read last.
    const std::int32_t* Wachtend() const { return m_wachtend.data(); }
    const std::int32_t* Bordes() const { return m_bordes.data(); }
    const std::int32_t* Trap() const { return m_trap.data(); }
    // Of any floor read before.
    const std::int32_t* DoorstroomDeur(int verdieping) const {
        return m_deur.data() + static_cast<size_t>(verdieping) * m_stappen;
    }
    const std::int32_t* DoorstroomTrap(int verdieping) const {
        return m_doorTrap.data() + static_cast<size_t>(verdieping) * m_stappen;
    }
    size_t Stappen() const { return m_stappen; }

private:
    const TTijdstapLijst& m_lijst;
    size_t m_stappen;
    std::vector<std::int32_t> m_wachtend, m_bordes, m_trap, m_deur, m_doorTrap;
};

void SchrijfWaarden(TRegelBuffer& uit, const std::int32_t* reeks, size_t aantal) {
    uit.Getallen(reeks, aantal);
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

    TReeksen reeksen(lijst, aantal);
    const size_t n = reeksen.Stappen();
    SchrijfKop(uit, scenarioRegel, trappenhuisRegel, faseringRegel, "Gegevens: aantallen personen", stappen);
    for (int f = aantal - 1; f >= 0; --f) {
        const TVerdiepingKop& kop = koppen[static_cast<size_t>(f)];
        const bool grond = f == 0;
        reeksen.LeesVerdieping(f);
        uit.Begin(kop.naam);
        uit.Veld("Personen voor trappenhuis");
        uit.Veld("");
        uit.Getal(kop.dcDeur);
        SchrijfWaarden(uit, reeksen.Wachtend(), n);

        uit.Begin(" ");
        uit.Veld(grond ? "Personen op onderste vloer trappenhuis" : "Personen op bovenbordes");
        uit.Getal(kop.ocBordes);
        uit.Veld("");
        SchrijfWaarden(uit, reeksen.Bordes(), n);

        uit.Begin(" ");
        uit.Veld(grond ? "Personen buiten" : "Personen op trap en middenbordes");
        if (grond)
            uit.Veld("oneindig");
        else
            uit.Getal(kop.ocTrap);
        uit.Getal(kop.dcTrap);
        SchrijfWaarden(uit, reeksen.Trap(), n);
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
        SchrijfWaarden(uit, reeksen.DoorstroomDeur(f), n);

        uit.Begin(" ");
        uit.Veld(grond ? "Deur uitgang gepasseerd" : "Eerste traptrede gepasseerd ");
        uit.Veld("");
        uit.Getal(kop.dcTrap);
        SchrijfWaarden(uit, reeksen.DoorstroomTrap(f), n);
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
        // Writes come in large pieces already; a second buffer would only copy them again.
        std::setvbuf(m_bestand, nullptr, _IONBF, 0);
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
#if defined(__linux__)
        // Start putting each piece on disk while the next one is being formatted, so that the
        // flush before the rename finds little left to do.
        ::sync_file_range(::fileno(m_bestand), static_cast<off_t>(m_geschreven), static_cast<off_t>(lengte),
                          SYNC_FILE_RANGE_WRITE);
#endif
        m_geschreven += static_cast<std::int64_t>(lengte);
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
    std::int64_t m_geschreven = 0;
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

std::string TekstOngeldigeScenarioNaam(const std::string& scenarioNaam) {
    return "Kan tussenresultaten van scenario \"" + scenarioNaam +
           "\" niet wegschrijven. De naam van het scenario wordt deel van de bestandsnaam en "
           "mag geen / of \\ bevatten en niet . of .. zijn. Geef het scenario een andere naam.";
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
                              const TExportMelding& meld, char scheidingsteken,
                              std::vector<std::string>* geschreven, const std::string& map) {
    if (!gebouw.Project().Bevestigd())
        return 0;
    // The files are named as beside the project file, only in the other folder.
    const std::string naamBasis =
        map.empty() ? projectBestandsnaam : (fs::path(map) / fs::path(projectBestandsnaam).filename()).string();
    int mislukt = 0;
    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        TScenario& scenario = gebouw.Scenario(s);
        const std::string naam = TussenresultatenBestandsnaam(naamBasis, scenario.Naam());
        try {
            // The name goes into a file name: it must not lead out of the project's folder.
            // Said as such: "the file may be open elsewhere" would send the user looking in
            // the wrong place.
            if (!IsVeiligeScenarioNaam(scenario.Naam())) {
                ++mislukt;
                if (meld)
                    meld(TitelExportMislukt, TekstOngeldigeScenarioNaam(scenario.Naam()));
                continue;
            }
            if (IsZelfdeBestand(naam, projectBestandsnaam)) {
                ++mislukt;
                if (meld)
                    meld(TitelExportMislukt,
                         "De tussenresultaten zouden het projectbestand overschrijven: " + VolledigeNaam(naam));
                continue;
            }
            TVervangendBestand bestand{fs::path(naam)};
            TRegelBuffer buffer([&bestand](const char* data, size_t lengte) { bestand.Schrijf(data, lengte); },
                                scheidingsteken);
            SchrijfScenario(buffer, gebouw, scenario);
            bestand.Vervang();
            if (geschreven)
                geschreven->push_back(naam);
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
                              const TExportMelding& meld, std::vector<std::string>* geschreven) {
    return ExporteerTussenresultaten(gebouw, projectBestandsnaam, meld,
                                     PlatformFeiten().Lijstscheidingsteken(), geschreven);
}
