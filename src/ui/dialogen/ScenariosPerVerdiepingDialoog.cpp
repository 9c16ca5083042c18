/*
 * Asks on which floors a fire may start and whether it affects the floor above or below, and
 * returns the answer as a TBrandkeuze. The widgets themselves hold the choice: Keuze reads it from
 * them, both for the preview and for the final answer. Any change runs WerkVoorbeeldBij, which
 * lists the names of the scenarios to come and blocks the OK button when there are none. The
 * building is not changed here; adding the scenarios is up to the caller of Vraag.
 */
#include "ui/dialogen/ScenariosPerVerdiepingDialoog.h"

#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the widgets first, then connects the signals and fills the preview once. `bron` is used
// here for the name in the explanation; an index out of range gives an empty name between the
// quotes.
TScenariosPerVerdiepingDialoog::TScenariosPerVerdiepingDialoog(const TGebouw& gebouw, int bron, QWidget* ouder)
    : QDialog(ouder), m_gebouw(gebouw) {
    setObjectName(QStringLiteral("dlgScenariosPerVerdieping"));
    setWindowTitle(QStringLiteral("Scenario's per verdieping"));
    auto* indeling = new QVBoxLayout(this);
    const QString bronNaam = bron >= 0 && bron < gebouw.AantalScenarios()
                                 ? QString::fromStdString(gebouw.Scenario(bron).Naam())
                                 : QString();
    auto* uitleg = new QLabel(
        QStringLiteral("Per verdieping die in brand kan staan komt er een scenario bij, met de personen "
                       "en de fasering van \"%1\". De brandverdieping is in elk trappenhuis bedreigd.")
            .arg(bronNaam));
    uitleg->setWordWrap(true);
    indeling->addWidget(uitleg);

    auto* kolommen = new QHBoxLayout;
    auto* brand = new QGroupBox(QStringLiteral("Brand mogelijk op"));
    auto* brandIndeling = new QVBoxLayout(brand);
    m_verdiepingen = new QListWidget;
    m_verdiepingen->setObjectName(QStringLiteral("lstBrandverdiepingen"));
    // From the ground floor up, the order in which the scenarios are added and listed beside;
    // the ground floor is left out at first, as a fire there rarely sets what the floors above
    // may hold.
    for (int v = 0; v < gebouw.AantalVerdiepingen(); ++v) {
        auto* item = new QListWidgetItem(QString::fromStdString(BrandVerdiepingNaam(gebouw, v)));
        // The floor number travels with the item, so Keuze does not depend on the row or the text
        // shown.
        item->setData(Qt::UserRole, v);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // A building of three floors starts with 1 and 2 checked and 0 unchecked.
        item->setCheckState(v > 0 ? Qt::Checked : Qt::Unchecked);
        m_verdiepingen->addItem(item);
    }
    brandIndeling->addWidget(m_verdiepingen);
    auto* alles = new QHBoxLayout;
    auto* allesAan = new QPushButton(QStringLiteral("&Alle"));
    auto* allesUit = new QPushButton(QStringLiteral("&Geen"));
    alles->addWidget(allesAan);
    alles->addWidget(allesUit);
    alles->addStretch(1);
    brandIndeling->addLayout(alles);
    kolommen->addWidget(brand);

    auto* rechts = new QVBoxLayout;
    auto* invloed = new QGroupBox(QStringLiteral("Invloed op de andere verdiepingen"));
    auto* invloedIndeling = new QVBoxLayout(invloed);
    m_boven = new QCheckBox(QStringLiteral("Verdieping &erboven beïnvloed"));
    m_boven->setObjectName(QStringLiteral("chkBovenBeinvloed"));
    m_boven->setChecked(true);
    m_onder = new QCheckBox(QStringLiteral("Verdieping e&ronder beïnvloed"));
    m_onder->setObjectName(QStringLiteral("chkOnderBeinvloed"));
    auto* scheiding = new QLabel(QStringLiteral("Hoe lang een beïnvloede verdieping mag wachten volgt uit "
                                                "haar scheidingstype in de gebouwdefinitie."));
    scheiding->setWordWrap(true);
    scheiding->setForegroundRole(QPalette::PlaceholderText);
    invloedIndeling->addWidget(m_boven);
    invloedIndeling->addWidget(m_onder);
    invloedIndeling->addWidget(scheiding);
    rechts->addWidget(invloed);
    auto* voorbeeld = new QGroupBox(QStringLiteral("Deze scenario's worden toegevoegd"));
    auto* voorbeeldIndeling = new QVBoxLayout(voorbeeld);
    m_voorbeeld = new QListWidget;
    m_voorbeeld->setObjectName(QStringLiteral("lstNieuweScenarios"));
    // This list just shows the result, so it takes neither selection nor focus.
    m_voorbeeld->setSelectionMode(QAbstractItemView::NoSelection);
    m_voorbeeld->setFocusPolicy(Qt::NoFocus);
    voorbeeldIndeling->addWidget(m_voorbeeld);
    rechts->addWidget(voorbeeld, 1);
    kolommen->addLayout(rechts, 1);
    indeling->addLayout(kolommen, 1);

    m_knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The new texts leave the button roles alone, so accepted and rejected still work as for OK
    // and Cancel.
    m_knoppen->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Toevoegen"));
    m_knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    indeling->addWidget(m_knoppen);
    connect(m_knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Each item that really changes emits itemChanged, so the preview may be rebuilt once per
    // floor.
    auto zetAlles = [this](Qt::CheckState stand) {
        for (int i = 0; i < m_verdiepingen->count(); ++i)
            m_verdiepingen->item(i)->setCheckState(stand);
    };
    // zetAlles is captured by value because it is a local of the constructor, while the button can
    // be clicked long after that.
    connect(allesAan, &QPushButton::clicked, this, [zetAlles] { zetAlles(Qt::Checked); });
    connect(allesUit, &QPushButton::clicked, this, [zetAlles] { zetAlles(Qt::Unchecked); });
    // Connected after the list has been filled and all widgets exist; earlier, every setCheckState
    // on a listed item could reach WerkVoorbeeldBij before m_voorbeeld and m_knoppen were there.
    connect(m_verdiepingen, &QListWidget::itemChanged, this, &TScenariosPerVerdiepingDialoog::WerkVoorbeeldBij);
    connect(m_boven, &QCheckBox::toggled, this, &TScenariosPerVerdiepingDialoog::WerkVoorbeeldBij);
    connect(m_onder, &QCheckBox::toggled, this, &TScenariosPerVerdiepingDialoog::WerkVoorbeeldBij);
    // The starting check marks were set before the signals were connected, so the first preview
    // needs its own call.
    WerkVoorbeeldBij();
    resize(560, 420);
}

// Collects the checked floors in list order, so from low to high: floors 1 and 2 checked gives {1,
// 2}. With nothing checked the list is empty, and the two influence flags are still filled in.
TBrandkeuze TScenariosPerVerdiepingDialoog::Keuze() const {
    TBrandkeuze keuze;
    for (int i = 0; i < m_verdiepingen->count(); ++i)
        if (m_verdiepingen->item(i)->checkState() == Qt::Checked)
            keuze.brandVerdiepingen.push_back(m_verdiepingen->item(i)->data(Qt::UserRole).toInt());
    keuze.bovenBeinvloed = m_boven->isChecked();
    keuze.onderBeinvloed = m_onder->isChecked();
    return keuze;
}

// Takes the names from ScenarioNamenPerVerdieping with the current choice, so the preview follows
// the same rules as that function. Refilling m_voorbeeld does not touch the floor list, so it does
// not set off another update.
void TScenariosPerVerdiepingDialoog::WerkVoorbeeldBij() {
    const TBrandkeuze keuze = Keuze();
    m_voorbeeld->clear();
    for (const std::string& naam : ScenarioNamenPerVerdieping(m_gebouw, keuze))
        m_voorbeeld->addItem(QString::fromStdString(naam));
    // Goes by the number of names rather than of checked floors: without a scenario to add, the
    // dialog can just be cancelled.
    m_knoppen->button(QDialogButtonBox::Ok)->setEnabled(m_voorbeeld->count() > 0);
}

// Runs the dialog modally. Cancel, Escape and the close box all give nullopt, which the caller can
// tell apart from a choice.
std::optional<TBrandkeuze> TScenariosPerVerdiepingDialoog::Vraag(QWidget* ouder, const TGebouw& gebouw, int bron) {
    TScenariosPerVerdiepingDialoog dialoog(gebouw, bron, ouder);
    if (dialoog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The choice is read after exec has returned; the dialog is closed by then, but it is a local
    // object and its widgets still exist.
    return dialoog.Keuze();
}
