// The maximum occupancy in the results summary: under the verdict the reserve line, below the
// summary the table "Maximale bezetting" of the scenario with its floor totals, for a failing
// scenario the table "Benodigde maten", and beside them (below them where the panel is narrow)
// the table "Maatgevend" over all scenarios. It shows what the background search brought and
// "Wordt berekend..." while it searches; it never searches itself.
#pragma once

#include "calc/MaximaleBezetting.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QLabel;
class QTreeWidget;
class TGebouw;

class TBezettingWeergave : public QWidget {
    Q_OBJECT
public:
    explicit TBezettingWeergave(QWidget* parent = nullptr);

    // The line under the verdict; a widget of its own, placed by the summary.
    QLabel* Reserveregel() const { return m_reserve; }

    // The search for the scenario is still running.
    void ToonBezig();
    // The scenario's answer; `maatgevend` null while other scenarios are still searched.
    void Toon(const TGebouw& gebouw, const TBezettingsAnalyse& analyse,
              const std::vector<TMaatgevend>* maatgevend);
    // Nothing to show: the scenario has no results.
    void Verberg();

    QLabel* Melding() const { return m_melding; }
    QTreeWidget* Maxima() const { return m_maxima; }
    QLabel* MaximaVoetnoot() const { return m_maximaVoetnoot; }
    QTreeWidget* BenodigdeMaten() const { return m_maten; }
    QLabel* GeenMaat() const { return m_geenMaat; }
    QTreeWidget* Maatgevend() const { return m_maatgevend; }
    QLabel* MaatgevendVoetnoot() const { return m_maatgevendVoetnoot; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ToonMaatgevend(const TGebouw& gebouw, const std::vector<TMaatgevend>* maatgevend);

    QLabel* m_reserve = nullptr;
    QBoxLayout* m_naastElkaar = nullptr;
    QLabel* m_melding = nullptr;
    QWidget* m_scenarioDeel = nullptr;
    QLabel* m_maximaKop = nullptr;
    QTreeWidget* m_maxima = nullptr;
    QLabel* m_maximaVoetnoot = nullptr;
    QLabel* m_matenKop = nullptr;
    QTreeWidget* m_maten = nullptr;
    QLabel* m_geenMaat = nullptr;
    QLabel* m_maatgevendMelding = nullptr;
    QTreeWidget* m_maatgevend = nullptr;
    QLabel* m_maatgevendVoetnoot = nullptr;
};
