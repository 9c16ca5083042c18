// Validating whole-number input with a range, an "empty" value that is always acceptable and
// the text shown for it. Typing is filtered to what can still become a number.
#pragma once

#include "controls/ValidateEdit.h"

#include <cstdint>

class TVexaIntegerEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TVexaIntegerEdit(QWidget* parent = nullptr);

    std::int32_t MinValue() const { return m_minValue; }
    std::int32_t MaxValue() const { return m_maxValue; }
    std::int32_t EmptyValue() const { return m_emptyValue; }
    const QString& EmptyString() const { return m_emptyString; }
    void SetMinValue(std::int32_t waarde) { m_minValue = waarde; }
    void SetMaxValue(std::int32_t waarde) { m_maxValue = waarde; }
    void SetEmptyValue(std::int32_t waarde);
    void SetEmptyString(const QString& tekst);

    // Parses the text when the user changed it; otherwise the value the program set.
    std::int32_t GetValue();
    // Stores the value when it is the empty value or within range, then shows it.
    void SetValue(std::int32_t waarde);
    // Puts a text in without marking the field changed: EmptyString stands for EmptyValue,
    // any other text is read as a number (0 when it is none) and shown formatted.
    void SetDisplayText(const QString& tekst) override;
    double Getal() override { return GetValue(); }
    // A whole number: the fraction is cut off.
    void ToonGetal(double waarde) override {
        SetDisplayText(QString::number(static_cast<std::int32_t>(waarde)));
    }

    bool Validate() override;
    bool IsValidText(const QString& tekst) const override;
    void Reformat();

protected:
    bool VerwerkTeken(QChar& teken, const QKeyEvent& event) override;
    void NaGeldigVerlaten() override { Reformat(); }

private:
    void Parse();

    std::int32_t m_minValue = 0;
    std::int32_t m_maxValue = 0;
    std::int32_t m_emptyValue = 0;
    QString m_emptyString;
    std::int32_t m_waarde = 0;
};
