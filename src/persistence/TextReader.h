// The sectioned text format, reading side. Keys must match exactly (after trimming blanks
// around them); values are taken as they stand. Each section header names the line of the
// section's end, which EndSection checks and SkipSection and PeekSection jump by.
#pragma once

#include "persistence/LeesSchrijf.h"
#include "persistence/RegelLezer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TTextReader : public IReader {
public:
    explicit TTextReader(std::unique_ptr<IInvoer> invoer);

    std::string ReadFileId() override;
    std::string StartSection(const std::string& name) override;
    void EndSection() override;
    void SkipSection() override;
    void PeekSection(std::string& id, std::string& name) override;
    bool AtSectionEnd() override;
    std::string ReadString(const std::string& key) override;
    std::int32_t ReadInteger(const std::string& key) override;
    std::int64_t ReadInt64(const std::string& key) override;
    double ReadFloat(const std::string& key) override;
    bool ReadBoolean(const std::string& key) override;
    void ReadStrings(TStringList& list, const std::string& key) override;
    void ReadStream(TGeheugenStroom& stream, const std::string& key) override;
    void ReadBlob(void* buffer, std::int32_t size, const std::string& key) override;

    // Lines between the next one and the end of the innermost section, for callers that
    // must judge a count against what the file can still hold.
    std::int64_t ResterendeRegels() const;
    // The line (from 1) and key of the item read last, or being read when an error came.
    std::int64_t Regel() const { return m_regel; }
    const std::string& Item() const { return m_item; }

private:
    struct TTextSection {
        std::int64_t Eindregel; // line number (from 1) of the section's EndSection line
        std::int32_t Itemteller;
    };

    std::string Sleutel(const std::string& key);
    // Reads the next line, which must carry `sleutel`; returns its value.
    std::string LeesWaarde(const std::string& sleutel);
    // What stands on a line where another item was expected, in words.
    std::string Beschrijving(const std::string& regel, std::string_view sleutel) const;

    TRegelLezer m_lezer;
    std::vector<TTextSection> m_secties;
    std::int64_t m_gelezen = 0; // lines consumed
    std::int64_t m_regel = 0;
    std::string m_item;
};
