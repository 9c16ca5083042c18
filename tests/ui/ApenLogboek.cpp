/*
 * Keeps the latest lines of a run in a ring of fixed buffers and prints them to stderr when a
 * signal, a sanitizer death or a stall interrupts it. Actie and Detail fill the ring through
 * Regel; NoodUitvoer reads it back from the signal handler, the sanitizer callback or the watchdog
 * thread, while Verslag builds a similar report as a string for ordinary code. Einde must run
 * before a second Begin, because assigning to a thread that is still joinable terminates the
 * process.
 */
#include "ApenLogboek.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ZELK_MET_SANITIZERS 1
#endif

namespace apenlogboek {
namespace {

// A crash handler may not allocate: everything it prints lies ready in fixed storage.
constexpr int Regels = 3 * Bewaard; // actions and what happened within them
constexpr int Regellengte = 240;

char g_regels[Regels][Regellengte];
std::atomic<int> g_geschreven{0}; // lines written in total
std::atomic<int> g_actie{0};
// Shared by all the failure paths, so an abort that follows a sanitizer report does not print the
// block again.
std::atomic<bool> g_gemeld{false};
std::uint32_t g_zaad = 0;
int g_aantal = 0;

const int Signalen[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Runs parallel to Signalen: the same index holds the handler that was there before, valid only
// where g_signalenGezet is true.
struct sigaction g_oud[sizeof Signalen / sizeof Signalen[0]];
bool g_signalenGezet[sizeof Signalen / sizeof Signalen[0]] = {};

std::thread g_waakhond;
std::mutex g_waakhondSlot;
std::condition_variable g_waakhondStop;
bool g_stoppen = false;

void Schrijf(const char* tekst) {
    size_t over = std::strlen(tekst);
    while (over > 0) {
        // write may accept only part of the text, so the loop goes on with the rest and gives up
        // on an error.
        const ssize_t n = ::write(STDERR_FILENO, tekst, over);
        if (n <= 0)
            return;
        tekst += n;
        over -= static_cast<size_t>(n);
    }
}

void SchrijfGetal(unsigned long getal) {
    char cijfers[24];
    int n = 0;
    // Digits come out lowest first, so 407 is stored as 7, 0, 4 and reversed below. The body runs
    // at least once, which makes zero print as "0".
    do {
        cijfers[n++] = static_cast<char>('0' + getal % 10);
        getal /= 10;
    } while (getal > 0);
    char tekst[24];
    for (int i = 0; i < n; ++i)
        tekst[i] = cijfers[n - 1 - i];
    tekst[n] = '\0';
    Schrijf(tekst);
}

void Regel(const QString& tekst) {
    const QByteArray bytes = tekst.toUtf8();
    const int plek = g_geschreven.load() % Regels;
    // Longer text is cut at 239 bytes, leaving room for the terminator; the cut counts bytes, so
    // it can split a UTF-8 character.
    const size_t lengte = std::min<size_t>(static_cast<size_t>(bytes.size()), Regellengte - 1);
    std::memcpy(g_regels[plek], bytes.constData(), lengte);
    g_regels[plek][lengte] = '\0';
    // Raised only after the slot is filled, so a report does not count a half-written line.
    ++g_geschreven;
}

// Async-signal-safe: only write() on storage filled beforehand. Prints once per run.
void NoodUitvoer(const char* reden) {
    if (g_gemeld.exchange(true))
        return;
    Schrijf("\n==== Apentest: ");
    Schrijf(reden);
    Schrijf(" at action ");
    SchrijfGetal(static_cast<unsigned long>(g_actie.load()));
    Schrijf(" of ");
    SchrijfGetal(static_cast<unsigned long>(g_aantal));
    Schrijf(", seed ");
    SchrijfGetal(g_zaad);
    Schrijf("\nReplay: scripts/apentest.sh --zaad ");
    SchrijfGetal(g_zaad);
    Schrijf(" --aantal ");
    SchrijfGetal(static_cast<unsigned long>(g_actie.load()));
    Schrijf("\nLast actions:\n");
    const int geschreven = g_geschreven.load();
    for (int i = std::max(0, geschreven - Regels); i < geschreven; ++i) {
        Schrijf(g_regels[i % Regels]);
        Schrijf("\n");
    }
    Schrijf("====\n");
}

void BijSignaal(int sein) {
    NoodUitvoer(sein == SIGABRT ? "aborted" : "crashed");
    // The earlier handler goes back before the signal is raised again, so the process ends as it
    // would have without this log.
    for (size_t i = 0; i < sizeof Signalen / sizeof Signalen[0]; ++i)
        if (Signalen[i] == sein && g_signalenGezet[i])
            sigaction(sein, &g_oud[i], nullptr);
    raise(sein);
}

#ifdef ZELK_MET_SANITIZERS
void BijSanitizer() {
    NoodUitvoer("sanitizer report");
}
#endif

void Waak(int seconden) {
    std::unique_lock<std::mutex> slot(g_waakhondSlot);
    int laatste = g_actie.load();
    auto sinds = std::chrono::steady_clock::now();
    // Wakes every second to compare action numbers, or at once when Einde sets g_stoppen. Only a
    // changed number restarts the clock; Detail lines do not.
    while (!g_waakhondStop.wait_for(slot, std::chrono::seconds(1), [] { return g_stoppen; })) {
        const int nu = g_actie.load();
        if (nu != laatste) {
            laatste = nu;
            sinds = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - sinds > std::chrono::seconds(seconden)) {
            NoodUitvoer("hangs (no new action for the watchdog's time)");
            // Ends the process without destructors or exit handlers, which could block on the
            // thread that hangs.
            std::_Exit(3);
        }
    }
}

} // namespace

void Begin(std::uint32_t zaad, int aantal, int waakhondSeconden) {
    g_zaad = zaad;
    g_aantal = aantal;
    g_geschreven = 0;
    g_actie = 0;
    g_gemeld = false;
    struct sigaction actie {};
    actie.sa_handler = &BijSignaal;
    sigemptyset(&actie.sa_mask);
    for (size_t i = 0; i < sizeof Signalen / sizeof Signalen[0]; ++i) {
#ifdef ZELK_MET_SANITIZERS
        // The sanitizers report memory faults themselves and then call back.
        if (Signalen[i] != SIGABRT)
            continue;
#endif
        g_signalenGezet[i] = sigaction(Signalen[i], &actie, &g_oud[i]) == 0;
    }
#ifdef ZELK_MET_SANITIZERS
    __sanitizer_set_death_callback(&BijSanitizer);
#endif
    g_stoppen = false;
    g_waakhond = std::thread(&Waak, waakhondSeconden);
}

void Einde() {
    {
        // Setting the flag under the lock keeps the notification from slipping between the
        // watchdog's check and its wait.
        std::lock_guard<std::mutex> slot(g_waakhondSlot);
        g_stoppen = true;
    }
    g_waakhondStop.notify_all();
    if (g_waakhond.joinable())
        g_waakhond.join();
#ifdef ZELK_MET_SANITIZERS
    __sanitizer_set_death_callback(nullptr);
#endif
    for (size_t i = 0; i < sizeof Signalen / sizeof Signalen[0]; ++i)
        if (g_signalenGezet[i]) {
            sigaction(Signalen[i], &g_oud[i], nullptr);
            g_signalenGezet[i] = false;
        }
}

void Actie(int nummer, const QString& beschrijving) {
    // Set before the line is written, so a crash from here on names this action and the replay
    // count includes it.
    g_actie = nummer;
    Regel(QStringLiteral("#%1 %2").arg(nummer).arg(beschrijving));
}

void Detail(const QString& beschrijving) {
    Regel(QStringLiteral("      %1").arg(beschrijving));
}

std::string LaatsteRegels(int aantal) {
    std::string tekst;
    const int geschreven = g_geschreven.load();
    // The start is bounded by what the ring still holds: after 200 lines, asking for 20 starts at
    // 180, asking for 500 at 50.
    for (int i = std::max({0, geschreven - Regels, geschreven - aantal}); i < geschreven; ++i)
        tekst += std::string(g_regels[i % Regels]) + "\n";
    return tekst;
}

std::string Verslag() {
    return "Apentest: seed " + std::to_string(g_zaad) + ", action " +
           std::to_string(g_actie.load()) + " of " + std::to_string(g_aantal) +
           "\nReplay: scripts/apentest.sh --zaad " + std::to_string(g_zaad) + " --aantal " +
           std::to_string(g_actie.load()) + "\nLast actions:\n" + LaatsteRegels(Regels);
}

} // namespace apenlogboek
