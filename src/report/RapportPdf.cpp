#include "report/RapportPdf.h"

#include "model/Project.h"
#include "printing/PaginaTeller.h"
#include "printing/PdfUitvoer.h"
#include "report/RapportBouwen.h"

int SchrijfRapportPdf(TProject& project, const std::string& projectbestand, const QString& pdfpad,
                      const QLocale& locale, const std::function<void(int)>& paginaKlaar,
                      IRapportBijlage* bijlage) {
    ZorgVoorLettertypen();
    // The print document is titled with the application's title, as on a printer.
    TPdfBestand pdf(pdfpad, QStringLiteral("Zelk"));
    TPaginaTeller teller(pdf.Uitvoer(), paginaKlaar);
    BouwRapport(project, teller, {projectbestand, locale, bijlage});
    pdf.Voltooi();
    return teller.Aantal();
}
