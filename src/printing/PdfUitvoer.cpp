/*
 * Draws finished pages on a paged device, and builds a PDF file around that. The constructor of
 * TPdfBestand stacks a temporary file, a PDF writer on it and a painter output on the writer.
 * Voltooi takes them down in the opposite order before the file gets its final name, so call it
 * once, after the last page.
 */
#include "printing/PdfUitvoer.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

TPainterUitvoer::TPainterUitvoer(QPagedPaintDevice& apparaat) : m_apparaat(apparaat) {}

TApparaat TPainterUitvoer::Apparaat() const {
    return TApparaat::Van(m_apparaat);
}

void TPainterUitvoer::PaginaKlaar(std::unique_ptr<TPagina> pagina) {
    // Starting the painter opens the first page by itself, so newPage is called from the second
    // page on.
    if (!m_painter.isActive()) {
        if (!m_painter.begin(&m_apparaat))
            throw std::runtime_error("het apparaat kan niet getekend worden");
    } else {
        m_apparaat.newPage();
    }
    pagina->Speel(m_painter);
    ++m_aantal;
}

void TPainterUitvoer::Afsluiten() {
    if (m_painter.isActive())
        m_painter.end();
}

namespace {

std::runtime_error Fout(const QString& pad, const QString& reden) {
    return std::runtime_error(
        QStringLiteral("Kan %1 niet schrijven: %2").arg(pad, reden).toStdString());
}

QString Systeemfout() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

TPdfBestand::TPdfBestand(const QString& pad, const QString& titel) : m_pad(pad) {
    const QFileInfo doel(pad);
    if (doel.isDir())
        throw Fout(pad, QStringLiteral("dat is een map"));
    // The temporary file sits in the target's own folder because a rename can only replace a file
    // within one file system.
    m_tijdelijk = std::make_unique<QTemporaryFile>(doel.absoluteDir().filePath(
        QStringLiteral(".") + doel.fileName() + QStringLiteral(".XXXXXX")));
    if (!m_tijdelijk->open())
        throw Fout(pad, m_tijdelijk->errorString());
    m_writer = std::make_unique<QPdfWriter>(m_tijdelijk.get());
    m_writer->setResolution(Resolutie);
    m_writer->setPageLayout(Paginaopmaak());
    m_writer->setTitle(titel);
    m_writer->setCreator(QStringLiteral("Zelk"));
    m_uitvoer = std::make_unique<TPainterUitvoer>(*m_writer);
}

// Members are destroyed in reverse order of declaration: the painter output, the writer it draws
// on, then the file beneath.
TPdfBestand::~TPdfBestand() = default;

QPageLayout TPdfBestand::Paginaopmaak() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(RandMm, RandMm, RandMm, RandMm), QPageLayout::Millimeter);
}

void TPdfBestand::Voltooi() {
    // A document without pages still gets one (empty) page, as a printer would.
    if (m_uitvoer->AantalPaginas() == 0)
        m_uitvoer->PaginaKlaar(std::make_unique<TPagina>(Resolutie));
    // Ending the painter completes the PDF, so it must come before the flush and the error checks.
    m_uitvoer->Afsluiten();
    m_writer.reset();
    if (m_tijdelijk->isOpen() && !m_tijdelijk->flush())
        throw Fout(m_pad, m_tijdelijk->errorString());
    if (m_tijdelijk->error() != QFileDevice::NoError)
        throw Fout(m_pad, m_tijdelijk->errorString());
    const QByteArray tijdelijk = QFile::encodeName(m_tijdelijk->fileName());
    m_tijdelijk->close();
    // The file is created private; the PDF gets the permissions of any new file.
    const mode_t masker = ::umask(0);
    ::umask(masker);
    const int fd = ::open(tijdelijk.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Fout(m_pad, Systeemfout());
    // With a umask of 022 the mode becomes 0644. The fsync precedes the rename, so the new name
    // never refers to unwritten data.
    const bool gelukt = ::fchmod(fd, 0666 & ~masker) == 0 && ::fsync(fd) == 0;
    // The reason is read before close, which may change errno.
    const QString reden = gelukt ? QString() : Systeemfout();
    ::close(fd);
    if (!gelukt)
        throw Fout(m_pad, reden);
    if (std::rename(tijdelijk.constData(), QFile::encodeName(m_pad).constData()) != 0)
        throw Fout(m_pad, Systeemfout());
    // Up to here a throw leaves automatic removal on, and the temporary file disappears with its
    // object.
    m_tijdelijk->setAutoRemove(false);
}
