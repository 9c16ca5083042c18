/*
 * Checks four separate pieces used around the start of the application: picking the project file
 * from the command line, the splash window, the about window, and the translation of Qt locale
 * formats into the patterns of the core. The tests share no state. The first and the two format
 * tests compare inputs with expected values, while the two window tests show a real widget and
 * read its labels, size and visibility before and after it closes.
 */
#include "ui/dialogen/About.h"
#include "ui/dialogen/Splash.h"
#include "ui/venster/Opdrachtregel.h"
#include "ui/venster/QtPlatformFeiten.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Opdrachtregel, TheLastExistingZlkFileWinsWhateverTheCaseOfItsExtension) {
    QTemporaryDir map;
    // Creates an empty file with this name in the temporary folder and returns its full path, so
    // that the argument refers to something that exists on disk.
    auto maak = [&](const char* naam) {
        const QString pad = map.filePath(QLatin1String(naam));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        return pad;
    };
    const QString a = maak("a.zlk");
    const QString b = maak("B.ZLK");
    const QString tekst = maak("c.txt");
    const QString zlkMap = map.filePath(QStringLiteral("map.zlk"));
    QDir().mkdir(zlkMap);
    const QString weg = map.filePath(QStringLiteral("weg.zlk"));
    struct Geval {
        QStringList argumenten;
        QString verwacht;
    };
    // An argument counts when it is an existing file whose extension is zlk in any case. In the
    // sixth case the text file, the option and the folder named map.zlk are passed over, so the
    // first argument a.zlk wins although it stands furthest from the end.
    const Geval gevallen[] = {
        {{}, {}},           {{a}, a},
        {{a, b}, b},        {{b, a}, a},
        {{a, weg}, a},      {{a, tekst, QStringLiteral("-x"), zlkMap}, a},
        {{tekst, weg}, {}}, {{map.filePath(QStringLiteral("a.zlk.bak"))}, {}},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(TeOpenenProjectbestand(geval.argumenten), geval.verwacht)
            << geval.argumenten.join(QLatin1Char(' ')).toStdString();
}

TEST(Splash, TheBarFillsOnePercentPerTickAndClosingRunsItToTheEnd) {
    TfrmGLSplash splash;
    EXPECT_EQ(splash.size(), QSize(499, 326));
    splash.Toon();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.VersieLabel()->text(), QStringLiteral("Versie V2.10"));
    EXPECT_EQ(splash.Interval(), 460);
    EXPECT_EQ(splash.Percentage(), 0);
    EXPECT_TRUE(splash.Timer().isActive());
    // The ticks are fired by hand: a busy machine must not decide how far the bar got.
    splash.Timer().stop();
    for (int tik = 1; tik <= 3; ++tik) {
        QMetaObject::invokeMethod(&splash.Timer(), "timeout");
        EXPECT_EQ(splash.Percentage(), tik);
    }
    // Sluit does its work before it returns: without a further tick the bar goes from 3 to 100 and
    // the window is hidden.
    splash.Sluit();
    EXPECT_EQ(splash.Percentage(), 100);
    EXPECT_EQ(splash.Interval(), 1);
    EXPECT_FALSE(splash.isVisible());
}

TEST(About, ShowsNameAndVersionAndOkIsTheDefault) {
    TfrmAbout venster;
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(venster.size(), QSize(491, 313));
    EXPECT_EQ(venster.ProductLabel()->text(), QStringLiteral("Zelk"));
    EXPECT_TRUE(venster.ProductLabel()->font().bold());
    EXPECT_EQ(venster.VersieLabel()->text(), QStringLiteral("V2.10"));
    EXPECT_TRUE(venster.OkKnop()->isDefault());
    EXPECT_EQ(venster.OkKnop()->size(), QSize(69, 22));
    venster.show();
    QTest::mouseClick(venster.OkKnop(), Qt::LeftButton);
    EXPECT_FALSE(venster.isVisible());
    EXPECT_EQ(venster.result(), QDialog::Accepted);
}

TEST(QtPlatformFeiten, QtFormatsBecomeThePatternLettersOfTheCore) {
    struct Geval {
        const char* qt;
        const char* patroon;
    };
    // A lone y becomes yyyy, whereas yy stays. Month names fall back to a numeric M, the AP marker
    // becomes t, Qt's own t and the milliseconds disappear, and quoted text loses its quotes.
    const Geval gevallen[] = {
        {"dd-MM-y", "dd-MM-yyyy"},     {"d-M-yy", "d-M-yy"},         {"M/d/yy", "M/d/yy"},
        {"HH:mm:ss", "HH:mm:ss"},      {"H:mm:ss t", "H:mm:ss"},     {"h:mm:ss AP", "h:mm:ss t"},
        {"h:mm:ss ap t", "h:mm:ss t"}, {"d MMM yyyy", "d M yyyy"},   {"dd.MM.yyyy", "dd.MM.yyyy"},
        {"HH:mm:ss.zzz", "HH:mm:ss"},  {"'kl.' HH:mm", "kl. HH:mm"},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(NaarMomentPatroon(QString::fromLatin1(geval.qt)), geval.patroon) << geval.qt;
}

TEST(QtPlatformFeiten, TheListSeparatorFollowsTheDecimalSeparator) {
    const TQtPlatformFeiten nederlands(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(nederlands.Lijstscheidingsteken(), ';');
    EXPECT_EQ(nederlands.KorteDatumNotatie(), "dd-MM-yyyy");
    EXPECT_EQ(nederlands.LangeTijdNotatie(), "HH:mm:ss");
    const TQtPlatformFeiten amerikaans(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(amerikaans.Lijstscheidingsteken(), ',');
    // Without regional settings the Dutch defaults stay, and the separator is the comma.
    const TQtPlatformFeiten c(QLocale::c());
    EXPECT_EQ(c.KorteDatumNotatie(), "d-M-yyyy");
    EXPECT_EQ(c.LangeTijdNotatie(), "H:mm:ss");
    EXPECT_EQ(c.Lijstscheidingsteken(), ',');
}

} // namespace
