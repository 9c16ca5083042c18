#include "report/RapportPdf.h"

#include "model/Project.h"
#include "printing/PdfUitvoer.h"
#include "report/RapportBouwen.h"

#include <vector>

namespace {

// Holds the laid-out pages until the report is complete, so that writing them can say how
// many there are. The preview holds the pages of a report the same way.
class TVerzamelaar : public IPaginaUitvoer {
public:
    TVerzamelaar(TApparaat apparaat, const std::function<void(int, int)>& gemeld)
        : m_apparaat(apparaat), m_gemeld(gemeld) {}
    TApparaat Apparaat() const override { return m_apparaat; }
    void PaginaKlaar(std::unique_ptr<TPagina> pagina) override {
        paginas.push_back(std::move(pagina));
        if (m_gemeld)
            m_gemeld(static_cast<int>(paginas.size()), 0);
    }
    void Afsluiten() override {}
    std::vector<std::unique_ptr<TPagina>> paginas;

private:
    TApparaat m_apparaat;
    const std::function<void(int, int)>& m_gemeld;
};

} // namespace

int SchrijfRapportPdf(TProject& project, const std::string& projectbestand, const QString& pdfpad,
                      const QLocale& locale, const std::function<void(int, int)>& paginaKlaar,
                      IRapportBijlage* bijlage, bool maximaleBezetting,
                      const std::atomic<bool>* afbreken) {
    ZorgVoorLettertypen();
    // The print document is titled with the application's title, as on a printer.
    TPdfBestand pdf(pdfpad, QStringLiteral("Zelk"));
    TVerzamelaar verzamelaar(pdf.Uitvoer().Apparaat(), paginaKlaar);
    BouwRapport(project, verzamelaar,
                {projectbestand, locale, bijlage, maximaleBezetting, afbreken});
    const int aantal = static_cast<int>(verzamelaar.paginas.size());
    IPaginaUitvoer& uitvoer = pdf.Uitvoer();
    for (int i = 0; i < aantal; ++i) {
        uitvoer.PaginaKlaar(std::move(verzamelaar.paginas[static_cast<std::size_t>(i)]));
        if (paginaKlaar)
            paginaKlaar(i + 1, aantal);
    }
    pdf.Voltooi();
    return aantal;
}
