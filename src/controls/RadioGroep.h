// A group of radio buttons chosen by index, the way the input panels use them: the program
// can show "no item" when the selected cells differ, and only the user's choice is reported.
#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TVexaRadioGroup : public QWidget {
    Q_OBJECT
public:
    explicit TVexaRadioGroup(const QStringList& items = {}, int kolommen = 1,
                             QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    QStringList Items() const;
    int AantalItems() const;
    // Items are laid out in this many columns, filling each column from the top.
    void SetKolommen(int kolommen);

    // -1 when no item is selected.
    int ItemIndex() const;
    // Selects an item (or none for -1) without reporting it as a choice.
    void SetItemIndex(int index);

    void SetItemEnabled(int index, bool aan);
    // Text colour of the items: a signal colour, or an invalid colour for the normal one.
    void SetTekstKleur(const QColor& kleur);
    QRadioButton* Knop(int index) const;

signals:
    // The user chose an item (mouse or keyboard).
    void Gekozen(int index);

private:
    void Herschik();

    QButtonGroup* m_groep;
    QGridLayout* m_indeling;
    QList<QRadioButton*> m_knoppen;
    int m_kolommen = 1;
    QColor m_tekstKleur;
};
