/*
 * Decodes binary items one after another from a memory stream. Strings, lists, streams and blobs
 * are built on Lees32 and Lees, and Lees has Controleer test the room first. The stack m_einden
 * links the methods: StartSection pushes where a section stops, EndSection pops it, and the top
 * bounds what may be read. Keys and names are ignored, so the calls must follow the order in which
 * the items were written.
 */
#include "persistence/BinReader.h"

#include "persistence/LeesSchrijfFouten.h"

#include <algorithm>
#include <bit>
#include <vector>

// m_eigen is declared before m_stroom and so is initialised first; the reference can then bind to
// the owned stream.
TBinReader::TBinReader(TGeheugenStroom& stroom, std::unique_ptr<TGeheugenStroom> eigen)
    : m_eigen(std::move(eigen)), m_stroom(m_eigen ? *m_eigen : stroom) {
    if (m_eigen)
        m_stroom.SetPosition(0);
    // EndSection and SkipSection refuse to pop this bottom entry, so back() and front() are valid
    // for the reader's whole life.
    m_einden.push_back(m_stroom.Size());
}

void TBinReader::Controleer(std::int64_t n) const {
    if (n < 0 || m_stroom.Position() + n > m_einden.back())
        throw ERWBlockSizeMismatch();
}

void TBinReader::Lees(void* doel, std::int64_t n) {
    Controleer(n);
    // Sections never reach past the stream, so the bytes are all there.
    m_stroom.Read(doel, static_cast<std::size_t>(n));
}

std::uint32_t TBinReader::Lees32() {
    std::uint8_t b[4];
    Lees(b, 4);
    // The first byte is the lowest on any host: 01 02 00 00 gives 513.
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::uint64_t TBinReader::Lees64() {
    // A statement of its own fixes the order: the operands of | may be evaluated either way round,
    // which could swap the halves.
    const std::uint64_t laag = Lees32();
    return laag | static_cast<std::uint64_t>(Lees32()) << 32;
}

std::string TBinReader::LeesTekst() {
    const auto lengte = static_cast<std::int32_t>(Lees32());
    // Must precede the allocation: length bytes FF FF FF FF give -1, which is refused here instead
    // of becoming a huge string size.
    Controleer(lengte);
    std::string tekst(static_cast<std::size_t>(lengte), '\0');
    Lees(tekst.data(), lengte);
    return tekst;
}

std::string TBinReader::ReadFileId() {
    return LeesTekst();
}

std::string TBinReader::StartSection(const std::string&) {
    std::string id = LeesTekst();
    const auto grootte = static_cast<std::int32_t>(Lees32());
    // Counted from just after the size field: a size of 10 read up to position 20 gives 30.
    const std::int64_t eind = m_stroom.Position() + grootte;
    if (eind > m_einden.front())
        throw ERWFileTruncated();
    if (grootte < 0)
        throw ERWBlockSizeMismatch();
    m_einden.push_back(eind);
    return id;
}

void TBinReader::EndSection() {
    // Demands the exact end, so unread bytes raise an error and the section stays open.
    if (m_einden.size() < 2 || m_stroom.Position() != m_einden.back())
        throw ERWBlockSizeMismatch();
    m_einden.pop_back();
}

void TBinReader::SkipSection() {
    if (m_einden.size() < 2)
        throw ERWBlockSizeMismatch();
    // Jumps over nested content without parsing it, and makes the position test in EndSection
    // hold.
    m_stroom.SetPosition(m_einden.back());
    EndSection();
}

void TBinReader::PeekSection(std::string& id, std::string& name) {
    const std::int64_t positie = m_stroom.Position();
    try {
        id = LeesTekst();
    } catch (...) {
        // Restored on failure too, so that a peek never moves the stream.
        m_stroom.SetPosition(positie);
        throw;
    }
    name.clear();
    m_stroom.SetPosition(positie);
}

std::int64_t TBinReader::ResterendeBytes() const {
    return std::max<std::int64_t>(0, m_einden.back() - m_stroom.Position());
}

bool TBinReader::AtSectionEnd() {
    return m_stroom.Position() == m_einden.back();
}

std::string TBinReader::ReadString(const std::string&) {
    return LeesTekst();
}

std::int32_t TBinReader::ReadInteger(const std::string&) {
    return static_cast<std::int32_t>(Lees32());
}

std::int64_t TBinReader::ReadInt64(const std::string&) {
    return static_cast<std::int64_t>(Lees64());
}

double TBinReader::ReadFloat(const std::string&) {
    return std::bit_cast<double>(Lees64());
}

bool TBinReader::ReadBoolean(const std::string&) {
    std::uint8_t byte = 0;
    Lees(&byte, 1);
    return byte != 0;
}

void TBinReader::ReadStrings(TStringList& list, const std::string&) {
    list.clear();
    const auto aantal = static_cast<std::int32_t>(Lees32());
    // Each element takes at least its four length bytes.
    const std::int64_t ruimte = (m_einden.back() - m_stroom.Position()) / 4;
    // The stored count is not trusted for memory: a count of 1000000 with 40 bytes left reserves
    // 10 elements, and LeesTekst throws once the bytes run out.
    if (aantal > 0)
        list.reserve(static_cast<std::size_t>(std::min<std::int64_t>(aantal, ruimte)));
    for (std::int32_t i = 0; i < aantal; ++i)
        list.push_back(LeesTekst());
}

void TBinReader::ReadStream(TGeheugenStroom& stream, const std::string&) {
    const auto grootte = static_cast<std::int32_t>(Lees32());
    // Tested before the target is emptied, so a size that does not fit leaves its old content in
    // place.
    if (grootte > 0)
        Controleer(grootte);
    stream.SetPosition(0);
    stream.SetSize(0);
    if (grootte > 0) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(grootte));
        Lees(bytes.data(), grootte);
        stream.Write(bytes.data(), bytes.size());
    }
    stream.SetPosition(0);
}

void TBinReader::ReadBlob(void* buffer, std::int32_t size, const std::string&) {
    if (static_cast<std::int32_t>(Lees32()) != size)
        throw ERWBlobSizeMismatch();
    if (size > 0)
        Lees(buffer, size);
}
