// The calculation report as a PDF file, as zelk-cli writes it; the window's printing uses
// the same report on a printer.
#pragma once

#include <QLocale>
#include <QString>

#include <atomic>
#include <functional>
#include <string>

class IRapportBijlage;
class TProject;

// Writes the report of a project whose scenarios the caller has recalculated. projectbestand
// gives the footer its date. Needs a QGuiApplication. Returns the number of pages; throws
// std::runtime_error with a Dutch message when the file cannot be written (the target then
// stays as it was). `paginaKlaar`, when given, hears the number of each page written;
// `bijlage`, when given, adds its appendix after the last section; `maximaleBezetting` adds the
// section "MAXIMALE BEZETTING", whose search stops through `afbreken` (may be null).
int SchrijfRapportPdf(TProject& project, const std::string& projectbestand, const QString& pdfpad,
                      const QLocale& locale = QLocale(),
                      const std::function<void(int pagina)>& paginaKlaar = {},
                      IRapportBijlage* bijlage = nullptr, bool maximaleBezetting = false,
                      const std::atomic<bool>* afbreken = nullptr);
