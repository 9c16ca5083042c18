// The memory of a random-input run: its seed and its last actions, written out when the run
// fails in any way (a failed check, a crash, a sanitizer report, a hang), so that the run can
// be repeated with the same seed and the steps read back.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace apenlogboek {

constexpr int Bewaard = 50; // the actions kept

// Starts a run: later crash output names this seed and count. Installs the crash handlers
// (signals, the sanitizers' death callback) and the hang watchdog, which gives up after
// `waakhondSeconden` seconds without a new action.
void Begin(std::uint32_t zaad, int aantal, int waakhondSeconden);
// Ends the run: the handlers and the watchdog go, what was there before comes back.
void Einde();

// Action number `nummer` (from 1) starts with this description.
void Actie(int nummer, const QString& beschrijving);
// What happened within the current action (a dialog answered, a file chosen).
void Detail(const QString& beschrijving);

// The seed, the count and the last actions, oldest first, as the crash output prints them.
std::string Verslag();
// The last `aantal` lines of actions and what happened within them.
std::string LaatsteRegels(int aantal);

} // namespace apenlogboek
