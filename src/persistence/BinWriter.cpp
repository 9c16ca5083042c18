/*
 * Encodes items one after another into a memory stream, in the layout that TBinReader decodes.
 * Numbers go through Schrijf32 and Schrijf64, and strings through SchrijfTekst. A section's size
 * is unknown when it opens, so StartSection writes a zero and remembers the position in m_begins,
 * and EndSection goes back to fill it in. Sections must therefore be closed innermost first, and
 * the stream must stay seekable to earlier bytes.
 */
#include "persistence/BinWriter.h"

#include "persistence/LeesSchrijfFouten.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

TBinWriter::TBinWriter(TGeheugenStroom& stroom, std::unique_ptr<TGeheugenStroom> eigen)
    : m_eigen(std::move(eigen)), m_stroom(m_eigen ? *m_eigen : stroom) {
    if (m_eigen)
        m_stroom.SetPosition(0);
}

void TBinWriter::Schrijf32(std::uint32_t waarde) {
    // Shifting makes the byte order independent of the host: 513 becomes 01 02 00 00.
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(waarde), static_cast<std::uint8_t>(waarde >> 8),
        static_cast<std::uint8_t>(waarde >> 16), static_cast<std::uint8_t>(waarde >> 24)};
    m_stroom.Write(bytes, sizeof bytes);
}

void TBinWriter::Schrijf64(std::uint64_t waarde) {
    Schrijf32(static_cast<std::uint32_t>(waarde));
    Schrijf32(static_cast<std::uint32_t>(waarde >> 32));
}

void TBinWriter::SchrijfTekst(const std::string& tekst) {
    // The reader takes the length as a signed 32-bit number, so a larger one would come back
    // negative.
    if (tekst.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ERWError("de tekst is te lang voor het binaire formaat");
    Schrijf32(static_cast<std::uint32_t>(tekst.size()));
    m_stroom.Write(tekst.data(), tekst.size());
}

void TBinWriter::WriteFileId(const std::string& id) {
    SchrijfTekst(id);
}

void TBinWriter::StartSection(const std::string& id, const std::string&) {
    SchrijfTekst(id);
    Schrijf32(0); // the content size, filled in by EndSection
    m_begins.push_back(m_stroom.Position());
}

void TBinWriter::EndSection() {
    if (m_begins.empty())
        throw std::logic_error("EndSection without an open section");
    const std::int64_t begin = m_begins.back();
    m_begins.pop_back();
    const std::int64_t eind = m_stroom.Position();
    // The size field is the four bytes before the content. With content from 20 to 50, the value
    // 30 goes to positions 16 to 19.
    m_stroom.SetPosition(begin - 4);
    Schrijf32(static_cast<std::uint32_t>(eind - begin));
    // Without this step the next item would overwrite the section's own content.
    m_stroom.SetPosition(eind);
}

void TBinWriter::WriteString(const std::string& value, const std::string&) {
    SchrijfTekst(value);
}

void TBinWriter::WriteInteger(std::int32_t value, const std::string&) {
    Schrijf32(static_cast<std::uint32_t>(value));
}

void TBinWriter::WriteInt64(std::int64_t value, const std::string&) {
    Schrijf64(static_cast<std::uint64_t>(value));
}

void TBinWriter::WriteFloat(double value, const std::string&) {
    // Stores the bit pattern, so -0, infinities and all digits survive, unlike in decimal text.
    Schrijf64(std::bit_cast<std::uint64_t>(value));
}

void TBinWriter::WriteBoolean(bool value, const std::string&) {
    const std::uint8_t byte = value ? 1 : 0;
    m_stroom.Write(&byte, 1);
}

void TBinWriter::WriteStrings(const TStringList& list, const std::string&) {
    Schrijf32(static_cast<std::uint32_t>(list.size()));
    for (const std::string& element : list)
        SchrijfTekst(element);
}

void TBinWriter::WriteStream(TGeheugenStroom& stream, const std::string&) {
    stream.SetPosition(0);
    Schrijf32(static_cast<std::uint32_t>(stream.Size()));
    // Bytes() is the whole content whatever the position; the source is left at its end.
    m_stroom.Write(stream.Bytes().data(), stream.Bytes().size());
    stream.SetPosition(stream.Size());
}

void TBinWriter::WriteBlob(const void* buffer, std::int32_t size, const std::string&) {
    Schrijf32(static_cast<std::uint32_t>(size));
    if (size > 0)
        m_stroom.Write(buffer, static_cast<std::size_t>(size));
}
