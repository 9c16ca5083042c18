// The print preview window: showing, navigation, zoom modes and their layout, keys, the page
// box's painting and the remembered place, driven as a user would while the window is modal.
#include "ui/dialogen/PrintPreview.h"
#include "printing/Pagina.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The proportions of a page box, in the units of a 1200 dpi job.
constexpr int BoxBreedte = 9685;
constexpr int BoxHoogte = 12803;

// Gives each page one text with its number, counted from 1. The pages are held by pointer, so
// their addresses stay the same when the vector grows or is moved.
std::vector<std::unique_ptr<TPagina>> Paginas(int aantal) {
    std::vector<std::unique_ptr<TPagina>> paginas;
    for (int i = 0; i < aantal; ++i) {
        auto pagina = std::make_unique<TPagina>(1200);
        pagina->Tekst(472, 1000, TLetter{}, QStringLiteral("Pagina %1").arg(i + 1));
        paginas.push_back(std::move(pagina));
    }
    return paginas;
}

// A preview window together with the pages it shows. The window gets raw pointers from AddPage, so
// this struct keeps the ownership. Members are destroyed in reverse order: `venster` must stay
// declared after `paginas`, so that the window goes before the pages it points to.
struct TVoorbeeld {
    std::vector<std::unique_ptr<TPagina>> paginas;
    std::unique_ptr<TFrmPrintPreview> venster = std::make_unique<TFrmPrintPreview>();

    explicit TVoorbeeld(int aantal) : paginas(Paginas(aantal)) {
        venster->SetPageSize(BoxBreedte, BoxHoogte);
        for (const auto& pagina : paginas)
            venster->AddPage(pagina.get());
    }
};

// Runs the preview modally; `tijdens` acts on the open window, which is cancelled afterwards
// if it is still open. A window that never opened fails the test: `tijdens` would have run no
// check at all. `getoond` tells whether it ever opened.
bool Toon(TFrmPrintPreview& venster, const std::function<void(TFrmPrintPreview&)>& tijdens,
          bool* getoond = nullptr) {
    // Shared with the timer's callback by copy: if the window does not open, the callback may
    // still be pending when this function returns, and a plain local would be gone by then.
    auto open = std::make_shared<bool>(false);
    QPointer<TFrmPrintPreview> bewaakt(&venster);
    // Queued before the modal call below blocks; it fires once that call's event loop runs. With
    // the window as context object, the callback is dropped if the window is destroyed first.
    QTimer::singleShot(0, &venster, [bewaakt, open, tijdens] {
        if (!bewaakt || !bewaakt->isVisible())
            return;
        *open = true;
        // Activates the window and handles the pending show and layout events, so that `tijdens`
        // finds it ready for keys and measurements.
        bewaakt->activateWindow();
        QApplication::processEvents();
        if (tijdens)
            tijdens(*bewaakt);
        // `tijdens` may have closed the window itself. Then its own result must stand, so reject
        // is called only on a window still open; without it the modal loop would never end.
        if (bewaakt && bewaakt->isVisible())
            bewaakt->reject();
    });
    const bool resultaat = venster.ShowModalPreview();
    // ADD_FAILURE instead of an ASSERT, because the fatal macros need a function that returns
    // void.
    if (!*open)
        ADD_FAILURE() << "the preview window did not open";
    if (getoond)
        *getoond = *open;
    return resultaat;
}

// The enabled state of the four navigation actions, compared as a whole so that one expectation
// covers them all.
struct TNavigatie {
    bool eerste, vorige, volgende, laatste;
    bool operator==(const TNavigatie&) const = default;
};

TNavigatie Navigatie(const TFrmPrintPreview& v) {
    // The values fill the struct by position, so this order must follow the order of its fields; a
    // swap would still compile.
    return {v.FirstPageAction()->isEnabled(), v.PreviousPageAction()->isEnabled(),
            v.NextPageAction()->isEnabled(), v.LastPageAction()->isEnabled()};
}

TEST(PrintPreview, WithoutPagesItIsNeverShownAndSaysNoPrint) {
    TFrmPrintPreview venster;
    venster.SetPageSize(BoxBreedte, BoxHoogte);
    // A window that wrongly opened is closed with OK, so that the result gives it away.
    QPointer<TFrmPrintPreview> bewaakt(&venster);
    bool getoond = false;
    QTimer::singleShot(0, &venster, [bewaakt, &getoond] {
        if (bewaakt && bewaakt->isVisible()) {
            getoond = true;
            bewaakt->accept();
        }
    });
    EXPECT_FALSE(venster.ShowModalPreview());
    // If the modal call returned without running an event loop, the timer is still pending. It
    // runs here, while `getoond`, which it holds by reference, still exists.
    QApplication::processEvents();
    EXPECT_FALSE(getoond);
    // Page numbers count from 0, so -1 stands for no current page.
    EXPECT_EQ(venster.CurrentPage(), -1);
}

TEST(PrintPreview, CaptionsHintsShortcutsAndToolBarAreTheOldOnes) {
    TFrmPrintPreview v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Afdrukvoorbeeld"));
    struct Geval {
        QAction* actie;
        const char* naam;
        const char* opschrift;
        const char* hint;
        const char* toets;
    };
    const Geval gevallen[] = {
        {v.FirstPageAction(), "aliFirstPage", "Eerste pagina", "Eerste pagina", ""},
        {v.PreviousPageAction(), "aliPreviousPage", "Vorige pagina", "Vorige pagina", ""},
        {v.NextPageAction(), "aliNextPage", "Volgende pagina", "Volgende pagina", ""},
        {v.LastPageAction(), "aliLastPage", "Laatste pagina", "Laatste pagina", ""},
        {v.PrintAction(), "aliPrint", "&Afdrukken", "Afdrukken", "Ctrl+P"},
        {v.CancelAction(), "aliCancel", "Annuleren", "Annuleren", "Ctrl+A"},
        {v.ZoomAction(0), "aliZoomNormal", "Hele pagina", "Hele pagina tonen", ""},
        {v.ZoomAction(1), "aliZoomAndHalf", "Paginabreedte", "Breedte van de pagina tonen", ""},
        {v.ZoomAction(2), "aliZoomTwice", "Detail", "Detailweergave", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(g.actie->objectName(), QLatin1String(g.naam));
        EXPECT_EQ(g.actie->text(), QLatin1String(g.opschrift));
        EXPECT_EQ(g.actie->toolTip(), QLatin1String(g.hint));
        EXPECT_EQ(g.actie->shortcut().toString(), QLatin1String(g.toets));
        // One comparison for two rules: Cancel must have no icon, and the other actions must have
        // one.
        EXPECT_EQ(g.actie->icon().isNull(), g.actie == v.CancelAction());
    }
    // The tool bar is flattened to a list of object names with "-" for a separator, so a single
    // comparison checks the buttons, their order and their grouping.
    QStringList balk;
    for (QAction* actie : v.ToolBar()->actions()) {
        QWidget* knop = v.ToolBar()->widgetForAction(actie);
        balk << (actie->isSeparator() ? QStringLiteral("-") : knop->objectName());
        if (knop) {
            EXPECT_EQ(knop->focusPolicy(), Qt::NoFocus) << knop->objectName().toStdString();
        }
    }
    EXPECT_EQ(balk, (QStringList{"TBPrint", "sbCancel", "-", "tbFirst", "tbPrev", "tbNext",
                                 "tbLast", "-", "tbZoom1", "tbZoom2", "tbZoom3"}));
    EXPECT_EQ(v.ToolBar()->height(), 28);
    EXPECT_TRUE(v.ZoomAction(0)->isChecked());
    EXPECT_FALSE(v.ZoomAction(1)->isChecked());
}

TEST(PrintPreview, OnePageDisablesAllNavigation) {
    TVoorbeeld vb(1);
    Toon(*vb.venster, [](TFrmPrintPreview& v) {
        EXPECT_EQ(v.PageText(), QStringLiteral("Pagina 1 van 1"));
        EXPECT_EQ(Navigatie(v), (TNavigatie{false, false, false, false}));
        // Both keys would leave the page if there were another one; with a single page the index
        // must stay 0.
        QTest::keyClick(&v, Qt::Key_PageDown);
        QTest::keyClick(&v, Qt::Key_End);
        EXPECT_EQ(v.CurrentPage(), 0);
    });
}

TEST(PrintPreview, ThePageTextOfTheLargestReportFitsItsPanel) {
    TVoorbeeld vb(3106);
    Toon(*vb.venster, [](TFrmPrintPreview& v) {
        QTest::keyClick(&v, Qt::Key_End);
        // A failing ASSERT leaves only this callback; Toon then still closes the window and the
        // modal call returns.
        ASSERT_EQ(v.PageText(), QStringLiteral("Pagina 3106 van 3106"));
        // The longer text may need a wider panel; the pending layout events must be handled before
        // it is measured.
        QApplication::processEvents();
        const QList<QLabel*> panelen = v.StatusBar()->findChildren<QLabel*>();
        ASSERT_FALSE(panelen.isEmpty());
        QLabel* paneel = panelen.first();
        EXPECT_GE(paneel->width(), 100);
        // Measured inside the label's frame and margins, where the text is drawn; the full width
        // could hide a clipped text.
        EXPECT_GE(paneel->contentsRect().width(),
                  paneel->fontMetrics().horizontalAdvance(v.PageText()));
    });
}

TEST(PrintPreview, NavigationByKeysAndActionsFollowsTheEnabledRules) {
    // One action and the state expected after it. The steps share one window, so each starts on
    // the page where the previous one ended.
    struct Stap {
        const char* wat;
        std::function<void(TFrmPrintPreview&)> doe;
        int pagina;
        TNavigatie navigatie;
    };
    const auto toets = [](Qt::Key k) {
        // The key is captured by value, since the returned function outlives this call.
        return [k](TFrmPrintPreview& v) { QTest::keyClick(&v, k); };
    };
    // Traced over four pages, index 0 to 3: Page Down goes 0 to 1, End to 3, Page Up to 2 and Home
    // to 0. Inserting or moving a step changes what the later ones must expect.
    const std::vector<Stap> stappen = {
        {"opened", [](TFrmPrintPreview&) {}, 0, {false, false, true, true}},
        {"previous on the first", toets(Qt::Key_PageUp), 0, {false, false, true, true}},
        {"Page Down", toets(Qt::Key_PageDown), 1, {true, true, true, true}},
        {"End", toets(Qt::Key_End), 3, {true, true, false, false}},
        {"next on the last",
         [](TFrmPrintPreview& v) { v.NextPageAction()->trigger(); },
         3,
         {true, true, false, false}},
        {"Page Up", toets(Qt::Key_PageUp), 2, {true, true, true, true}},
        {"Home", toets(Qt::Key_Home), 0, {false, false, true, true}},
        {"Last Page",
         [](TFrmPrintPreview& v) { v.LastPageAction()->trigger(); },
         3,
         {true, true, false, false}},
        {"Previous Page",
         [](TFrmPrintPreview& v) { v.PreviousPageAction()->trigger(); },
         2,
         {true, true, true, true}},
        {"First Page",
         [](TFrmPrintPreview& v) { v.FirstPageAction()->trigger(); },
         0,
         {false, false, true, true}},
    };
    TVoorbeeld vb(4);
    Toon(*vb.venster, [&](TFrmPrintPreview& v) {
        for (const Stap& stap : stappen) {
            SCOPED_TRACE(stap.wat);
            stap.doe(v);
            EXPECT_EQ(v.CurrentPage(), stap.pagina);
            EXPECT_EQ(v.PageText(), QStringLiteral("Pagina %1 van 4").arg(stap.pagina + 1));
            EXPECT_EQ(Navigatie(v), stap.navigatie);
        }
    });
}

TEST(PrintPreview, PlusAndMinusStepThroughTheZoomModesOnBothKeyboards) {
    TVoorbeeld vb(1);
    Toon(*vb.venster, [](TFrmPrintPreview& v) {
        // Presses a key, checks that exactly the action of the resulting mode is marked, and
        // returns that mode. The calls build on each other, so their order matters.
        const auto zoomNa = [&v](Qt::Key toets, Qt::KeyboardModifiers extra) {
            QTest::keyClick(&v, toets, extra);
            for (int z = 0; z < 3; ++z)
                EXPECT_EQ(v.ZoomAction(z)->isChecked(), z == v.Zoom()) << "mode " << z;
            return v.Zoom();
        };
        EXPECT_EQ(zoomNa(Qt::Key_Minus, Qt::NoModifier), 0) << "minus from mode 0 stays";
        EXPECT_EQ(zoomNa(Qt::Key_Plus, Qt::ShiftModifier), 1);
        EXPECT_EQ(zoomNa(Qt::Key_Plus, Qt::KeypadModifier), 2);
        // The equals key without Shift counts as a plus too.
        EXPECT_EQ(zoomNa(Qt::Key_Equal, Qt::NoModifier), 2) << "the third plus stays in mode 2";
        EXPECT_EQ(zoomNa(Qt::Key_Minus, Qt::KeypadModifier), 1);
        EXPECT_EQ(zoomNa(Qt::Key_Minus, Qt::NoModifier), 0);
        // An action goes straight to its mode, here from 0 to 2, without passing through mode 1.
        v.ZoomAction(2)->trigger();
        EXPECT_EQ(v.Zoom(), 2);
        EXPECT_TRUE(v.ZoomAction(2)->isChecked());
        // Choosing the current mode again keeps it marked.
        v.ZoomAction(2)->trigger();
        EXPECT_TRUE(v.ZoomAction(2)->isChecked());
    });
}

TEST(PrintPreview, LayoutFormulasOfTheThreeZoomModes) {
    // W 683, A 423, scroll bars 16 and 15, a box of 9685 x 12803 (r = 1.32195...).
    struct Geval {
        const char* wat;
        int zoom, breedte, hoogte;
        TPreviewIndeling verwacht;
    };
    // The expected values are box width and height, its left and top, whether it scrolls sideways
    // and down, and the content width and height, which are 0 in a direction that does not scroll.
    // Sizes are cut off, not rounded: 289.7 becomes 289. The whole page then lies at x (683 - 289
    // - 16) / 2 = 189 and y (423 - 383 - 15) / 2 = 12.
    const Geval gevallen[] = {
        // Box height A - 40 = 383, width 383 / r = 289.7 -> 289, centred beside the bar.
        {"whole page",
         0,
         683,
         423,
         {289, 383, (683 - 289 - 16) / 2, (423 - 383 - 15) / 2, false, false, 0, 0}},
        // Width W - 40 = 643, height r * 643 = 850.01 -> 850: scrolls down only.
        {"page width",
         1,
         683,
         423,
         {643, 850, (683 - 643 - 16) / 2, 20, false, true, 0, 850 + 15 + 20}},
        // Width 2W - 40 = 1326, height 1752.9 -> 1752: scrolls both ways, box at 20, 20.
        {"detail", 2, 683, 423, {1326, 1752, 20, 20, true, true, 1326 + 16 + 20, 1752 + 15 + 20}},
        // A wide, low window: the whole page is narrower than the window.
        {"whole page, wide window",
         0,
         1600,
         300,
         {196, 260, (1600 - 196 - 16) / 2, (300 - 260 - 15) / 2, false, false, 0, 0}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const auto ind =
            BerekenPreviewIndeling(g.zoom, BoxBreedte, BoxHoogte, g.breedte, g.hoogte, 16, 15);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(ind.has_value());
        EXPECT_EQ(*ind, g.verwacht);
    }
    // A box without a positive width and height has no usable proportions, so no layout comes
    // back.
    EXPECT_FALSE(BerekenPreviewIndeling(0, 0, BoxHoogte, 683, 423, 16, 15).has_value());
    EXPECT_FALSE(BerekenPreviewIndeling(2, BoxBreedte, -1, 683, 423, 16, 15).has_value());
}

TEST(PrintPreview, TheWindowPlacesThePageBoxByTheFormulas) {
    TVoorbeeld vb(2);
    Toon(*vb.venster, [](TFrmPrintPreview& v) {
        v.resize(700, 500);
        QApplication::processEvents();
        // The formulas start from the size the window really has, which the platform may have made
        // different from the 700 x 500 asked for.
        const int W = v.width();
        const int A = v.AreaHeight();
        EXPECT_EQ(A, v.height() - v.ToolBar()->height() - v.StatusBar()->height());
        EXPECT_EQ(v.ScrollBox()->height(), A);
        const double r = static_cast<double>(BoxHoogte) / BoxBreedte;

        // Whole page: the height of the area less 40, centred, no scrolling.
        const QRect heel = v.PageBox()->geometry();
        EXPECT_EQ(heel.height(), A - 40);
        // Cut off in the same way as the layout does; rounding here would differ by a pixel for
        // some heights.
        EXPECT_EQ(heel.width(), static_cast<int>((A - 40) / r));
        EXPECT_EQ(heel.x(), (W - heel.width() - v.VerticalScrollBarWidth()) / 2);
        EXPECT_EQ(v.ScrollBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(v.ScrollBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // Detail: twice the width less 40, scrolling both ways, starting at the top left.
        v.ScrollBox()->verticalScrollBar()->setValue(50);
        QTest::keyClick(&v, Qt::Key_Plus);
        QTest::keyClick(&v, Qt::Key_Plus);
        ASSERT_EQ(v.Zoom(), 2);
        const QRect detail = v.PageBox()->geometry();
        EXPECT_EQ(detail.width(), 2 * W - 40);
        // For a window 700 wide the box is 1360 wide and 1.32194 * 1360 = 1797.8, cut off to 1797,
        // high.
        EXPECT_EQ(detail.height(), static_cast<int>(r * (2 * W - 40)));
        EXPECT_EQ(detail.topLeft(), QPoint(20, 20));
        QScrollBar* h = v.ScrollBox()->horizontalScrollBar();
        QScrollBar* s = v.ScrollBox()->verticalScrollBar();
        EXPECT_EQ(h->value(), 0);
        EXPECT_EQ(s->value(), 0);
        // The content is larger than the box by a scroll bar and a margin of 20, so the right and
        // bottom edges can be scrolled fully into view.
        EXPECT_EQ(v.ScrollBox()->widget()->size(),
                  QSize(detail.width() + v.VerticalScrollBarWidth() + 20,
                        detail.height() + v.HorizontalScrollBarHeight() + 20));
        // Without a range to scroll, the arrow checks below would compare 0 with 0 and prove
        // nothing.
        EXPECT_GT(h->maximum(), 0);
        EXPECT_GT(s->maximum(), 0);

        // Arrows move by half the client size, the wheel by its own distance.
        QTest::keyClick(&v, Qt::Key_Right);
        // A bar stops at its maximum, so half the window is expected only where the range is that
        // long.
        EXPECT_EQ(h->value(), std::min(W / 2, h->maximum()));
        QTest::keyClick(&v, Qt::Key_Down);
        EXPECT_EQ(s->value(), std::min(v.height() / 2, s->maximum()));
        QTest::keyClick(&v, Qt::Key_Up);
        QTest::keyClick(&v, Qt::Key_Left);
        EXPECT_EQ(h->value(), 0);
        EXPECT_EQ(s->value(), 0);
        QWidget* viewport = v.ScrollBox()->viewport();
        const QPoint midden = viewport->rect().center();
        // An angle of 120 is one notch of an ordinary wheel; negative means turned towards the
        // user.
        QWheelEvent terug(midden, viewport->mapToGlobal(midden), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt passes only real wheel events on from the page box to the scroll area.
        QApplication::sendEvent(viewport, &terug);
        EXPECT_EQ(s->value(), 120) << "a backward turn scrolls down";
        QWheelEvent vooruit(midden, viewport->mapToGlobal(midden), QPoint(), QPoint(0, 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &vooruit);
        EXPECT_EQ(s->value(), 0);

        // A resize lays out again and starts at the top.
        s->setValue(200);
        v.resize(720, 520);
        QApplication::processEvents();
        EXPECT_EQ(v.PageBox()->width(), 2 * v.width() - 40);
        // The zoom mode survives the resize, as the box width above shows, but the scroll position
        // of 200 does not.
        EXPECT_EQ(s->value(), 0);
    });
}

TEST(PrintPreview, EnterPrintsEscapeCtrlAAndTheCloseBoxCancel) {
    struct Geval {
        const char* wat;
        std::function<void(TFrmPrintPreview&)> doe;
        bool afdrukken;
    };
    const Geval gevallen[] = {
        {"Enter", [](TFrmPrintPreview& v) { QTest::keyClick(&v, Qt::Key_Return); }, true},
        {"keypad Enter",
         [](TFrmPrintPreview& v) { QTest::keyClick(&v, Qt::Key_Enter, Qt::KeypadModifier); }, true},
        {"Ctrl+P", [](TFrmPrintPreview& v) { QTest::keyClick(&v, Qt::Key_P, Qt::ControlModifier); },
         true},
        {"Print button", [](TFrmPrintPreview& v) { v.PrintAction()->trigger(); }, true},
        {"Escape", [](TFrmPrintPreview& v) { QTest::keyClick(&v, Qt::Key_Escape); }, false},
        {"Ctrl+A", [](TFrmPrintPreview& v) { QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier); },
         false},
        {"Cancel button",
         [](TFrmPrintPreview& v) {
             QTest::mouseClick(v.ToolBar()->findChild<QWidget*>(QStringLiteral("sbCancel")),
                               Qt::LeftButton);
         },
         false},
        {"close box", [](TFrmPrintPreview& v) { v.close(); }, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Each case ends the modal run, so each needs a window of its own.
        TVoorbeeld vb(2);
        bool getoond = false;
        // Starts as true, so a callback that never ran cannot pass for a window that closed.
        bool open = true;
        const bool afdrukken = Toon(
            *vb.venster,
            [&](TFrmPrintPreview& v) {
                g.doe(v);
                // Read before Toon gets the chance to cancel the window itself, which would hide a
                // key that did nothing.
                open = v.isVisible();
            },
            &getoond);
        EXPECT_TRUE(getoond);
        EXPECT_FALSE(open) << "the key closed the window";
        EXPECT_EQ(afdrukken, g.afdrukken);
    }
}

TEST(PrintPreview, TheBoxIsWhiteWithAFrameAShadowAndThePageStretchedOverIt) {
    // A thick line across the middle of a page picture of 1000 x 2000 units, and one at its
    // bottom edge, which the box shows although it lies below the box proportions' height.
    TPagina pagina(96);
    pagina.Lijn(0, 1000, 1000, 1000, 40, Qt::SolidLine);
    pagina.Lijn(0, 1960, 1000, 1960, 40, Qt::SolidLine);
    // This window is never shown: the box gets its size by hand and PaintBox draws straight into
    // an image.
    TFrmPrintPreview v;
    v.SetPageSize(1000, 1600);
    // The picture is higher than the page size, so the two axes scale differently: 200 / 1000 =
    // 0.2 across and 320 / 2000 = 0.16 down. The line at y 1000, 40 thick, covers about rows 157
    // to 163, and the one at y 1960 about 310 to 317.
    v.SetPictureSize(1000, 2000);
    v.AddPage(&pagina);
    v.GoToPage(0);
    v.PageBox()->resize(200, 320);
    QImage beeld(200, 320, QImage::Format_RGB32);
    // Red counts as neither colour in the checks below: it is not white, and its qGray value of 87
    // lies above the limit of 80 for black. A pixel left unpainted therefore fails.
    beeld.fill(Qt::red);
    {
        // The painter must be finished before the pixels are read, hence the block around it.
        QPainter painter(&beeld);
        v.PaintBox(painter);
    }
    const auto zwart = [&](int x, int y) { return qGray(beeld.pixel(x, y)) < 80; };
    const auto wit = [&](int x, int y) { return beeld.pixel(x, y) == qRgb(255, 255, 255); };
    for (int x : {0, 199})
        EXPECT_TRUE(zwart(x, 50)) << "frame at x " << x;
    for (int y : {0, 319})
        EXPECT_TRUE(zwart(50, y)) << "frame at y " << y;
    EXPECT_TRUE(zwart(198, 50)) << "shadow inside the right edge";
    EXPECT_TRUE(zwart(50, 318)) << "shadow inside the bottom edge";
    EXPECT_TRUE(wit(2, 50));
    EXPECT_TRUE(wit(100, 40));
    // The page's y 1000 of 2000 lands at half the box height, y 1960 near its bottom.
    EXPECT_TRUE(zwart(100, 160));
    EXPECT_TRUE(wit(100, 150));
    EXPECT_TRUE(zwart(100, 313));
}

// The report's rules are 2 (and 1) device units of a 1200 dpi page: on screen a small
// fraction of a pixel at every zoom. Each still shows as a line of solid black pixels.
TEST(PrintPreview, RulesShowAtLeastOneBlackPixelWideAtEveryZoom) {
    // An A4 page within a 5 mm border at 1200 dpi.
    constexpr int Breedte = 9449, Hoogte = 13559;
    TPagina pagina(1200);
    pagina.Lijn(472, 1000, 8976, 1000, 2, Qt::SolidLine);
    pagina.Lijn(472, 7000, 8976, 7000, 1, Qt::SolidLine);
    TFrmPrintPreview v;
    v.SetPageSize(Breedte, Hoogte);
    v.AddPage(&pagina);
    v.GoToPage(0);
    for (int zoom = 0; zoom < 3; ++zoom) {
        // The box sizes come from the real layout of a 683 x 423 window, so the scales are those a
        // user would see. In mode 0 the box is 383 high, and a rule of 2 units would be 2 * 383 /
        // 13559 = 0.06 pixel.
        const auto ind = BerekenPreviewIndeling(zoom, Breedte, Hoogte, 683, 423, 16, 15);
        ASSERT_TRUE(ind.has_value());
        SCOPED_TRACE(QStringLiteral("zoom %1, box %2 x %3")
                         .arg(zoom)
                         .arg(ind->boxBreedte)
                         .arg(ind->boxHoogte)
                         .toStdString());
        v.PageBox()->resize(ind->boxBreedte, ind->boxHoogte);
        QImage beeld(ind->boxBreedte, ind->boxHoogte, QImage::Format_RGB32);
        beeld.fill(Qt::red);
        {
            QPainter painter(&beeld);
            v.PaintBox(painter);
        }
        for (int y : {1000, 7000}) {
            // The row where the rule should land: in mode 0, y 1000 gives 28 and y 7000 gives 197.
            // Two rows on either side are searched as well, to allow for rounding.
            const int midden = y * ind->boxHoogte / Hoogte;
            int zwart = 0;
            // The rules run from about 5% to 95% of the width, so the part from 10% to 90% lies
            // well within them and their ends do not matter.
            for (int x = ind->boxBreedte / 10; x < ind->boxBreedte * 9 / 10; ++x)
                for (int r = std::max(midden - 2, 0); r <= std::min(midden + 2, ind->boxHoogte - 1);
                     ++r)
                    zwart += beeld.pixel(x, r) == qRgb(0, 0, 0);
            // For a box 266 wide, x runs from 26 up to 239, which is 213 columns, and 266 * 8 / 10
            // - 2 = 210 black pixels are asked for. The 2 makes up for the integer divisions.
            EXPECT_GE(zwart, ind->boxBreedte * 8 / 10 - 2)
                << "the rule at page y " << y << " is black along its length";
        }
    }
}

TEST(PrintPreview, ThePlaceIsKeptUnderTheWindowsClassName) {
    // Removes a place left by an earlier run, so the values read below come from this test.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"))
        .remove(QStringLiteral("TFrmPrintPreview"));
    QRect eerste;
    {
        // The inner block destroys the first window before its stored place is read.
        TVoorbeeld vb(1);
        Toon(*vb.venster, [&](TFrmPrintPreview& v) {
            v.setGeometry(60, 70, 640, 480);
            QApplication::processEvents();
            // The geometry is read back instead of assumed, because the platform may adjust what
            // was asked for.
            eerste = v.geometry();
        });
    }
    QSettings opslag(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"));
    opslag.beginGroup(QStringLiteral("TFrmPrintPreview"));
    EXPECT_EQ(opslag.value(QStringLiteral("Left")).toInt(), eerste.x());
    // Right and Bottom are stored as position plus size, one more than QRect::right() and bottom()
    // give: left 60 and width 640 make 700, not 699.
    EXPECT_EQ(opslag.value(QStringLiteral("Right")).toInt(), eerste.x() + eerste.width());
    EXPECT_EQ(opslag.value(QStringLiteral("Bottom")).toInt(), eerste.y() + eerste.height());
    EXPECT_EQ(opslag.value(QStringLiteral("Maximized")).toInt(), 0);
    TFrmPrintPreview tweede;
    // The second window is not shown; its constructor alone must restore the place.
    EXPECT_EQ(tweede.geometry(), eerste);
}

} // namespace
