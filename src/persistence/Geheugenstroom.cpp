/*
 * Keeps bytes in a vector with one position shared by reading and writing. Both advance it by the
 * bytes they handled, so switching between them needs a SetPosition.
 */
#include "persistence/Geheugenstroom.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

void TGeheugenStroom::SetPosition(std::int64_t positie) {
    if (positie < 0)
        throw std::out_of_range("negative stream position");
    m_positie = positie;
}

void TGeheugenStroom::SetSize(std::int64_t grootte) {
    if (grootte < 0)
        throw std::out_of_range("negative stream size");
    m_bytes.resize(static_cast<std::size_t>(grootte));
    m_positie = std::min(m_positie, grootte);
}

std::size_t TGeheugenStroom::Read(void* doel, std::size_t n) {
    // The position may lie past the end; returning here keeps the unsigned subtraction below from
    // wrapping.
    if (m_positie >= Size())
        return 0;
    const std::size_t beschikbaar = m_bytes.size() - static_cast<std::size_t>(m_positie);
    const std::size_t aantal = std::min(n, beschikbaar);
    if (aantal > 0)
        std::memcpy(doel, m_bytes.data() + m_positie, aantal);
    m_positie += static_cast<std::int64_t>(aantal);
    return aantal;
}

void TGeheugenStroom::Write(const void* bron, std::size_t n) {
    // Writing nothing past the end must not grow the stream.
    if (n == 0)
        return;
    const std::size_t begin = static_cast<std::size_t>(m_positie);
    // With 4 bytes and position 6, writing 2 bytes resizes to 8, and bytes 4 and 5 become zero.
    if (begin + n > m_bytes.size())
        m_bytes.resize(begin + n);
    std::memcpy(m_bytes.data() + begin, bron, n);
    m_positie += static_cast<std::int64_t>(n);
}
