/*
 * Plays a user who types or pastes into a whole-number, real or text field and then leaves it.
 * Venster gives the field a window and a neighbour; moving the focus to that neighbour is what
 * starts the validation. The tests then read the outcome from the text, the tooltip, the error
 * state and the place of the focus. The default locale and the setting that keeps the focus on a
 * wrong field are shared by the whole process, so the fixture sets both before each of its tests.
 */
#include "controls/DoubleEdit.h"
#include "controls/IntegerEdit.h"
#include "controls/Kleuren.h"
#include "controls/StringEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with the field under test and a neighbour that takes the focus when the field is
// left, as a user tabbing through a panel would.
class Venster {
public:
    // Adding the field to the layout makes it a child of the window, which will delete it. The
    // field must therefore be made with new, and may not be used after this object is gone.
    explicit Venster(TValidateEdit* veld) : m_veld(veld) {
        auto* indeling = new QVBoxLayout(&m_venster);
        indeling->addWidget(veld);
        m_buur = new QLineEdit(&m_venster);
        indeling->addWidget(m_buur);
        m_venster.show();
        m_venster.activateWindow();
        // Focus events reach a widget only in an active window, so typing before this point would
        // test nothing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_venster));
        m_veld->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // Replaces the content by typing, like a user who selects all and types.
    void Typ(const QString& tekst) {
        // The focus may be at the neighbour after an earlier Verlaat, so it is fetched back first.
        m_veld->setFocus(Qt::TabFocusReason);
        m_veld->selectAll();
        // Typing an empty text would send no key and leave the old content; Backspace removes the
        // selection instead.
        if (tekst.isEmpty())
            QTest::keyClick(m_veld, Qt::Key_Backspace);
        else
            QTest::keyClicks(m_veld, tekst);
    }

    void Verlaat() {
        m_buur->setFocus(Qt::TabFocusReason);
        // The focus request of an invalid field is queued; let it arrive.
        QCoreApplication::processEvents();
        // The second round handles what the first one set off, such as the focus changes caused by
        // the queued request.
        QCoreApplication::processEvents();
    }

    bool VeldHeeftFocus() const { return QApplication::focusWidget() == m_veld; }

private:
    QWidget m_venster;
    // Both pointers refer to children of m_venster and are not deleted here.
    TValidateEdit* m_veld;
    QLineEdit* m_buur;
};

// Types characters that have no key of their own on a test keyboard.
void TypTekens(QWidget* veld, const QString& tekst) {
    // The text is sent per UTF-16 unit, so a character outside the basic plane would arrive as two
    // halves. The events go straight to the widget and need no focus.
    for (QChar teken : tekst) {
        QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, QString(teken));
        QApplication::sendEvent(veld, &druk);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(teken));
        QApplication::sendEvent(veld, &los);
    }
}

class MetNederlandseLocale : public testing::Test {
protected:
    void SetUp() override {
        // Dutch has ',' as its decimal separator and '.' for thousands, which is what the expected
        // texts of the real fields are built on.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        TComponentValidator::SetHoudFocusBijFout(true);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

using IntegerEditTest = MetNederlandseLocale;
using DoubleEditTest = MetNederlandseLocale;
using StringEditTest = MetNederlandseLocale;

// The empty value equals the minimum, so a field left empty falls back to 2 and is valid. The
// caller owns the field until a window takes it over.
TVexaIntegerEdit* Aantal2Tot100() {
    auto* veld = new TVexaIntegerEdit;
    veld->SetMinValue(2);
    veld->SetMaxValue(100);
    veld->SetEmptyValue(2);
    return veld;
}

TEST_F(IntegerEditTest, LeavingValidatesShowsTheReasonAndKeepsTheFocusOnAnInvalidValue) {
    struct Geval {
        const char* getypt;
        const char* tekstNa;
        const char* fout; // empty: valid
    };
    // A valid text is rewritten from its value, so "0050" becomes "50" and an empty field shows
    // its empty value 2. An invalid text stays as typed, so that the user can correct it. "-" may
    // be typed as the start of a negative number, but is no number on leaving.
    const Geval gevallen[] = {
        {"", "2", ""},
        {"1", "1", "Minimaal 2"},
        {"101", "101", "Maximaal 100"},
        {"-5", "-5", "Minimaal 2"},
        {"-", "-", "Ongeldige waarde"},
        {"0050", "50", ""},
        {"100", "100", ""},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.getypt);
        TVexaIntegerEdit* veld = Aantal2Tot100();
        Venster venster(veld);
        // 40 occurs in none of the expected texts, so a field that merely kept its old value would
        // be noticed.
        veld->SetValue(40);
        venster.Typ(QString::fromUtf8(geval.getypt));
        venster.Verlaat();
        EXPECT_EQ(veld->text(), QString::fromUtf8(geval.tekstNa));
        const bool geldig = std::string(geval.fout).empty();
        EXPECT_EQ(veld->ToontFout(), !geldig);
        EXPECT_EQ(veld->toolTip(), QString::fromUtf8(geval.fout));
        // Only an invalid field takes the focus back; after a valid one it stays at the neighbour.
        EXPECT_EQ(venster.VeldHeeftFocus(), !geldig);
        if (geldig) {
            EXPECT_EQ(veld->Achtergrond(), veld->NormaleAchtergrond());
        } else {
            EXPECT_EQ(veld->Achtergrond(), QColor(Qt::red));
        }
    }
}

TEST_F(IntegerEditTest, TypingDropsWhatCannotBecomeANumber) {
    struct Geval {
        const char* getypt;
        const char* tekst;
    };
    // A minus is accepted only at the front and once: "1-" keeps "1" and "--3" becomes "-3". A
    // plus is dropped while typing, although the function that reads whole numbers accepts one. In
    // "12.5" just the point goes, which leaves 125.
    const Geval gevallen[] = {{"a", ""},   {"+", ""},     {"-", "-"},     {"1a2", "12"},
                              {"1-", "1"}, {"--3", "-3"}, {"12.5", "125"}};
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.getypt);
        TVexaIntegerEdit* veld = Aantal2Tot100();
        Venster venster(veld);
        // The new field already shows something, so it is emptied to make the typed keys the whole
        // text.
        veld->clear();
        QTest::keyClicks(veld, QString::fromUtf8(geval.getypt));
        EXPECT_EQ(veld->text(), QString::fromUtf8(geval.tekst));
    }
}

TEST_F(IntegerEditTest, EmptyStringIsShownForTheEmptyValueAndMayBeTyped) {
    auto* veld = new TVexaIntegerEdit;
    veld->SetMinValue(1);
    veld->SetMaxValue(10);
    // The empty value lies outside the range 1 to 10 on purpose: it is valid all the same.
    veld->SetEmptyValue(0);
    veld->SetEmptyString(QStringLiteral("geen"));
    Venster venster(veld);
    EXPECT_EQ(veld->text(), QStringLiteral("geen"));
    // The beginning of the word must be typeable, although "ge" is neither a number nor the whole
    // empty text.
    venster.Typ(QStringLiteral("ge"));
    EXPECT_EQ(veld->text(), QStringLiteral("ge"));
    venster.Typ(QStringLiteral("geen"));
    venster.Verlaat();
    EXPECT_FALSE(veld->ToontFout());
    EXPECT_EQ(veld->GetValue(), 0);
    EXPECT_TRUE(veld->IsValidText(QStringLiteral("geen")));
    // The empty value may be given as its number as well as by its word; 0 is accepted while 11 is
    // outside the range.
    EXPECT_TRUE(veld->IsValidText(QStringLiteral("0")));
    EXPECT_FALSE(veld->IsValidText(QStringLiteral("11")));
    EXPECT_FALSE(veld->IsValidText(QStringLiteral("x")));
}

TEST_F(IntegerEditTest, PastedTextIsNotFilteredButFailsOnLeaving) {
    TVexaIntegerEdit* veld = Aantal2Tot100();
    Venster venster(veld);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    veld->selectAll();
    QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
    // The filter works on typed keys alone, so pasted letters do get in. They count as a change by
    // the user, and it is the validation on leaving that rejects them.
    EXPECT_EQ(veld->text(), QStringLiteral("abc"));
    EXPECT_TRUE(veld->IsGewijzigd());
    venster.Verlaat();
    EXPECT_EQ(veld->toolTip(), QStringLiteral("Ongeldige waarde"));
    EXPECT_TRUE(venster.VeldHeeftFocus());
}

TEST_F(IntegerEditTest, SetValueOutsideTheRangeKeepsValueAndText) {
    TVexaIntegerEdit* veld = Aantal2Tot100();
    Venster venster(veld);
    veld->SetValue(7);
    // A value above 100 is ignored without an error: both the stored 7 and its text remain.
    veld->SetValue(500);
    EXPECT_EQ(veld->GetValue(), 7);
    EXPECT_EQ(veld->text(), QStringLiteral("7"));
    veld->SetValue(2); // the empty value is shown as its number while EmptyString is empty
    EXPECT_EQ(veld->text(), QStringLiteral("2"));
    // Values set by the program do not mark the field as changed.
    EXPECT_FALSE(veld->IsGewijzigd());
}

TEST_F(IntegerEditTest, SetValueClearsAnEarlierErrorSoTheNewValueIsShown) {
    TVexaIntegerEdit* veld = Aantal2Tot100();
    Venster venster(veld);
    // The error must come from the user, by typing and leaving, since SetValue itself refuses a
    // value outside the range.
    venster.Typ(QStringLiteral("500"));
    venster.Verlaat();
    ASSERT_TRUE(veld->ToontFout());
    veld->SetValue(3);
    EXPECT_EQ(veld->text(), QStringLiteral("3"));
    EXPECT_FALSE(veld->ToontFout());
    // Code 0 stands for no error; it has to be cleared together with the visible error state.
    EXPECT_EQ(veld->FoutCode(), 0);
}

TEST_F(IntegerEditTest, UndoIsNotReportedAsAChangeUntilEnterMarksTheFieldChanged) {
    TVexaIntegerEdit* veld = Aantal2Tot100();
    Venster venster(veld);
    veld->SetValue(5);
    int wijzigingen = 0;
    int teruggedraaid = 0;
    QObject::connect(veld, &TValidateEdit::Wijziging, [&] { ++wijzigingen; });
    QObject::connect(veld, &TValidateEdit::Teruggedraaid, [&] { ++teruggedraaid; });
    // Puts the cursor behind the "5" and drops any selection, so that the 7 is added and does not
    // replace it.
    veld->setCursorPosition(1);
    QTest::keyClick(veld, Qt::Key_7);
    EXPECT_EQ(veld->text(), QStringLiteral("57"));
    EXPECT_EQ(wijzigingen, 1);
    QTest::keyClick(veld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(veld->text(), QStringLiteral("5"));
    // Undo sends Teruggedraaid instead of Wijziging, so the count stays at the one typed key. The
    // changed mark goes too, because the text is back at what the program had set.
    EXPECT_EQ(wijzigingen, 1);
    EXPECT_EQ(teruggedraaid, 1);
    EXPECT_FALSE(veld->IsGewijzigd());
    EXPECT_TRUE(veld->UndoToggle());
    QTest::keyClick(veld, Qt::Key_Return);
    // Enter confirms the restored text as the user's choice: the field counts as changed and the
    // undo state ends.
    EXPECT_TRUE(veld->IsGewijzigd());
    EXPECT_FALSE(veld->UndoToggle());
}

TEST_F(IntegerEditTest, AReadOnlyFieldIsValidSkippedByTabAndGrey) {
    TVexaIntegerEdit* veld = Aantal2Tot100();
    Venster venster(veld);
    // SetDisplayText puts in a text without checking the range, which SetValue(500) would not do.
    // The field thus holds an invalid number, and Validate can succeed only because the field is
    // read-only.
    veld->SetDisplayText(QStringLiteral("500"));
    veld->SetReadOnly(true);
    EXPECT_TRUE(veld->Validate());
    EXPECT_FALSE(veld->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(veld->Achtergrond(), ComponentVisualizer().ReadOnlyAchtergrond);
    QTest::keyClicks(veld, QStringLiteral("3"));
    EXPECT_EQ(veld->text(), QStringLiteral("500"));
    veld->SetReadOnly(false);
    EXPECT_EQ(veld->Achtergrond(), veld->NormaleAchtergrond());
    // Leaving the read-only state has to give back the tab stop as well as the colour.
    EXPECT_TRUE(veld->focusPolicy() & Qt::TabFocus);
}

// Inside a grid the grid decides where the focus goes: an invalid field left for a neighbour
// shows its error but lets the neighbour keep the focus (a field outside a grid takes it
// back, see above).
TEST_F(IntegerEditTest, InsideAGridTheFieldDoesNotTakeTheFocusBack) {
    QWidget venster;
    auto* indeling = new QVBoxLayout(&venster);
    auto* grid = new QTableWidget(2, 2);
    auto* buur = new QLineEdit;
    indeling->addWidget(grid);
    indeling->addWidget(buur);
    auto* veld = Aantal2Tot100();
    // Placing the field in a cell makes it a child of the table, and InGrid answers true without
    // any call to SetInGrid.
    grid->setCellWidget(0, 0, veld);
    EXPECT_TRUE(veld->InGrid());
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    veld->setFocus(Qt::TabFocusReason);
    veld->selectAll();
    QTest::keyClicks(veld, QStringLiteral("1"));
    buur->setFocus(Qt::TabFocusReason);
    // A request to take the focus back would be queued, so time is given for it to arrive;
    // checking at once could miss it.
    QTest::qWait(20);
    QCoreApplication::processEvents();
    EXPECT_TRUE(veld->ToontFout());
    EXPECT_EQ(veld->toolTip(), QStringLiteral("Minimaal 2"));
    EXPECT_EQ(QApplication::focusWidget(), buur);

    TVexaIntegerEdit los;
    EXPECT_FALSE(los.InGrid());
    // A field without a table around it can still be told to behave as if it were in one.
    los.SetInGrid(true);
    EXPECT_TRUE(los.InGrid());
}

TEST_F(DoubleEditTest, TheRangeIsCheckedOnTheValueRoundedToItsDecimals) {
    struct Geval {
        const char* getypt;
        const char* tekstNa;
        const char* fout;
    };
    // Rounding comes before the range check: 0,095 becomes 0,10 and just meets the minimum, and
    // 9999,004 becomes 9999,00 and just meets the maximum. In "1.000,5" the point shows as a comma
    // and the typed comma is dropped as a second separator, so the text is 1,0005 and ends as
    // 1,00. A value outside the range is not rewritten: "10000" gets no decimals.
    const Geval gevallen[] = {
        {"0,095", "0,10", ""},
        {"0,05", "0,05", "Minimaal 0,10"},
        {"9999,004", "9999,00", ""},
        {"10000", "10000", "Maximaal 9999,00"},
        {"1,5", "1,50", ""},
        {",5", "5,00", ""}, // a lone separator is no number yet, so it is dropped
        {"3,", "3,00", ""},
        // A point is the decimal separator too, never a thousands separator.
        {"1.2", "1,20", ""},
        {"0.095", "0,10", ""},
        {"0.05", "0,05", "Minimaal 0,10"},
        {"1.2.3", "1,23", ""}, // the second separator is dropped like a second comma
        {"1.000,5", "1,00", ""},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.getypt);
        auto* veld = new TVexaDoubleEdit;
        veld->SetMinValue(0.1);
        veld->SetMaxValue(9999);
        veld->SetValue(1.0);
        Venster venster(veld);
        venster.Typ(QString::fromUtf8(geval.getypt));
        venster.Verlaat();
        EXPECT_EQ(veld->text(), QString::fromUtf8(geval.tekstNa));
        EXPECT_EQ(veld->toolTip(), QString::fromUtf8(geval.fout));
        EXPECT_EQ(veld->ToontFout(), !std::string(geval.fout).empty());
    }
}

TEST_F(DoubleEditTest, TypingFollowsTheLocaleAndTheOwnerMayDropCharacters) {
    auto* veld = new TVexaDoubleEdit;
    veld->SetMinValue(0.1);
    veld->SetMaxValue(9999);
    // The handler receives the character by reference and drops it by making it null. Without it
    // an 'e' could be the start of an exponent; with it "1e3" becomes "13".
    veld->SetToetsHandler([](QChar& teken) {
        if (teken == QLatin1Char('e') || teken == QLatin1Char('E'))
            teken = QChar();
    });
    Venster venster(veld);
    venster.Typ(QStringLiteral("1e3"));
    EXPECT_EQ(veld->text(), QStringLiteral("13"));
    // A typed point means the decimal separator and shows as the locale's.
    venster.Typ(QStringLiteral("1.5"));
    EXPECT_EQ(veld->text(), QStringLiteral("1,5"));
    venster.Typ(QStringLiteral("2,,5"));
    EXPECT_EQ(veld->text(), QStringLiteral("2,5"));
    // A point and a comma count as the same separator, so the comma after the point is dropped
    // like a second comma.
    venster.Typ(QStringLiteral("2.,5"));
    EXPECT_EQ(veld->text(), QStringLiteral("2,5"));
}

// Pasted text is not filtered, but on leaving a point reads as the decimal separator and a
// text with a thousands separator is no number.
TEST_F(DoubleEditTest, APastedPointIsTheDecimalSeparatorAndGroupingIsRefused) {
    struct Geval {
        const char* geplakt;
        const char* tekstNa;
        double waarde;
        const char* fout;
    };
    // The value is taken from the rounded text: "1.234" shows 1,23 and GetValue gives 1.23. With
    // two kinds of separator the text stays as pasted and GetValue keeps the 1.0 set before.
    const Geval gevallen[] = {
        {"1.2", "1,20", 1.2, ""},
        {"1.234", "1,23", 1.23, ""},
        {"1.234,5", "1.234,5", 1.0, "Ongeldige waarde"},
        {"1,234.5", "1,234.5", 1.0, "Ongeldige waarde"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.geplakt);
        auto* veld = new TVexaDoubleEdit;
        veld->SetMinValue(0.1);
        veld->SetMaxValue(9999);
        veld->SetValue(1.0);
        Venster venster(veld);
        QApplication::clipboard()->setText(QString::fromUtf8(geval.geplakt));
        veld->selectAll();
        QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
        venster.Verlaat();
        EXPECT_EQ(veld->text(), QString::fromUtf8(geval.tekstNa));
        EXPECT_EQ(veld->toolTip(), QString::fromUtf8(geval.fout));
        EXPECT_DOUBLE_EQ(veld->GetValue(), geval.waarde);
    }
}

TEST_F(DoubleEditTest, TheKeypadDecimalKeyTypesTheLocaleSeparator) {
    auto* veld = new TVexaDoubleEdit;
    veld->SetMaxValue(10);
    Venster venster(veld);
    venster.Typ(QStringLiteral("1"));
    // The cursor is still behind the "1" that was typed, so these keys add to it. The keypad key
    // comes in as a point and has to appear as the comma of the locale.
    QTest::keyClick(veld, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(veld, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(veld->text(), QStringLiteral("1,5"));
    venster.Verlaat();
    EXPECT_DOUBLE_EQ(veld->GetValue(), 1.5);
}

// The range applies to the value as the field shows it, so that what is accepted while
// typing and what Validate accepts on leaving are the same.
TEST_F(DoubleEditTest, IsValidTextJudgesTheValueAsShown) {
    // The field has no window here: IsValidText judges the text it is given, without focus and
    // without looking at what the field shows.
    TVexaDoubleEdit veld;
    veld.SetMinValue(0.1);
    veld.SetMaxValue(9999);
    // The empty value -1 lies below the minimum, yet both an empty text and "-1" are valid because
    // of it.
    veld.SetEmptyValue(-1);
    EXPECT_TRUE(veld.IsValidText(QString()));
    EXPECT_TRUE(veld.IsValidText(QStringLiteral("-1")));
    EXPECT_TRUE(veld.IsValidText(QStringLiteral("0,1")));
    EXPECT_TRUE(veld.IsValidText(QStringLiteral("0,095"))) << "shown as 0,10";
    EXPECT_FALSE(veld.IsValidText(QStringLiteral("0,094"))) << "shown as 0,09";
    EXPECT_TRUE(veld.IsValidText(QStringLiteral("0.5"))) << "a point is a decimal separator";
    EXPECT_FALSE(veld.IsValidText(QStringLiteral("0.094"))) << "shown as 0,09";
    EXPECT_FALSE(veld.IsValidText(QStringLiteral("1.000,5"))) << "no thousands separator";
    EXPECT_FALSE(veld.IsValidText(QStringLiteral("10000")));
    // The excess over the maximum disappears at two decimals, so this counts as 9999,00.
    EXPECT_TRUE(veld.IsValidText(QStringLiteral("9999,00000000001")));
}

TEST_F(StringEditTest, AMandatoryFieldLeftEmptyTurnsRed) {
    auto* veld = new TVexaStringEdit;
    veld->SetMustBeFilled(true);
    Venster venster(veld);
    venster.Typ(QString());
    venster.Verlaat();
    EXPECT_TRUE(veld->ToontFout());
    EXPECT_EQ(veld->toolTip(), QStringLiteral("Ongeldige waarde"));
    EXPECT_TRUE(venster.VeldHeeftFocus());
    // The keys go straight to the field without Typ, since the failed validation has already
    // brought the focus back.
    QTest::keyClicks(veld, QStringLiteral("x"));
    venster.Verlaat();
    EXPECT_FALSE(veld->ToontFout());
    // The reason must disappear with the error, or the tooltip would still complain about a field
    // that is now filled.
    EXPECT_TRUE(veld->toolTip().isEmpty());
}

TEST_F(StringEditTest, CharactersAProjectFileCannotHoldAreRefused) {
    auto* veld = new TVexaStringEdit;
    Venster venster(veld);
    TypTekens(veld, QString::fromUtf8("Caf\u00e9 \u20ac\u0101\u4e2d"));
    EXPECT_EQ(veld->text(), QString::fromUtf8("Caf\u00e9 \u20ac"));
    // A pasted text with such characters is refused whole, with the reason, not cut down
    // ("Łódź" would become "ód").
    struct TGeval {
        const char* geplakt;
        const char* melding;
    };
    const TGeval gevallen[] = {
        {"\u0141\u00f3d\u017a",
         "Niet geplakt: \u0141 en \u017a kunnen niet in een projectbestand worden opgeslagen."},
        {"a\u2713b\U0001F600c",
         "Niet geplakt: \u2713 en \U0001F600 kunnen niet in een projectbestand worden opgeslagen."},
        {"\u4e2d", "Niet geplakt: \u4e2d kan niet in een projectbestand worden opgeslagen."},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.geplakt);
        // Takes away the message of the previous round, so that an old one cannot pass for the
        // new.
        QToolTip::hideText();
        QApplication::clipboard()->setText(QString::fromUtf8(geval.geplakt));
        // Everything is selected, so an accepted paste would replace it all. A refused one must
        // leave the selected text in place too.
        veld->selectAll();
        QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(veld->text(), QString::fromUtf8("Caf\u00e9 \u20ac"));
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(geval.melding));
    }
    QApplication::clipboard()->setText(QString::fromUtf8("L\u00f3dz"));
    veld->selectAll();
    QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(veld->text(), QString::fromUtf8("L\u00f3dz")) << "what fits is pasted";
}

TEST_F(StringEditTest, TwoInvalidFieldsDoNotPassTheFocusBackAndForth) {
    QWidget venster;
    auto* indeling = new QVBoxLayout(&venster);
    auto* eerste = new TVexaStringEdit;
    auto* tweede = new TVexaStringEdit;
    eerste->SetMustBeFilled(true);
    tweede->SetMustBeFilled(true);
    indeling->addWidget(eerste);
    indeling->addWidget(tweede);
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    eerste->setFocus(Qt::TabFocusReason);
    // Leaving the first field empty makes it ask for the focus back. When it gets it, the second
    // field is left empty in turn and could ask the same, and so on without end.
    tweede->setFocus(Qt::TabFocusReason);
    // Several rounds are needed because each request is queued and may set off another; the focus
    // must have come to rest at the first field by then.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), eerste);
    EXPECT_TRUE(eerste->ToontFout());
}

} // namespace
