#include "cli/RapportOpdracht.h"

#include "report/RapportPdf.h"

#include <QGuiApplication>

#include <cstdio>

#include <memory>

namespace {

// Qt's own warnings (a missing runtime folder, font cache notes) are no concern of the
// report's user; errors of the command itself are reported by zelk-cli.
void AlleenErnstigeMeldingen(QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
    if (soort == QtCriticalMsg || soort == QtFatalMsg)
        fprintf(stderr, "zelk-cli: %s\n", qPrintable(tekst));
}

} // namespace

int SchrijfRapport(TProject& project, const std::string& projectBestand,
                   const std::string& pdfBestand) {
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        // The report needs fonts and painting but never a screen: batch runs and servers
        // have no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(AlleenErnstigeMeldingen);
        static int argc = 1;
        static char naam[] = "zelk-cli";
        static char* argv[] = {naam, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return SchrijfRapportPdf(project, projectBestand, QString::fromStdString(pdfBestand),
                             QLocale::system());
}
