// Keeps text inputs to the characters a project file can hold (Windows-1252), so that
// nothing the user types or pastes is lost or changed when the project is saved.
#pragma once

#include <QString>
#include <QValidator>

class QWidget;

bool IsAnsiTeken(QChar teken);
// The text without the characters Windows-1252 cannot hold.
QString AlleenAnsi(const QString& tekst);

// Why a text with such characters is refused: "Niet geplakt: Ł en ź kunnen niet in een
// projectbestand worden opgeslagen."; empty when every character fits.
QString AnsiWeigering(const QString& tekst);

// Refuses whatever would bring such characters into a QLineEdit (pasting, dropping) as a
// whole, rather than dropping them silently ("Łódź" would become "ód"), and says why in a
// hint at the field.
class TAnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& invoer, int& positie) const override;
};

// Shows the refusal at a field, where the user looks.
void ToonAnsiWeigering(QWidget* veld, const QString& tekst);
