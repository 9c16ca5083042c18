// A seekable byte stream in memory: the stream type that the reader and writer interfaces
// take for stream items and that the binary format works on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TGeheugenStroom {
public:
    TGeheugenStroom() = default;
    explicit TGeheugenStroom(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    std::int64_t Size() const { return static_cast<std::int64_t>(m_bytes.size()); }
    std::int64_t Position() const { return m_positie; }
    // Any position from 0 on is allowed; writing past the end fills the gap with zeros.
    void SetPosition(std::int64_t positie);
    // Shortens or lengthens (with zeros); the position is kept within the new size.
    void SetSize(std::int64_t grootte);

    // Reads up to n bytes from the position; returns how many were read.
    std::size_t Read(void* doel, std::size_t n);
    // Writes n bytes at the position, growing the stream as needed.
    void Write(const void* bron, std::size_t n);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::int64_t m_positie = 0;
};
