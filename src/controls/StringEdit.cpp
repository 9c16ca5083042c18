/*
 * Adds a must-be-filled check and a character filter to the hooks that TValidateEdit calls on
 * focus changes and typing.
 */
#include "controls/StringEdit.h"

#include "controls/AnsiFilter.h"

TVexaStringEdit::TVexaStringEdit(QWidget* parent) : TValidateEdit(parent) {
    setValidator(new TAnsiValidator(this));
}

bool TVexaStringEdit::Validate() {
    WisFout();
    if (m_mustBeFilled && text().isEmpty()) {
        ZetFout(1, QStringLiteral("Ongeldige waarde"));
        return false;
    }
    return true;
}

bool TVexaStringEdit::IsValidText(const QString& tekst) const {
    return !(m_mustBeFilled && tekst.isEmpty());
}

bool TVexaStringEdit::VerwerkTeken(QChar& teken, const QKeyEvent&) {
    // The owner's handler goes first because it may replace the character; the filter judges the
    // replacement.
    if (!RoepToetsHandler(teken) || !IsAnsiTeken(teken))
        return false;
    SetGewijzigd(true);
    return true;
}
