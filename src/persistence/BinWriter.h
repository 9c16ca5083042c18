// The binary format, writing side: little-endian numbers, strings as a 32-bit length and
// their bytes, and per section its id and the byte length of its content. Keys and section
// names are not stored; a reader finds items by their order.
#pragma once

#include "persistence/LeesSchrijf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TBinWriter : public IWriter {
public:
    // `eigen` set: the writer owns that stream (ownsStream), rewinds it now and destroys it
    // when released. Otherwise it writes to `stroom` from its current position.
    TBinWriter(TGeheugenStroom& stroom, std::unique_ptr<TGeheugenStroom> eigen);

    bool OwnsStream() const { return m_eigen != nullptr; }

    void WriteFileId(const std::string& id) override;
    void StartSection(const std::string& id, const std::string& name) override;
    void EndSection() override;
    void WriteString(const std::string& value, const std::string& key) override;
    void WriteInteger(std::int32_t value, const std::string& key) override;
    void WriteInt64(std::int64_t value, const std::string& key) override;
    void WriteFloat(double value, const std::string& key) override;
    void WriteBoolean(bool value, const std::string& key) override;
    void WriteStrings(const TStringList& list, const std::string& key) override;
    void WriteStream(TGeheugenStroom& stream, const std::string& key) override;
    void WriteBlob(const void* buffer, std::int32_t size, const std::string& key) override;
    void Close() override {}

private:
    void SchrijfTekst(const std::string& tekst);
    void Schrijf32(std::uint32_t waarde);
    void Schrijf64(std::uint64_t waarde);

    std::unique_ptr<TGeheugenStroom> m_eigen;
    TGeheugenStroom& m_stroom;
    std::vector<std::int64_t> m_begins; // first content byte of every open section
};
