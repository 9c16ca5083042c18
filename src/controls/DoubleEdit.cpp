/*
 * Keeps a double beside the text of an edit field and converts between them with a fixed number of
 * decimals and the locale's decimal sign. Typed characters pass VerwerkTeken, which marks the
 * field as changed; Parse takes the text over into m_waarde only under that mark, and Validate
 * adds the range and the messages. m_emptyValue stands for an empty field, is shown as
 * m_emptyString and is exempt from the range.
 */
#include "controls/DoubleEdit.h"

#include "controls/GetalTekst.h"

#include <QKeyEvent>

#include <cmath>

namespace {

// Decimal fractions such as 0.1 have no exact binary form, so a value counts as outside the range
// only when it passes a bound by more than this.
constexpr double Marge = 1e-10;

} // namespace

TVexaDoubleEdit::TVexaDoubleEdit(QWidget* parent) : TValidateEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString TVexaDoubleEdit::Opgemaakt(double waarde) const {
    return VastekommaTekst(waarde, m_decimalen, LocaleDecimaalteken());
}

// Rounds by formatting and reading back, so the result matches the display exactly: with two
// decimals 1,234 becomes 1,23.
double TVexaDoubleEdit::AlsGetoond(double waarde) const {
    return LeesDecimaalGetal(Opgemaakt(waarde), LocaleDecimaalteken()).value_or(waarde);
}

void TVexaDoubleEdit::SetEmptyValue(double waarde) {
    if (waarde == m_emptyValue)
        return;
    m_emptyValue = waarde;
    Reformat();
}

void TVexaDoubleEdit::SetEmptyString(const QString& tekst) {
    m_emptyString = tekst;
    if (m_waarde == m_emptyValue)
        ZetTekstStil(m_emptyString);
}

void TVexaDoubleEdit::Parse() {
    WisFout();
    double gelezen = m_emptyValue;
    if (text() != m_emptyString) {
        const std::optional<double> getal = LeesDecimaalGetal(text(), LocaleDecimaalteken());
        if (!getal) {
            // m_waarde keeps its last value; Validate later adds the message to this code.
            ZetFout(1, QString());
            return;
        }
        // What the field shows once left is what counts, for the range and for the owner.
        gelezen = AlsGetoond(*getal);
    }
    if (IsGewijzigd())
        m_waarde = gelezen;
}

double TVexaDoubleEdit::GetValue() {
    if (IsEditable())
        Parse();
    return m_waarde;
}

// A value outside the range is ignored, and so is NaN, unless it is the empty value. Reformat then
// stores the value as shown: 1,234 with two decimals is kept as 1,23.
void TVexaDoubleEdit::SetValue(double waarde) {
    if (waarde == m_emptyValue || (waarde >= m_minValue && waarde <= m_maxValue)) {
        m_waarde = waarde;
        if (FoutCode() != 0) {
            WisFout();
            UpdateColors();
        }
    }
    Reformat();
}

void TVexaDoubleEdit::SetDisplayText(const QString& tekst) {
    if (tekst == m_emptyString) {
        m_waarde = m_emptyValue;
        ZetTekstStil(m_emptyString);
        return;
    }
    // Unreadable text counts as 0, and the range is not checked here.
    m_waarde = LeesDecimaalGetal(tekst, LocaleDecimaalteken()).value_or(0.0);
    ZetTekstStil(Opgemaakt(m_waarde));
}

void TVexaDoubleEdit::ToonGetal(double waarde) {
    SetDisplayText(VastekommaTekst(waarde, m_decimalen, LocaleDecimaalteken()));
}

// While an error stands, the refused text stays in the field.
void TVexaDoubleEdit::Reformat() {
    if (FoutCode() != 0)
        return;
    if (m_waarde == m_emptyValue && !m_emptyString.isEmpty())
        SetDisplayText(m_emptyString);
    else
        SetDisplayText(Opgemaakt(m_waarde));
}

// Sets code 1 for unreadable text, 2 below the minimum and 3 above the maximum. The empty value is
// accepted before the range is looked at.
bool TVexaDoubleEdit::Validate() {
    WisFout();
    if (!IsEditable())
        return true;
    Parse();
    if (FoutCode() != 0) {
        ZetFout(FoutCode(), QStringLiteral("Ongeldige waarde"));
        return false;
    }
    if (m_waarde == m_emptyValue)
        return true;
    // The range applies to the value as shown: 0,095 with two decimals counts as 0,10.
    m_waarde = AlsGetoond(m_waarde);
    if (m_waarde < m_minValue && std::fabs(m_waarde - m_minValue) > Marge) {
        ZetFout(2, QStringLiteral("Minimaal %1").arg(Opgemaakt(m_minValue)));
        return false;
    }
    if (m_waarde > m_maxValue && std::fabs(m_waarde - m_maxValue) > Marge) {
        ZetFout(3, QStringLiteral("Maximaal %1").arg(Opgemaakt(m_maxValue)));
        return false;
    }
    return true;
}

// Applies the same rounding and margin as Validate, but to a given text and without changing the
// field.
bool TVexaDoubleEdit::IsValidText(const QString& tekst) const {
    if (tekst == m_emptyString || tekst.isEmpty())
        return true;
    const std::optional<double> gelezen = LeesDecimaalGetal(tekst, LocaleDecimaalteken());
    if (!gelezen)
        return false;
    const double getal = AlsGetoond(*gelezen);
    if (getal == m_emptyValue)
        return true;
    return !(m_minValue - getal > Marge || getal - m_maxValue > Marge);
}

// Judges the text as it would become, not the range: with a minimum of 10, the "1" of "12" must
// get through.
bool TVexaDoubleEdit::VerwerkTeken(QChar& teken, const QKeyEvent& event) {
    // The keypad's decimal key types the separator that the conversion expects, whatever
    // the key is labelled with.
    const bool keypadDecimaal =
        (event.modifiers() & Qt::KeypadModifier) &&
        (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma) &&
        !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // A typed point or comma is the decimal separator too; the field shows it as the
    // locale's, so that what the user sees is what the value will be.
    if (keypadDecimaal || IsDecimaalteken(teken, LocaleDecimaalteken()))
        teken = LocaleDecimaalteken();
    if (!RoepToetsHandler(teken))
        return false;
    const QString kandidaat = Kandidaat(teken);
    // A lone minus is no number yet but has to pass before "-5" can be typed; likewise the
    // beginning of m_emptyString.
    const bool aanvaard = (!m_emptyString.isEmpty() && m_emptyString.startsWith(kandidaat)) ||
                          kandidaat == QLatin1String("-") ||
                          LeesDecimaalGetal(kandidaat, LocaleDecimaalteken()).has_value();
    if (!aanvaard)
        return false;
    SetGewijzigd(true);
    return true;
}
