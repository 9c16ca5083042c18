// The calculation report from the main window: Afdrukken through the system print dialog,
// Afdrukvoorbeeld with printing from the preview, and Rapport opslaan als PDF. Every scenario
// is calculated first, so that the report never shows stale results, and a long report is
// built behind the progress window: by a worker on a copy of the project, taken once the open
// cell editor has been closed, whose results come back to the window's project afterwards.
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
class TPagina;
class TProject;
class TProjectDocument;
struct TBericht;

// The pages of a recorded report as the preview gets them: the page box proportions (the
// whole printable area, so that the page shows in its true proportions) and the extent of
// one page picture.
struct TVoorbeeldPaginas {
    const std::vector<std::unique_ptr<TPagina>>& paginas;
    QSize box;
    QSize pagina;
};

// How far the report is, for the progress window: the pages laid out, and once the number
// of pages is known (a PDF is written after it is laid out) the page written and the total.
struct TRapportStand {
    std::atomic<int> pagina{0};
    std::atomic<int> totaal{0};
};

// What the report commands work with, passed in by the window that carries them.
struct TRapportOmgeving {
    // The open project, its file and its unsaved changes.
    TProjectDocument& document;
    // The owner of the dialogs: the print dialog, the preview, the PDF's file choice.
    QWidget* eigenaar = nullptr;
    // The part of the window the progress window stands over.
    QWidget* voortgangBoven = nullptr;
    std::function<int(const TBericht& bericht)> toonBericht;
    // True when every input is valid (the window says why not).
    std::function<bool()> invoerGeldig;
    // Closes an open cell editor, its value kept when valid.
    std::function<void()> beeindigBewerken;
    // Whether "Grafieken in rapport" is checked.
    std::function<bool()> grafiekenInRapport;
    // Whether "Maximale bezetting in rapport" is checked.
    std::function<bool()> maximaleBezettingInRapport;
    // A message for the status bar.
    std::function<void(const QString& tekst)> statusmelding;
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
    // Runs the work on a worker thread behind the progress window (VoerUitMetVoortgang).
    using TVoortgang = std::function<void(QWidget* venster, const QString& tekst, const std::function<void()>& werk,
                                          const std::function<QString()>& stand,
                                          std::atomic<bool>* afbreken)>;

    explicit TRapportCommandos(TRapportOmgeving omgeving);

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
    void SetVoortgang(TVoortgang voortgang) { m_voortgang = std::move(voortgang); }

    // The installed printers. On Linux Qt's PDF output counts as one, so the list is never
    // empty there.
    static QStringList GeinstalleerdePrinters();
    // The report's page: portrait, titled "Zelk"; Qt's PDF output gets an A4 page without
    // border at the PDF's resolution, so that it prints the pages of zelk-cli's PDF.
    static void RichtPrinterIn(QPrinter& printer);
    // The PDF's proposed name: the project file's name with .pdf beside it, or "Naamloos.pdf".
    static QString PdfVoorstel(const QString& projectbestand);

private:
    // The project a report is made of: a copy of the window's project for the worker alone, and
    // the state it was taken from.
    struct TKopie {
        std::string toestand;
        std::unique_ptr<TProject> project;
    };
    // Ends the typing in an open cell editor (its value kept when valid) and takes the copy;
    // without a project, after telling the user, when the copy could not be made.
    TKopie Kopie();
    // The graphs appendix of the copy when "Grafieken in rapport" is checked, otherwise none.
    std::unique_ptr<IRapportBijlage> Bijlage(TProject& kopie) const;
    // CalculateAllScenarios, then the report onto `uitvoer`, behind the progress window. False
    // after telling the user why there is no report. `box` receives the preview box.
    bool MaakRapport(TKopie& kopie, IPaginaUitvoer& uitvoer, QSize* box = nullptr);
    // The report on the printer; `berekenen` false when the copy's results are fresh already.
    void DrukAf(QPrinter& printer, TKopie& kopie, bool berekenen);
    // Runs `werk` behind the progress window, which shows the page count; when `berekend`, the
    // copy's results go to the window's project afterwards, on the window's thread, unless it
    // changed meanwhile. The reason when it failed.
    std::optional<QString> VoerUit(TKopie& kopie, bool berekend, TRapportStand& stand,
                                   const std::function<void()>& werk,
                                   std::atomic<bool>* afbreken = nullptr);
    // Tells why there is no report when scenarios could not be calculated; true when all were.
    bool MeldGeweigerd(const QStringList& geweigerd);
    // A building that is not confirmed has nothing to report: says so and returns false.
    bool MeldOnbevestigd();
    // The project file that dates the report's footer; empty while the project has unsaved
    // changes, which the footer then dates now and marks "niet opgeslagen".
    std::string DatumBestand() const;
    // Printing to Qt's PDF output proposes the PDF beside the project file.
    void StelPdfBestandVoor(QPrinter& printer) const;
    bool InvoerGeldig() const;
    void Meld(const QString& tekst) const;
    void Waarschuw(const QString& tekst);
    void MeldFout(const QString& tekst);

    TRapportOmgeving m_omgeving;
    TPrinterLijst m_printers;
    TPrintDialoog m_printDialoog;
    TToonVoorbeeld m_toonVoorbeeld;
    TPdfKeuze m_kiesPdf;
    TNieuwePrinter m_nieuwePrinter;
    TVoortgang m_voortgang;
};
