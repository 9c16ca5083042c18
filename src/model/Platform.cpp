/*
 * Supplies user name and date texts from one installed IPlatformFeiten object. The state lives in
 * function-local statics: the installed facts, the cached login name and a flag telling whether
 * that name was read. Date texts consult the facts on each call, while the name stays cached until
 * LeesGebruikersnaam runs again, so installing other facts does not by itself change
 * Gebruikersnaam.
 */
#include "model/Platform.h"

#include <pwd.h>
#include <unistd.h>

namespace {

std::shared_ptr<const IPlatformFeiten>& Geinstalleerd() {
    static std::shared_ptr<const IPlatformFeiten> feiten = std::make_shared<IPlatformFeiten>();
    return feiten;
}

std::string& GelezenNaam() {
    static std::string naam;
    return naam;
}

bool& NaamGelezen() {
    static bool gelezen = false;
    return gelezen;
}

void Cijfers(std::string& uit, int waarde, int breedte) {
    std::string s = std::to_string(waarde);
    if (static_cast<int>(s.size()) < breedte)
        uit.append(breedte - s.size(), '0');
    uit += s;
}

} // namespace

std::string IPlatformFeiten::Loginnaam() const {
    // The name buffer of the original program held 45 characters plus a terminator;
    // a longer name makes the call fail, which the caller turns into "Unknown".
    char buffer[256] = {};
    // When the login session yields no name, the password entry of the effective user is tried,
    // and an empty string reports that both failed.
    if (getlogin_r(buffer, sizeof buffer) == 0 && buffer[0] != '\0')
        return buffer;
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return pw->pw_name;
    return {};
}

const IPlatformFeiten& PlatformFeiten() { return *Geinstalleerd(); }

void InstalleerPlatformFeiten(std::shared_ptr<const IPlatformFeiten> feiten) {
    // A null argument puts the defaults back, which keeps PlatformFeiten() dereferenceable. A
    // reference obtained earlier does not keep the replaced object alive.
    Geinstalleerd() = feiten ? std::move(feiten) : std::make_shared<IPlatformFeiten>();
}

std::string FormatteerMoment(const std::tm& moment, const std::string& patroon) {
    std::string uit;
    for (size_t i = 0; i < patroon.size();) {
        const char c = patroon[i];
        size_t n = 1;
        // Measures the run of equal characters: "d-M-yyyy" splits into runs of 1, 1, 1, 1 and 4.
        while (i + n < patroon.size() && patroon[i + n] == c)
            ++n;
        switch (c) {
        case 'd': Cijfers(uit, moment.tm_mday, n >= 2 ? 2 : 1); break;
        case 'M': Cijfers(uit, moment.tm_mon + 1, n >= 2 ? 2 : 1); break;
        case 'y':
            // The year 2005 becomes "2005" for three or more letters and "05" for one or two.
            if (n >= 3)
                Cijfers(uit, moment.tm_year + 1900, 4);
            else
                Cijfers(uit, (moment.tm_year + 1900) % 100, 2);
            break;
        case 'H': Cijfers(uit, moment.tm_hour, n >= 2 ? 2 : 1); break;
        case 'h': {
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            const int uur = moment.tm_hour % 12 == 0 ? 12 : moment.tm_hour % 12;
            Cijfers(uit, uur, n >= 2 ? 2 : 1);
            break;
        }
        case 'm': Cijfers(uit, moment.tm_min, n >= 2 ? 2 : 1); break;
        case 's': Cijfers(uit, moment.tm_sec, n >= 2 ? 2 : 1); break;
        case 'A':
        case 'a':
        case 't': uit += moment.tm_hour < 12 ? "AM" : "PM"; break;
        default: uit.append(n, c); break;
        }
        i += n;
    }
    return uit;
}

std::string DatumTijdTekst() {
    const IPlatformFeiten& feiten = PlatformFeiten();
    const std::time_t nu = feiten.Nu();
    std::tm lokaal{};
    localtime_r(&nu, &lokaal);
    std::string tekst = FormatteerMoment(lokaal, feiten.KorteDatumNotatie());
    if (lokaal.tm_hour != 0 || lokaal.tm_min != 0 || lokaal.tm_sec != 0)
        tekst += ' ' + FormatteerMoment(lokaal, feiten.LangeTijdNotatie());
    return tekst;
}

void LeesGebruikersnaam() {
    std::string naam = PlatformFeiten().Loginnaam();
    // The length counts bytes: 45 still pass, 46 give "Unknown".
    if (naam.empty() || naam.size() > 45)
        naam = "Unknown";
    GelezenNaam() = std::move(naam);
    NaamGelezen() = true;
}

const std::string& Gebruikersnaam() {
    if (!NaamGelezen())
        LeesGebruikersnaam();
    return GelezenNaam();
}
