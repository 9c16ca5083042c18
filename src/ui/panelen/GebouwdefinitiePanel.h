// The building definition panel of the group "Gebouwdefinitie": before confirmation the
// numbers of stairwells and building layers; after it the definitions of the cells selected
// in the stair-floor grid, at stairwell, floor and ground-floor level. Every value typed or
// chosen is written at once into every selected cell it applies to; inputs show no value
// where the selected cells differ.
#pragma once

#include "ui/document/ProjectDocument.h"

#include "ui/grid/SelectieSoort.h"
#include "ui/panelen/GebouwVelden.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class TGebouwSelectie;
struct TGedeeldeWaarde;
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
    TVexaStringEdit* TrappenhuisNaam() const { return Tekst(TVeld::TrappenhuisNaam); }
    TVexaRadioGroup* BBKolomAB() const { return Keuze(TVeld::BBKolomAB); }
    TVexaRadioGroup* HoogteVerschilTrap() const { return Keuze(TVeld::HoogteVerschilTrap); }
    TVexaRadioGroup* ToetsMaxOntrTijd() const { return Keuze(TVeld::ToetsMaxOntrTijd); }
    TVexaStringEdit* VerdiepingNaam() const { return Tekst(TVeld::VerdiepingNaam); }
    TVexaRadioGroup* BijeenkomstFunctie() const { return Keuze(TVeld::BijeenkomstFunctie); }
    TVexaDoubleEdit* Deurbreedte() const { return Reeel(TVeld::Deurbreedte); }
    TVexaRadioGroup* EnkeleDubbeleDeur() const { return Keuze(TVeld::EnkeleDeur); }
    TVexaRadioGroup* Openingshoek() const { return Keuze(TVeld::Openingshoek); }
    TVexaDoubleEdit* OppBovenBordes() const { return Reeel(TVeld::OppBovenBordes); }
    TVexaDoubleEdit* OppMiddenBordes() const { return Reeel(TVeld::OppMiddenBordes); }
    TVexaDoubleEdit* Trapbreedte() const { return Reeel(TVeld::Trapbreedte); }
    TVexaDoubleEdit* Aantrede() const { return Reeel(TVeld::Aantrede); }
    TVexaIntegerEdit* AantalTreden() const { return Geheel(TVeld::AantalTreden); }
    TVexaRadioGroup* ScheidingsType() const { return Keuze(TVeld::ScheidingsType); }
    TVexaStringEdit* BeganeGrondNaam() const { return Tekst(TVeld::BeganeGrondNaam); }
    TVexaDoubleEdit* DeurbreedteBG() const { return Reeel(TVeld::DeurbreedteBG); }
    TVexaRadioGroup* EnkeleDubbeleDeurBG() const { return Keuze(TVeld::EnkeleDeurBG); }
    TVexaRadioGroup* OpeningshoekBG() const { return Keuze(TVeld::OpeningshoekBG); }
    TVexaDoubleEdit* OppVloerTrappenhuis() const { return Reeel(TVeld::OppVloerTrappenhuis); }
    TVexaDoubleEdit* DeurbreedteUitgang() const { return Reeel(TVeld::DeurbreedteUitgang); }
    TVexaRadioGroup* EnkeleDubbeleDeurUitgang() const { return Keuze(TVeld::EnkeleDeurUitgang); }
    TVexaRadioGroup* OpeningshoekUitgang() const { return Keuze(TVeld::OpeningshoekUitgang); }
    TVexaRadioGroup* ScheidingsTypeBG() const { return Keuze(TVeld::ScheidingsTypeBG); }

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
    void Bewerkt(const QString& naam, TWijzigingen soort, TSamenvoegsleutel samenvoegen);
    // A field's own Ctrl+Z took its typing back (`terug`) or put it back: the step of key
    // `samenvoegen` follows.
    void Teruggedraaid(TSamenvoegsleutel samenvoegen, bool terug);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Each input has its row in the table of inputs (GebouwVelden.h): label, kind, undo step,
    // limits and model value.
    using TVeld = gebouwveld::TVeld;
    using TNiveau = gebouwveld::TNiveau;
    using TVeldOpzet = gebouwveld::TVeldOpzet;
    static constexpr int AantalVelden = gebouwveld::AantalVelden;
    static constexpr std::size_t Index(TVeld veld) { return gebouwveld::Index(veld); }
    static const std::array<TVeldOpzet, AantalVelden>& Velden() { return gebouwveld::Velden(); }

    QWidget* Invoer(TVeld veld) const { return m_invoer[Index(veld)]; }
    TVexaDoubleEdit* Reeel(TVeld veld) const;
    TVexaIntegerEdit* Geheel(TVeld veld) const;
    TVexaStringEdit* Tekst(TVeld veld) const;
    TVexaRadioGroup* Keuze(TVeld veld) const;
    TValidateEdit* Getal(TVeld veld) const;
    // The numeric inputs and the radio groups of a level, in the order they are checked.
    std::vector<TValidateEdit*> Getallen(TNiveau niveau) const;
    std::vector<TVexaRadioGroup*> Keuzes(TNiveau niveau) const;
    QGroupBox* Frame(TNiveau niveau) const;
    bool FrameOpen(TNiveau niveau) const;

    void BouwFrames();
    void Verbind();
    void Herschik();
    bool MagSchrijven() const;
    // Every value the panel writes passes here: `schrijven` puts it into the selected cells,
    // and an accepted value becomes one undo step.
    void Schrijf(TVeld veld, const std::function<bool(TGebouwSelectie&)>& schrijven);
    void SchrijfGetal(TVeld veld);
    void Kies(TVeld veld, int index);
    void SchrijfNaam(TVeld veld);
    void Bevestig();
    void NaSchrijven(const QWidget* invoer);
    // The undo step's name for an input, and its number for joining typed steps.
    std::pair<QString, int> Stap(const QWidget* invoer) const;
    // The key that makes typing into one field one step; none for a choice.
    TSamenvoegsleutel Samenvoegsleutel(const QWidget* invoer) const;

    // Whether the selection shows the input's value (a name only where it is one).
    bool Toont(TVeld veld) const;
    // The value the selected cells share in its input, empty where they differ.
    void Toon(const TVeldOpzet& opzet, const TGedeeldeWaarde& waarde);
    // A number as the input formats it, or empty (`leeg`); not the user's change.
    void ToonGetal(TValidateEdit* veld, double waarde, bool leeg);
    void ToonTekst(TVexaStringEdit* veld, const QString& tekst);
    // Colours of the level's inputs as the selection kind asks.
    void Kleur(TNiveau niveau, bool eenCel);
    // Leaving without typing: inputs whose selected values differ are emptied again.
    void ToonVerschilOpnieuw(TNiveau niveau);
    void MarkeerOngeldig();
    void BijBinnenkomen();
    void BijVerlaten();
    bool InvoerIsGeldig(TValidateEdit* veld) const;
    void ZetActief(QWidget* invoer, bool aan);
    // Inputs of one calculation method only follow the project's method.
    void ZetActiefVolgensMethode(TNiveau niveau, bool nen6089);

    TTrapVerdGrid& m_grid;
    TSelectieSoort m_soort;
    bool m_vullen = false;
    // Per input: the selected cells differ in its value.
    std::array<bool, AantalVelden> m_verschilt{};
    std::vector<std::pair<QWidget*, QLabel*>> m_labels;

    QGroupBox* m_grpGebouwdef = nullptr;
    QLabel* m_lblWaarschuwingWijzigen = nullptr;
    TVexaIntegerEdit* m_edtintAantTrappenhuizen = nullptr;
    TVexaIntegerEdit* m_edtintAantBouwlagen = nullptr;
    QPushButton* m_btnBevestigen = nullptr;
    QPushButton* m_btnWijzigen = nullptr;

    QGroupBox* m_grpTrappenhuis = nullptr;
    QGroupBox* m_grpVerdieping = nullptr;
    QGroupBox* m_grpBeganeGrond = nullptr;
    std::array<QWidget*, AantalVelden> m_invoer{};
};
