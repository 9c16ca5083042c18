/*
 * Judges, converts and edits the texts of number and string cells by the settings held in an edit
 * link. MaakEditor copies those settings into a new field, ZetEditorWaarde fills it and
 * EditorWaarde reads it back, so a setting changed later does not reach a field that is already
 * open. For number cells EmptyString and EmptyValue are each other's counterpart in the two
 * conversions.
 */
#include "controls/VexaGridEditors.h"

#include "controls/GetalTekst.h"
#include "controls/IntegerEdit.h"
#include "controls/StringEdit.h"

namespace {

bool AlsGeheelGetal(const QString& tekst, std::int32_t& waarde) {
    const std::optional<std::int32_t> getal = LeesGeheelGetal(tekst);
    if (getal)
        waarde = *getal;
    return getal.has_value();
}

} // namespace

bool TvexaGridIntegerEdit::IsValid(const QString& tekst) const {
    // A truly empty text passes even when EmptyString is something else.
    if (tekst == EmptyString || tekst.isEmpty())
        return true;
    std::int32_t waarde = 0;
    if (!AlsGeheelGetal(tekst, waarde))
        return false;
    // EmptyValue may lie outside the limits: with EmptyValue -1 and limits 0 to 100, -1 is valid
    // and -2 is not.
    return waarde == EmptyValue || (waarde >= MinValue && waarde <= MaxValue);
}

QString TvexaGridIntegerEdit::FoutTekst() const {
    return QString::number(MinValue) + QStringLiteral(" <= Waarde <= ") + QString::number(MaxValue);
}

std::int32_t TvexaGridIntegerEdit::StringToInteger(const QString& tekst) const {
    if (tekst == EmptyString)
        return EmptyValue;
    std::int32_t waarde = 0;
    // A text that is no whole number counts as 0, which can also be a real value; only IsValid
    // tells the two apart.
    return AlsGeheelGetal(tekst, waarde) ? waarde : 0;
}

QString TvexaGridIntegerEdit::IntegerToString(std::int32_t waarde) const {
    // A value outside the limits becomes empty, so ReformatString turns 250 into EmptyString when
    // MaxValue is 100.
    if (waarde == EmptyValue || waarde < MinValue || waarde > MaxValue)
        return EmptyString;
    return QString::number(waarde);
}

QString TvexaGridIntegerEdit::ReformatString(const QString& tekst) const {
    return IntegerToString(StringToInteger(tekst));
}

bool TvexaGridStringEdit::IsValid(const QString& tekst) const {
    return !(MustBeFilled && tekst.isEmpty());
}

QString TvexaGridStringEdit::FoutTekst() const {
    return QStringLiteral("Ongeldige waarde");
}

QWidget* TvexaGridIntegerEdit::MaakEditor(QWidget* ouder) const {
    auto* editor = new TVexaIntegerEdit(ouder);
    editor->SetInGrid(true);
    editor->SetMinValue(MinValue);
    editor->SetMaxValue(MaxValue);
    editor->SetEmptyString(EmptyString);
    editor->SetEmptyValue(EmptyValue);
    editor->setAlignment(Alignment == TVexaUitlijning::Rechts ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignVCenter);
    if (!GeweigerdeTekens.isEmpty()) {
        const QString geweigerd = GeweigerdeTekens;
        // The handler holds its own copy of the characters, so it does not need the link to
        // outlive the field.
        editor->SetToetsHandler([geweigerd](QChar& teken) {
            if (geweigerd.contains(teken))
                teken = QChar();
        });
    }
    return editor;
}

void TvexaGridIntegerEdit::ZetEditorWaarde(QWidget* editor, const QString& tekst) const {
    if (auto* veld = qobject_cast<TVexaIntegerEdit*>(editor))
        veld->SetDisplayText(tekst);
}

QString TvexaGridIntegerEdit::EditorWaarde(const QWidget* editor) const {
    const auto* veld = qobject_cast<const TVexaIntegerEdit*>(editor);
    return veld ? veld->text() : QString();
}

QWidget* TvexaGridStringEdit::MaakEditor(QWidget* ouder) const {
    auto* editor = new TVexaStringEdit(ouder);
    editor->SetInGrid(true);
    editor->SetMustBeFilled(MustBeFilled);
    if (MaxLengte > 0)
        editor->setMaxLength(MaxLengte);
    return editor;
}

void TvexaGridStringEdit::ZetEditorWaarde(QWidget* editor, const QString& tekst) const {
    if (auto* veld = qobject_cast<TVexaStringEdit*>(editor))
        veld->setText(tekst);
}

QString TvexaGridStringEdit::EditorWaarde(const QWidget* editor) const {
    const auto* veld = qobject_cast<const TVexaStringEdit*>(editor);
    return veld ? veld->text() : QString();
}
