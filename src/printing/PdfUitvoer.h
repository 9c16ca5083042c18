// Pages to a real device: a PDF file (1200 dpi, A4 portrait) or, through the same class, a
// printer. Each page is replayed as soon as it is complete and then released.
#pragma once

#include "printing/PrintJob.h"

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QTemporaryFile;

class TPainterUitvoer : public IPaginaUitvoer {
public:
    explicit TPainterUitvoer(QPagedPaintDevice& apparaat);
    TApparaat Apparaat() const override;
    void PaginaKlaar(std::unique_ptr<TPagina> pagina) override;
    void Afsluiten() override;
    int AantalPaginas() const { return m_aantal; }

private:
    QPagedPaintDevice& m_apparaat;
    QPainter m_painter;
    int m_aantal = 0;
};

// A PDF file written safely: the pages go to a temporary file beside the target, which
// replaces the target only when the whole document was written and flushed to disk. Without
// Voltooi the target stays untouched and the temporary file is removed.
class TPdfBestand {
public:
    explicit TPdfBestand(const QString& pad, const QString& titel = QStringLiteral("Zelk"));
    ~TPdfBestand();
    TPdfBestand(const TPdfBestand&) = delete;
    TPdfBestand& operator=(const TPdfBestand&) = delete;

    IPaginaUitvoer& Uitvoer() { return *m_uitvoer; }
    // Closes the document and renames it over the target. Throws std::runtime_error with a
    // Dutch message naming the file when anything failed.
    void Voltooi();

    static constexpr int Resolutie = 1200;
    // A PDF is printed on office printers that cannot print up to the edge of the sheet. Its
    // printable area is that of a typical one, a border of 5 mm on each side, and the report's
    // margins come on top of it as on such a printer, so that nothing is cut off on paper.
    static constexpr double RandMm = 5.0;
    // A4 portrait with that border, in millimetres.
    static QPageLayout Paginaopmaak();

private:
    QString m_pad;
    std::unique_ptr<QTemporaryFile> m_tijdelijk;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<TPainterUitvoer> m_uitvoer;
};
