// Errors of reading and writing project data. The window and the command-line tool show them
// to the user as they are, so they are Dutch and say what the reader expected and what it
// found; where in the file (line and item) is added by whoever knows it, so that a damaged
// file can be found and repaired by hand.
#pragma once

#include "model/Ansi.h"
#include "model/Fout.h"

#include <cstdint>
#include <string>

// Common base of every reader and writer error. Text quoted from a file is Windows-1252 there
// and is converted, so that every message is UTF-8 like the rest of the program's texts.
class ERWError : public EZelkFout {
public:
    // Text from the file as a message quotes it: in quotes, converted, without control
    // characters and not at any length.
    static std::string Citaat(const std::string& ansi);

    explicit ERWError(const std::string& reden, const std::string& item = std::string());

    const std::string& Reden() const { return m_reden; }
    const std::string& Item() const { return m_item; }
    std::int64_t Regel() const { return m_regel; } // from 1; 0 when not known
    // Names the line (and the item, when the error did not name one itself).
    void ZetPlaats(std::int64_t regel, const std::string& item);
    // "regel 57 (Deurbreedte): " or "Deurbreedte: ", empty when nothing is known.
    std::string Plaats() const;
    const char* what() const noexcept override { return m_bericht.c_str(); }

private:
    void Stel();

    std::string m_reden;
    std::string m_item;
    std::int64_t m_regel = 0;
    std::string m_bericht;
};

// A section of another kind than the reader expected.
class ERWWrongSection : public ERWError {
public:
    ERWWrongSection(const std::string& gevonden, const std::string& verwacht)
        : ERWError("verwacht werd het blok " + AnsiNaarUtf8(verwacht) + ", gevonden het blok " +
                   Citaat(gevonden)) {}
};

// An item with another key than the reader expected; carries the key expected. `gevonden`
// describes what stands there instead, in words.
class ERWWrongItem : public ERWError {
public:
    ERWWrongItem(const std::string& verwacht, const std::string& gevonden);
    const std::string& Verwacht() const { return m_verwacht; }

private:
    std::string m_verwacht;
};

// A section that does not end where its header said it would.
class ERWBlockSizeMismatch : public ERWError {
public:
    ERWBlockSizeMismatch() : ERWError("het blok eindigt niet waar zijn kop aangeeft") {}
};

// A binary section that claims more bytes than the stream holds.
class ERWFileTruncated : public ERWError {
public:
    ERWFileTruncated() : ERWError("het bestand houdt midden in een blok op") {}
};

// A blob whose stored size is not the size asked for.
class ERWBlobSizeMismatch : public ERWError {
public:
    ERWBlobSizeMismatch() : ERWError("de opgeslagen lengte van de gegevens klopt niet") {}
};

// An item value that is not a decimal integer, or does not fit its width.
class EConversieFout : public ERWError {
public:
    explicit EConversieFout(const std::string& tekst)
        : ERWError("verwacht werd een geheel getal, gevonden " + Citaat(tekst)) {}
};

// A real item whose value is not a decimal number.
class EGeenGetal : public ERWError {
public:
    explicit EGeenGetal(const std::string& tekst)
        : ERWError("verwacht werd een getal, gevonden " + Citaat(tekst)) {}
};

// A value the program cannot have written: an enumeration outside its table, a count that
// disagrees with the objects around it, a width or area no input takes. `verwacht` and
// `gevonden` complete "verwacht werd ..., gevonden ...".
class EOngeldigeWaarde : public ERWError {
public:
    EOngeldigeWaarde(const std::string& sleutel, const std::string& verwacht,
                     const std::string& gevonden)
        : ERWError("verwacht werd " + verwacht + ", gevonden " + gevonden, sleutel) {}
    EOngeldigeWaarde(const std::string& sleutel, std::int64_t waarde, std::int64_t minimum,
                     std::int64_t maximum)
        : EOngeldigeWaarde(sleutel,
                           "een waarde van " + std::to_string(minimum) + " tot en met " +
                               std::to_string(maximum),
                           std::to_string(waarde)) {}
};

// A file that is no project file at all: empty, or something else than a project.
class EGeenProjectbestand : public ERWError {
public:
    EGeenProjectbestand() : ERWError("geen Zelk-projectbestand") {}
};

// A project file that cannot be read, naming the file: what opening a project reports.
class EOnleesbaarProjectbestand : public EZelkFout {
public:
    EOnleesbaarProjectbestand(const std::string& bestandsnaam, const ERWError& fout);
    // The same message for the file under another name (the window names only the file).
    std::string Bericht(const std::string& bestandsnaam) const;

private:
    bool m_geenProject;
    std::string m_plaats;
    std::string m_reden;
};

// A file that cannot be opened, created, locked, written or replaced. The message names the
// file and gives the system's reason.
class EBestandsFout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};
