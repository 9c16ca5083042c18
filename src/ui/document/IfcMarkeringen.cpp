/*
 * Keeps a list of marks on imported default values, sorted by cell, and words them for hints and
 * the status bar. Zet fills the list from the project; Volg then compares every mark that still
 * holds with the project at each history state. A changed mark is not removed but gets the history
 * index that cleared it, so an undo can revive it. GeschiedenisBegonnen drops the cleared ones for
 * good, and the queries skip them until then.
 */
#include "ui/document/IfcMarkeringen.h"

#include "model/Project.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// The value of the mark's field in the project, or nothing when the cell is gone.
const TTrapVerdDefinitie* Definitie(const TProject& project, const TIfcMarkering& m) {
    if (!project.Bevestigd())
        return nullptr;
    const TGebouw& gebouw = project.Gebouw();
    // A mark can outlive its cell when stairwells or floors are removed, so its indices are
    // checked against the present layout.
    if (m.trappenhuis < 0 || m.trappenhuis >= gebouw.AantalTrappenhuizen() || m.verdieping < 0 ||
        m.verdieping >= gebouw.AantalVerdiepingen())
        return nullptr;
    return &gebouw.TrappenhuisDefinitie(m.trappenhuis).Verdieping(m.verdieping);
}

// A mark whose cell no longer exists counts as changed.
bool Onveranderd(const TProject& project, const TIfcMarkering& m) {
    const TTrapVerdDefinitie* d = Definitie(project, m);
    // Values pass through the same setters and file format: equal unless changed.
    return d && std::abs(IfcVeldWaarde(*d, m.veld) - m.waarde) < 1e-9;
}

// "Deurbreedte [m]" -> "deurbreedte": the field as a sentence names it.
QString VeldInZin(TIfcVeld veld, bool beganeGrond) {
    QString naam = QString::fromStdString(IfcVeldNaam(veld, beganeGrond));
    // In "Deurbreedte [m]" the unit starts at 11, which leaves "Deurbreedte"; a name without a
    // unit gives -1 and stays whole.
    const qsizetype eenheid = naam.indexOf(QStringLiteral(" ["));
    if (eenheid > 0)
        naam.truncate(eenheid);
    return naam.left(1).toLower() + naam.mid(1);
}

} // namespace

// The project must already hold the imported values, because waarde is read from it and later
// compared with it. Entries without a matching cell are dropped.
void TIfcMarkeringen::Zet(const TProject& project, const std::vector<TIfcOntbrekend>& ontbrekend) {
    m_markeringen.clear();
    for (const TIfcOntbrekend& o : ontbrekend) {
        TIfcMarkering m;
        m.trappenhuis = o.trappenhuis;
        m.verdieping = o.verdieping;
        m.veld = o.veld;
        m.reden = QString::fromStdString(o.reden);
        if (const TTrapVerdDefinitie* d = Definitie(project, m)) {
            m.waarde = IfcVeldWaarde(*d, m.veld);
            m_markeringen.push_back(std::move(m));
        }
    }
    // Van searches by cell and depends on this order; the stable sort keeps the fields of one cell
    // in the order they came in.
    std::stable_sort(m_markeringen.begin(), m_markeringen.end(), [](const TIfcMarkering& a, const TIfcMarkering& b) {
        return std::pair(a.trappenhuis, a.verdieping) < std::pair(b.trappenhuis, b.verdieping);
    });
}

// Example: a value changed by step 3 gets gewistBij 3. Undoing to index 2 resets it to -1, since 3
// > 2, and the comparison finds the imported value again; redoing to 3 clears it once more.
void TIfcMarkeringen::Volg(const TProject& project, int index, bool vooruit, bool indeling) {
    for (TIfcMarkering& m : m_markeringen) {
        // Back before the change that cleared it: the cell holds the imported value again.
        if (m.gewistBij > index)
            m.gewistBij = -1;
        // A mark cleared at this step or an earlier one stays cleared, even if the user has since
        // typed the imported value again.
        if (m.gewistBij >= 0)
            continue;
        // A forward layout step clears marks without comparing, as the same indices may now point
        // at another cell. On an undo the values decide.
        if ((vooruit && indeling) || !Onveranderd(project, m))
            m.gewistBij = index;
    }
}

// The stored indices belong to the old history and would mean nothing in the new one. Erasing
// keeps the remaining marks in cell order.
void TIfcMarkeringen::GeschiedenisBegonnen() {
    std::erase_if(m_markeringen, [](const TIfcMarkering& m) { return m.gewistBij >= 0; });
}

std::vector<const TIfcMarkering*> TIfcMarkeringen::Van(int trappenhuis, int verdieping) const {
    // Kept in cell order (Zet sorts them), so that painting a large grid or a status line for
    // a large selection looks up each cell instead of reading every mark.
    const auto cel = [](const TIfcMarkering& m) { return std::pair(m.trappenhuis, m.verdieping); };
    // equal_range calls the comparison with the mark on either side, so the type of the first
    // argument tells which one it is.
    const auto [van, tot] = std::equal_range(
        m_markeringen.begin(), m_markeringen.end(), std::pair(trappenhuis, verdieping),
        [&](const auto& a, const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, TIfcMarkering>)
                return cel(a) < b;
            else
                return a < cel(b);
        });
    // The pointers refer into m_markeringen: they hold until Zet, Wis or GeschiedenisBegonnen
    // changes the list.
    std::vector<const TIfcMarkering*> uit;
    for (auto m = van; m != tot; ++m)
        if (m->gewistBij < 0)
            uit.push_back(&*m);
    return uit;
}

// Cleared marks remain in the list for undo, so an empty list is not the test.
bool TIfcMarkeringen::Leeg() const {
    for (const TIfcMarkering& m : m_markeringen)
        if (m.gewistBij < 0)
            return false;
    return true;
}

QStringList TIfcMarkeringen::Hint(const std::vector<const TIfcMarkering*>& markeringen, bool beganeGrond) {
    QStringList hint;
    for (const TIfcMarkering* m : markeringen) {
        QString regel = QStringLiteral("Niet gevonden in het IFC-model: standaardwaarde ingevuld, controleer %1")
                            .arg(VeldInZin(m->veld, beganeGrond));
        if (!m->reden.isEmpty())
            regel += QStringLiteral(" (%1)").arg(m->reden);
        hint << regel + QLatin1Char('.');
    }
    if (!hint.isEmpty())
        hint << QStringLiteral("Deze markering geldt tot u de waarde wijzigt en wordt niet in het projectbestand "
                               "bewaard.");
    return hint;
}

// Counts cells, not marks, and names each field once. Three fields a, b and c in two cells read
// "a, b en c in 2 cellen"; with one marked cell the count is left out.
QString TIfcMarkeringen::Statusregel(const std::vector<std::pair<std::vector<const TIfcMarkering*>, bool>>& cellen) {
    QStringList velden;
    int gemarkeerd = 0;
    for (const auto& [markeringen, beganeGrond] : cellen) {
        if (!markeringen.empty())
            ++gemarkeerd;
        for (const TIfcMarkering* m : markeringen)
            if (!velden.contains(VeldInZin(m->veld, beganeGrond)))
                velden << VeldInZin(m->veld, beganeGrond);
    }
    if (velden.isEmpty())
        return {};
    const QString opsomming = velden.size() == 1
                                  ? velden.front()
                                  : velden.mid(0, velden.size() - 1).join(QStringLiteral(", ")) +
                                        QStringLiteral(" en ") + velden.back();
    return QStringLiteral("Niet gevonden in het IFC-model: standaardwaarde ingevuld, controleer %1%2 "
                          "(markering tot u de waarde wijzigt; niet bewaard in het projectbestand).")
        .arg(opsomming, gemarkeerd > 1 ? QStringLiteral(" in %1 cellen").arg(gemarkeerd) : QString());
}
