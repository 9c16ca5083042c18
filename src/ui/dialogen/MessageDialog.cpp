/*
 * Shows a modal message box and returns the index of the chosen button, or -1 for the cancel
 * button. InfoDialog, WarningDialog and QuestionDialog pass through MetIcoon to ShowMessageDialog,
 * which gathers everything in a TBericht and runs the dialog. The constructor lays the window out
 * by hand: it scales the designed sizes, enlarges them for a long text or many buttons, and only
 * then creates and places the buttons. A click on a button stores the result that is read after
 * the dialog has closed.
 */
#include "ui/dialogen/MessageDialog.h"

#include "help/Help.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace {

// The designed sizes, in pixels at 96 dots per inch.
constexpr int ClientBreedte = 300;
// 4 above the panel, 77 for the panel, 6 between, 22 for the button and 4 below make 113; across,
// 4 + 292 + 4 make 300.
constexpr int ClientHoogte = 113;
constexpr int PaneelLinks = 4;
constexpr int PaneelBoven = 4;
constexpr int PaneelBreedte = 292;
constexpr int PaneelHoogte = 77;
constexpr int Rand = 5;
constexpr int IcoonBreedte = 55;
constexpr int IcoonHoogte = 57;
constexpr int TekstHoogte = 57;
constexpr int KnopBreedte = 68;
constexpr int KnopHoogte = 22;
// From left edge to left edge, so 76 - 68 = 8 pixels lie between two buttons.
constexpr int KnopAfstand = 76;
constexpr int KnopOnderPaneel = 6;

// Each of several buttons gets an underlined letter: the first of its caption that no button
// before it took. A caption that marks its own letter keeps it.
QStringList MetSneltoetsen(const QStringList& opschriften) {
    // A single button gets no letter.
    if (opschriften.size() < 2)
        return opschriften;
    // Letters marked by the captions themselves are reserved first, so that an earlier caption
    // cannot take them: "Opslaan" before "&Openen" becomes "O&pslaan".
    QString gebruikt;
    for (const QString& opschrift : opschriften) {
        const qsizetype teken = opschrift.indexOf(u'&');
        if (teken >= 0 && teken + 1 < opschrift.size())
            gebruikt += opschrift.at(teken + 1).toLower();
    }
    QStringList uit;
    for (const QString& opschrift : opschriften) {
        QString met = opschrift;
        if (!opschrift.contains(u'&')) {
            for (qsizetype i = 0; i < opschrift.size(); ++i) {
                const QChar letter = opschrift.at(i).toLower();
                // "Opslaan" and "Openen" become "&Opslaan" and "O&penen". A caption that is empty
                // or has no free letter left stays without one.
                if (letter.isLetterOrNumber() && !gebruikt.contains(letter)) {
                    gebruikt += letter;
                    met.insert(i, u'&');
                    break;
                }
            }
        }
        uit << met;
    }
    return uit;
}

// An unknown type falls back to the information icon.
QStyle::StandardPixmap IcoonVan(int icoonType) {
    switch (icoonType) {
    case berichticoon::Waarschuwing:
        return QStyle::SP_MessageBoxWarning;
    case berichticoon::Fout:
        return QStyle::SP_MessageBoxCritical;
    case berichticoon::Vraag:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// 120 dots per inch gives 1.25, which makes the 300 pixels of the designed width 375. Without a
// screen the sizes stay as designed.
double Schaal(const QWidget* eigenaar) {
    const QScreen* scherm =
        eigenaar && eigenaar->screen() ? eigenaar->screen() : QGuiApplication::primaryScreen();
    return scherm ? scherm->logicalDotsPerInch() / 96.0 : 1.0;
}

// Keeps the arrow cursor for the life of the dialog, whatever the program was showing.
class PijlCursor {
public:
    // Override cursors form a stack, so the destructor brings back exactly what was showing
    // before, such as a wait cursor.
    PijlCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~PijlCursor() { QGuiApplication::restoreOverrideCursor(); }
    PijlCursor(const PijlCursor&) = delete;
    PijlCursor& operator=(const PijlCursor&) = delete;
};

} // namespace

// The order of the steps matters: the text is measured first, then the width is settled by the
// number of buttons, and only then is anything placed. The default and cancel buttons can be
// chosen only after MaakKnoppen has filled the list.
TfrmMessageDialog::TfrmMessageDialog(QWidget* eigenaar, const TBericht& bericht)
    : QDialog(eigenaar, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_help([this](int context) { THelp::ToonContext(this, context); }) {
    const double k = Schaal(eigenaar);
    auto s = [k](int maat) { return static_cast<int>(std::lround(maat * k)); };

    setWindowTitle(bericht.Titel);
    QFont lettertype(QStringLiteral("Liberation Sans"));
    // Set in pixels, so that the letters grow by the same factor as the layout.
    lettertype.setPixelSize(s(11));
    setFont(lettertype);

    m_paneel = new QFrame(this);
    m_paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_icoon = new QLabel(m_paneel);
    m_icoon->setAlignment(Qt::AlignCenter);
    const int icoonMaat = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icoon->setPixmap(style()
                           ->standardIcon(IcoonVan(bericht.IcoonType), nullptr, this)
                           .pixmap(icoonMaat, icoonMaat));
    m_tekst = new QLabel(m_paneel);
    m_tekst->setWordWrap(true);
    m_tekst->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps a "<" in a message from being read as markup, and keeps the shown text equal to the
    // one measured below.
    m_tekst->setTextFormat(Qt::PlainText);
    QString tekst = bericht.Tekst;
    // "$" stands for a line break: "Een$Twee" gives two lines. A message can therefore not show a
    // dollar sign.
    tekst.replace(QLatin1Char('$'), QLatin1Char('\n'));
    m_tekst->setText(tekst);

    int breedte = s(ClientBreedte);
    int hoogte = s(ClientHoogte);
    int paneelBreedte = s(PaneelBreedte);
    int paneelHoogte = s(PaneelHoogte);
    const int tekstLinks = s(Rand + IcoonBreedte);
    // At factor 1: 292 - 60 - 5 = 227 pixels.
    int tekstBreedte = paneelBreedte - tekstLinks - s(Rand);
    int tekstHoogte = s(TekstHoogte);

    // The label takes the height its text needs; the dialog grows by whatever exceeds the
    // designed height, so that no line is cut off.
    const QFontMetrics maten(lettertype);
    // The height of 100000 leaves the text free to run on; only the width wraps it. If the buttons
    // widen the label later, the text needs no more lines than measured here.
    const int nodig = maten
                          .boundingRect(QRect(0, 0, tekstBreedte, 100000),
                                        Qt::TextWordWrap | Qt::AlignLeft, tekst)
                          .height();
    if (nodig > tekstHoogte) {
        // A text that needs 90 pixels gives 33 extra: the panel goes from 77 to 110 and the window
        // from 113 to 146.
        const int groei = nodig - tekstHoogte;
        hoogte += groei;
        paneelHoogte += groei;
        tekstHoogte = nodig;
    }

    // Must equal the number of buttons MaakKnoppen creates: a negative LaatsteIndex stands for a
    // lone OK button, and Help comes on top. LaatsteIndex 1 with help makes three.
    const int aantal = (bericht.LaatsteIndex < 0 ? 1 : bericht.LaatsteIndex + 1) +
                       (bericht.HelpContext != 0 ? 1 : 0);
    // Lines the row up with the right edge of the panel. At factor 1 the first button starts at
    // 303 - 76 per button: two start at 151 and end at 295. Four would start at -1, so the window
    // and its panel grow by 9 and the row starts at 6.
    int eersteKnop = s(PaneelLinks) + paneelBreedte + s(8) - s(KnopAfstand) * aantal - 1;
    if (aantal > 1 && eersteKnop < 0) {
        const int extra = -eersteKnop + s(8);
        breedte += extra;
        paneelBreedte += extra;
        tekstBreedte += extra;
        eersteKnop = s(6);
    }

    setFixedSize(breedte, hoogte);
    m_paneel->setGeometry(s(PaneelLinks), s(PaneelBoven), paneelBreedte, paneelHoogte);
    const int binnenHoogte = paneelHoogte - 2 * s(Rand);
    m_icoon->setGeometry(s(Rand), s(Rand) + (binnenHoogte - s(IcoonHoogte)) / 2, s(IcoonBreedte),
                         s(IcoonHoogte));
    m_tekst->setGeometry(tekstLinks, s(Rand) + (binnenHoogte - tekstHoogte) / 2, tekstBreedte,
                         tekstHoogte);

    MaakKnoppen(bericht);
    const int knopBoven = s(PaneelBoven) + paneelHoogte + s(KnopOnderPaneel);
    // Help goes at the right end, but stays out of m_knoppen, so it never shifts the index that a
    // caller gets back.
    QList<QPushButton*> alle = m_knoppen;
    if (m_helpKnop)
        alle.append(m_helpKnop);
    // A lone button is centred under the panel: 4 + (292 - 68) / 2 = 116.
    if (alle.size() == 1) {
        alle[0]->setGeometry(s(PaneelLinks) + (paneelBreedte - s(KnopBreedte)) / 2, knopBoven,
                             s(KnopBreedte), s(KnopHoogte));
    } else {
        for (int i = 0; i < alle.size(); ++i)
            alle[i]->setGeometry(eersteKnop + i * s(KnopAfstand), knopBoven, s(KnopBreedte),
                                 s(KnopHoogte));
    }

    // With several buttons the first is the default, unless the caller names another.
    if (m_knoppen.size() > 1)
        m_knoppen[0]->setDefault(true);
    // An index outside the list leaves the first button as the default. The focus moves along,
    // because Enter goes to the button that has the focus.
    if (bericht.StandaardIndex >= 0 && bericht.StandaardIndex < m_knoppen.size()) {
        for (QPushButton* knop : std::as_const(m_knoppen))
            knop->setDefault(false);
        m_knoppen[bericht.StandaardIndex]->setDefault(true);
        m_knoppen[bericht.StandaardIndex]->setFocus();
    }
    // Index 0 is not accepted: the first button cannot be the cancel button and returns 0 like any
    // other choice.
    if (bericht.AnnuleerIndex >= 1 && bericht.AnnuleerIndex < m_knoppen.size())
        m_annuleerKnop = m_knoppen[bericht.AnnuleerIndex];

    // Centres on the owner's screen, not on the owner itself.
    if (const QScreen* scherm =
            eigenaar && eigenaar->screen() ? eigenaar->screen() : QGuiApplication::primaryScreen())
        move(scherm->geometry().center() - QPoint(breedte / 2, hoogte / 2));
}

void TfrmMessageDialog::MaakKnoppen(const TBericht& bericht) {
    QStringList opschriften;
    if (bericht.LaatsteIndex < 0) {
        opschriften << QStringLiteral("OK");
    } else {
        // A caption missing from the list gives an empty button, so that the count still matches
        // the layout.
        for (int i = 0; i <= bericht.LaatsteIndex; ++i)
            opschriften << (i < bericht.Knoppen.size() ? bericht.Knoppen[i] : QString());
    }
    opschriften = MetSneltoetsen(opschriften);
    for (int i = 0; i < opschriften.size(); ++i) {
        auto* knop = new QPushButton(opschriften[i], this);
        // m_annuleerKnop is compared at the moment of the click, because the constructor fills it
        // in only after this method. With "Ja", "Nee", "Annuleren" and AnnuleerIndex 2 the results
        // are 0, 1 and -1.
        connect(knop, &QPushButton::clicked, this, [this, knop, i] {
            m_resultaat = knop == m_annuleerKnop ? -1 : i;
            done(m_resultaat == -1 ? QDialog::Rejected : QDialog::Accepted);
        });
        m_knoppen.append(knop);
    }
    if (bericht.HelpContext != 0) {
        m_helpKnop = new QPushButton(QStringLiteral("Help"), this);
        // Keeps Help from becoming the default button when it gets the focus.
        m_helpKnop->setAutoDefault(false);
        const int context = bericht.HelpContext;
        // Does not call done(), so the message stays open while help is shown.
        connect(m_helpKnop, &QPushButton::clicked, this, [this, context] {
            if (m_help)
                m_help(context);
        });
    }
}

void TfrmMessageDialog::keyPressEvent(QKeyEvent* event) {
    // As in the system's message boxes, the underlined letter chooses its button.
    // Alone or with Alt: the key, not its text, which Alt may leave empty.
    const int toets = event->key();
    const bool letterOfCijfer =
        (toets >= Qt::Key_A && toets <= Qt::Key_Z) || (toets >= Qt::Key_0 && toets <= Qt::Key_9);
    // Combinations with Ctrl or Meta, and keys such as Escape, go on to QDialog.
    if (letterOfCijfer && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // For these keys Qt's code equals the character's own code, so Key_P becomes "p" and
        // matches "O&pslaan". The first button with the letter wins.
        const QChar letter = QChar(toets).toLower();
        for (QPushButton* knop : std::as_const(m_knoppen)) {
            const qsizetype teken = knop->text().indexOf(u'&');
            if (teken >= 0 && teken + 1 < knop->text().size() &&
                knop->text().at(teken + 1).toLower() == letter) {
                knop->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

int ShowMessageDialog(QWidget* eigenaar, const TBericht& bericht) {
    // Declared before the dialog, so it is destroyed after it and the arrow lasts until the window
    // is gone.
    PijlCursor cursor;
    TfrmMessageDialog dialoog(eigenaar, bericht);
    dialoog.exec();
    return dialoog.Resultaat();
}

int ShowMessageDialog(QWidget* eigenaar, int icoonType, const QString& titel, const QString& tekst,
                      const QStringList& knoppen, int annuleerIndex, int standaardIndex,
                      int helpContext, int laatsteIndex) {
    return ShowMessageDialog(eigenaar, TBericht{icoonType, titel, tekst, knoppen, annuleerIndex,
                                                standaardIndex, helpContext, laatsteIndex});
}

namespace {

int MetIcoon(int icoonType, QWidget* eigenaar, const QString& titel, const QString& tekst,
             const QStringList& knoppen, int annuleerIndex, int standaardIndex, int helpContext) {
    // An empty list gives -1 and thus a single OK button; two captions give 1.
    return ShowMessageDialog(eigenaar, icoonType, titel, tekst, knoppen, annuleerIndex,
                             standaardIndex, helpContext, static_cast<int>(knoppen.size()) - 1);
}

} // namespace

int InfoDialog(QWidget* eigenaar, const QString& titel, const QString& tekst,
               const QStringList& knoppen, int annuleerIndex, int standaardIndex, int helpContext) {
    return MetIcoon(berichticoon::Informatie, eigenaar, titel, tekst, knoppen, annuleerIndex,
                    standaardIndex, helpContext);
}

int WarningDialog(QWidget* eigenaar, const QString& titel, const QString& tekst,
                  const QStringList& knoppen, int annuleerIndex, int standaardIndex,
                  int helpContext) {
    return MetIcoon(berichticoon::Waarschuwing, eigenaar, titel, tekst, knoppen, annuleerIndex,
                    standaardIndex, helpContext);
}

int QuestionDialog(QWidget* eigenaar, const QString& titel, const QString& tekst,
                   const QStringList& knoppen, int annuleerIndex, int standaardIndex,
                   int helpContext) {
    // With "Ja" and "Nee" and annuleerIndex 1, "Ja" returns 0 and "Nee" -1; with annuleerIndex 0,
    // "Nee" returns 1.
    return MetIcoon(berichticoon::Vraag, eigenaar, titel, tekst, knoppen, annuleerIndex,
                    standaardIndex, helpContext);
}
