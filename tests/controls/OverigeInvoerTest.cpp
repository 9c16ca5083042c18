/*
 * Sends real key, mouse and clipboard events to the memo, the string field, the drop-down list and
 * the radio group, and checks what arrives in them. The clipboard and the tooltip are shared by
 * the whole application, so a step that pastes first puts its own content on the clipboard. The
 * read-only parts compare colours with the one ComponentVisualizer holds, so they follow its
 * setting.
 */
#include "controls/GridKlembord.h"
#include "controls/Kleuren.h"
#include "controls/RadioGroep.h"
#include "controls/StringEdit.h"
#include "controls/VexaComboBox.h"
#include "controls/VexaMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(VexaMemo, RefusesWhatAProjectFileCannotHoldAndShowsReadOnly) {
    TVexaMemo memo;
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    // The event carries only text and key code 0, since a test keyboard has no key for these
    // characters. The euro sign is kept and the Chinese character is dropped.
    QKeyEvent euro(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u20ac"));
    QApplication::sendEvent(&memo, &euro);
    QKeyEvent chinees(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u4e2d"));
    QApplication::sendEvent(&memo, &chinees);
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("\u20ac"));
    // A pasted text with a character the file cannot hold is refused whole, with the reason.
    QApplication::clipboard()->setText(QString::fromUtf8("r\u00e9gel\u2713 1\nregel 2"));
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("\u20ac"));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Niet geplakt: \u2713 kan niet in een "
                                                  "projectbestand worden opgeslagen."));
    QApplication::clipboard()->setText(QString::fromUtf8("r\u00e9gel 1\nregel 2"));
    memo.paste();
    // The accepted text lands behind the euro sign that is still there, with its line break
    // intact.
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("\u20acr\u00e9gel 1\nregel 2"));

    memo.SetReadOnly(true);
    EXPECT_TRUE(memo.isReadOnly());
    // Only the tab bit is tested: the field is skipped by Tab, and nothing is said here about
    // focus by mouse.
    EXPECT_FALSE(memo.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(memo.palette().color(QPalette::Base), ComponentVisualizer().ReadOnlyAchtergrond);
    memo.SetReadOnly(false);
    EXPECT_NE(memo.palette().color(QPalette::Base), ComponentVisualizer().ReadOnlyAchtergrond);
}

// The text inputs on their own, with no window command behind them: cells copied from a grid
// do not paste by any key of the field; ordinary text does, as plain text.
TEST(TekstInvoer, GridCellenPlakkenNietTekstWel) {
    QWidget venster;
    // The layout makes both fields children of the window, which deletes them when it goes out of
    // scope.
    auto* indeling = new QVBoxLayout(&venster);
    auto* regel = new TVexaStringEdit;
    auto* memo = new TVexaMemo;
    indeling->addWidget(regel);
    indeling->addWidget(memo);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    const QString cellen =
        QStringLiteral("\"Scenariotekst\r\n12\r\n\"\t\"Scenariotekst\r\n3\r\n\"");
    const QString tabel = QStringLiteral("12\t3\n");
    for (QWidget* veld : {static_cast<QWidget*>(regel), static_cast<QWidget*>(memo)}) {
        SCOPED_TRACE(veld->metaObject()->className());
        veld->setFocus();
        // The clipboard gets two forms at once: the cells for a grid, and the table as the plain
        // text that text() returns. A field that simply pasted the plain text would fail here.
        ZetGridCellenOpKlembord(cellen, tabel);
        EXPECT_EQ(QApplication::clipboard()->text(), tabel) << "other programs get the table";
        // Both usual paste keys are tried, as stopping one alone would leave the other open.
        QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(veld, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_TRUE(regel->text().isEmpty());
        EXPECT_TRUE(memo->toPlainText().isEmpty());
        QApplication::clipboard()->setText(tabel);
        // Setting the clipboard anew takes away the mark of the grid cells, although the text is
        // the same. It is that mark, not the look of the text, that decides.
        EXPECT_FALSE(KlembordHoudtGridCellen()) << "the same text from elsewhere is text";
    }
    QApplication::clipboard()->setText(QStringLiteral("Kantoor"));
    regel->setFocus();
    QTest::keyClick(regel, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(regel->text(), QStringLiteral("Kantoor"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Kantoor"));
}

TEST(VexaComboBox, EnterDoesNotPressTheDefaultButtonAndReadOnlyDisables) {
    QDialog dialoog;
    auto* indeling = new QVBoxLayout(&dialoog);
    auto* lijst = new TVexaComboBox;
    lijst->addItems({QStringLiteral("Nee"), QStringLiteral("0:30")});
    auto* ok = new QPushButton(QStringLiteral("OK"));
    // In a QDialog a Return key that the focused widget does not accept goes on to the default
    // button, so the list has to keep it to itself.
    ok->setDefault(true);
    indeling->addWidget(lijst);
    indeling->addWidget(ok);
    int gedrukt = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++gedrukt; });
    dialoog.show();
    lijst->setFocus();
    QTest::keyClick(lijst, Qt::Key_Return);
    EXPECT_EQ(gedrukt, 0);
    EXPECT_TRUE(dialoog.isVisible());

    lijst->SetReadOnly(true);
    EXPECT_FALSE(lijst->isEnabled());
    EXPECT_EQ(lijst->focusPolicy(), Qt::NoFocus);
    // A read-only list is a disabled one, so its grey has to be set in the disabled group of the
    // palette, and for the button role.
    EXPECT_EQ(lijst->palette().color(QPalette::Disabled, QPalette::Button),
              ComponentVisualizer().ReadOnlyAchtergrond);
    lijst->SetReadOnly(false);
    EXPECT_TRUE(lijst->isEnabled());
}

TEST(VexaRadioGroup, ShowsNoItemOnRequestAndReportsOnlyTheUsersChoice) {
    TVexaRadioGroup groep(
        {QStringLiteral("Geen"), QStringLiteral("Ra"), QStringLiteral("R200 + B30")}, 3);
    std::vector<int> gekozen;
    QObject::connect(&groep, &TVexaRadioGroup::Gekozen,
                     [&](int index) { gekozen.push_back(index); });
    EXPECT_EQ(groep.ItemIndex(), -1);
    groep.SetItemIndex(2);
    EXPECT_EQ(groep.ItemIndex(), 2);
    // An exclusive Qt button group does not let its checked button simply be unchecked, so going
    // back to no choice is a case of its own. The clicks further on check that exclusiveness
    // survives it.
    groep.SetItemIndex(-1);
    EXPECT_EQ(groep.ItemIndex(), -1);
    // Neither SetItemIndex call may send Gekozen; otherwise filling a panel would look like input
    // by the user.
    EXPECT_TRUE(gekozen.empty());
    groep.show();
    QTest::mouseClick(groep.Knop(1), Qt::LeftButton);
    EXPECT_EQ(groep.ItemIndex(), 1);
    EXPECT_EQ(gekozen, std::vector<int>{1});
    // Still exclusive after showing no item.
    QTest::mouseClick(groep.Knop(0), Qt::LeftButton);
    EXPECT_FALSE(groep.Knop(1)->isChecked());
    groep.SetItemEnabled(2, false);
    EXPECT_FALSE(groep.Knop(2)->isEnabled());
    // An index past the last item gives a null pointer, so callers must check before using the
    // button.
    EXPECT_EQ(groep.Knop(5), nullptr);
    groep.SetTekstKleur(Qt::blue);
    EXPECT_EQ(groep.Knop(0)->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

} // namespace
