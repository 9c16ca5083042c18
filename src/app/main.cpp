// Entry of the desktop program: --help and --version without a window; otherwise process-wide
// start-up, the splash window while the main window is built, and the event loop until the
// main window has closed.
#include "Bouwgegevens.h"
#include "app/Startopties.h"
#include "controls/Kleuren.h"
#include "controls/ValidateEdit.h"
#include "help/Help.h"
#include "model/Platform.h"
#include "ui/bronnen/Versie.h"
#include "ui/commandos/TrapVerdGridBesturing.h"
#include "ui/dialogen/Splash.h"
#include "ui/venster/MainWindow.h"
#include "ui/venster/QtPlatformFeiten.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// --help and --version need no display: only the program's own path, for the help file.
int BeantwoordZonderVenster(TStartKeuze keuze, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QByteArray tekst;
    if (keuze == TStartKeuze::Versie) {
        tekst = ZELK_VERSIE_TEKST "\n";
    } else {
        const QString helpbestand = THelp::HelpBestand();
        tekst = Hulptekst(QDir::toNativeSeparators(helpbestand), QFileInfo::exists(helpbestand))
                    .toLocal8Bit();
    }
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    if (std::fwrite(tekst.constData(), 1, tekst.size(), stdout) != size_t(tekst.size()) ||
        std::fflush(stdout) != 0) {
        std::fputs("zelk: kan de uitvoer niet schrijven.\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer startklok;
    startklok.start();

    if (const TStartKeuze keuze = LeesStartKeuze(argc, argv); keuze != TStartKeuze::Venster)
        return BeantwoordZonderVenster(keuze, argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(ProductNaam));
    QApplication::setOrganizationName(QStringLiteral("Vexa"));
    // Lets a Wayland desktop tie the window to the menu entry zelk.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zelk"));

    // Qt's own dialogs and standard buttons in the user's language, and in Dutch, the
    // language of the rest of the program, where Qt has no translation for it.
    auto* vertaling = new QTranslator(&app);
    const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (vertaling->load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"), map) ||
        vertaling->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qt"),
                        QStringLiteral("_"), map))
        QApplication::installTranslator(vertaling);

    InstalleerPlatformFeiten(std::make_shared<TQtPlatformFeiten>());
    LeesGebruikersnaam();
    ComponentVisualizer();
    TComponentValidator::SetHoudFocusBijFout(true);

    auto splash = std::make_unique<TfrmGLSplash>();
    splash->Toon();

    TfrmMain venster(QApplication::arguments().mid(1));
    // The stair-floor grid and the building and scenario panels build themselves into the
    // window and plug in; the window owns them.
    new TTrapVerdGridBesturing(venster);
    // Set ZELK_STARTTIJD to see how long the start took up to the first activation.
    const bool meldStarttijd = qEnvironmentVariableIsSet("ZELK_STARTTIJD");
    venster.SetSplashSluiten([&] {
        const qint64 getoond = startklok.elapsed();
        splash->Sluit();
        splash.reset();
        if (meldStarttijd)
            std::fprintf(stderr, "Zelk: venster actief na %lld ms, splash gesloten na %lld ms\n",
                         static_cast<long long>(getoond),
                         static_cast<long long>(startklok.elapsed()));
    });
    venster.HerstelVensterpositie();
    venster.show();
    venster.activateWindow();
    // A window manager that keeps the new window in the background (focus-stealing
    // prevention) would leave the splash on top and the project unopened; do the first
    // activation's work anyway after a while.
    QTimer::singleShot(3000, &venster, [&venster] {
        if (!venster.EersteActiveringGedaan())
            venster.Activeer();
    });
    return QApplication::exec();
}
