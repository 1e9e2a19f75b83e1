// The window on screens it does not fit and on a display scaled 2x. Its own
// program, started on an offscreen platform with two screens: "Small",
// 1024 x 540 at the origin, and "Scaled", 1280 x 1024 beside it at twice
// the pixel ratio.
#include "EditorFixture.h"

#include <QScreen>
#include <QScrollBar>

#include "view/ViewPainter.h"

namespace veldra::testing {
namespace {

class ScreenTest : public EditorTest {
protected:
    QScreen* Screen(const char* name) {
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == name) return s;
        ADD_FAILURE() << "no screen " << name;
        return QGuiApplication::primaryScreen();
    }
    // The scroll area shows or hides its bars once the events queued by a
    // size change have been handled.
    static void Settle() { QCoreApplication::processEvents(); }
    ::testing::AssertionResult WhollyOn(QScreen* screen) {
        const QRect frame = window->frameGeometry();
        if (screen->availableGeometry().contains(frame)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
    // A click at a point of the scroll area's visible part.
    void ClickVisible(QPoint inViewport) {
        QTest::mouseClick(window->PaintBox, Qt::LeftButton, {},
                          window->PaintBox->mapFrom(window->ViewScroller->viewport(), inViewport));
    }
};

TEST_F(ScreenTest, AWindowTooTallForTheScreenScrollsAndLiesWhollyOnIt) {
    TfrmMapEdit& w = Start();
    QScreen* small = Screen("Small");
    ASSERT_EQ(small->availableGeometry().size(), QSize(1024, 540));
    w.setScreen(small);
    w.move(700, 300);                     // partly off the screen already
    Load(Battle("Steppe Assault").path);  // 25 x 25: 585 pixels of client area wanted
    ASSERT_TRUE(ui.messages.empty());
    Settle();
    EXPECT_TRUE(WhollyOn(small));
    EXPECT_EQ(w.PaintBox->size(), QSize(552, 552)) << "the view itself keeps its size";
    QScrollBar* down = w.ViewScroller->verticalScrollBar();
    EXPECT_TRUE(down->isVisible());
    EXPECT_FALSE(w.ViewScroller->horizontalScrollBar()->isVisible()) << "the window grew by the bar instead";
    EXPECT_EQ(w.ViewScroller->viewport()->width(), 552);

    // The last rows are reached by scrolling; clicks and the rectangle work there.
    down->setValue(down->maximum());
    const int shift = down->value();
    EXPECT_GT(shift, 0);
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    ClickVisible(QPoint(3 * 22 + 11, 24 * 22 + 11 - shift));
    EXPECT_EQ(w.Session.DeployCells[3 * 25 + 24], "0");
    w.SetTool("rectangle");
    const QPoint from = w.PaintBox->mapFrom(w.ViewScroller->viewport(), QPoint(9 * 22 + 11, 22 * 22 + 11 - shift));
    const QPoint to = w.PaintBox->mapFrom(w.ViewScroller->viewport(), QPoint(11 * 22 + 11, 24 * 22 + 11 - shift));
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, from);
    QTest::mouseMove(w.PaintBox, to);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, to);
    for (int c = 9; c <= 11; ++c)
        for (int r = 22; r <= 24; ++r)
            EXPECT_EQ(w.Session.DeployCells[static_cast<std::size_t>(c * 25 + r)], "0") << c << ", " << r;
    EXPECT_TRUE(ViewIsExact());

    // A drag that goes past the visible part's edge scrolls the map along.
    down->setValue(0);
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 2));
    QTest::mouseMove(w.PaintBox, CellCentre(2, 23));
    EXPECT_GT(down->value(), 0);
    EXPECT_GE(down->value() + w.ViewScroller->viewport()->height(), CellCentre(2, 23).y());
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 23));

    // Zoomed in, it stays on the screen and scrolls both ways.
    w.SetZoom(2);
    Settle();
    EXPECT_TRUE(WhollyOn(small));
    EXPECT_TRUE(w.ViewScroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(w.ViewScroller->verticalScrollBar()->isVisible());
    w.SetZoom(1);
    EXPECT_TRUE(WhollyOn(small));
}

TEST_F(ScreenTest, ZoomedDragsPastTheEdgeScrollToThePointerAndZoomKeepsTheCentre) {
    TfrmMapEdit& w = Start();
    w.setScreen(Screen("Small"));
    w.move(0, 0);
    Load(Battle("Steppe Assault").path);  // 25 x 25
    ASSERT_TRUE(ui.messages.empty());
    const DeployCells loaded = w.Session.DeployCells;
    w.SetTool("rectangle");  // a drag that paints nothing until released
    QScrollBar* across = w.ViewScroller->horizontalScrollBar();
    QScrollBar* down = w.ViewScroller->verticalScrollBar();
    const QWidget* port = w.ViewScroller->viewport();
    for (const int zoom : {2, 3}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        w.SetZoom(zoom);
        Settle();
        across->setValue(0);
        down->setValue(0);
        // In the view's own pixels: the widget is the view enlarged.
        QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(1, 1) * zoom);
        for (const QPoint cell : {QPoint(23, 2), QPoint(23, 23), QPoint(2, 23), QPoint(2, 2)}) {
            const QPoint at = CellCentre(cell.x(), cell.y()) * zoom;
            QTest::mouseMove(w.PaintBox, at);
            EXPECT_LE(across->value(), at.x()) << cell.x() << ", " << cell.y();
            EXPECT_GT(across->value() + port->width(), at.x()) << cell.x() << ", " << cell.y();
            EXPECT_LE(down->value(), at.y()) << cell.x() << ", " << cell.y();
            EXPECT_GT(down->value() + port->height(), at.y()) << cell.x() << ", " << cell.y();
        }
        QTest::mousePress(w.PaintBox, Qt::RightButton, {}, CellCentre(2, 2) * zoom);
        QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 2) * zoom);
    }

    // 2x, 3x and back: the map point at the view's centre stays there.
    const auto centre = [&] {
        return QPointF((across->value() + port->width() / 2.0) / w.Zoom(),
                       (down->value() + port->height() / 2.0) / w.Zoom());
    };
    w.SetZoom(2);
    Settle();
    const QPointF point(276, 300);
    across->setValue(static_cast<int>(point.x() * 2 - port->width() / 2.0));
    down->setValue(static_cast<int>(point.y() * 2 - port->height() / 2.0));
    ASSERT_LE(std::abs(centre().x() - point.x()), 1.0) << "scrolled there";
    ASSERT_LE(std::abs(centre().y() - point.y()), 1.0) << "scrolled there";
    for (const int zoom : {3, 2}) {
        w.SetZoom(zoom);
        Settle();
        EXPECT_LE(std::abs(centre().x() - point.x()), 1.0) << "zoom " << zoom;
        EXPECT_LE(std::abs(centre().y() - point.y()), 1.0) << "zoom " << zoom;
    }
    EXPECT_EQ(w.Session.DeployCells, loaded) << "the cancelled rectangles painted nothing";
}

TEST_F(ScreenTest, AWindowThatFitsShowsNoScrollBars) {
    TfrmMapEdit& w = Start();
    w.setScreen(Screen("Small"));
    w.move(100, 100);
    Load(Battle("Village Raid").path);  // 10 x 8
    Settle();
    EXPECT_TRUE(WhollyOn(Screen("Small")));
    EXPECT_FALSE(w.ViewScroller->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w.ViewScroller->horizontalScrollBar()->isVisible());
    EXPECT_EQ(ViewGeometry(), QRect(0, 31, 222, 178));
}

TEST_F(ScreenTest, OnADisplayScaledTwiceEveryViewPixelIsAWholeBlockOfDevicePixels) {
    TfrmMapEdit& w = Start();
    QScreen* scaled = Screen("Scaled");
    w.setScreen(scaled);
    w.move(scaled->availableGeometry().topLeft() + QPoint(40, 40));
    Load(Battle("Village Raid").path);
    ASSERT_EQ(w.devicePixelRatioF(), 2.0);
    EXPECT_TRUE(WhollyOn(scaled));
    w.PaintBox->RedrawIfNeeded();
    const QImage canvas = w.PaintBox->Canvas.copy();
    for (const int zoom : {1, 2}) {
        w.SetZoom(zoom);
        const QImage shown = w.PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), canvas.size() * zoom * 2) << "device pixels";
        QImage expected = ScaleView(canvas, zoom * 2);
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32))
            << "zoom " << zoom;
    }
}

}  // namespace
}  // namespace veldra::testing
