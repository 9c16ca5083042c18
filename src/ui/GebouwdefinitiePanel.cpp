/*
 * Shows the definition values of the cells selected in the grid and writes edits back to those
 * cells in the project model. SelectieAfhandelen compares the selected cells, fills the inputs and
 * leaves blank what differs; UpdateBuildingPanel then decides which frames and inputs are open.
 * Edits travel from the change signals to the Schrijf and Kies methods, which change the model and
 * finish in NaSchrijven, where Bewerkt is emitted. The flag m_vullen blocks writing while the
 * panel fills its own inputs, and m_soort with the two difference arrays keeps the last handled
 * selection for colouring and blanking. Before the building is confirmed only the two counts are
 * open, and Bevestig passes them on as a signal.
 */
#include "ui/GebouwdefinitiePanel.h"

#include "controls/DoubleEdit.h"
#include "controls/GetalTekst.h"
#include "controls/IntegerEdit.h"
#include "controls/Kleuren.h"
#include "controls/RadioGroep.h"
#include "controls/StringEdit.h"
#include "controls/VexaGridLettertype.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "ui/TrapVerdGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

// The tops are fixed pixel positions that Herschik turns into heights by subtracting the next top
// and the gap: the stairwell frame gets 233 - 122 - 4 = 107 pixels and the floor frame 533 - 233 -
// 4 = 296. Moving one top therefore resizes the frame above it.
constexpr int TopTrappenhuis = 122;
constexpr int TopVerdieping = 233;
constexpr int TopBeganeGrond = 533;
// At 180 pixels this frame reaches past TopTrappenhuis (122). That works because the other three
// frames are hidden until the building is confirmed; after that the height drops to 99 and stays
// clear of them.
constexpr int HoogteGebouwdefOnbevestigd = 180;
constexpr int HoogteGebouwdefBevestigd = 99;
constexpr int Tussenruimte = 4;
constexpr int Veldhoogte = 18;
// Upper limit of the real inputs. Written with two decimals it takes seven characters, which is
// the maximum length set in MaakReeel.
constexpr double MaxMaat = 9999.0;

// Decodes as UTF-8 because the degree sign is not ASCII.
QString Graden(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// Reals count as equal when their texts with two decimals are equal.
bool DiffersAtTwoDecimals(double a, double b) {
    // The shortcut does more than save time: 0.0 and -0.0 compare equal here, whereas their texts
    // 0.00 and -0.00 would differ.
    if (a == b)
        return false;
    char tekstA[64];
    char tekstB[64];
    // The comparison follows what the user sees: 0.901 and 0.904 both give 0.90 and count as
    // equal, while 0.904 and 0.906 give 0.90 and 0.91 and count as different.
    std::snprintf(tekstA, sizeof tekstA, "%.2f", a);
    std::snprintf(tekstB, sizeof tekstB, "%.2f", b);
    return std::strcmp(tekstA, tekstB) != 0;
}

// Empties a numeric input without counting it as the user's change.
void MaakLeeg(TValidateEdit* veld) {
    // SetDisplayText is called on the concrete type, hence the casts. An input of another type
    // would keep its text and lose just its changed flag.
    if (auto* reeel = qobject_cast<TVexaDoubleEdit*>(veld))
        reeel->SetDisplayText(QString());
    else if (auto* geheel = qobject_cast<TVexaIntegerEdit*>(veld))
        geheel->SetDisplayText(QString());
    // Cleared after the text is replaced, so the input ends up as unchanged whatever the
    // replacement did to the flag.
    veld->SetGewijzigd(false);
}

// Makes a frame without a parent, with a two-column grid in which column 0 takes the spare width
// for the labels. BouwFrames relies on that grid type when it casts the layout, and gives the
// frame its owner at the end.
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

// Makes a real input with two decimals, accepting values from the given minimum up to MaxMaat. It
// has no parent until it is added to a frame's layout.
TVexaDoubleEdit* MaakReeel(double minimum, const char* naam) {
    auto* veld = new TVexaDoubleEdit;
    veld->setObjectName(QLatin1String(naam));
    veld->SetNumberOfDecimals(2);
    veld->SetMinValue(minimum);
    veld->SetMaxValue(MaxMaat);
    // The empty value is never written (an empty input writes nothing); making it the minimum
    // keeps a typed value below the minimum from counting as "empty" and so as valid.
    veld->SetEmptyValue(minimum);
    veld->setMaxLength(7);
    veld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    veld->setFixedSize(64, Veldhoogte);
    // No exponent notation in the panel's real inputs.
    veld->SetToetsHandler([](QChar& teken) {
        if (teken == u'E' || teken == u'e')
            teken = QChar();
    });
    return veld;
}

// Makes a whole-number input. The argument tekens should leave room for the maximum: 3 characters
// for 100, 4 for 9999. The empty value equals the minimum for the same reason as in MaakReeel.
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

// Passes the number of items as the number of columns, which puts the choices on one row; the two
// groups for the separation type are set to 2 columns afterwards.
TVexaRadioGroup* MaakKeuze(const QStringList& items, const char* naam) {
    auto* groep = new TVexaRadioGroup(items, static_cast<int>(items.size()));
    groep->setObjectName(QLatin1String(naam));
    if (auto* indeling = qobject_cast<QGridLayout*>(groep->layout()))
        indeling->setHorizontalSpacing(6);
    return groep;
}

} // namespace

// Background of the number inputs when an edit goes to more than one cell.
QColor TGebouwdefinitiePanel::Aqua() {
    return QColor(0x00, 0xFF, 0xFF);
}

// Text colour of the radio groups when a choice applies to more than one cell; it is the
// counterpart of Aqua, which serves the number inputs.
QColor TGebouwdefinitiePanel::MeerdereCellenTekst() {
    return KleurVanNaam(QStringLiteral("clActiveCaption"), QPalette());
}

// The order matters: Verbind needs the widgets from BouwFrames, and UpdateBuildingPanel comes last
// because it replaces the default counts with those of a project that is already confirmed. The
// grid is held by reference and must outlive the panel.
TGebouwdefinitiePanel::TGebouwdefinitiePanel(TTrapVerdGrid& grid, QWidget* ouder)
    : QWidget(ouder), m_grid(grid) {
    setObjectName(QStringLiteral("GebouwdefinitiePanel"));
    setFont(VexaLettertype(font()));
    BouwFrames();
    Verbind();
    ClearInputs();
    UpdateBuildingPanel();
}

void TGebouwdefinitiePanel::BouwFrames() {
    // Appends one label and input to a frame: rowCount lies past the last used row, so each call
    // starts a new one. The buddy link makes the & shortcut in a label move the focus to its
    // input, and the pair stored in m_labels lets ZetActief grey out the label too.
    auto rij = [this](QGroupBox* frame, const QString& label, QWidget* invoer,
                      Qt::Alignment uitlijning = {}) {
        auto* indeling = static_cast<QGridLayout*>(frame->layout());
        const int r = indeling->rowCount();
        auto* lbl = new QLabel(label);
        lbl->setBuddy(invoer);
        lbl->setWordWrap(true);
        indeling->addWidget(lbl, r, 0);
        indeling->addWidget(invoer, r, 1,
                            uitlijning ? uitlijning : Qt::AlignLeft | Qt::AlignVCenter);
        m_labels.emplace_back(invoer, lbl);
    };

    // Frame "Gebouwdefinitie".
    m_grpGebouwdef = MaakFrame(QStringLiteral("Gebouwdefinitie"), "grpbxGebouwdef");
    // The smallest building has one stairwell and two levels, the ground floor and one floor above
    // it. ClearInputs shows these same minimums as defaults.
    m_edtintAantTrappenhuizen = MaakGeheel(1, 100, 3, "edtintAantTrappenhuizen");
    m_edtintAantBouwlagen = MaakGeheel(2, 100, 3, "edtintAantBouwlagen");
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
    // The buttons, and below them the warning, span both columns instead of using the label and
    // input pattern of rij.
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
    // Stretches the row after the last one, so spare height collects at the bottom and the rows
    // above stay together.
    gebouwIndeling->setRowStretch(gebouwIndeling->rowCount(), 1);

    // Frame "Invoerniveau trappenhuis".
    m_grpTrappenhuis =
        MaakFrame(QStringLiteral("Invoerniveau trappenhuis"), "grpbxInvoerniveauTrappenhuis");
    m_edtstrTraphNaam = MaakTekst("edtstrTraphNaam");
    // The position of an item is the value stored in the model, here and in the other radio groups
    // except the one for the Bijeenkomstfunctie. Reordering the items or inserting one in between
    // would change the meaning of stored projects.
    m_rdgrpBouwbKolomAB =
        MaakKeuze({QStringLiteral("A"), QStringLiteral("B")}, "rdgrpBouwbKolomAB");
    m_rdgrpHoogteVerschilTrap =
        MaakKeuze({QStringLiteral("=< 1"), QStringLiteral("> 1")}, "rdgrpHoogteVerschilTrap");
    m_rdgrpToetsMaxOntTijd = MaakKeuze(
        {QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("30")}, "rdgrpToetsMaxOntTijd");
    rij(m_grpTrappenhuis, QStringLiteral("Naam trappenhuis"), m_edtstrTraphNaam, Qt::Alignment());
    rij(m_grpTrappenhuis, QStringLiteral("NEN 6089 bijlage E kolom"), m_rdgrpBouwbKolomAB);
    rij(m_grpTrappenhuis, QStringLiteral("Hoogteverschil trap [m]"), m_rdgrpHoogteVerschilTrap);
    rij(m_grpTrappenhuis, QStringLiteral("Toets max. ontruimingstijd [min]"),
        m_rdgrpToetsMaxOntTijd);

    // Frame "Invoerniveau verdiepingen".
    const QStringList deurSoorten{QStringLiteral("Enkel"), QStringLiteral("Dubbel")};
    const QStringList hoeken{Graden("< 135°"), Graden(">= 135°")};
    const QStringList scheidingen{QStringLiteral("Geen"), QStringLiteral("Ra"),
                                  QStringLiteral("R200 + B30")};
    m_grpVerdieping =
        MaakFrame(QStringLiteral("Invoerniveau verdiepingen"), "grpbxInvoerniveauVerdieping");
    m_edtstrNaamVerd = MaakTekst("edtstrNaamVerd");
    // Here the order is the reverse of the stored value: Ja is item 0 but is stored as 1, and Nee
    // is item 1 but is stored as 0. KiesVerdieping and SelectieAfhandelen both convert, so they
    // must change together.
    m_rdgrpBijeenkomstFunctie =
        MaakKeuze({QStringLiteral("Ja"), QStringLiteral("Nee")}, "rdgrpBijeenkomstFunctie");
    m_edtdblDeurbr = MaakReeel(0.1, "edtdblDeurbr");
    m_edtdblDeurbr->setToolTip(
        QStringLiteral("Let op!\nHiermee wordt de breedte van de totale doorgang mee bedoeld."));
    m_edtdblDeurbr->NeemNormaalUiterlijkOp();
    m_rdgrpEnkeleDubbeleDeurVerd = MaakKeuze(deurSoorten, "rdgrpEnkeleDubbeleDeurVerd");
    m_rdgrpOpeningshoekVerd = MaakKeuze(hoeken, "rdgrpOpeningshoekVerd");
    m_edtdblOppBBordes = MaakReeel(0.25, "edtdblOppBBordes");
    // The minimum of 0.0 accepts a middle landing with no area, unlike the upper landing, which
    // starts at 0.25.
    m_edtdblOppMBordes = MaakReeel(0.0, "edtdblOppMBordes");
    m_edtdblTrapBr = MaakReeel(0.1, "edtdblTrapBr");
    m_edtdblAantrede = MaakReeel(0.1, "edtdblAantrede");
    m_edtintAantTraptreden = MaakGeheel(1, 9999, 4, "edtintAantTraptreden");
    m_rdgrpScheidingsType = MaakKeuze(scheidingen, "rdgrpScheidingsType");
    m_rdgrpScheidingsType->SetKolommen(2);
    rij(m_grpVerdieping, QStringLiteral("Naam verdieping"), m_edtstrNaamVerd, Qt::Alignment());
    rij(m_grpVerdieping, QStringLiteral("Bevat het brandcompartiment\neen Bijeenkomstfunctie?"),
        m_rdgrpBijeenkomstFunctie);
    rij(m_grpVerdieping, QStringLiteral("Deurbreedte [m]"), m_edtdblDeurbr);
    rij(m_grpVerdieping, QStringLiteral("Enkele / dubbele deur"), m_rdgrpEnkeleDubbeleDeurVerd);
    rij(m_grpVerdieping, QStringLiteral("Openingshoek"), m_rdgrpOpeningshoekVerd);
    rij(m_grpVerdieping, QStringLiteral("Oppervlakte bovenbordes [m2]"), m_edtdblOppBBordes);
    rij(m_grpVerdieping, QStringLiteral("Oppervlakte middenbordes [m2]"), m_edtdblOppMBordes);
    rij(m_grpVerdieping, QStringLiteral("Trapbreedte [m]"), m_edtdblTrapBr);
    rij(m_grpVerdieping, QStringLiteral("Trapbreedte met aantrede\n>= 0,17m [m]"),
        m_edtdblAantrede);
    rij(m_grpVerdieping, QStringLiteral("Aantal traptreden [-]"), m_edtintAantTraptreden);
    rij(m_grpVerdieping, QStringLiteral("Scheidingstype"), m_rdgrpScheidingsType);

    // Frame "Invoerniveau begane grond".
    m_grpBeganeGrond =
        MaakFrame(QStringLiteral("Invoerniveau begane grond"), "grpbxInvoerniveauBG");
    m_edtstrNaamBG = MaakTekst("edtstrNaamBG");
    m_edtdblDeurbreedteBG = MaakReeel(0.1, "edtdblDeurbreedteBG");
    m_rdgrpEnkeleDubbeleDeurBG = MaakKeuze(deurSoorten, "rdgrpEnkeleDubbeleDeurBG");
    m_rdgrpOpeningshoekBG = MaakKeuze(hoeken, "rdgrpOpeningshoekBG");
    m_edtdblOppVloerTr = MaakReeel(0.25, "edtdblOppVloerTr");
    m_edtdblDeurbrUitgangBG = MaakReeel(0.1, "edtdblDeurbrUitgangBG");
    m_rdgrpEnkeleDubbeleDeurUitgangBG = MaakKeuze(deurSoorten, "rdgrpEnkeleDubbeleDeurUitgangBG");
    m_rdgrpOpeningshoekUitgangBG = MaakKeuze(hoeken, "rdgrpOpeningshoekUitgangBG");
    m_rdgrpScheidingstypeBG = MaakKeuze(scheidingen, "rdgrpScheidingstypeBG");
    m_rdgrpScheidingstypeBG->SetKolommen(2);
    rij(m_grpBeganeGrond, QStringLiteral("Naam begane grond"), m_edtstrNaamBG, Qt::Alignment());
    rij(m_grpBeganeGrond, QStringLiteral("Deurbreedte [m]"), m_edtdblDeurbreedteBG);
    rij(m_grpBeganeGrond, QStringLiteral("Enkele / dubbele deur"), m_rdgrpEnkeleDubbeleDeurBG);
    rij(m_grpBeganeGrond, QStringLiteral("Openingshoek"), m_rdgrpOpeningshoekBG);
    rij(m_grpBeganeGrond, QStringLiteral("Opp. vloer trappenhuis [m2]"), m_edtdblOppVloerTr);
    rij(m_grpBeganeGrond, QStringLiteral("Deurbreedte uitgang [m]"), m_edtdblDeurbrUitgangBG);
    rij(m_grpBeganeGrond, QStringLiteral("Enkele / dubbele deur uitgang"),
        m_rdgrpEnkeleDubbeleDeurUitgangBG);
    rij(m_grpBeganeGrond, QStringLiteral("Openingshoek deur uitgang"),
        m_rdgrpOpeningshoekUitgangBG);
    rij(m_grpBeganeGrond, QStringLiteral("Scheidingstype"), m_rdgrpScheidingstypeBG);

    // The frames were made without a parent; from here the panel owns them and, through them, the
    // labels and inputs.
    for (QGroupBox* frame : {m_grpGebouwdef, m_grpTrappenhuis, m_grpVerdieping, m_grpBeganeGrond})
        frame->setParent(this);
    Herschik();
}

// Links the inputs to the methods that write. Every lambda captures its own widget, so one method
// serves a whole group and finds the model field by comparing pointers. An input added to one of
// the four list methods is connected here automatically, but it also needs a branch in the
// matching write method.
void TGebouwdefinitiePanel::Verbind() {
    connect(m_btnBevestigen, &QPushButton::clicked, this, &TGebouwdefinitiePanel::Bevestig);
    connect(m_btnWijzigen, &QPushButton::clicked, this, &TGebouwdefinitiePanel::WijzigenGekozen);

    for (TValidateEdit* veld : VerdiepingGetallen())
        connect(veld, &TValidateEdit::Wijziging, this,
                [this, veld] { SchrijfVerdiepingGetal(veld); });
    for (TValidateEdit* veld : GrondGetallen())
        connect(veld, &TValidateEdit::Wijziging, this, [this, veld] { SchrijfGrondGetal(veld); });
    for (TVexaRadioGroup* groep : VerdiepingKeuzes())
        connect(groep, &TVexaRadioGroup::Gekozen, this,
                [this, groep](int index) { KiesVerdieping(groep, index); });
    for (TVexaRadioGroup* groep : GrondKeuzes())
        connect(groep, &TVexaRadioGroup::Gekozen, this,
                [this, groep](int index) { KiesGrond(groep, index); });
    for (TVexaRadioGroup* groep :
         {m_rdgrpBouwbKolomAB, m_rdgrpHoogteVerschilTrap, m_rdgrpToetsMaxOntTijd})
        connect(groep, &TVexaRadioGroup::Gekozen, this,
                [this, groep](int index) { KiesTrappenhuis(groep, index); });
    for (TVexaStringEdit* veld : {m_edtstrTraphNaam, m_edtstrNaamVerd, m_edtstrNaamBG})
        connect(veld, &TValidateEdit::Wijziging, this, [this, veld] { SchrijfNamen(veld); });

    // The colouring rules of entering and leaving the counts and numeric inputs.
    std::vector<TValidateEdit*> getallen{m_edtintAantTrappenhuizen, m_edtintAantBouwlagen};
    for (TValidateEdit* veld : VerdiepingGetallen())
        getallen.push_back(veld);
    for (TValidateEdit* veld : GrondGetallen())
        getallen.push_back(veld);
    for (TValidateEdit* veld : getallen) {
        connect(veld, &TValidateEdit::Binnengekomen, this, &TGebouwdefinitiePanel::BijBinnenkomen);
        connect(veld, &TValidateEdit::Verlaten, this, &TGebouwdefinitiePanel::BijVerlaten);
        // The filter lets the panel see the mouse leaving an input; Verlaten is connected
        // separately, to BijVerlaten.
        veld->installEventFilter(this);
    }
    // The floor name input takes part in entering but not in leaving, since BijVerlaten just
    // blanks and colours number inputs.
    connect(m_edtstrNaamVerd, &TValidateEdit::Binnengekomen, this,
            &TGebouwdefinitiePanel::BijBinnenkomen);
}

// Places the frames by hand at fixed heights over the full width. It has to run again whenever the
// width or the confirmed state changes, which is why both resizeEvent and UpdateBuildingPanel call
// it.
void TGebouwdefinitiePanel::Herschik() {
    const int breedte = width();
    const bool bevestigd = m_grid.Project() && m_grid.Project()->Bevestigd();
    m_grpGebouwdef->setGeometry(0, 0, breedte,
                                bevestigd ? HoogteGebouwdefBevestigd : HoogteGebouwdefOnbevestigd);
    m_grpTrappenhuis->setGeometry(0, TopTrappenhuis, breedte,
                                  TopVerdieping - TopTrappenhuis - Tussenruimte);
    m_grpVerdieping->setGeometry(0, TopVerdieping, breedte,
                                 TopBeganeGrond - TopVerdieping - Tussenruimte);
    // The ground-floor frame is the last one and has no fixed height; it takes what its contents
    // ask for, with the minimum hint as lower bound.
    const int grondHoogte = std::max(m_grpBeganeGrond->sizeHint().height(),
                                     m_grpBeganeGrond->minimumSizeHint().height());
    m_grpBeganeGrond->setGeometry(0, TopBeganeGrond, breedte, grondHoogte);
    // The minimum height follows what is visible: 533 plus the ground-floor frame when confirmed,
    // otherwise the 180 of the first frame. The width is that of the widest of the three lower
    // frames, so no frame is squeezed below its minimum.
    setMinimumSize(std::max({m_grpVerdieping->minimumSizeHint().width(),
                             m_grpBeganeGrond->minimumSizeHint().width(),
                             m_grpTrappenhuis->minimumSizeHint().width()}),
                   bevestigd ? TopBeganeGrond + grondHoogte : HoogteGebouwdefOnbevestigd);
}

// No layout manages the frames, so without this they would keep their old width.
void TGebouwdefinitiePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Herschik();
}

// The order is part of the contract: BijVerlaten pairs these inputs by position with VDeur,
// VBoven, VMidden, VTrap, VAantrede and VTreden.
std::vector<TValidateEdit*> TGebouwdefinitiePanel::VerdiepingGetallen() const {
    return {m_edtdblDeurbr, m_edtdblOppBBordes, m_edtdblOppMBordes,
            m_edtdblTrapBr, m_edtdblAantrede,   m_edtintAantTraptreden};
}

// BijVerlaten pairs these by position with GUitgang, GVloer and GDeur. They must all be real
// inputs, because SchrijfGrondGetal casts them without a check.
std::vector<TValidateEdit*> TGebouwdefinitiePanel::GrondGetallen() const {
    return {m_edtdblDeurbrUitgangBG, m_edtdblOppVloerTr, m_edtdblDeurbreedteBG};
}

// The order is free here, and in GrondKeuzes too: the groups are handled one by one and never
// matched by position.
std::vector<TVexaRadioGroup*> TGebouwdefinitiePanel::VerdiepingKeuzes() const {
    return {m_rdgrpBijeenkomstFunctie, m_rdgrpEnkeleDubbeleDeurVerd, m_rdgrpOpeningshoekVerd,
            m_rdgrpScheidingsType};
}

std::vector<TVexaRadioGroup*> TGebouwdefinitiePanel::GrondKeuzes() const {
    return {m_rdgrpEnkeleDubbeleDeurBG, m_rdgrpOpeningshoekBG, m_rdgrpEnkeleDubbeleDeurUitgangBG,
            m_rdgrpOpeningshoekUitgangBG, m_rdgrpScheidingstypeBG};
}

// Switches an input together with the label that rij stored for it. A disabled frame still
// overrules this: the input's own setting takes effect once the frame is enabled.
void TGebouwdefinitiePanel::ZetActief(QWidget* invoer, bool aan) {
    invoer->setEnabled(aan);
    for (const auto& [veld, label] : m_labels)
        if (veld == invoer)
            label->setEnabled(aan);
}

// ---- Filling and enabling ----

void TGebouwdefinitiePanel::ClearInputs() {
    // Keeps the write methods from treating these defaults as edits, since MagSchrijven refuses
    // while the flag is set.
    m_vullen = true;
    ToonGetal(m_edtintAantTrappenhuizen, 1, false);
    ToonGetal(m_edtintAantBouwlagen, 2, false);
    ToonGetal(m_edtdblDeurbr, 0.9, false);
    ToonGetal(m_edtdblOppBBordes, 3, false);
    ToonGetal(m_edtdblOppMBordes, 3, false);
    ToonGetal(m_edtdblTrapBr, 1.1, false);
    ToonGetal(m_edtdblAantrede, 1.1, false);
    ToonGetal(m_edtintAantTraptreden, 18, false);
    ToonGetal(m_edtdblDeurbrUitgangBG, 1.1, false);
    ToonGetal(m_edtdblOppVloerTr, 3, false);
    ToonGetal(m_edtdblDeurbreedteBG, 0.9, false);
    for (TVexaStringEdit* veld : {m_edtstrTraphNaam, m_edtstrNaamVerd, m_edtstrNaamBG})
        ToonTekst(veld, QString());
    m_vullen = false;
    // Forgets the last selection as well, so UpdateBuildingPanel does not open frames for cells
    // that were selected earlier.
    m_soort = {};
}

// Shows a model value as fixed-decimal text with the decimal sign of the locale, or an empty text
// if leeg is set because the selected cells differ. The changed flag is cleared, so InvoerIsGeldig
// accepts the loaded value as it is. Callers set m_vullen around the call, so that a change signal
// cannot write the value back.
void TGebouwdefinitiePanel::ToonGetal(TVexaDoubleEdit* veld, double waarde, bool leeg) {
    veld->SetGewijzigd(false);
    veld->SetDisplayText(
        leeg ? QString()
             : VastekommaTekst(waarde, veld->NumberOfDecimals(), LocaleDecimaalteken()));
    veld->UpdateColors();
}

void TGebouwdefinitiePanel::ToonGetal(TVexaIntegerEdit* veld, int waarde, bool leeg) {
    veld->SetGewijzigd(false);
    veld->SetDisplayText(leeg ? QString() : QString::number(waarde));
    veld->UpdateColors();
}

// The flag is cleared after setText, so a name that was loaded does not count as typed.
void TGebouwdefinitiePanel::ToonTekst(TVexaStringEdit* veld, const QString& tekst) {
    veld->setText(tekst);
    veld->SetGewijzigd(false);
}

// The cells above the ground floor, as pairs of column and row. The last row is the ground floor:
// with a RowCount of 5, rows 0 to 3 are returned and row 4 is left to Grondcellen.
std::vector<std::pair<int, int>> TGebouwdefinitiePanel::Bovencellen() const {
    std::vector<std::pair<int, int>> cellen;
    const int grondRij = m_grid.RowCount() - 1;
    for (const TGridCel& cel : m_grid.SelectedCells())
        if (cel.Rij < grondRij)
            cellen.emplace_back(cel.Kolom, cel.Rij);
    return cellen;
}

std::vector<std::pair<int, int>> TGebouwdefinitiePanel::Grondcellen() const {
    std::vector<std::pair<int, int>> cellen;
    const int grondRij = m_grid.RowCount() - 1;
    for (const TGridCel& cel : m_grid.SelectedCells())
        if (cel.Rij == grondRij)
            cellen.emplace_back(cel.Kolom, cel.Rij);
    return cellen;
}

// Reads the selection into the panel. One pass over the cells compares each with the first of its
// kind and records differences; after that the inputs are filled from those first cells. It
// returns early while the mouse button is down on the grid, so it has to be called again once the
// selection is final.
void TGebouwdefinitiePanel::SelectieAfhandelen() {
    if (m_grid.MouseDownOnGrid())
        return;
    TProject* project = m_grid.Project();
    // Without a confirmed project there are no cell values to show; just the state of the building
    // frame is refreshed.
    if (!project || !project->Bevestigd()) {
        UpdateBuildingPanel();
        return;
    }
    // Kept in a member because entering, leaving and colouring use it later without asking the
    // grid again. It must be set before UpdateBuildingPanel runs.
    m_soort = m_grid.ClassifySelection();
    const TTrapVerdTeksten& teksten = m_grid.Teksten();
    const std::vector<TGridCel> cellen = m_grid.SelectedCells();
    const int grondRij = m_grid.RowCount() - 1;

    // The loop below can set these flags but not clear them, so differences of the previous
    // selection have to go first.
    m_verdiepingVerschilt.fill(false);
    m_grondVerschilt.fill(false);
    const TTrapVerdDefinitie* eersteBoven = nullptr;
    int eersteBovenRij = -1;
    const TTrapVerdDefinitie* eersteGrond = nullptr;
    const TTrappenhuisDefinitie* eersteTrappenhuis = nullptr;
    bool kolomVerschilt = false;
    bool tijdVerschilt = false;
    bool hoogteVerschilt = false;

    for (const TGridCel& cel : cellen) {
        const TTrapVerdDefinitie* d = teksten.FloorDefinitionOfCell(cel.Kolom, cel.Rij);
        // Cells without a definition are passed over and do not count as a difference.
        if (!d)
            continue;
        const TTrappenhuisDefinitie& t = d->Trappenhuis();
        if (!eersteTrappenhuis) {
            eersteTrappenhuis = &t;
        } else if (m_soort.SeveralColumns) {
            // Comparing with the first stairwell is enough: if all the others equal it, they also
            // equal one another. With one column there is a single stairwell and nothing to
            // compare.
            kolomVerschilt |= t.BBKolomAB() != eersteTrappenhuis->BBKolomAB();
            tijdVerschilt |= t.ToetsMaxOntrTijd() != eersteTrappenhuis->ToetsMaxOntrTijd();
            hoogteVerschilt |= t.HoogteVerschilTrap() != eersteTrappenhuis->HoogteVerschilTrap();
            // The exit door belongs to the stairwell, not to a floor, so it is compared for cells
            // in any row. The ground cells are compared on it once more below.
            m_grondVerschilt[GEnkeleDeurUitgang] |=
                t.EnkeleDeurUitgang() != eersteTrappenhuis->EnkeleDeurUitgang();
            m_grondVerschilt[GOpeningshoekUitgang] |=
                t.OpeningshoekUitgang() != eersteTrappenhuis->OpeningshoekUitgang();
        }
        if (cel.Rij < grondRij) {
            if (!eersteBoven) {
                // The first upper cell is the reference for the floor values and is not compared
                // with itself. Its row is remembered to look up the floor name.
                eersteBoven = d;
                eersteBovenRij = cel.Rij;
                continue;
            }
            auto& v = m_verdiepingVerschilt;
            v[VDeur] |= DiffersAtTwoDecimals(d->Deurbreedte(), eersteBoven->Deurbreedte());
            v[VBoven] |= DiffersAtTwoDecimals(d->OppBovenBordes(), eersteBoven->OppBovenBordes());
            v[VMidden] |=
                DiffersAtTwoDecimals(d->OppMiddenBordes(), eersteBoven->OppMiddenBordes());
            v[VTrap] |= DiffersAtTwoDecimals(d->Trapbreedte(), eersteBoven->Trapbreedte());
            v[VAantrede] |= DiffersAtTwoDecimals(d->Aantrede(), eersteBoven->Aantrede());
            v[VTreden] |= d->AantalTreden() != eersteBoven->AantalTreden();
            v[VScheiding] |= d->ScheidingsType() != eersteBoven->ScheidingsType();
            v[VBijeenkomst] |= d->BijeenkomstFunctie() != eersteBoven->BijeenkomstFunctie();
            v[VEnkeleDeur] |= d->EnkeleDeur() != eersteBoven->EnkeleDeur();
            v[VOpeningshoek] |= d->Openingshoek() != eersteBoven->Openingshoek();
        } else {
            if (!eersteGrond) {
                eersteGrond = d;
                continue;
            }
            auto& g = m_grondVerschilt;
            g[GDeur] |= DiffersAtTwoDecimals(d->Deurbreedte(), eersteGrond->Deurbreedte());
            // The ground floor has no fields of its own for these: its definition keeps the
            // stairwell floor area in OppBovenBordes and the exit door width in Trapbreedte.
            // SchrijfGrondGetal uses the same mapping, so reading and writing must stay in step.
            g[GVloer] |= DiffersAtTwoDecimals(d->OppBovenBordes(), eersteGrond->OppBovenBordes());
            g[GUitgang] |= DiffersAtTwoDecimals(d->Trapbreedte(), eersteGrond->Trapbreedte());
            g[GScheiding] |= d->ScheidingsType() != eersteGrond->ScheidingsType();
            g[GEnkeleDeur] |= d->EnkeleDeur() != eersteGrond->EnkeleDeur();
            g[GOpeningshoek] |= d->Openingshoek() != eersteGrond->Openingshoek();
            g[GEnkeleDeurUitgang] |=
                t.EnkeleDeurUitgang() != eersteGrond->Trappenhuis().EnkeleDeurUitgang();
            g[GOpeningshoekUitgang] |=
                t.OpeningshoekUitgang() != eersteGrond->Trappenhuis().OpeningshoekUitgang();
        }
    }

    // From here the inputs change through code. Without the flag, showing the first cell's value
    // could write it to the whole selection.
    m_vullen = true;
    if (eersteTrappenhuis && (m_soort.OneColumn || m_soort.SeveralColumns)) {
        // Index -1 leaves no item chosen when the stairwells differ. The Kies methods ignore a
        // negative index, so this blank state is never stored.
        m_rdgrpBouwbKolomAB->SetItemIndex(kolomVerschilt ? -1 : eersteTrappenhuis->BBKolomAB());
        m_rdgrpHoogteVerschilTrap->SetItemIndex(
            hoogteVerschilt ? -1 : eersteTrappenhuis->HoogteVerschilTrap());
        m_rdgrpToetsMaxOntTijd->SetItemIndex(tijdVerschilt ? -1
                                                           : eersteTrappenhuis->ToetsMaxOntrTijd());
        // A name is shown for a single column. In other cases the old text stays, but
        // UpdateBuildingPanel disables the input.
        if (m_soort.OneColumn)
            ToonTekst(m_edtstrTraphNaam, QString::fromStdString(eersteTrappenhuis->Naam()));
    }
    if (eersteBoven) {
        const auto& v = m_verdiepingVerschilt;
        // A number that differs between the cells is shown blank. Take two floors with door widths
        // 0.90 and 1.10: the input stays empty, and since an empty text writes nothing, both
        // widths are kept until the user types a new one.
        ToonGetal(m_edtdblDeurbr, eersteBoven->Deurbreedte(), v[VDeur]);
        ToonGetal(m_edtdblOppBBordes, eersteBoven->OppBovenBordes(), v[VBoven]);
        ToonGetal(m_edtdblOppMBordes, eersteBoven->OppMiddenBordes(), v[VMidden]);
        ToonGetal(m_edtdblTrapBr, eersteBoven->Trapbreedte(), v[VTrap]);
        ToonGetal(m_edtdblAantrede, eersteBoven->Aantrede(), v[VAantrede]);
        ToonGetal(m_edtintAantTraptreden, eersteBoven->AantalTreden(), v[VTreden]);
        m_rdgrpScheidingsType->SetItemIndex(v[VScheiding] ? -1 : eersteBoven->ScheidingsType());
        // Three outcomes: -1 if the cells differ, 0 (Ja) for a nonzero stored value and 1 (Nee)
        // for zero.
        m_rdgrpBijeenkomstFunctie->SetItemIndex(v[VBijeenkomst]                     ? -1
                                                : eersteBoven->BijeenkomstFunctie() ? 0
                                                                                    : 1);
        m_rdgrpEnkeleDubbeleDeurVerd->SetItemIndex(v[VEnkeleDeur] ? -1 : eersteBoven->EnkeleDeur());
        m_rdgrpOpeningshoekVerd->SetItemIndex(v[VOpeningshoek] ? -1 : eersteBoven->Openingshoek());
        // A floor name belongs to the whole floor, so it is filled in when one complete row is
        // selected; the grid row is first translated to a floor number.
        if (m_soort.OneFloorRow)
            ToonTekst(m_edtstrNaamVerd, QString::fromStdString(project->Gebouw().Verdiepingsnaam(
                                            teksten.VerdiepingVanRij(eersteBovenRij))));
    }
    if (eersteGrond) {
        const auto& g = m_grondVerschilt;
        const TTrappenhuisDefinitie& t = eersteGrond->Trappenhuis();
        ToonGetal(m_edtdblDeurbreedteBG, eersteGrond->Deurbreedte(), g[GDeur]);
        ToonGetal(m_edtdblOppVloerTr, eersteGrond->OppBovenBordes(), g[GVloer]);
        ToonGetal(m_edtdblDeurbrUitgangBG, eersteGrond->Trapbreedte(), g[GUitgang]);
        m_rdgrpScheidingstypeBG->SetItemIndex(g[GScheiding] ? -1 : eersteGrond->ScheidingsType());
        m_rdgrpEnkeleDubbeleDeurBG->SetItemIndex(g[GEnkeleDeur] ? -1 : eersteGrond->EnkeleDeur());
        m_rdgrpOpeningshoekBG->SetItemIndex(g[GOpeningshoek] ? -1 : eersteGrond->Openingshoek());
        m_rdgrpEnkeleDubbeleDeurUitgangBG->SetItemIndex(
            g[GEnkeleDeurUitgang] ? -1 : t.EnkeleDeurUitgang());
        m_rdgrpOpeningshoekUitgangBG->SetItemIndex(
            g[GOpeningshoekUitgang] ? -1 : t.OpeningshoekUitgang());
        // The ground floor is floor number 0 in the list of floor names.
        if (m_soort.WholeGroundRow)
            ToonTekst(m_edtstrNaamBG, QString::fromStdString(project->Gebouw().Verdiepingsnaam(0)));
    }
    // Released before UpdateBuildingPanel is called, because that method sets and clears the flag
    // itself.
    m_vullen = false;
    UpdateBuildingPanel();
}

// Opens, closes and colours the frames according to the confirmed state, the calculation method
// and the selection in m_soort. It does not read the cell values again, so after a change of
// selection SelectieAfhandelen has to come first.
void TGebouwdefinitiePanel::UpdateBuildingPanel() {
    TProject* project = m_grid.Project();
    const bool bevestigd = project && project->Bevestigd();
    // Before confirmation the counts can be typed and Bevestigen is available; afterwards both are
    // locked and Wijzigen takes over.
    if (!bevestigd) {
        m_grpTrappenhuis->hide();
        m_grpVerdieping->hide();
        m_grpBeganeGrond->hide();
        ZetActief(m_edtintAantTrappenhuizen, true);
        ZetActief(m_edtintAantBouwlagen, true);
        ZetActief(m_rdgrpBijeenkomstFunctie, true);
        m_btnBevestigen->setEnabled(true);
        m_btnWijzigen->setEnabled(false);
        m_lblWaarschuwingWijzigen->show();
        Herschik();
        return;
    }
    const TGebouw& gebouw = project->Gebouw();
    // The calculation method decides which inputs matter. Under Nen6089 the column A/B choice is
    // open; otherwise the height difference, the assembly function, the door type, the opening
    // angle and the tread width are.
    const bool methode0 = project->Projectgegevens().RekenMethode() == rekenmethode::Nen6089;
    const bool methode1 = !methode0;

    // The flag goes back to false without regard to its earlier value, so this method must not be
    // called in the middle of another fill.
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
    // Runs after the warning is hidden and the frames are shown, since the heights now follow the
    // confirmed layout.
    Herschik();

    // Stairwell level.
    const bool kolommen = m_soort.OneColumn || m_soort.SeveralColumns;
    // Disabling the frame also disables its inputs, whatever the calls to ZetActief below set for
    // them.
    m_grpTrappenhuis->setEnabled(kolommen);
    ZetActief(m_rdgrpBouwbKolomAB, methode0);
    ZetActief(m_rdgrpHoogteVerschilTrap, methode1);
    ZetActief(m_edtstrTraphNaam, m_soort.OneColumn);
    const QColor keuzeKleur = m_soort.SeveralColumns ? MeerdereCellenTekst() : QColor();
    for (TVexaRadioGroup* groep :
         {m_rdgrpBouwbKolomAB, m_rdgrpHoogteVerschilTrap, m_rdgrpToetsMaxOntTijd})
        groep->SetTekstKleur(keuzeKleur);

    // Floor level.
    const bool verdieping = m_soort.OneFloorRow || m_soort.OneFloorCell ||
                            m_soort.SeveralFloorCells || m_soort.SeveralFloorRows || kolommen;
    m_grpVerdieping->setEnabled(verdieping);
    for (QWidget* invoer :
         {static_cast<QWidget*>(m_rdgrpBijeenkomstFunctie),
          static_cast<QWidget*>(m_rdgrpEnkeleDubbeleDeurVerd),
          static_cast<QWidget*>(m_rdgrpOpeningshoekVerd), static_cast<QWidget*>(m_edtdblAantrede)})
        ZetActief(invoer, methode1);
    ZetActief(m_edtstrNaamVerd, m_soort.OneFloorRow);
    // Colours are left alone while an input is invalid. Just a single floor cell gets the normal
    // look; every other selection gets the colours for several cells.
    if (ValidateInputs())
        KleurVerdieping(m_soort.OneFloorCell);

    // Ground-floor level.
    const bool grond =
        m_soort.WholeGroundRow || m_soort.OneGroundCell || m_soort.SeveralGroundCells;
    // Set before ValidateInputs is called below, because that method skips the ground-floor inputs
    // if their frame is disabled.
    m_grpBeganeGrond->setEnabled(grond);
    if (!grond)
        return;
    for (QWidget* invoer : {m_rdgrpEnkeleDubbeleDeurBG, m_rdgrpOpeningshoekBG,
                            m_rdgrpEnkeleDubbeleDeurUitgangBG, m_rdgrpOpeningshoekUitgangBG})
        ZetActief(invoer, methode1);
    ZetActief(m_edtstrNaamBG, m_soort.WholeGroundRow);
    if (!ValidateInputs())
        return;
    KleurGrond(m_soort.OneGroundCell);
}

// Gives the floor inputs the look for one cell or for several. For one cell the background comes
// from the palette; an empty QColor serves as the marker for that case.
void TGebouwdefinitiePanel::KleurVerdieping(bool eenCel) {
    const QColor achtergrond = eenCel ? QColor() : Aqua();
    for (TValidateEdit* veld : VerdiepingGetallen())
        veld->SetNormaleAchtergrond(achtergrond.isValid() ? achtergrond
                                                          : palette().color(QPalette::Base));
    for (TVexaRadioGroup* groep : VerdiepingKeuzes())
        groep->SetTekstKleur(eenCel ? QColor() : MeerdereCellenTekst());
}

void TGebouwdefinitiePanel::KleurGrond(bool eenCel) {
    const QColor achtergrond = eenCel ? palette().color(QPalette::Base) : Aqua();
    for (TValidateEdit* veld : GrondGetallen())
        veld->SetNormaleAchtergrond(achtergrond);
    for (TVexaRadioGroup* groep : GrondKeuzes())
        groep->SetTekstKleur(eenCel ? QColor() : MeerdereCellenTekst());
}

// ---- Validation and colouring ----

bool TGebouwdefinitiePanel::InvoerIsGeldig(TValidateEdit* veld) const {
    // Three ways to be accepted: empty, not changed by the user, or a valid text. The second keeps
    // a loaded value outside the limits from blocking the panel: a stored width of 0.00 under a
    // minimum of 0.1 is refused only after the user has edited it.
    return veld->text().isEmpty() || !veld->IsGewijzigd() || veld->IsValidText(veld->text());
}

// Checks the counts in every state, and the floor and ground-floor inputs just when their frame is
// in use. It changes nothing itself. isHidden looks at the frame's own state, so the check also
// works while the panel as a whole is not on screen.
bool TGebouwdefinitiePanel::ValidateInputs() {
    for (TValidateEdit* veld : {static_cast<TValidateEdit*>(m_edtintAantTrappenhuizen),
                                static_cast<TValidateEdit*>(m_edtintAantBouwlagen)})
        if (!InvoerIsGeldig(veld))
            return false;
    if (m_grpVerdieping->isEnabled() && !m_grpVerdieping->isHidden())
        for (TValidateEdit* veld : VerdiepingGetallen())
            if (!InvoerIsGeldig(veld))
                return false;
    if (m_grpBeganeGrond->isEnabled() && !m_grpBeganeGrond->isHidden())
        for (TValidateEdit* veld : GrondGetallen())
            if (!InvoerIsGeldig(veld))
                return false;
    return true;
}

// Gives invalid inputs the error background and the error text as tooltip. It is stricter than
// InvoerIsGeldig because it ignores the changed flag, so a loaded value outside the limits is
// marked too. It adds marks but does not remove them.
void TGebouwdefinitiePanel::MarkeerOngeldig() {
    std::vector<TValidateEdit*> velden{m_edtintAantTrappenhuizen, m_edtintAantBouwlagen};
    if (m_grpVerdieping->isEnabled() && !m_grpVerdieping->isHidden())
        for (TValidateEdit* veld : VerdiepingGetallen())
            velden.push_back(veld);
    if (m_grpBeganeGrond->isEnabled() && !m_grpBeganeGrond->isHidden())
        for (TValidateEdit* veld : GrondGetallen())
            velden.push_back(veld);
    for (TValidateEdit* veld : velden)
        if (!veld->text().isEmpty() && !veld->IsValidText(veld->text())) {
            // Validate runs before the colour and the error text are used, so FoutTekst is read
            // after the check of the current text.
            veld->Validate();
            veld->SetAchtergrond(ComponentVisualizer().FoutAchtergrond);
            veld->setToolTip(veld->FoutTekst());
        }
}

// Marks the invalid inputs and moves the focus to the first one that InvoerIsGeldig refuses, in
// the order counts, floor, ground floor. A loaded value that was never edited can thus be marked
// without drawing the focus.
void TGebouwdefinitiePanel::ToonGeweigerdeInvoer() {
    MarkeerOngeldig();
    std::vector<TValidateEdit*> velden{m_edtintAantTrappenhuizen, m_edtintAantBouwlagen};
    for (TValidateEdit* veld : VerdiepingGetallen())
        velden.push_back(veld);
    for (TValidateEdit* veld : GrondGetallen())
        velden.push_back(veld);
    // isVisibleTo tests visibility relative to the panel, so inputs in hidden frames are skipped
    // even when the panel itself is not on screen.
    for (TValidateEdit* veld : velden)
        if (veld->isEnabled() && veld->isVisibleTo(this) && !InvoerIsGeldig(veld)) {
            veld->setFocus();
            return;
        }
}

// Restores the colours that fit the selection when an input is entered, provided that no input is
// invalid. It relies on the m_soort of the last SelectieAfhandelen.
void TGebouwdefinitiePanel::BijBinnenkomen() {
    if (!ValidateInputs())
        return;
    if (m_soort.OneFloorCell)
        KleurVerdieping(true);
    else if (m_soort.SeveralFloorCells || m_soort.SeveralFloorRows || m_soort.OneColumn ||
             m_soort.SeveralColumns || m_soort.OneFloorRow)
        KleurVerdieping(false);
    if (m_soort.SeveralGroundCells || m_soort.WholeGroundRow)
        KleurGrond(m_soort.OneGroundCell);
}

// On leaving an input with several cells selected, blanks the values that still differ and
// restores the colour for several cells. It does nothing while any input in use is invalid, so the
// rejected text stays for the user to correct.
void TGebouwdefinitiePanel::BijVerlaten() {
    if (!ValidateInputs())
        return;
    m_vullen = true;
    const bool meerdereVerdiepingen =
        (m_soort.SeveralFloorCells || m_soort.SeveralFloorRows || m_soort.OneColumn ||
         m_soort.SeveralColumns || m_soort.OneFloorRow) &&
        !m_soort.OneFloorCell;
    if (meerdereVerdiepingen) {
        const std::vector<TValidateEdit*> velden = VerdiepingGetallen();
        // Runs parallel to VerdiepingGetallen. The loop goes by the number of inputs, so an input
        // added there without an entry here would index past the end of the array.
        const std::array<Verdiepingwaarde, 6> waarden{VDeur, VBoven,    VMidden,
                                                      VTrap, VAantrede, VTreden};
        for (size_t i = 0; i < velden.size(); ++i) {
            // Both conditions are needed. The difference flags date from the last time the
            // selection was read and are not updated by the panel's own writes, so without the
            // changed flag a value just typed for all cells would be wiped.
            if (!velden[i]->IsGewijzigd() && m_verdiepingVerschilt[waarden[i]]) {
                MaakLeeg(velden[i]);
            }
            velden[i]->SetNormaleAchtergrond(Aqua());
        }
    }
    if ((m_soort.SeveralGroundCells || m_soort.WholeGroundRow) && !m_soort.OneGroundCell) {
        const std::vector<TValidateEdit*> velden = GrondGetallen();
        // The same pairing for the ground floor: exit door width, floor area, then door width, as
        // in GrondGetallen.
        const std::array<Grondwaarde, 3> waarden{GUitgang, GVloer, GDeur};
        for (size_t i = 0; i < velden.size(); ++i) {
            if (!velden[i]->IsGewijzigd() && m_grondVerschilt[waarden[i]]) {
                MaakLeeg(velden[i]);
            }
            velden[i]->SetNormaleAchtergrond(Aqua());
        }
    }
    m_vullen = false;
}

// Performs the steps of leaving an input on request, without a signal from the input itself.
// Marking comes first because BijVerlaten stops at an invalid input without showing it.
void TGebouwdefinitiePanel::VerlaatInvoer() {
    MarkeerOngeldig();
    BijVerlaten();
}

bool TGebouwdefinitiePanel::eventFilter(QObject* object, QEvent* event) {
    // Leave means that the mouse pointer left the input; the focus may still be there. The event
    // is not consumed, so the input handles it as usual.
    if (event->type() == QEvent::Leave)
        MarkeerOngeldig();
    return QWidget::eventFilter(object, event);
}

// Covers the pointer leaving the panel as a whole, in addition to the filter on the separate
// inputs.
void TGebouwdefinitiePanel::leaveEvent(QEvent* event) {
    MarkeerOngeldig();
    QWidget::leaveEvent(event);
}

// ---- Writing ----

bool TGebouwdefinitiePanel::MagSchrijven() const {
    // The common gate of the write methods. It refuses while the panel fills itself, while a
    // selection is being dragged, and without a confirmed project. Callers rely on this:
    // SchrijfNamen uses the project pointer after it without a further test.
    const TProject* project = m_grid.Project();
    return !m_vullen && !m_grid.MouseDownOnGrid() && project && project->Bevestigd();
}

// Gives the description of an edit and the position of the input in the table. The position feeds
// the number that NaSchrijven sends, so every input needs its own row. An input that is not listed
// gets the general text and number 24, the length of the table.
std::pair<QString, int> TGebouwdefinitiePanel::Stap(const QWidget* invoer) const {
    const std::pair<const QWidget*, const char*> namen[] = {
        {m_edtstrTraphNaam, "Naam trappenhuis"},
        {m_rdgrpBouwbKolomAB, "NEN 6089 bijlage E kolom"},
        {m_rdgrpHoogteVerschilTrap, "Hoogteverschil trap"},
        {m_rdgrpToetsMaxOntTijd, "Toets max. ontruimingstijd"},
        {m_edtstrNaamVerd, "Naam verdieping"},
        {m_rdgrpBijeenkomstFunctie, "Bijeenkomstfunctie"},
        {m_edtdblDeurbr, "Deurbreedte"},
        {m_rdgrpEnkeleDubbeleDeurVerd, "Enkele / dubbele deur"},
        {m_rdgrpOpeningshoekVerd, "Openingshoek"},
        {m_edtdblOppBBordes, "Oppervlakte bovenbordes"},
        {m_edtdblOppMBordes, "Oppervlakte middenbordes"},
        {m_edtdblTrapBr, "Trapbreedte"},
        {m_edtdblAantrede, "Trapbreedte met aantrede"},
        {m_edtintAantTraptreden, "Aantal traptreden"},
        {m_rdgrpScheidingsType, "Scheidingstype"},
        {m_edtstrNaamBG, "Naam begane grond"},
        {m_edtdblDeurbreedteBG, "Deurbreedte begane grond"},
        {m_rdgrpEnkeleDubbeleDeurBG, "Enkele / dubbele deur begane grond"},
        {m_rdgrpOpeningshoekBG, "Openingshoek begane grond"},
        {m_edtdblOppVloerTr, "Oppervlakte vloer trappenhuis"},
        {m_edtdblDeurbrUitgangBG, "Deurbreedte uitgang"},
        {m_rdgrpEnkeleDubbeleDeurUitgangBG, "Enkele / dubbele deur uitgang"},
        {m_rdgrpOpeningshoekUitgangBG, "Openingshoek deur uitgang"},
        {m_rdgrpScheidingstypeBG, "Scheidingstype begane grond"},
    };
    int nummer = 0;
    for (const auto& [veld, naam] : namen) {
        if (veld == invoer)
            return {QStringLiteral("%1 wijzigen").arg(QString::fromUtf8(naam)), nummer};
        ++nummer;
    }
    return {QStringLiteral("Gebouwdefinitie wijzigen"), nummer};
}

void TGebouwdefinitiePanel::NaSchrijven(const QWidget* invoer) {
    // Typing into one field is one step; a choice is a step of its own.
    const auto [naam, nummer] = Stap(invoer);
    // The door width of a floor is entry 6, so its edits carry number 106 each time, which ties
    // successive keystrokes together. Radio groups are not validating inputs and send -1. Names
    // are typed and numbered as well.
    const bool getypt = qobject_cast<const TValidateEdit*>(invoer) != nullptr;
    emit Bewerkt(naam, TWijziging::Definities, getypt ? 100 + nummer : -1);
}

// Keeps the panel in step with changes made elsewhere in the document. Call it once per document:
// a second call would add a second connection and handle each change twice.
void TGebouwdefinitiePanel::Volg(TProjectDocument& document) {
    connect(&document, &TProjectDocument::Gewijzigd, this,
            [this](TWijzigingen soort, const QObject* bron) {
                constexpr TWijzigingen Getoond = TWijziging::Projectgegevens |
                                                 TWijziging::Definities | TWijziging::Indeling;
                // Changes from the panel itself are skipped. Reloading then would replace the text
                // the user is still typing and clear its changed flag.
                if (bron == this || !(soort & Getoond))
                    return;
                // The cell values are reloaded only in the grid view for the building definition;
                // in other views just the state of the frames is refreshed.
                if (m_grid.Weergave() == TGridWeergave::Gebouwdefinitie)
                    SelectieAfhandelen();
                else
                    UpdateBuildingPanel();
            });
}

// Writes one floor number to every selected cell above the ground floor. An empty, unchanged or
// invalid text writes nothing, so the model keeps its last valid value: with a minimum of 0.1, the
// text 0 is ignored and 0.9 is stored.
void TGebouwdefinitiePanel::SchrijfVerdiepingGetal(TValidateEdit* veld) {
    if (!MagSchrijven() || veld->text().isEmpty() || !veld->IsGewijzigd() ||
        !veld->IsValidText(veld->text()))
        return;
    const TTrapVerdTeksten& teksten = m_grid.Teksten();
    auto* reeel = qobject_cast<TVexaDoubleEdit*>(veld);
    // For the tread count the cast gives null and the 0.0 is not used; for the real inputs the
    // same holds for treden. The branch chosen in the loop picks the right one.
    const double waarde = reeel ? reeel->GetValue() : 0.0;
    const std::int32_t treden =
        veld == m_edtintAantTraptreden ? m_edtintAantTraptreden->GetValue() : 0;
    for (const auto& [kolom, rij] : Bovencellen()) {
        TTrapVerdDefinitie* d = teksten.FloorDefinitionOfCell(kolom, rij);
        if (!d)
            continue;
        if (veld == m_edtdblDeurbr)
            d->SetDeurbreedte(waarde);
        else if (veld == m_edtdblOppBBordes)
            d->SetOppBovenBordes(waarde);
        else if (veld == m_edtdblOppMBordes)
            d->SetOppMiddenBordes(waarde);
        else if (veld == m_edtdblTrapBr)
            d->SetTrapbreedte(waarde);
        else if (veld == m_edtdblAantrede)
            d->SetAantrede(waarde);
        else if (veld == m_edtintAantTraptreden)
            d->SetAantalTreden(treden);
    }
    // Reported once after the loop, so an edit over many cells counts as one change.
    NaSchrijven(veld);
}

void TGebouwdefinitiePanel::SchrijfGrondGetal(TValidateEdit* veld) {
    if (!MagSchrijven() || veld->text().isEmpty() || !veld->IsGewijzigd() ||
        !veld->IsValidText(veld->text()))
        return;
    const TTrapVerdTeksten& teksten = m_grid.Teksten();
    // The cast is unchecked and holds because the ground-floor list contains real inputs alone.
    const double waarde = static_cast<TVexaDoubleEdit*>(veld)->GetValue();
    for (const auto& [kolom, rij] : Grondcellen()) {
        TTrapVerdDefinitie* d = teksten.FloorDefinitionOfCell(kolom, rij);
        if (!d)
            continue;
        // The inputs for the floor area and the exit door go to SetOppBovenBordes and
        // SetTrapbreedte, the fields that SelectieAfhandelen reads for the ground row.
        if (veld == m_edtdblDeurbreedteBG)
            d->SetDeurbreedte(waarde);
        else if (veld == m_edtdblOppVloerTr)
            d->SetOppBovenBordes(waarde);
        else if (veld == m_edtdblDeurbrUitgangBG)
            d->SetTrapbreedte(waarde);
    }
    NaSchrijven(veld);
}

// Stores a choice in every selected upper cell. A negative index means that no item is chosen, as
// after loading cells that differ, and is not an answer to store.
void TGebouwdefinitiePanel::KiesVerdieping(TVexaRadioGroup* groep, int index) {
    if (!MagSchrijven() || index < 0)
        return;
    const auto waarde = static_cast<std::uint8_t>(index);
    for (const auto& [kolom, rij] : Bovencellen()) {
        TTrapVerdDefinitie* d = m_grid.Teksten().FloorDefinitionOfCell(kolom, rij);
        if (!d)
            continue;
        // Turns the item position into the stored value: Ja (0) becomes 1 and Nee (1) becomes 0.
        if (groep == m_rdgrpBijeenkomstFunctie)
            d->SetBijeenkomstFunctie(index == 0 ? 1 : 0);
        else if (groep == m_rdgrpEnkeleDubbeleDeurVerd)
            d->SetEnkeleDeur(waarde);
        else if (groep == m_rdgrpOpeningshoekVerd)
            d->SetOpeningshoek(waarde);
        else if (groep == m_rdgrpScheidingsType && d->ScheidingsType() != waarde)
            d->SetScheidingsType(waarde);
    }
    NaSchrijven(groep);
}

// Stores a ground-floor choice. The door and separation choices go to the definition of the cell,
// but the two exit door choices go to its stairwell, where they hold for the whole column.
void TGebouwdefinitiePanel::KiesGrond(TVexaRadioGroup* groep, int index) {
    if (!MagSchrijven() || index < 0)
        return;
    const auto waarde = static_cast<std::uint8_t>(index);
    for (const auto& [kolom, rij] : Grondcellen()) {
        TTrapVerdDefinitie* d = m_grid.Teksten().FloorDefinitionOfCell(kolom, rij);
        if (!d)
            continue;
        if (groep == m_rdgrpEnkeleDubbeleDeurBG)
            d->SetEnkeleDeur(waarde);
        else if (groep == m_rdgrpOpeningshoekBG)
            d->SetOpeningshoek(waarde);
        else if (groep == m_rdgrpScheidingstypeBG && d->ScheidingsType() != waarde)
            d->SetScheidingsType(waarde);
        else if (groep == m_rdgrpEnkeleDubbeleDeurUitgangBG)
            d->Trappenhuis().SetEnkeleDeurUitgang(waarde);
        else if (groep == m_rdgrpOpeningshoekUitgangBG)
            d->Trappenhuis().SetOpeningshoekUitgang(waarde);
    }
    NaSchrijven(groep);
}

void TGebouwdefinitiePanel::KiesTrappenhuis(TVexaRadioGroup* groep, int index) {
    if (!MagSchrijven() || index < 0)
        return;
    const auto waarde = static_cast<std::uint8_t>(index);
    // Stairwell values are set per column. With three floors of one column selected, the same
    // stairwell turns up three times; the set lets just the first one through.
    std::set<TTrappenhuisDefinitie*> gedaan;
    for (const TGridCel& cel : m_grid.SelectedCells()) {
        // Goes by the column of the cell, so a cell in any row will do. A column without a
        // stairwell is skipped.
        TTrappenhuisDefinitie* t = m_grid.Teksten().StairwellOfColumn(cel.Kolom);
        if (!t || !gedaan.insert(t).second)
            continue;
        if (groep == m_rdgrpBouwbKolomAB && t->BBKolomAB() != waarde)
            t->SetBBKolomAB(waarde);
        else if (groep == m_rdgrpHoogteVerschilTrap && t->HoogteVerschilTrap() != waarde)
            t->SetHoogteVerschilTrap(waarde);
        else if (groep == m_rdgrpToetsMaxOntTijd && t->ToetsMaxOntrTijd() != waarde)
            t->SetToetsMaxOntrTijd(waarde);
    }
    NaSchrijven(groep);
}

// Writes the three names, each to a different owner: the stairwell, the floors of the building or
// floor 0. There is no test for an empty text as there is for numbers, so clearing the input
// clears the name.
void TGebouwdefinitiePanel::SchrijfNamen(TVexaStringEdit* veld) {
    if (!MagSchrijven() || !veld->IsGewijzigd())
        return;
    const std::string naam = veld->text().toStdString();
    TGebouw& gebouw = m_grid.Project()->Gebouw();
    const TTrapVerdTeksten& teksten = m_grid.Teksten();
    if (veld == m_edtstrTraphNaam) {
        // The first selected cell decides which stairwell is renamed. That is sufficient because
        // the input is enabled only when one column is selected.
        const std::vector<TGridCel> cellen = m_grid.SelectedCells();
        if (cellen.empty())
            return;
        if (TTrappenhuisDefinitie* t = teksten.StairwellOfColumn(cellen.front().Kolom))
            t->SetNaam(naam);
    } else if (veld == m_edtstrNaamVerd) {
        // A name belongs to a floor, not to a cell, so a row across several stairwells is written
        // once. The test above 0 keeps the ground floor out; it has its own input.
        std::set<int> verdiepingen;
        for (const auto& [kolom, rij] : Bovencellen())
            if (const int verdieping = teksten.VerdiepingVanRij(rij);
                verdieping > 0 && verdiepingen.insert(verdieping).second)
                gebouw.SetVerdiepingsnaam(verdieping, naam);
    } else if (veld == m_edtstrNaamBG) {
        // Without a selected ground cell nothing is written and no change is reported.
        if (Grondcellen().empty())
            return;
        gebouw.SetVerdiepingsnaam(0, naam);
    }
    NaSchrijven(veld);
}

// Checks the two counts and passes them on. The building is not created here: the receiver of
// BevestigenGekozen has to do that. It runs only before confirmation, the opposite of the
// condition in MagSchrijven.
void TGebouwdefinitiePanel::Bevestig() {
    TProject* project = m_grid.Project();
    if (!project || project->Bevestigd())
        return;
    bool geldig = true;
    // The loop goes on after a failure so that both counts get their mark, while geldig makes sure
    // that the focus goes to the first invalid one.
    for (TVexaIntegerEdit* veld : {m_edtintAantTrappenhuizen, m_edtintAantBouwlagen}) {
        if (!veld->Validate()) {
            veld->SetAchtergrond(ComponentVisualizer().FoutAchtergrond);
            veld->setToolTip(veld->FoutTekst());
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
