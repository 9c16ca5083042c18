#include "cli/RapportOpdracht.h"

#include "report/RapportPdf.h"
#ifdef ZELK_MET_GRAFIEKEN
#include "graphs/GrafiekBestanden.h"
#include "graphs/GrafiekBijlage.h"

#include <QApplication>
#endif

#include <QGuiApplication>

#include <cstdio>

#include <memory>
#include <stdexcept>

namespace {

// Qt's own warnings (a missing runtime folder, font cache notes) are no concern of the
// report's user; errors of the command itself are reported by zelk-cli.
void AlleenErnstigeMeldingen(QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
    if (soort == QtCriticalMsg || soort == QtFatalMsg)
        fprintf(stderr, "zelk-cli: %s\n", qPrintable(tekst));
}

// The report needs fonts and painting but never a screen: batch runs and servers have no
// display. The graphs need a QApplication (Qt Charts lays out with the widget style).
std::unique_ptr<QGuiApplication> StartQt(bool widgets) {
    if (QCoreApplication::instance())
        return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(AlleenErnstigeMeldingen);
    static int argc = 1;
    static char naam[] = "zelk-cli";
    static char* argv[] = {naam, nullptr};
#ifdef ZELK_MET_GRAFIEKEN
    if (widgets)
        return std::make_unique<QApplication>(argc, argv);
#else
    (void)widgets;
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int SchrijfRapport(TProject& project, const std::string& projectBestand,
                   const std::string& pdfBestand, bool grafieken) {
    const std::unique_ptr<QGuiApplication> app = StartQt(grafieken);
#ifdef ZELK_MET_GRAFIEKEN
    if (grafieken) {
        TGrafiekBijlage bijlage(project);
        return SchrijfRapportPdf(project, projectBestand, QString::fromStdString(pdfBestand),
                                 QLocale::system(), {}, &bijlage);
    }
#else
    if (grafieken)
        throw std::runtime_error("Deze zelk-cli is gebouwd zonder grafieken.");
#endif
    return SchrijfRapportPdf(project, projectBestand, QString::fromStdString(pdfBestand),
                             QLocale::system());
}

int SchrijfGrafiekbestanden(const TProject& project, const std::string& projectBestand, const std::string& map,
                            const TGrafiekKeuze& keuze, const TExportMelding& meld,
                            std::vector<std::string>* geschreven) {
#ifdef ZELK_MET_GRAFIEKEN
    const std::unique_ptr<QGuiApplication> app = StartQt(true);
    return SchrijfGrafieken(project, projectBestand, map, keuze, meld, geschreven);
#else
    (void)project, (void)projectBestand, (void)map, (void)keuze, (void)meld, (void)geschreven;
    throw std::runtime_error("Deze zelk-cli is gebouwd zonder grafieken.");
#endif
}
