/*
 * Reads "key=value" lines in a fixed order and checks that each one carries the key the caller
 * expects. The typed Read methods settle the key through Sleutel, fetch the text through
 * LeesWaarde and convert it. Open sections form a stack in m_secties, which holds the announced
 * end line and the counter for items without a key. m_gelezen counts the lines consumed and must
 * stay in step with the position of m_lezer, so whatever jumps in the file sets both.
 */
#include "persistence/TextReader.h"

#include "persistence/Getaltekst.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/StringBinConverter.h"

#include <algorithm>
#include <string_view>

namespace {

// Blanks and control characters around a key do not count.
std::string_view Bijgesneden(std::string_view tekst) {
    // Without the cast, Windows-1252 letters above 127 would be negative where char is signed and
    // would be trimmed as blanks.
    auto isRand = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!tekst.empty() && isRand(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && isRand(tekst.back()))
        tekst.remove_suffix(1);
    return tekst;
}

} // namespace

TTextReader::TTextReader(std::unique_ptr<IInvoer> invoer) : m_lezer(std::move(invoer)) {
    m_secties.push_back({m_lezer.AantalRegels() + 1, 0});
}

std::string TTextReader::Sleutel(const std::string& key) {
    if (!key.empty())
        return key;
    return "Item" + std::to_string(++m_secties.back().Itemteller);
}

std::string TTextReader::LeesWaarde(const std::string& sleutel) {
    // The line and key are recorded before reading, so that Regel and Item point at the failing
    // item when an error is thrown.
    m_regel = m_gelezen + 1;
    m_item = sleutel;
    std::string regel = m_lezer.LeesRegel();
    // Only the first '=' separates: "A=b=c" is key A with value "b=c".
    const std::size_t is = regel.find('=');
    const std::string_view gevonden = is == std::string::npos
                                          ? std::string_view()
                                          : Bijgesneden(std::string_view(regel).substr(0, is));
    // The keys asked for are never empty, so a line without '=' fails here too and `is` is a real
    // position below. On a mismatch m_gelezen stays put although m_lezer has moved one line on.
    if (gevonden != sleutel)
        throw ERWWrongItem(sleutel, Beschrijving(regel, gevonden));
    ++m_gelezen;
    return regel.substr(is + 1);
}

std::string TTextReader::Beschrijving(const std::string& regel, std::string_view sleutel) const {
    if (m_gelezen >= m_lezer.AantalRegels())
        return "het einde van het bestand";
    if (!sleutel.empty())
        return "het item " + AnsiNaarUtf8(std::string(sleutel));
    // A line that is no item at all is quoted.
    if (Bijgesneden(regel).empty())
        return "een lege regel";
    return ERWError::Citaat(regel);
}

std::int64_t TTextReader::ResterendeRegels() const {
    // The header's end line comes from the file; the lines really there bound it as well.
    const std::int64_t eind = std::min(m_secties.back().Eindregel - 1, m_lezer.AantalRegels());
    return std::max<std::int64_t>(0, eind - m_gelezen);
}

std::string TTextReader::ReadFileId() {
    return LeesWaarde("FileId");
}

std::string TTextReader::StartSection(const std::string& name) {
    const std::string gevonden = LeesWaarde("StartSection");
    if (gevonden != name)
        throw ERWWrongSection(gevonden, name);
    std::string id = LeesWaarde("SectionId");
    const std::int32_t eindregel = TekstNaarInteger(LeesWaarde("EndSectionLine"));
    m_secties.push_back({eindregel, 0});
    return id;
}

// The bottom entry must stay, hence the check on two entries. The line's own number only has to
// parse; what is compared with the header is the count of consumed lines, which by then includes
// the EndSection line.
void TTextReader::EndSection() {
    if (m_secties.size() < 2)
        throw ERWBlockSizeMismatch();
    const TTextSection sectie = m_secties.back();
    m_secties.pop_back();
    TekstNaarInteger(LeesWaarde("EndSection"));
    if (m_gelezen != sectie.Eindregel)
        throw ERWBlockSizeMismatch();
}

void TTextReader::SkipSection() {
    if (m_secties.size() < 2)
        throw ERWBlockSizeMismatch();
    // A header whose end lies behind what was read already would send reading backwards.
    const std::int64_t eindregel = m_secties.back().Eindregel;
    if (eindregel - 1 < m_gelezen)
        throw ERWBlockSizeMismatch();
    m_lezer.GaNaarRegel(eindregel - 1);
    m_gelezen = eindregel - 1;
    EndSection();
}

// Looks at the next section header without opening it. The reader position and m_gelezen are put
// back on success and on failure alike, so a following StartSection reads the same lines.
void TTextReader::PeekSection(std::string& id, std::string& name) {
    const std::int64_t gelezen = m_gelezen;
    const std::int64_t regel = m_lezer.Volgende();
    try {
        name = LeesWaarde("StartSection");
        id = LeesWaarde("SectionId");
    } catch (...) {
        m_lezer.GaNaarRegel(regel);
        m_gelezen = gelezen;
        throw;
    }
    m_lezer.GaNaarRegel(regel);
    m_gelezen = gelezen;
    // Nothing was read: an error after this is not on the lines looked at.
    m_regel = gelezen;
    m_item.clear();
}

bool TTextReader::AtSectionEnd() {
    return m_secties.back().Eindregel == m_gelezen + 1;
}

std::string TTextReader::ReadString(const std::string& key) {
    return LeesWaarde(Sleutel(key));
}

std::int32_t TTextReader::ReadInteger(const std::string& key) {
    return TekstNaarInteger(LeesWaarde(Sleutel(key)));
}

std::int64_t TTextReader::ReadInt64(const std::string& key) {
    return TekstNaarInt64(LeesWaarde(Sleutel(key)));
}

double TTextReader::ReadFloat(const std::string& key) {
    const std::string tekst = LeesWaarde(Sleutel(key));
    const std::optional<double> waarde = LeesFloatTekst(tekst);
    if (!waarde)
        throw EGeenGetal(tekst);
    return *waarde;
}

bool TTextReader::ReadBoolean(const std::string& key) {
    return LeesWaarde(Sleutel(key)) == "TRUE";
}

void TTextReader::ReadStrings(TStringList& list, const std::string& key) {
    const std::string k = Sleutel(key);
    list.clear();
    const std::int32_t aantal = TekstNaarInteger(LeesWaarde(k + "_Count"));
    // Every element takes a line: never reserve more than the file can still hold.
    if (aantal > 0)
        list.reserve(static_cast<std::size_t>(std::min<std::int64_t>(aantal, ResterendeRegels())));
    // A count that is too high ends in ERWWrongItem at the first line with another key; a negative
    // count gives an empty list.
    for (std::int32_t i = 0; i < aantal; ++i)
        list.push_back(LeesWaarde(k + "_" + std::to_string(i)));
}

void TTextReader::ReadStream(TGeheugenStroom& stream, const std::string& key) {
    const std::string k = Sleutel(key);
    TekstNaarInteger(LeesWaarde(k + "_Size"));
    TStringBinConverter::HexNaarStroom(LeesWaarde(k + "_Data"), stream);
}

void TTextReader::ReadBlob(void* buffer, std::int32_t size, const std::string& key) {
    const std::string k = Sleutel(key);
    if (TekstNaarInteger(LeesWaarde(k + "_Size")) != size)
        throw ERWBlobSizeMismatch();
    const std::string data = LeesWaarde(k + "_Data");
    // Decoding stops at `size` bytes, so longer data cannot run past the buffer.
    if (size > 0)
        TStringBinConverter::HexNaarBuffer(data, buffer, static_cast<std::size_t>(size));
}
