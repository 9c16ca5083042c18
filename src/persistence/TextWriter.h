// The sectioned text format, writing side: one "key=value" line per item, CR LF after every
// line, two spaces of indent per open section, and in every section header the line number
// of the section's end, patched in place when the section closes.
#pragma once

#include "persistence/Bestandstoegang.h"
#include "persistence/LeesSchrijf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTextWriter : public IWriter {
public:
    explicit TTextWriter(const std::string& bestandsnaam);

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
    void Close() override;

    // Line numbers are written with eight digits, so a file holds at most this many lines.
    static constexpr std::int64_t MaxRegels = 99'999'999;

private:
    struct TTextSection {
        std::uint64_t Positie;   // where the section's EndSectionLine line starts
        std::int32_t Itemteller; // empty-key items so far, for the "Item" keys
    };

    std::string Sleutel(const std::string& key);
    void SchrijfRegel(const std::string& key, const std::string& value);
    std::string Inspringing() const;

    TVeiligeUitvoer m_uitvoer;
    std::vector<TTextSection> m_secties;
    std::int64_t m_regels = 0;
};
