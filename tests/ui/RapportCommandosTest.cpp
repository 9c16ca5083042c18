// Afdrukken, Afdrukvoorbeeld and Rapport opslaan als PDF in the main window: the printer
// check and its warnings, recalculation before the report, pages that are zelk-cli's, and a
// window that stays as it was while the report is made. The dialogs are stubbed; printing goes
// to Qt's PDF output and is read back with poppler.
#include "TrapVerdGridVenster.h"

#include "calc/AlleScenarios.h"
#include "cli/CliUitvoering.h"
#include "printing/PrintJob.h"
#include "report/Rapport.h"
#include "report/RapportBouwen.h"
#include "ui/commandos/RapportCommandos.h"
#include "ui/dialogen/Voortgang.h"
#include "ui/document/ProjectDocument.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageRanges>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <future>
#include <thread>

#include <regex>

namespace {

const QString GeenPrintersAfdrukken =
    QStringLiteral("Er zijn geen printers geïnstalleerd. Afdrukken is niet mogelijk.");
const QString GeenPrintersVoorbeeld = QStringLiteral(
    "Er zijn geen printers geïnstalleerd. Een afdrukvoorbeeld maken is niet mogelijk.");

// Texts of each page, in order of drawing.
std::vector<QStringList> Teksten(const std::vector<std::unique_ptr<TPagina>>& paginas) {
    std::vector<QStringList> teksten;
    for (const auto& pagina : paginas) {
        QStringList regels;
        for (const TPagina::TItem& item : pagina->Items())
            if (item.soort == TPagina::TSoort::Tekst)
                regels << pagina->Teksten()[item.index];
        teksten.push_back(regels);
    }
    return teksten;
}

// The report of a project as it stands, recorded for a device.
std::vector<QStringList> Rapport(TProject& project, const QString& bestand,
                                 const TApparaat& apparaat) {
    TOpnameUitvoer opname(apparaat);
    BouwRapport(project, opname, {QFile::encodeName(bestand).toStdString(), QLocale::system()});
    return Teksten(opname.Paginas());
}

std::string Uitvoer(const std::string& opdracht) {
    std::string tekst;
    if (FILE* pijp = popen(opdracht.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pijp)) > 0)
            tekst.append(buffer, n);
        pclose(pijp);
    }
    return tekst;
}

// The text of each page of a PDF as poppler reads it; never empty, so that two PDFs that
// could not be read do not compare equal.
std::vector<std::string> PdfPaginas(const QString& pdf) {
    const std::string tekst =
        Uitvoer("pdftotext -layout '" + QFile::encodeName(pdf).toStdString() + "' -");
    EXPECT_NE(tekst.find_first_not_of(" \n\f"), std::string::npos)
        << "pdftotext read no text from " << pdf.toStdString();
    std::vector<std::string> paginas;
    size_t begin = 0;
    for (size_t ff; (ff = tekst.find('\f', begin)) != std::string::npos; begin = ff + 1)
        paginas.push_back(tekst.substr(begin, ff - begin));
    return paginas;
}

std::unique_ptr<QPrinter> PdfPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

class RapportCommandosTest : public TrapVerdGridVenster {
protected:
    void SetUp() override {
        TrapVerdGridVenster::SetUp();
        ASSERT_TRUE(m_map.isValid());
        m_venster->SetBerichtFunctie([this](QWidget*, const TBericht& bericht) {
            m_berichten.push_back(bericht);
            m_gebeurd << QStringLiteral("bericht");
            return 0;
        });
        m_venster->SetOpslaanBestandKeuze(
            [this](QWidget*, const QString&) { return m_projectPad; });
        TRapportCommandos& r = m_venster->RapportCommandos();
        r.SetPrinterLijst([this] { return m_printers; });
        r.SetNieuwePrinter(&PdfPrinter);
        r.SetPrintDialoog([this](QWidget*, QPrinter& printer) {
            m_gebeurd << QStringLiteral("printdialoog");
            m_printVoorstel = printer.outputFileName();
            if (m_printNaar.isEmpty())
                return false;
            printer.setOutputFileName(m_printNaar);
            if (m_liggend)
                printer.setPageOrientation(QPageLayout::Landscape);
            if (!m_bereik.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(m_bereik);
            }
            return true;
        });
        r.SetToonVoorbeeld([this](QWidget*, const TVoorbeeldPaginas& v) {
            m_gebeurd << QStringLiteral("voorbeeld");
            m_voorbeeld = Teksten(v.paginas);
            m_box = v.box;
            return m_afdrukkenUitVoorbeeld;
        });
        r.SetPdfKeuze([this](QWidget*, const QString& voorstel) {
            m_gebeurd << QStringLiteral("pdfkeuze");
            m_voorstel = voorstel;
            return m_pdfPad;
        });
    }

    QString Pad(const QString& naam) const { return m_map.filePath(naam); }

    // A PDF from before, "oud.pdf" holding "oude inhoud", that a failed or cancelled run must
    // leave alone; empty when it could not be written.
    QString OudePdf() const {
        const QString pad = Pad(QStringLiteral("oud.pdf"));
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write("oude inhoud") != 11)
            return {};
        return pad;
    }

    // Runs `tijdens` on the window's thread once a report command's run behind the progress
    // window has begun and before its worker starts, and `naWerk` on the worker when the work
    // is done, while the run still goes on. A run started from within `tijdens` runs plainly.
    void TijdensRun(std::function<void()> tijdens, std::function<void()> naWerk = {}) {
        m_venster->RapportCommandos().SetVoortgang(
            [this, tijdens, naWerk](QWidget* venster, const QString& tekst, const std::function<void()>& werk,
                                   const std::function<QString()>& stand, std::atomic<bool>* afbreken) {
                if (m_runs++ > 0) {
                    VoerUitMetVoortgang(venster, tekst, werk, stand, afbreken);
                    return;
                }
                std::promise<void> gedaan;
                std::future<void> wacht = gedaan.get_future();
                QTimer::singleShot(0, venster, [&] {
                    tijdens();
                    gedaan.set_value();
                });
                VoerUitMetVoortgang(
                    venster, tekst,
                    [&] {
                        wacht.wait();
                        werk();
                        if (naWerk)
                            naWerk();
                    },
                    stand, afbreken);
            });
    }

    QToolButton* Knop(QAction* actie) {
        for (QToolButton* knop : m_venster->findChildren<QToolButton*>())
            if (knop->defaultAction() == actie)
                return knop;
        return nullptr;
    }

    QByteArray Inhoud(const QString& pad) {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    // Two stairwells of four layers, persons on the upper floors of the first one and its
    // top floor threatened; saved, and never calculated.
    void MaakProject() {
        Bevestig(2, 4);
        for (int v = 1; v < 4; ++v)
            Vloer(0, v).SetAantPers(60);
        Vloer(0, 3).SetStatus(status::Bedreigd);
        m_projectPad = Pad(QStringLiteral("kantoor.zlk"));
        ASSERT_TRUE(m_venster->OpslaanAls());
        ASSERT_EQ(m_venster->CurrentFileName(), m_projectPad);
    }

    // The device the stubbed printer lays out for.
    static TApparaat Apparaat() {
        const auto printer = PdfPrinter();
        TRapportCommandos::RichtPrinterIn(*printer);
        return TApparaat::Van(*printer);
    }

    // zelk-cli's PDF of the saved project, page by page.
    std::vector<std::string> CliPaginas() {
        const QString pdf = Pad(QStringLiteral("cli.pdf"));
        const Uitvoering u = VoerCliUit({"report", QFile::encodeName(m_projectPad).toStdString(),
                                         "-o", QFile::encodeName(pdf).toStdString()},
                                        QFile::encodeName(m_map.path()).toStdString());
        EXPECT_EQ(u.code, 0) << u.fout;
        return PdfPaginas(pdf);
    }

    QTemporaryDir m_map;
    QStringList m_printers{QStringLiteral("Kantoorprinter")};
    QStringList m_gebeurd;
    QString m_projectPad;
    QString m_printNaar;
    QString m_printVoorstel;
    QPageRanges m_bereik;
    bool m_liggend = false;
    bool m_afdrukkenUitVoorbeeld = false;
    std::vector<QStringList> m_voorbeeld;
    QSize m_box;
    QString m_pdfPad;
    QString m_voorstel;
    int m_runs = 0;
};

TEST_F(RapportCommandosTest, WithoutPrintersThePreviewWarnsAndDoesNothingElse) {
    MaakProject();
    m_printers.clear();
    m_venster->Acties().FilePrintPreview->trigger();
    EXPECT_EQ(m_gebeurd, QStringList{QStringLiteral("bericht")});
    ASSERT_EQ(m_berichten.size(), 1u);
    EXPECT_EQ(m_berichten[0].IcoonType, berichticoon::Waarschuwing);
    EXPECT_EQ(m_berichten[0].Tekst, GeenPrintersVoorbeeld);
    EXPECT_EQ(m_berichten[0].Knoppen, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(Vloer(0, 3).ResWachttijd(), 0) << "nothing was calculated either";
}

TEST_F(RapportCommandosTest, WithoutPrintersPrintingWarnsAndStillShowsTheDialog) {
    MaakProject();
    m_printers.clear();
    m_venster->Acties().PrintDlg->trigger();
    EXPECT_EQ(m_gebeurd, (QStringList{QStringLiteral("bericht"), QStringLiteral("printdialoog")}));
    ASSERT_EQ(m_berichten.size(), 1u);
    EXPECT_EQ(m_berichten[0].IcoonType, berichticoon::Waarschuwing);
    EXPECT_EQ(m_berichten[0].Tekst, GeenPrintersAfdrukken);

    // Accepting it prints all the same (here to a file).
    m_gebeurd.clear();
    m_berichten.clear();
    m_printNaar = Pad(QStringLiteral("afdruk.pdf"));
    m_venster->Acties().PrintDlg->trigger();
    EXPECT_EQ(m_gebeurd, (QStringList{QStringLiteral("bericht"), QStringLiteral("printdialoog")}));
    EXPECT_EQ(PdfPaginas(m_printNaar), CliPaginas());
}

TEST_F(RapportCommandosTest, ThePreviewShowsFreshResultsAlthoughTheResultsViewNeverOpened) {
    MaakProject();
    // The report as the model stands now, results never calculated, differs from the fresh
    // one: the preview must calculate first.
    TProject kopie;
    kopie.LoadFromFile(QFile::encodeName(m_projectPad).toStdString());
    const std::vector<QStringList> oud = Rapport(kopie, m_projectPad, Apparaat());
    BerekenAlleScenarios(kopie, TTijdstapDetail::AlleenAantal);
    const std::vector<QStringList> vers = Rapport(kopie, m_projectPad, Apparaat());
    ASSERT_NE(oud, vers);

    m_venster->Acties().FilePrintPreview->trigger();
    EXPECT_EQ(m_gebeurd, QStringList{QStringLiteral("voorbeeld")});
    EXPECT_TRUE(m_berichten.empty());
    EXPECT_EQ(m_voorbeeld, vers);
    EXPECT_GT(Vloer(0, 3).ResWachttijd(), 0);
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Gebouwdefinitie);
    // The box is the whole printable area, footer included: the page in its true proportions.
    const TApparaat a = Apparaat();
    EXPECT_EQ(m_box, QSize(a.breedte, a.hoogte));
    const auto voettekst = [this] {
        for (const QString& tekst : m_voorbeeld.empty() ? QStringList() : m_voorbeeld.front())
            if (tekst.contains(QStringLiteral(" blz. ")))
                return tekst;
        return QString();
    };
    EXPECT_TRUE(voettekst().endsWith(QStringLiteral(" blz. 1"))) << voettekst().toStdString();
    EXPECT_FALSE(voettekst().contains(QStringLiteral("niet opgeslagen")));

    // Another edit, not saved: the next preview follows it and its footer says so, dated now.
    Vloer(0, 2).SetAantPers(300);
    ASSERT_TRUE(m_venster->Document().IsGewijzigd());
    m_venster->Acties().FilePrintPreview->trigger();
    EXPECT_NE(m_voorbeeld, vers);
    // Today, at whatever minute the report was made.
    const QString vandaag = TNPRPrint::DateText(std::string()).section(QStringLiteral(" - "), 0, 0);
    EXPECT_TRUE(voettekst().startsWith(vandaag + QStringLiteral(" - ")))
        << voettekst().toStdString();
    EXPECT_TRUE(voettekst().endsWith(QStringLiteral(" (niet opgeslagen) blz. 1")))
        << voettekst().toStdString();
}

TEST_F(RapportCommandosTest, ALandscapeChoiceInThePrintDialogStillPrintsPortrait) {
    MaakProject();
    m_printNaar = Pad(QStringLiteral("liggend.pdf"));
    m_liggend = true;
    m_venster->Acties().PrintDlg->trigger();
    ASSERT_TRUE(m_berichten.empty());
    const std::string info =
        Uitvoer("pdfinfo '" + QFile::encodeName(m_printNaar).toStdString() + "'");
    EXPECT_TRUE(std::regex_search(
        info, std::regex("Page size:\\s+59[45](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
        << info;
    EXPECT_EQ(PdfPaginas(m_printNaar), CliPaginas());
}

TEST_F(RapportCommandosTest, PrintFromThePreviewPrintsThePagesOfTheCli) {
    MaakProject();
    m_afdrukkenUitVoorbeeld = true;
    // Qt's PDF output has no file yet, so the print dialog asks for one; cancelling it
    // prints nothing.
    m_venster->Acties().FilePrintPreview->trigger();
    EXPECT_EQ(m_gebeurd,
              (QStringList{QStringLiteral("voorbeeld"), QStringLiteral("printdialoog")}));
    EXPECT_EQ(m_printVoorstel, Pad(QStringLiteral("kantoor.pdf")))
        << "the dialog proposes the PDF beside the project";

    m_gebeurd.clear();
    m_printNaar = Pad(QStringLiteral("uit-voorbeeld.pdf"));
    m_venster->Acties().FilePrintPreview->trigger();
    EXPECT_TRUE(m_berichten.empty());
    const std::vector<std::string> cli = CliPaginas();
    ASSERT_EQ(cli.size(), m_voorbeeld.size());
    EXPECT_EQ(PdfPaginas(m_printNaar), cli);
}

TEST_F(RapportCommandosTest, PrintingKeepsToThePagesChosenInTheDialog) {
    MaakProject();
    const std::vector<std::string> cli = CliPaginas();
    ASSERT_GE(cli.size(), 3u);
    m_printNaar = Pad(QStringLiteral("bladzijden.pdf"));
    m_bereik.addRange(2, 3);
    m_venster->Acties().PrintDlg->trigger();
    EXPECT_TRUE(m_berichten.empty());
    EXPECT_EQ(PdfPaginas(m_printNaar), (std::vector<std::string>{cli[1], cli[2]}));
}

TEST_F(RapportCommandosTest, SavingAsPdfWritesTheCliPdfOfTheFreshResults) {
    MaakProject();
    EXPECT_TRUE(m_venster->Acties().RapportPdf->isEnabled());
    m_pdfPad = Pad(QStringLiteral("rapport.pdf"));
    // What the progress window says when the run ends: the last page written, of the total.
    QString laatsteStand;
    m_venster->RapportCommandos().SetVoortgang(
        [&](QWidget* venster, const QString& tekst, const std::function<void()>& werk,
            const std::function<QString()>& stand, std::atomic<bool>* afbreken) {
            VoerUitMetVoortgang(venster, tekst, werk, stand, afbreken);
            laatsteStand = stand();
        });
    m_venster->Acties().RapportPdf->trigger();
    EXPECT_EQ(m_voorstel, Pad(QStringLiteral("kantoor.pdf")));
    EXPECT_TRUE(m_berichten.empty());
    const std::vector<std::string> cli = CliPaginas();
    ASSERT_FALSE(cli.empty());
    EXPECT_EQ(PdfPaginas(m_pdfPad), cli);
    EXPECT_TRUE(
        Uitvoer("pdfinfo '" + QFile::encodeName(m_pdfPad).toStdString() + "'").find("(A4)") !=
        std::string::npos);
    EXPECT_EQ(m_venster->statusBar()->currentMessage(),
              QStringLiteral("Rapport geschreven: %1 (%2 pagina's)")
                  .arg(QDir::toNativeSeparators(m_pdfPad))
                  .arg(cli.size()));
    EXPECT_EQ(laatsteStand, QStringLiteral("Het rapport wordt geschreven: pagina %1 van %1").arg(cli.size()));
    EXPECT_EQ(QDir(m_map.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("cli.pdf"), QStringLiteral("kantoor.zlk"),
                           QStringLiteral("rapport.pdf")}))
        << "no temporary file is left";

    // A cancelled choice writes nothing; a project never saved proposes "Naamloos.pdf".
    m_pdfPad.clear();
    m_venster->Nieuw();
    Bevestig(1, 2);
    m_berichten.clear();
    m_venster->Acties().RapportPdf->trigger();
    EXPECT_EQ(m_voorstel, QStringLiteral("Naamloos.pdf"));
    EXPECT_TRUE(m_berichten.empty());
}

TEST_F(RapportCommandosTest, AFailedPdfIsReportedAndLosesNothing) {
    MaakProject();
    const QString oud = OudePdf();
    ASSERT_FALSE(oud.isEmpty());
    ASSERT_TRUE(QDir(m_map.path()).mkdir(QStringLiteral("map.pdf")));
    const QByteArray projectInhoud = [&] {
        QFile f(m_projectPad);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    struct Geval {
        const char* wat;
        QString pad;
        QString melding;
    };
    const Geval gevallen[] = {
        {"a folder", Pad(QStringLiteral("map.pdf")), QStringLiteral("dat is een map")},
        {"a missing folder", Pad(QStringLiteral("weg/rapport.pdf")),
         QStringLiteral("niet schrijven")},
        {"the project file", m_projectPad, QStringLiteral("zou het projectbestand overschrijven")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        m_berichten.clear();
        m_pdfPad = g.pad;
        m_venster->Acties().RapportPdf->trigger();
        ASSERT_EQ(m_berichten.size(), 1u);
        EXPECT_EQ(m_berichten[0].IcoonType, berichticoon::Fout);
        EXPECT_TRUE(m_berichten[0].Tekst.contains(g.melding)) << m_berichten[0].Tekst.toStdString();
    }
    QFile project(m_projectPad);
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    EXPECT_EQ(project.readAll(), projectInhoud);
    EXPECT_EQ(QDir(m_map.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("kantoor.zlk"), QStringLiteral("oud.pdf")}));
    EXPECT_FALSE(m_venster->Document().IsGewijzigd());
}

// "Annuleren" in the progress window of Rapport opslaan als PDF stops the run: the chosen
// file keeps what it held, no temporary file is left and the status bar says so.
TEST_F(RapportCommandosTest, CancellingThePdfKeepsTheOldFile) {
    MaakProject();
    const QString oud = OudePdf();
    ASSERT_FALSE(oud.isEmpty());
    bool kanAfbreken = false;
    m_venster->RapportCommandos().SetVoortgang(
        [&](QWidget* venster, const QString& tekst, const std::function<void()>& werk,
            const std::function<QString()>& stand, std::atomic<bool>* afbreken) {
            kanAfbreken = afbreken != nullptr;
            if (afbreken)
                *afbreken = true; // as the button does, before the worker gets going
            VoerUitMetVoortgang(venster, tekst, werk, stand, afbreken);
        });
    m_pdfPad = oud;
    m_venster->Acties().RapportPdf->trigger();
    EXPECT_TRUE(kanAfbreken);
    EXPECT_TRUE(m_berichten.empty()) << "a cancelled run is no failure";
    QFile bestand(oud);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), QByteArray("oude inhoud"));
    EXPECT_EQ(QDir(m_map.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("kantoor.zlk"), QStringLiteral("oud.pdf")}));
    EXPECT_EQ(m_venster->statusBar()->currentMessage(),
              QStringLiteral("Rapport opslaan als PDF geannuleerd: %1 is niet geschreven.")
                  .arg(QDir::toNativeSeparators(oud)));
}

// The progress window of work that can stop offers "Annuleren"; a click sets the work's flag
// and the window waits for the work to end.
TEST(Voortgang, AnnulerenStopsWorkThatCanStop) {
    QWidget venster;
    venster.resize(400, 300);
    venster.show();
    std::atomic<bool> afbreken{false};
    QString knoptekst;
    QTimer::singleShot(600, &venster, [&] {
        for (QProgressDialog* dialoog : venster.findChildren<QProgressDialog*>()) {
            for (QPushButton* knop : dialoog->findChildren<QPushButton*>()) {
                knoptekst = knop->text();
                knop->click();
            }
        }
    });
    bool gestopt = false;
    VoerUitMetVoortgang(
        &venster, QStringLiteral("Bezig"),
        [&] {
            for (int i = 0; i < 500 && !afbreken; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            gestopt = afbreken;
        },
        {}, &afbreken);
    EXPECT_EQ(knoptekst, QStringLiteral("Annuleren"));
    EXPECT_TRUE(gestopt);
}

TEST_F(RapportCommandosTest, AScenarioThatCannotBeCalculatedGivesNoReport) {
    MaakProject();
    // No middle landing and one tread: the flight holds nobody, so nobody can leave.
    Definitie(0, 1).SetOppMiddenBordes(0);
    Definitie(0, 1).SetAantalTreden(1);
    m_pdfPad = Pad(QStringLiteral("rapport.pdf"));
    for (QAction* actie : {m_venster->Acties().FilePrintPreview, m_venster->Acties().RapportPdf}) {
        SCOPED_TRACE(actie->objectName().toStdString());
        m_berichten.clear();
        m_gebeurd.clear();
        actie->trigger();
        ASSERT_EQ(m_berichten.size(), 1u);
        EXPECT_EQ(m_berichten[0].IcoonType, berichticoon::Waarschuwing);
        EXPECT_TRUE(
            m_berichten[0].Tekst.startsWith(QStringLiteral("Het rapport kan niet worden gemaakt")));
        EXPECT_TRUE(m_berichten[0].Tekst.contains(QStringLiteral("niet mogelijk")));
        EXPECT_FALSE(m_gebeurd.contains(QStringLiteral("voorbeeld")));
    }
    EXPECT_FALSE(QFile::exists(m_pdfPad));
}

TEST_F(RapportCommandosTest, AnOutOfRangeInputStopsEveryReportCommandSilently) {
    MaakProject();
    m_venster->OpenGroep(TGroep::Gebouwdefinitie);
    Klik(1, 1);
    Typ(Panel().Deurbreedte(), QStringLiteral("0,05"));
    ASSERT_FALSE(m_venster->ValidateInputs());
    m_printNaar = Pad(QStringLiteral("afdruk.pdf"));
    m_pdfPad = Pad(QStringLiteral("rapport.pdf"));
    m_venster->Acties().FilePrintPreview->trigger();
    m_venster->Acties().RapportPdf->trigger();
    m_venster->Acties().PrintDlg->trigger();
    // Only the print dialog shows, before the inputs are checked.
    EXPECT_EQ(m_gebeurd, QStringList{QStringLiteral("printdialoog")});
    EXPECT_TRUE(m_berichten.empty());
    EXPECT_FALSE(QFile::exists(m_printNaar));
    EXPECT_FALSE(QFile::exists(m_pdfPad));
}

TEST_F(RapportCommandosTest, AnUnconfirmedProjectExportsNothingAndGivesNoReportButAMessage) {
    m_projectPad = Pad(QStringLiteral("leeg.zlk"));
    ASSERT_TRUE(m_venster->OpslaanAls());
    EXPECT_FALSE(m_venster->Acties().ExportTussenRes->isEnabled());
    m_venster->ExporteerTussenresultaten();
    EXPECT_EQ(QDir(m_map.path()).entryList(QDir::Files), QStringList{QStringLiteral("leeg.zlk")});
    // As for a scenario that cannot be calculated: a warning, no dialog, no preview, no file.
    m_printNaar = Pad(QStringLiteral("afdruk.pdf"));
    m_pdfPad = Pad(QStringLiteral("rapport.pdf"));
    for (QAction* actie : {m_venster->Acties().FilePrintPreview, m_venster->Acties().PrintDlg,
                           m_venster->Acties().RapportPdf}) {
        SCOPED_TRACE(actie->objectName().toStdString());
        m_berichten.clear();
        m_gebeurd.clear();
        actie->trigger();
        EXPECT_EQ(m_gebeurd, QStringList{QStringLiteral("bericht")});
        ASSERT_EQ(m_berichten.size(), 1u);
        EXPECT_EQ(m_berichten[0].IcoonType, berichticoon::Waarschuwing);
        EXPECT_EQ(m_berichten[0].Tekst,
                  QStringLiteral("Het rapport kan niet worden gemaakt, omdat het gebouw nog niet "
                                 "is bevestigd."));
    }
    EXPECT_EQ(QDir(m_map.path()).entryList(QDir::Files), QStringList{QStringLiteral("leeg.zlk")});
}

// A value still being typed in a cell goes into the report and the project as one step
// before the report is made: left open, the editor would commit it while the worker reads the
// project, as soon as the progress window takes the focus.
TEST_F(RapportCommandosTest, AnOpenCellEditorIsCommittedBeforeTheReportIsMade) {
    MaakProject();
    m_venster->OpenGroep(TGroep::Scenarios);
    m_pdfPad = Pad(QStringLiteral("rapport.pdf"));
    // Rows 2 and 3 are the floors 2 and 1 of the first stairwell, 60 persons each.
    const struct {
        QAction* actie;
        int rij;
        int verdieping;
    } gevallen[] = {{m_venster->Acties().FilePrintPreview, 2, 2}, {m_venster->Acties().RapportPdf, 3, 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.actie->objectName().toStdString());
        Klik(1, g.rij);
        TypInCel(QStringLiteral("77"));
        ASSERT_NE(OpenEditor(), nullptr);
        g.actie->trigger();
        EXPECT_EQ(OpenEditor(), nullptr);
        EXPECT_EQ(Vloer(0, g.verdieping).AantPers(), 77);
        EXPECT_GT(Vloer(0, 3).ResWachttijd(), 0);
        m_venster->Acties().OngedaanMaken->trigger();
        EXPECT_EQ(Vloer(0, g.verdieping).AantPers(), 60) << "the typed value is one step of its own";
    }
    ASSERT_FALSE(m_voorbeeld.empty());
    bool gevonden = false;
    for (const QStringList& pagina : m_voorbeeld)
        gevonden = gevonden || pagina.contains(QStringLiteral("77"));
    EXPECT_TRUE(gevonden) << "the preview shows the typed persons";
    const std::string pdf = Uitvoer("pdftotext -layout '" + QFile::encodeName(m_pdfPad).toStdString() + "' -");
    EXPECT_NE(pdf.find(" 77 "), std::string::npos) << "so does the PDF";
}

// Clicks and keys during the run are thrown away, not replayed afterwards: none starts another
// report, selects a cell or types into one.
TEST_F(RapportCommandosTest, InputDuringTheRunIsDiscarded) {
    MaakProject();
    m_venster->OpenGroep(TGroep::Scenarios);
    Klik(1, 2);
    QToolButton* voorbeeldKnop = Knop(m_venster->Acties().FilePrintPreview);
    ASSERT_NE(voorbeeldKnop, nullptr);
    TijdensRun([&] {
        QTest::mouseClick(voorbeeldKnop, Qt::LeftButton);
        QTest::keyClick(&Grid(), Qt::Key_P, Qt::ControlModifier);
        Klik(2, 3);
        QTest::keyClicks(&Grid(), QStringLiteral("5"));
    });
    m_venster->Acties().FilePrintPreview->trigger();
    QApplication::processEvents();
    EXPECT_EQ(m_gebeurd, QStringList{QStringLiteral("voorbeeld")});
    EXPECT_EQ(m_runs, 1);
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_EQ(Grid().CurrentCell().Kolom, 1);
    EXPECT_EQ(Grid().CurrentCell().Rij, 2);
    EXPECT_EQ(Vloer(1, 1).AantPers(), 0);
    EXPECT_FALSE(m_venster->Document().Geschiedenis().canUndo());

    // Afterwards the window takes input again.
    QTest::mouseClick(voorbeeldKnop, Qt::LeftButton);
    EXPECT_EQ(m_gebeurd, (QStringList{QStringLiteral("voorbeeld"), QStringLiteral("voorbeeld")}));
}

// A close request during the run is refused: it would ask to save, and save, while the report
// is still being made. Afterwards the window closes as ever.
TEST_F(RapportCommandosTest, TheWindowCannotBeClosedDuringTheRun) {
    MaakProject();
    const QByteArray opgeslagen = Inhoud(m_projectPad);
    m_venster->OpenGroep(TGroep::Scenarios);
    Klik(1, 2);
    TypInCel(QStringLiteral("90"));
    QTest::keyClick(OpenEditor(), Qt::Key_Return);
    ASSERT_TRUE(m_venster->Document().IsGewijzigd());
    bool gesloten = true;
    TijdensRun([&] { gesloten = m_venster->close(); });
    m_pdfPad = Pad(QStringLiteral("rapport.pdf"));
    m_venster->Acties().RapportPdf->trigger();
    EXPECT_FALSE(gesloten);
    EXPECT_TRUE(m_venster->isVisible());
    EXPECT_TRUE(m_berichten.empty()) << "no question to save";
    EXPECT_EQ(Inhoud(m_projectPad), opgeslagen);
    EXPECT_TRUE(m_venster->Document().IsGewijzigd());
    EXPECT_TRUE(QFile::exists(m_pdfPad)) << "the report is made all the same";

    // The answer "Ja" saves and closes.
    EXPECT_TRUE(m_venster->close());
    ASSERT_EQ(m_berichten.size(), 1u);
    EXPECT_NE(Inhoud(m_projectPad), opgeslagen);
}

// The worker calculates a copy of the project: the window's project, which the window may paint
// meanwhile, gets the results only afterwards, on the window's thread.
TEST_F(RapportCommandosTest, TheWorkerCalculatesACopyAndTheResultsComeBackAfterwards) {
    MaakProject();
    int wachttijdNaWerk = -1;
    TijdensRun([] {}, [&] { wachttijdNaWerk = Vloer(0, 3).ResWachttijd(); });
    m_venster->Acties().FilePrintPreview->trigger();
    EXPECT_EQ(m_gebeurd, QStringList{QStringLiteral("voorbeeld")});
    EXPECT_EQ(wachttijdNaWerk, 0) << "the worker left the window's project alone";
    EXPECT_GT(Vloer(0, 3).ResWachttijd(), 0);
    TProject kopie;
    kopie.LoadFromFile(QFile::encodeName(m_projectPad).toStdString());
    BerekenAlleScenarios(kopie, TTijdstapDetail::AlleenAantal);
    EXPECT_EQ(Vloer(0, 3).ResWachttijd(), kopie.Gebouw().Scenario(0).Trappenhuis(0).Verdieping(3).ResWachttijd());
    EXPECT_EQ(Gebouw().Scenario(0).Trappenhuis(0).Ontruimingstijd(),
              kopie.Gebouw().Scenario(0).Trappenhuis(0).Ontruimingstijd());
}

} // namespace
