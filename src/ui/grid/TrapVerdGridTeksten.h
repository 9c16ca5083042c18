// The texts of the stair-floor grid: for every cell of the three views the mark-up it
// shows and its hint, computed from the project each time they are asked for. Column c >= 1
// is stairwell c-1; row 1 is the top floor and the last row the ground floor.
#pragma once

#include <QLocale>
#include <QString>

class TProject;
class TTrappenhuisDefinitie;
class TTrapVerdDefinitie;
class TTrappenhuis;
class TTrappenhuisVerdieping;

enum class TGridWeergave { Projectgegevens, Gebouwdefinitie, Scenarios, Resultaten };

class TTrapVerdTeksten {
public:
    // `scenario` is the index of the scenario the selected tab shows (-1: none).
    TTrapVerdTeksten(TProject& project, int scenario, const QLocale& locale = QLocale());

    QString CelTekst(TGridWeergave weergave, int kolom, int rij) const;
    QString CelHint(TGridWeergave weergave, int kolom, int rij) const;
    // A persons cell of the scenario view showing `personen` instead of the floor's number
    // (a typed value the cell refused); empty for any other cell.
    QString PersonenCelTekst(int kolom, int rij, const QString& personen) const;

    // The cell-to-model mapping; null outside the building or without a scenario.
    TTrappenhuisDefinitie* StairwellOfColumn(int kolom) const;
    TTrapVerdDefinitie* FloorDefinitionOfCell(int kolom, int rij) const;
    TTrappenhuis* ScenarioStairwellOfColumn(int kolom) const;
    TTrappenhuisVerdieping* ScenarioFloorOfCell(int kolom, int rij) const;
    // Floor index of a row: RowCount-1-row; -1 for the caption row or outside the building.
    int VerdiepingVanRij(int rij) const;
    int RijVanVerdieping(int verdieping) const;

    // A real as the grid shows it: two decimals, the user's decimal separator.
    QString Getal(double waarde) const;

    // The scenario could not be calculated: the results view shows its persons and no
    // times or verdicts, which would belong to other input.
    void SetBerekeningGeweigerd(bool geweigerd) { m_geweigerd = geweigerd; }

private:
    QString DefinitieTekst(int kolom, int rij) const;
    QString ScenarioTekst(int kolom, int rij) const;
    QString ResultaatTekst(int kolom, int rij) const;
    QString DefinitieHint(int kolom, int rij) const;
    QString ScenarioHint(int kolom, int rij) const;
    // The capacity lines shared by the hints of both kinds of view.
    QString CapaciteitRegels(TTrapVerdDefinitie& definitie,
                             const QString& ocBovenbordesLabel) const;
    QString Verdiepingsnaam(int rij) const;

    TProject& m_project;
    int m_scenario;
    QLocale m_locale;
    bool m_geweigerd = false;
};
