/*
 * Checks the help system from its small parts up to the whole: page names and commands, the
 * contents sitemap, paths inside the archive, the search for the help file, and the window that
 * shows it. The window tests go through the static functions of THelp, whose help file, window and
 * message handler outlive a single test, so a test that sets them has to put them back. Tests on
 * the fixture need the built Zelk.chm and are skipped without it. The others make do with literals
 * and temporary folders.
 */
#include "help/Help.h"
#include "help/ChmBestand.h"
#include "help/HelpVenster.h"
#include "help/Inhoudsopgave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Help, AContextNumberNamesAPageOfAtLeastFourDigits) {
    // Four digits is a minimum, not a fixed width: 12 is padded to 0012, while 12345 keeps all
    // five digits.
    EXPECT_EQ(HelpPaginaNaam(12), QStringLiteral("0012.htm"));
    EXPECT_EQ(HelpPaginaNaam(12345), QStringLiteral("12345.htm"));
    EXPECT_EQ(HelpPaginaNaam(1), QStringLiteral("0001.htm"));
    EXPECT_EQ(HelpOnderwerp(QStringLiteral("/opt/zelk/Zelk.chm"), 12),
              QStringLiteral("/opt/zelk/Zelk.chm::/0012.htm"));
}

TEST(Help, CommandsTurnIntoContentsTopicCloseOrNothing) {
    struct Geval {
        int opdracht, data;
        THelpActie actie;
        const char* pagina;
    };
    // The data value counts for a context, where 0 means the contents and 12 means page 0012.htm,
    // and for the unknown command 99, which opens the contents with 0 and does nothing with 4.
    // Stopping and contents ignore it, hence the stray 5 and 7.
    const Geval gevallen[] = {
        {helpopdracht::Stoppen, 5, THelpActie::SluitAlles, ""},
        {helpopdracht::Inhoud, 7, THelpActie::Inhoud, ""},
        {helpopdracht::Index, 0, THelpActie::Inhoud, ""},
        {helpopdracht::Context, 0, THelpActie::Inhoud, ""},
        {helpopdracht::Context, 12, THelpActie::Onderwerp, "0012.htm"},
        {99, 0, THelpActie::Inhoud, ""},
        {99, 4, THelpActie::Niets, ""},
    };
    for (const Geval& geval : gevallen) {
        const THelpVerzoek verzoek = VertaalHelpOpdracht(geval.opdracht, geval.data);
        EXPECT_EQ(verzoek.Actie, geval.actie) << geval.opdracht << " " << geval.data;
        EXPECT_EQ(verzoek.Pagina, QString::fromLatin1(geval.pagina));
    }
}

TEST(Help, TheSitemapBecomesANestedTree) {
    // The text mixes what a lenient reader has to take: tags in both cases, double, single and
    // missing quotes, HTML entities, LI items that are never closed, and a raw byte E9 that is not
    // valid UTF-8.
    const QByteArray sitemap =
        "<HTML><BODY><OBJECT type=\"text/site properties\"><param name=\"X\" "
        "value=\"1\"></OBJECT>\n"
        "<UL>\n"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Welkom\">"
        "<param name=\"Local\" value=\"0001.htm\"></OBJECT>\n"
        "<UL><li><object type='text/sitemap'><param name=Name value='Be&iuml;nvloed &amp; meer'>"
        "<param name=\"Local\" value=\"sub/0002.htm#a\"></object></UL>\n"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Caf\xe9\"></OBJECT>\n"
        "</UL></BODY></HTML>";
    const std::vector<TInhoudItem> inhoud = LeesInhoudsopgave(sitemap);
    // The "text/site properties" object before the list is no entry, so only Welkom and Café stand
    // at the top level. The inner UL follows Welkom while its LI is still open, which makes its
    // item a child of Welkom.
    ASSERT_EQ(inhoud.size(), 2u);
    EXPECT_EQ(inhoud[0].Naam, QStringLiteral("Welkom"));
    EXPECT_EQ(inhoud[0].Pagina, QStringLiteral("0001.htm"));
    ASSERT_EQ(inhoud[0].Kinderen.size(), 1u);
    EXPECT_EQ(inhoud[0].Kinderen[0].Naam, QString::fromUtf8("Beïnvloed & meer"));
    EXPECT_EQ(inhoud[0].Kinderen[0].Pagina, QStringLiteral("sub/0002.htm#a"));
    EXPECT_EQ(inhoud[1].Naam, QString::fromUtf8("Café")); // Windows-1252 text
    EXPECT_TRUE(inhoud[1].Pagina.isEmpty());

    // Damage gives what could be read, never a crash.
    for (const QByteArray& kapot : {QByteArray("</UL></UL><UL>"), QByteArray("<UL><LI><OBJECT"),
                                    QByteArray(), sitemap.left(sitemap.size() / 2)})
        LeesInhoudsopgave(kapot);
}

TEST(Help, ObjectPathsAreNormalised) {
    EXPECT_EQ(TChmBestand::NormaliseerPad(QStringLiteral("0012.htm")), QStringLiteral("/0012.htm"));
    // The fragment goes, and b/.. cancels out to leave /a/c.htm.
    EXPECT_EQ(TChmBestand::NormaliseerPad(QStringLiteral("/a/b/../c.htm#x")),
              QStringLiteral("/a/c.htm"));
    // Backslashes count as separators, the query is dropped, and steps above the root are ignored,
    // so the path cannot leave the archive.
    EXPECT_EQ(TChmBestand::NormaliseerPad(QStringLiteral("..\\..\\x.css?v=1")),
              QStringLiteral("/x.css"));
}

// An installed zelk finds the help file in share/zelk; a build tree, or a copy with its own help
// file beside it, keeps that one; with none at all the place beside the program is reported.
TEST(HelpZoeken, BesideTheProgramFirstThenTheOwnNameThenTheInstalledPlace) {
    QTemporaryDir voorvoegsel;
    const QDir map(voorvoegsel.path());
    ASSERT_TRUE(map.mkpath(QStringLiteral("bin")) && map.mkpath(QStringLiteral("share/zelk")));
    const QString programma = map.filePath(QStringLiteral("bin/zelk"));
    // This name and the next differ only in the case of the first letter, so the cases below count
    // on a file system that tells them apart.
    const QString naast = map.filePath(QStringLiteral("bin/Zelk.chm"));
    const QString eigen = map.filePath(QStringLiteral("bin/zelk.chm"));
    const QString geinstalleerd = map.filePath(QStringLiteral("share/zelk/Zelk.chm"));
    struct Geval {
        bool naast, eigen, geinstalleerd;
        QString gevonden;
    };
    const Geval gevallen[] = {
        {false, false, false, naast}, // missing: reported beside the program, as always
        {false, false, true, geinstalleerd},
        {false, true, true, eigen},
        {true, true, true, naast},
        {true, false, true, naast},
        {false, true, false, eigen},
    };
    for (const Geval& geval : gevallen) {
        for (const auto& [bestaat, pad] : {std::pair{geval.naast, naast}, std::pair{geval.eigen, eigen},
                                           std::pair{geval.geinstalleerd, geinstalleerd}}) {
            // All three places are cleared and filled again for each case, otherwise a file left
            // by an earlier case would decide the outcome.
            QFile::remove(pad);
            if (bestaat) {
                QFile bestand(pad);
                ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
            }
        }
        EXPECT_EQ(THelp::HelpBestandVoor(programma), geval.gevonden)
            << geval.naast << geval.eigen << geval.geinstalleerd;
    }
}

class HelpBestandTest : public testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, but TearDown still runs, so it has to work
    // when no window was ever opened.
    void SetUp() override {
        if (!QFile::exists(QStringLiteral(ZELK_HELPBESTAND)))
            GTEST_SKIP() << "Zelk.chm was not built (chmcmd missing)";
    }
    void TearDown() override {
        // The window lives on in THelp after a test. The HelpZonderBestand tests expect Venster()
        // to be null, so it has to be closed here.
        THelp::SluitAlles();
        THelp::SetHelpBestand(QString());
    }
};

TEST_F(HelpBestandTest, TheHelpFileHoldsEveryPageItsContentsNameAndAStartPage) {
    TChmBestand chm;
    ASSERT_TRUE(chm.Open(QStringLiteral(ZELK_HELPBESTAND)));
    EXPECT_EQ(chm.Startpagina(), QStringLiteral("0001.htm"));
    EXPECT_EQ(chm.Titel(), QStringLiteral("Zelk Help"));
    const std::optional<QByteArray> sitemap = chm.Lees(chm.Inhoudsbestand());
    ASSERT_TRUE(sitemap.has_value());
    const std::vector<TInhoudItem> inhoud = LeesInhoudsopgave(*sitemap);
    ASSERT_FALSE(inhoud.empty());
    // A lambda held in auto cannot call itself by name, so a std::function captured by reference
    // does the recursion through all levels of the contents.
    std::function<void(const std::vector<TInhoudItem>&)> controleer =
        [&](const std::vector<TInhoudItem>& items) {
            for (const TInhoudItem& item : items) {
                EXPECT_TRUE(chm.Bevat(item.Pagina)) << item.Pagina.toStdString();
                controleer(item.Kinderen);
            }
        };
    controleer(inhoud);
    EXPECT_TRUE(chm.Lees(QStringLiteral("zelk.png")).has_value());
    // An absent object gives an empty optional, which is how a caller tells it from an empty page.
    EXPECT_FALSE(chm.Lees(QStringLiteral("9999.htm")).has_value());
}

TEST_F(HelpBestandTest, F1ShowsTheContentsAndAContextShowsItsPage) {
    THelp::SetHelpBestand(QStringLiteral(ZELK_HELPBESTAND));
    THelp::ToonInhoud(nullptr);
    THelpVenster* venster = THelp::Venster();
    ASSERT_NE(venster, nullptr);
    EXPECT_EQ(venster->HuidigePagina(), QStringLiteral("0001.htm"));
    EXPECT_GT(venster->Inhoud()->topLevelItemCount(), 5);
    EXPECT_TRUE(venster->Browser()->toPlainText().contains(QStringLiteral("Welkom bij Zelk")));
    // The picture and the style sheet come from the file itself.
    EXPECT_TRUE(venster->Browser()
                    ->loadResource(QTextDocument::ImageResource,
                                   THelpVenster::Adres(QStringLiteral("zelk.png")))
                    .toByteArray()
                    .startsWith("\x89PNG"));

    THelp::ToonContext(nullptr, 52);
    // The open window is used again for the new page, so the pointer taken above stays valid.
    EXPECT_EQ(THelp::Venster(), venster);
    EXPECT_EQ(venster->HuidigePagina(), QStringLiteral("0052.htm"));
    EXPECT_EQ(venster->Inhoud()->currentItem()->text(0),
              QStringLiteral("Besluit bouwwerken leefomgeving, art. 4.81"));
    // A context without a page falls back to the contents.
    THelp::ToonContext(nullptr, 4242);
    EXPECT_EQ(venster->HuidigePagina(), QStringLiteral("0001.htm"));
}

// A link to another page moves the contents tree along to that page's entry, and the
// entry is in view.
TEST_F(HelpBestandTest, AClickedLinkMovesTheContentsToItsPage) {
    THelp::SetHelpBestand(QStringLiteral(ZELK_HELPBESTAND));
    THelp::ToonInhoud(nullptr);
    THelpVenster* venster = THelp::Venster();
    ASSERT_NE(venster, nullptr);
    // The last check compares rectangles on screen, which mean something only once the window has
    // been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster));
    ASSERT_EQ(venster->HuidigePagina(), QStringLiteral("0001.htm"));
    // Emitting the signal stands in for a mouse click, so the test need not know where a link is
    // drawn. The address is relative, as in a page's own links.
    emit venster->Browser()->anchorClicked(QUrl(QStringLiteral("0020.htm")));
    QApplication::processEvents();
    EXPECT_EQ(venster->HuidigePagina(), QStringLiteral("0020.htm"));
    QTreeWidgetItem* huidig = venster->Inhoud()->currentItem();
    ASSERT_NE(huidig, nullptr);
    EXPECT_EQ(huidig->text(0), QStringLiteral("Gebouwdefinitie"));
    EXPECT_TRUE(huidig->isSelected());
    // Both rectangles are in viewport coordinates. An entry scrolled out of sight, or hidden under
    // a collapsed parent, does not intersect the viewport and fails here.
    EXPECT_TRUE(venster->Inhoud()->viewport()->rect().intersects(
        venster->Inhoud()->visualItemRect(huidig)));
}

TEST(HelpZonderBestand, AMissingHelpFileGivesAClearMessageAndNothingElse) {
    QTemporaryDir map;
    THelp::SetHelpBestand(map.filePath(QStringLiteral("Zelk.chm")));
    QStringList meldingen;
    // The handler collects the messages instead of showing a modal box, which would block the test
    // until someone closed it.
    THelp::SetMelding([&](QWidget*, const QString& tekst) { meldingen << tekst; });
    THelp::ToonInhoud(nullptr);
    THelp::ToonContext(nullptr, 12);
    EXPECT_EQ(THelp::Venster(), nullptr);
    ASSERT_EQ(meldingen.size(), 2);
    EXPECT_TRUE(meldingen[0].contains(QStringLiteral("niet gevonden")));
    EXPECT_TRUE(meldingen[0].contains(map.filePath(QStringLiteral("Zelk.chm"))));

    // A file that is no help file says so too.
    QFile onzin(map.filePath(QStringLiteral("Zelk.chm")));
    // The file now exists at the path already set, so the message has to change from not found to
    // not readable.
    ASSERT_TRUE(onzin.open(QIODevice::WriteOnly));
    onzin.write("geen help");
    onzin.close();
    meldingen.clear();
    THelp::ToonInhoud(nullptr);
    EXPECT_EQ(THelp::Venster(), nullptr);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].contains(QStringLiteral("niet worden gelezen")));
    THelp::SetHelpBestand(QString());
    // The handler holds a reference to the local meldingen, so it must be gone before the test
    // returns.
    THelp::SetMelding(nullptr);
}

// A test or a caller that hands back an empty handler must not leave the next missing file
// without anyone to tell: the warning box returns.
TEST(HelpZonderBestand, AnEmptyHandlerBringsBackTheWarningBox) {
    QTemporaryDir map;
    THelp::SetHelpBestand(map.filePath(QStringLiteral("Zelk.chm")));
    THelp::SetMelding(nullptr);
    QString getoond;
    QTimer sluiter;
    // The warning box runs its own event loop inside ToonInhoud, and the timer fires in that loop.
    // It notes the text and closes the box, which lets ToonInhoud return. If no box appears,
    // getoond stays empty and the check below fails.
    QObject::connect(&sluiter, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            getoond = box->text();
            box->accept();
        }
    });
    // The timer has to run before ToonInhoud is called, because that call does not return while
    // the box is open.
    sluiter.start(10);
    THelp::ToonInhoud(nullptr);
    sluiter.stop();
    EXPECT_TRUE(getoond.contains(QStringLiteral("niet gevonden"))) << getoond.toStdString();
    EXPECT_EQ(THelp::Venster(), nullptr);
    THelp::SetHelpBestand(QString());
}

} // namespace
