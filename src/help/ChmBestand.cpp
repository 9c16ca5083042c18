/*
 * Reads objects out of a .chm file through chmlib, over one handle that Open sets and the
 * destructor closes. A successful Open also reads the internal #SYSTEM object, which fills the
 * contents file, start page and title. Paths from outside are normalised before the lookup, while
 * internal names go straight to LeesObject. Without an open file, lookups find nothing.
 */
#include "help/ChmBestand.h"

#include "model/Ansi.h"

#include <QFile>
#include <QStringList>

#include <chm_lib.h>

namespace {

// No page, picture or style sheet of a help file comes near this; a larger size can only
// come from a damaged file.
constexpr LONGUINT64 MaxObjectGrootte = 32 * 1024 * 1024;

// Low byte first: the bytes 34 12 give 0x1234. The casts to unsigned char keep bytes from 0x80 up
// from turning negative; the caller makes sure that both bytes exist.
std::uint16_t Woord(const QByteArray& data, qsizetype positie) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[positie]) |
                                      (static_cast<unsigned char>(data[positie + 1]) << 8));
}

// Texts in the file are in the Windows code page and end at a NUL.
QString TekstTotNul(const QByteArray& data) {
    const qsizetype einde = data.indexOf('\0');
    const QByteArray tekst = einde < 0 ? data : data.left(einde);
    return QString::fromStdString(AnsiNaarUtf8(tekst.toStdString()));
}

} // namespace

TChmBestand::~TChmBestand() {
    if (m_bestand)
        chm_close(m_bestand);
}

bool TChmBestand::Open(const QString& pad) {
    if (m_bestand) {
        chm_close(m_bestand);
        m_bestand = nullptr;
    }
    // Set before the checks, so Pad() names the requested file even when opening fails.
    m_pad = pad;
    if (!QFile::exists(pad))
        return false;
    m_bestand = chm_open(QFile::encodeName(pad).constData());
    if (m_bestand)
        LeesSysteemInformatie();
    return m_bestand != nullptr;
}

// Every path is taken from the root of the help file, also one without a leading slash. A ".." at
// the root is dropped: "..\x.htm?y" becomes "/x.htm".
QString TChmBestand::NormaliseerPad(const QString& objectPad) {
    QString pad = objectPad;
    const qsizetype anker = pad.indexOf(QLatin1Char('#'));
    if (anker >= 0)
        pad.truncate(anker);
    const qsizetype vraag = pad.indexOf(QLatin1Char('?'));
    if (vraag >= 0)
        pad.truncate(vraag);
    pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList delen;
    for (const QString& deel : pad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (deel == QLatin1String("."))
            continue;
        if (deel == QLatin1String("..")) {
            if (!delen.isEmpty())
                delen.removeLast();
            continue;
        }
        delen.append(deel);
    }
    return QLatin1Char('/') + delen.join(QLatin1Char('/'));
}

std::optional<QByteArray> TChmBestand::Lees(const QString& objectPad) const {
    return LeesObject(NormaliseerPad(objectPad).toUtf8());
}

std::optional<QByteArray> TChmBestand::LeesObject(const QByteArray& pad) const {
    if (!m_bestand || pad.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    chmUnitInfo info{};
    if (chm_resolve_object(m_bestand, pad.constData(), &info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // Tested before the buffer is allocated, since the length comes from the file itself.
    if (info.length > MaxObjectGrootte)
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(info.length), '\0');
    const LONGINT64 gelezen =
        chm_retrieve_object(m_bestand, &info, reinterpret_cast<unsigned char*>(data.data()), 0,
                            static_cast<LONGINT64>(info.length));
    // A partly read object counts as a failure, so callers never get a truncated page.
    if (gelezen < 0 || static_cast<LONGUINT64>(gelezen) != info.length)
        return std::nullopt;
    return data;
}

bool TChmBestand::Bevat(const QString& objectPad) const {
    if (!m_bestand)
        return false;
    const QByteArray pad = NormaliseerPad(objectPad).toUtf8();
    chmUnitInfo info{};
    return pad.size() <= CHM_MAX_PATHLEN &&
           chm_resolve_object(m_bestand, pad.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

void TChmBestand::LeesSysteemInformatie() {
    // #SYSTEM: a version word, then records of a code, a length and that many bytes.
    const std::optional<QByteArray> systeem = LeesObject("/#SYSTEM");
    if (!systeem)
        return;
    const QByteArray& data = *systeem;
    // Skips the version. A record at 4 with length 10 has its header at 4 to 7 and its data at 8
    // to 17, so the next one starts at 18.
    qsizetype positie = 4;
    while (positie + 4 <= data.size()) {
        const std::uint16_t code = Woord(data, positie);
        const std::uint16_t lengte = Woord(data, positie + 2);
        positie += 4;
        // A length that runs past the end stops the reading; values from earlier records are kept.
        if (positie + lengte > data.size())
            break;
        const QByteArray waarde = data.mid(positie, lengte);
        switch (code) {
        case 0:
            m_inhoudsbestand = TekstTotNul(waarde);
            break;
        case 2:
            m_startpagina = TekstTotNul(waarde);
            break;
        case 3:
            m_titel = TekstTotNul(waarde);
            break;
        default:
            break;
        }
        positie += lengte;
    }
}
