// Errors of reading and writing project data. The messages are the program's own English
// texts; the window shows them as they are, so they must say what went wrong and where.
#pragma once

#include "model/Ansi.h"
#include "model/Fout.h"

#include <cstdint>
#include <string>

// Common base of every reader and writer error. Text quoted from a file is Windows-1252 there
// and is converted, so that every message is UTF-8 like the rest of the program's texts.
class ERWError : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};

// A section of another kind than the reader expected; carries the name found.
class ERWWrongSection : public ERWError {
public:
    explicit ERWWrongSection(const std::string& gevonden)
        : ERWError("Wrong section: " + AnsiNaarUtf8(gevonden)) {}
};

// An item with another key than the reader expected; carries the key expected.
class ERWWrongItem : public ERWError {
public:
    explicit ERWWrongItem(const std::string& verwacht)
        : ERWError("Wrong item read " + verwacht), m_verwacht(verwacht) {}
    const std::string& Verwacht() const { return m_verwacht; }

private:
    std::string m_verwacht;
};

// A section that does not end where its header said it would.
class ERWBlockSizeMismatch : public ERWError {
public:
    ERWBlockSizeMismatch() : ERWError("Block size mismatch") {}
};

// A binary section that claims more bytes than the stream holds.
class ERWFileTruncated : public ERWError {
public:
    ERWFileTruncated() : ERWError("File truncated") {}
};

// A blob whose stored size is not the size asked for.
class ERWBlobSizeMismatch : public ERWError {
public:
    ERWBlobSizeMismatch() : ERWError("Blob size mismatch") {}
};

// An item value that is not a decimal integer, or does not fit its width.
class EConversieFout : public ERWError {
public:
    explicit EConversieFout(const std::string& tekst)
        : ERWError("'" + AnsiNaarUtf8(tekst) + "' is not a valid integer value") {}
};

// A count in the file that refers to more objects than exist.
class ELijstFout : public ERWError {
public:
    explicit ELijstFout(std::int64_t index)
        : ERWError("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A value the model cannot hold (an enumeration outside its table, a count beyond the
// limits of the building, persons the calculation cannot handle).
class EOngeldigeWaarde : public ERWError {
public:
    EOngeldigeWaarde(const std::string& sleutel, std::int64_t waarde, std::int64_t minimum,
                     std::int64_t maximum)
        : ERWError("Invalid value " + std::to_string(waarde) + " for " + sleutel + " (allowed: " +
                   std::to_string(minimum) + " to " + std::to_string(maximum) + ")") {}
};

// A file that cannot be opened, created, locked, written or replaced. The message names the
// file and gives the system's reason.
class EBestandsFout : public EZelkFout {
public:
    using EZelkFout::EZelkFout;
};
