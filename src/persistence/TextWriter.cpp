/*
 * Writes items as indented "key=value" lines, with SchrijfRegel as the single place where lines
 * are added and counted. The typed Write methods settle the key through Sleutel, turn the value
 * into text and pass both on. StartSection writes a placeholder for the end line and remembers its
 * offset; EndSection overwrites it once the number is known. Sections must therefore be closed,
 * innermost first, before Close finishes the output.
 */
#include "persistence/TextWriter.h"

#include "persistence/Getaltekst.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/StringBinConverter.h"

#include <cstdio>
#include <stdexcept>

TTextWriter::TTextWriter(const std::string& bestandsnaam) : m_uitvoer(bestandsnaam) {
    // The bottom entry stands for the file itself: it counts "Item" keys outside a section and is
    // left out of the indent.
    m_secties.push_back({0, 0});
}

std::string TTextWriter::Sleutel(const std::string& key) {
    if (!key.empty())
        return key;
    return "Item" + std::to_string(++m_secties.back().Itemteller);
}

std::string TTextWriter::Inspringing() const {
    return std::string(2 * (m_secties.size() - 1), ' ');
}

void TTextWriter::SchrijfRegel(const std::string& key, const std::string& value) {
    // The format has no escapes: a line feed inside a value would end the line early and make
    // the whole file unreadable, so it is refused rather than written. (A carriage return
    // alone reads back as part of its line.)
    if (value.find('\n') != std::string::npos)
        throw ERWError("een waarde kan geen regeleinde bevatten", key);
    if (m_regels >= MaxRegels)
        throw ERWError("het bestand wordt te groot: meer dan " + std::to_string(MaxRegels) + " regels");
    std::string regel = Inspringing();
    regel.reserve(regel.size() + key.size() + value.size() + 3);
    regel += key;
    regel += '=';
    regel += value;
    regel += "\r\n";
    m_uitvoer.Schrijf(regel);
    ++m_regels;
}

void TTextWriter::WriteFileId(const std::string& id) {
    SchrijfRegel("FileId", id);
}

void TTextWriter::StartSection(const std::string& id, const std::string& name) {
    // Written before the push, so this line has the indent of the enclosing section, while the two
    // header lines after it are two spaces deeper.
    SchrijfRegel("StartSection", name);
    m_secties.push_back({0, 0});
    SchrijfRegel("SectionId", id);
    // Taken just before the placeholder is written, so it is the offset where that line, indent
    // included, begins.
    m_secties.back().Positie = m_uitvoer.Grootte();
    SchrijfRegel("EndSectionLine", "00000000");
}

void TTextWriter::EndSection() {
    if (m_secties.size() < 2)
        throw std::logic_error("EndSection without an open section");
    char nummer[24];
    std::snprintf(nummer, sizeof nummer, "%8.8lld", static_cast<long long>(m_regels + 1));
    // Must come before the pop: the indent has to equal that of the placeholder, or the new text
    // would not cover the old line exactly.
    m_uitvoer.Overschrijf(m_secties.back().Positie,
                          Inspringing() + "EndSectionLine=" + nummer + "\r\n");
    m_secties.pop_back();
    SchrijfRegel("EndSection", std::to_string(m_regels + 1));
}

void TTextWriter::WriteString(const std::string& value, const std::string& key) {
    SchrijfRegel(Sleutel(key), value);
}

void TTextWriter::WriteInteger(std::int32_t value, const std::string& key) {
    SchrijfRegel(Sleutel(key), std::to_string(value));
}

void TTextWriter::WriteInt64(std::int64_t value, const std::string& key) {
    SchrijfRegel(Sleutel(key), std::to_string(value));
}

void TTextWriter::WriteFloat(double value, const std::string& key) {
    SchrijfRegel(Sleutel(key), FloatNaarTekst(value));
}

void TTextWriter::WriteBoolean(bool value, const std::string& key) {
    SchrijfRegel(Sleutel(key), value ? "TRUE" : "FALSE");
}

void TTextWriter::WriteStrings(const TStringList& list, const std::string& key) {
    // Settled once for the whole list, because Sleutel raises the counter at every empty key: the
    // lines become Item1_Count, Item1_0, Item1_1.
    const std::string k = Sleutel(key);
    SchrijfRegel(k + "_Count", std::to_string(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        SchrijfRegel(k + "_" + std::to_string(i), list[i]);
}

void TTextWriter::WriteStream(TGeheugenStroom& stream, const std::string& key) {
    const std::string k = Sleutel(key);
    SchrijfRegel(k + "_Size", std::to_string(stream.Size()));
    SchrijfRegel(k + "_Data", TStringBinConverter::StroomNaarHex(stream));
}

void TTextWriter::WriteBlob(const void* buffer, std::int32_t size, const std::string& key) {
    const std::string k = Sleutel(key);
    SchrijfRegel(k + "_Size", std::to_string(size));
    // With a size of zero or less the buffer is not touched and the data line has an empty value.
    SchrijfRegel(k + "_Data", size > 0 ? TStringBinConverter::BufferNaarHex(
                                             buffer, static_cast<std::size_t>(size))
                                       : std::string());
}

void TTextWriter::Close() {
    m_uitvoer.Voltooi();
}
