#include "report/RapportPdf.h"

#include "model/Project.h"
#include "printing/PdfUitvoer.h"
#include "printing/PrintJob.h"
#include "report/Rapport.h"

namespace {

// Counts the pages on their way to the PDF.
class TTeller : public IPaginaUitvoer {
public:
    TTeller(IPaginaUitvoer& doel, const std::function<void(int)>& gemeld)
        : m_doel(doel), m_gemeld(gemeld) {}
    TApparaat Apparaat() const override { return m_doel.Apparaat(); }
    void PaginaKlaar(std::unique_ptr<TPagina> pagina) override {
        ++aantal;
        m_doel.PaginaKlaar(std::move(pagina));
        if (m_gemeld)
            m_gemeld(aantal);
    }
    void Afsluiten() override { m_doel.Afsluiten(); }
    int aantal = 0;

private:
    IPaginaUitvoer& m_doel;
    const std::function<void(int)>& m_gemeld;
};

} // namespace

int SchrijfRapportPdf(TProject& project, const std::string& projectbestand, const QString& pdfpad,
                      const QLocale& locale, const std::function<void(int)>& paginaKlaar,
                      IRapportBijlage* bijlage, bool maximaleBezetting,
                      const std::atomic<bool>* afbreken) {
    ZorgVoorLettertypen();
    // The print document is titled with the application's title, as on a printer.
    TPdfBestand pdf(pdfpad, QStringLiteral("Zelk"));
    TTeller teller(pdf.Uitvoer(), paginaKlaar);
    {
        TPrintJob job(teller);
        TNPRPrint::PrepareJob(job);
        TNPRPrint rapport(projectbestand, &project, locale);
        rapport.SetAppendix(bijlage);
        rapport.SetMaximaleBezetting(maximaleBezetting, afbreken);
        rapport.BuildReport(job);
        job.Finish();
    }
    pdf.Voltooi();
    return teller.aantal;
}
