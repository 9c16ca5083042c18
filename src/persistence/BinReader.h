// The binary format, reading side. Every read is checked against the end of the innermost
// section before any byte is taken or any memory is reserved for it.
#pragma once

#include "persistence/LeesSchrijf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TBinReader : public IReader {
public:
    // `eigen` set: the reader owns that stream (ownsStream), rewinds it now and destroys it
    // when released. Otherwise it reads `stroom` from its current position.
    TBinReader(TGeheugenStroom& stroom, std::unique_ptr<TGeheugenStroom> eigen);

    bool OwnsStream() const { return m_eigen != nullptr; }
    // Bytes between the position and the end of the innermost section.
    std::int64_t ResterendeBytes() const;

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

private:
    // Throws ERWBlockSizeMismatch unless n more bytes lie within the current section.
    void Controleer(std::int64_t n) const;
    void Lees(void* doel, std::int64_t n);
    std::uint32_t Lees32();
    std::uint64_t Lees64();
    std::string LeesTekst();

    std::unique_ptr<TGeheugenStroom> m_eigen;
    TGeheugenStroom& m_stroom;
    std::vector<std::int64_t> m_einden; // bottom: the stream's size at creation
};
