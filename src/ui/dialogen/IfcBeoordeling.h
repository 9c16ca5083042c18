// The review of what an IFC file gave: the storeys to use as floors, the calculation method,
// the stairwells found and, per stairwell, a table of every proposed value with its source
// and status (colour and text, sortable, "ontbreekt" first), editable in place. Confirming
// gives the proposal as the user left it.
#pragma once

#include "ui/dialogen/IfcVoorstelJson.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;

class TIfcBeoordeling : public QDialog {
    Q_OBJECT
public:
    // `herlees` reads the file again for other storeys (by name) and returns false, having
    // said why, when it could not.
    using THerlees = std::function<bool(const QStringList& verdiepingen, TIfcGelezen& gelezen)>;

    TIfcBeoordeling(const TIfcGelezen& gelezen, THerlees herlees, QWidget* parent = nullptr);

    // The proposal with the user's edits; the storeys as ticked.
    const TIfcGelezen& Gelezen() const { return m_gelezen; }
    std::uint8_t RekenMethode() const;

    QListWidget* Bouwlagen() const { return m_bouwlagen; }
    QTabWidget* Trappenhuizen() const { return m_trappenhuizen; }
    // The table of a stairwell: Verdieping, Gegeven, Waarde, Status, Bron, Toelichting.
    QTableWidget* Tabel(int trappenhuis) const;
    enum Kolom { KolVerdieping, KolGegeven, KolWaarde, KolStatus, KolBron, KolReden, AantalKolommen };

    void accept() override;

private:
    void VulIn();
    void OpBouwlagenGewijzigd();
    void OpWaardeGewijzigd(int trappenhuis, int rij);

    TIfcGelezen m_gelezen;
    THerlees m_herlees;
    QLabel* m_kop = nullptr;
    QListWidget* m_bouwlagen = nullptr;
    QComboBox* m_methode = nullptr;
    QTabWidget* m_trappenhuizen = nullptr;
    QLabel* m_meldingen = nullptr;
    bool m_vullen = false;
};
