/*
 * Keeps a 32-bit value, m_waarde, beside the text of the field and moves between the two: Parse
 * takes the user's text into the value, Reformat and SetDisplayText write the value back as text.
 * Typing is checked for form only, the range waits for Validate, and while an error code is set
 * Reformat leaves the text alone.
 */
#include "controls/IntegerEdit.h"

#include "controls/GetalTekst.h"

TVexaIntegerEdit::TVexaIntegerEdit(QWidget* parent) : TValidateEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TVexaIntegerEdit::SetEmptyValue(std::int32_t waarde) {
    if (waarde == m_emptyValue)
        return;
    m_emptyValue = waarde;
    Reformat();
}

void TVexaIntegerEdit::SetEmptyString(const QString& tekst) {
    m_emptyString = tekst;
    if (m_waarde == m_emptyValue)
        ZetTekstStil(m_emptyString);
}

// Text that is no number sets code 1 and leaves m_waarde as it was. A good number is taken over
// only when the field counts as changed.
void TVexaIntegerEdit::Parse() {
    WisFout();
    std::int32_t gelezen = m_emptyValue;
    if (!(text() == m_emptyString || text().isEmpty())) {
        const std::optional<std::int32_t> getal = LeesGeheelGetal(text());
        if (!getal) {
            ZetFout(1, QString());
            return;
        }
        gelezen = *getal;
    }
    if (IsGewijzigd())
        m_waarde = gelezen;
}

std::int32_t TVexaIntegerEdit::GetValue() {
    if (IsEditable())
        Parse();
    return m_waarde;
}

// A value outside the range that is not the empty value is dropped: with range 1 to 10, empty
// value 0 and 5 in the field, 20 leaves the 5. Both limits start at 0, so set them first.
void TVexaIntegerEdit::SetValue(std::int32_t waarde) {
    if (waarde == m_emptyValue || (waarde >= m_minValue && waarde <= m_maxValue)) {
        m_waarde = waarde;
        // The program sets a valid value: whatever the user had typed wrong is gone.
        if (FoutCode() != 0) {
            WisFout();
            UpdateColors();
        }
    }
    Reformat();
}

void TVexaIntegerEdit::SetDisplayText(const QString& tekst) {
    if (tekst == m_emptyString) {
        m_waarde = m_emptyValue;
        ZetTekstStil(m_emptyString);
        return;
    }
    m_waarde = LeesGeheelGetal(tekst).value_or(0);
    ZetTekstStil(QString::number(m_waarde));
}

void TVexaIntegerEdit::Reformat() {
    if (FoutCode() != 0)
        return;
    if (m_waarde == m_emptyValue && !m_emptyString.isEmpty())
        SetDisplayText(m_emptyString);
    else
        SetDisplayText(QString::number(m_waarde));
}

bool TVexaIntegerEdit::Validate() {
    WisFout();
    if (!IsEditable())
        return true;
    Parse();
    if (FoutCode() != 0) {
        ZetFout(FoutCode(), QStringLiteral("Ongeldige waarde"));
        return false;
    }
    // Tested before the limits, so the empty value may lie outside them.
    if (m_waarde == m_emptyValue)
        return true;
    if (m_waarde < m_minValue) {
        ZetFout(2, QStringLiteral("Minimaal %1").arg(m_minValue));
        return false;
    }
    if (m_waarde > m_maxValue) {
        ZetFout(3, QStringLiteral("Maximaal %1").arg(m_maxValue));
        return false;
    }
    return true;
}

bool TVexaIntegerEdit::IsValidText(const QString& tekst) const {
    if (tekst == m_emptyString || tekst.isEmpty())
        return true;
    const std::optional<std::int32_t> getal = LeesGeheelGetal(tekst);
    if (!getal)
        return false;
    return *getal == m_emptyValue || (*getal >= m_minValue && *getal <= m_maxValue);
}

bool TVexaIntegerEdit::VerwerkTeken(QChar& teken, const QKeyEvent&) {
    const QString kandidaat = Kandidaat(teken);
    // A lone "-" and the first characters of the empty text are no numbers yet but may become
    // valid. The range is not tested here: with a minimum of 10, the "1" of "12" has to get
    // through.
    const bool aanvaard = (!m_emptyString.isEmpty() && m_emptyString.startsWith(kandidaat)) ||
                          kandidaat == QLatin1String("-") || LeesGeheelGetal(kandidaat).has_value();
    if (!aanvaard)
        return false;
    SetGewijzigd(true);
    return RoepToetsHandler(teken);
}
