// The pane of the results view: the building section of the scenario of the selected tab and
// the course graph of the chosen stairwell, side by side in a splitter. It reads the results
// the results view's calculation left in the project and never calculates itself; choosing
// another stairwell only draws another graph.
#pragma once

#include <QWidget>

#include <functional>

class QChartView;
class QCheckBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QStackedLayout;
class TDoorsnedeWeergave;
class TGrafiekLegendaWidget;
class TProject;

class TVerloopPaneel : public QWidget {
    Q_OBJECT
public:
    explicit TVerloopPaneel(QWidget* parent = nullptr);

    // The results of scenario `scenario` (zero-based) of the project, as its calculation just
    // left them, with the course of stairwell `trappenhuis` (-1: the one shown before). The
    // project must outlive the pane or be followed by ToonNietBerekend.
    void Toon(const TProject& project, int scenario, int trappenhuis = -1);
    // Nothing to show; `reden` says why (a refused calculation), or the general text.
    void ToonNietBerekend(const QString& reden = {});
    // The stairwell (zero-based) whose course shows; the section outlines its column.
    void KiesTrappenhuis(int trappenhuis);
    int GekozenTrappenhuis() const { return m_trappenhuis; }

    TDoorsnedeWeergave* Doorsnede() const { return m_doorsnede; }
    QChartView* Grafiek() const { return m_grafiek; }
    QCheckBox* Verdiepingen() const { return m_verdiepingen; }
    QSplitter* Splitser() const { return m_splitser; }

    // The picture under a right click (the section, or the course of the chosen stairwell):
    // onto the clipboard, or into a PNG or SVG file as zelk-cli grafiek writes it.
    void KopieerGrafiek(bool doorsnede);
    bool SlaGrafiekOp(bool doorsnede, const QString& pad);
    // Asks for the file of Opslaan als... (a file dialog by default); empty: cancelled.
    using TBestandKeuze = std::function<QString(QWidget* eigenaar, const QString& voorstel)>;
    void SetBestandKeuze(TBestandKeuze keuze) { m_kiesBestand = std::move(keuze); }

signals:
    // A click in the section chose a stairwell.
    void TrappenhuisGekozen(int trappenhuis);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void WerkGrafiekBij();
    void ToonGrafiekMenu(QWidget* bron, const QPoint& positie);
    void PasLegendaAan();
    // Until the user moves the divider, the section gets the width it needs, up to about half.
    void VerdeelRuimte();

    const TProject* m_project = nullptr;
    int m_scenario = -1;
    int m_trappenhuis = 0;
    QSplitter* m_splitser = nullptr;
    TDoorsnedeWeergave* m_doorsnede = nullptr;
    QStackedLayout* m_stapel = nullptr;
    QChartView* m_grafiek = nullptr;
    TGrafiekLegendaWidget* m_legenda = nullptr;
    QScrollArea* m_legendaSchuif = nullptr;
    QLabel* m_geenVerloop = nullptr;
    QCheckBox* m_verdiepingen = nullptr;
    bool m_verdelingGekozen = false;
    TBestandKeuze m_kiesBestand;
};
