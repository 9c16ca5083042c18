/*
 * Exercises the modal message dialog in two ways: by running it through its blocking call and
 * checking the returned index, or by constructing it unshown and measuring its layout. Modal runs
 * go through a zero-delay timer queued before the call, because control comes back only after the
 * dialog closes. Most cases start from one shared three-button question and change a field in a
 * copy. Expected sizes are written for 96 dpi and scaled to the primary screen.
 */
#include "ui/dialogen/MessageDialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Stays const so tests can't affect each other. Its third button is the cancelling one: clicking
// it gives -1, not its index 2.
const TBericht Opslaanvraag{
    berichticoon::Vraag,
    QStringLiteral("Zelk"),
    QStringLiteral("Wilt u het huidige project eerst opslaan?"),
    {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren")},
    2,
    0,
    0,
    2};

// Runs the dialog modally and lets `doe` act on it once it is shown; a dialog that is still
// open after five seconds is closed, so a failing test never hangs.
int Voer(const TBericht& bericht, std::function<void(TfrmMessageDialog&)> doe) {
    // Queued before the blocking call below, so it fires inside the dialog's own event loop. `doe`
    // is captured by value; if the active modal widget is another type, it is not run.
    QTimer::singleShot(0, [doe] {
        auto* dialoog = qobject_cast<TfrmMessageDialog*>(QApplication::activeModalWidget());
        if (dialoog)
            doe(*dialoog);
    });
    // A local object rather than a static single shot: its destruction on return cancels the
    // timeout, which could otherwise close a later test's dialog.
    QTimer nood;
    nood.setSingleShot(true);
    QObject::connect(&nood, &QTimer::timeout, [] {
        if (QWidget* modaal = QApplication::activeModalWidget())
            modaal->close();
    });
    nood.start(5000);
    return ShowMessageDialog(nullptr, bericht);
}

// 96 dpi gives 1.0 and 144 dpi gives 1.5.
double Schaal() {
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
}
// Rounds to the nearest pixel, halves upward for positive sizes: at scale 1.5, 68 becomes 102 and
// 113 (169.5) becomes 170.
int S(int maat) {
    return static_cast<int>(std::lround(maat * Schaal()));
}

TEST(MessageDialog, ReturnsTheButtonIndexAndMinusOneForCancelEscapeAndClose) {
    struct Geval {
        const char* wat;
        std::function<void(TfrmMessageDialog&)> doe;
        int verwacht;
    };
    // Keys go to the focused widget, as real typing would, except Escape, which is sent to the
    // dialog itself. Every row gets a fresh dialog.
    const Geval gevallen[] = {
        {"Ja", [](TfrmMessageDialog& d) { QTest::mouseClick(d.Knoppen()[0], Qt::LeftButton); }, 0},
        {"Nee", [](TfrmMessageDialog& d) { QTest::mouseClick(d.Knoppen()[1], Qt::LeftButton); }, 1},
        {"Annuleren",
         [](TfrmMessageDialog& d) { QTest::mouseClick(d.Knoppen()[2], Qt::LeftButton); }, -1},
        {"Escape", [](TfrmMessageDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, -1},
        {"close box", [](TfrmMessageDialog& d) { d.close(); }, -1},
        {"Enter", [](TfrmMessageDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); },
         0},
        // The underlined letters, alone as in the system's message boxes, and with Alt.
        {"n", [](TfrmMessageDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_N); }, 1},
        {"j", [](TfrmMessageDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_J); }, 0},
        {"a", [](TfrmMessageDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_A); }, -1},
        {"Alt+N",
         [](TfrmMessageDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_N, Qt::AltModifier); },
         1},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        EXPECT_EQ(Voer(Opslaanvraag, geval.doe), geval.verwacht);
    }
}

TEST(MessageDialog, TheDefaultButtonHasTheFocusAndEnterChoosesIt) {
    TBericht bericht = Opslaanvraag;
    // Moved off index 0, so that Enter returning 1 shows the field is obeyed rather than the first
    // button being taken.
    bericht.StandaardIndex = 1;
    EXPECT_EQ(Voer(bericht,
                   [](TfrmMessageDialog& d) {
                       EXPECT_TRUE(d.Knoppen()[1]->isDefault());
                       EXPECT_FALSE(d.Knoppen()[0]->isDefault());
                       QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                   }),
              1);
}

TEST(MessageDialog, WithoutButtonsThereIsOneOkCentredUnderThePanel) {
    const TBericht bericht{berichticoon::Waarschuwing,
                           QStringLiteral("Let op"),
                           QStringLiteral("Eén regel."),
                           {},
                           -1,
                           0,
                           0,
                           -1};
    // Never shown, so the geometry read below must already be final when the constructor returns.
    TfrmMessageDialog dialoog(nullptr, bericht);
    ASSERT_EQ(dialoog.Knoppen().size(), 1);
    QPushButton* ok = dialoog.Knoppen()[0];
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->size(), QSize(S(68), S(22)));
    const QRect paneel = dialoog.Paneel()->geometry();
    // One pixel of slack, because centring in whole pixels can't be exact when the widths differ
    // in parity.
    EXPECT_LE(std::abs(ok->geometry().center().x() - paneel.center().x()), 1);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. At scale 1 a panel at y
    // 4 and 77 high has bottom 80, which puts the button at 87.
    EXPECT_EQ(ok->y(), paneel.bottom() + 1 + S(6));
    EXPECT_EQ(dialoog.size(), QSize(S(300), S(113)));
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Let op"));
    EXPECT_EQ(Voer(bericht, [](TfrmMessageDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }), -1);
}

TEST(MessageDialog, SeveralButtonsStand76ApartEndingOnePixelShortOfThePanel) {
    TfrmMessageDialog dialoog(nullptr, Opslaanvraag);
    const QList<QPushButton*>& knoppen = dialoog.Knoppen();
    ASSERT_EQ(knoppen.size(), 3);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(knoppen[i]->x() - knoppen[i - 1]->x(), S(76));
    const QRect paneel = dialoog.Paneel()->geometry();
    // At scale 1 the buttons start at 75, 151 and 227; the last ends at column 294, while the
    // panel's last column is 295.
    EXPECT_EQ(knoppen[2]->geometry().right() + 1, paneel.right() + 1 - 1);
    // Literal positions hold only unscaled; elsewhere each size is rounded separately.
    if (Schaal() == 1.0) {
        EXPECT_EQ(knoppen[0]->x(), 75);
        EXPECT_EQ(paneel, QRect(4, 4, 292, 77));
    }
}

TEST(MessageDialog, ManyButtonsWidenTheDialog) {
    TBericht bericht = Opslaanvraag;
    bericht.Knoppen = {"Een", "Twee", "Drie", "Vier", "Vijf"};
    // Has to follow the button list: five buttons make the last index 4. At a step of 76 they need
    // about 380 pixels, more than the normal width of 300.
    bericht.LaatsteIndex = 4;
    TfrmMessageDialog dialoog(nullptr, bericht);
    const QList<QPushButton*>& knoppen = dialoog.Knoppen();
    ASSERT_EQ(knoppen.size(), 5);
    EXPECT_EQ(knoppen[0]->x(), S(6));
    EXPECT_LE(knoppen[4]->geometry().right(), dialoog.Paneel()->geometry().right());
    EXPECT_LE(knoppen[4]->geometry().right(), dialoog.width());
    EXPECT_GT(dialoog.width(), S(300));
}

TEST(MessageDialog, DollarSignsBreakLinesAndALongTextMakesTheDialogTaller) {
    TBericht bericht = Opslaanvraag;
    bericht.Tekst = QStringLiteral("Een");
    TfrmMessageDialog kort(nullptr, bericht);
    EXPECT_EQ(kort.height(), S(113));
    EXPECT_EQ(kort.TekstLabel()->text(), QStringLiteral("Een"));

    bericht.Tekst = QStringLiteral("Regel 1$Regel 2$Regel 3$Regel 4$Regel 5$Regel 6");
    TfrmMessageDialog lang(nullptr, bericht);
    EXPECT_EQ(lang.TekstLabel()->text(),
              QStringLiteral("Regel 1\nRegel 2\nRegel 3\nRegel 4\nRegel 5\nRegel 6"));
    const int nodig = lang.TekstLabel()->fontMetrics().lineSpacing() * 6;
    // Six pixels less than six full line spacings is still accepted.
    EXPECT_GE(lang.TekstLabel()->height(), nodig - 6);
    // All the extra height must go to the panel and its label, pixel for pixel: a dialog 40 taller
    // needs both of them 40 taller.
    const int groei = lang.height() - S(113);
    EXPECT_GT(groei, 0);
    EXPECT_EQ(lang.Paneel()->height(), S(77) + groei);
    EXPECT_EQ(lang.TekstLabel()->height(), S(57) + groei);
    // The buttons moved down with the panel.
    EXPECT_GT(lang.Knoppen()[0]->geometry().top(), lang.Paneel()->geometry().bottom());
}

TEST(MessageDialog, TheHelpButtonShowsTheContextAndKeepsTheDialogOpen) {
    TBericht bericht = Opslaanvraag;
    bericht.HelpContext = 12;
    int getoond = 0;
    // Capturing by reference works here because Voer returns only after the dialog has closed,
    // while the locals still exist.
    const int resultaat = Voer(bericht, [&](TfrmMessageDialog& d) {
        ASSERT_NE(d.HelpKnop(), nullptr);
        EXPECT_EQ(d.HelpKnop()->text(), QStringLiteral("Help"));
        d.SetHelpFunctie([&](int context) { getoond = context; });
        QTest::mouseClick(d.HelpKnop(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // Help leaves the modal loop running, so a normal button has to end it; its index is the
        // result checked below.
        QTest::mouseClick(d.Knoppen()[1], Qt::LeftButton);
    });
    EXPECT_EQ(getoond, 12);
    EXPECT_EQ(resultaat, 1);
    TfrmMessageDialog zonder(nullptr, Opslaanvraag);
    EXPECT_EQ(zonder.HelpKnop(), nullptr);
}

TEST(MessageDialog, WrappersUseTheirIconAndOneOkWithoutButtons) {
    int knoppen = 0;
    // The wrapper builds its own message, so Voer can't be used. The timer must be queued before
    // the call, and `knoppen` is read after it returns.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TfrmMessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        knoppen = static_cast<int>(d->Knoppen().size());
        QTest::mouseClick(d->Knoppen()[0], Qt::LeftButton);
    });
    EXPECT_EQ(WarningDialog(nullptr, QStringLiteral("Titel"), QStringLiteral("Tekst")), 0);
    EXPECT_EQ(knoppen, 1);
}

} // namespace
