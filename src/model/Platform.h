// Facts the core needs from the operating system (login name, regional date-time text,
// list separator). The desktop program installs an implementation filled from QLocale;
// tests install fixed values. The defaults are the Dutch regional settings.
#pragma once

#include <ctime>
#include <memory>
#include <string>

class IPlatformFeiten {
public:
    virtual ~IPlatformFeiten() = default;
    // Login name as the system reports it; empty when the call fails.
    virtual std::string Loginnaam() const;
    // Regional short date format ("d-M-yyyy") and long time format ("H:mm:ss"),
    // written with the pattern letters d, M, yyyy/yy, H/HH, h/hh, mm, ss.
    virtual std::string KorteDatumNotatie() const { return "d-M-yyyy"; }
    virtual std::string LangeTijdNotatie() const { return "H:mm:ss"; }
    virtual char Lijstscheidingsteken() const { return ';'; }
    virtual std::time_t Nu() const { return std::time(nullptr); }
};

// The facts in force; never null.
const IPlatformFeiten& PlatformFeiten();
void InstalleerPlatformFeiten(std::shared_ptr<const IPlatformFeiten> feiten);

// Formats a moment with a pattern of the kind KorteDatumNotatie/LangeTijdNotatie return.
std::string FormatteerMoment(const std::tm& moment, const std::string& patroon);

// The current local date and time as "<short date> <long time>", the date alone at midnight.
std::string DatumTijdTekst();

// The login name read once per process (at most 45 characters, "Unknown" otherwise).
const std::string& Gebruikersnaam();
// Reads the login name again from the installed facts; start-up and tests call this.
void LeesGebruikersnaam();
