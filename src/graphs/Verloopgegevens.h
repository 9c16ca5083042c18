// What the course graph of one stairwell in one scenario shows, read from the results of the
// last calculation: persons waiting, inside the stairwell and outside per time step, the
// waiting persons of each threatened or influenced floor, and the marks that explain the
// verdict (the limit that applies, the end of phasing). Calculates nothing itself.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TGebouw;
class TScenario;

struct TGrafiekMarkering {
    enum class TSoort { Grens, Fasering };
    TSoort soort = TSoort::Grens;
    int stap = 0; // time in steps of 30 seconds
    QString tekst;
    // The status whose waiting-time limit this is; 0 for the evacuation time and phasing.
    std::uint8_t status = 0;
};

struct TVerdiepingReeks {
    int verdieping = 0;
    QString naam;
    std::uint8_t status = 0;
    // Persons waiting per step until the floor is empty.
    std::vector<std::int32_t> wachtend;
    // False when the calculation did not keep the series to its end (very large buildings).
    bool volledig = true;
};

struct TVerloopGegevens {
    QString scenario;
    QString trappenhuis;
    // False when the stairwell has no course to show: not calculated, or calculated by a run
    // that kept none.
    bool heeftVerloop = false;
    // One value per step, step 0 first.
    std::vector<std::int32_t> wachtend;
    std::vector<std::int32_t> binnen;
    std::vector<std::int32_t> buiten;
    std::vector<TVerdiepingReeks> verdiepingen;
    std::vector<TGrafiekMarkering> markeringen;
    int ontruimingstijd = 0; // steps
    std::uint8_t voldoet = 0; // the stairwell's own verdict (only under an evacuation-time test)

    int Stappen() const { return static_cast<int>(buiten.size()); }
};

// The graph data of stairwell `trappenhuis` (zero-based) of the scenario; an index out of
// range gives data without course.
TVerloopGegevens VerloopGegevensVan(const TGebouw& gebouw, const TScenario& scenario, int trappenhuis);

// "Max. wachttijd bedreigd (1:00)" and the like: the legend text of a limit.
QString GrensTekst(std::uint8_t status, std::uint8_t scheidingsType, int maxWachttijd);
