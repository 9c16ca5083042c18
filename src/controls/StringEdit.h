// Validating text input: optionally must be filled; accepts only characters a project file
// can hold.
#pragma once

#include "controls/ValidateEdit.h"

class TVexaStringEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TVexaStringEdit(QWidget* parent = nullptr);

    bool MustBeFilled() const { return m_mustBeFilled; }
    void SetMustBeFilled(bool waarde) { m_mustBeFilled = waarde; }

    bool Validate() override;
    bool IsValidText(const QString& tekst) const override;

protected:
    bool VerwerkTeken(QChar& teken, const QKeyEvent& event) override;

private:
    bool m_mustBeFilled = false;
};
