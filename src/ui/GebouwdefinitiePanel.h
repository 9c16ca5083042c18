// The building definition panel of the group "Gebouwdefinitie": before confirmation the
// numbers of stairwells and building layers; after it the definitions of the cells selected
// in the stair-floor grid, at stairwell, floor and ground-floor level. Every value typed or
// chosen is written at once into every selected cell it applies to; inputs show no value
// where the selected cells differ.
#pragma once

#include "ui/ProjectDocument.h"

#include "ui/SelectieSoort.h"

#include <QWidget>

#include <utility>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class TTrapVerdGrid;
class TVexaDoubleEdit;
class TVexaIntegerEdit;
class TVexaRadioGroup;
class TVexaStringEdit;
class TValidateEdit;

class TGebouwdefinitiePanel : public QWidget {
    Q_OBJECT
public:
    explicit TGebouwdefinitiePanel(TTrapVerdGrid& grid, QWidget* ouder = nullptr);

    // Enabling, colours and the counts after a change of state or selection.
    void UpdateBuildingPanel();
    // Fills the inputs from the selected cells (not while the mouse is down on the grid).
    void SelectieAfhandelen();
    // True when every input the user changed and did not empty is in range.
    bool ValidateInputs();
    // What leaving the inputs does: out-of-range inputs turn red, inputs that were only
    // looked at show their several-cells state again. The grid runs it before a click.
    void VerlaatInvoer();
    // After a refused attempt to leave the view: the refused values stay as typed, red with
    // their reason, and the first of them takes the focus.
    void ToonGeweigerdeInvoer();
    // The initial values of every input (a new project).
    void ClearInputs();

    // ---- The inputs, for the window's clipboard commands and for tests ----
    TVexaIntegerEdit* AantalTrappenhuizen() const { return m_edtintAantTrappenhuizen; }
    TVexaIntegerEdit* AantalBouwlagen() const { return m_edtintAantBouwlagen; }
    QPushButton* Bevestigen() const { return m_btnBevestigen; }
    QPushButton* Wijzigen() const { return m_btnWijzigen; }
    QLabel* Waarschuwing() const { return m_lblWaarschuwingWijzigen; }
    QGroupBox* GebouwdefinitieFrame() const { return m_grpGebouwdef; }
    QGroupBox* TrappenhuisFrame() const { return m_grpTrappenhuis; }
    QGroupBox* VerdiepingFrame() const { return m_grpVerdieping; }
    QGroupBox* BeganeGrondFrame() const { return m_grpBeganeGrond; }
    TVexaStringEdit* TrappenhuisNaam() const { return m_edtstrTraphNaam; }
    TVexaRadioGroup* BBKolomAB() const { return m_rdgrpBouwbKolomAB; }
    TVexaRadioGroup* HoogteVerschilTrap() const { return m_rdgrpHoogteVerschilTrap; }
    TVexaRadioGroup* ToetsMaxOntrTijd() const { return m_rdgrpToetsMaxOntTijd; }
    TVexaStringEdit* VerdiepingNaam() const { return m_edtstrNaamVerd; }
    TVexaRadioGroup* BijeenkomstFunctie() const { return m_rdgrpBijeenkomstFunctie; }
    TVexaDoubleEdit* Deurbreedte() const { return m_edtdblDeurbr; }
    TVexaRadioGroup* EnkeleDubbeleDeur() const { return m_rdgrpEnkeleDubbeleDeurVerd; }
    TVexaRadioGroup* Openingshoek() const { return m_rdgrpOpeningshoekVerd; }
    TVexaDoubleEdit* OppBovenBordes() const { return m_edtdblOppBBordes; }
    TVexaDoubleEdit* OppMiddenBordes() const { return m_edtdblOppMBordes; }
    TVexaDoubleEdit* Trapbreedte() const { return m_edtdblTrapBr; }
    TVexaDoubleEdit* Aantrede() const { return m_edtdblAantrede; }
    TVexaIntegerEdit* AantalTreden() const { return m_edtintAantTraptreden; }
    TVexaRadioGroup* ScheidingsType() const { return m_rdgrpScheidingsType; }
    TVexaStringEdit* BeganeGrondNaam() const { return m_edtstrNaamBG; }
    TVexaDoubleEdit* DeurbreedteBG() const { return m_edtdblDeurbreedteBG; }
    TVexaRadioGroup* EnkeleDubbeleDeurBG() const { return m_rdgrpEnkeleDubbeleDeurBG; }
    TVexaRadioGroup* OpeningshoekBG() const { return m_rdgrpOpeningshoekBG; }
    TVexaDoubleEdit* OppVloerTrappenhuis() const { return m_edtdblOppVloerTr; }
    TVexaDoubleEdit* DeurbreedteUitgang() const { return m_edtdblDeurbrUitgangBG; }
    TVexaRadioGroup* EnkeleDubbeleDeurUitgang() const { return m_rdgrpEnkeleDubbeleDeurUitgangBG; }
    TVexaRadioGroup* OpeningshoekUitgang() const { return m_rdgrpOpeningshoekUitgangBG; }
    TVexaRadioGroup* ScheidingsTypeBG() const { return m_rdgrpScheidingstypeBG; }

    // Shows what others change (the grid, undo, redo); the panel's own typing stays as typed.
    void Volg(TProjectDocument& document);

    // The signal colours of the inputs.
    static QColor Aqua();
    static QColor MeerdereCellenTekst();

signals:
    // "Bevestigen" with both counts in range.
    void BevestigenGekozen(int trappenhuizen, int bouwlagen);
    void WijzigenGekozen();
    // The panel changed the project: one undo step; the same key in a row is one step.
    void Bewerkt(const QString& naam, TWijzigingen soort, int samenvoegen);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Indices of the remembered values, per level.
    enum Verdiepingwaarde {
        VDeur,
        VBoven,
        VMidden,
        VTrap,
        VAantrede,
        VTreden,
        VScheiding,
        VBijeenkomst,
        VEnkeleDeur,
        VOpeningshoek,
        VAantal
    };
    enum Grondwaarde {
        GDeur,
        GVloer,
        GUitgang,
        GScheiding,
        GEnkeleDeur,
        GOpeningshoek,
        GEnkeleDeurUitgang,
        GOpeningshoekUitgang,
        GAantal
    };

    void BouwFrames();
    void Verbind();
    void Herschik();
    bool MagSchrijven() const;
    // Cells of the selection by level, in selection order.
    std::vector<std::pair<int, int>> Bovencellen() const;
    std::vector<std::pair<int, int>> Grondcellen() const;

    void SchrijfVerdiepingGetal(TValidateEdit* veld);
    void SchrijfGrondGetal(TValidateEdit* veld);
    void KiesVerdieping(TVexaRadioGroup* groep, int index);
    void KiesGrond(TVexaRadioGroup* groep, int index);
    void KiesTrappenhuis(TVexaRadioGroup* groep, int index);
    void SchrijfNamen(TVexaStringEdit* veld);
    void Bevestig();
    void NaSchrijven(const QWidget* invoer);
    // The undo step's name for an input, and its number for joining typed steps.
    std::pair<QString, int> Stap(const QWidget* invoer) const;

    void ToonGetal(TVexaDoubleEdit* veld, double waarde, bool leeg);
    void ToonGetal(TVexaIntegerEdit* veld, int waarde, bool leeg);
    void ToonTekst(TVexaStringEdit* veld, const QString& tekst);
    // Colours of the floor or ground inputs as the selection kind asks.
    void KleurVerdieping(bool eenCel);
    void KleurGrond(bool eenCel);
    void MarkeerOngeldig();
    void BijBinnenkomen();
    void BijVerlaten();
    bool InvoerIsGeldig(TValidateEdit* veld) const;
    std::vector<TValidateEdit*> VerdiepingGetallen() const;
    std::vector<TValidateEdit*> GrondGetallen() const;
    std::vector<TVexaRadioGroup*> VerdiepingKeuzes() const;
    std::vector<TVexaRadioGroup*> GrondKeuzes() const;
    void ZetActief(QWidget* invoer, bool aan);

    TTrapVerdGrid& m_grid;
    TSelectieSoort m_soort;
    bool m_vullen = false;
    std::array<bool, VAantal> m_verdiepingVerschilt{};
    std::array<bool, GAantal> m_grondVerschilt{};
    std::vector<std::pair<QWidget*, QLabel*>> m_labels;

    QGroupBox* m_grpGebouwdef = nullptr;
    QLabel* m_lblWaarschuwingWijzigen = nullptr;
    TVexaIntegerEdit* m_edtintAantTrappenhuizen = nullptr;
    TVexaIntegerEdit* m_edtintAantBouwlagen = nullptr;
    QPushButton* m_btnBevestigen = nullptr;
    QPushButton* m_btnWijzigen = nullptr;

    QGroupBox* m_grpTrappenhuis = nullptr;
    TVexaStringEdit* m_edtstrTraphNaam = nullptr;
    TVexaRadioGroup* m_rdgrpBouwbKolomAB = nullptr;
    TVexaRadioGroup* m_rdgrpHoogteVerschilTrap = nullptr;
    TVexaRadioGroup* m_rdgrpToetsMaxOntTijd = nullptr;

    QGroupBox* m_grpVerdieping = nullptr;
    TVexaStringEdit* m_edtstrNaamVerd = nullptr;
    TVexaRadioGroup* m_rdgrpBijeenkomstFunctie = nullptr;
    TVexaDoubleEdit* m_edtdblDeurbr = nullptr;
    TVexaRadioGroup* m_rdgrpEnkeleDubbeleDeurVerd = nullptr;
    TVexaRadioGroup* m_rdgrpOpeningshoekVerd = nullptr;
    TVexaDoubleEdit* m_edtdblOppBBordes = nullptr;
    TVexaDoubleEdit* m_edtdblOppMBordes = nullptr;
    TVexaDoubleEdit* m_edtdblTrapBr = nullptr;
    TVexaDoubleEdit* m_edtdblAantrede = nullptr;
    TVexaIntegerEdit* m_edtintAantTraptreden = nullptr;
    TVexaRadioGroup* m_rdgrpScheidingsType = nullptr;

    QGroupBox* m_grpBeganeGrond = nullptr;
    TVexaStringEdit* m_edtstrNaamBG = nullptr;
    TVexaDoubleEdit* m_edtdblDeurbreedteBG = nullptr;
    TVexaRadioGroup* m_rdgrpEnkeleDubbeleDeurBG = nullptr;
    TVexaRadioGroup* m_rdgrpOpeningshoekBG = nullptr;
    TVexaDoubleEdit* m_edtdblOppVloerTr = nullptr;
    TVexaDoubleEdit* m_edtdblDeurbrUitgangBG = nullptr;
    TVexaRadioGroup* m_rdgrpEnkeleDubbeleDeurUitgangBG = nullptr;
    TVexaRadioGroup* m_rdgrpOpeningshoekUitgangBG = nullptr;
    TVexaRadioGroup* m_rdgrpScheidingstypeBG = nullptr;
};
