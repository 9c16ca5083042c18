/*
 * Runs the IFC reader as a child process and turns the way it ended into a TIfcUitkomst. Lees
 * picks the program, starts it and waits in a local event loop, so that the progress dialog stays
 * live meanwhile. Cancelling and the time limit do not end that wait themselves: they set a flag
 * and kill the process, whose finish ends the loop. The program override and the time limit are
 * statics shared by all calls, so they must be set before Lees starts.
 */
#include "ui/dialogen/IfcKindproces.h"

#include "Bouwgegevens.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

namespace {

// Empty means no override. Handed out by reference, so that SetProgramma can write to it.
QString& VastProgramma() {
    static QString pad;
    return pad;
}

int& Tijdslimiet() {
    // A file of a few hundred megabytes reads in well under a minute on an office computer.
    static int seconden = 120;
    return seconden;
}

// An override is not checked here; a wrong path shows up in Lees as a failed start. Otherwise the
// first executable candidate wins, and an empty string means that none was found.
QString Programma() {
    if (!VastProgramma().isEmpty())
        return VastProgramma();
    for (const QString& pad : TIfcKindproces::Plaatsen())
        if (QFileInfo(pad).isExecutable())
            return pad;
    return {};
}

} // namespace

void TIfcKindproces::SetProgramma(const QString& pad) { VastProgramma() = pad; }
void TIfcKindproces::SetTijdslimiet(int seconden) { Tijdslimiet() = seconden; }

// The order is the order of preference.
QStringList TIfcKindproces::Plaatsen() {
    const QString map = QCoreApplication::applicationDirPath();
    const QString naam = QStringLiteral("zelk-cli-ifc");
    return {QDir::cleanPath(map + QLatin1Char('/') + naam),
            QDir::cleanPath(map + QLatin1Char('/') + QLatin1String(ZELK_TEKENPROGRAMMA_MAP_RELATIEF) + QLatin1Char('/') + naam),
            QDir::cleanPath(map + QStringLiteral("/../cli/") + naam)};
}

TIfcUitkomst TIfcKindproces::Lees(QWidget* eigenaar, const QString& bestand, const QStringList& verdiepingen) {
    TIfcUitkomst uitkomst;
    // Taken once, so that the message names the limit the timer really ran with.
    const int tijdslimietSeconden = Tijdslimiet();
    const QString programma = Programma();
    const QString naam = QFileInfo(bestand).fileName();
    if (programma.isEmpty()) {
        uitkomst.fout = QStringLiteral("Het programma zelk-cli-ifc, dat IFC-bestanden leest, ontbreekt (gezocht: %1).")
                            .arg(Plaatsen().join(QStringLiteral(", ")));
        return uitkomst;
    }
    QStringList argumenten{QStringLiteral("ifc"), QStringLiteral("--json"), QStringLiteral("--voortgang")};
    if (!verdiepingen.isEmpty())
        argumenten << QStringLiteral("--verdiepingen") << verdiepingen.join(QLatin1Char(','));
    // After "--" the file name is never taken for an option, whatever it starts with.
    argumenten << QStringLiteral("--") << bestand;

    QProgressDialog voortgang(QStringLiteral("%1 wordt gelezen...").arg(naam), QStringLiteral("Annuleren"), 0, 100,
                              eigenaar);
    voortgang.setWindowTitle(QStringLiteral("Importeren uit IFC"));
    voortgang.setWindowModality(Qt::WindowModal);
    voortgang.setMinimumDuration(300);
    // Without these two the dialog would reset and close itself at 100, while the process may
    // still be running.
    voortgang.setAutoClose(false);
    voortgang.setAutoReset(false);
    voortgang.setValue(0);

    QProcess proces;
    QByteArray foutTekst;
    QEventLoop lus;
    bool afgebroken = false, teLang = false;
    QObject::connect(&proces, &QProcess::readyReadStandardError, &voortgang, [&] {
        foutTekst += proces.readAllStandardError();
        // Progress lines "voortgang N"; what else the reader says is its message.
        qsizetype regel;
        // "voortgang " is 10 characters long: in "voortgang 42\n" the line end is at 12 and
        // mid(10, 2) gives "42". A line not yet complete waits in the buffer for its rest. The
        // first line that is no progress stops the loop for good, so it and all that follows stay
        // as the message.
        while ((regel = foutTekst.indexOf('\n')) >= 0 && foutTekst.startsWith("voortgang ")) {
            voortgang.setValue(foutTekst.mid(10, regel - 10).trimmed().toInt());
            foutTekst.remove(0, regel + 1);
        }
    });
    QObject::connect(&proces, &QProcess::finished, &lus, &QEventLoop::quit);
    // A process that never started gives no finished signal. Other errors, such as a crash, are
    // left to finished.
    QObject::connect(&proces, &QProcess::errorOccurred, &lus, [&](QProcess::ProcessError fout) {
        if (fout == QProcess::FailedToStart)
            lus.quit();
    });
    QObject::connect(&voortgang, &QProgressDialog::canceled, &lus, [&] {
        afgebroken = true;
        proces.kill();
    });
    QTimer limiet;
    limiet.setSingleShot(true);
    QObject::connect(&limiet, &QTimer::timeout, &lus, [&] {
        teLang = true;
        proces.kill();
    });
    limiet.start(tijdslimietSeconden * 1000);
    proces.start(programma, argumenten);
    // A failed start can be reported inside start(), before the loop runs, and that quit() is then
    // lost. Entering the loop would wait for ever, since killing a process that is not running
    // brings no finished signal.
    if (proces.state() != QProcess::NotRunning || proces.error() != QProcess::FailedToStart)
        lus.exec();
    proces.waitForFinished(5000);
    limiet.stop();
    voortgang.reset();

    foutTekst += proces.readAllStandardError();
    // The order of these tests matters: a killed process also counts as crashed, so cancelling and
    // the time limit must be ruled out before the exit status is read.
    if (afgebroken)
        return uitkomst;
    if (proces.error() == QProcess::FailedToStart) {
        uitkomst.fout = QStringLiteral("Kan %1 niet starten: %2").arg(programma, proces.errorString());
    } else if (teLang) {
        uitkomst.fout = QStringLiteral("Het lezen van %1 duurde langer dan %2 %3 en is gestopt. "
                                       "Het model is te groot of beschadigd.")
                            .arg(naam)
                            .arg(tijdslimietSeconden)
                            .arg(tijdslimietSeconden == 1 ? QStringLiteral("seconde") : QStringLiteral("seconden"));
    } else if (proces.exitStatus() == QProcess::CrashExit) {
        uitkomst.fout = QStringLiteral("Het IFC-bestand %1 kon niet worden gelezen: de IFC-lezer is vastgelopen. "
                                       "Het bestand is waarschijnlijk beschadigd. Uw project is niet aangetast.")
                            .arg(naam);
    } else if (proces.exitCode() != 0) {
        // The reader's own message is shown, less its 10-character prefix "zelk-cli: "; the
        // general sentence serves when it said nothing.
        QString bericht = QString::fromUtf8(foutTekst).trimmed();
        if (bericht.startsWith(QStringLiteral("zelk-cli: ")))
            bericht = bericht.mid(10);
        uitkomst.fout = bericht.isEmpty() ? QStringLiteral("Het IFC-bestand %1 kon niet worden gelezen.").arg(naam) : bericht;
    } else {
        uitkomst.gelukt = true;
        // QProcess has buffered the output during the run; whether it is valid JSON is left to the
        // caller.
        uitkomst.json = proces.readAllStandardOutput();
    }
    return uitkomst;
}
