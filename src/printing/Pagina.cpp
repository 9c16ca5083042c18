/*
 * Records a page as a flat list of drawing items and replays it on a painter. Items refer by index
 * to side lists: fonts and pens are shared between items, texts and pictures are stored once per
 * item. Speel walks the items in recorded order, since saving, moving and clipping affect what
 * follows them. It adapts font sizes and thin lines to the painter's device and passes positions
 * on as recorded.
 */
#include "printing/Pagina.h"

#include "printing/Vectorbeeld.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>

QString Lettertypefamilie(const QString& naam) {
    if (naam.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (naam.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return naam;
}

QFont MaakFont(const TLetter& letter, double schaal) {
    QFont font(Lettertypefamilie(letter.naam));
    font.setPointSizeF(letter.grootte * schaal);
    font.setBold(letter.vet);
    // Hinting and kerning would make a text's width depend on the device and on its
    // neighbours; the layout measures plain advances, as the Windows report did.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Without font merging a character that the face lacks is not borrowed from another font, so
    // widths come from this face alone.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    return font;
}

void ZorgVoorLettertypen() {
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        const QString map = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
        for (const char* bestand : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                    "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"}) {
            const QString pad = map + QLatin1String(bestand);
            // A file that is not there is skipped, and the face name is then left to Qt's own font
            // matching.
            if (QFile::exists(pad))
                QFontDatabase::addApplicationFont(pad);
        }
    });
}

// Entries are only ever appended, so an index stored in an item stays valid.
int TPagina::LetterIndex(const TLetter& letter) {
    // Pages use a handful of fonts; the last one used is nearly always asked again.
    for (int i = static_cast<int>(m_letters.size()) - 1; i >= 0; --i)
        if (m_letters[i] == letter)
            return i;
    m_letters.push_back(letter);
    return static_cast<int>(m_letters.size()) - 1;
}

int TPagina::PenIndex(const TPen& pen) {
    for (size_t i = 0; i < m_pennen.size(); ++i)
        if (m_pennen[i] == pen)
            return static_cast<int>(i);
    m_pennen.push_back(pen);
    return static_cast<int>(m_pennen.size()) - 1;
}

void TPagina::Tekst(int x, int basislijn, const TLetter& letter, const QString& tekst) {
    if (tekst.isEmpty())
        return;
    const int letterIndex = LetterIndex(letter);
    m_teksten.push_back(tekst);
    m_items.push_back({TSoort::Tekst, static_cast<std::int32_t>(m_teksten.size() - 1), x, basislijn,
                       letterIndex, 0});
}

void TPagina::Lijn(int x1, int y1, int x2, int y2, int penbreedte, Qt::PenStyle stijl) {
    m_items.push_back({TSoort::Lijn, PenIndex({penbreedte, stijl}), x1, y1, x2, y2});
}

void TPagina::Figuur(int x, int y, int breedte, int hoogte, std::shared_ptr<const TVectorbeeld> beeld) {
    m_figuren.push_back(std::move(beeld));
    m_items.push_back({TSoort::Figuur, static_cast<std::int32_t>(m_figuren.size() - 1), x, y, breedte, hoogte});
}

void TPagina::Voeg(const TPagina& andere) {
    m_items.reserve(m_items.size() + andere.m_items.size());
    // Works on a copy of each item, because its indices point into the other page's lists and must
    // be renumbered: font 0 there may be font 2 here. Items that save, restore, move or clip carry
    // no index and go over unchanged.
    for (TItem item : andere.m_items) {
        if (item.soort == TSoort::Tekst) {
            m_teksten.push_back(andere.m_teksten[item.index]);
            item.index = static_cast<std::int32_t>(m_teksten.size() - 1);
            item.x2 = LetterIndex(andere.m_letters[item.x2]);
        } else if (item.soort == TSoort::Lijn) {
            item.index = PenIndex(andere.m_pennen[item.index]);
        } else if (item.soort == TSoort::Figuur) {
            m_figuren.push_back(andere.m_figuren[item.index]);
            item.index = static_cast<std::int32_t>(m_figuren.size() - 1);
        }
        m_items.push_back(item);
    }
}

namespace {

// A line keeps its width in device units where that is at least a pixel of the painter's
// device (paper, PDF). Scaled down further, as on screen, it would be smeared into a faint
// grey fraction of a pixel: there it is drawn one whole pixel wide and solid black.
void TekenLijn(QPainter& painter, const TPagina::TPen& pen, const QLineF& lijn) {
    const QTransform t = painter.combinedTransform();
    // Takes the smaller of the lengths that one unit in x and in y has on the device, so rotation
    // does not matter and uneven scaling counts at its thinnest. At a scale of 0.08 (1200 dpi
    // shown at 96) a pen of 2 units would be 0.16 pixel and is drawn one pixel wide; at scale 1 it
    // stays 2 wide.
    const double schaal = std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    const bool dunnerDanPixel = pen.breedte * schaal < 1.0;
    const bool glad = painter.testRenderHint(QPainter::Antialiasing);
    QPen qpen(Qt::black, pen.breedte, pen.stijl, Qt::FlatCap);
    if (dunnerDanPixel) {
        qpen.setWidth(1);
        qpen.setCosmetic(true);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setPen(qpen);
    painter.drawLine(lijn);
    painter.setRenderHint(QPainter::Antialiasing, glad);
    painter.setPen(QPen(Qt::black));
}

} // namespace

void TPagina::Speel(QPainter& painter) const {
    const QPaintDevice* apparaat = painter.device();
    // Qt turns points into units with the device's own resolution, while positions are in page
    // units; the ratio corrects for that. For a 1200 dpi page on a 96 dpi device, 11 points become
    // 137.5, and 137.5 * 96 / 72 gives the 183.3 units that 11 points take at 1200 dpi.
    const double schaal =
        apparaat && apparaat->logicalDpiY() > 0 ? m_dpiY / apparaat->logicalDpiY() : 1.0;
    std::vector<QFont> fonts;
    fonts.reserve(m_letters.size());
    for (const TLetter& letter : m_letters)
        fonts.push_back(MaakFont(letter, schaal));
    int huidigeFont = -1;
    painter.save();
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    for (const TItem& item : m_items) {
        switch (item.soort) {
        case TSoort::Tekst:
            // Fonts are indexed in x2 so that an item stays five words.
            if (item.x2 != huidigeFont) {
                huidigeFont = item.x2;
                painter.setFont(fonts[huidigeFont]);
            }
            painter.drawText(QPointF(item.x1, item.y1), m_teksten[item.index]);
            break;
        case TSoort::Lijn:
            TekenLijn(painter, m_pennen[item.index], QLineF(item.x1, item.y1, item.x2, item.y2));
            break;
        case TSoort::Bewaar:
            painter.save();
            break;
        case TSoort::Herstel:
            painter.restore();
            // The painter now has the font of the matching save again, so the next text must set
            // its own.
            huidigeFont = -1;
            break;
        case TSoort::Verschuif:
            painter.translate(item.x1, item.y1);
            break;
        case TSoort::Knip:
            painter.setClipRect(QRect(item.x1, item.y1, item.x2, item.y2), Qt::IntersectClip);
            break;
        case TSoort::Figuur:
            if (const auto& beeld = m_figuren[static_cast<size_t>(item.index)])
                beeld->Speel(painter, QRectF(item.x1, item.y1, item.x2, item.y2));
            // The picture draws with the same painter, so the font set before it is not relied on
            // afterwards.
            huidigeFont = -1;
            break;
        }
    }
    painter.restore();
}
