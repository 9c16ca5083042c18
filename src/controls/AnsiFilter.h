// Keeps text inputs to the characters a project file can hold (Windows-1252), so that
// nothing the user types or pastes is lost or changed when the project is saved.
#pragma once

#include <QString>
#include <QValidator>

bool IsAnsiTeken(QChar teken);
// The text without the characters Windows-1252 cannot hold.
QString AlleenAnsi(const QString& tekst);

// Removes such characters from whatever reaches a QLineEdit: typing, pasting, dropping.
class TAnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& invoer, int& positie) const override;
};
