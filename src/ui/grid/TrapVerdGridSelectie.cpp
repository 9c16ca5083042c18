/*
 * Counts the set flags in a grid's selection matrix and turns the counts into booleans, in three
 * passes: whole columns, upper-floor rows, then the ground-floor row. The passes start at index 1,
 * past the fixed column and row, and don't exclude each other. A fully selected column therefore
 * also counts as a cell in each upper-floor row and in the ground row.
 */
#include "ui/grid/TrapVerdGridSelectie.h"

#include <cstddef>

TSelectieSoort ClassificeerSelectie(const std::vector<char>& matrix, int kolommen, int rijen) {
    TSelectieSoort soort;
    const int trappenhuizen = kolommen - 1;
    const int verdiepingen = rijen - 1;
    // The lambda below indexes without a bounds check, so a matrix too small for the grid stops
    // here with the default-constructed result.
    if (trappenhuizen < 1 || verdiepingen < 1 ||
        matrix.size() < static_cast<std::size_t>(kolommen) * static_cast<std::size_t>(rijen))
        return soort;
    auto geselecteerd = [&](int kolom, int rij) {
        return matrix[static_cast<std::size_t>(rij) * static_cast<std::size_t>(kolommen) +
                      static_cast<std::size_t>(kolom)] != 0;
    };
    const int grondRij = rijen - 1;

    // Whole stairwell columns, the ground floor included.
    int heleKolommen = 0;
    bool deelsGeselecteerdeKolom = false;
    for (int k = 1; k < kolommen; ++k) {
        int aantal = 0;
        for (int r = 1; r < rijen; ++r)
            aantal += geselecteerd(k, r) ? 1 : 0;
        if (aantal == verdiepingen)
            ++heleKolommen;
        else if (aantal > 0)
            deelsGeselecteerdeKolom = true;
    }
    // One partly selected column cancels both column flags, even when other columns are complete.
    if (!deelsGeselecteerdeKolom) {
        soort.OneColumn = heleKolommen == 1;
        soort.SeveralColumns = heleKolommen > 1;
    }

    // Upper-floor rows.
    int cellen = 0;
    int heleRijen = 0;
    bool deelsGeselecteerdeRij = false;
    for (int r = 1; r < grondRij; ++r) {
        int aantal = 0;
        for (int k = 1; k < kolommen; ++k)
            aantal += geselecteerd(k, r) ? 1 : 0;
        cellen += aantal;
        if (aantal == trappenhuizen)
            ++heleRijen;
        else if (aantal > 0)
            deelsGeselecteerdeRij = true;
    }
    if (cellen > 0 && !deelsGeselecteerdeRij) {
        // Without a partial row, a lone cell means there is just one stairwell, so it is a cell
        // and a whole row at once.
        if (cellen == 1) {
            soort.OneFloorCell = true;
            soort.OneFloorRow = true;
        } else if (heleRijen == 1) {
            soort.OneFloorRow = true;
        } else {
            soort.SeveralFloorRows = true;
        }
    } else {
        soort.OneFloorCell = cellen == 1;
        soort.SeveralFloorCells = cellen > 1;
    }

    // The ground-floor row.
    int grond = 0;
    for (int k = 1; k < kolommen; ++k)
        grond += geselecteerd(k, grondRij) ? 1 : 0;
    soort.OneGroundCell = grond == 1;
    soort.SeveralGroundCells = grond > 1;
    soort.WholeGroundRow = grond >= 1 && grond == trappenhuizen;
    return soort;
}
