// The program's own message dialog, used for every question and warning: an icon, a text
// ("$" starts a new line) that makes the dialog grow when it needs more room, and a row of
// buttons of the caller's choice with a default and a cancel button.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace berichticoon {
constexpr int Informatie = 0;
constexpr int Waarschuwing = 1;
constexpr int Fout = 2;
constexpr int Vraag = 3;
} // namespace berichticoon

// One call of the dialog, with the parameters in their traditional order.
struct TBericht {
    int IcoonType = berichticoon::Informatie;
    QString Titel;
    QString Tekst;
    QStringList Knoppen;
    int AnnuleerIndex = -1; // below 1: no cancel button
    int StandaardIndex = 0;
    int HelpContext = 0;   // 0: no Help button
    int LaatsteIndex = -1; // number of buttons - 1; -1 gives a single "OK"
};

class TfrmMessageDialog : public QDialog {
    Q_OBJECT
public:
    TfrmMessageDialog(QWidget* eigenaar, const TBericht& bericht);

    // The index of the button that closed the dialog; -1 for the cancel button, Escape and
    // the close box.
    int Resultaat() const { return m_resultaat; }

    QFrame* Paneel() const { return m_paneel; }
    QLabel* TekstLabel() const { return m_tekst; }
    const QList<QPushButton*>& Knoppen() const { return m_knoppen; }
    QPushButton* HelpKnop() const { return m_helpKnop; }

    // The help is shown through this function (the program's help by default).
    void SetHelpFunctie(std::function<void(int context)> functie) { m_help = std::move(functie); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MaakKnoppen(const TBericht& bericht);

    QFrame* m_paneel = nullptr;
    QLabel* m_icoon = nullptr;
    QLabel* m_tekst = nullptr;
    QList<QPushButton*> m_knoppen;
    QPushButton* m_helpKnop = nullptr;
    QPushButton* m_annuleerKnop = nullptr;
    int m_resultaat = -1;
    std::function<void(int)> m_help;
};

int ShowMessageDialog(QWidget* eigenaar, const TBericht& bericht);
int ShowMessageDialog(QWidget* eigenaar, int icoonType, const QString& titel, const QString& tekst,
                      const QStringList& knoppen, int annuleerIndex, int standaardIndex,
                      int helpContext, int laatsteIndex);
int InfoDialog(QWidget* eigenaar, const QString& titel, const QString& tekst,
               const QStringList& knoppen = {}, int annuleerIndex = -1, int standaardIndex = 0,
               int helpContext = 0);
int WarningDialog(QWidget* eigenaar, const QString& titel, const QString& tekst,
                  const QStringList& knoppen = {}, int annuleerIndex = -1, int standaardIndex = 0,
                  int helpContext = 0);
int QuestionDialog(QWidget* eigenaar, const QString& titel, const QString& tekst,
                   const QStringList& knoppen = {}, int annuleerIndex = -1, int standaardIndex = 0,
                   int helpContext = 0);
