// Where readers and writers come from. Every handle is shared: the reader or writer, and the
// file or owned stream under it, lives until the last handle goes.
#pragma once

#include "persistence/LeesSchrijf.h"

#include <memory>
#include <string>

class TWriterFactory {
public:
    // A text writer for the named file. The file is locked at once; its previous content
    // stays until Close puts the new content in its place.
    static std::shared_ptr<IWriter> CreateTextWriter(const std::string& fileName);
    // A binary writer on the caller's stream, from its current position.
    static std::shared_ptr<IWriter> CreateBinWriter(TGeheugenStroom& stream);
    // ownsStream: the writer takes the stream over, rewinds it and destroys it when released.
    static std::shared_ptr<IWriter> CreateBinWriter(std::unique_ptr<TGeheugenStroom> stream);
};

class TReaderFactory {
public:
    // A text reader on an existing file, read-only and locked for as long as it lives.
    static std::shared_ptr<IReader> CreateTextReader(const std::string& fileName);
    // A text reader on bytes in memory (the same format as a file).
    static std::shared_ptr<IReader> CreateTextReaderFromBytes(std::string bytes);
    static std::shared_ptr<IReader> CreateBinReader(TGeheugenStroom& stream);
    // ownsStream: the reader takes the stream over, rewinds it and destroys it when released.
    static std::shared_ptr<IReader> CreateBinReader(std::unique_ptr<TGeheugenStroom> stream);
};
