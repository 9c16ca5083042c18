// The time steps of one simulated stairwell. Capacities and threat statuses do not change
// during a run, so they are kept once per floor; each step keeps only its five amounts per
// floor. A list can also keep just the number of steps, for callers that need no course
// (the largest buildings would otherwise need gigabytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TPaar {
    std::int32_t Capaciteit = 0;
    std::int32_t Aantal = 0;
};

// One floor of one time step, in the order the simulation defines.
struct VerdiepingData {
    TPaar Bordes;
    TPaar Trap;
    TPaar Wachtend;
    TPaar DoorstroomTrap;
    TPaar DoorstroomDeur;
    std::uint8_t Status = 0;
};

class TTijdstapLijst;

// A read-only view of one stored step.
class TTijdstap {
public:
    int Nummer() const { return m_nummer; }
    int Fase() const;
    int AantalVerdiepingen() const;
    VerdiepingData Verdieping(int verdieping) const;

private:
    friend class TTijdstapLijst;
    TTijdstap(const TTijdstapLijst& lijst, int nummer) : m_lijst(&lijst), m_nummer(nummer) {}
    const TTijdstapLijst* m_lijst;
    int m_nummer;
};

class TTijdstapLijst {
public:
    void Clear();
    // Number of simulated steps, step 0 included; 0 before any simulation.
    int Aantal() const { return m_aantal; }
    // Whether the amounts of every step are kept (Tijdstap may only be called then).
    bool HeeftDetails() const { return m_details; }
    int AantalVerdiepingen() const { return static_cast<int>(m_vast.size()); }
    TTijdstap Tijdstap(int index) const { return TTijdstap(*this, index); }
    // The five amounts of one floor in one step, in record order (Bordes, Trap, Wachtend,
    // DoorstroomTrap, DoorstroomDeur), for readers that walk every step (the export).
    const std::int32_t* Aantallen(int stap, int verdieping) const {
        return &m_aantallen[(static_cast<size_t>(stap) * m_vast.size() + static_cast<size_t>(verdieping)) *
                            BedragenPerVerdieping];
    }

    // Starts a new course with the records of step 0 (capacities, statuses and amounts).
    void Begin(const std::vector<VerdiepingData>& stap0, int fase, bool details);
    // Appends the next step; its number is the current count.
    void VoegToe(const std::vector<VerdiepingData>& stap, int fase);

private:
    friend class TTijdstap;
    static constexpr int BedragenPerVerdieping = 5;

    int m_aantal = 0;
    bool m_details = true;
    std::vector<VerdiepingData> m_vast; // capacities and statuses; amounts unused
    std::vector<std::int32_t> m_aantallen;
    std::vector<std::uint8_t> m_fase;
};
