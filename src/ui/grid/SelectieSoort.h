// The classification of the stair-floor grid's selection that the input panels and the
// enabling of actions work from. The grid fills it; the main window reads it.
#pragma once

struct TSelectieSoort {
    bool OneColumn = false;          // whole stairwell columns only, exactly one
    bool SeveralColumns = false;     // whole stairwell columns only, two or more
    bool OneFloorRow = false;        // every touched upper-floor row wholly selected, one row
    bool SeveralFloorRows = false;   // as above, two or more rows
    bool OneFloorCell = false;       // exactly one upper-floor cell
    bool SeveralFloorCells = false;  // two or more upper-floor cells, some row not whole
    bool OneGroundCell = false;      // exactly one ground-floor cell
    bool WholeGroundRow = false;     // every ground-floor cell
    bool SeveralGroundCells = false; // two or more ground-floor cells

    bool operator==(const TSelectieSoort&) const = default;
};
