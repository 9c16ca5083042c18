/*
 * Runs a function on a worker thread while the calling thread stays in a local event loop that
 * keeps a progress dialog alive. The worker reports its end through klaar and a queued quit of the
 * loop; a 100 ms timer checks klaar too and refreshes the text. After the join, the repaint state
 * is restored and an exception from the worker continues on the calling thread.
 */
#include "ui/dialogen/Voortgang.h"

#include "ui/dialogen/Invoerblokkade.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <thread>

void VoerUitMetVoortgang(QWidget* venster, const QString& tekst, const std::function<void()>& werk,
                         const std::function<QString()>& stand, std::atomic<bool>* afbreken) {
    if (!venster) {
        werk();
        return;
    }
    const bool bijwerken = venster->updatesEnabled();
    venster->setUpdatesEnabled(false);
    QProgressDialog voortgang(tekst, QString(), 0, 0, venster->window());
    voortgang.setWindowTitle(QStringLiteral("Zelk"));
    voortgang.setWindowModality(Qt::WindowModal);
    voortgang.setMinimumDuration(300);
    if (afbreken) {
        voortgang.setCancelButtonText(QStringLiteral("Annuleren"));
        // The dialog would hide itself at once; it stays up, saying so, until the work stops.
        voortgang.setAutoReset(false);
        voortgang.setAutoClose(false);
        QObject::connect(&voortgang, &QProgressDialog::canceled, &voortgang, [&voortgang, afbreken] {
            *afbreken = true;
            voortgang.setLabelText(QStringLiteral("Wordt geannuleerd..."));
            voortgang.show();
        });
    } else {
        voortgang.setCancelButton(nullptr);
    }
    // From here on, before anything processes events: setValue of a modal progress window
    // does so itself.
    const TInvoerblokkade blokkade(venster->window(), &voortgang);
    voortgang.setValue(0);

    std::atomic<bool> klaar{false};
    // Needs no lock: the worker writes it before it ends, and it is read after the join.
    std::exception_ptr fout;
    QEventLoop lus;
    std::thread werker([&] {
        try {
            werk();
        } catch (...) {
            fout = std::current_exception();
        }
        klaar = true;
        QMetaObject::invokeMethod(&lus, "quit", Qt::QueuedConnection);
    });
    QTimer controle;
    QObject::connect(&controle, &QTimer::timeout, &lus, [&] {
        if (klaar) {
            lus.quit();
            return;
        }
        // stand runs on the calling thread while werk is still busy, so what it reads must allow
        // that. After a cancel it is no longer asked, or its text would replace the cancelling
        // message.
        if (stand && !(afbreken && *afbreken)) {
            const QString nu = stand();
            if (!nu.isEmpty() && nu != voortgang.labelText())
                voortgang.setLabelText(nu);
        }
        voortgang.setValue(0);
    });
    controle.start(100);
    if (!klaar)
        lus.exec();
    // The worker may still be in its call on lus after klaar became true; joining keeps lus and
    // fout alive until it is done.
    werker.join();
    voortgang.reset();
    venster->setUpdatesEnabled(bijwerken);
    if (fout)
        std::rethrow_exception(fout);
}
