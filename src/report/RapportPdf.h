// The calculation report as a PDF file, as zelk-cli writes it; the window's printing uses
// the same report on a printer.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <string>

class IRapportBijlage;
class TProject;

// Writes the report of a project whose scenarios the caller has recalculated. projectbestand
// gives the footer its date. Needs a QGuiApplication. Returns the number of pages; throws
// std::runtime_error with a Dutch message when the file cannot be written (the target then
// stays as it was). `paginaKlaar`, when given, hears of every page twice: laid out
// (pagina, 0), then written (pagina, totaal) once the number of pages is known; it may
// throw to stop. `bijlage`, when given, adds its appendix after the last section.
int SchrijfRapportPdf(TProject& project, const std::string& projectbestand, const QString& pdfpad,
                      const QLocale& locale = QLocale(),
                      const std::function<void(int pagina, int totaal)>& paginaKlaar = {},
                      IRapportBijlage* bijlage = nullptr);
