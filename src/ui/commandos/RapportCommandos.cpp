/*
 * Makes the calculation report from the project along three routes: to a printer, to a preview
 * that can go on to print, and to a PDF file. Each route works on a copy of the project, puts its
 * questions to the user on the window's thread and then hands one piece of work to VoerUit, which
 * runs it behind the progress window and turns an exception into a reason to show. Unless the copy
 * has been calculated already, that work calculates the scenarios first and lays out no page when
 * one of them is refused. Worker and window share the atomics of TRapportStand, and the results
 * left in local variables are read after VoerUit has returned.
 */
#include "ui/commandos/RapportCommandos.h"

#include "calc/AlleScenarios.h"
#include "graphs/GrafiekBijlage.h"
#include "model/Project.h"
#include "persistence/ZelfdeBestand.h"
#include "printing/PaginaTeller.h"
#include "printing/PdfUitvoer.h"
#include "report/RapportBouwen.h"
#include "report/RapportPdf.h"
#include "ui/bronnen/Versie.h"
#include "ui/commandos/Resultaten.h"
#include "ui/dialogen/MessageDialog.h"
#include "ui/dialogen/PrintPreview.h"
#include "ui/dialogen/Voortgang.h"
#include "ui/document/ProjectDocument.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <atomic>
#include <new>
#include <stdexcept>

namespace {

// Serves both as the title of the messages and as the document name and creator given to the
// printer.
const QString Applicatietitel = QLatin1String(ProductNaam);

// The file name as the report's footer wants it: the bytes of the local file system.
std::string Bestandsnaam(const QString& pad) {
    return QFile::encodeName(pad).toStdString();
}

// The pages for the progress window, as they are laid out.
std::function<void(int)> Tel(TRapportStand& stand) {
    // The counter keeps a reference to `stand`, so `stand` has to outlive the TPaginaTeller it is
    // given to.
    return [&stand](int pagina) { stand.pagina = pagina; };
}

// What the progress window says while the report is made.
QString Stand(const TRapportStand& stand) {
    // The two counters together tell the phase. Both 0 means the scenarios are still being
    // calculated; page 12 with total 0 reads "wordt opgemaakt: pagina 12"; page 3 with total 40
    // reads "pagina 3 van 40".
    const int n = stand.pagina;
    const int totaal = stand.totaal;
    if (totaal > 0)
        return QStringLiteral("Het rapport wordt geschreven: pagina %1 van %2").arg(n).arg(totaal);
    return n == 0 ? QStringLiteral("De scenario's worden doorgerekend...")
                  : QStringLiteral("Het rapport wordt opgemaakt: pagina %1").arg(n);
}

// The text of std::bad_alloc differs per library and says little to a user, so it gets a wording
// of its own. Other messages are read as UTF-8.
QString Reden(const std::exception& fout) {
    if (dynamic_cast<const std::bad_alloc*>(&fout))
        return QStringLiteral("onvoldoende geheugen");
    return QString::fromUtf8(fout.what());
}

bool ToonPrintDialoog(QWidget* eigenaar, QPrinter& printer) {
    QPrintDialog dialoog(&printer, eigenaar);
    dialoog.setWindowTitle(QStringLiteral("Afdrukken"));
    dialoog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialoog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // In Afdrukken the report is laid out after this dialog, so the last page is not known yet and
    // the range gets a wide upper limit instead.
    dialoog.setMinMax(1, 99999);
    return dialoog.exec() == QDialog::Accepted;
}

bool ToonPreview(QWidget* eigenaar, const TVoorbeeldPaginas& voorbeeld) {
    TFrmPrintPreview venster(eigenaar);
    venster.SetPageSize(voorbeeld.box.width(), voorbeeld.box.height());
    venster.SetPictureSize(voorbeeld.pagina.width(), voorbeeld.pagina.height());
    // The window gets bare pointers: the recording in Afdrukvoorbeeld goes on owning the pages and
    // has to exist until the modal preview closes.
    for (const auto& pagina : voorbeeld.paginas)
        venster.AddPage(pagina.get());
    return venster.ShowModalPreview();
}

// An empty result stands for a cancelled dialog, and OpslaanAlsPdf then stops without a message.
QString KiesPdf(QWidget* eigenaar, const QString& voorstel) {
    QFileDialog dialoog(eigenaar, QStringLiteral("Rapport opslaan als PDF"));
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setNameFilter(QStringLiteral("PDF-bestanden (*.pdf)"));
    // A name typed without an extension gets one: "rapport" becomes "rapport.pdf".
    dialoog.setDefaultSuffix(QStringLiteral("pdf"));
    dialoog.setSizeGripEnabled(true);
    const QFileInfo info(voorstel);
    // A proposal such as "/werk/toren.pdf" opens the dialog in "/werk" with "toren.pdf" filled in.
    // The bare "Naamloos.pdf" of a project without a file has no folder, so the dialog keeps its
    // own starting folder.
    if (info.isAbsolute())
        dialoog.setDirectory(info.absolutePath());
    dialoog.selectFile(info.fileName());
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return {};
    return dialoog.selectedFiles().constFirst();
}

} // namespace

// The members start out with the real dialogs, printers and progress window; the setters put
// others in their place. The document in `omgeving` is held by reference and must outlive this
// object.
TRapportCommandos::TRapportCommandos(TRapportOmgeving omgeving)
    : m_omgeving(std::move(omgeving)), m_printers(&GeinstalleerdePrinters), m_printDialoog(&ToonPrintDialoog),
      m_toonVoorbeeld(&ToonPreview), m_kiesPdf(&KiesPdf),
      m_nieuwePrinter([] { return std::make_unique<QPrinter>(QPrinter::HighResolution); }),
      m_voortgang(&VoerUitMetVoortgang) {}

// "PDF" is added whatever the system reports, so this list has at least one name. The branches for
// an empty list apply to a list set through SetPrinterLijst.
QStringList TRapportCommandos::GeinstalleerdePrinters() {
    QStringList namen = QPrinterInfo::availablePrinterNames();
    namen << QStringLiteral("PDF");
    return namen;
}

void TRapportCommandos::RichtPrinterIn(QPrinter& printer) {
    printer.setDocName(Applicatietitel);
    printer.setCreator(Applicatietitel);
    printer.setPageOrientation(QPageLayout::Portrait);
    // For PDF output the page layout of TPdfBestand replaces the layout as a whole, the
    // orientation set just above included. An ordinary printer keeps its own paper size and
    // resolution.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setPageLayout(TPdfBestand::Paginaopmaak());
        printer.setResolution(TPdfBestand::Resolutie);
    }
}

QString TRapportCommandos::PdfVoorstel(const QString& projectbestand) {
    if (projectbestand.isEmpty())
        return QStringLiteral("Naamloos.pdf");
    // Just the last extension is replaced: "/werk/toren.v2.zelk" gives "/werk/toren.v2.pdf".
    const QFileInfo info(projectbestand);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

// A file name the printer already has is left alone, and so is a printer that does not write PDF.
void TRapportCommandos::StelPdfBestandVoor(QPrinter& printer) const {
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return;
    const QString voorstel = PdfVoorstel(m_omgeving.document.Bestand());
    // A relative name would end up in the working directory of the process, wherever that is; the
    // home folder is a place the user can find.
    printer.setOutputFileName(QFileInfo(voorstel).isAbsolute() ? voorstel
                                                               : QDir::home().filePath(voorstel));
}

// A window that gives no check counts as valid, whereas the callbacks for the graphs and the
// occupancy count as unchecked when they are not set.
bool TRapportCommandos::InvoerGeldig() const {
    return !m_omgeving.invoerGeldig || m_omgeving.invoerGeldig();
}

void TRapportCommandos::Meld(const QString& tekst) const {
    if (m_omgeving.statusmelding)
        m_omgeving.statusmelding(tekst);
}

// `toonBericht` is called here and in MeldFout without testing that it is set, so the window has
// to supply it; an empty std::function would throw.
void TRapportCommandos::Waarschuw(const QString& tekst) {
    m_omgeving.toonBericht(
        {berichticoon::Waarschuwing, Applicatietitel, tekst, {QStringLiteral("OK")}, -1, 0, 0, 0});
}

void TRapportCommandos::MeldFout(const QString& tekst) {
    m_omgeving.toonBericht(
        {berichticoon::Fout, Applicatietitel, tekst, {QStringLiteral("OK")}, -1, 0, 0, 0});
}

// The '$' separates the introduction and the messages of the scenarios from each other: two
// refusals give "...doorgerekend:$A: reden$B: reden". An empty list shows nothing and returns
// true.
bool TRapportCommandos::MeldGeweigerd(const QStringList& geweigerd) {
    if (!geweigerd.isEmpty()) {
        Waarschuw(QStringLiteral("Het rapport kan niet worden gemaakt, omdat niet elk scenario "
                                 "kan worden doorgerekend:$") +
                  geweigerd.join(QLatin1Char('$')));
        return false;
    }
    return true;
}

bool TRapportCommandos::MeldOnbevestigd() {
    if (m_omgeving.document.Project().Bevestigd())
        return true;
    Waarschuw(QStringLiteral("Het rapport kan niet worden gemaakt, omdat het gebouw nog niet is "
                             "bevestigd."));
    return false;
}

std::string TRapportCommandos::DatumBestand() const {
    if (m_omgeving.document.IsGewijzigd())
        return {};
    // A project without a file gives an empty name here as well.
    return Bestandsnaam(m_omgeving.document.Bestand());
}

TRapportCommandos::TKopie TRapportCommandos::Kopie() {
    // A value being typed belongs in the report; left open, the editor would commit it into
    // the project while the report is being made, as soon as the progress window takes the
    // focus.
    if (m_omgeving.beeindigBewerken)
        m_omgeving.beeindigBewerken();
    TKopie kopie;
    try {
        // The copy is rebuilt from the snapshot instead of sharing objects with the window's
        // project, so the worker can calculate on it while the window stays in use. The snapshot
        // itself is kept for the comparison in VoerUit.
        kopie.toestand = TProjectDocument::Momentopname(m_omgeving.document.Project());
        kopie.project = TProjectDocument::UitMomentopname(kopie.toestand);
    } catch (const std::exception& fout) {
        // The undo history reads the same states back; should one be refused all the same,
        // there is no report rather than a crash.
        MeldFout(QStringLiteral("Het rapport kan niet worden gemaakt: %1").arg(Reden(fout)));
        // The callers recognise a failed copy by the empty `project`, so nothing half made may
        // stay in it.
        kopie.project.reset();
        return kopie;
    }
    // The copy counts as changed when the window's project does, as the report may say.
    kopie.project->Projectgegevens().SetGewijzigd(m_omgeving.document.IsGewijzigd());
    return kopie;
}

// The checkbox is read on the window's thread, before the worker starts. A null result means a
// report without the appendix.
std::unique_ptr<IRapportBijlage> TRapportCommandos::Bijlage(TProject& kopie) const {
    if (!m_omgeving.grafiekenInRapport || !m_omgeving.grafiekenInRapport())
        return nullptr;
    return std::make_unique<TGrafiekBijlage>(kopie);
}

std::optional<QString> TRapportCommandos::VoerUit(TKopie& kopie, bool berekend, TRapportStand& stand,
                                                 const std::function<void()>& werk,
                                                 std::atomic<bool>* afbreken) {
    std::optional<QString> reden;
    try {
        // The catch below depends on `m_voortgang` passing on what the work throws. The work and
        // the status function capture local variables by reference, so the call may not return
        // before the work has ended.
        m_voortgang(m_omgeving.voortgangBoven, Stand(stand), werk, [&] { return Stand(stand); },
                    afbreken);
    } catch (const std::exception& fout) {
        reden = Reden(fout);
    }
    // Calculated before the failure or not, the results are those of the project as it stands,
    // unless it changed meanwhile; the views show the results the project now holds.
    TProject& project = m_omgeving.document.Project();
    // The snapshot is taken again and compared with the one the copy was made from. Any difference
    // means the user changed something meanwhile, and the copy's results are then left out.
    if (berekend && TProjectDocument::Momentopname(project) == kopie.toestand)
        KopieerResultaten(*kopie.project, project);
    m_omgeving.document.Meld(TWijziging::Resultaten);
    return reden;
}

bool TRapportCommandos::MaakRapport(TKopie& kopie, IPaginaUitvoer& uitvoer, QSize* box) {
    ZorgVoorLettertypen();
    TProject& project = *kopie.project;
    // The settings and the file name are read from the window here, so that the worker needs
    // nothing but these values and the copy.
    const std::unique_ptr<IRapportBijlage> bijlage = Bijlage(project);
    const bool bezetting = m_omgeving.maximaleBezettingInRapport && m_omgeving.maximaleBezettingInRapport();
    const std::string bestand = DatumBestand();
    TRapportStand stand;
    QStringList geweigerd;
    if (const std::optional<QString> reden = VoerUit(kopie, true, stand, [&] {
            // A refused scenario ends the work with a plain return, not an exception: VoerUit then
            // gives no reason, and MeldGeweigerd afterwards names the scenarios.
            geweigerd = ScenariosDoorrekenen(project);
            if (!geweigerd.isEmpty())
                return;
            TPaginaTeller teller(uitvoer, Tel(stand));
            const TRapportMaten maten =
                BouwRapport(project, teller, {bestand, QLocale::system(), bijlage.get(), bezetting});
            if (box)
                *box = QSize(maten.voorbeeldBox.first, maten.voorbeeldBox.second);
        })) {
        MeldFout(QStringLiteral("Het rapport kan niet worden gemaakt: %1").arg(*reden));
        return false;
    }
    return MeldGeweigerd(geweigerd);
}

void TRapportCommandos::DrukAf(QPrinter& printer, TKopie& kopie, bool berekenen) {
    // Names the destination for an error message: the file for PDF output, the printer's name
    // otherwise.
    const QString waar = printer.outputFormat() == QPrinter::PdfFormat
                             ? QDir::toNativeSeparators(printer.outputFileName())
                             : printer.printerName();
    // A choice of pages 3 to 5 is passed to the page counter as that range; any other choice
    // passes an empty range.
    const QPageRanges bereik =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    // The report is always portrait, whatever the print dialog was set to.
    printer.setPageOrientation(QPageLayout::Portrait);
    TProject& project = *kopie.project;
    const std::string bestand = DatumBestand();
    const std::unique_ptr<IRapportBijlage> bijlage = Bijlage(project);
    const bool bezetting = m_omgeving.maximaleBezettingInRapport && m_omgeving.maximaleBezettingInRapport();
    TRapportStand stand;
    QStringList geweigerd;
    if (const std::optional<QString> reden = VoerUit(kopie, berekenen, stand, [&] {
            // Printing from the preview skips the calculation, as MaakRapport has already
            // calculated this same copy and brought its results to the window's project.
            if (berekenen) {
                geweigerd = ScenariosDoorrekenen(project);
                if (!geweigerd.isEmpty())
                    return;
            }
            // Created after the calculation, so a refused scenario ends the work before there is
            // any output on the printer.
            TPainterUitvoer uitvoer(printer);
            TPaginaTeller teller(uitvoer, Tel(stand), bereik);
            BouwRapport(project, teller, {bestand, QLocale::system(), bijlage.get(), bezetting});
            // QPrinter reports trouble through its state and throws nothing. The exception sends
            // it along the same way as the other failures, to the message below.
            if (printer.printerState() == QPrinter::Error)
                throw std::runtime_error("de printer meldt een fout");
        })) {
        // Both texts go into one `arg` call, which fills the places in a single pass: a percent
        // sign in a file name is then not taken for a place to fill.
        MeldFout(
            QStringLiteral("Het rapport kan niet worden afgedrukt%1: %2")
                .arg(waar.isEmpty() ? QString() : QStringLiteral(" naar ") + waar, *reden));
        return;
    }
    MeldGeweigerd(geweigerd);
}

void TRapportCommandos::Afdrukken() {
    if (!MeldOnbevestigd())
        return;
    // Just a warning here: the print dialog still follows, and it offers printing to a file.
    if (m_printers().isEmpty())
        Waarschuw(
            QStringLiteral("Er zijn geen printers geïnstalleerd. Afdrukken is niet mogelijk."));
    // Before the dialog takes the focus from an open cell editor.
    TKopie kopie = Kopie();
    if (!kopie.project)
        return;
    const std::unique_ptr<QPrinter> printer = m_nieuwePrinter();
    RichtPrinterIn(*printer);
    StelPdfBestandVoor(*printer);
    // The inputs are checked once the dialog has been accepted; when they are invalid, nothing is
    // printed.
    if (!m_printDialoog(m_omgeving.eigenaar, *printer) || !InvoerGeldig())
        return;
    DrukAf(*printer, kopie, true);
}

void TRapportCommandos::Afdrukvoorbeeld() {
    // Taking the copy closes the open editor, so the checks after it also judge the value that was
    // being typed.
    TKopie kopie = Kopie();
    if (!kopie.project || !InvoerGeldig() || !MeldOnbevestigd())
        return;
    if (m_printers().isEmpty()) {
        Waarschuw(QStringLiteral(
            "Er zijn geen printers geïnstalleerd. Een afdrukvoorbeeld maken is niet mogelijk."));
        return;
    }
    const std::unique_ptr<QPrinter> printer = m_nieuwePrinter();
    RichtPrinterIn(*printer);
    // Lives outside the block below, which releases the recorded pages before DrukAf lays the
    // report out once more.
    bool afdrukken = false;
    {
        // The pages are laid out for the printer that prints them from the preview.
        const TApparaat apparaat = TApparaat::Van(*printer);
        TOpnameUitvoer opname(apparaat);
        QSize box;
        if (!MaakRapport(kopie, opname, &box))
            return;
        afdrukken = m_toonVoorbeeld(
            m_omgeving.eigenaar, {opname.Paginas(), box, QSize(apparaat.breedte, apparaat.hoogte)});
    }
    if (!afdrukken)
        return;
    // Qt's PDF output has no file yet: the print dialog asks where the pages go.
    if (printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty()) {
        StelPdfBestandVoor(*printer);
        if (!m_printDialoog(m_omgeving.eigenaar, *printer))
            return;
    }
    // The pages of the preview: the copy it was made of, calculated already.
    DrukAf(*printer, kopie, false);
}

void TRapportCommandos::OpslaanAlsPdf() {
    TKopie kopie = Kopie();
    if (!kopie.project || !InvoerGeldig() || !MeldOnbevestigd())
        return;
    const QString projectbestand = m_omgeving.document.Bestand();
    const QString pad = m_kiesPdf(m_omgeving.eigenaar, PdfVoorstel(projectbestand));
    if (pad.isEmpty())
        return;
    // The file dialog lets the user pick any name, the open project's own file included, and
    // writing there would replace the project by its report. A project without a file has nothing
    // to overwrite.
    if (!projectbestand.isEmpty() && IsZelfdeBestand(QFile::encodeName(pad).toStdString(),
                                                     QFile::encodeName(projectbestand).toStdString())) {
        MeldFout(QStringLiteral("Het rapport zou het projectbestand overschrijven: %1")
                     .arg(QDir::toNativeSeparators(pad)));
        return;
    }
    ZorgVoorLettertypen();
    TProject& project = *kopie.project;
    const std::unique_ptr<IRapportBijlage> bijlage = Bijlage(project);
    const bool bezetting = m_omgeving.maximaleBezettingInRapport && m_omgeving.maximaleBezettingInRapport();
    const std::string datumBestand = DatumBestand();
    TRapportStand stand;
    std::atomic<bool> afbreken{false};
    int geschreven = 0;
    QStringList geweigerd;
    const std::optional<QString> reden = VoerUit(
        kopie, true, stand,
        [&] {
            geweigerd = ScenariosDoorrekenen(project);
            if (!geweigerd.isEmpty())
                return;
            // The calculation does not get the stop flag, so a stop asked for meanwhile takes
            // effect here, once the scenarios are done.
            if (afbreken)
                throw EAfgebroken();
            // Stopped between two pages, the unfinished PDF is thrown away and the target
            // stays as it was.
            geschreven = SchrijfRapportPdf(
                project, datumBestand, pad, QLocale::system(),
                [&](int pagina, int totaal) {
                    // As soon as the total is known, the text of the progress window changes from
                    // laying out to writing, for example "pagina 1 van 40".
                    stand.pagina = pagina;
                    stand.totaal = totaal;
                    if (afbreken)
                        throw EAfgebroken();
                },
                bijlage.get(), bezetting, &afbreken);
        },
        &afbreken);
    // Looked at before `reden`: stopping ends the work through an exception, and that belongs in
    // the status bar, not in an error message.
    if (afbreken) {
        Meld(QStringLiteral("Rapport opslaan als PDF geannuleerd: %1 is niet geschreven.")
                 .arg(QDir::toNativeSeparators(pad)));
        return;
    }
    if (reden) {
        MeldFout(QStringLiteral("Het rapport is niet opgeslagen.$%1").arg(*reden));
        return;
    }
    if (!MeldGeweigerd(geweigerd))
        return;
    // Reads "(1 pagina)" for one page and "(24 pagina's)" for more.
    Meld(QStringLiteral("Rapport geschreven: %1 (%2 %3)")
             .arg(QDir::toNativeSeparators(pad))
             .arg(geschreven)
             .arg(geschreven == 1 ? QStringLiteral("pagina") : QStringLiteral("pagina's")));
}
