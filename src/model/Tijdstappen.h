// The time steps of one simulated stairwell. Capacities and threat statuses do not change
// during a run, so they are kept once per floor; each step keeps only its five amounts per
// floor. A list can also keep just the number of steps, for callers that need no course
// (the largest buildings would otherwise need gigabytes), with or without the few series a
// course graph shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// The course of one stairwell as a graph shows it: per step the persons still waiting on the
// floors, those inside the stairwell (top landings, flights with their middle landings and the
// ground-floor area) and those outside, and the persons waiting on each threatened or
// influenced floor until that floor is empty. Three numbers a step where the full course
// keeps five per floor, so the results view can keep it for the largest buildings too.
class TVerloop {
public:
    struct TVerdieping {
        int verdieping = 0;
        std::uint8_t status = 0;
        // Persons waiting in steps 0, 1, ... up to the step in which the floor became empty;
        // it stays empty after that.
        std::vector<std::int32_t> wachtend;
        // False when the series was cut short to keep memory bounded (MaxVerdiepingWaarden).
        bool volledig = true;
    };

    // Values of all floor series together in one course. A floor waits at most as long as
    // the run lasts, but a building whose every floor is threatened would otherwise keep
    // floors x steps values after all.
    static constexpr std::size_t MaxVerdiepingWaarden = std::size_t{1} << 20;

    int Aantal() const { return static_cast<int>(m_buiten.size()); }
    const std::vector<std::int32_t>& Wachtend() const { return m_wachtend; }
    const std::vector<std::int32_t>& Binnen() const { return m_binnen; }
    const std::vector<std::int32_t>& Buiten() const { return m_buiten; }
    // The threatened and influenced floors, from the ground floor up.
    const std::vector<TVerdieping>& Verdiepingen() const { return m_verdiepingen; }

    TVerloop() = default;
    // An empty course; the statuses of step 0's records choose the floors that get a series.
    explicit TVerloop(const std::vector<VerdiepingData>& stap0);
    void VoegToe(const std::vector<VerdiepingData>& stap);
    // The same series from a list that kept every step's amounts.
    static TVerloop Uit(const TTijdstapLijst& lijst);

private:
    template <class Aantallen> void Voeg(int verdiepingen, Aantallen aantallen);

    std::vector<std::int32_t> m_wachtend, m_binnen, m_buiten;
    std::vector<TVerdieping> m_verdiepingen;
    std::size_t m_verdiepingWaarden = 0;
};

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

    // The course a graph shows: the one kept beside a summary run, or derived from every
    // step's amounts; nothing for a list that kept neither.
    std::optional<TVerloop> Verloop() const;
    bool HeeftVerloop() const { return m_verloop.has_value() || (m_details && m_aantal > 0); }

    // Starts a new course with the records of step 0 (capacities, statuses and amounts).
    // Without details, `verloop` keeps the graph's series of every step all the same.
    void Begin(const std::vector<VerdiepingData>& stap0, int fase, bool details, bool verloop = false);
    // Appends the next step; its number is the current count.
    void VoegToe(const std::vector<VerdiepingData>& stap, int fase);

private:
    friend class TTijdstap;
    friend class TVerloop;
    static constexpr int BedragenPerVerdieping = 5;

    int m_aantal = 0;
    bool m_details = true;
    std::vector<VerdiepingData> m_vast; // capacities and statuses; amounts unused
    std::vector<std::int32_t> m_aantallen;
    std::vector<std::uint8_t> m_fase;
    std::optional<TVerloop> m_verloop;
};
