/*
 * A combo box that switches between its recorded normal colours and a read-only look. Index
 * changes, focus changes and SetReadOnly all lead to UpdateColors, which picks the colours from
 * m_readOnly and has ZetKleuren write them into the palette.
 */
#include "controls/VexaComboBox.h"

#include "controls/Kleuren.h"

#include <QAbstractItemView>
#include <QKeyEvent>

TVexaComboBox::TVexaComboBox(QWidget* parent) : QComboBox(parent) {
    NeemNormaalUiterlijkOp();
    connect(this, &QComboBox::currentIndexChanged, this, &TVexaComboBox::UpdateColors);
}

// Must run before ZetKleuren first changes the palette, otherwise the altered colours would be
// recorded as the normal ones.
void TVexaComboBox::NeemNormaalUiterlijkOp() {
    m_normaleAchtergrond = palette().color(QPalette::Active, QPalette::Button);
    m_normaleTekst = palette().color(QPalette::Active, QPalette::ButtonText);
}

void TVexaComboBox::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    // Read-only is done by disabling the box, which is why ZetKleuren also has to fill the
    // Disabled group.
    setEnabled(!readOnly);
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    UpdateColors();
}

void TVexaComboBox::SetDroppedWidth(int breedte) {
    m_droppedWidth = breedte;
}

void TVexaComboBox::UpdateColors() {
    if (m_readOnly)
        ZetKleuren(ComponentVisualizer().ReadOnlyAchtergrond, ComponentVisualizer().ReadOnlyTekst);
    else
        ZetKleuren(m_normaleAchtergrond, m_normaleTekst);
}

void TVexaComboBox::ZetKleuren(const QColor& achtergrond, const QColor& tekst) {
    QPalette palet = palette();
    for (QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palet.setColor(groep, QPalette::Button, achtergrond);
        palet.setColor(groep, QPalette::Base, achtergrond);
        // The Disabled group gets the background only and keeps its own text colour.
        if (groep != QPalette::Disabled) {
            palet.setColor(groep, QPalette::ButtonText, tekst);
            palet.setColor(groep, QPalette::Text, tekst);
        }
    }
    setPalette(palet);
}

void TVexaComboBox::keyPressEvent(QKeyEvent* event) {
    // Accepted here, Enter neither reaches QComboBox nor travels on to the parent, where it could
    // press a dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TVexaComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (!m_readOnly)
        UpdateColors();
}

void TVexaComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    UpdateColors();
}

void TVexaComboBox::showPopup() {
    // Read at opening, so a new width counts from the next popup; zero or less leaves the view's
    // minimum width untouched.
    if (m_droppedWidth > 0)
        view()->setMinimumWidth(m_droppedWidth);
    QComboBox::showPopup();
}
