#include "model/Tijdstappen.h"

int TTijdstap::Fase() const { return m_lijst->m_fase[static_cast<size_t>(m_nummer)]; }

int TTijdstap::AantalVerdiepingen() const { return m_lijst->AantalVerdiepingen(); }

VerdiepingData TTijdstap::Verdieping(int verdieping) const {
    VerdiepingData r = m_lijst->m_vast[static_cast<size_t>(verdieping)];
    const std::int32_t* a = m_lijst->Aantallen(m_nummer, verdieping);
    r.Bordes.Aantal = a[0];
    r.Trap.Aantal = a[1];
    r.Wachtend.Aantal = a[2];
    r.DoorstroomTrap.Aantal = a[3];
    r.DoorstroomDeur.Aantal = a[4];
    return r;
}

void TTijdstapLijst::Clear() {
    m_aantal = 0;
    m_details = true;
    m_vast.clear();
    m_aantallen.clear();
    m_fase.clear();
    m_aantallen.shrink_to_fit();
    m_fase.shrink_to_fit();
}

void TTijdstapLijst::Begin(const std::vector<VerdiepingData>& stap0, int fase, bool details) {
    Clear();
    m_details = details;
    m_vast = stap0;
    for (VerdiepingData& v : m_vast)
        v.Bordes.Aantal = v.Trap.Aantal = v.Wachtend.Aantal = v.DoorstroomTrap.Aantal =
            v.DoorstroomDeur.Aantal = 0;
    VoegToe(stap0, fase);
}

void TTijdstapLijst::VoegToe(const std::vector<VerdiepingData>& stap, int fase) {
    ++m_aantal;
    if (!m_details)
        return;
    m_fase.push_back(static_cast<std::uint8_t>(fase));
    for (const VerdiepingData& v : stap) {
        m_aantallen.push_back(v.Bordes.Aantal);
        m_aantallen.push_back(v.Trap.Aantal);
        m_aantallen.push_back(v.Wachtend.Aantal);
        m_aantallen.push_back(v.DoorstroomTrap.Aantal);
        m_aantallen.push_back(v.DoorstroomDeur.Aantal);
    }
}
