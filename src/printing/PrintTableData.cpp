/*
 * Storage behind a table to print, filled from outside and then only read by the table printer.
 * AddRow and the three column setters all go through Widen first, so whichever mentions the most
 * columns sets the width of the whole table. The read methods check their indexes and answer with
 * a neutral value outside the table.
 */
#include "printing/PrintTableData.h"

// Keeps the rule that every stored row and the three per-column vectors have m_columnCount
// entries. New columns start with width 0, right-aligned and without wrap.
void TPrintTableData::Widen(int columns) {
    if (columns <= m_columnCount)
        return;
    m_columnCount = columns;
    for (QStringList& row : m_rows)
        while (row.size() < columns)
            row.append(QString());
    m_widths.resize(columns, 0.0);
    m_alignments.resize(columns, TPrintAlignment::paRight);
    m_wraps.resize(columns, false);
}

void TPrintTableData::AddRow(const QStringList& texts) {
    Widen(static_cast<int>(texts.size()));
    QStringList row = texts;
    while (row.size() < m_columnCount)
        row.append(QString());
    m_rows.push_back(std::move(row));
}

void TPrintTableData::SetColumnWidths(const std::vector<double>& widths) {
    Widen(static_cast<int>(widths.size()));
    // Overwrites only the leading columns: two widths given to a table of three columns leave the
    // third as it was.
    std::copy(widths.begin(), widths.end(), m_widths.begin());
}

void TPrintTableData::SetAlignments(const std::vector<TPrintAlignment>& alignments) {
    Widen(static_cast<int>(alignments.size()));
    std::copy(alignments.begin(), alignments.end(), m_alignments.begin());
}

void TPrintTableData::SetWrap(const std::vector<bool>& flags) {
    Widen(static_cast<int>(flags.size()));
    std::copy(flags.begin(), flags.end(), m_wraps.begin());
}

QString TPrintTableData::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= m_rows[row].size())
        return QString();
    return m_rows[row][column];
}

double TPrintTableData::ColumnWidth(int column) const {
    return column >= 0 && column < static_cast<int>(m_widths.size()) ? m_widths[column] : 0.0;
}

TPrintAlignment TPrintTableData::Alignment(int column) const {
    return column >= 0 && column < static_cast<int>(m_alignments.size()) ? m_alignments[column]
                                                                         : TPrintAlignment::paLeft;
}

bool TPrintTableData::Wraps(int column) const {
    return column >= 0 && column < static_cast<int>(m_wraps.size()) && m_wraps[column];
}
