// The summary in the Resultaten group beside the results grid: the verdict of the scenario of
// the selected tab, what it was judged on, and every judged floor and stairwell with its
// limit and margin. It shows what the last calculation wrote and never calculates itself.
#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QTreeWidget;
class TGebouw;
class TScenario;
struct TScenarioToets;

class TResultatenSamenvatting : public QWidget {
    Q_OBJECT
public:
    explicit TResultatenSamenvatting(QWidget* parent = nullptr);

    // The results of the scenario as its calculation just left them.
    void Toon(const TGebouw& gebouw, const TScenario& scenario);
    // The calculation was refused: no verdict, the reason instead.
    void ToonGeweigerd(const QString& reden);
    // Nothing to calculate (no confirmed building or no scenario).
    void ToonNietBerekend();

    QLabel* Oordeel() const { return m_oordeel; }
    QLabel* Toelichting() const { return m_toelichting; }
    QLabel* Rekenmethode() const { return m_methode; }
    QLabel* Grondslag() const { return m_grondslag; }
    QTreeWidget* Verdiepingen() const { return m_verdiepingen; }
    QTreeWidget* Trappenhuizen() const { return m_trappenhuizen; }
    QLabel* PasOp() const { return m_pasOp; }

private:
    enum class TBanier { Voldoet, VoldoetNiet, Neutraal };
    void ZetBanier(TBanier soort, const QString& oordeel, const QString& toelichting);
    void VulVerdiepingen(const TGebouw& gebouw, const TScenarioToets& toets);
    void VulTrappenhuizen(const TGebouw& gebouw, const TScenarioToets& toets);
    void ToonPasOp(const TGebouw& gebouw, const TScenario& scenario);
    void ToonGegevens(bool zichtbaar);
    static void PasHoogteAan(QTreeWidget* lijst);

    QFrame* m_banier = nullptr;
    QLabel* m_oordeel = nullptr;
    QLabel* m_toelichting = nullptr;
    QWidget* m_gegevens = nullptr;
    QLabel* m_scenario = nullptr;
    QLabel* m_methode = nullptr;
    QLabel* m_grondslag = nullptr;
    QLabel* m_verdiepingenKop = nullptr;
    QTreeWidget* m_verdiepingen = nullptr;
    QLabel* m_trappenhuizenKop = nullptr;
    QTreeWidget* m_trappenhuizen = nullptr;
    QLabel* m_voetnoot = nullptr;
    QLabel* m_pasOp = nullptr;
};

// A margin in steps as the summary shows it: "+1:30", "0:00", "−0:30".
QString MargeTekst(int stappen);
