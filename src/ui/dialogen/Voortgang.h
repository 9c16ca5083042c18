// Long work (the simulation of the largest buildings, their report) beside a progress window,
// so that the window keeps painting and its progress shows instead of a frozen screen.
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <stdexcept>

class QWidget;

// Runs `werk` on a second thread while a modal progress window over the window of `venster`
// shows `tekst` (after 300 ms; quick work never shows it). User input meanwhile is thrown
// away, not replayed afterwards, and the window refuses to close (TInvoerblokkade), so nothing
// can change the model or close the window under the work; `venster`, the part of the window
// that reads what the work writes, does not repaint until then. `stand`, when given, is asked a few
// times a second for a text that replaces `tekst`. An exception of the work is thrown again here.
// Without a window the work simply runs. With `afbreken` the progress window has a button
// "Annuleren" that sets it; the work decides where it can stop (see EAfgebroken).
void VoerUitMetVoortgang(QWidget* venster, const QString& tekst, const std::function<void()>& werk,
                         const std::function<QString()>& stand = {},
                         std::atomic<bool>* afbreken = nullptr);

// Thrown by work that saw its `afbreken` set; whatever it was writing is left as it was.
class EAfgebroken : public std::runtime_error {
public:
    EAfgebroken() : std::runtime_error("Afgebroken door de gebruiker") {}
};
