// Prints a TPrintTableData at the current position of a print job: rows are measured, split
// into chunks that fit the space left on the page (never splitting a row), and each chunk is
// drawn as a picture of its own and placed in a region of the job. A table that does not
// fit goes on on the next pages.
#pragma once

#include "printing/Apparaat.h"
#include "printing/Pagina.h"

#include <QStringList>

#include <vector>

class TPrintTableData;

// The table printer's view of what it prints on: the space left, page breaks and placing
// pictures. The print job provides it; the table printer knows nothing else of the job.
class TPrintCanvas {
public:
    virtual ~TPrintCanvas() = default;

    // Starts the page where needed; the space left is read afresh here and after NextPage.
    virtual void BeginTable() = 0;
    virtual void NextPage() = 0;
    virtual void PlacePicture(const TPagina& picture, double hoogteCm, double breedteCm) = 0;

    virtual int AvailableWidth() const = 0;
    virtual int AvailableHeight() const = 0;
    virtual const TApparaat& Apparaat() const = 0;
    virtual TTekstmeter& Meter() = 0;
};

class TTablePrinter {
public:
    TTablePrinter(const TPrintTableData& table, TPrintCanvas& canvas);
    void Run();

    // Breaks a text at spaces (and at line breaks) into lines no wider than `breedte`; a word
    // longer than a line stays whole on a line of its own, or with `woordenBreken` goes on
    // over as many lines as it needs, broken where each line is full.
    static QStringList BreakAtWords(TTekstmeter& meter, const TLetter& letter, const QString& tekst,
                                    int breedte, bool woordenBreken = false);
    // The text, or its longest start followed by "..." that fits the width.
    static QString WithEllipsis(TTekstmeter& meter, const TLetter& letter, const QString& tekst,
                                int breedte);

private:
    void MeasureColumns(int beschikbaar);
    void MeasureRows();
    void DrawChunk(TPagina& pagina, int eerste, int einde, int hoogte);
    // The lines of a wrapping cell whose text is drawn `breedte` wide.
    QStringList Regels(const QString& tekst, int breedte);
    void DrawCell(TPagina& pagina, const QString& tekst, int kolom, int links, int boven,
                  int rechts, int onder);

    const TPrintTableData& m_table;
    TPrintCanvas& m_canvas;
    TLetter m_font;
    int m_textHeight = 0;
    int m_ascent = 0;
    int m_hInset = 0;
    int m_vInset = 0;
    int m_tableWidth = 0;
    std::vector<int> m_rowPositions;
    std::vector<int> m_columnPositions;
};
