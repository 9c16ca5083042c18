// Small random buildings for holding the occupancy searches to plain scans: both methods,
// phasing, threatened floors with influenced floors of every separation type, and scenarios
// without threat. A seed gives the same building every time.
#pragma once

#include "model/Project.h"
#include "model/Scenario.h"

#include <cstdint>
#include <random>
#include <string>

// Every choice comes from one random engine, so a second Maak on the same generator gives a
// different building, and adding, removing or reordering a draw changes everything drawn after it.
class TBezettingGenerator {
public:
    explicit TBezettingGenerator(std::uint32_t zaad) : m_rng(zaad) {}

    // Floors from `minVerdiepingen` to `maxVerdiepingen`, up to `maxPersonen` on a floor above
    // the ground floor.
    void Maak(TProject& project, int minVerdiepingen = 2, int maxVerdiepingen = 5,
              int maxPersonen = 70) {
        const std::uint8_t methode = static_cast<std::uint8_t>(Getal(0, 1));
        const int trappenhuizen = Getal(1, 2);
        const int verdiepingen = Getal(minVerdiepingen, maxVerdiepingen);
        project.Bevestig(methode, trappenhuizen, verdiepingen);
        TGebouw& gebouw = project.Gebouw();
        for (int v = 1; v < verdiepingen; ++v)
            gebouw.SetVerdiepingsnaam(v, std::to_string(v) + "e verdieping");
        gebouw.SetVerdiepingsnaam(0, "Begane grond");
        for (int t = 0; t < trappenhuizen; ++t) {
            TTrappenhuisDefinitie& d = gebouw.TrappenhuisDefinitie(t);
            d.SetNaam(std::string("Trappenhuis ") + static_cast<char>('A' + t));
            d.SetToetsMaxOntrTijd(Byte(0, 2));
            d.SetBBKolomAB(Byte(0, 1));
            d.SetHoogteVerschilTrap(Byte(0, 1));
            d.SetEnkeleDeurUitgang(Byte(0, 1));
            d.SetOpeningshoekUitgang(Byte(0, 1));
            for (int v = 0; v < verdiepingen; ++v) {
                TTrapVerdDefinitie& f = d.Verdieping(v);
                // Sizes are drawn in hundredths, so this gives 0.40 to 1.40.
                f.SetDeurbreedte(Maat(40, 140));
                f.SetTrapbreedte(Maat(60, 160));
                f.SetAantrede(Maat(60, 160));
                f.SetOppBovenBordes(Maat(100, 500));
                f.SetOppMiddenBordes(Maat(0, 400));
                f.SetAantalTreden(Getal(8, 20));
                f.SetScheidingsType(Byte(0, 2));
                f.SetEnkeleDeur(Byte(0, 1));
                f.SetOpeningshoek(Byte(0, 1));
            }
        }
        TScenario& s = gebouw.Scenario(0);
        // Drawn once for the scenario, so under kinds 1 and 2 all stairwells share the same fire
        // floor.
        const int soort = Getal(0, 3); // 0: no threat; 1, 2: a fire floor; 3: statuses at random
        // Starts at 1, so the ground floor is never the fire floor; this needs at least two
        // floors, as with one the range would be 1 to 0.
        const int brand = Getal(1, verdiepingen - 1);
        for (int t = 0; t < trappenhuizen; ++t) {
            TTrappenhuis& trappenhuis = s.Trappenhuis(t);
            // About one stairwell in three gets a phasing time.
            if (Getal(0, 2) == 0)
                trappenhuis.SetFaseringstijd(Byte(1, 4));
            for (int v = 0; v < verdiepingen; ++v) {
                trappenhuis.Verdieping(v).SetAantPers(v == 0 ? Getal(0, 15) : Getal(0, maxPersonen));
                std::uint8_t status = status::Geen;
                if (soort == 1 || soort == 2) {
                    // With brand 2 of four floors, kind 1 marks floor 3 as influenced and kind 2
                    // floors 1 and 3. With brand 1 the ground floor stays without status, and a
                    // fire on the top floor has none above it.
                    if (v == brand)
                        status = status::Bedreigd;
                    else if (v == brand + 1 || (soort == 2 && v == brand - 1 && v > 0))
                        status = status::Beinvloed;
                } else if (soort == 3) {
                    // Drawn per floor and stairwell, so stairwells can differ here.
                    status = Byte(0, 2);
                }
                trappenhuis.Verdieping(v).SetStatus(status);
            }
        }
    }

    // Both bounds are included, and `van` may not exceed `tot`.
    int Getal(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(m_rng); }

private:
    // Draws as int and then narrows, because the standard distribution does not accept 8-bit
    // types.
    std::uint8_t Byte(int van, int tot) { return static_cast<std::uint8_t>(Getal(van, tot)); }
    double Maat(int vanHonderdsten, int totHonderdsten) {
        return Getal(vanHonderdsten, totHonderdsten) / 100.0;
    }

    std::mt19937 m_rng;
};
