// A table to print: cell texts, column widths in centimetres, alignment and word wrap per
// column, one font for all cells, insets and the grid flag. Rows and columns only grow.
#pragma once

#include "printing/Pagina.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class TPrintAlignment : std::uint8_t { paRight, paCenter, paLeft };

class TPrintTableData {
public:
    // Widens the table to the number of texts if needed; a short row gets empty cells.
    void AddRow(const QStringList& texts);
    void SetColumnWidths(const std::vector<double>& widths);
    void SetAlignments(const std::vector<TPrintAlignment>& alignments);
    void SetWrap(const std::vector<bool>& flags);
    void SetFont(const TLetter& font) { m_font = font; }
    void SetGrid(bool on) { m_grid = on; }
    void SetHorizontalInset(double cm) { m_horizontalInset = cm; }
    void SetVerticalInset(double cm) { m_verticalInset = cm; }
    // In a wrapping column a word wider than the column is broken where the column ends
    // instead of being cut with an ellipsis, so that a name shows whole on as many lines as
    // it needs. Off by default.
    void SetBreakLongWords(bool on) { m_breakLongWords = on; }

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_columnCount; }
    QString Cell(int row, int column) const;
    double ColumnWidth(int column) const;
    TPrintAlignment Alignment(int column) const;
    bool Wraps(int column) const;
    bool HasFont() const { return m_font.has_value(); }
    const TLetter& Font() const { return *m_font; }
    bool Grid() const { return m_grid; }
    double HorizontalInset() const { return m_horizontalInset; }
    double VerticalInset() const { return m_verticalInset; }
    bool BreaksLongWords() const { return m_breakLongWords; }

private:
    void Widen(int columns);

    std::vector<QStringList> m_rows;
    std::vector<double> m_widths;
    std::vector<TPrintAlignment> m_alignments;
    std::vector<bool> m_wraps;
    std::optional<TLetter> m_font;
    bool m_grid = true;
    double m_horizontalInset = 0.0;
    double m_verticalInset = 0.0;
    bool m_breakLongWords = false;
    int m_columnCount = 0;
};
