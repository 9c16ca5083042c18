/*
 * Shows the outcome of one scenario as a coloured banner, a short form, a warning line and two
 * lists. Toon obtains a TScenarioToets from ToetsVan and hands it to the fill methods; its basis,
 * waiting times or evacuation times, decides which list and columns are visible. ToonGeweigerd and
 * ToonNietBerekend empty the lists and leave just a neutral banner in place of the details. Both
 * lists are TSamenvattingLijst objects made by MaakLijst, and the casts further down depend on
 * that. After filling, names are wrapped first and the list's height is set from the resulting
 * rows.
 */
#include "ui/panelen/ResultatenSamenvatting.h"
#include "ui/panelen/Samenvattingsopmaak.h"

#include "calc/Scenariotoets.h"
#include "model/Enums.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// Dark enough for white text and for text on white alike (contrast above 4.5:1 both ways);
// the grid's light red and green are meant for captions, not for a verdict to read at a glance.
const QColor Groen(0x1E, 0x6B, 0x33);
const QColor Rood(0xB0, 0x26, 0x1C);

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

QString Tijd(int stappen) {
    return Q(TijdTekst(stappen));
}

// The texts of the choice list go first; a code that is not among them falls back to the enum's
// own text.
QString FaseringTekst(std::uint8_t waarde) {
    for (const auto& [tekst, code] : Faseringskeuzes())
        if (code == waarde)
            return Q(tekst);
    return Q(EnumTekst(FaseringstijdTeksten, waarde));
}

// Why a floor has its limit, for the tooltip of its row.
QString GrensUitleg(const TVerdiepingToets& v, std::uint8_t methode) {
    if (v.status == status::Bedreigd)
        return QStringLiteral("Bedreigde verdieping onder %1: max. wachttijd %2")
            .arg(Q(EnumTekst(RekenMethodeTeksten, methode)), Tijd(v.maxWachttijd));
    return QStringLiteral("Beïnvloede verdieping met scheiding %1: max. wachttijd %2")
        .arg(Q(EnumTekst(ScheidingsTypeTeksten, v.scheidingsType)), Tijd(v.maxWachttijd));
}

// Writes the verdict and marks it bold, green for Ja and red for any other judged value. Not
// judged stays in the row's ordinary font and colour.
void ZetOordeel(QTreeWidgetItem* rij, int kolom, std::uint8_t voldoet) {
    rij->setText(kolom, Q(EnumTekst(VoldoetAanNormTeksten, voldoet)));
    // The parameter and the namespace share the name voldoet; before :: the compiler looks for
    // namespaces and types only, so both can be used in one expression.
    if (voldoet == voldoet::NietBeoordeeld)
        return;
    QFont vet = rij->font(kolom);
    vet.setBold(true);
    rij->setFont(kolom, vet);
    rij->setForeground(kolom, voldoet == voldoet::Ja ? Groen : Rood);
}

// A margin of 0 keeps the normal colour: the limit is reached, not exceeded.
void ZetMarge(QTreeWidgetItem* rij, int kolom, int marge) {
    rij->setText(kolom, MargeTekst(marge));
    if (marge < 0)
        rij->setForeground(kolom, Rood);
}

// A list as high as its rows up to about a dozen; longer lists scroll, leaving the space
// below the summary free. Names wrap onto more lines rather than being cut, so the height
// follows the width.
class TSamenvattingLijst : public QTreeWidget {
public:
    // A new width for column 0 changes where names break, and so the row heights. Other columns
    // need just the height set again. The wrapped text does not feed back into the width, because
    // MaakLijst lets column 0 stretch instead of following its contents.
    TSamenvattingLijst() {
        connect(header(), &QHeaderView::sectionResized, this, [this](int kolom) {
            if (kolom == 0)
                WikkelNamen();
            PasHoogteAan();
        });
    }

    // A name in the first column, shown whole: broken over as many lines as its column
    // needs. A tree view sizes its rows by their lines, not by word wrap.
    static void ZetNaam(QTreeWidgetItem* rij, const QString& naam) {
        // The unbroken name is kept beside the shown text. Wrapping starts from it each time;
        // otherwise line breaks from a narrower width would remain after the column widens.
        rij->setData(0, Qt::UserRole, naam);
        rij->setText(0, naam);
        rij->setToolTip(0, naam);
    }

    // Breaks the stored names again for the present width of column 0, less 10 pixels so the text
    // does not fill the cell to its edge. A column of 10 pixels or less keeps its texts as they
    // are.
    void WikkelNamen() {
        const int breedte = columnWidth(0) - 10;
        if (breedte <= 0)
            return;
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            const QString naam = (*it)->data(0, Qt::UserRole).toString();
            // Stairwell captions in the floor list have no stored name, as they are not set
            // through ZetNaam; they span the row and stay on one line.
            if (naam.isEmpty())
                continue;
            const QString regels = Gewikkeld(naam, QFontMetrics((*it)->font(0)), breedte);
            // Setting a text makes the view lay out again, so unchanged rows are skipped.
            if ((*it)->text(0) != regels)
                (*it)->setText(0, regels);
        }
    }

    // Derives the height limits from the first twelve rows. Say a single row is 20 high and header
    // plus frame 30: two rows give 30 + 40 + 2 = 72 for both minimum and maximum, so the height is
    // fixed. Twelve rows give a maximum of 272 and a minimum of 30 + 60 = 90, between which the
    // layout may choose. Rows must be filled, expanded and wrapped beforehand.
    void PasHoogteAan() {
        int rijen = 0;
        int inhoud = 0;
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            const int hoogte = indexRowSizeHint(indexFromItem(*it));
            // The view may have no size for a row yet; one line of text plus 4 pixels then stands
            // in for it.
            inhoud += hoogte > 0 ? hoogte : fontMetrics().height() + 4;
            ++rijen;
            if (rijen == 12)
                break;
        }
        const int enkel = fontMetrics().height() + 4;
        const int kop = header()->sizeHint().height() + 2 * frameWidth();
        // An empty list still gets the height of one row.
        const int hoogte = kop + std::max(inhoud, enkel) + 2;
        // The minimum never exceeds three single rows, so a long list can shrink and scroll when
        // space is short.
        setMinimumHeight(std::min(hoogte, kop + 3 * enkel));
        setMaximumHeight(hoogte);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The base class goes first so that the header can take up the new width before the
        // wrapping reads it. The height set afterwards depends on the rows, not on the present
        // height.
        QTreeWidget::resizeEvent(event);
        WikkelNamen();
        PasHoogteAan();
    }

private:
    // Words on lines no wider than `breedte`; a word wider than that on a line of its own.
    static QString Gewikkeld(const QString& tekst, const QFontMetrics& maat, int breedte) {
        // Fills each line with as many words as fit. With every character one unit wide and a
        // width of 17, "Trappenhuis Noord West" becomes "Trappenhuis Noord" and "West", as the
        // first line is exactly 17. Repeated spaces collapse into one.
        QStringList regels;
        QString regel;
        for (const QString& woord : tekst.split(u' ', Qt::SkipEmptyParts)) {
            const QString langer = regel.isEmpty() ? woord : regel + u' ' + woord;
            // The test for an empty line lets a word that is too wide start a line without an
            // empty one before it.
            if (!regel.isEmpty() && maat.horizontalAdvance(langer) > breedte) {
                regels << regel;
                regel = woord;
            } else {
                regel = langer;
            }
        }
        // The loop stores a line when the next one begins, so the last is still pending here.
        regels << regel;
        return regels.join(u'\n');
    }
};

// Columns from `rechts` on hold times and verdicts: they line up on the right, as in the grid.
QTreeWidget* MaakLijst(const char* naam, const std::vector<std::pair<QString, QString>>& koppen,
                       int rechts) {
    // Returned as a plain QTreeWidget, though the fill methods cast it back to this type; a list
    // made in another way must not be put in those members. It has no parent until a layout takes
    // it in.
    auto* lijst = new TSamenvattingLijst;
    lijst->setObjectName(QLatin1String(naam));
    const int aantal = static_cast<int>(koppen.size());
    lijst->setColumnCount(aantal);
    QTreeWidgetItem* kopRij = lijst->headerItem();
    for (int k = 0; k < aantal; ++k) {
        kopRij->setText(k, koppen[k].first);
        kopRij->setToolTip(k, koppen[k].second);
        if (k >= rechts)
            kopRij->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    // No branches, no indentation and no collapsing: the stairwell rows act as captions above
    // their floors, which stay in view.
    lijst->setRootIsDecorated(false);
    lijst->setIndentation(0);
    // Wrapped names give rows of different heights; uniform heights would take one row's height
    // for the whole list.
    lijst->setUniformRowHeights(false);
    lijst->setTextElideMode(Qt::ElideNone);
    lijst->setAlternatingRowColors(true);
    lijst->setSelectionMode(QAbstractItemView::NoSelection);
    lijst->setFocusPolicy(Qt::NoFocus);
    lijst->setItemsExpandable(false);
    lijst->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QHeaderView* kop = lijst->header();
    kop->setStretchLastSection(false);
    kop->setSectionsMovable(false);
    // The call without a column sets the mode of the whole header, so the exception for column 0
    // has to come after it.
    kop->setSectionResizeMode(QHeaderView::ResizeToContents);
    kop->setSectionResizeMode(0, QHeaderView::Stretch);
    return lijst;
}

} // namespace

// The sign is put in front here and Tijd gets the positive amount. Zero has no sign, and negative
// values use the real minus sign, U+2212, not a hyphen.
QString MargeTekst(int stappen) {
    if (stappen > 0)
        return QStringLiteral("+") + Tijd(stappen);
    if (stappen < 0)
        return QString(QChar(0x2212)) + Tijd(-stappen);
    return Tijd(0);
}

// Widgets are made without a parent; the layouts they are added to give them one. The details sit
// together in m_gegevens, so they can be hidden at once while the banner stays.
TResultatenSamenvatting::TResultatenSamenvatting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ResultatenSamenvatting"));
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);

    m_banier = new QFrame;
    // The style sheets in ZetBanier select the frame by this name; a change here must be made
    // there too.
    m_banier->setObjectName(QStringLiteral("frmOordeel"));
    auto* banierIndeling = new QVBoxLayout(m_banier);
    banierIndeling->setContentsMargins(12, 8, 12, 8);
    banierIndeling->setSpacing(2);
    m_oordeel = new QLabel;
    m_oordeel->setObjectName(QStringLiteral("lblOordeel"));
    QFont groot = m_oordeel->font();
    groot.setPointSizeF(groot.pointSizeF() * 1.8);
    groot.setBold(true);
    m_oordeel->setFont(groot);
    m_toelichting = new QLabel;
    m_toelichting->setObjectName(QStringLiteral("lblOordeelToelichting"));
    m_toelichting->setWordWrap(true);
    // The text can be a reason passed in by the caller; as plain text, a character such as < is
    // shown and not read as markup.
    m_toelichting->setTextFormat(Qt::PlainText);
    banierIndeling->addWidget(m_oordeel);
    banierIndeling->addWidget(m_toelichting);
    indeling->addWidget(m_banier);

    m_gegevens = new QWidget;
    auto* gegevensIndeling = new QVBoxLayout(m_gegevens);
    gegevensIndeling->setContentsMargins(0, 4, 0, 0);
    auto* formulier = new QFormLayout;
    formulier->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formulier->setRowWrapPolicy(QFormLayout::DontWrapRows);
    formulier->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Scenario names end up in these labels, so they too are plain text. The text can be selected
    // with the mouse for copying.
    auto veld = [](const char* naam) {
        auto* label = new QLabel;
        label->setObjectName(QLatin1String(naam));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    m_scenario = veld("lblSamenvattingScenario");
    m_methode = veld("lblSamenvattingRekenmethode");
    m_grondslag = veld("lblSamenvattingGrondslag");
    formulier->addRow(QStringLiteral("Scenario:"), m_scenario);
    formulier->addRow(QStringLiteral("Rekenmethode:"), m_methode);
    formulier->addRow(QStringLiteral("Getoetst op:"), m_grondslag);
    gegevensIndeling->addLayout(formulier);
    // The grid and the section warn with "Pas op!"; the summary names the same floors.
    m_pasOp = new QLabel;
    m_pasOp->setObjectName(QStringLiteral("lblSamenvattingPasOp"));
    m_pasOp->setWordWrap(true);
    // Rich text for the bold, coloured warning; ToonPasOp therefore escapes the names it inserts.
    m_pasOp->setTextFormat(Qt::RichText);
    gegevensIndeling->addWidget(m_pasOp);

    m_verdiepingenKop = MaakKop(QStringLiteral("Bedreigde en beïnvloede verdiepingen"));
    m_verdiepingen =
        MaakLijst("trvSamenvattingVerdiepingen",
                  {{QStringLiteral("Verdieping"), QString()},
                   {QStringLiteral("Status"), QStringLiteral("Status van de wachtruimte")},
                   {QStringLiteral("Max."), QStringLiteral("Maximaal toegestane wachttijd")},
                   {QStringLiteral("Wachttijd"), QStringLiteral("Berekende wachttijd")},
                   {QStringLiteral("Marge"), QStringLiteral("Max. min berekende wachttijd")},
                   {QStringLiteral("Voldoet?"), QString()}},
                  2);
    m_trappenhuizenKop = MaakKop(QStringLiteral("Trappenhuizen"));
    m_trappenhuizen =
        MaakLijst("trvSamenvattingTrappenhuizen",
                  {{QStringLiteral("Trappenhuis"), QString()},
                   {QStringLiteral("Ontruiming"), QStringLiteral("Berekende ontruimingstijd")},
                   {QStringLiteral("Max."), QStringLiteral("Maximaal toegestane ontruimingstijd")},
                   {QStringLiteral("Marge"), QStringLiteral("Max. min berekende ontruimingstijd")},
                   {QStringLiteral("Voldoet?"), QString()},
                   {QStringLiteral("Fasering"), QStringLiteral("Gefaseerde ontruiming")}},
                  1);
    gegevensIndeling->addSpacing(6);
    gegevensIndeling->addWidget(m_verdiepingenKop);
    gegevensIndeling->addWidget(m_verdiepingen);
    gegevensIndeling->addSpacing(6);
    gegevensIndeling->addWidget(m_trappenhuizenKop);
    gegevensIndeling->addWidget(m_trappenhuizen);
    m_voetnoot = MaakVoetnoot(QStringLiteral("Tijden in minuten:seconden. Marge = max. − berekend; "
                                             "een negatieve marge voldoet niet."));
    gegevensIndeling->addWidget(m_voetnoot);
    indeling->addWidget(m_gegevens);

    // Comes last, since it uses the banner, both lists and the details widget made above.
    ToonNietBerekend();
}

// The row joins the banner and the tables go below the details. As neither is inside m_gegevens,
// ToonGegevens does not hide them, and labels in the row take the banner's white text colour when
// there is a verdict.
void TResultatenSamenvatting::VoegBezettingToe(QWidget* regel, QWidget* tabellen) {
    m_banier->layout()->addWidget(regel);
    layout()->addWidget(tabellen);
}

void TResultatenSamenvatting::ZetBanier(TBanier soort, const QString& oordeel,
                                        const QString& toelichting) {
    m_oordeel->setText(oordeel);
    m_toelichting->setText(toelichting);
    m_oordeel->setAccessibleName(oordeel);
    // The style sheet is replaced as a whole, so the neutral banner also drops the white label
    // colour of an earlier verdict. Its own colours come from the palette and follow the theme.
    QString stijl;
    switch (soort) {
    case TBanier::Voldoet:
    case TBanier::VoldoetNiet:
        stijl = QStringLiteral("QFrame#frmOordeel { background: %1; border-radius: 4px; }"
                               "QFrame#frmOordeel QLabel { color: white; }")
                    .arg((soort == TBanier::Voldoet ? Groen : Rood).name());
        break;
    case TBanier::Neutraal:
        stijl = QStringLiteral("QFrame#frmOordeel { background: palette(alternate-base); "
                               "border: 1px solid palette(mid); border-radius: 4px; }");
        break;
    }
    m_banier->setStyleSheet(stijl);
}

void TResultatenSamenvatting::ToonGegevens(bool zichtbaar) {
    m_gegevens->setVisible(zichtbaar);
}

// Expects a scenario that has been calculated. The details are made visible at the end, when the
// texts and lists already belong to this scenario.
void TResultatenSamenvatting::Toon(const TGebouw& gebouw, const TScenario& scenario) {
    const TScenarioToets toets = ToetsVan(gebouw, scenario);
    const bool opWachttijd = toets.grondslag == TToetsgrondslag::Wachttijden;
    m_scenario->setText(Q(scenario.Naam()));
    m_methode->setText(Q(EnumTekst(RekenMethodeTeksten, toets.rekenMethode)));
    m_grondslag->setText(
        opWachttijd ? QStringLiteral("wachttijden van de bedreigde en beïnvloede verdiepingen")
                    : QStringLiteral("ontruimingstijd per trappenhuis (geen bedreigde of "
                                     "beïnvloede verdiepingen)"));

    const QString telling = Q(TellingTekst(toets));
    // Any outcome other than Ja or Nee gives the neutral banner, with a fixed sentence in place of
    // the count.
    if (toets.voldoet == voldoet::Ja)
        ZetBanier(TBanier::Voldoet, QStringLiteral("Voldoet"), telling);
    else if (toets.voldoet == voldoet::Nee)
        ZetBanier(TBanier::VoldoetNiet, QStringLiteral("Voldoet niet"), telling);
    else
        ZetBanier(TBanier::Neutraal, QStringLiteral("Geen oordeel"),
                  QStringLiteral("Het scenario is niet doorgerekend."));

    VulVerdiepingen(gebouw, toets);
    VulTrappenhuizen(gebouw, toets);
    ToonPasOp(gebouw, scenario);
    // Without threatened or affected floors their list and caption disappear. The stairwell list
    // is shown on either basis, with its own columns adapted.
    m_verdiepingenKop->setVisible(opWachttijd);
    m_verdiepingen->setVisible(opWachttijd);
    ToonGegevens(true);
}

// Gathers the floors whose PasOp is set, per stairwell from the top down: with floors 2 and 4 set,
// 4 is named first. A floor is named again for each stairwell where it is set. Index t is used for
// both scenario and building, so the two must have their stairwells in the same order.
void TResultatenSamenvatting::ToonPasOp(const TGebouw& gebouw, const TScenario& scenario) {
    QStringList vloeren;
    for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
        const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
        for (int v = trappenhuis.AantalVerdiepingen() - 1; v >= 0; --v)
            if (trappenhuis.Verdieping(v).PasOp())
                vloeren << QStringLiteral("%1 (%2)").arg(
                               Q(gebouw.Verdiepingsnaam(v)).toHtmlEscaped(),
                               Q(gebouw.TrappenhuisDefinitie(t).Naam()).toHtmlEscaped());
    }
    m_pasOp->setVisible(!vloeren.isEmpty());
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls, a floor name containing %1 or %2 could be taken for a place to fill.
    m_pasOp->setText(
        vloeren.isEmpty()
            ? QString()
            : QStringLiteral("<b><font color=\"%1\">Pas op!</font></b> %2: opvangtijd &gt; 3.5 "
                             "min en &gt;200 pers. Hou rekening met een opvangcapaciteit van 2 "
                             "pers/m2.")
                  .arg(Rood.name(), vloeren.join(QStringLiteral(", "))));
}

// Old rows are removed as well as hidden, because the lists can be reached through the public
// getters. Clearing a tree widget keeps its header, so the columns remain for the next Toon.
void TResultatenSamenvatting::ToonGeweigerd(const QString& reden) {
    ZetBanier(TBanier::Neutraal, QStringLiteral("Geen oordeel"), reden);
    m_verdiepingen->clear();
    m_trappenhuizen->clear();
    ToonGegevens(false);
}

void TResultatenSamenvatting::ToonNietBerekend() {
    ZetBanier(TBanier::Neutraal, QStringLiteral("Geen oordeel"),
              QStringLiteral("Er is geen scenario doorgerekend."));
    m_verdiepingen->clear();
    m_trappenhuizen->clear();
    ToonGegevens(false);
}

void TResultatenSamenvatting::VulVerdiepingen(const TGebouw& gebouw, const TScenarioToets& toets) {
    m_verdiepingen->clear();
    // Per stairwell from the top floor down, as the grid beside shows the building.
    std::map<int, std::vector<const TVerdiepingToets*>> perTrappenhuis;
    // The map orders stairwells by index. It holds pointers into toets.verdiepingen, which stay
    // valid because toets is not changed while the rows are built.
    for (const TVerdiepingToets& v : toets.verdiepingen)
        perTrappenhuis[v.trappenhuis].push_back(&v);
    QList<QTreeWidgetItem*> rijen;
    for (auto& [trappenhuis, vloeren] : perTrappenhuis) {
        auto* kop = new QTreeWidgetItem({Q(gebouw.TrappenhuisDefinitie(trappenhuis).Naam())});
        kop->setToolTip(0, kop->text(0));
        QFont vet = kop->font(0);
        vet.setBold(true);
        kop->setFont(0, vet);
        kop->setFlags(Qt::ItemIsEnabled);
        rijen.append(kop);
        // Within a stairwell the floors are turned round, so 1, 2, 5 becomes 5, 2, 1. The top
        // floor comes first as long as toets lists them from the bottom up.
        std::reverse(vloeren.begin(), vloeren.end());
        for (const TVerdiepingToets* v : vloeren) {
            // A floor row is a child of its caption and enters the tree together with it.
            auto* rij = new QTreeWidgetItem(kop);
            rij->setFlags(Qt::ItemIsEnabled);
            TSamenvattingLijst::ZetNaam(rij, Q(gebouw.Verdiepingsnaam(v->verdieping)));
            rij->setText(1, Q(EnumTekst(StatusTeksten, v->status)));
            rij->setText(2, Tijd(v->maxWachttijd));
            rij->setText(3, Tijd(v->wachttijd));
            ZetMarge(rij, 4, v->marge);
            ZetOordeel(rij, 5, v->voldoet);
            const QString uitleg = GrensUitleg(*v, toets.rekenMethode);
            // Follows ZetNaam on purpose: that call sets the bare name as tooltip of column 0,
            // which is replaced here by the name with the reason for the limit below it.
            for (int k = 0; k < 6; ++k) {
                rij->setToolTip(k, k == 0 ? Q(gebouw.Verdiepingsnaam(v->verdieping)) + u'\n' + uitleg
                                          : uitleg);
                if (k >= 2)
                    rij->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
    m_verdiepingen->addTopLevelItems(rijen);
    // Spanning is a property of the view, so it has no effect until the caption is in the tree.
    for (QTreeWidgetItem* kop : rijen)
        kop->setFirstColumnSpanned(true);
    // Expand, wrap, then measure: the height is the sum of the visible rows, and their heights
    // depend on the number of lines in each name.
    m_verdiepingen->expandAll();
    static_cast<TSamenvattingLijst*>(m_verdiepingen)->WikkelNamen();
    PasHoogteAan(m_verdiepingen);
}

void TResultatenSamenvatting::VulTrappenhuizen(const TGebouw& gebouw, const TScenarioToets& toets) {
    m_trappenhuizen->clear();
    const bool opOntruimingstijd = toets.grondslag == TToetsgrondslag::Ontruimingstijd;
    QList<QTreeWidgetItem*> rijen;
    for (const TTrappenhuisToets& t : toets.trappenhuizen) {
        auto* rij = new QTreeWidgetItem;
        rij->setFlags(Qt::ItemIsEnabled);
        TSamenvattingLijst::ZetNaam(rij, Q(gebouw.TrappenhuisDefinitie(t.trappenhuis).Naam()));
        rij->setText(1, Tijd(t.ontruimingstijd));
        // When waiting times are the basis, columns 2 to 4 stay empty here and are hidden below.
        if (opOntruimingstijd) {
            rij->setText(2, Tijd(t.maxOntruimingstijd));
            ZetMarge(rij, 3, t.marge);
            ZetOordeel(rij, 4, t.voldoet);
        }
        rij->setText(5, FaseringTekst(t.faseringstijd));
        for (int k = 1; k < 6; ++k)
            rij->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        rijen.append(rij);
    }
    m_trappenhuizen->addTopLevelItems(rijen);
    static_cast<TSamenvattingLijst*>(m_trappenhuizen)->WikkelNamen();
    // Under threat the stairwells are not judged: their limit and verdict would only mislead.
    for (int k = 2; k <= 4; ++k)
        m_trappenhuizen->setColumnHidden(k, !opOntruimingstijd);
    // Hiding columns gives their width to the stretching first column; its resize handler then
    // wraps the names and sets the height again.
    PasHoogteAan(m_trappenhuizen);
}

// The cast is unchecked and holds because both lists come from MaakLijst.
void TResultatenSamenvatting::PasHoogteAan(QTreeWidget* lijst) {
    static_cast<TSamenvattingLijst*>(lijst)->PasHoogteAan();
}
