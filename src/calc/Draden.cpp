/*
 * Hands out indices from one shared atomic counter to the calling thread and its helpers, keeps
 * exceptions per index, and rethrows only after all helpers have joined.
 */
#include "calc/Draden.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

int BeschikbareDraden() {
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void VerdeelOverDraden(int aantal, int draden,
                       const std::function<std::function<void(int)>()>& nieuweWerker) {
    if (aantal <= 0)
        return;
    draden = std::clamp(draden, 1, aantal);
    std::vector<std::exception_ptr> fouten(static_cast<size_t>(aantal));
    std::atomic<int> volgende{0};
    auto draad = [&] {
        const std::function<void(int)> werker = nieuweWerker();
        // The atomic increment gives an index to one thread only.
        for (int i = volgende++; i < aantal; i = volgende++) {
            try {
                werker(i);
            } catch (...) {
                // Each slot has a single writer and is read after the joins, so no lock is needed.
                fouten[static_cast<size_t>(i)] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> extra;
    for (int t = 1; t < draden; ++t)
        extra.emplace_back(draad);
    draad();
    for (std::thread& d : extra)
        d.join();
    for (const std::exception_ptr& fout : fouten)
        if (fout)
            std::rethrow_exception(fout);
}
