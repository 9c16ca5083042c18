// The page engine under the report: text written as to a text file (Write, WriteLn,
// FormFeed) is laid out line by line between the margins, pages break with a running header
// and footer, and rectangular regions are reserved at the current position for tables.
// Every page is recorded as a display list in the device units of the target and handed to
// an output as soon as it is complete: a printer or PDF replays and releases it, so memory
// does not grow with the page count; only a recording output (the preview) keeps pages.
#pragma once

#include "printing/Apparaat.h"
#include "printing/Pagina.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class TPrintTableData;

// Where the pages of a job go.
class IPaginaUitvoer {
public:
    virtual ~IPaginaUitvoer() = default;
    virtual TApparaat Apparaat() const = 0;
    // A complete page, in order; the output owns it from now on.
    virtual void PaginaKlaar(std::unique_ptr<TPagina> pagina) = 0;
    // After the last page.
    virtual void Afsluiten() {}
};

// Keeps every page: the preview's pages and the tests' inspection of the layout.
class TOpnameUitvoer : public IPaginaUitvoer {
public:
    explicit TOpnameUitvoer(const TApparaat& apparaat) : m_apparaat(apparaat) {}
    TApparaat Apparaat() const override { return m_apparaat; }
    void PaginaKlaar(std::unique_ptr<TPagina> pagina) override {
        m_paginas.push_back(std::move(pagina));
    }

    const std::vector<std::unique_ptr<TPagina>>& Paginas() const { return m_paginas; }

private:
    TApparaat m_apparaat;
    std::vector<std::unique_ptr<TPagina>> m_paginas;
};

class TBlock {
public:
    explicit TBlock(int spacing) : Spacing(spacing) {}

    QStringList Lines;
    bool Rule = false;
    int Spacing;
    TLetter Font;
    Qt::PenStyle RulePenStyle = Qt::SolidLine;

    int Height(TTekstmeter& meter) const;
};

class TBlockList {
public:
    TBlockList(int spacing, int aantal);

    TBlock& Add();
    TBlock* Block(int index) const;
    int Count() const { return static_cast<int>(m_blokken.size()); }
    void DeleteFrom(int index);
    int TotalHeight(TTekstmeter& meter) const;

    template <class F> void ForEach(F&& f) const {
        for (const auto& blok : m_blokken)
            f(*blok);
    }
    template <class F> void ForEachReverse(F&& f) const {
        for (auto it = m_blokken.rbegin(); it != m_blokken.rend(); ++it)
            f(**it);
    }

private:
    int m_spacing;
    std::vector<std::unique_ptr<TBlock>> m_blokken;
};

// The running header and footer of every page.
enum class TKopVoet { Kop, Voet };

// The lines of a header or footer block are laid out on every page with two markers:
// "##" becomes the page number, and "$$" splits a line into a left part and a part
// aligned to the right margin ("Zelk$$blz. ##": "Zelk" on the left, "blz. 3" on the right).
class THeaderFooter {
public:
    THeaderFooter() : m_header(4, 1), m_footer(12, 1) {}

    // The lines of the first block of the header or the footer.
    QStringList& Lines(TKopVoet welke);
    // Asking for the footer font first copies the header font into it while the footer
    // follows the header.
    TLetter& BlockFont(TKopVoet welke);
    void SetRule(TKopVoet welke, bool on);
    int FooterHeight(TTekstmeter& meter) const { return m_footer.TotalHeight(meter); }

    TBlockList& Header() { return m_header; }
    TBlockList& Footer() { return m_footer; }

    bool FooterFontFollowsHeader = true;

private:
    TBlockList m_header;
    TBlockList m_footer;
};

class TPrintJob {
public:
    explicit TPrintJob(IPaginaUitvoer& uitvoer);
    // Finishes the job when Finish was not called; errors are swallowed here, so call
    // Finish to learn of them.
    virtual ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    void Write(const QString& tekst);
    void WriteLn(const QString& tekst = QString());
    void FormFeed() { Write(QStringLiteral("\f")); }
    void NewPage();
    // Prints the footer of the last page and hands it to the output, which is then closed.
    void Finish();

    TLetter& Font() { return m_font; }
    THeaderFooter& HeaderFooter() { return m_headerFooter; }

    int LinesLeft();
    struct TRegion {
        TPagina& canvas;
        int width;
        int height;
    };
    // Where a region's left edge goes on the current line.
    enum class TRegionKind {
        AgainstRightLimit, // ends at the right limit
        Centred,           // centred between x and the right limit
        FromX              // starts at x
    };
    // Sizes in centimetres, 0 for all the space left.
    TRegion ReserveRegion(TRegionKind kind, double hoogteCm, double breedteCm);
    void EndRegion();
    void EnsureStarted();
    std::pair<int, int> SpaceLeft() const {
        return {m_rightLimit - m_x - 3, m_bottomLimit - m_y - 3};
    }
    void PrintTable(TPrintTableData& tabel);

    const TApparaat& Apparaat() const { return m_apparaat; }
    TTekstmeter& Meter() { return m_meter; }
    // The page being laid out; null before the first page.
    TPagina* Canvas() { return m_pagina.get(); }

    // State of the layout, in device units.
    int X() const { return m_x; }
    int Y() const { return m_y; }
    int PageNumber() const { return m_pageNumber; }
    int RightLimit() const { return m_rightLimit; }
    int BottomLimit() const { return m_bottomLimit; }
    int LeftMargin() const { return m_leftMargin; }
    int TopMargin() const { return m_topMargin; }
    int RightMargin() const { return m_rightMargin; }
    int BottomMargin() const { return m_bottomMargin; }
    int LineHeight() const { return m_lineHeight; }
    int FooterReserve() { return m_headerFooter.FooterHeight(m_meter) + 15; }
    // The box a preview shows each page in: the whole printable area, footer included, so
    // that the page keeps its true proportions on screen.
    std::pair<int, int> PreviewBox() const { return {m_apparaat.breedte, m_apparaat.hoogte}; }

    // Margins in millimetres: left, top, right, bottom (10, 20, 5, 20 by default).
    void SetMargins(int links, int boven, int rechts, int onder);

private:
    void BeginFirstPage();
    void BeginPage();
    void PrintHeader();
    void PrintFooter();
    void PrintBlock(const TBlock& blok);
    void DrawRule(int y, Qt::PenStyle stijl);
    void RefreshLineMetrics();
    void LineFeed();
    void OutputText(const QString& tekst);
    void OutputRightAligned(const QString& tekst);
    void PageDone();

    IPaginaUitvoer& m_uitvoer;
    TApparaat m_apparaat;
    TTekstmeter m_meter;
    int m_marginsMm[4] = {10, 20, 5, 20};
    int m_lineHeight = 0;
    int m_ascent = 0;
    bool m_inBlock = false;
    bool m_started = false;
    bool m_finished = false;
    int m_regionDepth = 0;
    int m_pageNumber = 0;
    THeaderFooter m_headerFooter;
    int m_x = 0, m_y = 0;
    int m_rightLimit = 0;
    int m_bottomLimit = 0;
    std::unique_ptr<TPagina> m_pagina;
    TLetter m_font;
    int m_leftMargin = 0, m_topMargin = 0, m_rightMargin = 0, m_bottomMargin = 0;
};
