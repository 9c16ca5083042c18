#include "controls/ValidateEdit.h"

#include "controls/GridKlembord.h"
#include "controls/Kleuren.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

bool& HoudFocus() {
    static bool aan = true;
    return aan;
}

// The field whose focus request is on its way. While it is pending, other invalid fields
// that lose the focus to it do not ask for the focus themselves, so two invalid fields can
// never pass the focus back and forth.
QPointer<TValidateEdit>& FocusVerzoek() {
    static QPointer<TValidateEdit> veld;
    return veld;
}

} // namespace

bool TComponentValidator::HoudFocusBijFout() {
    return HoudFocus();
}
void TComponentValidator::SetHoudFocusBijFout(bool aan) {
    HoudFocus() = aan;
}

TValidateEdit::TValidateEdit(QWidget* parent) : QLineEdit(parent) {
    NeemNormaalUiterlijkOp();
    connect(this, &QLineEdit::textChanged, this, &TValidateEdit::OpTekstVeranderd);
}

bool TValidateEdit::Validate() {
    WisFout();
    return true;
}

bool TValidateEdit::IsValidText(const QString&) const {
    return true;
}

void TValidateEdit::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    setReadOnly(readOnly);
    setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    UpdateColors();
}

bool TValidateEdit::InGrid() const {
    if (m_inGrid)
        return true;
    for (QWidget* ouder = parentWidget(); ouder; ouder = ouder->parentWidget())
        if (qobject_cast<QAbstractItemView*>(ouder))
            return true;
    return false;
}

void TValidateEdit::NeemNormaalUiterlijkOp() {
    m_normaleAchtergrond = palette().color(QPalette::Active, QPalette::Base);
    m_normaleTekst = palette().color(QPalette::Active, QPalette::Text);
    m_normaleHint = toolTip();
}

void TValidateEdit::SetNormaleAchtergrond(const QColor& kleur) {
    m_normaleAchtergrond = kleur;
    if (!m_readOnly && !m_toontFout)
        ZetKleuren(m_normaleAchtergrond, m_normaleTekst);
}

void TValidateEdit::SetAchtergrond(const QColor& kleur) {
    ZetKleuren(kleur, palette().color(QPalette::Active, QPalette::Text));
}

QColor TValidateEdit::Achtergrond() const {
    return palette().color(QPalette::Active, QPalette::Base);
}

void TValidateEdit::UpdateColors() {
    m_toontFout = false;
    if (m_readOnly)
        ZetKleuren(ComponentVisualizer().ReadOnlyAchtergrond, ComponentVisualizer().ReadOnlyTekst);
    else
        ZetKleuren(m_normaleAchtergrond, m_normaleTekst);
}

void TValidateEdit::ZetKleuren(const QColor& achtergrond, const QColor& tekst) {
    QPalette palet = palette();
    for (QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive}) {
        palet.setColor(groep, QPalette::Base, achtergrond);
        palet.setColor(groep, QPalette::Text, tekst);
    }
    setPalette(palet);
}

void TValidateEdit::ZetFout(int code, const QString& tekst) {
    m_foutCode = code;
    m_foutTekst = tekst;
}

void TValidateEdit::WisFout() {
    m_foutCode = 0;
    m_foutTekst.clear();
}

bool TValidateEdit::RoepToetsHandler(QChar& teken) {
    if (m_toetsHandler)
        m_toetsHandler(teken);
    return !teken.isNull();
}

QString TValidateEdit::Kandidaat(QChar teken) const {
    QString tekst = text();
    if (hasSelectedText())
        tekst.replace(selectionStart(), selectedText().size(), teken);
    else
        tekst.insert(cursorPosition(), teken);
    return tekst;
}

void TValidateEdit::ZetTekstStil(const QString& tekst) {
    const bool gewijzigd = isModified();
    setText(tekst);
    setModified(gewijzigd);
}

bool TValidateEdit::VerwerkTeken(QChar&, const QKeyEvent&) {
    return true;
}

bool TValidateEdit::event(QEvent* event) {
    // Ctrl+Z belongs to the field while it has typing of its own to take back, or has just
    // taken it back (pressed again, it puts it back); after that, and for redo always, it
    // goes on to the window's undo history.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if ((toets->matches(QKeySequence::Undo) && !isUndoAvailable() && !m_teruggenomen) ||
            toets->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TValidateEdit::keyPressEvent(QKeyEvent* event) {
    // Cells copied from a grid are no text for a field; the Plakken command refuses them too.
    if (event->matches(QKeySequence::Paste) && KlembordHoudtGridCellen()) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        m_laatsteToets = QChar(26);
        m_undoToggle = !m_undoToggle;
        // One level, as the platform's own fields have: the first Ctrl+Z takes all the typing
        // back, the next puts it back. The owner follows either way, even when it showed the
        // field's text anew meanwhile (which leaves nothing to redo here).
        const bool terugzetten = m_teruggenomen && !isUndoAvailable();
        const QString voor = text();
        m_bezigMetOngedaanMaken = true;
        if (terugzetten) {
            while (isRedoAvailable())
                redo();
            // Put back, the typing is the project's again: a further Ctrl+Z is the window's.
            ZetTekstStil(text());
        } else {
            while (isUndoAvailable())
                undo();
        }
        setModified(false);
        m_teruggenomen = !terugzetten && text() != voor;
        // The owner's answer (showing the project's value) is no typing: it keeps the toggle.
        if (terugzetten || m_teruggenomen)
            emit Teruggedraaid();
        m_bezigMetOngedaanMaken = false;
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_laatsteToets = QChar(13);
        m_teruggenomen = false;
        if (m_undoToggle) {
            m_undoToggle = false;
            setModified(true);
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString tekst = event->text();
    const bool printbaar = tekst.size() == 1 && tekst[0].unicode() >= 32 &&
                           tekst[0].unicode() != 127 &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!tekst.isEmpty())
        m_laatsteToets = tekst[0];
    if (!printbaar || m_readOnly) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar teken = tekst[0];
    if (!VerwerkTeken(teken, *event)) {
        event->accept();
        return;
    }
    if (teken == tekst[0]) {
        QLineEdit::keyPressEvent(event);
    } else {
        QKeyEvent vervangen(event->type(), event->key(), event->modifiers(), QString(teken),
                            event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&vervangen);
    }
}

void TValidateEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    if (KlembordHoudtGridCellen()) {
        // QLineEdit names none of its menu actions; its own caption finds the paste entry.
        const QString plakken = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* actie : menu->actions())
            if (actie->text().startsWith(plakken))
                actie->setEnabled(false);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TValidateEdit::OpTekstVeranderd() {
    if (m_bezigMetOngedaanMaken)
        return;
    emit Wijziging();
    m_undoToggle = false;
    m_teruggenomen = false;
    UpdateColors();
}

void TValidateEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (IsEditable() && Validate()) {
        setToolTip(m_normaleHint);
        UpdateColors();
    }
    emit Binnengekomen();
}

void TValidateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu, a dialog or another program taking the focus is not the user leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Leaving ends the typing: a later Ctrl+Z here no longer puts it back.
    m_teruggenomen = false;
    if (Validate()) {
        setToolTip(m_normaleHint);
        UpdateColors();
        NaGeldigVerlaten();
    } else {
        ToonFoutUiterlijk();
        if (TComponentValidator::HoudFocusBijFout() && !InGrid())
            VraagFocusTerug();
    }
    emit Verlaten();
}

void TValidateEdit::ToonFoutUiterlijk() {
    setToolTip(m_foutTekst);
    ZetKleuren(ComponentVisualizer().FoutAchtergrond, m_normaleTekst);
    m_toontFout = true;
}

void TValidateEdit::VraagFocusTerug() {
    if (FocusVerzoek() && FocusVerzoek() != this)
        return;
    FocusVerzoek() = this;
    // Queued: the focus change that made us leave must complete before we take it back.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isEnabled() && m_toontFout)
            setFocus(Qt::OtherFocusReason);
        FocusVerzoek() = nullptr;
    });
}

void TValidateEdit::ToonMeerdere() {
    SetDisplayText(QString());
    SetGewijzigd(false);
}
