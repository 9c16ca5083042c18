#include "persistence/Bestandstoegang.h"

#include "persistence/LeesSchrijfFouten.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t BufferGrootte = 256 * 1024;
// Our own reason codes beside the system's errno values (which are all positive).
constexpr int Gelukt = 0;
constexpr int InGebruik = -1;
constexpr int GeenGewoonBestand = -2;

// The reasons a user can act on in words; any other keeps the system's own text.
std::string Reden(int fout) {
    switch (fout) {
    case InGebruik:
        return "Het bestand is in gebruik door een ander programma.";
    case GeenGewoonBestand:
        return "Het is geen gewoon bestand.";
    case ENOENT:
        return "Het bestand of de map bestaat niet.";
    case EACCES:
    case EPERM:
        return "Geen toegang.";
    case EISDIR:
        return "Het is een map.";
    case ENOTDIR:
        return "Een deel van het pad is geen map.";
    case ENOSPC:
        return "De schijf is vol.";
    case EROFS:
        return "De schijf is alleen-lezen.";
    case ENAMETOOLONG:
        return "De naam is te lang.";
    case EFBIG:
        return "Het bestand wordt te groot.";
    case EEXIST:
        return "Het bestand bestaat al.";
    default:
        return "Systeemfout " + std::to_string(fout) + " (" + std::system_category().message(fout) +
               ").";
    }
}

[[noreturn]] void OpenFout(const std::string& naam, int fout) {
    throw EBestandsFout("Kan het bestand \"" + naam + "\" niet openen. " + Reden(fout));
}

void SluitStil(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Opens without blocking (a FIFO would wait for a writer forever), then insists on a regular
// file and takes the exclusive lock. Returns Gelukt with fd and info filled, or the reason.
int OpenGeslotenBestand(const std::string& naam, int vlaggen, int& fd, struct stat& info) {
    fd = ::open(naam.c_str(), vlaggen | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int fout = Gelukt;
    if (::fstat(fd, &info) != 0)
        fout = errno;
    else if (S_ISDIR(info.st_mode))
        fout = EISDIR;
    else if (!S_ISREG(info.st_mode))
        fout = GeenGewoonBestand;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        fout = (errno == EWOULDBLOCK) ? InGebruik : errno;
    if (fout != Gelukt)
        SluitStil(fd);
    return fout;
}

// Makes a new, empty file and locks it; the results of OpenGeslotenBestand, and EEXIST when
// the file exists after all.
int MaakGeslotenBestand(const std::string& naam, int& fd, struct stat& info) {
    fd = ::open(naam.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int fout = Gelukt;
    if (::fstat(fd, &info) != 0)
        fout = errno;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        // Another writer opened our new file and locked it first: it is theirs now.
        fout = (errno == EWOULDBLOCK) ? InGebruik : errno;
    if (fout != Gelukt)
        SluitStil(fd);
    return fout;
}

std::string Map(const std::string& pad) {
    const std::size_t schuine = pad.rfind('/');
    if (schuine == std::string::npos)
        return ".";
    if (schuine == 0)
        return "/";
    return pad.substr(0, schuine);
}

std::string Basisnaam(const std::string& pad) {
    const std::size_t schuine = pad.rfind('/');
    return schuine == std::string::npos ? pad : pad.substr(schuine + 1);
}

} // namespace

TBestandsInvoer::TBestandsInvoer(const std::string& bestandsnaam) : m_naam(bestandsnaam) {
    struct stat info {};
    const int resultaat = OpenGeslotenBestand(bestandsnaam, O_RDONLY, m_fd, info);
    if (resultaat != Gelukt)
        OpenFout(bestandsnaam, resultaat);
    m_grootte = static_cast<std::uint64_t>(info.st_size);
}

TBestandsInvoer::~TBestandsInvoer() {
    SluitStil(m_fd);
}

std::size_t TBestandsInvoer::Lees(std::uint64_t positie, char* doel, std::size_t n) {
    if (positie >= m_grootte)
        return 0;
    n = static_cast<std::size_t>(std::min<std::uint64_t>(n, m_grootte - positie));
    std::size_t gelezen = 0;
    while (gelezen < n) {
        const ssize_t r =
            ::pread(m_fd, doel + gelezen, n - gelezen, static_cast<off_t>(positie + gelezen));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            throw EBestandsFout("Kan het bestand \"" + m_naam + "\" niet lezen. " + Reden(errno));
        if (r == 0)
            break; // the file shrank under us (another program): read what is there
        gelezen += static_cast<std::size_t>(r);
    }
    return gelezen;
}

std::size_t TGeheugenInvoer::Lees(std::uint64_t positie, char* doel, std::size_t n) {
    if (positie >= m_inhoud.size())
        return 0;
    n = std::min<std::size_t>(n, m_inhoud.size() - static_cast<std::size_t>(positie));
    std::memcpy(doel, m_inhoud.data() + positie, n);
    return n;
}

TVeiligeUitvoer::TVeiligeUitvoer(const std::string& bestandsnaam)
    : m_naam(bestandsnaam), m_doel(bestandsnaam) {
    // A symbolic link stays a link: the file it points to is the one replaced.
    struct stat link {};
    if (::lstat(bestandsnaam.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char echt[PATH_MAX];
        if (::realpath(bestandsnaam.c_str(), echt) == nullptr)
            Fout(errno);
        m_doel = echt;
    }

    struct stat info {};
    int resultaat = OpenGeslotenBestand(m_doel, O_RDWR, m_doelFd, info);
    if (resultaat == ENOENT) {
        // A new file is made at once, empty and locked, so that a second writer is refused
        // just as for an existing file. The save replaces it; a save that fails removes it.
        resultaat = MaakGeslotenBestand(m_doel, m_doelFd, info);
        m_doelGemaakt = resultaat == Gelukt;
        if (resultaat == EEXIST) // another writer made it a moment ago
            resultaat = OpenGeslotenBestand(m_doel, O_RDWR, m_doelFd, info);
    }
    if (resultaat != Gelukt)
        Fout(resultaat);
    try {
        MaakTijdelijkBestand(info.st_mode & 07777);
    } catch (...) {
        Opruimen();
        throw;
    }
    m_buffer.reserve(BufferGrootte);
}

void TVeiligeUitvoer::MaakTijdelijkBestand(mode_t modus) {
    // "<folder>/.<name>.<random>.tmp", the name part cut so that the whole stays a legal name.
    std::random_device toeval;
    const std::string map = Map(m_doel);
    const std::string basis = Basisnaam(m_doel).substr(0, 200);
    for (int poging = 0; poging < 100 && m_fd < 0; ++poging) {
        char achtervoegsel[32];
        std::snprintf(achtervoegsel, sizeof achtervoegsel, ".%08x%08x.tmp", toeval(), toeval());
        m_tijdelijk = map + "/." + basis + achtervoegsel;
        m_fd = ::open(m_tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            Fout(errno);
    }
    if (m_fd < 0)
        Fout(EEXIST);
    m_tijdelijkBestaat = true;
    // The new content gets the permissions of the file it replaces; a new file has those
    // that the umask gave it.
    if (::fchmod(m_fd, modus) != 0)
        Fout(errno);
}

void TVeiligeUitvoer::Opruimen() {
    SluitStil(m_fd);
    if (m_tijdelijkBestaat)
        ::unlink(m_tijdelijk.c_str());
    m_tijdelijkBestaat = false;
    // The empty file made for a new name goes as well, unless the name no longer leads to it.
    struct stat gemaakt {};
    struct stat nu {};
    if (m_doelGemaakt && ::fstat(m_doelFd, &gemaakt) == 0 && ::lstat(m_doel.c_str(), &nu) == 0 &&
        gemaakt.st_dev == nu.st_dev && gemaakt.st_ino == nu.st_ino)
        ::unlink(m_doel.c_str());
    m_doelGemaakt = false;
    SluitStil(m_doelFd);
}

TVeiligeUitvoer::~TVeiligeUitvoer() {
    if (!m_voltooid)
        Opruimen();
    SluitStil(m_fd);
    SluitStil(m_doelFd);
}

void TVeiligeUitvoer::Fout(int fout) const {
    throw EBestandsFout("Kan het bestand \"" + m_naam + "\" niet aanmaken. " + Reden(fout));
}

void TVeiligeUitvoer::Schrijf(std::string_view bytes) {
    if (m_buffer.size() + bytes.size() > BufferGrootte)
        SchrijfBuffer();
    if (bytes.size() > BufferGrootte) {
        m_buffer.assign(bytes.begin(), bytes.end());
        SchrijfBuffer();
        return;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void TVeiligeUitvoer::SchrijfBuffer() {
    std::size_t geschreven = 0;
    while (geschreven < m_buffer.size()) {
        const ssize_t w = ::write(m_fd, m_buffer.data() + geschreven, m_buffer.size() - geschreven);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0)
            Fout(errno);
        geschreven += static_cast<std::size_t>(w);
    }
    m_bufferBegin += m_buffer.size();
    m_buffer.clear();
}

void TVeiligeUitvoer::Overschrijf(std::uint64_t positie, std::string_view bytes) {
    // The bytes lie within what was written: the part already flushed is patched in the file,
    // the part still buffered in the buffer.
    std::size_t i = 0;
    if (positie < m_bufferBegin) {
        const std::size_t inBestand = static_cast<std::size_t>(
            std::min<std::uint64_t>(bytes.size(), m_bufferBegin - positie));
        while (i < inBestand) {
            const ssize_t w =
                ::pwrite(m_fd, bytes.data() + i, inBestand - i, static_cast<off_t>(positie + i));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                Fout(errno);
            i += static_cast<std::size_t>(w);
        }
    }
    if (i < bytes.size())
        std::memcpy(m_buffer.data() + (positie + i - m_bufferBegin), bytes.data() + i,
                    bytes.size() - i);
}

void TVeiligeUitvoer::Voltooi() {
    if (m_voltooid)
        return;
    try {
        SchrijfBuffer();
        if (::fsync(m_fd) != 0)
            Fout(errno);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            Fout(errno);
        if (::rename(m_tijdelijk.c_str(), m_doel.c_str()) != 0)
            Fout(errno);
    } catch (...) {
        Opruimen();
        throw;
    }
    // The temporary file is the target now, and the empty one made for a new name is gone.
    m_tijdelijkBestaat = false;
    m_doelGemaakt = false;
    m_voltooid = true;
    // Make the rename itself durable; the new file is already complete, so a folder that
    // cannot be synced is no reason to report the save as failed.
    const int mapFd = ::open(Map(m_doel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
    SluitStil(m_doelFd);
}
