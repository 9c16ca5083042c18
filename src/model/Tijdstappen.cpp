/*
 * Keeps a stairwell's run as flat arrays, with one fixed record per floor and five amounts per
 * floor for each step, and puts full records together again on request. Begin sets up the list and
 * stores step 0 through VoegToe, which also takes the later steps. The graph series come from one
 * summing routine, fed either live during a run without details or afterwards from the stored
 * amounts.
 */
#include "model/Tijdstappen.h"

#include "model/Enums.h"

int TTijdstap::Fase() const { return m_lijst->m_fase[static_cast<size_t>(m_nummer)]; }

int TTijdstap::AantalVerdiepingen() const { return m_lijst->AantalVerdiepingen(); }

VerdiepingData TTijdstap::Verdieping(int verdieping) const {
    VerdiepingData r = m_lijst->m_vast[static_cast<size_t>(verdieping)];
    // The offsets follow the push order in VoegToe. With 4 floors, step 2 of floor 1 starts at (2
    // * 4 + 1) * 5 = 45.
    const std::int32_t* a = m_lijst->Aantallen(m_nummer, verdieping);
    r.Bordes.Aantal = a[0];
    r.Trap.Aantal = a[1];
    r.Wachtend.Aantal = a[2];
    r.DoorstroomTrap.Aantal = a[3];
    r.DoorstroomDeur.Aantal = a[4];
    return r;
}

namespace {

struct TDrieAantallen {
    std::int32_t bordes, trap, wachtend;
};

} // namespace

template <class Aantallen> void TVerloop::Voeg(int verdiepingen, Aantallen aantallen) {
    // 64 bits for the sums: a hundred floors of 9,999 persons stay far below the 32-bit limit,
    // but nothing is lost by not relying on it.
    std::int64_t wachtend = 0, binnen = 0, buiten = 0;
    for (int f = 0; f < verdiepingen; ++f) {
        const TDrieAantallen a = aantallen(f);
        wachtend += a.wachtend;
        binnen += a.bordes;
        // The ground floor's flight is outside.
        if (f == 0)
            buiten = a.trap;
        else
            binnen += a.trap;
    }
    m_wachtend.push_back(static_cast<std::int32_t>(wachtend));
    m_binnen.push_back(static_cast<std::int32_t>(binnen));
    m_buiten.push_back(static_cast<std::int32_t>(buiten));
    for (TVerdieping& v : m_verdiepingen) {
        // A series ends with its first zero: 3, 1, 0, 0 is kept as 3, 1, 0. A series that was cut
        // never resumes, so a value's index remains its step number.
        if (!v.volledig || (!v.wachtend.empty() && v.wachtend.back() == 0))
            continue;
        // Tested after the skip above, so a floor that already emptied keeps volledig true when
        // the shared limit is reached.
        if (m_verdiepingWaarden >= MaxVerdiepingWaarden) {
            v.volledig = false;
            continue;
        }
        v.wachtend.push_back(aantallen(v.verdieping).wachtend);
        ++m_verdiepingWaarden;
    }
}

TVerloop::TVerloop(const std::vector<VerdiepingData>& stap0) {
    for (size_t f = 0; f < stap0.size(); ++f)
        if (stap0[f].Status == status::Bedreigd || stap0[f].Status == status::Beinvloed)
            m_verdiepingen.push_back({static_cast<int>(f), stap0[f].Status, {}, true});
}

void TVerloop::VoegToe(const std::vector<VerdiepingData>& stap) {
    Voeg(static_cast<int>(stap.size()), [&stap](int f) {
        const VerdiepingData& r = stap[static_cast<size_t>(f)];
        return TDrieAantallen{r.Bordes.Aantal, r.Trap.Aantal, r.Wachtend.Aantal};
    });
}

TVerloop TVerloop::Uit(const TTijdstapLijst& lijst) {
    // The amounts in m_vast are zeroed, but the constructor reads only the statuses.
    TVerloop verloop(lijst.m_vast);
    if (lijst.Aantal() == 0 || !lijst.HeeftDetails())
        return verloop;
    const int verdiepingen = lijst.AantalVerdiepingen();
    for (int k = 0; k < lijst.Aantal(); ++k)
        verloop.Voeg(verdiepingen, [&lijst, k](int f) {
            const std::int32_t* a = lijst.Aantallen(k, f);
            return TDrieAantallen{a[0], a[1], a[2]};
        });
    return verloop;
}

std::optional<TVerloop> TTijdstapLijst::Verloop() const {
    if (m_verloop)
        return m_verloop;
    if (m_details && m_aantal > 0)
        return TVerloop::Uit(*this);
    return std::nullopt;
}

void TTijdstapLijst::Clear() {
    m_aantal = 0;
    m_details = true;
    m_vast.clear();
    m_aantallen.clear();
    m_fase.clear();
    // clear() keeps the capacity, which can be large after a long run; this asks for the memory
    // back.
    m_aantallen.shrink_to_fit();
    m_fase.shrink_to_fit();
    m_verloop.reset();
}

void TTijdstapLijst::Begin(const std::vector<VerdiepingData>& stap0, int fase, bool details,
                           bool verloop) {
    Clear();
    m_details = details;
    // Comes after Clear, which resets m_verloop, and before VoegToe, so that step 0 lands in the
    // series. With details the course can be derived later and is not kept twice.
    if (verloop && !details)
        m_verloop.emplace(stap0);
    m_vast = stap0;
    for (VerdiepingData& v : m_vast)
        v.Bordes.Aantal = v.Trap.Aantal = v.Wachtend.Aantal = v.DoorstroomTrap.Aantal =
            v.DoorstroomDeur.Aantal = 0;
    VoegToe(stap0, fase);
}

void TTijdstapLijst::VoegToe(const std::vector<VerdiepingData>& stap, int fase) {
    ++m_aantal;
    if (m_verloop)
        m_verloop->VoegToe(stap);
    if (!m_details)
        return;
    m_fase.push_back(static_cast<std::uint8_t>(fase));
    // Each step needs as many floors as step 0, because Aantallen finds its place by multiplying
    // with m_vast.size().
    for (const VerdiepingData& v : stap) {
        m_aantallen.push_back(v.Bordes.Aantal);
        m_aantallen.push_back(v.Trap.Aantal);
        m_aantallen.push_back(v.Wachtend.Aantal);
        m_aantallen.push_back(v.DoorstroomTrap.Aantal);
        m_aantallen.push_back(v.DoorstroomDeur.Aantal);
    }
}
