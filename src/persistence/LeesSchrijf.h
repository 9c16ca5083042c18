// The two sequential interfaces through which all persistent data is written and read: named,
// typed items in nested sections. A reader asks for exactly the items the writer emitted, in
// the same order and with the same keys. An empty key means "number it": the item becomes
// "Item" followed by the count of empty-key items so far in the current section (from 1).
// Keys and values are 8-bit strings; no character-set conversion happens in this layer.
#pragma once

#include "persistence/Geheugenstroom.h"

#include <cstdint>
#include <string>
#include <vector>

using TStringList = std::vector<std::string>;

class IWriter {
public:
    virtual ~IWriter() = default;

    virtual void WriteFileId(const std::string& id) = 0;
    virtual void StartSection(const std::string& id, const std::string& name) = 0;
    virtual void EndSection() = 0;
    virtual void WriteString(const std::string& value, const std::string& key) = 0;
    virtual void WriteInteger(std::int32_t value, const std::string& key) = 0;
    virtual void WriteInt64(std::int64_t value, const std::string& key) = 0;
    virtual void WriteFloat(double value, const std::string& key) = 0;
    virtual void WriteBoolean(bool value, const std::string& key) = 0;
    virtual void WriteStrings(const TStringList& list, const std::string& key) = 0;
    // The whole stream from position 0, whatever its position.
    virtual void WriteStream(TGeheugenStroom& stream, const std::string& key) = 0;
    virtual void WriteBlob(const void* buffer, std::int32_t size, const std::string& key) = 0;

    // Completes the output. A file writer replaces its target only here, after the new
    // content is safely on disk; a file writer released without Close leaves the previous
    // file exactly as it was. Stream writers need no Close.
    virtual void Close() = 0;
};

class IReader {
public:
    virtual ~IReader() = default;

    virtual std::string ReadFileId() = 0;
    // Opens the next section, which must bear `name` (text format); returns its id.
    virtual std::string StartSection(const std::string& name) = 0;
    // Closes the innermost section; everything in it must have been read.
    virtual void EndSection() = 0;
    // Discards the rest of the innermost section and closes it.
    virtual void SkipSection() = 0;
    // Id and name of the section that starts next, consuming nothing.
    virtual void PeekSection(std::string& id, std::string& name) = 0;
    // Everything in the innermost section (at the top level: the file) has been read.
    virtual bool AtSectionEnd() = 0;

    virtual std::string ReadString(const std::string& key) = 0;
    virtual std::int32_t ReadInteger(const std::string& key) = 0;
    virtual std::int64_t ReadInt64(const std::string& key) = 0;
    virtual double ReadFloat(const std::string& key) = 0;
    virtual bool ReadBoolean(const std::string& key) = 0;
    // Empties the list, then appends every element read.
    virtual void ReadStrings(TStringList& list, const std::string& key) = 0;
    // Writes the bytes into the stream from position 0 on and leaves it at position 0.
    virtual void ReadStream(TGeheugenStroom& stream, const std::string& key) = 0;
    // Exactly `size` bytes; the stored size must be the same.
    virtual void ReadBlob(void* buffer, std::int32_t size, const std::string& key) = 0;
};
