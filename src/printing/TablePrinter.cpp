#include "printing/TablePrinter.h"

#include "printing/PrintTableData.h"

#include <algorithm>
#include <cmath>

TTablePrinter::TTablePrinter(const TPrintTableData& table, TPrintCanvas& canvas)
    : m_table(table), m_canvas(canvas) {
    if (table.HasFont())
        m_font = table.Font();
}

void TTablePrinter::MeasureColumns(int beschikbaar) {
    const TApparaat& apparaat = m_canvas.Apparaat();
    m_columnPositions.assign(1, 0);
    for (int c = 0; c < m_table.ColumnCount(); ++c)
        m_columnPositions.push_back(m_columnPositions.back() +
                                    apparaat.CmNaarX(m_table.ColumnWidth(c)));
    m_tableWidth = m_columnPositions.back();
    if (m_tableWidth > 0 && m_tableWidth >= beschikbaar) {
        // Too wide: every column shrinks in proportion, the right edge one unit inside.
        const double factor = static_cast<double>(beschikbaar - 1) / m_tableWidth;
        for (int& positie : m_columnPositions)
            positie = static_cast<int>(std::nearbyint(positie * factor));
        m_tableWidth = m_columnPositions.back();
    }
}

void TTablePrinter::MeasureRows() {
    const int standaard = m_textHeight + 2 * m_vInset + 1;
    bool wrap = false;
    for (int c = 0; c < m_table.ColumnCount(); ++c)
        wrap = wrap || m_table.Wraps(c);
    m_rowPositions.assign(1, 0);
    m_rowPositions.reserve(m_table.RowCount() + 1);
    for (int r = 0; r < m_table.RowCount(); ++r) {
        int hoogte = standaard;
        if (wrap) {
            for (int c = 0; c < m_table.ColumnCount(); ++c) {
                if (!m_table.Wraps(c))
                    continue;
                // Measured on the width the text is drawn in, so that no line is lost.
                const int breedte = m_columnPositions[c + 1] - m_columnPositions[c] - 2 * m_hInset;
                const auto regels = Regels(m_table.Cell(r, c), breedte);
                hoogte =
                    std::max(hoogte, static_cast<int>(regels.size()) * m_textHeight + 2 * m_vInset);
            }
        }
        m_rowPositions.push_back(m_rowPositions.back() + hoogte);
    }
}

void TTablePrinter::Run() {
    m_canvas.BeginTable();
    TTekstmeter& meter = m_canvas.Meter();
    const TApparaat& apparaat = m_canvas.Apparaat();
    m_textHeight = meter.Hoogte(m_font);
    m_ascent = meter.Ascent(m_font);
    m_hInset = apparaat.CmNaarX(m_table.HorizontalInset());
    m_vInset = apparaat.CmNaarY(m_table.VerticalInset());
    MeasureColumns(m_canvas.AvailableWidth());
    MeasureRows();

    const int rijen = m_table.RowCount();
    int eerste = 0;
    bool eersteChunk = true;
    bool verseBladzijde = false;
    while (eerste < rijen) {
        if (!eersteChunk) {
            m_canvas.NextPage();
            verseBladzijde = true;
        }
        const int ruimte = m_canvas.AvailableHeight();
        int einde = eerste;
        while (einde < rijen && m_rowPositions[einde + 1] - m_rowPositions[eerste] + 1 <= ruimte)
            ++einde;
        int hoogte = m_rowPositions[einde] - m_rowPositions[eerste] + 1;
        if (einde == eerste) {
            if (!verseBladzijde) {
                // Not even the first row fits here: the table starts on the next page.
                eersteChunk = false;
                continue;
            }
            // A row taller than an empty page can never fit: it gets a page of its own and
            // is cut off at its bottom, and the table goes on after it.
            einde = eerste + 1;
            hoogte = std::max(ruimte, 1);
        }
        TPagina chunk(apparaat.dpiY);
        DrawChunk(chunk, eerste, einde, hoogte);
        m_canvas.PlacePicture(chunk, apparaat.YNaarCm(hoogte), apparaat.XNaarCm(m_tableWidth));
        eersteChunk = false;
        eerste = einde;
    }
}

void TTablePrinter::DrawChunk(TPagina& pagina, int eerste, int einde, int hoogte) {
    const int basis = m_rowPositions[eerste];
    if (m_table.Grid()) {
        for (int r = eerste; r <= einde; ++r) {
            const int y = m_rowPositions[r] - basis;
            pagina.Lijn(0, y, m_tableWidth, y, 1, Qt::SolidLine);
        }
        const int onderkant = std::min(m_rowPositions[einde] - basis, hoogte);
        for (int x : m_columnPositions)
            pagina.Lijn(x, 0, x, onderkant, 1, Qt::SolidLine);
    }
    for (int r = eerste; r < einde; ++r) {
        const int boven = m_rowPositions[r] - basis + m_vInset;
        const int onder = m_rowPositions[r + 1] - basis - m_vInset;
        for (int c = 0; c < m_table.ColumnCount(); ++c) {
            const QString tekst = m_table.Cell(r, c);
            if (tekst.isEmpty())
                continue;
            DrawCell(pagina, tekst, c, m_columnPositions[c] + m_hInset, boven,
                     m_columnPositions[c + 1] - m_hInset, onder);
        }
    }
}

void TTablePrinter::DrawCell(TPagina& pagina, const QString& tekst, int kolom, int links, int boven,
                             int rechts, int onder) {
    TTekstmeter& meter = m_canvas.Meter();
    const int breedte = std::max(rechts - links, 0);
    const TPrintAlignment uitlijning = m_table.Alignment(kolom);
    auto x = [&](const QString& regel) {
        const int w = meter.Breedte(m_font, regel);
        switch (uitlijning) {
        case TPrintAlignment::paRight:
            return rechts - w;
        case TPrintAlignment::paCenter:
            return links + (breedte - w) / 2;
        case TPrintAlignment::paLeft:
            break;
        }
        return links;
    };
    if (!m_table.Wraps(kolom)) {
        // A single line may run into its own right inset, never past the column: the
        // report's narrow columns (":" in 0.3 cm, units in 1.5 cm) are narrower than their
        // text plus both insets, and would otherwise show only "...".
        const QString regel = WithEllipsis(meter, m_font, tekst, breedte + m_hInset);
        const int top = boven + (onder - boven - m_textHeight) / 2;
        pagina.Tekst(x(regel), top + m_ascent, m_font, regel);
        return;
    }
    const QStringList regels = Regels(tekst, breedte);
    const bool knippen = static_cast<int>(regels.size()) * m_textHeight > onder - boven;
    if (knippen) {
        pagina.Bewaar();
        pagina.Knip(links, boven, breedte, onder - boven);
    }
    int top = boven;
    for (const QString& woorden : regels) {
        if (top >= onder)
            break;
        const QString regel =
            WithEllipsis(meter, m_font, woorden, regels.size() == 1 ? breedte + m_hInset : breedte);
        pagina.Tekst(x(regel), top + m_ascent, m_font, regel);
        top += m_textHeight;
    }
    if (knippen)
        pagina.Herstel();
}

QStringList TTablePrinter::Regels(const QString& tekst, int breedte) {
    TTekstmeter& meter = m_canvas.Meter();
    // What fits on one line as a cell without wrap fits it, into its right inset, stays on
    // one line: turning wrap on changes nothing for a text that needs no more.
    if (!tekst.contains(QLatin1Char('\n')) && meter.Breedte(m_font, tekst) <= breedte + m_hInset)
        return {tekst};
    return BreakAtWords(meter, m_font, tekst, breedte, m_table.BreaksLongWords());
}

QStringList TTablePrinter::BreakAtWords(TTekstmeter& meter, const TLetter& letter,
                                        const QString& tekst, int breedte, bool woordenBreken) {
    QStringList regels;
    const QStringList alineas =
        QString(tekst).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString& alinea : alineas) {
        QString regel;
        for (const QString& woord : alinea.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString langer = regel.isEmpty() ? woord : regel + QLatin1Char(' ') + woord;
            if (regel.isEmpty() || meter.Breedte(letter, langer) <= breedte) {
                regel = langer;
            } else {
                regels.append(regel);
                regel = woord;
            }
            // At least one character a line, so that a column narrower than any character
            // still ends.
            while (woordenBreken && meter.Breedte(letter, regel) > breedte) {
                const int past = std::max(meter.PastIn(letter, regel, breedte), 1);
                regels.append(regel.left(past));
                regel.remove(0, past);
            }
        }
        regels.append(regel);
    }
    return regels;
}

QString TTablePrinter::WithEllipsis(TTekstmeter& meter, const TLetter& letter, const QString& tekst,
                                    int breedte) {
    if (meter.Breedte(letter, tekst) <= breedte)
        return tekst;
    const QString puntjes = QStringLiteral("...");
    const int ruimte = breedte - meter.Breedte(letter, puntjes);
    const int aantal = ruimte > 0 ? meter.PastIn(letter, tekst, ruimte) : 0;
    return tekst.left(aantal) + puntjes;
}
