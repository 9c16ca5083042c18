// Small projects for the graph tests, with every kind of floor a picture has to show.
#pragma once

#include "calc/Rekenhart.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "support/TestPlatform.h"

struct TGrafiekProject {
    MetTestPlatform platform;
    TProject project;

    // Method 0 (NEN 6089, threatened limit 1:30), two stairwells of five layers with their
    // initial dimensions. Stairwell 0 ("West"): floor 3 threatened with 200 persons (too many
    // to be inside within 1:30), floor 4 influenced with separation Ra and 40 persons,
    // phasing 1:00, the other floors 60 persons each. Stairwell 1 ("Oost"): floor 3
    // threatened with 20 persons (passes), 30 persons on every other floor.
    TGrafiekProject() {
        project.Bevestig(rekenmethode::Nen6089, 2, 5);
        TGebouw& gebouw = project.Gebouw();
        gebouw.TrappenhuisDefinitie(0).SetNaam("West");
        gebouw.TrappenhuisDefinitie(1).SetNaam("Oost");
        gebouw.TrappenhuisDefinitie(0).Verdieping(4).SetScheidingsType(scheiding::Ra);
        TScenario& s = gebouw.Scenario(0);
        s.SetNaam("Brand 3e");
        TTrappenhuis& west = s.Trappenhuis(0);
        for (int v = 0; v < 5; ++v)
            west.Verdieping(v).SetAantPers(60);
        west.Verdieping(3).SetAantPers(200);
        west.Verdieping(3).SetStatus(status::Bedreigd);
        west.Verdieping(4).SetAantPers(40);
        west.Verdieping(4).SetStatus(status::Beinvloed);
        west.SetFaseringstijd(2);
        TTrappenhuis& oost = s.Trappenhuis(1);
        for (int v = 0; v < 5; ++v)
            oost.Verdieping(v).SetAantPers(30);
        oost.Verdieping(3).SetAantPers(20);
        oost.Verdieping(3).SetStatus(status::Bedreigd);
    }
    TGebouw& Gebouw() { return project.Gebouw(); }
    TScenario& Scenario() { return project.Gebouw().Scenario(0); }
    void Bereken(TTijdstapDetail detail) { TRekenhart(Gebouw(), Scenario(), detail).Bereken(); }
};
