// Reads an input line by line. The lines are counted once when the reader is made; an index
// of line starts (one entry per block of lines) lets it jump to any line without reading the
// input again from the start. A line ends at a line feed; a carriage return directly before
// it goes with it, any other carriage return is part of the line. A last line without a line
// feed is still a line; an input that ends with a line feed has no empty line after it.
#pragma once

#include "persistence/Bestandstoegang.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRegelLezer {
public:
    explicit TRegelLezer(std::unique_ptr<IInvoer> invoer);

    std::int64_t AantalRegels() const { return m_aantal; }
    // Zero-based number of the line that LeesRegel returns next.
    std::int64_t Volgende() const { return m_volgende; }
    // The next line without its line end; past the last line an empty text.
    std::string LeesRegel();
    // Makes line `regel` (zero-based) the next one read; beyond the end every read is empty.
    void GaNaarRegel(std::int64_t regel);

private:
    static constexpr std::int64_t Stap = 32; // lines per index entry

    // Ensures the byte at `positie` is buffered; false at the end of the input.
    bool Buffer(std::uint64_t positie);
    // Finds the end of the line starting at m_positie; appends it to `regel` when given.
    void NeemRegel(std::string* regel);

    std::unique_ptr<IInvoer> m_invoer;
    std::uint64_t m_grootte = 0;
    std::vector<std::uint64_t> m_index; // byte offset of line k * Stap
    std::int64_t m_aantal = 0;
    std::int64_t m_volgende = 0;
    std::uint64_t m_positie = 0; // byte offset of the next line
    std::vector<char> m_buffer;
    std::uint64_t m_bufferBegin = 0;
    std::size_t m_bufferLengte = 0;
};
