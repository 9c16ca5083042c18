/*
 * Lays out running text, headers, footers and tables into pages and hands each finished page to
 * the output. Write splits text at control characters, OutputText wraps it at the right limit, and
 * LineFeed asks for a new page when the next line would not fit. NewPage then prints the footer,
 * passes the page on and starts the next one with its header. These steps share the position m_x,
 * m_y and the current font, which PrintBlock borrows and puts back. Finish closes the last page
 * and the output.
 */
#include "printing/PrintJob.h"

#include "printing/PrintTableData.h"
#include "printing/TablePrinter.h"

#include <algorithm>

// The spacing counts only for a block with a rule: two lines of 15 units with spacing 12 take 42
// units with a rule and 30 without.
int TBlock::Height(TTekstmeter& meter) const {
    int hoogte = static_cast<int>(Lines.size()) * meter.Hoogte(Font);
    if (Rule && Spacing >= 0)
        hoogte += Spacing;
    return hoogte;
}

TBlockList::TBlockList(int spacing, int aantal) : m_spacing(spacing) {
    for (int i = 0; i < aantal; ++i)
        Add();
}

TBlock& TBlockList::Add() {
    m_blokken.push_back(std::make_unique<TBlock>(m_spacing));
    return *m_blokken.back();
}

TBlock* TBlockList::Block(int index) const {
    return index >= 0 && index < Count() ? m_blokken[index].get() : nullptr;
}

void TBlockList::DeleteFrom(int index) {
    if (index >= 0 && index < Count())
        m_blokken.erase(m_blokken.begin() + index, m_blokken.end());
}

int TBlockList::TotalHeight(TTekstmeter& meter) const {
    int hoogte = 0;
    ForEach([&](const TBlock& blok) { hoogte += blok.Height(meter); });
    return hoogte;
}

namespace {

// The lists are created with one block; a caller that deleted it gets a new one.
TBlock& EersteBlok(TBlockList& lijst) {
    TBlock* blok = lijst.Block(0);
    return blok ? *blok : lijst.Add();
}

} // namespace

QStringList& THeaderFooter::Lines(TKopVoet welke) {
    return EersteBlok(welke == TKopVoet::Kop ? m_header : m_footer).Lines;
}

TLetter& THeaderFooter::BlockFont(TKopVoet welke) {
    if (welke == TKopVoet::Kop)
        return EersteBlok(m_header).Font;
    TBlock& footer = EersteBlok(m_footer);
    // The copy is made at every call, so while the footer follows the header, a font set through
    // the returned reference lasts only until the next call.
    if (FooterFontFollowsHeader)
        footer.Font = EersteBlok(m_header).Font;
    return footer.Font;
}

void THeaderFooter::SetRule(TKopVoet welke, bool on) {
    EersteBlok(welke == TKopVoet::Kop ? m_header : m_footer).Rule = on;
}

TPrintJob::TPrintJob(IPaginaUitvoer& uitvoer)
    : m_uitvoer(uitvoer), m_apparaat(uitvoer.Apparaat()), m_meter(m_apparaat) {
    m_rightLimit = m_apparaat.breedte;
    m_bottomLimit = m_apparaat.hoogte;
    SetMargins(10, 20, 5, 20);
}

TPrintJob::~TPrintJob() {
    try {
        Finish();
    } catch (...) {
        // A destructor cannot report; Finish called by the owner does.
    }
}

// Also puts the position back at the top left of the printable area within the margins.
void TPrintJob::SetMargins(int links, int boven, int rechts, int onder) {
    m_marginsMm[0] = links;
    m_marginsMm[1] = boven;
    m_marginsMm[2] = rechts;
    m_marginsMm[3] = onder;
    m_leftMargin = m_apparaat.MmNaarX(links);
    m_topMargin = m_apparaat.MmNaarY(boven);
    m_rightMargin = m_apparaat.MmNaarX(rechts);
    m_bottomMargin = m_apparaat.MmNaarY(onder);
    m_rightLimit = m_apparaat.breedte - m_rightMargin;
    m_bottomLimit = m_apparaat.hoogte - m_bottomMargin - FooterReserve();
    m_x = m_leftMargin;
    m_y = m_topMargin;
}

// Measures the plain variant even for a bold font, so switching to bold within a line moves
// neither the baseline nor the line height.
void TPrintJob::RefreshLineMetrics() {
    TLetter gewoon = m_font;
    gewoon.vet = false;
    m_lineHeight = m_meter.Hoogte(gewoon);
    m_ascent = m_meter.Ascent(gewoon);
}

void TPrintJob::BeginFirstPage() {
    if (m_started)
        return;
    m_started = true;
    // The footer reserve is fixed now: footer blocks added later do not move the limit.
    m_bottomLimit = m_apparaat.hoogte - m_bottomMargin - FooterReserve();
    RefreshLineMetrics();
    BeginPage();
}

void TPrintJob::BeginPage() {
    m_pagina = std::make_unique<TPagina>(m_apparaat.dpiY);
    PrintHeader();
}

// Regions still open are closed first, so each save on the page has its restore. The move leaves
// m_pagina null even if the output throws, which Finish relies on.
void TPrintJob::PageDone() {
    for (; m_regionDepth > 0; --m_regionDepth)
        m_pagina->Herstel();
    m_uitvoer.PaginaKlaar(std::move(m_pagina));
}

void TPrintJob::PrintHeader() {
    // Counted before the blocks are printed, so that ## in header and footer gives the number of
    // this page.
    ++m_pageNumber;
    m_headerFooter.Header().ForEach([this](const TBlock& blok) {
        PrintBlock(blok);
        if (blok.Rule) {
            DrawRule(m_y, blok.RulePenStyle);
            m_y += 4;
        }
    });
    m_x = m_leftMargin;
}

void TPrintJob::PrintFooter() {
    // The footer runs downwards from the bottom limit, in the space reserved below it, with the
    // blocks in reverse list order.
    m_y = m_bottomLimit;
    m_headerFooter.Footer().ForEachReverse([this](const TBlock& blok) {
        if (blok.Rule)
            DrawRule(m_y - 12, blok.RulePenStyle);
        m_x = m_leftMargin;
        PrintBlock(blok);
    });
}

void TPrintJob::PrintBlock(const TBlock& blok) {
    // While this is set NewPage does nothing; otherwise a line feed in a header or footer near the
    // bottom would start a page, whose header would start another.
    m_inBlock = true;
    const TLetter bewaard = m_font;
    m_font = blok.Font;
    RefreshLineMetrics();
    for (QString regel : blok.Lines) {
        regel.replace(QLatin1String("##"), QString::number(m_pageNumber));
        // On page 3 "Zelk$$Pagina ##" has become "Zelk$$Pagina 3": "Pagina 3" goes against the
        // right limit and "Zelk" to the left margin. The right part goes first, because the left
        // part may wrap and move m_y.
        const qsizetype splitsing = regel.indexOf(QLatin1String("$$"));
        if (splitsing >= 0) {
            OutputRightAligned(regel.mid(splitsing + 2));
            regel.truncate(splitsing);
        }
        OutputText(regel);
        LineFeed();
    }
    m_font = bewaard;
    m_inBlock = false;
    RefreshLineMetrics();
}

void TPrintJob::DrawRule(int y, Qt::PenStyle stijl) {
    m_pagina->Lijn(m_leftMargin, y, m_rightLimit, y, 2, stijl);
}

void TPrintJob::Write(const QString& tekst) {
    BeginFirstPage();
    RefreshLineMetrics();
    qsizetype begin = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        // Control characters end a piece of text and are not printed; only line feed and form feed
        // act. "ab\tcd\n" prints "ab" and "cd" directly after each other and then ends the line.
        if (c >= 0x20)
            continue;
        if (i > begin)
            OutputText(tekst.mid(begin, i - begin));
        begin = i + 1;
        if (c == u'\n')
            LineFeed();
        else if (c == u'\f')
            NewPage();
    }
    if (begin < tekst.size())
        OutputText(tekst.mid(begin));
}

void TPrintJob::WriteLn(const QString& tekst) {
    Write(tekst + QLatin1Char('\n'));
}

void TPrintJob::OutputText(const QString& tekst) {
    QString rest = tekst;
    while (!rest.isEmpty()) {
        // Wraps by characters, not words: 100 characters where 80 fit give a line of 80 and one of
        // 20. If nothing fits behind text already on the line, the next line is tried first.
        int aantal = m_meter.PastIn(m_font, rest, m_rightLimit - m_x);
        if (aantal == 0) {
            if (m_x > m_leftMargin) {
                LineFeed();
                continue;
            }
            // Not one character fits a whole line: print it all the same rather than loop.
            aantal = 1;
        }
        const QString deel = rest.left(aantal);
        m_pagina->Tekst(m_x, m_y + m_ascent, m_font, deel);
        if (aantal == rest.size()) {
            m_x += m_meter.Breedte(m_font, deel);
            return;
        }
        LineFeed();
        rest.remove(0, aantal);
    }
}

void TPrintJob::OutputRightAligned(const QString& tekst) {
    if (tekst.isEmpty())
        return;
    m_pagina->Tekst(m_rightLimit - m_meter.Breedte(m_font, tekst), m_y + m_ascent, m_font, tekst);
}

void TPrintJob::LineFeed() {
    m_x = m_leftMargin;
    m_y += m_lineHeight;
    // With a limit of 1000 and lines of 15 units, a line may still start at 985, but from 986 on a
    // new page begins.
    if (m_y > m_bottomLimit - m_lineHeight)
        NewPage();
}

void TPrintJob::NewPage() {
    if (m_inBlock || m_finished)
        return;
    if (!m_started) {
        // A job that has not started opens its first page here, which then goes out with only its
        // header and footer.
        BeginFirstPage();
    }
    PrintFooter();
    PageDone();
    m_x = m_leftMargin;
    m_y = m_topMargin;
    BeginPage();
}

void TPrintJob::Finish() {
    if (m_finished)
        return;
    // Set before any output, so that after a failure the destructor's call does not try again.
    m_finished = true;
    // A page the output refused (it threw) is gone; nothing is left to close.
    if (m_started && m_pagina) {
        PrintFooter();
        PageDone();
    }
    m_uitvoer.Afsluiten();
}

int TPrintJob::LinesLeft() {
    RefreshLineMetrics();
    if (m_lineHeight <= 0)
        return 0;
    // Whole lines only: 100 units left at 15 per line give 6.
    return (m_apparaat.hoogte - m_y - m_bottomMargin - FooterReserve()) / m_lineHeight;
}

void TPrintJob::EnsureStarted() {
    BeginFirstPage();
    if (m_x != m_leftMargin)
        WriteLn();
}

TPrintJob::TRegion TPrintJob::ReserveRegion(TRegionKind kind, double hoogteCm, double breedteCm) {
    EnsureStarted();
    const int ruimte = m_rightLimit - m_x - 3;
    // A size of practically zero means all the space left. A region too high for the rest of the
    // page asks for a form feed first, and its size is not recalculated after that.
    const int breedte =
        breedteCm < 0.00001 ? ruimte : std::min(m_apparaat.CmNaarX(breedteCm), ruimte);
    const int hoogte = hoogteCm < 0.00001 ? m_bottomLimit - m_y - 3 : m_apparaat.CmNaarY(hoogteCm);
    if (hoogte > m_bottomLimit - m_y - 3)
        FormFeed();
    int links = m_x;
    if (kind == TRegionKind::AgainstRightLimit)
        links = m_rightLimit - breedte;
    else if (kind == TRegionKind::Centred)
        links = m_x + (m_rightLimit - m_x - breedte) / 2;
    // The save comes first so that one restore undoes both move and clip, and the move precedes
    // the clip, whose rectangle is relative to the new origin. The extra unit keeps lines on the
    // right and bottom edges visible.
    m_pagina->Bewaar();
    m_pagina->Verschuif(links, m_y);
    m_pagina->Knip(0, 0, breedte + 1, hoogte + 1);
    ++m_regionDepth;
    m_y += hoogte;
    return {*m_pagina, breedte, hoogte};
}

void TPrintJob::EndRegion() {
    // A page break inside a region has already closed it, and then there is nothing to restore.
    if (m_regionDepth == 0 || !m_pagina)
        return;
    --m_regionDepth;
    m_pagina->Herstel();
}

namespace {

// The job as the table printer sees it.
class TJobCanvas : public TPrintCanvas {
public:
    explicit TJobCanvas(TPrintJob& job) : m_job(job) {}

    void BeginTable() override {
        m_job.EnsureStarted();
        ReadSpace();
    }
    void NextPage() override {
        m_job.FormFeed();
        ReadSpace();
    }
    void PlacePicture(const TPagina& picture, double hoogteCm, double breedteCm) override {
        TPrintJob::TRegion regio = m_job.ReserveRegion(TPrintJob::TRegionKind::FromX, hoogteCm, breedteCm);
        regio.canvas.Voeg(picture);
        m_job.EndRegion();
    }
    int AvailableWidth() const override { return m_width; }
    int AvailableHeight() const override { return m_height; }
    const TApparaat& Apparaat() const override { return m_job.Apparaat(); }
    TTekstmeter& Meter() override { return m_job.Meter(); }

private:
    // The space is a snapshot taken at the start of the table and after each page change; placing
    // a picture does not update it.
    void ReadSpace() {
        const auto [breedte, hoogte] = m_job.SpaceLeft();
        m_width = breedte;
        m_height = hoogte;
    }

    TPrintJob& m_job;
    int m_width = 0;
    int m_height = 0;
};

} // namespace

void TPrintJob::PrintTable(TPrintTableData& tabel) {
    // The job's font is only a fallback, and it stays set in the table after printing.
    if (!tabel.HasFont())
        tabel.SetFont(m_font);
    TJobCanvas canvas(*this);
    TTablePrinter(tabel, canvas).Run();
}
