// File access for the text format. Reading and writing a project file hold an advisory lock
// (flock) on it for as long as the reader or writer lives, so that two Zelk processes never
// read and write the same project at once; a writer to a new name makes the file empty at
// once to hold that lock. Saving never destroys the previous file: the new content goes to a
// temporary file in the same folder, is flushed to disk and only then renamed over the
// target. A save that does not complete leaves the folder as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

// Random-access bytes that a text reader reads from: a locked file or a buffer in memory.
class IInvoer {
public:
    virtual ~IInvoer() = default;
    virtual std::uint64_t Grootte() const = 0;
    // Reads up to n bytes at the offset; fewer only at the end of the input.
    virtual std::size_t Lees(std::uint64_t positie, char* doel, std::size_t n) = 0;
};

// An existing regular file, opened read-only and locked exclusively. A missing, locked or
// unreadable file raises EBestandsFout naming the file and the system's reason.
class TBestandsInvoer : public IInvoer {
public:
    explicit TBestandsInvoer(const std::string& bestandsnaam);
    ~TBestandsInvoer() override;
    TBestandsInvoer(const TBestandsInvoer&) = delete;
    TBestandsInvoer& operator=(const TBestandsInvoer&) = delete;

    std::uint64_t Grootte() const override { return m_grootte; }
    std::size_t Lees(std::uint64_t positie, char* doel, std::size_t n) override;

private:
    std::string m_naam;
    int m_fd = -1;
    std::uint64_t m_grootte = 0;
};

class TGeheugenInvoer : public IInvoer {
public:
    explicit TGeheugenInvoer(std::string inhoud) : m_inhoud(std::move(inhoud)) {}
    std::uint64_t Grootte() const override { return m_inhoud.size(); }
    std::size_t Lees(std::uint64_t positie, char* doel, std::size_t n) override;

private:
    std::string m_inhoud;
};

// The output of a text writer. Bytes are appended through a buffer; a few bytes already
// written may be overwritten in place (the section headers). Voltooi makes the content the
// target file; without it the target stays untouched and the temporary file is removed.
class TVeiligeUitvoer {
public:
    explicit TVeiligeUitvoer(const std::string& bestandsnaam);
    ~TVeiligeUitvoer();
    TVeiligeUitvoer(const TVeiligeUitvoer&) = delete;
    TVeiligeUitvoer& operator=(const TVeiligeUitvoer&) = delete;

    void Schrijf(std::string_view bytes);
    std::uint64_t Grootte() const { return m_bufferBegin + m_buffer.size(); }
    void Overschrijf(std::uint64_t positie, std::string_view bytes);
    void Voltooi();

private:
    void MaakTijdelijkBestand(mode_t modus);
    // Undoes what an incomplete save made: the temporary file and a new, still empty target.
    void Opruimen();
    void SchrijfBuffer();
    [[noreturn]] void Fout(int fout) const;

    std::string m_naam;      // as the caller gave it, for messages
    std::string m_doel;      // the file that gets replaced (symbolic links resolved)
    std::string m_tijdelijk; // the temporary file next to it
    int m_doelFd = -1;       // the target, held locked
    int m_fd = -1;           // the temporary file
    std::vector<char> m_buffer;
    std::uint64_t m_bufferBegin = 0; // file offset of the first buffered byte
    bool m_doelGemaakt = false;      // the target is the empty file made for a new name
    bool m_tijdelijkBestaat = false;
    bool m_voltooid = false;
};
