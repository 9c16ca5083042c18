/*
 * Converts between centimetres or millimetres and device units, and measures text as it will come
 * out on a given device. TApparaat holds the size and resolution of a page, taken from a paint
 * device or worked out for A4. TTekstmeter hands these figures to Qt through a paint device of its
 * own, so fonts are measured at that resolution. Its measuring methods share the font metrics kept
 * by Metriek.
 */
#include "printing/Apparaat.h"

#include <QPagedPaintDevice>

#include <cmath>

namespace {

// Region sizes round to the nearest unit with halves to the even neighbour.
int RondAf(double waarde) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4, where std::lround would give 3
    // and 4.
    return static_cast<int>(std::nearbyint(waarde));
}

} // namespace

TApparaat TApparaat::A4(int dpi) {
    TApparaat a;
    a.breedteMm = 210;
    a.hoogteMm = 297;
    // At 300 dpi this gives 2480 by 3508 units.
    a.breedte = static_cast<int>(std::lround(210.0 / 25.4 * dpi));
    a.hoogte = static_cast<int>(std::lround(297.0 / 25.4 * dpi));
    a.dpiX = dpi;
    a.dpiY = dpi;
    return a;
}

TApparaat TApparaat::Van(const QPagedPaintDevice& apparaat) {
    TApparaat a;
    a.breedte = apparaat.width();
    a.hoogte = apparaat.height();
    a.breedteMm = apparaat.widthMM();
    a.hoogteMm = apparaat.heightMM();
    a.dpiX = apparaat.logicalDpiX();
    a.dpiY = apparaat.logicalDpiY();
    return a;
}

int TApparaat::MmNaarX(int mm) const {
    // The fraction is dropped here, whereas CmNaarX rounds: on 2480 units for 210 mm, 16 mm is
    // 188.95 units and gives 188, but 1.6 cm gives 189. A width of zero millimetres gives 0
    // instead of a division by zero.
    return breedteMm > 0 ? breedte * mm / breedteMm : 0;
}
int TApparaat::MmNaarY(int mm) const {
    return hoogteMm > 0 ? hoogte * mm / hoogteMm : 0;
}
int TApparaat::CmNaarX(double cm) const {
    return breedteMm > 0 ? RondAf(breedte * cm * 10.0 / breedteMm) : 0;
}
int TApparaat::CmNaarY(double cm) const {
    return hoogteMm > 0 ? RondAf(hoogte * cm * 10.0 / hoogteMm) : 0;
}
double TApparaat::XNaarCm(int eenheden) const {
    return breedte > 0 ? eenheden * breedteMm * 0.1 / breedte : 0.0;
}
double TApparaat::YNaarCm(int eenheden) const {
    return hoogte > 0 ? eenheden * hoogteMm * 0.1 / hoogte : 0.0;
}

int TTekstmeter::TMeetvlak::metric(PaintDeviceMetric m) const {
    switch (m) {
    case PdmWidth:
        return m_a.breedte;
    case PdmHeight:
        return m_a.hoogte;
    case PdmWidthMM:
        return m_a.breedteMm;
    case PdmHeightMM:
        return m_a.hoogteMm;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_a.dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_a.dpiY;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as a fixed-point number, in which the scale factor itself stands
        // for 1.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}

TTekstmeter::TTekstmeter(const TApparaat& apparaat) : m_vlak(apparaat) {}
TTekstmeter::~TTekstmeter() = default;

// Returns the metrics for a font, made at first use and then kept. The entry used last is tried
// first, since successive calls often ask for the same font. The metrics sit behind unique_ptr, so
// references handed out earlier stay valid when the vector grows.
const QFontMetricsF& TTekstmeter::Metriek(const TLetter& letter) {
    if (m_laatste >= 0 && m_metrieken[m_laatste].first == letter)
        return *m_metrieken[m_laatste].second;
    for (size_t i = 0; i < m_metrieken.size(); ++i) {
        if (m_metrieken[i].first == letter) {
            m_laatste = static_cast<int>(i);
            return *m_metrieken[i].second;
        }
    }
    m_metrieken.emplace_back(letter, std::make_unique<QFontMetricsF>(MaakFont(letter), &m_vlak));
    m_laatste = static_cast<int>(m_metrieken.size()) - 1;
    return *m_metrieken.back().second;
}

int TTekstmeter::Hoogte(const TLetter& letter) {
    const QFontMetricsF& m = Metriek(letter);
    // The parts are rounded separately, so the height is exactly Ascent plus a whole descent: 10.4
    // and 3.4 give 13, although their sum rounds to 14.
    return static_cast<int>(std::lround(m.ascent())) + static_cast<int>(std::lround(m.descent()));
}

int TTekstmeter::Ascent(const TLetter& letter) {
    return static_cast<int>(std::lround(Metriek(letter).ascent()));
}

int TTekstmeter::Breedte(const TLetter& letter, const QString& tekst) {
    if (tekst.isEmpty())
        return 0;
    return static_cast<int>(std::lround(Metriek(letter).horizontalAdvance(tekst)));
}

int TTekstmeter::PastIn(const TLetter& letter, const QString& tekst, int ruimte) {
    if (Breedte(letter, tekst) <= ruimte)
        return static_cast<int>(tekst.size());
    // Widths grow with every character added (no kerning), so the longest fitting prefix
    // is found by halving instead of shortening one character at a time.
    int past = 0, teLang = static_cast<int>(tekst.size());
    // The prefix of `past` characters fits and that of `teLang` does not. With 10 characters of
    // which 6 fit, the middles 5, 7 and 6 are tried and 6 is returned. If not even the first
    // character fits, the result is 0.
    while (teLang - past > 1) {
        const int midden = (past + teLang) / 2;
        if (Breedte(letter, tekst.left(midden)) <= ruimte)
            past = midden;
        else
            teLang = midden;
    }
    return past;
}
