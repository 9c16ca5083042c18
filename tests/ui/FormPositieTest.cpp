/*
 * Checks how a window's position is judged, saved and restored through QSettings. The geometry
 * helpers are tried first with fixed rectangles and no store. The fixture tests then write with
 * SaveFormPos, read or change the stored keys directly, and restore into a new widget, so that
 * what comes back has travelled through the store.
 */
#include "settings/FormPositie.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Points the user's native settings at a temporary directory. QSettings::setPath affects only
// objects created afterwards, so it has to run before a test saves, restores or opens a store of
// its own.
class FormPositieTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_map.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_map.path());
    }
    QTemporaryDir m_map;
};

TEST(FormPositie, VisibilityNeeds150PixelsOnTheDesktopAndTheTopEdgeOnIt) {
    const QRect bureaublad(0, 0, 1280, 1024);
    struct Geval {
        QRect venster;
        bool zichtbaar;
    };
    const Geval gevallen[] = {
        {{100, 100, 600, 400}, true},
        {{-449, 100, 600, 400}, true},  // right edge 151: 151 - 150 >= 0
        {{-451, 100, 600, 400}, false}, // right edge 149
        {{1130, 100, 600, 400}, true},  // 1130 + 150 = 1280
        {{1131, 100, 600, 400}, false},
        {{100, 874, 600, 400}, true}, // 874 + 150 = 1024
        {{100, 875, 600, 400}, false},
        {{100, -1, 600, 400}, false}, // top above the desktop
        {{100, 0, 600, 400}, true},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(IsZichtbaarOpBureaublad(geval.venster, bureaublad), geval.zichtbaar)
            << geval.venster.x() << "," << geval.venster.y();
    // (1280 - 601) / 2 = 339.5 and (1024 - 401) / 2 = 311.5: the odd pixel goes to the left and
    // top margins, where truncating the difference would give 339 and 311.
    EXPECT_EQ(GecentreerdePositie(QSize(601, 401), QSize(1280, 1024)), QPoint(340, 312));
    EXPECT_EQ(FormPositieSleutel(QStringLiteral("TFrmPrintPreview")),
              QStringLiteral("TFrmPrintPreview"));
    EXPECT_EQ(FormPositieSleutel(QStringLiteral("TFrmX"), QStringLiteral("2")),
              QStringLiteral("TFrmX#2"));
}

TEST_F(FormPositieTest, AWindowComesBackWhereItWasOrCentredWhenThatIsNoLongerPossible) {
    QWidget eerste;
    eerste.resize(500, 300);
    // False reports that nothing was saved under this name, yet the window is still placed: the
    // check below finds it centred.
    EXPECT_FALSE(RestoreFormPos(&eerste, QStringLiteral("TFrmPrintPreview")));
    const QSize scherm = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(eerste.pos(), GecentreerdePositie(eerste.frameGeometry().size(), scherm));

    eerste.setGeometry(40, 50, 520, 310);
    SaveFormPos(&eerste, QStringLiteral("TFrmPrintPreview"));
    QSettings opslag(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"));
    EXPECT_EQ(opslag.value(QStringLiteral("TFrmPrintPreview/Left")).toInt(), 40);
    // 40 + 520 = 560 and 50 + 310 = 360: the stored edges lie one past the last pixel, unlike
    // QRect::right() and bottom(), which would give 559 and 359.
    EXPECT_EQ(opslag.value(QStringLiteral("TFrmPrintPreview/Right")).toInt(), 560);
    EXPECT_EQ(opslag.value(QStringLiteral("TFrmPrintPreview/Bottom")).toInt(), 360);
    EXPECT_EQ(opslag.value(QStringLiteral("TFrmPrintPreview/Maximized")).toInt(), 0);

    QWidget tweede;
    EXPECT_TRUE(RestoreFormPos(&tweede, QStringLiteral("TFrmPrintPreview")));
    EXPECT_EQ(tweede.geometry(), QRect(40, 50, 520, 310));

    // Saved bounds beyond the desktop (a monitor that is gone) bring the window back centred.
    opslag.setValue(QStringLiteral("TFrmPrintPreview/Left"), 20000);
    // Moves along with Left, so the width stays 20520 - 20000 = 520.
    opslag.setValue(QStringLiteral("TFrmPrintPreview/Right"), 20520);
    opslag.sync();
    QWidget derde;
    EXPECT_TRUE(RestoreFormPos(&derde, QStringLiteral("TFrmPrintPreview")));
    EXPECT_EQ(derde.size(), QSize(520, 310));
    EXPECT_EQ(derde.pos(), GecentreerdePositie(derde.frameGeometry().size(), scherm));

    // The maximised flag comes back too.
    opslag.setValue(QStringLiteral("TFrmPrintPreview/Left"), 40);
    opslag.setValue(QStringLiteral("TFrmPrintPreview/Right"), 560);
    opslag.setValue(QStringLiteral("TFrmPrintPreview/Maximized"), 1);
    opslag.sync();
    QWidget vierde;
    EXPECT_TRUE(RestoreFormPos(&vierde, QStringLiteral("TFrmPrintPreview")));
    EXPECT_TRUE(vierde.windowState() & Qt::WindowMaximized);
    // The extra name leads to a key of its own with nothing saved under it; the entry without that
    // name does not serve as a fallback.
    EXPECT_FALSE(
        RestoreFormPos(&vierde, QStringLiteral("TFrmPrintPreview"), QStringLiteral("ander")));
}

// A shown window has a frame around its client area. What is saved must be what comes back:
// a window placed by its frame but saved by its client area creeps by the frame on every
// reopen.
TEST_F(FormPositieTest, AFramedWindowComesBackOnTheSameRectangleEveryTime) {
    const QRect bewaard(100, 120, 520, 310);
    {
        QWidget eerste;
        eerste.setGeometry(bewaard);
        eerste.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&eerste));
        // Without a frame both corners coincide and the creep could not show, so the test stops
        // here instead of passing for nothing.
        ASSERT_NE(eerste.frameGeometry().topLeft(), eerste.geometry().topLeft())
            << "the fixture needs a window with a frame";
        ASSERT_EQ(eerste.geometry(), bewaard);
        SaveFormPos(&eerste, QStringLiteral("TFrmPrintPreview"));
    }
    for (int keer = 1; keer <= 3; ++keer) {
        SCOPED_TRACE(keer);
        QWidget volgende;
        ASSERT_TRUE(RestoreFormPos(&volgende, QStringLiteral("TFrmPrintPreview")));
        volgende.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&volgende));
        // Compared with the first rectangle, not with the previous round: each round saves what it
        // restored, so even a small shift would add up.
        EXPECT_EQ(volgende.geometry(), bewaard);
        SaveFormPos(&volgende, QStringLiteral("TFrmPrintPreview"));
    }
}

} // namespace
