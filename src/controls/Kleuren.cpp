/*
 * Converts between colour names, 32-bit colour values and the QColor to paint with. A name is
 * first turned into a value through a fixed table, and only KleurVanWaarde turns that value into a
 * colour, so a system colour stays an index until the palette is known. The top byte of a value
 * tells the kinds apart: plain colour, system index, no colour, or the computed read-only grey.
 * The grey is worked out anew from the palette on each request, except in ComponentVisualizer,
 * which keeps its first result.
 */
#include "controls/Kleuren.h"

#include <QApplication>

#include <array>

namespace {

constexpr std::uint32_t SysteemKleur = 0xFF000000;
// This value and the next stand for the absence of a colour, not for something to paint;
// KleurVanWaarde must catch them before it looks at the low 24 bits.
constexpr std::uint32_t ClNone = 0x1FFFFFFF;
constexpr std::uint32_t ClDefault = 0x20000000;
// No entry of the table below has 0x70 as its top byte, so a marked value cannot be mistaken for a
// standard name, and UitWaarde drops the mark when painting.
constexpr std::uint32_t VexaMerk = 0x70000000;

struct TNaamWaarde {
    const char* naam;
    std::uint32_t waarde;
};

// The standard names of the form reader, in its own order; the first name of a value wins
// when a value is turned back into a name.
constexpr std::array<TNaamWaarde, 52> StandaardNamen{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", SysteemKleur | 10},
    {"clActiveCaption", SysteemKleur | 2},
    {"clAppWorkSpace", SysteemKleur | 12},
    {"clBackground", SysteemKleur | 1},
    {"clBtnFace", SysteemKleur | 15},
    {"clBtnHighlight", SysteemKleur | 20},
    {"clBtnShadow", SysteemKleur | 16},
    {"clBtnText", SysteemKleur | 18},
    {"clCaptionText", SysteemKleur | 9},
    {"clDefault", ClDefault},
    {"clGradientActiveCaption", SysteemKleur | 27},
    {"clGradientInactiveCaption", SysteemKleur | 28},
    {"clGrayText", SysteemKleur | 17},
    {"clHighlight", SysteemKleur | 13},
    {"clHighlightText", SysteemKleur | 14},
    {"clHotLight", SysteemKleur | 26},
    {"clInactiveBorder", SysteemKleur | 11},
    {"clInactiveCaption", SysteemKleur | 3},
    {"clInactiveCaptionText", SysteemKleur | 19},
    {"clInfoBk", SysteemKleur | 24},
    {"clInfoText", SysteemKleur | 23},
    {"clMenu", SysteemKleur | 4},
    {"clMenuBar", SysteemKleur | 30},
    {"clMenuHighlight", SysteemKleur | 29},
    {"clMenuText", SysteemKleur | 7},
    {"clNone", ClNone},
    {"clScrollBar", SysteemKleur | 0},
    {"cl3DDkShadow", SysteemKleur | 21},
    {"cl3DLight", SysteemKleur | 22},
    {"clWindow", SysteemKleur | 5},
    {"clWindowFrame", SysteemKleur | 6},
    {"clWindowText", SysteemKleur | 8},
}};

constexpr const char* VexaNaam = "clVEXAReadOnly";

// Red goes in the lowest byte, the reverse of the usual RGB order: red 0x12, green 0x34, blue 0x56
// gives 0x563412. Alpha is lost, and the top byte is 0, as BerekenVexaReadOnlyWaarde needs for its
// sum.
std::uint32_t NaarWaarde(const QColor& kleur) {
    return static_cast<std::uint32_t>(kleur.red()) |
           (static_cast<std::uint32_t>(kleur.green()) << 8) |
           (static_cast<std::uint32_t>(kleur.blue()) << 16);
}

QColor UitWaarde(std::uint32_t waarde) {
    return QColor(static_cast<int>(waarde & 0xFF), static_cast<int>((waarde >> 8) & 0xFF),
                  static_cast<int>((waarde >> 16) & 0xFF));
}

// The palette stands in for the system colours; the few without a palette role keep the
// values Windows uses by default.
QColor SysteemKleurVan(std::uint32_t index, const QPalette& palet) {
    switch (index) {
    case 5:
        return palet.color(QPalette::Base); // clWindow
    case 8:
        return palet.color(QPalette::Text); // clWindowText
    case 15:
        return palet.color(QPalette::Button); // clBtnFace
    case 18:
        return palet.color(QPalette::ButtonText); // clBtnText
    case 13:
        return palet.color(QPalette::Highlight); // clHighlight
    case 14:
        return palet.color(QPalette::HighlightedText); // clHighlightText
    case 17:
        // The one role read from the Disabled group; the others use the palette's current group.
        return palet.color(QPalette::Disabled, QPalette::Text); // clGrayText
    case 16:
        return palet.color(QPalette::Mid); // clBtnShadow
    case 20:
        return palet.color(QPalette::Light); // clBtnHighlight
    case 21:
        return palet.color(QPalette::Shadow); // cl3DDkShadow
    case 22:
        return palet.color(QPalette::Midlight); // cl3DLight
    case 23:
        return palet.color(QPalette::ToolTipText); // clInfoText
    case 24:
        return palet.color(QPalette::ToolTipBase); // clInfoBk
    case 4:
    case 30:
        return palet.color(QPalette::Window); // clMenu, clMenuBar
    case 7:
        return palet.color(QPalette::WindowText); // clMenuText
    case 29:
        return palet.color(QPalette::Highlight); // clMenuHighlight
    case 26:
        return palet.color(QPalette::Link); // clHotLight
    case 2:
        return QColor(153, 180, 209); // clActiveCaption
    case 3:
        return QColor(191, 205, 219); // clInactiveCaption
    case 9:
        return QColor(0, 0, 0); // clCaptionText
    case 19:
        return QColor(0, 0, 0); // clInactiveCaptionText
    case 27:
        return QColor(185, 209, 234); // clGradientActiveCaption
    case 28:
        return QColor(215, 228, 242); // clGradientInactiveCaption
    case 1:
        return QColor(0, 0, 0); // clBackground
    case 12:
        return QColor(171, 171, 171); // clAppWorkSpace
    case 10:
        return QColor(180, 180, 180); // clActiveBorder
    case 11:
        return QColor(244, 247, 252); // clInactiveBorder
    case 6:
        return QColor(100, 100, 100); // clWindowFrame
    case 0:
        return QColor(200, 200, 200); // clScrollBar
    // An index without a case, such as 25 or anything above 30, is painted as window background
    // rather than refused.
    default:
        return palet.color(QPalette::Window);
    }
}

} // namespace

std::uint32_t BerekenVexaReadOnlyWaarde(std::uint32_t knopvlak, std::uint32_t venster) {
    // Clearing the lowest bit of each channel leaves room for the carry of the channel below it,
    // and the shift puts that carry back where it belongs. 0xF0F0F0 and 0xFFFFFF add up to
    // 0x1EFEFEE, half of which is 0xF7F7F7; red then drops by one and the result is 0x70F7F7F6.
    std::uint32_t gemiddeld = ((knopvlak & 0xFEFEFE) + (venster & 0xFEFEFE)) >> 1;
    // Subtracting from a red channel of 0 would borrow from green, so that case goes up by one
    // instead.
    if ((gemiddeld & 0xFF) != 0)
        gemiddeld -= 1;
    else
        gemiddeld += 1;
    return gemiddeld | VexaMerk;
}

std::uint32_t VexaReadOnlyWaarde(const QPalette& palet) {
    return BerekenVexaReadOnlyWaarde(NaarWaarde(palet.color(QPalette::Button)),
                                     NaarWaarde(palet.color(QPalette::Base)));
}

QColor VexaReadOnlyKleur(const QPalette& palet) {
    return UitWaarde(VexaReadOnlyWaarde(palet));
}

// A system name gives its index, not a colour: "clWindow" returns 0xFF000005 whatever the palette.
// Only the read-only grey is computed from the palette here.
std::optional<std::uint32_t> KleurWaardeVanNaam(const QString& naam, const QPalette& palet) {
    if (naam.compare(QLatin1String(VexaNaam), Qt::CaseInsensitive) == 0)
        return VexaReadOnlyWaarde(palet);
    for (const TNaamWaarde& item : StandaardNamen)
        if (naam.compare(QLatin1String(item.naam), Qt::CaseInsensitive) == 0)
            return item.waarde;
    // Red comes first in this notation and last in a colour value, so the outer bytes change
    // places: "#FF8000" becomes 0x0080FF.
    if (naam.size() == 7 && naam.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const std::uint32_t rgb = naam.mid(1).toUInt(&ok, 16);
        if (ok)
            return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }
    return std::nullopt;
}

QString KleurNaamVanWaarde(std::uint32_t waarde, const QPalette& palet) {
    for (const TNaamWaarde& item : StandaardNamen)
        if (item.waarde == waarde)
            return QLatin1String(item.naam);
    // The comparison is with the grey of the palette passed in. A grey computed from other colours
    // no longer matches and is written in hexadecimal, as any unnamed value: 0xABCDEF gives
    // "$00ABCDEF".
    if (waarde == VexaReadOnlyWaarde(palet))
        return QLatin1String(VexaNaam);
    return QStringLiteral("$%1").arg(waarde, 8, 16, QLatin1Char('0')).toUpper();
}

QColor KleurVanWaarde(std::uint32_t waarde, const QPalette& palet) {
    // Without this test the low 24 bits would be painted: white for ClNone and black for
    // ClDefault.
    if (waarde == ClNone || waarde == ClDefault)
        return {};
    // A value marked 0x70 does not match and goes on to UitWaarde, so it keeps the grey it was
    // computed with even if the palette passed here differs.
    if ((waarde & 0xFF000000) == SysteemKleur)
        return SysteemKleurVan(waarde & 0xFF, palet);
    return UitWaarde(waarde);
}

QColor KleurVanNaam(const QString& naam, const QPalette& palet) {
    const std::optional<std::uint32_t> waarde = KleurWaardeVanNaam(naam, palet);
    return waarde ? KleurVanWaarde(*waarde, palet) : QColor();
}

const TComponentVisualizer& ComponentVisualizer() {
    // Filled at the first call and kept until the program ends, so the reference stays valid. A
    // later palette change is not followed; the application palette has to be in place before the
    // first call.
    static const TComponentVisualizer visualizer = [] {
        const QPalette palet = QApplication::palette();
        return TComponentVisualizer{VexaReadOnlyKleur(palet), palet.color(QPalette::WindowText),
                                    QColor(Qt::red)};
    }();
    return visualizer;
}
