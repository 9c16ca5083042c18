// The small HTML-like cell mark-up of the grids (bold, line breaks, right-aligned paragraphs,
// font colours, indents, "&lt;"): parsed into lines of styled runs, measured and painted with
// QPainter. The grid delegate paints cells with it and the hint window paints cell hints.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

struct TMarkupRun {
    QString Tekst;
    bool Vet = false;
    QColor Kleur;         // invalid: the painter's default text colour
    int Inspringing = -1; // >= 0: the run starts this many pixels from the left edge
};

struct TMarkupRegel {
    bool Rechts = false;
    bool InAlinea = false; // inside <p>: its own alignment, not the cell's

    std::vector<TMarkupRun> Runs;
};

class TMarkup {
public:
    // Unknown tags and a "<" that starts no tag are shown as plain text, so a stairwell
    // named "A<B" still reads as written.
    // Colours are the named colours of the program ("clRed", "clWindowText", "clgray", any
    // case) or "#RRGGBB"; an unknown colour keeps the colour in force.
    static TMarkup Parse(const QString& markup, const QPalette& palet = QPalette());

    const std::vector<TMarkupRegel>& Regels() const { return m_regels; }
    // The visible text, lines joined with "\n"; for tests and accessibility.
    QString PlatteTekst() const;

    // Room the text needs with the given base font, padding included.
    QSizeF Grootte(const QFont& font) const;
    // Paints into the rectangle, top-aligned; `alleVet` paints every run bold (current cell);
    // lines outside a paragraph are right-aligned when `rechts` is set (the cell's alignment).
    void Teken(QPainter& painter, const QRectF& rechthoek, const QFont& font,
               const QColor& tekstkleur, bool alleVet = false, bool rechts = false) const;

    static constexpr qreal Marge = 2.0;

private:
    std::vector<TMarkupRegel> m_regels;
};
