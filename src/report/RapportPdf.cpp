#include "report/RapportPdf.h"

#include "model/Project.h"
#include "printing/PdfUitvoer.h"
#include "printing/PrintJob.h"
#include "report/Rapport.h"

namespace {

// Counts the pages on their way to the PDF.
class TTeller : public IPaginaUitvoer {
public:
    explicit TTeller(IPaginaUitvoer& doel) : m_doel(doel) {}
    TApparaat Apparaat() const override { return m_doel.Apparaat(); }
    void PaginaKlaar(std::unique_ptr<TPagina> pagina) override {
        ++aantal;
        m_doel.PaginaKlaar(std::move(pagina));
    }
    void Afsluiten() override { m_doel.Afsluiten(); }
    int aantal = 0;

private:
    IPaginaUitvoer& m_doel;
};

} // namespace

int SchrijfRapportPdf(TProject& project, const std::string& projectbestand, const QString& pdfpad,
                      const QLocale& locale) {
    ZorgVoorLettertypen();
    // The print document is titled with the application's title, as on a printer.
    TPdfBestand pdf(pdfpad, QStringLiteral("Zelk"));
    TTeller teller(pdf.Uitvoer());
    {
        TPrintJob job(teller);
        TNPRPrint::PrepareJob(job);
        TNPRPrint rapport(projectbestand, &project, locale);
        rapport.BuildReport(job);
        job.Finish();
    }
    pdf.Voltooi();
    return teller.aantal;
}
