/*
 * Keeps a list of radio buttons whose position in m_knoppen is also their id in the button group,
 * so the checked id is the item index. Herschik derives the grid cells from that same index.
 * Clicks reach Gekozen through idClicked, which setChecked does not emit, so selections made by
 * the program stay silent.
 */
#include "controls/RadioGroep.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TVexaRadioGroup::TVexaRadioGroup(const QStringList& items, int kolommen, QWidget* parent)
    : QWidget(parent), m_groep(new QButtonGroup(this)), m_indeling(new QGridLayout(this)),
      m_kolommen(qMax(1, kolommen)) {
    m_indeling->setContentsMargins(0, 0, 0, 0);
    m_indeling->setHorizontalSpacing(12);
    m_indeling->setVerticalSpacing(2);
    connect(m_groep, &QButtonGroup::idClicked, this, &TVexaRadioGroup::Gekozen);
    SetItems(items);
}

void TVexaRadioGroup::SetItems(const QStringList& items) {
    // The old buttons go together with their selection: after SetItems no item is selected.
    for (QRadioButton* knop : m_knoppen) {
        m_groep->removeButton(knop);
        delete knop;
    }
    m_knoppen.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* knop = new QRadioButton(items[i], this);
        m_groep->addButton(knop, i);
        m_knoppen.append(knop);
    }
    Herschik();
    // New buttons start with the default palette, so the remembered colour is applied again.
    SetTekstKleur(m_tekstKleur);
}

QStringList TVexaRadioGroup::Items() const {
    QStringList items;
    for (const QRadioButton* knop : m_knoppen)
        items.append(knop->text());
    return items;
}

int TVexaRadioGroup::AantalItems() const {
    return static_cast<int>(m_knoppen.size());
}

void TVexaRadioGroup::SetKolommen(int kolommen) {
    m_kolommen = qMax(1, kolommen);
    Herschik();
}

void TVexaRadioGroup::Herschik() {
    const int n = AantalItems();
    // Rounded up: 5 items in 2 columns need 3 rows, so item 3 lands in row 0 of column 1.
    const int rijen = (n + m_kolommen - 1) / m_kolommen;
    for (int i = 0; i < n; ++i) {
        m_indeling->removeWidget(m_knoppen[i]);
        m_indeling->addWidget(m_knoppen[i], rijen ? i % rijen : 0, rijen ? i / rijen : 0);
    }
    m_indeling->setColumnStretch(m_kolommen, 1);
}

int TVexaRadioGroup::ItemIndex() const {
    return m_groep->checkedId();
}

void TVexaRadioGroup::SetItemIndex(int index) {
    // An index outside the list, not only -1, ends in clearing the selection.
    if (index >= 0 && index < AantalItems()) {
        m_knoppen[index]->setChecked(true);
        return;
    }
    // An exclusive group cannot be emptied; switch exclusivity off for the moment.
    m_groep->setExclusive(false);
    for (QRadioButton* knop : m_knoppen)
        knop->setChecked(false);
    m_groep->setExclusive(true);
}

void TVexaRadioGroup::SetItemEnabled(int index, bool aan) {
    if (QRadioButton* knop = Knop(index))
        knop->setEnabled(aan);
}

void TVexaRadioGroup::SetTekstKleur(const QColor& kleur) {
    m_tekstKleur = kleur;
    for (QRadioButton* knop : m_knoppen) {
        QPalette palet = knop->palette();
        // An invalid colour falls back to the group's own text colour, which undoes an earlier
        // signal colour. The Disabled group is left alone, so a disabled item keeps its greyed
        // text.
        const QColor tekst = kleur.isValid() ? kleur : palette().color(QPalette::WindowText);
        for (QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive}) {
            palet.setColor(groep, QPalette::WindowText, tekst);
            palet.setColor(groep, QPalette::ButtonText, tekst);
        }
        knop->setPalette(palet);
    }
}

// Returns null for an index out of range; SetItemEnabled relies on this to ignore such an index.
QRadioButton* TVexaRadioGroup::Knop(int index) const {
    return index >= 0 && index < AantalItems() ? m_knoppen[index] : nullptr;
}
