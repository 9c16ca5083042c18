/*
 * Shows the building definition of the selected grid cells in a frame for the counts and three
 * level frames, and sends what is typed or chosen back to those cells. A selection change runs
 * through SelectieAfhandelen, which classifies the selection, fills the inputs and then sets
 * enabling and colours in UpdateBuildingPanel. An edit runs the other way: the input's signal, a
 * Schrijf function, TGebouwSelectie, and then Bewerkt for the undo step. Both directions share
 * m_vullen, which must be set while the panel fills inputs, or filling would be taken for typing.
 */
#include "ui/panelen/GebouwdefinitiePanel.h"

#include "controls/DoubleEdit.h"
#include "controls/IntegerEdit.h"
#include "controls/Kleuren.h"
#include "controls/RadioGroep.h"
#include "controls/StringEdit.h"
#include "controls/VexaGridLettertype.h"
#include "model/Gebouw.h"
#include "model/Grenzen.h"
#include "model/Project.h"
#include "ui/grid/TrapVerdGrid.h"
#include "ui/panelen/GebouwSelectie.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <span>

namespace {

// The frames stand at fixed heights: the stairwell frame gets 233 - 122 - 4 = 107 pixels and the
// floor frame 533 - 233 - 4 = 296. The unconfirmed top frame of 180 reaches past 122, which works
// because the level frames are hidden until the building is confirmed.
constexpr int TopTrappenhuis = 122;
constexpr int TopVerdieping = 233;
constexpr int TopBeganeGrond = 533;
constexpr int HoogteGebouwdefOnbevestigd = 180;
constexpr int HoogteGebouwdefBevestigd = 99;
constexpr int Tussenruimte = 4;
constexpr int Veldhoogte = 18;

QGroupBox* MaakFrame(const QString& titel, const char* naam) {
    auto* frame = new QGroupBox(titel);
    frame->setObjectName(QLatin1String(naam));
    auto* indeling = new QGridLayout(frame);
    indeling->setContentsMargins(6, 1, 6, 3);
    indeling->setHorizontalSpacing(6);
    indeling->setVerticalSpacing(1);
    indeling->setColumnStretch(0, 1);
    return frame;
}

TVexaDoubleEdit* MaakReeel(const TInvoerbereik<double>& bereik, int decimalen, int tekens,
                           const char* naam) {
    auto* veld = new TVexaDoubleEdit;
    veld->setObjectName(QLatin1String(naam));
    veld->SetNumberOfDecimals(decimalen);
    veld->SetMinValue(bereik.Minimum);
    veld->SetMaxValue(bereik.Maximum);
    // The empty value is never written (an empty input writes nothing); making it the minimum
    // keeps a typed value below the minimum from counting as "empty" and so as valid.
    veld->SetEmptyValue(bereik.Minimum);
    veld->setMaxLength(tekens);
    veld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    veld->setFixedSize(64, Veldhoogte);
    // No exponent notation in the panel's real inputs.
    veld->SetToetsHandler([](QChar& teken) {
        if (teken == u'E' || teken == u'e')
            teken = QChar();
    });
    return veld;
}

TVexaIntegerEdit* MaakGeheel(int minimum, int maximum, int tekens, const char* naam) {
    auto* veld = new TVexaIntegerEdit;
    veld->setObjectName(QLatin1String(naam));
    veld->SetMinValue(minimum);
    veld->SetMaxValue(maximum);
    veld->SetEmptyValue(minimum);
    veld->setMaxLength(tekens);
    veld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    veld->setFixedSize(64, Veldhoogte);
    return veld;
}

TVexaStringEdit* MaakTekst(const char* naam) {
    auto* veld = new TVexaStringEdit;
    veld->setObjectName(QLatin1String(naam));
    veld->setMaxLength(50);
    veld->setFixedHeight(Veldhoogte);
    return veld;
}

TVexaRadioGroup* MaakKeuze(std::span<const char* const> teksten, int kolommen, const char* naam) {
    QStringList items;
    for (const char* tekst : teksten)
        items << QString::fromUtf8(tekst);
    auto* groep = new TVexaRadioGroup(items, static_cast<int>(items.size()));
    groep->setObjectName(QLatin1String(naam));
    if (auto* indeling = qobject_cast<QGridLayout*>(groep->layout()))
        indeling->setHorizontalSpacing(6);
    if (kolommen > 0)
        groep->SetKolommen(kolommen);
    return groep;
}

} // namespace



QColor TGebouwdefinitiePanel::Aqua() {
    return QColor(0x00, 0xFF, 0xFF);
}

QColor TGebouwdefinitiePanel::MeerdereCellenTekst() {
    // A dark blue: plainly not the grey of a disabled input (the caption blue this once was
    // read as one), and with the contrast of ordinary text on the panel.
    return QColor(0x00, 0x4E, 0x8C);
}

// The order matters: Verbind needs the inputs BouwFrames makes, and ClearInputs then changes
// connected inputs, which writes nothing because it sets m_vullen. UpdateBuildingPanel comes last
// to choose between the unconfirmed and the confirmed layout. The grid is held by reference and
// must outlive the panel's use of it.
TGebouwdefinitiePanel::TGebouwdefinitiePanel(TTrapVerdGrid& grid, QWidget* ouder)
    : QWidget(ouder), m_grid(grid) {
    setObjectName(QStringLiteral("GebouwdefinitiePanel"));
    setFont(VexaLettertype(font()));
    BouwFrames();
    Verbind();
    ClearInputs();
    UpdateBuildingPanel();
}

// ---- The inputs ----

TVexaDoubleEdit* TGebouwdefinitiePanel::Reeel(TVeld veld) const {
    // The cast is unchecked: it holds because BouwFrames makes the widget from the row's kind.
    // Asking for a choice or a name here would give a pointer of the wrong type; the functions
    // below rely on the same rule.
    return static_cast<TVexaDoubleEdit*>(Invoer(veld));
}

TVexaIntegerEdit* TGebouwdefinitiePanel::Geheel(TVeld veld) const {
    return static_cast<TVexaIntegerEdit*>(Invoer(veld));
}

TVexaStringEdit* TGebouwdefinitiePanel::Tekst(TVeld veld) const {
    return static_cast<TVexaStringEdit*>(Invoer(veld));
}

TVexaRadioGroup* TGebouwdefinitiePanel::Keuze(TVeld veld) const {
    return static_cast<TVexaRadioGroup*>(Invoer(veld));
}

TValidateEdit* TGebouwdefinitiePanel::Getal(TVeld veld) const {
    return static_cast<TValidateEdit*>(Invoer(veld));
}

std::vector<TValidateEdit*> TGebouwdefinitiePanel::Getallen(TNiveau niveau) const {
    // The stairwell level has a name and choices but no numbers, so for it the list is empty.
    std::vector<TValidateEdit*> velden;
    for (const TVeldOpzet& opzet : Velden())
        if (opzet.niveau == niveau && opzet.IsGetal())
            velden.push_back(Getal(opzet.veld));
    // The ground-floor inputs are checked from the bottom of their frame up: of several
    // refused values, the exit door's takes the focus first.
    if (niveau == TNiveau::BeganeGrond)
        std::reverse(velden.begin(), velden.end());
    return velden;
}

std::vector<TVexaRadioGroup*> TGebouwdefinitiePanel::Keuzes(TNiveau niveau) const {
    std::vector<TVexaRadioGroup*> groepen;
    for (const TVeldOpzet& opzet : Velden())
        if (opzet.niveau == niveau && opzet.soort == TVeldOpzet::Keuze)
            groepen.push_back(Keuze(opzet.veld));
    return groepen;
}

QGroupBox* TGebouwdefinitiePanel::Frame(TNiveau niveau) const {
    switch (niveau) {
    case TNiveau::Trappenhuis:
        return m_grpTrappenhuis;
    case TNiveau::Verdieping:
        return m_grpVerdieping;
    case TNiveau::BeganeGrond:
        break;
    }
    return m_grpBeganeGrond;
}

// ---- Building ----

void TGebouwdefinitiePanel::BouwFrames() {
    auto rij = [this](QGroupBox* frame, const QString& label, QWidget* invoer) {
        auto* indeling = static_cast<QGridLayout*>(frame->layout());
        // An empty QGridLayout already counts one row, so the first input lands in row 1 and row 0
        // stays empty; after that each call takes the next free row.
        const int r = indeling->rowCount();
        auto* lbl = new QLabel(label);
        // The buddy makes the letter after an & in the label move the focus to the input.
        lbl->setBuddy(invoer);
        lbl->setWordWrap(true);
        indeling->addWidget(lbl, r, 0);
        indeling->addWidget(invoer, r, 1, Qt::AlignLeft | Qt::AlignVCenter);
        m_labels.emplace_back(invoer, lbl);
    };

    // Frame "Gebouwdefinitie".
    namespace g = projectgrenzen;
    m_grpGebouwdef = MaakFrame(QStringLiteral("Gebouwdefinitie"), "grpbxGebouwdef");
    m_edtintAantTrappenhuizen =
        MaakGeheel(g::MinTrappenhuizen, g::MaxTrappenhuizen, 3, "edtintAantTrappenhuizen");
    m_edtintAantBouwlagen =
        MaakGeheel(g::MinVerdiepingen, g::MaxVerdiepingen, 3, "edtintAantBouwlagen");
    rij(m_grpGebouwdef, QStringLiteral("Aantal &trappenhuizen"), m_edtintAantTrappenhuizen);
    rij(m_grpGebouwdef, QStringLiteral("Aantal b&ouwlagen"), m_edtintAantBouwlagen);
    m_btnBevestigen = new QPushButton(QStringLiteral("Bevestigen"));
    m_btnBevestigen->setObjectName(QStringLiteral("btnBevestigen"));
    m_btnWijzigen = new QPushButton(QStringLiteral("Wijzigen"));
    m_btnWijzigen->setObjectName(QStringLiteral("btnWijzigen"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(m_btnBevestigen);
    knoppen->addWidget(m_btnWijzigen);
    auto* gebouwIndeling = static_cast<QGridLayout*>(m_grpGebouwdef->layout());
    gebouwIndeling->addLayout(knoppen, gebouwIndeling->rowCount(), 0, 1, 2);
    m_lblWaarschuwingWijzigen =
        new QLabel(QStringLiteral("Let op! Het maximum aantal verdiepingen wordt eenmalig ingevuld "
                                  "en ligt na bevestigen vast. "
                                  "Wijzigen is wel mogelijk maar dan gaan alle  reeds ingevulde "
                                  "waarden verloren. Trappenhuizen "
                                  "kunnen wel worden verwijderd of toegevoegd via menu Bewerken."));
    m_lblWaarschuwingWijzigen->setObjectName(QStringLiteral("lblWaarschuwingWijzigen"));
    m_lblWaarschuwingWijzigen->setWordWrap(true);
    QFont vet = font();
    vet.setBold(true);
    m_lblWaarschuwingWijzigen->setFont(vet);
    gebouwIndeling->addWidget(m_lblWaarschuwingWijzigen, gebouwIndeling->rowCount(), 0, 1, 2);
    gebouwIndeling->setRowStretch(gebouwIndeling->rowCount(), 1);

    // The three level frames, one row per input of the table.
    m_grpTrappenhuis =
        MaakFrame(QStringLiteral("Invoerniveau trappenhuis"), "grpbxInvoerniveauTrappenhuis");
    m_grpVerdieping =
        MaakFrame(QStringLiteral("Invoerniveau verdiepingen"), "grpbxInvoerniveauVerdieping");
    m_grpBeganeGrond =
        MaakFrame(QStringLiteral("Invoerniveau begane grond"), "grpbxInvoerniveauBG");
    for (const TVeldOpzet& opzet : Velden()) {
        QWidget* invoer = nullptr;
        switch (opzet.soort) {
        case TVeldOpzet::Naam:
            invoer = MaakTekst(opzet.objectNaam);
            break;
        case TVeldOpzet::Keuze:
            invoer = MaakKeuze(opzet.items, opzet.kolommen, opzet.objectNaam);
            break;
        case TVeldOpzet::Reeel:
            invoer = MaakReeel(opzet.bereik, opzet.decimalen, opzet.tekens, opzet.objectNaam);
            break;
        case TVeldOpzet::Geheel:
            invoer =
                MaakGeheel(static_cast<int>(opzet.bereik.Minimum),
                           static_cast<int>(opzet.bereik.Maximum), opzet.tekens, opzet.objectNaam);
            break;
        }
        if (opzet.hint) {
            auto* veld = static_cast<TValidateEdit*>(invoer);
            veld->setToolTip(QString::fromUtf8(opzet.hint));
            // The hint comes back when an error message has gone.
            veld->NeemNormaalUiterlijkOp();
        }
        // Everything that finds an input by its TVeld reads this array, so it must be filled
        // before Verbind runs.
        m_invoer[Index(opzet.veld)] = invoer;
        rij(Frame(opzet.niveau), QString::fromUtf8(opzet.label), invoer);
    }

    for (QGroupBox* frame : {m_grpGebouwdef, m_grpTrappenhuis, m_grpVerdieping, m_grpBeganeGrond})
        frame->setParent(this);
    Herschik();
}

void TGebouwdefinitiePanel::Verbind() {
    connect(m_btnBevestigen, &QPushButton::clicked, this, &TGebouwdefinitiePanel::Bevestig);
    connect(m_btnWijzigen, &QPushButton::clicked, this, &TGebouwdefinitiePanel::WijzigenGekozen);

    for (const TVeldOpzet& opzet : Velden()) {
        const TVeld veld = opzet.veld;
        if (opzet.soort == TVeldOpzet::Keuze)
            connect(Keuze(veld), &TVexaRadioGroup::Gekozen, this,
                    [this, veld](int index) { Kies(veld, index); });
        else if (opzet.soort == TVeldOpzet::Naam)
            connect(Tekst(veld), &TValidateEdit::Wijziging, this,
                    [this, veld] { SchrijfNaam(veld); });
        else
            connect(Getal(veld), &TValidateEdit::Wijziging, this,
                    [this, veld] { SchrijfGetal(veld); });
        if (opzet.soort != TVeldOpzet::Keuze) {
            auto* invoer = static_cast<TValidateEdit*>(Invoer(veld));
            connect(invoer, &TValidateEdit::Teruggedraaid, this,
                    [this, invoer] {
                        emit Teruggedraaid(Samenvoegsleutel(invoer), invoer->UndoToggle());
                    });
        }
    }

    // The colouring rules of entering and leaving the counts and numeric inputs.
    std::vector<TValidateEdit*> getallen{m_edtintAantTrappenhuizen, m_edtintAantBouwlagen};
    for (TNiveau niveau : {TNiveau::Verdieping, TNiveau::BeganeGrond})
        for (TValidateEdit* veld : Getallen(niveau))
            getallen.push_back(veld);
    for (TValidateEdit* veld : getallen) {
        connect(veld, &TValidateEdit::Binnengekomen, this, &TGebouwdefinitiePanel::BijBinnenkomen);
        connect(veld, &TValidateEdit::Verlaten, this, &TGebouwdefinitiePanel::BijVerlaten);
        veld->installEventFilter(this);
    }
    connect(VerdiepingNaam(), &TValidateEdit::Binnengekomen, this,
            &TGebouwdefinitiePanel::BijBinnenkomen);
}

void TGebouwdefinitiePanel::Herschik() {
    const int breedte = width();
    const bool bevestigd = m_grid.Project() && m_grid.Project()->Bevestigd();
    m_grpGebouwdef->setGeometry(0, 0, breedte,
                                bevestigd ? HoogteGebouwdefBevestigd : HoogteGebouwdefOnbevestigd);
    m_grpTrappenhuis->setGeometry(0, TopTrappenhuis, breedte,
                                  TopVerdieping - TopTrappenhuis - Tussenruimte);
    m_grpVerdieping->setGeometry(0, TopVerdieping, breedte,
                                 TopBeganeGrond - TopVerdieping - Tussenruimte);
    // The last frame has nothing below it, so it takes the height its contents ask for instead of
    // a fixed one.
    const int grondHoogte = std::max(m_grpBeganeGrond->sizeHint().height(),
                                     m_grpBeganeGrond->minimumSizeHint().height());
    m_grpBeganeGrond->setGeometry(0, TopBeganeGrond, breedte, grondHoogte);
    // The minimum height follows the layout in use: down to the end of the ground-floor frame once
    // confirmed, else the 180 of the top frame.
    setMinimumSize(std::max({m_grpVerdieping->minimumSizeHint().width(),
                             m_grpBeganeGrond->minimumSizeHint().width(),
                             m_grpTrappenhuis->minimumSizeHint().width()}),
                   bevestigd ? TopBeganeGrond + grondHoogte : HoogteGebouwdefOnbevestigd);
}

void TGebouwdefinitiePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Herschik();
}

void TGebouwdefinitiePanel::ZetActief(QWidget* invoer, bool aan) {
    invoer->setEnabled(aan);
    // The label does not follow its buddy's enabled state by itself.
    for (const auto& [veld, label] : m_labels)
        if (veld == invoer)
            label->setEnabled(aan);
}

// Enables the rows of a level that belong to one method. Both sides of the comparison are
// booleans: a Bbl row under NEN 6089 gives false == true and is greyed, under Bbl false == false
// and is enabled. Rows with -1 are left as they are.
void TGebouwdefinitiePanel::ZetActiefVolgensMethode(TNiveau niveau, bool nen6089) {
    for (const TVeldOpzet& opzet : Velden())
        if (opzet.niveau == niveau && opzet.methode >= 0)
            ZetActief(Invoer(opzet.veld), (opzet.methode == rekenmethode::Nen6089) == nen6089);
}

// ---- Filling and enabling ----

void TGebouwdefinitiePanel::ClearInputs() {
    // Filling can set off the same signals as typing; with the flag set MagSchrijven refuses, so
    // the defaults do not reach the model.
    m_vullen = true;
    // A new project offers the smallest building.
    ToonGetal(m_edtintAantTrappenhuizen, projectgrenzen::MinTrappenhuizen, false);
    ToonGetal(m_edtintAantBouwlagen, projectgrenzen::MinVerdiepingen, false);
    for (const TVeldOpzet& opzet : Velden()) {
        if (opzet.IsGetal())
            ToonGetal(Getal(opzet.veld), opzet.bereik.Standaard, false);
        else if (opzet.soort == TVeldOpzet::Naam)
            ToonTekst(Tekst(opzet.veld), QString());
    }
    m_vullen = false;
    m_soort = {};
}

void TGebouwdefinitiePanel::ToonGetal(TValidateEdit* veld, double waarde, bool leeg) {
    // A filled value is not a typed one: SchrijfGetal and InvoerIsGeldig both look at this mark,
    // and with it off the value is neither written back nor refused.
    veld->SetGewijzigd(false);
    if (leeg)
        veld->SetDisplayText(QString());
    else
        veld->ToonGetal(waarde);
    veld->UpdateColors();
}

void TGebouwdefinitiePanel::ToonTekst(TVexaStringEdit* veld, const QString& tekst) {
    // The text goes in first and the mark is cleared after it, so that setting the text cannot
    // leave the name marked as typed. Callers hold m_vullen meanwhile.
    veld->setText(tekst);
    veld->SetGewijzigd(false);
}

void TGebouwdefinitiePanel::SelectieAfhandelen() {
    // While the button is down on the grid the selection may still grow; the panel then waits for
    // a call after the release.
    if (m_grid.MouseDownOnGrid())
        return;
    TProject* project = m_grid.Project();
    if (!project || !project->Bevestigd()) {
        UpdateBuildingPanel();
        return;
    }
    m_soort = m_grid.ClassifySelection();
    const TGebouwSelectie selectie(*project, m_grid.SelectedCells());
    m_vullen = true;
    for (const TVeldOpzet& opzet : Velden()) {
        const TGedeeldeWaarde waarde = selectie.Gedeeld(opzet.veld);
        // Kept for every input, shown or not, because ToonVerschilOpnieuw needs it when an input
        // is left.
        m_verschilt[Index(opzet.veld)] = waarde.Meerdere;
        if (waarde.Aanwezig && Toont(opzet.veld))
            Toon(opzet, waarde);
    }
    // Released before UpdateBuildingPanel, which sets and clears the same plain flag itself; it
    // does not nest.
    m_vullen = false;
    UpdateBuildingPanel();
}

bool TGebouwdefinitiePanel::Toont(TVeld veld) const {
    // A name is shown only where it is one: one stairwell, one floor row, the ground floor.
    switch (veld) {
    case TVeld::TrappenhuisNaam:
        return m_soort.OneColumn;
    case TVeld::VerdiepingNaam:
        return m_soort.OneFloorRow;
    case TVeld::BeganeGrondNaam:
        return m_soort.WholeGroundRow;
    default:
        break;
    }
    // Stairwell choices are filled for whole columns only; with loose cells they keep what they
    // showed, in a disabled frame. Floor and ground-floor inputs pass here, and their frames are
    // opened or closed by UpdateBuildingPanel.
    return Velden()[Index(veld)].niveau != TNiveau::Trappenhuis || m_soort.OneColumn ||
           m_soort.SeveralColumns;
}

void TGebouwdefinitiePanel::Toon(const TVeldOpzet& opzet, const TGedeeldeWaarde& waarde) {
    switch (opzet.soort) {
    case TVeldOpzet::Naam:
        ToonTekst(Tekst(opzet.veld), QString::fromStdString(waarde.Naam));
        break;
    case TVeldOpzet::Keuze:
        // No button is down when the cells differ: stairwells with A and B show neither. Kies
        // ignores a negative index, so this cannot write.
        Keuze(opzet.veld)->SetItemIndex(waarde.Meerdere ? -1 : waarde.Keuze);
        break;
    case TVeldOpzet::Reeel:
    case TVeldOpzet::Geheel:
        ToonGetal(Getal(opzet.veld), waarde.Getal, waarde.Meerdere);
        break;
    }
}

// Brings frames, buttons, enabling and colours in line with the project and with m_soort; it does
// not read the level inputs' values from the model. Unconfirmed, it shows the top frame alone with
// the counts open; confirmed, the counts are fixed and shown from the model and the level frames
// open by selection.
void TGebouwdefinitiePanel::UpdateBuildingPanel() {
    TProject* project = m_grid.Project();
    const bool bevestigd = project && project->Bevestigd();
    if (!bevestigd) {
        m_grpTrappenhuis->hide();
        m_grpVerdieping->hide();
        m_grpBeganeGrond->hide();
        ZetActief(m_edtintAantTrappenhuizen, true);
        ZetActief(m_edtintAantBouwlagen, true);
        ZetActief(BijeenkomstFunctie(), true);
        m_btnBevestigen->setEnabled(true);
        m_btnWijzigen->setEnabled(false);
        m_lblWaarschuwingWijzigen->show();
        Herschik();
        return;
    }
    const TGebouw& gebouw = project->Gebouw();
    const bool nen6089 = project->Projectgegevens().RekenMethode() == rekenmethode::Nen6089;

    m_vullen = true;
    ToonGetal(m_edtintAantTrappenhuizen, gebouw.AantalTrappenhuizen(), false);
    ToonGetal(m_edtintAantBouwlagen, gebouw.AantalVerdiepingen(), false);
    m_vullen = false;
    ZetActief(m_edtintAantTrappenhuizen, false);
    ZetActief(m_edtintAantBouwlagen, false);
    m_btnBevestigen->setEnabled(false);
    m_btnWijzigen->setEnabled(true);
    m_lblWaarschuwingWijzigen->hide();
    m_grpTrappenhuis->show();
    m_grpVerdieping->show();
    m_grpBeganeGrond->show();
    Herschik();

    // Stairwell level.
    const bool kolommen = m_soort.OneColumn || m_soort.SeveralColumns;
    // A disabled frame disables all inputs in it, so the switches per input below matter only
    // while the frame is open.
    m_grpTrappenhuis->setEnabled(kolommen);
    ZetActiefVolgensMethode(TNiveau::Trappenhuis, nen6089);
    ZetActief(TrappenhuisNaam(), m_soort.OneColumn);
    const QColor keuzeKleur = m_soort.SeveralColumns ? MeerdereCellenTekst() : QColor();
    for (TVexaRadioGroup* groep : Keuzes(TNiveau::Trappenhuis))
        groep->SetTekstKleur(keuzeKleur);

    // Floor level.
    const bool verdieping = m_soort.OneFloorRow || m_soort.OneFloorCell ||
                            m_soort.SeveralFloorCells || m_soort.SeveralFloorRows || kolommen;
    // A whole column contains floors too, so selecting one opens this frame along with the
    // stairwell frame.
    m_grpVerdieping->setEnabled(verdieping);
    ZetActiefVolgensMethode(TNiveau::Verdieping, nen6089);
    ZetActief(VerdiepingNaam(), m_soort.OneFloorRow);
    // With a refused value on screen the colours stay as they are, so the error marking is not
    // painted over.
    if (ValidateInputs())
        Kleur(TNiveau::Verdieping, m_soort.OneFloorCell);

    // Ground-floor level.
    const bool grond =
        m_soort.WholeGroundRow || m_soort.OneGroundCell || m_soort.SeveralGroundCells;
    m_grpBeganeGrond->setEnabled(grond);
    if (!grond)
        return;
    ZetActiefVolgensMethode(TNiveau::BeganeGrond, nen6089);
    ZetActief(BeganeGrondNaam(), m_soort.WholeGroundRow);
    if (!ValidateInputs())
        return;
    Kleur(TNiveau::BeganeGrond, m_soort.OneGroundCell);
}

// Gives the numbers and choices of a level the look for one cell or for several: plain background
// and default text, or aqua and dark blue. Name inputs are left out.
void TGebouwdefinitiePanel::Kleur(TNiveau niveau, bool eenCel) {
    const QColor achtergrond = eenCel ? palette().color(QPalette::Base) : Aqua();
    for (TValidateEdit* veld : Getallen(niveau))
        veld->SetNormaleAchtergrond(achtergrond);
    for (TVexaRadioGroup* groep : Keuzes(niveau))
        groep->SetTekstKleur(eenCel ? QColor() : MeerdereCellenTekst());
}

// ---- Validation and colouring ----

bool TGebouwdefinitiePanel::InvoerIsGeldig(TValidateEdit* veld) const {
    // An empty input is allowed because that is how differing cells are shown, and a value that
    // was not typed passes even outside the limits. What remains to be judged is typed text.
    return veld->text().isEmpty() || !veld->IsGewijzigd() || veld->IsValidText(veld->text());
}

bool TGebouwdefinitiePanel::FrameOpen(TNiveau niveau) const {
    // isHidden and not isVisible: in a window not yet on screen the frame is invisible without
    // being hidden, and counts as open.
    return Frame(niveau)->isEnabled() && !Frame(niveau)->isHidden();
}

bool TGebouwdefinitiePanel::ValidateInputs() {
    for (TValidateEdit* veld : {static_cast<TValidateEdit*>(m_edtintAantTrappenhuizen),
                                static_cast<TValidateEdit*>(m_edtintAantBouwlagen)})
        if (!InvoerIsGeldig(veld))
            return false;
    for (TNiveau niveau : {TNiveau::Verdieping, TNiveau::BeganeGrond})
        if (FrameOpen(niveau))
            for (TValidateEdit* veld : Getallen(niveau))
                if (!InvoerIsGeldig(veld))
                    return false;
    return true;
}

void TGebouwdefinitiePanel::MarkeerOngeldig() {
    std::vector<TValidateEdit*> velden{m_edtintAantTrappenhuizen, m_edtintAantBouwlagen};
    for (TNiveau niveau : {TNiveau::Verdieping, TNiveau::BeganeGrond})
        if (FrameOpen(niveau))
            for (TValidateEdit* veld : Getallen(niveau))
                velden.push_back(veld);
    // Unlike InvoerIsGeldig this does not ask whether the text was typed, so a filled value
    // outside the limits is marked as well.
    for (TValidateEdit* veld : velden)
        if (!veld->text().isEmpty() && !veld->IsValidText(veld->text())) {
            veld->Validate();
            veld->SetAchtergrond(ComponentVisualizer().FoutAchtergrond);
            veld->setToolTip(veld->FoutTekst());
        }
}

// Marks what is refused and moves the focus to the first such input, counts before floors before
// ground floor. The level frames need no test of their own: a disabled or hidden frame makes its
// inputs fail isEnabled or isVisibleTo.
void TGebouwdefinitiePanel::ToonGeweigerdeInvoer() {
    MarkeerOngeldig();
    std::vector<TValidateEdit*> velden{m_edtintAantTrappenhuizen, m_edtintAantBouwlagen};
    for (TNiveau niveau : {TNiveau::Verdieping, TNiveau::BeganeGrond})
        for (TValidateEdit* veld : Getallen(niveau))
            velden.push_back(veld);
    for (TValidateEdit* veld : velden)
        if (veld->isEnabled() && veld->isVisibleTo(this) && !InvoerIsGeldig(veld)) {
            veld->setFocus();
            return;
        }
}

// Entering an input restores the one-cell or several-cells look of the selection, unless a refused
// value stands. One floor cell is tested first, and one ground cell alone changes nothing.
void TGebouwdefinitiePanel::BijBinnenkomen() {
    if (!ValidateInputs())
        return;
    if (m_soort.OneFloorCell)
        Kleur(TNiveau::Verdieping, true);
    else if (m_soort.SeveralFloorCells || m_soort.SeveralFloorRows || m_soort.OneColumn ||
             m_soort.SeveralColumns || m_soort.OneFloorRow)
        Kleur(TNiveau::Verdieping, false);
    if (m_soort.SeveralGroundCells || m_soort.WholeGroundRow)
        Kleur(TNiveau::BeganeGrond, m_soort.OneGroundCell);
}

// On leaving, inputs whose cells still differ go back to their several-cells state. It runs under
// m_vullen, because that changes the inputs without anybody typing.
void TGebouwdefinitiePanel::BijVerlaten() {
    if (!ValidateInputs())
        return;
    m_vullen = true;
    const bool meerdereVerdiepingen =
        (m_soort.SeveralFloorCells || m_soort.SeveralFloorRows || m_soort.OneColumn ||
         m_soort.SeveralColumns || m_soort.OneFloorRow) &&
        !m_soort.OneFloorCell;
    if (meerdereVerdiepingen)
        ToonVerschilOpnieuw(TNiveau::Verdieping);
    if ((m_soort.SeveralGroundCells || m_soort.WholeGroundRow) && !m_soort.OneGroundCell)
        ToonVerschilOpnieuw(TNiveau::BeganeGrond);
    m_vullen = false;
}

void TGebouwdefinitiePanel::ToonVerschilOpnieuw(TNiveau niveau) {
    for (const TVeldOpzet& opzet : Velden()) {
        if (opzet.niveau != niveau || !opzet.IsGetal())
            continue;
        TValidateEdit* veld = Getal(opzet.veld);
        // Text that was typed stays, although m_verschilt still holds the answer of the last fill:
        // cells with 0.90 and 1.20 given 1.00 keep showing 1.00, while an untouched input shows
        // the several-cells state again.
        if (!veld->IsGewijzigd() && m_verschilt[Index(opzet.veld)])
            veld->ToonMeerdere();
        veld->SetNormaleAchtergrond(Aqua());
    }
}

// Marking comes first; BijVerlaten then stops at a refused value and leaves the marking standing.
void TGebouwdefinitiePanel::VerlaatInvoer() {
    MarkeerOngeldig();
    BijVerlaten();
}

bool TGebouwdefinitiePanel::eventFilter(QObject* object, QEvent* event) {
    // The mouse leaving an input is enough to mark a refused value, also when the input keeps the
    // focus.
    if (event->type() == QEvent::Leave)
        MarkeerOngeldig();
    return QWidget::eventFilter(object, event);
}

void TGebouwdefinitiePanel::leaveEvent(QEvent* event) {
    MarkeerOngeldig();
    QWidget::leaveEvent(event);
}

// ---- Writing ----

bool TGebouwdefinitiePanel::MagSchrijven() const {
    // Blocks writing while the panel fills itself, while the mouse is down on the grid and before
    // confirmation. Schrijf uses the project without a test, so it must be called after this has
    // answered true.
    const TProject* project = m_grid.Project();
    return !m_vullen && !m_grid.MouseDownOnGrid() && project && project->Bevestigd();
}

// Finds the undo text and number of an input by searching the table; the door width of the floors
// gives "Deurbreedte wijzigen" and 6. A widget outside the table gets the general text and
// AantalVelden, one past the last row.
std::pair<QString, int> TGebouwdefinitiePanel::Stap(const QWidget* invoer) const {
    for (int nummer = 0; nummer < AantalVelden; ++nummer)
        if (m_invoer[static_cast<std::size_t>(nummer)] == invoer)
            return {QStringLiteral("%1 wijzigen").arg(QString::fromUtf8(Velden()[nummer].stap)),
                    nummer};
    return {QStringLiteral("Gebouwdefinitie wijzigen"), AantalVelden};
}

void TGebouwdefinitiePanel::NaSchrijven(const QWidget* invoer) {
    // Typing into one field is one step; a choice is a step of its own.
    emit Bewerkt(Stap(invoer).first, TWijziging::Definities, Samenvoegsleutel(invoer));
}

TSamenvoegsleutel TGebouwdefinitiePanel::Samenvoegsleutel(const QWidget* invoer) const {
    // The number from Stap sets fields apart: the door width is 6 on the floors and 16 on the
    // ground floor, so typing in the one gets another key than typing in the other.
    const bool getypt = qobject_cast<const TValidateEdit*>(invoer) != nullptr;
    return getypt ? VeldSleutel(TSamenvoegsleutel::Gebouwdefinitie, Stap(invoer).second)
                  : TSamenvoegsleutel::Geen;
}

void TGebouwdefinitiePanel::Volg(TProjectDocument& document) {
    connect(&document, &TProjectDocument::Gewijzigd, this,
            [this](TWijzigingen soort, const QObject* bron) {
                constexpr TWijzigingen Getoond =
                    TWijziging::Projectgegevens | TWijziging::Definities | TWijziging::Indeling;
                // A change the panel made itself is skipped: refilling would replace the text
                // under the cursor during typing.
                if (bron == this || !(soort & Getoond))
                    return;
                // In another view the inputs are not refilled from the selection; counts and
                // enabling are still brought up to date.
                if (m_grid.Weergave() == TGridWeergave::Gebouwdefinitie)
                    SelectieAfhandelen();
                else
                    UpdateBuildingPanel();
            });
}

// Common path of all three kinds of edit: build the selection from the cells as they are now, let
// the given function write, and report a step when it answers true. A refused write reports no
// undo step.
void TGebouwdefinitiePanel::Schrijf(TVeld veld,
                                     const std::function<bool(TGebouwSelectie&)>& schrijven) {
    TGebouwSelectie selectie(*m_grid.Project(), m_grid.SelectedCells());
    if (schrijven(selectie))
        NaSchrijven(Invoer(veld));
}

void TGebouwdefinitiePanel::SchrijfGetal(TVeld veld) {
    TValidateEdit* invoer = Getal(veld);
    // Runs at each change, so half-typed text passes here too: an empty or invalid text waits and
    // the model keeps its last valid value.
    if (!MagSchrijven() || invoer->text().isEmpty() || !invoer->IsGewijzigd() ||
        !invoer->IsValidText(invoer->text()))
        return;
    const double waarde = invoer->Getal();
    Schrijf(veld, [&](TGebouwSelectie& selectie) { return selectie.SchrijfGetal(veld, waarde); });
}

void TGebouwdefinitiePanel::Kies(TVeld veld, int index) {
    if (!MagSchrijven() || index < 0)
        return;
    Schrijf(veld, [&](TGebouwSelectie& selectie) { return selectie.SchrijfKeuze(veld, index); });
}

void TGebouwdefinitiePanel::SchrijfNaam(TVeld veld) {
    TVexaStringEdit* invoer = Tekst(veld);
    // Unlike a number, an empty name is written.
    if (!MagSchrijven() || !invoer->IsGewijzigd())
        return;
    const std::string naam = invoer->text().toStdString();
    Schrijf(veld, [&](TGebouwSelectie& selectie) { return selectie.SchrijfNaam(veld, naam); });
}

// Checks the two counts and hands them on by signal; the project is not changed here. Once the
// building is confirmed it does nothing.
void TGebouwdefinitiePanel::Bevestig() {
    TProject* project = m_grid.Project();
    if (!project || project->Bevestigd())
        return;
    bool geldig = true;
    for (TVexaIntegerEdit* veld : {m_edtintAantTrappenhuizen, m_edtintAantBouwlagen}) {
        if (!veld->Validate()) {
            veld->SetAchtergrond(ComponentVisualizer().FoutAchtergrond);
            veld->setToolTip(veld->FoutTekst());
            // Both counts are checked so that both get marked, but the focus goes to the first
            // refused one: geldig is still true at that moment.
            if (geldig)
                veld->setFocus();
            geldig = false;
        }
    }
    if (!geldig)
        return;
    emit BevestigenGekozen(m_edtintAantTrappenhuizen->GetValue(),
                           m_edtintAantBouwlagen->GetValue());
}
