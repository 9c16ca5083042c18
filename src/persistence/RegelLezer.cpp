/*
 * Scans the input once in large blocks to find where the lines start, then hands out lines through
 * a smaller window of buffered bytes. The constructor's scan fills m_index, m_aantal and
 * m_grootte, on which later reads and jumps rely. LeesRegel and GaNaarRegel both step through
 * NeemRegel, which gets its bytes from Buffer and moves m_positie and m_volgende on together.
 */
#include "persistence/RegelLezer.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t BufferGrootte = 64 * 1024;
constexpr std::size_t TelBlok = 1024 * 1024;
} // namespace

TRegelLezer::TRegelLezer(std::unique_ptr<IInvoer> invoer) : m_invoer(std::move(invoer)) {
    const std::uint64_t grootte = m_invoer->Grootte();
    std::vector<char> blok(static_cast<std::size_t>(std::min<std::uint64_t>(TelBlok, grootte)));
    std::uint64_t positie = 0;
    while (positie < grootte) {
        const std::size_t gelezen = m_invoer->Lees(positie, blok.data(), blok.size());
        if (gelezen == 0)
            break; // shorter than announced: the lines are those that are there
        if (positie == 0) {
            m_index.push_back(0);
            m_aantal = 1;
        }
        const char* begin = blok.data();
        const char* eind = begin + gelezen;
        const char* p = begin;
        while ((p = static_cast<const char*>(
                    std::memchr(p, '\n', static_cast<std::size_t>(eind - p))))) {
            ++p;
            const std::uint64_t start = positie + static_cast<std::uint64_t>(p - begin);
            // A line feed that is the last byte opens no new line: in "a\nb\n" (4 bytes) the
            // starts are 0 and 2, and 4 is not below the size, so two lines are counted.
            if (start < grootte) {
                if (m_aantal % Stap == 0)
                    m_index.push_back(start);
                ++m_aantal;
            }
        }
        positie += gelezen;
    }
    m_grootte = positie;
    // A file that shrank while it was counted may not end where the last counted line does;
    // reads beyond its end simply give empty lines.
    m_buffer.resize(static_cast<std::size_t>(
        std::min<std::uint64_t>(BufferGrootte, std::max<std::uint64_t>(m_grootte, 1))));
}

bool TRegelLezer::Buffer(std::uint64_t positie) {
    if (positie >= m_bufferBegin && positie < m_bufferBegin + m_bufferLengte)
        return true;
    if (positie >= m_grootte)
        return false;
    m_bufferBegin = positie;
    m_bufferLengte = m_invoer->Lees(positie, m_buffer.data(), m_buffer.size());
    return m_bufferLengte > 0;
}

void TRegelLezer::NeemRegel(std::string* regel) {
    bool metRegeleinde = false;
    while (Buffer(m_positie)) {
        const char* begin = m_buffer.data() + (m_positie - m_bufferBegin);
        const std::size_t beschikbaar =
            m_bufferLengte - static_cast<std::size_t>(m_positie - m_bufferBegin);
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', beschikbaar));
        const std::size_t lengte = lf ? static_cast<std::size_t>(lf - begin) : beschikbaar;
        if (regel)
            regel->append(begin, lengte);
        m_positie += lengte;
        if (lf) {
            ++m_positie;
            metRegeleinde = true;
            break;
        }
    }
    // Done only when the line is complete, because the carriage return can be the last byte of one
    // buffer and the line feed the first of the next.
    if (metRegeleinde && regel && !regel->empty() && regel->back() == '\r')
        regel->pop_back();
    ++m_volgende;
}

std::string TRegelLezer::LeesRegel() {
    std::string regel;
    if (m_volgende >= m_aantal) {
        ++m_volgende;
        return regel;
    }
    NeemRegel(&regel);
    return regel;
}

void TRegelLezer::GaNaarRegel(std::int64_t regel) {
    if (regel < 0)
        regel = 0;
    if (regel >= m_aantal) {
        m_volgende = regel;
        m_positie = m_grootte;
        return;
    }
    const std::int64_t blok = regel / Stap;
    m_positie = m_index[static_cast<std::size_t>(blok)];
    m_volgende = blok * Stap;
    while (m_volgende < regel)
        NeemRegel(nullptr);
}
