// One printed page as a compact display list in the device units of the printer it was laid
// out for: texts with their font and baseline, lines with their pen, pictures, and the saving,
// clipping and moving of the origin that table regions need. One replay function draws a
// page onto any QPainter (printer, PDF, preview), so layout happens once and only once.
#pragma once

#include <QPen>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QFont;
class QPainter;
class QPaintDevice;
class TVectorbeeld;

// A font as the report asks for it: the Windows face name, the size in points and bold.
struct TLetter {
    QString naam = QStringLiteral("Courier New");
    double grootte = 11.0;
    bool vet = false;

    bool operator==(const TLetter&) const = default;
};

// The installed face that stands in for a face name: "Arial" and "Courier New" map to their
// metric twins Liberation Sans and Liberation Mono, so that every line and page break falls
// where it falls on Windows, whatever else fontconfig would pick.
QString Lettertypefamilie(const QString& naam);

// The QFont of a letter. Its point size is multiplied by `schaal`, which replaying a page on
// a device of another resolution than the page was laid out for needs.
QFont MaakFont(const TLetter& letter, double schaal = 1.0);

// Registers the Liberation fonts from the system's font folder with Qt (once per process)
// so that the mapping above never depends on fontconfig's substitution rules. Needs a
// QGuiApplication.
void ZorgVoorLettertypen();

class TPagina {
public:
    enum class TSoort : std::uint8_t { Tekst, Lijn, Bewaar, Herstel, Verschuif, Knip, Figuur };

    // Positions are device units relative to the current origin. For a text, (x1, y1) is the
    // start of its baseline, `index` its text in Teksten() and x2 its font in Lettertypen();
    // for a line, (x1, y1)-(x2, y2) with pen `index`; Verschuif moves the origin by
    // (x1, y1); Knip intersects the clip with the rectangle x1, y1, x2 wide, y2 high; a
    // picture fills the rectangle x1, y1, x2 wide, y2 high with Figuren()[index].
    struct TItem {
        TSoort soort;
        std::int32_t index = 0;
        std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    struct TPen {
        int breedte;
        Qt::PenStyle stijl;
        bool operator==(const TPen&) const = default;
    };

    // dpiY: the vertical resolution the font sizes were measured at.
    explicit TPagina(double dpiY) : m_dpiY(dpiY) {}

    void Tekst(int x, int basislijn, const TLetter& letter, const QString& tekst);
    void Lijn(int x1, int y1, int x2, int y2, int penbreedte, Qt::PenStyle stijl);
    void Bewaar() { m_items.push_back({TSoort::Bewaar}); }
    void Herstel() { m_items.push_back({TSoort::Herstel}); }
    void Verschuif(int dx, int dy) { m_items.push_back({TSoort::Verschuif, 0, dx, dy}); }
    void Knip(int x, int y, int breedte, int hoogte) {
        m_items.push_back({TSoort::Knip, 0, x, y, breedte, hoogte});
    }
    // A recorded picture, scaled into the rectangle: vectors on every device.
    void Figuur(int x, int y, int breedte, int hoogte, std::shared_ptr<const TVectorbeeld> beeld);
    // Appends another page's items at the current origin (a table chunk into its region).
    void Voeg(const TPagina& andere);

    // Draws the page; one device unit of this page is one unit of the painter's current
    // coordinate system, so a caller that scales the painter gets a scaled page.
    void Speel(QPainter& painter) const;

    const std::vector<TItem>& Items() const { return m_items; }
    const std::vector<TLetter>& Lettertypen() const { return m_letters; }
    const std::vector<QString>& Teksten() const { return m_teksten; }
    const std::vector<TPen>& Pennen() const { return m_pennen; }
    const std::vector<std::shared_ptr<const TVectorbeeld>>& Figuren() const { return m_figuren; }
    double DpiY() const { return m_dpiY; }

private:
    int LetterIndex(const TLetter& letter);
    int PenIndex(const TPen& pen);

    double m_dpiY;
    std::vector<TItem> m_items;
    std::vector<TLetter> m_letters;
    std::vector<QString> m_teksten;
    std::vector<TPen> m_pennen;
    std::vector<std::shared_ptr<const TVectorbeeld>> m_figuren;
};
