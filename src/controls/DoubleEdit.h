// Validating decimal input in the user's locale: a range checked after rounding to the shown
// number of decimals, an "empty" value that is always acceptable, and a point, a comma or the
// keypad's decimal key all typing the locale's separator.
#pragma once

#include "controls/ValidateEdit.h"

class TVexaDoubleEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TVexaDoubleEdit(QWidget* parent = nullptr);

    double MinValue() const { return m_minValue; }
    double MaxValue() const { return m_maxValue; }
    double EmptyValue() const { return m_emptyValue; }
    const QString& EmptyString() const { return m_emptyString; }
    int NumberOfDecimals() const { return m_decimalen; }
    void SetMinValue(double waarde) { m_minValue = waarde; }
    void SetMaxValue(double waarde) { m_maxValue = waarde; }
    void SetEmptyValue(double waarde);
    void SetEmptyString(const QString& tekst);
    void SetNumberOfDecimals(int decimalen) { m_decimalen = decimalen; }

    double GetValue();
    void SetValue(double waarde);
    void SetDisplayText(const QString& tekst) override;
    double Getal() override { return GetValue(); }
    // With the field's decimals and the user's decimal separator.
    void ToonGetal(double waarde) override;

    bool Validate() override;
    bool IsValidText(const QString& tekst) const override;
    void Reformat();

protected:
    bool VerwerkTeken(QChar& teken, const QKeyEvent& event) override;
    void NaGeldigVerlaten() override { Reformat(); }

private:
    void Parse();
    QString Opgemaakt(double waarde) const;
    // The value rounded to the shown decimals.
    double AlsGetoond(double waarde) const;

    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    double m_emptyValue = 0.0;
    QString m_emptyString;
    int m_decimalen = 2;
    double m_waarde = 0.0;
};
