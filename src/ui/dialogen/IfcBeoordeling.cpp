/*
 * Lets the user check and correct stairwell data read from an IFC model before a project is made
 * from it. VulIn turns the reading in m_gelezen into a checklist of storeys and one sortable table
 * per stairwell. An edited cell goes through the delegate and OpWaardeGewijzigd back into
 * m_gelezen; a changed storey tick has the model read again and the view rebuilt. m_vullen is set
 * while the code itself changes items, because their itemChanged signals would otherwise pass for
 * user input. accept refuses a proposal without stairwells or with a number of floors out of
 * range.
 */
#include "ui/dialogen/IfcBeoordeling.h"

#include "model/Enums.h"
#include "model/Grenzen.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The roles start at UserRole + 1 because UserRole itself holds the storey or floor index on other
// items. They sit on the items, since sorting moves rows and a row number then says nothing about
// field or floor.
constexpr int VeldRol = Qt::UserRole + 1;      // on the value: the TIfcVeld
constexpr int VerdiepingRol = Qt::UserRole + 2; // on the value: the floor index
constexpr int VolgordeRol = Qt::UserRole + 3;   // on the status: its sort key

// The statuses in the order the review sorts them, "aangepast" (edited by the user) last.
enum class TRijStatus { Ontbreekt, Geschat, Gevonden, Aangepast };

QString StatusTekst(TRijStatus status) {
    switch (status) {
    case TRijStatus::Ontbreekt: return QStringLiteral("ontbreekt");
    case TRijStatus::Geschat: return QStringLiteral("geschat");
    case TRijStatus::Gevonden: return QStringLiteral("gevonden");
    case TRijStatus::Aangepast: return QStringLiteral("aangepast");
    }
    return {};
}

QColor StatusKleur(TRijStatus status) {
    switch (status) {
    case TRijStatus::Ontbreekt: return QColor(0xF4, 0xB6, 0xB6);
    case TRijStatus::Geschat: return QColor(0xFF, 0xE0, 0x99);
    case TRijStatus::Gevonden: return QColor(0xC6, 0xEB, 0xC0);
    case TRijStatus::Aangepast: return QColor(0xFF, 0xFF, 0xFF);
    }
    return {};
}

// Sorts by the status's order, not its text.
class TStatusItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // QTableWidget sorts with this operator. By text, aangepast would come first and ontbreekt
    // last; by the key, ontbreekt (0) leads and aangepast (3) closes the list.
    bool operator<(const QTableWidgetItem& ander) const override {
        return data(VolgordeRol).toInt() < ander.data(VolgordeRol).toInt();
    }
};

// These fields hold a position in a text table instead of a measure: the second text of Keuzes is
// stored as 1. Keuzes needs a branch for each field named here, or its list stays empty and
// LeesWaarde finds no match.
bool IsKeuze(TIfcVeld veld) {
    return veld == TIfcVeld::EnkeleDeur || veld == TIfcVeld::ScheidingsType || veld == TIfcVeld::Openingshoek;
}

QStringList Keuzes(TIfcVeld veld) {
    QStringList uit;
    const auto voeg = [&](const auto& tabel) {
        for (const char* tekst : tabel)
            uit << QString::fromUtf8(tekst);
    };
    if (veld == TIfcVeld::EnkeleDeur)
        voeg(EnkeleDeurTeksten);
    else if (veld == TIfcVeld::ScheidingsType)
        voeg(ScheidingsTypeTeksten);
    else if (veld == TIfcVeld::Openingshoek)
        voeg(OpeningshoekTeksten);
    return uit;
}

// The range the building definition accepts for a value.
std::pair<double, double> Bereik(TIfcVeld veld) {
    using namespace verdiepingwaarden;
    // Choice fields fall to the default, whose range goes unused because createEditor returns a
    // combo box for them first. A new numeric field needs its own case, or only 0 would be
    // accepted.
    switch (veld) {
    case TIfcVeld::Deurbreedte: return {Deurbreedte.Minimum, Deurbreedte.Maximum};
    case TIfcVeld::Trapbreedte: return {Trapbreedte.Minimum, Trapbreedte.Maximum};
    case TIfcVeld::Aantrede: return {Aantrede.Minimum, Aantrede.Maximum};
    case TIfcVeld::OppBovenBordes: return {OppBovenBordes.Minimum, OppBovenBordes.Maximum};
    case TIfcVeld::OppMiddenBordes: return {OppMiddenBordes.Minimum, OppMiddenBordes.Maximum};
    case TIfcVeld::AantalTreden: return {AantalTreden.Minimum, AantalTreden.Maximum};
    default: return {0.0, 0.0};
    }
}

// A choice list for the enumerations, a checked number for the rest.
class TWaardeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The field comes from the cell itself through VeldRol, so the right editor opens whatever the
    // sort order. AantalTreden takes whole numbers, the other measures the shared number of
    // decimals, with a comma as the Dutch locale writes it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const auto veld = static_cast<TIfcVeld>(index.data(VeldRol).toInt());
        if (IsKeuze(veld)) {
            auto* keuze = new QComboBox(parent);
            keuze->addItems(Keuzes(veld));
            return keuze;
        }
        auto* invoer = new QLineEdit(parent);
        const auto [min, max] = Bereik(veld);
        auto* controle = new QDoubleValidator(min, max, veld == TIfcVeld::AantalTreden ? 0 : verdiepingwaarden::Decimalen, invoer);
        controle->setNotation(QDoubleValidator::StandardNotation);
        controle->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
        invoer->setValidator(controle);
        invoer->setToolTip(QStringLiteral("Van %1 tot %2").arg(QString::number(min).replace(QLatin1Char('.'), QLatin1Char(',')),
                                                               QString::number(max).replace(QLatin1Char('.'), QLatin1Char(','))));
        return invoer;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* keuze = qobject_cast<QComboBox*>(editor))
            keuze->setCurrentText(index.data().toString());
        else if (auto* invoer = qobject_cast<QLineEdit*>(editor))
            invoer->setText(index.data().toString());
    }
    // Writing to the model makes the table emit itemChanged, which carries the value on to
    // OpWaardeGewijzigd. An unchanged text gives no signal, so opening and closing an editor does
    // not mark the row as edited.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* keuze = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, keuze->currentText());
        } else if (auto* invoer = qobject_cast<QLineEdit*>(editor)) {
            // Only a value within the range is taken; anything else keeps the old one.
            if (invoer->hasAcceptableInput())
                model->setData(index, invoer->text());
        }
    }
};

double LeesWaarde(TIfcVeld veld, const QString& tekst, bool& goed) {
    if (IsKeuze(veld)) {
        const qsizetype plek = Keuzes(veld).indexOf(tekst);
        goed = plek >= 0;
        return static_cast<double>(plek);
    }
    QString t = tekst;
    return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&goed);
}

} // namespace

// The dialog works on its own copy of the reading, so edits leave the caller's object alone.
// herlees may be empty; the storey ticks then change nothing in the proposal.
TIfcBeoordeling::TIfcBeoordeling(const TIfcGelezen& gelezen, THerlees herlees, QWidget* parent)
    : QDialog(parent), m_gelezen(gelezen), m_herlees(std::move(herlees)) {
    setWindowTitle(QStringLiteral("Importeren uit IFC"));
    auto* indeling = new QVBoxLayout(this);
    m_kop = new QLabel(this);
    m_kop->setWordWrap(true);
    indeling->addWidget(m_kop);

    auto* boven = new QFormLayout;
    m_bouwlagen = new QListWidget(this);
    m_bouwlagen->setToolTip(QStringLiteral("Vink de bouwlagen aan die verdiepingen zijn; de laagste is de begane grond."));
    m_bouwlagen->setMaximumHeight(140);
    boven->addRow(QStringLiteral("Verdiepingen:"), m_bouwlagen);
    m_methode = new QComboBox(this);
    for (const char* tekst : RekenMethodeTeksten)
        m_methode->addItem(QString::fromUtf8(tekst));
    // Set here and not in VulIn, so the user's choice survives a reread. The index is the method
    // number that RekenMethode returns, so the entries must keep the order of RekenMethodeTeksten.
    m_methode->setCurrentIndex(rekenmethode::Bbl);
    boven->addRow(QStringLiteral("Rekenmethode:"), m_methode);
    indeling->addLayout(boven);

    m_trappenhuizen = new QTabWidget(this);
    indeling->addWidget(m_trappenhuizen, 1);
    auto* uitleg = new QLabel(
        QStringLiteral("Rood: ontbreekt (de standaardwaarde is ingevuld); oranje: geschat; groen: gevonden. "
                       "Controleer elke waarde; de scheiding, de breedte bij aantrede >= 0,17 m en het bovenbordes "
                       "staan nooit in een IFC-model."),
        this);
    uitleg->setWordWrap(true);
    indeling->addWidget(uitleg);
    m_meldingen = new QLabel(this);
    m_meldingen->setWordWrap(true);
    indeling->addWidget(m_meldingen);

    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Project maken"));
    knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &TIfcBeoordeling::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &TIfcBeoordeling::reject);
    indeling->addWidget(knoppen);
    connect(m_bouwlagen, &QListWidget::itemChanged, this, &TIfcBeoordeling::OpBouwlagenGewijzigd);
    // As large as a review wants, but never larger than the screen it opens on (1024x600
    // netbooks, scaled laptop screens); the tables scroll.
    const QScreen* scherm = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With 1024x600 available, ruimte is 1008x552 and the dialog opens at 900x552. Without a
    // screen the size is 900x640.
    const QSize ruimte = scherm ? scherm->availableGeometry().size() - QSize(16, 48) : QSize(900, 640);
    resize(std::min(900, ruimte.width()), std::min(640, ruimte.height()));
    VulIn();
}

std::uint8_t TIfcBeoordeling::RekenMethode() const { return static_cast<std::uint8_t>(m_methode->currentIndex()); }

QTableWidget* TIfcBeoordeling::Tabel(int trappenhuis) const {
    return qobject_cast<QTableWidget*>(m_trappenhuizen->widget(trappenhuis));
}

// Rebuilds what depends on m_gelezen, at the start and after a successful reread. Old items and
// tabs go first, so the tabs stand in the order of voorstel.trappenhuizen and one index serves for
// both.
void TIfcBeoordeling::VulIn() {
    m_vullen = true;
    const TIfcModel& model = m_gelezen.model;
    const TIfcVoorstel& voorstel = m_gelezen.voorstel;
    m_kop->setText(QStringLiteral("Gelezen uit %1 (%2%3). Het voorstel hieronder is een concept: controleer, "
                                  "verbeter en bevestig het.")
                       .arg(QString::fromStdString(model.bestand), QString::fromStdString(model.schema),
                            model.datum.empty() ? QString() : QStringLiteral(", ") + QString::fromStdString(model.datum)));
    m_bouwlagen->clear();
    for (size_t i = 0; i < model.bouwlagen.size(); ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("%1  (peil %2 m)")
                                             .arg(QString::fromStdString(model.bouwlagen[i].naam))
                                             .arg(QLocale(QLocale::Dutch).toString(model.bouwlagen[i].hoogte, 'f', 2)),
                                         m_bouwlagen);
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool vloer = std::find(voorstel.vloeren.begin(), voorstel.vloeren.end(), static_cast<int>(i)) != voorstel.vloeren.end();
        item->setCheckState(vloer ? Qt::Checked : Qt::Unchecked);
    }
    // removeTab takes the page out of the tab widget but does not delete it; without the delete,
    // each reread would leave the old tables in memory.
    while (m_trappenhuizen->count() > 0) {
        QWidget* oud = m_trappenhuizen->widget(0);
        m_trappenhuizen->removeTab(0);
        delete oud;
    }
    for (size_t t = 0; t < voorstel.trappenhuizen.size(); ++t) {
        const TIfcVoorstelTrappenhuis& th = voorstel.trappenhuizen[t];
        auto* tabel = new QTableWidget(0, AantalKolommen, m_trappenhuizen);
        tabel->setHorizontalHeaderLabels({QStringLiteral("Verdieping"), QStringLiteral("Gegeven"), QStringLiteral("Waarde"),
                                          QStringLiteral("Status"), QStringLiteral("Bron"), QStringLiteral("Toelichting")});
        tabel->setItemDelegateForColumn(KolWaarde, new TWaardeDelegate(tabel));
        tabel->verticalHeader()->hide();
        tabel->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
        for (size_t f = 0; f < th.verdiepingen.size(); ++f) {
            const TIfcVoorstelVerdieping& v = th.verdiepingen[f];
            for (int veld = 0; veld < AantalIfcVelden; ++veld) {
                const auto soort = static_cast<TIfcVeld>(veld);
                // IfcVeldGeldt and IfcVeldNaam are both told whether this is the first floor. A
                // field that does not apply gets no row, so row numbers and field numbers do not
                // run in step.
                if (!IfcVeldGeldt(soort, f == 0))
                    continue;
                const TIfcVoorstelWaarde& w = v.Waarde(soort);
                const int rij = tabel->rowCount();
                tabel->insertRow(rij);
                const auto vast = [&](int kolom, const QString& tekst) {
                    auto* item = new QTableWidgetItem(tekst);
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                    tabel->setItem(rij, kolom, item);
                    return item;
                };
                vast(KolVerdieping, QString::fromStdString(v.naam))->setData(Qt::UserRole, static_cast<int>(f));
                vast(KolGegeven, QString::fromStdString(IfcVeldNaam(soort, f == 0)));
                auto* waarde = new QTableWidgetItem(QString::fromStdString(IfcWaardeTekst(soort, w.waarde)));
                waarde->setData(VeldRol, veld);
                waarde->setData(VerdiepingRol, static_cast<int>(f));
                tabel->setItem(rij, KolWaarde, waarde);
                // Relies on TIfcStatus numbering its states as TRijStatus does; Aangepast is set
                // by this dialog alone and must stay behind them.
                const auto status = static_cast<TRijStatus>(static_cast<int>(w.status));
                auto* statusItem = new TStatusItem(StatusTekst(status));
                statusItem->setFlags(statusItem->flags() & ~Qt::ItemIsEditable);
                statusItem->setData(VolgordeRol, static_cast<int>(status));
                tabel->setItem(rij, KolStatus, statusItem);
                vast(KolBron, QString::fromStdString(w.bron))->setToolTip(QString::fromStdString(w.bron));
                vast(KolReden, QString::fromStdString(w.reden))->setToolTip(QString::fromStdString(w.reden));
                for (int kolom = 0; kolom < AantalKolommen; ++kolom)
                    tabel->item(rij, kolom)->setBackground(StatusKleur(status));
            }
        }
        // Sorting goes on only after the last row is in. Were it on earlier, setting a status item
        // could move the row, and rij would point at another one halfway. Ascending order puts the
        // missing values on top.
        tabel->setSortingEnabled(true);
        tabel->sortByColumn(KolStatus, Qt::AscendingOrder);
        tabel->resizeColumnsToContents();
        // A long source (several flights) would push the explanation out of sight; both show
        // whole in their tooltips.
        tabel->setColumnWidth(KolBron, std::min(tabel->columnWidth(KolBron), 220));
        tabel->horizontalHeader()->setStretchLastSection(true);
        const int index = static_cast<int>(t);
        // The row is asked for when the signal comes, so it is right after any sorting. Changes in
        // other columns are ignored, as they follow from the value.
        connect(tabel, &QTableWidget::itemChanged, this, [this, index](QTableWidgetItem* item) {
            if (!m_vullen && item->column() == KolWaarde)
                OpWaardeGewijzigd(index, item->row());
        });
        m_trappenhuizen->addTab(tabel, QString::fromStdString(th.naam));
    }
    QStringList meldingen;
    for (const std::string& m : voorstel.meldingen)
        meldingen << QString::fromStdString(m);
    if (voorstel.trappenhuizen.empty())
        meldingen << QStringLiteral("Geen trappenhuis gevonden: het model heeft geen trappen (IfcStair).");
    m_meldingen->setText(meldingen.join(QLatin1Char('\n')));
    m_meldingen->setVisible(!meldingen.isEmpty());
    m_vullen = false;
}

// Takes an edited value over into the proposal and marks its row. Field and floor come from the
// roles on the value item. Text that LeesWaarde cannot read leaves the proposal and the marking as
// they were.
void TIfcBeoordeling::OpWaardeGewijzigd(int trappenhuis, int rij) {
    QTableWidget* tabel = Tabel(trappenhuis);
    QTableWidgetItem* waarde = tabel->item(rij, KolWaarde);
    const auto veld = static_cast<TIfcVeld>(waarde->data(VeldRol).toInt());
    const int verdieping = waarde->data(VerdiepingRol).toInt();
    bool goed = false;
    const double getal = LeesWaarde(veld, waarde->text(), goed);
    if (!goed)
        return;
    TIfcVoorstelWaarde& w = m_gelezen.voorstel.trappenhuizen[static_cast<size_t>(trappenhuis)]
                                .verdiepingen[static_cast<size_t>(verdieping)]
                                .Waarde(veld);
    w.waarde = getal;
    // The proposal records an edited value as Gevonden; that it was typed in shows from bron, and
    // in the table from Aangepast.
    w.status = TIfcStatus::Gevonden;
    w.bron = "ingevoerd";
    w.reden.clear();
    // Colouring the value cell below emits itemChanged for KolWaarde, which would call this method
    // again without the flag. Sorting goes off as well, because a new sort key would move the row
    // while rij still addresses it.
    m_vullen = true;
    tabel->setSortingEnabled(false);
    QTableWidgetItem* status = tabel->item(rij, KolStatus);
    status->setText(StatusTekst(TRijStatus::Aangepast));
    status->setData(VolgordeRol, static_cast<int>(TRijStatus::Aangepast));
    tabel->item(rij, KolBron)->setText(QStringLiteral("ingevoerd"));
    tabel->item(rij, KolReden)->setText(QString());
    for (int kolom = 0; kolom < AantalKolommen; ++kolom)
        tabel->item(rij, kolom)->setBackground(StatusKleur(TRijStatus::Aangepast));
    // Switching sorting on sorts at once: under the default order the edited row moves below the
    // found ones.
    tabel->setSortingEnabled(true);
    m_vullen = false;
}

// Has the model read again with the ticked storeys as floors. With nothing ticked, no callback or
// a failed reread, the current proposal stays; the result is read into a separate object so that a
// failure cannot touch m_gelezen.
void TIfcBeoordeling::OpBouwlagenGewijzigd() {
    if (m_vullen)
        return;
    QStringList namen;
    for (int i = 0; i < m_bouwlagen->count(); ++i)
        if (m_bouwlagen->item(i)->checkState() == Qt::Checked)
            namen << QString::fromStdString(m_gelezen.model.bouwlagen[static_cast<size_t>(i)].naam);
    if (namen.isEmpty())
        return;
    TIfcGelezen opnieuw;
    if (m_herlees && m_herlees(namen, opnieuw)) {
        m_gelezen = std::move(opnieuw);
        VulIn();
    }
}

// Checks the proposal in m_gelezen, not the ticks in the list. A refusal gives a warning and keeps
// the dialog open for correction. A caller that sees Accepted therefore has at least one stairwell
// and a floor count from MinVerdiepingen to MaxVerdiepingen, both included.
void TIfcBeoordeling::accept() {
    const int vloeren = static_cast<int>(m_gelezen.voorstel.vloeren.size());
    QString fout;
    if (m_gelezen.voorstel.trappenhuizen.empty())
        fout = QStringLiteral("Het model heeft geen trappen: er is geen trappenhuis om over te nemen.");
    else if (vloeren < projectgrenzen::MinVerdiepingen || vloeren > projectgrenzen::MaxVerdiepingen)
        fout = QStringLiteral("Vink %1 tot %2 bouwlagen aan als verdieping.")
                   .arg(projectgrenzen::MinVerdiepingen)
                   .arg(projectgrenzen::MaxVerdiepingen);
    if (!fout.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), fout);
        return;
    }
    QDialog::accept();
}
