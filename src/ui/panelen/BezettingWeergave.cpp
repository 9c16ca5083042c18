/*
 * Shows the results of an occupancy analysis: maximum occupancy and required sizes for one
 * scenario, beside or above a table of governing values over all scenarios. The caller moves the
 * widget between three states with Verberg, ToonBezig and Toon. Toon fills the tables through Vul,
 * which replaces the rows and then fixes each list's height to its content, so that the lists need
 * no scroll bars. The governing table may arrive later than the scenario's analysis and has its
 * own waiting message.
 */
#include "ui/panelen/BezettingWeergave.h"
#include "ui/panelen/Samenvattingsopmaak.h"

#include "report/BezettingTabellen.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QColor Rood(0xB0, 0x26, 0x1C);

// Below this width the two tables stand one under the other.
constexpr int BreedteNaastElkaar = 640;

// The label starts without a parent and gets one when a layout of a widget takes it in. Plain text
// makes characters such as < appear literally instead of being read as mark-up.
QLabel* Tekst(const char* naam) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(naam));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The stretching last column wraps its text and needs its width to know its height (the style
// alone measures it on one line); the other columns fit their text on one line.
class TOmloopDelegate : public QStyledItemDelegate {
public:
    explicit TOmloopDelegate(QTreeView* lijst) : QStyledItemDelegate(lijst), m_lijst(lijst) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the last column has a width set by the list rather than by its text, so only there
        // does the height depend on the section's width.
        if (index.column() != m_lijst->header()->count() - 1)
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem breedte(option);
        // The style wraps only within a valid rectangle; the height is what it measures.
        breedte.rect = QRect(0, 0, m_lijst->header()->sectionSize(index.column()), QWIDGETSIZE_MAX);
        return QStyledItemDelegate::sizeHint(breedte, index);
    }

private:
    QTreeView* m_lijst;
};

// A list as high as all its rows: the summary scrolls as a whole, never a list inside it. A
// long limiting check wraps rather than widening the narrow panel, so the rows grow when the
// panel narrows and the height follows.
class TBezettingLijst : public QTreeWidget {
public:
    TBezettingLijst() {
        setWordWrap(true);
        setUniformRowHeights(false);
        // A view doesn't take ownership of its delegate; the list passed as parent makes sure it
        // is deleted along with the list.
        setItemDelegate(new TOmloopDelegate(this));
        // A new column width can change how the last column wraps and so the row heights. The
        // height is adjusted in the next turn of the event loop, because setting it here would
        // change the geometry in the middle of a resize. With the list as context, the call lapses
        // if the list is gone by then.
        connect(header(), &QHeaderView::sectionResized, this, [this] {
            scheduleDelayedItemsLayout();
            QTimer::singleShot(0, this, [this] { PasHoogteAan(); });
        });
    }

    // Lays out the rows first, since rowHeight would otherwise give old heights. With a header of
    // 24, a frame of 1 and three rows of 18, the height becomes 24 + 2 + 54 + 2 = 82.
    void PasHoogteAan() {
        doItemsLayout();
        int inhoud = 0;
        const int aantal = topLevelItemCount();
        // A row counts for at least one line of text, also when the view reports no height for it.
        for (int i = 0; i < aantal; ++i)
            inhoud += std::max(rowHeight(indexFromItem(topLevelItem(i))), fontMetrics().height());
        // An empty list keeps room for about one line instead of shrinking to its header.
        if (aantal == 0)
            inhoud = fontMetrics().height() + 4;
        setFixedHeight(header()->sizeHint().height() + 2 * frameWidth() + inhoud + 2);
    }
};

// Numbers line up on the right from column `rechts` to `totEnMet`; the last column stretches.
QTreeWidget* Lijst(const char* naam, const QStringList& koppen, int rechts, int totEnMet) {
    auto* lijst = new TBezettingLijst;
    lijst->setObjectName(QLatin1String(naam));
    lijst->setColumnCount(static_cast<int>(koppen.size()));
    lijst->setHeaderLabels(koppen);
    for (int k = rechts; k <= totEnMet; ++k)
        lijst->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    lijst->setRootIsDecorated(false);
    lijst->setIndentation(0);
    lijst->setAlternatingRowColors(true);
    lijst->setSelectionMode(QAbstractItemView::NoSelection);
    lijst->setFocusPolicy(Qt::NoFocus);
    lijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lijst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lijst->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QHeaderView* kop = lijst->header();
    kop->setSectionsMovable(false);
    kop->setStretchLastSection(true);
    kop->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the general mode on the line before, which would otherwise set the last column
    // back to fitting its content.
    kop->setSectionResizeMode(lijst->columnCount() - 1, QHeaderView::Stretch);
    return lijst;
}

// The rows, bold for a total and red for a floor without a maximum, each cell with its whole
// text as tooltip.
void Vul(QTreeWidget* lijst, const std::vector<TBezettingRij>& rijen, int rechts, int totEnMet) {
    lijst->clear();
    QList<QTreeWidgetItem*> items;
    for (const TBezettingRij& rij : rijen) {
        auto* item = new QTreeWidgetItem(rij.cellen);
        item->setFlags(Qt::ItemIsEnabled);
        for (int k = 0; k < rij.cellen.size(); ++k) {
            item->setToolTip(k, rij.cellen[k]);
            if (k >= rechts && k <= totEnMet)
                item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
            if (rij.totaal) {
                QFont vet = item->font(k);
                vet.setBold(true);
                item->setFont(k, vet);
            }
            // Compares the whole cell text, in any column, so a change of this word in the row
            // builder also removes the red.
            if (rij.cellen[k] == QLatin1String("geen"))
                item->setForeground(k, Rood);
        }
        items.append(item);
    }
    // Adds the rows in one go, and the list becomes their owner; the next clear deletes them.
    lijst->addTopLevelItems(items);
    static_cast<TBezettingLijst*>(lijst)->PasHoogteAan();
}

} // namespace

TBezettingWeergave::TBezettingWeergave(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BezettingWeergave"));
    // Gets no place in this widget's layout. Hiding the widget therefore needn't hide this label,
    // and Verberg does so separately.
    m_reserve = Tekst("lblBezettingReserve");
    QFont vet = m_reserve->font();
    vet.setBold(true);
    m_reserve->setFont(vet);

    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 6, 0, 0);
    m_maximaKop = MaakKop(QStringLiteral("Maximale bezetting"));
    indeling->addWidget(m_maximaKop);
    m_melding = Tekst("lblBezettingMelding");
    indeling->addWidget(m_melding);

    // Starts with the parts stacked; resizeEvent turns the direction once the widget is wide
    // enough.
    m_naastElkaar = new QBoxLayout(QBoxLayout::TopToBottom);
    indeling->addLayout(m_naastElkaar);

    m_scenarioDeel = new QWidget;
    auto* scenario = new QVBoxLayout(m_scenarioDeel);
    scenario->setContentsMargins(0, 0, 0, 0);
    m_maxima = Lijst("trvMaximaleBezetting", MaximaleBezettingKoppen(), 2, 3);
    m_maxima->headerItem()->setToolTip(2, QStringLiteral("Personen op de verdieping nu"));
    m_maxima->headerItem()->setToolTip(
        3, QStringLiteral("Het grootste aantal personen waarmee het scenario nog voldoet, de rest gelijk"));
    m_maxima->headerItem()->setToolTip(4, QStringLiteral("Wat als eerste niet meer voldoet bij één persoon meer"));
    m_matenKop = MaakKop(QStringLiteral("Benodigde maten"));
    // The range 2 to 1 is empty on purpose here: none of this table's columns is aligned to the
    // right.
    m_maten = Lijst("trvBenodigdeMaten", BenodigdeMatenKoppen(), 2, 1);
    m_geenMaat = Tekst("lblGeenBenodigdeMaat");
    scenario->addWidget(m_maxima);
    m_maximaVoetnoot = MaakVoetnoot(QString());
    m_maximaVoetnoot->setObjectName(QStringLiteral("lblZonderMaximumVoetnoot"));
    scenario->addWidget(m_maximaVoetnoot);
    scenario->addSpacing(6);
    scenario->addWidget(m_matenKop);
    scenario->addWidget(m_maten);
    scenario->addWidget(m_geenMaat);
    scenario->addStretch(1);

    auto* maatgevendDeel = new QWidget;
    auto* maatgevend = new QVBoxLayout(maatgevendDeel);
    maatgevend->setContentsMargins(0, 0, 0, 0);
    m_maatgevendMelding = Tekst("lblMaatgevendMelding");
    m_maatgevend = Lijst("trvMaatgevend", MaatgevendKoppen(), 1, 1);
    m_maatgevend->headerItem()->setToolTip(
        1, QStringLiteral("Het kleinste totaal van de verdieping over alle scenario's"));
    maatgevend->addWidget(MaakKop(QStringLiteral("Maatgevend")));
    maatgevend->addWidget(m_maatgevendMelding);
    maatgevend->addWidget(m_maatgevend);
    m_maatgevendVoetnoot = MaakVoetnoot(QString());
    maatgevend->addWidget(m_maatgevendVoetnoot);
    maatgevend->addStretch(1);

    // Side by side, the scenario part gets three fifths of the stretch and the governing part two
    // fifths.
    m_naastElkaar->addWidget(m_scenarioDeel, 3);
    m_naastElkaar->addSpacing(8);
    m_naastElkaar->addWidget(maatgevendDeel, 2);
    Verberg();
}

void TBezettingWeergave::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const auto richting = width() >= BreedteNaastElkaar ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // At 640 pixels the parts stand side by side, at 639 one under the other. The direction is set
    // only when it changes, which avoids a new layout on each resize.
    if (m_naastElkaar->direction() != richting)
        m_naastElkaar->setDirection(richting);
}

void TBezettingWeergave::Verberg() {
    m_reserve->hide();
    hide();
}

// Empties the scenario tables as well as hiding them, so no rows of an earlier analysis remain.
// The governing part disappears as a whole, heading included, through the parent widget that holds
// it.
void TBezettingWeergave::ToonBezig() {
    m_reserve->hide();
    m_melding->setText(QStringLiteral("Wordt berekend..."));
    m_melding->show();
    m_scenarioDeel->hide();
    m_maxima->clear();
    m_maten->clear();
    m_maatgevend->parentWidget()->hide();
    show();
}

void TBezettingWeergave::Toon(const TGebouw& gebouw, const TBezettingsAnalyse& analyse,
                              const std::vector<TMaatgevend>* maatgevend) {
    show();
    // Comes before the check on the reason, so the governing table is also shown when this
    // scenario itself can't be calculated.
    ToonMaatgevend(gebouw, maatgevend);
    if (!analyse.reden.empty()) {
        // The scenario cannot be calculated as it stands: why, in the tables' place.
        m_reserve->hide();
        m_melding->setText(QStringLiteral("Niet te berekenen: ") + QString::fromStdString(analyse.reden));
        m_melding->show();
        m_scenarioDeel->hide();
        m_maxima->clear();
        m_maten->clear();
        return;
    }
    m_reserve->setText(QString::fromStdString(ReserveTekst(analyse)));
    m_reserve->show();
    m_melding->hide();
    m_scenarioDeel->show();
    Vul(m_maxima, MaximaleBezettingRijen(gebouw, analyse), 2, 3);
    m_maximaVoetnoot->setText(VoetnootBijTotalen(analyse));
    m_maximaVoetnoot->setVisible(!m_maximaVoetnoot->text().isEmpty());
    // Required sizes matter only when the scenario fails. Then either the table or the message
    // that no size helps is visible, never both.
    const bool faalt = !analyse.voldoet;
    m_matenKop->setVisible(faalt);
    const QString geen = GeenBenodigdeMaatVan(analyse);
    m_geenMaat->setText(geen);
    m_geenMaat->setVisible(faalt && !geen.isEmpty());
    m_maten->setVisible(faalt && geen.isEmpty());
    // Filled even while hidden, so the list doesn't keep rows from an earlier analysis.
    Vul(m_maten, BenodigdeMatenRijen(gebouw, analyse), 2, 1);
}

// A null pointer means that the values are still being calculated: the waiting message replaces
// the table and footnote. An empty vector counts as a finished result and gives a table without
// rows, unless MaatgevendRijen adds some itself.
void TBezettingWeergave::ToonMaatgevend(const TGebouw& gebouw, const std::vector<TMaatgevend>* maatgevend) {
    m_maatgevend->parentWidget()->show();
    if (!maatgevend) {
        m_maatgevendMelding->setText(QStringLiteral("Wordt berekend..."));
        m_maatgevendMelding->show();
        m_maatgevend->hide();
        m_maatgevend->clear();
        m_maatgevendVoetnoot->hide();
        return;
    }
    m_maatgevendMelding->hide();
    m_maatgevend->show();
    Vul(m_maatgevend, MaatgevendRijen(gebouw, *maatgevend), 1, 1);
    m_maatgevendVoetnoot->setText(VoetnootBijMaatgevend(*maatgevend));
    m_maatgevendVoetnoot->setVisible(!m_maatgevendVoetnoot->text().isEmpty());
}
