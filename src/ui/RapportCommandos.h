// The calculation report from the main window: Afdrukken through the system print dialog,
// Afdrukvoorbeeld with printing from the preview, and Rapport opslaan als PDF. Every scenario
// is calculated first, so that the report never shows stale results, and a long report is
// built behind the progress window.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IPaginaUitvoer;
class IRapportBijlage;
class QPrinter;
class QWidget;
class TfrmMain;
class TPagina;

// The pages of a recorded report as the preview gets them: the page box proportions (the
// whole printable area, so that the page shows in its true proportions) and the extent of
// one page picture.
struct TVoorbeeldPaginas {
    const std::vector<std::unique_ptr<TPagina>>& paginas;
    QSize box;
    QSize pagina;
};

class TRapportCommandos {
public:
    // The names of the installed printers; empty means none.
    using TPrinterLijst = std::function<QStringList()>;
    // The print dialog on a printer; true when the user accepted it.
    using TPrintDialoog = std::function<bool(QWidget* eigenaar, QPrinter& printer)>;
    // Shows the preview; true when the user chose Print there.
    using TToonVoorbeeld = std::function<bool(QWidget* eigenaar, const TVoorbeeldPaginas& pagina)>;
    // Asks for the PDF's file name with `voorstel` filled in; empty when cancelled.
    using TPdfKeuze = std::function<QString(QWidget* eigenaar, const QString& voorstel)>;
    // The printer a command starts from: the system's default printer.
    using TNieuwePrinter = std::function<std::unique_ptr<QPrinter>()>;

    explicit TRapportCommandos(TfrmMain& venster);

    // Afdrukken: warns when there are no printers, then the print dialog; printed when it was
    // accepted and the inputs are valid.
    void Afdrukken();
    // Afdrukvoorbeeld: nothing for invalid inputs; a warning and nothing more without printers;
    // otherwise the preview, which may print.
    void Afdrukvoorbeeld();
    // Rapport opslaan als PDF: the same PDF as zelk-cli report, written safely.
    void OpslaanAlsPdf();

    void SetPrinterLijst(TPrinterLijst lijst) { m_printers = std::move(lijst); }
    void SetPrintDialoog(TPrintDialoog dialoog) { m_printDialoog = std::move(dialoog); }
    void SetToonVoorbeeld(TToonVoorbeeld toon) { m_toonVoorbeeld = std::move(toon); }
    void SetPdfKeuze(TPdfKeuze keuze) { m_kiesPdf = std::move(keuze); }
    void SetNieuwePrinter(TNieuwePrinter maak) { m_nieuwePrinter = std::move(maak); }

    // The installed printers. On Linux Qt's PDF output counts as one, so the list is never
    // empty there.
    static QStringList GeinstalleerdePrinters();
    // The report's page: portrait, titled "Zelk"; Qt's PDF output gets an A4 page without
    // border at the PDF's resolution, so that it prints the pages of zelk-cli's PDF.
    static void RichtPrinterIn(QPrinter& printer);
    // The PDF's proposed name: the project file's name with .pdf beside it, or "Naamloos.pdf".
    static QString PdfVoorstel(const QString& projectbestand);

private:
    // The graphs appendix when "Grafieken in rapport" is checked, otherwise none.
    std::unique_ptr<IRapportBijlage> Bijlage() const;
    // CalculateAllScenarios, then the report onto `uitvoer`, behind the progress window. False
    // after telling the user why there is no report. `box` receives the preview box.
    bool MaakRapport(IPaginaUitvoer& uitvoer, QSize* box = nullptr);
    // The report on the printer; `berekenen` false when the results are fresh already.
    void DrukAf(QPrinter& printer, bool berekenen);
    // Runs `werk` behind the progress window, which shows the page count; the reason when it
    // failed.
    std::optional<QString> VoerUit(std::atomic<int>& paginas, const std::function<void()>& werk);
    // Tells why there is no report when scenarios could not be calculated; true when all were.
    bool MeldGeweigerd(const QStringList& geweigerd);
    // A building that is not confirmed has nothing to report: says so and returns false.
    bool MeldOnbevestigd();
    // The project file that dates the report's footer; empty while the project has unsaved
    // changes, which the footer then dates now and marks "niet opgeslagen".
    std::string DatumBestand() const;
    // Printing to Qt's PDF output proposes the PDF beside the project file.
    void StelPdfBestandVoor(QPrinter& printer) const;
    void Waarschuw(const QString& tekst);
    void MeldFout(const QString& tekst);

    TfrmMain& m_venster;
    TPrinterLijst m_printers;
    TPrintDialoog m_printDialoog;
    TToonVoorbeeld m_toonVoorbeeld;
    TPdfKeuze m_kiesPdf;
    TNieuwePrinter m_nieuwePrinter;
};
