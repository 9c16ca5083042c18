#include "controls/VexaMemo.h"

#include "controls/AnsiFilter.h"
#include "controls/GridKlembord.h"
#include "controls/Kleuren.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextDocument>
#include <QMimeData>

TVexaMemo::TVexaMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    NeemNormaalUiterlijkOp();
}

void TVexaMemo::NeemNormaalUiterlijkOp() {
    m_normaleAchtergrond = palette().color(QPalette::Active, QPalette::Base);
    m_normaleTekst = palette().color(QPalette::Active, QPalette::Text);
}

void TVexaMemo::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    setReadOnly(readOnly);
    setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    if (readOnly)
        ZetKleuren(ComponentVisualizer().ReadOnlyAchtergrond, ComponentVisualizer().ReadOnlyTekst);
    else
        ZetKleuren(m_normaleAchtergrond, m_normaleTekst);
}

void TVexaMemo::ZetKleuren(const QColor& achtergrond, const QColor& tekst) {
    QPalette palet = palette();
    for (QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive}) {
        palet.setColor(groep, QPalette::Base, achtergrond);
        palet.setColor(groep, QPalette::Text, tekst);
    }
    setPalette(palet);
}

bool TVexaMemo::event(QEvent* event) {
    // As in the single-line fields: the memo takes Ctrl+Z back for its own typing only.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if ((toets->matches(QKeySequence::Undo) && !document()->isUndoAvailable()) ||
            toets->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void TVexaMemo::keyPressEvent(QKeyEvent* event) {
    const QString tekst = event->text();
    if (!tekst.isEmpty() && tekst != AlleenAnsi(tekst)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TVexaMemo::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString() != AlleenAnsi(event->commitString())) {
        QInputMethodEvent gefilterd(event->preeditString(), event->attributes());
        gefilterd.setCommitString(AlleenAnsi(event->commitString()), event->replacementStart(),
                                  event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&gefilterd);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Cells copied from a grid are no text for the memo, whether they come by key, menu, the
// Plakken command or a drop; any other text arrives as plain text.
bool TVexaMemo::canInsertFromMimeData(const QMimeData* bron) const {
    return bron->hasText() && !IsGridCellen(bron);
}

void TVexaMemo::insertFromMimeData(const QMimeData* bron) {
    if (!canInsertFromMimeData(bron))
        return;
    // A character the file cannot hold refuses the whole text, with the reason.
    if (!AnsiWeigering(bron->text()).isEmpty()) {
        ToonAnsiWeigering(this, bron->text());
        return;
    }
    QMimeData alleenTekst;
    alleenTekst.setText(bron->text());
    QPlainTextEdit::insertFromMimeData(&alleenTekst);
}
