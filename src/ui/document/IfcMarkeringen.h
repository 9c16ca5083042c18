// The values an IFC import could not find and filled with the program's default: marked in
// the building definition until the user changes them. They belong to the open document only
// (a project file has no place for them): another project, new or opened, has none.
//
// A mark holds while its value has not been changed since the import. The document tells the
// marks every state it reaches with the index of its history, so that a change clears a mark
// at the step that made it and undoing that step brings the mark back. A step that adds or
// removes stairwells or floors clears every mark (cells move); undoing it brings them back.
#pragma once

#include "ifc/IfcVoorstel.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TProject;

struct TIfcMarkering {
    int trappenhuis = 0;
    int verdieping = 0; // 0 is the ground floor
    TIfcVeld veld = TIfcVeld::Deurbreedte;
    double waarde = 0.0; // as the import put it into the project
    QString reden;       // why the model did not give it
    // The history index of the state in which the value was first changed; -1 while unchanged.
    int gewistBij = -1;
};

class TIfcMarkeringen {
public:
    // The marks of a project just made from a proposal, at the start of its history.
    void Zet(const TProject& project, const std::vector<TIfcOntbrekend>& ontbrekend);
    void Wis() { m_markeringen.clear(); }

    // The project reached the state of history index `index`: by a new step or a redo
    // (`vooruit`), which may have changed the layout (`indeling`), or by an undo.
    void Volg(const TProject& project, int index, bool vooruit, bool indeling);
    // The history starts anew (saved): a change can no longer be undone, its mark is gone.
    void GeschiedenisBegonnen();

    // The marks that hold for that cell, in the building definition's field order.
    std::vector<const TIfcMarkering*> Van(int trappenhuis, int verdieping) const;
    bool Leeg() const;

    // The hint for those marks, one line each and a closing line: what was filled in and
    // why; empty for none.
    static QStringList Hint(const std::vector<const TIfcMarkering*>& markeringen, bool beganeGrond);

    // The status bar's line for a selection whose cells hold `markeringen` (per cell: its
    // marks and whether it is on the ground floor); empty when none holds any.
    static QString Statusregel(const std::vector<std::pair<std::vector<const TIfcMarkering*>, bool>>& cellen);

private:
    std::vector<TIfcMarkering> m_markeringen;
};
