// The mouse and the view as users of other editors expect them, on a real
// window: the right button erasing, brush sizes, panning, the grid shown or
// hidden, zoom to fit the screen and what an undo changed.
#include "EditorFixture.h"

#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(accessibility)
#include <QAccessible>
#endif
#include <QElapsedTimer>
#include <QMenu>
#include <QToolButton>
#include <set>
#include <QScrollBar>
#include <QTest>

#include "editor/kept/KeptSettings.h"
#include "editor/kept/Settings.h"
#include "editor/mapview/BrushOutline.h"
#include "editor/mapview/CellCursorView.h"
#include "editor/mapview/ViewMenu.h"
#include "editor/mapview/UndoFlash.h"
#include "editor/mapview/ViewPan.h"
#include "editor/toolbox/AccessibleNames.h"
#include "editor/toolbox/BrushSizeMenu.h"
#include "session/tools/BrushFootprint.h"

namespace veldra::testing {
namespace {

// Tests here drive the real window with simulated keys and mouse events, then compare the
// session's cells and a grab of the view with what is expected. Key goes to the window itself, so
// it works as a shortcut whichever widget has the focus.
class MouseAndViewTest : public EditorTest {
protected:
    // Window shortcuts act only in an active window, so each call activates it and waits before
    // the key is sent. A failed ASSERT leaves Key only: the calling test runs on.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
};

// Each case picks its tool by key, drags with the right button, checks the cells and undoes the
// drag, so the next case starts from the battle as loaded.
TEST_F(MouseAndViewTest, TheRightButtonPaintsNeutralWithEachPaintingToolAndOneUndoTakesItBack) {
    // Steppe Assault: German west of column 7.
    struct Case {
        Qt::Key tool;
        std::vector<QPoint> points;  // press, moves, release
        std::vector<std::pair<int, int>> neutral;
    };
    // The line's case presses at (0, 3) and moves to (2, 3), so (1, 3) must be filled although no
    // mouse event falls on it. The rectangle's two corners (1, 8) and (2, 9) stand for four cells.
    const Case cases[] = {
        {Qt::Key_B, {CellCentre(1, 1), CellCentre(2, 1), CellCentre(3, 1)}, {{2, 1}, {3, 1}}},
        {Qt::Key_B, {CellCentre(5, 5)}, {{5, 5}}},
        {Qt::Key_L, {CellCentre(0, 3), CellCentre(2, 3)}, {{0, 3}, {1, 3}, {2, 3}}},
        {Qt::Key_R, {CellCentre(1, 8), CellCentre(2, 9)}, {{1, 8}, {2, 8}, {1, 9}, {2, 9}}},
    };
    TfrmMapEdit& w = StartLoaded();
    for (const Case& c : cases) {
        Key(c.tool);
        const DeployCells before = w.Session.DeployCells;
        QTest::mousePress(w.PaintBox, Qt::RightButton, {}, c.points.front());
        // Index 0 was the press, so the moves start at 1. The one-point case sends no move: press
        // and release fall on the same cell.
        for (std::size_t i = 1; i < c.points.size(); ++i) QTest::mouseMove(w.PaintBox, c.points[i]);
        // Read before the release, while the drag is still on. The preview is one piece for the
        // whole 2 x 2 rectangle, not one for each cell.
        if (c.tool == Qt::Key_R) {
            EXPECT_EQ(w.PaintBox->Preview().size(), 1u) << "the outline as with the left";
        }
        QTest::mouseRelease(w.PaintBox, Qt::RightButton, {}, c.points.back());
        for (const auto& [column, row] : c.neutral) EXPECT_EQ(Entry(column, row), "2") << column << ", " << row;
        EXPECT_EQ(Entry(0, 0), "1") << "the rest stays";
        EXPECT_EQ(w.Side(), kGerman) << "the side in force stays";
        EXPECT_TRUE(ViewIsExact());
        // A single Undo has to bring back every cell of the drag, so a drag stored as one step per
        // cell would fail the comparison with the copy taken before the press.
        ASSERT_NE(w.Session.Undo(), nullptr);
        EXPECT_EQ(w.Session.DeployCells, before) << "one step";
    }
    // The flood fill: the German region west of column 7.
    Key(Qt::Key_F);
    // The click is at (3, 12), the checks at two far corners of the region: (0, 0), and (6, 24) in
    // the last column and row the fill can reach.
    QTest::mouseClick(w.PaintBox, Qt::RightButton, {}, CellCentre(3, 12));
    EXPECT_EQ(Entry(0, 0), "2");
    EXPECT_EQ(Entry(6, 24), "2");
}

// Runs the same cancelled rectangle twice, the buttons swapped the second time. Both rounds
// compare with one copy of the cells and one picture, since neither may leave a trace.
TEST_F(MouseAndViewTest, EitherButtonCancelsTheOthersDrag) {
    TfrmMapEdit& w = StartLoaded();
    Key(Qt::Key_R);
    const DeployCells before = w.Session.DeployCells;
    const QImage unmarked = Grab();
    for (const auto& [working, other] :
         {std::pair{Qt::RightButton, Qt::LeftButton}, std::pair{Qt::LeftButton, Qt::RightButton}}) {
        QTest::mousePress(w.PaintBox, working, {}, CellCentre(1, 1));
        QTest::mouseMove(w.PaintBox, CellCentre(3, 3));
        ASSERT_FALSE(w.PaintBox->Preview().empty());
        // The second button goes down while the first is still held. That press alone must clear
        // the preview and its picture, before any button is released.
        QTest::mousePress(w.PaintBox, other, {}, CellCentre(3, 3));
        EXPECT_TRUE(w.PaintBox->Preview().empty());
        EXPECT_EQ(Grab(), unmarked);
        QTest::mouseRelease(w.PaintBox, other, {}, CellCentre(3, 3));
        // The first button is still down after the cancel. Its later move and release must neither
        // start the rectangle again nor paint it.
        QTest::mouseMove(w.PaintBox, CellCentre(4, 4));
        QTest::mouseRelease(w.PaintBox, working, {}, CellCentre(4, 4));
        EXPECT_EQ(w.Session.DeployCells, before) << "a cancelled rectangle paints nothing";
        // Nothing was painted since the load, so even an empty step in the history would show
        // here.
        EXPECT_FALSE(w.Session.History.CanUndo());
    }
}

TEST_F(MouseAndViewTest, BrushSizesAreChosenInTheToolsMenuAndSteppedWithTheBracketKeys) {
    TfrmMapEdit& w = Start();
    BrushSizeMenu sizes(w);
    QMenu* tools = w.findChild<QMenu*>("MenuTools");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(QMenu::menuInAction(tools->actions().back()), sizes.Menu()) << "at the Tools menu's end";
    // Gives the size of the one checked item, 0 when none is checked and -1 when more than one is,
    // so a menu with two marks can't pass for a right one. Item i belongs to kBrushSizes[i].
    const auto checked = [&] {
        int size = 0;
        for (std::size_t i = 0; i < sizes.SizeItems().size(); ++i)
            if (sizes.SizeItems()[i]->isChecked()) size = size ? -1 : kBrushSizes[i];
        return size;
    };
    EXPECT_EQ(checked(), 1);
    EXPECT_FALSE(sizes.Smaller->isEnabled());
    struct Road {
        const char* name;
        std::function<void()> act;
        int size;
    };
    // The order matters, as each road starts from the size the one before left: 1, then 2, 3, 5,
    // 5, 3, 2, 1, 1. The bracket keys walk the list of sizes, so from 5 the next smaller is 3, and
    // at either end they change nothing.
    const Road roads[] = {
        {"]", [&] { Key(Qt::Key_BracketRight); }, 2},
        {"] again", [&] { Key(Qt::Key_BracketRight); }, 3},
        {"the 5 x 5 item", [&] { sizes.SizeItems()[3]->trigger(); }, 5},
        {"] at the largest", [&] { Key(Qt::Key_BracketRight); }, 5},
        {"[", [&] { Key(Qt::Key_BracketLeft); }, 3},
        {"the session's setter", [&] { w.Session.SetBrushSize(2); }, 2},
        {"the 1 cell item", [&] { sizes.SizeItems()[0]->trigger(); }, 1},
        {"[ at the smallest", [&] { Key(Qt::Key_BracketLeft); }, 1},
    };
    for (const Road& road : roads) {
        road.act();
        EXPECT_EQ(w.Session.BrushSize(), road.size) << road.name;
        // The check mark has to follow the size by any road, also when the session's setter is
        // called and no menu item was touched.
        EXPECT_EQ(checked(), road.size) << road.name;
        EXPECT_EQ(sizes.Larger->isEnabled(), road.size != 5) << road.name;
        EXPECT_EQ(sizes.Smaller->isEnabled(), road.size != 1) << road.name;
    }
}

// First the brush at size 3 with the mirror on, then the line at size 2 without it. On a map 10
// columns wide, column c has its counterpart at 9 - c, so columns 1 to 3 answer to 8 to 6.
TEST_F(MouseAndViewTest, TheBrushAndTheLinePaintTheWholeFootprintWithItsCounterparts) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8
    w.Session.SetBrushSize(3);
    w.SymmetryAction(Symmetry::MirrorLeftRight)->trigger();
    QTest::mouseClick(w.ToolButton3, Qt::LeftButton);  // neutral
    const DeployCells before = w.Session.DeployCells;
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 3));
    QTest::mouseMove(w.PaintBox, CellCentre(2, 4));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 4));
    // Footprints around (2, 4): columns 1-3, rows 3-5; mirrored, columns 6-8.
    for (int column : {1, 2, 3, 6, 7, 8})
        for (int row : {3, 4, 5}) EXPECT_EQ(Entry(column, row), "2") << column << ", " << row;
    EXPECT_NE(Entry(0, 0), "2") << "the corners stay";
    EXPECT_TRUE(ViewIsExact());
    // The two footprints of the drag and their counterparts are one step together.
    ASSERT_NE(w.Session.Undo(), nullptr);
    EXPECT_EQ(w.Session.DeployCells, before);

    // Symmetry goes off first, so the counts below come from the line's own footprints alone.
    w.SymmetryAction(Symmetry::None)->trigger();
    Key(Qt::Key_L);
    // An even size has no middle cell: the footprint takes the pointer's cell and the next ones
    // right and down, so a line along row 6 covers rows 6 and 7.
    w.Session.SetBrushSize(2);
    QTest::mousePress(w.PaintBox, Qt::RightButton, {}, CellCentre(0, 6));
    QTest::mouseMove(w.PaintBox, CellCentre(9, 6));
    // Neighbouring footprints overlap and the one at column 9 runs over the map's edge. The
    // preview still has 20 entries, so no cell counts twice and none lies outside.
    EXPECT_EQ(w.PaintBox->Preview().size(), 10u * 2) << "two rows of ten cells, the footprints along the line";
    QTest::mouseRelease(w.PaintBox, Qt::RightButton, {}, CellCentre(9, 6));
    for (int column = 0; column < 10; ++column)
        for (int row : {6, 7}) EXPECT_EQ(Entry(column, row), "2") << column << ", " << row;
    EXPECT_TRUE(ViewIsExact());
}

// The outline follows the brush size, the pointer, the zoom and the tool. The test changes one or
// two of these at a time and reads the box in cells, and once the pixels as well.
TEST_F(MouseAndViewTest, ThePointersOutlineShowsTheFootprintOfTheBrushAndTheLineOnly) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8
    BrushSizeMenu sizes(w);
    BrushOutline& outline = *sizes.Outline();
    // Grabbed before the pointer enters the view, as the picture without any outline.
    const QImage plain = Grab();
    QTest::mouseMove(w.PaintBox, CellCentre(4, 4));
    EXPECT_FALSE(outline.Outlined()) << "size 1: the side's pointer is enough";
    EXPECT_EQ(Grab(), plain);

    w.Session.SetBrushSize(3);
    QTest::mouseMove(w.PaintBox, CellCentre(5, 4));
    ASSERT_TRUE(outline.Outlined());
    // Size 3 around (5, 4) reaches one cell each way: columns 4 to 6, rows 3 to 5.
    EXPECT_EQ(*outline.Outlined(), (CellBox{{4, 3}, {6, 5}}));
    const QImage shown = Grab();
    // A cell is 22 pixels, and the extra 1 takes in the grid line that closes the last one. The
    // frame runs from (88, 66) to (154, 132), both corners on grid lines.
    const QRect frame(4 * 22, 3 * 22, 3 * 22 + 1, 3 * 22 + 1);
    for (const QPoint p : {frame.topLeft(), frame.bottomRight(), QPoint(frame.left(), frame.center().y())})
        EXPECT_EQ(shown.pixel(p), BrushOutline::kColour) << p.x() << ", " << p.y();
    EXPECT_EQ(shown.pixel(frame.center()), plain.pixel(frame.center())) << "the inside shows through";
    // One pixel outside the corner must be as before, so the frame does not spill over the
    // footprint's edge.
    EXPECT_EQ(shown.pixel(frame.topLeft() - QPoint(1, 1)), plain.pixel(frame.topLeft() - QPoint(1, 1)));

    w.Session.SetBrushSize(5);
    QTest::mouseMove(w.PaintBox, CellCentre(0, 7));
    // Size 5 around (0, 7) would be columns -2 to 2 and rows 5 to 9. What is left on a map of 10 x
    // 8 is columns 0 to 2 and rows 5 to 7.
    EXPECT_EQ(*outline.Outlined(), (CellBox{{0, 5}, {2, 7}})) << "clipped to the map";
    w.MenuZoomIn->trigger();
    // CellCentre counts in pixels at zoom 1, so the point is doubled for zoom 2.
    QTest::mouseMove(w.PaintBox, CellCentre(9, 0) * 2);
    EXPECT_EQ(*outline.Outlined(), (CellBox{{7, 0}, {9, 2}})) << "the zoomed pointer";
    // The pointer does not move between the next two keys, so the outline has to follow the change
    // of tool by itself.
    Key(Qt::Key_L);
    EXPECT_TRUE(outline.Outlined()) << "the line paints the footprint too";
    Key(Qt::Key_R);
    EXPECT_FALSE(outline.Outlined()) << "the rectangle does not";
    Key(Qt::Key_B);
    QTest::mouseMove(w.PaintBox, CellCentre(9, 1) * 2);
    ASSERT_TRUE(outline.Outlined());
    // The Leave event is sent straight to the view and stands for the pointer going off it. No
    // mouse move follows that could clear the outline instead.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.PaintBox, &leave);
    EXPECT_FALSE(outline.Outlined()) << "off the view";
}

// The first window's size is written to the settings, that window is destroyed, and a new one must
// take the size from what was kept.
TEST_F(MouseAndViewTest, TheBrushSizeIsThereInTheNextRun) {
    Settings settings;
    Start();
    {
        // Lives in a block of its own, so it is gone before the window it was given is destroyed
        // below.
        KeptSettings kept(*window, settings);
        window->Session.SetBrushSize(5);
    }
    settings.Sync();
    // Read through a second Settings object, so the value is not just held inside the first one.
    EXPECT_EQ(Settings().BrushSize(), 5);
    window.reset();
    Start();
    // Building it is what brings the kept size into the new window: the check follows at once,
    // with nothing else called between.
    KeptSettings kept(*window, settings);
    EXPECT_EQ(window->Session.BrushSize(), 5);
}

// Two roads to the same pan, each checked for the hand pointer, the scrolling and the cells left
// alone. The second starts from where the first left the scroll bars.
TEST_F(MouseAndViewTest, TheMiddleButtonOrSpaceWithTheLeftPansAViewLargerThanTheWindowWithAHand) {
    TfrmMapEdit& w = StartLoaded();  // 25 x 25
    ViewPan pan(w);
    w.SetZoom(4);  // far larger than the offscreen screen
    QScrollBar* across = w.ViewScroller->horizontalScrollBar();
    QScrollBar* down = w.ViewScroller->verticalScrollBar();
    // Room for the pans below, which take the bars no lower than 20 and no higher than 180. A bar
    // stopped at its end would spoil the sums.
    ASSERT_GT(across->maximum(), 200);
    ASSERT_GT(down->maximum(), 200);
    across->setValue(100);
    down->setValue(100);
    const DeployCells before = w.Session.DeployCells;
    // The pointer's place on the screen, moved: the view moves under it.
    const auto moveTo = [&](QPoint screen) { QTest::mouseMove(w.PaintBox, w.PaintBox->mapFromGlobal(screen)); };
    struct Road {
        const char* name;
        Qt::MouseButton button;
        bool space;
    };
    for (const Road road :
         {Road{"middle", Qt::MiddleButton, false}, Road{"Space and left", Qt::LeftButton, true}}) {
        // The view is the scrolled widget itself, so its visible part begins at the bars' values.
        // Adding 150 puts the press well inside the viewport.
        const QPoint start = w.PaintBox->mapToGlobal(QPoint(across->value() + 150, down->value() + 150));
        const QPoint scrolled(across->value(), down->value());
        // Space has to be down before the button, or the left press would be a paint.
        if (road.space) QTest::keyPress(&w, Qt::Key_Space);
        EXPECT_EQ(pan.SpaceHeld(), road.space) << road.name;
        QTest::mousePress(w.PaintBox, road.button, {}, w.PaintBox->mapFromGlobal(start));
        EXPECT_TRUE(pan.Panning()) << road.name;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << road.name;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor) << road.name;
        moveTo(start + QPoint(-60, -40));
        moveTo(start + QPoint(-80, -30));
        // The view follows the pointer, so the bars go the opposite way: the pointer 80 left and
        // 30 up takes them from (100, 100) to (180, 130). The step by way of (-60, -40) leaves
        // nothing behind.
        EXPECT_EQ(QPoint(across->value(), down->value()), scrolled + QPoint(80, 30)) << road.name;
        moveTo(start + QPoint(40, 20));  // back past the start
        // Still measured from the press: 40 right and 20 down of it gives (60, 80), where the
        // second road begins.
        EXPECT_EQ(QPoint(across->value(), down->value()), scrolled - QPoint(40, 20)) << road.name;
        QTest::mouseRelease(w.PaintBox, road.button, {}, w.PaintBox->mapFromGlobal(start + QPoint(40, 20)));
        if (road.space) QTest::keyRelease(&w, Qt::Key_Space);
        EXPECT_FALSE(pan.Panning()) << road.name;
        EXPECT_FALSE(pan.SpaceHeld()) << road.name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << road.name << ": the view's own pointer again";
        EXPECT_EQ(w.Session.DeployCells, before) << road.name << ": a pan paints nothing";
    }
    // Without Space the left button paints again.
    w.SetSide(kRussian);
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, QPoint(across->value() + 300, down->value() + 300));
    EXPECT_NE(w.Session.DeployCells, before);
}

TEST_F(MouseAndViewTest, ShowGridHidesTheGridLinesAndLeavesTheMapAndTheMarkers) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    ViewMenu view(w);
    EXPECT_TRUE(view.ShowGrid->isChecked()) << "on at start";
    ASSERT_TRUE(ViewIsExact());
    const QImage shown = Grab();
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(w.GridShown());
    EXPECT_FALSE(view.ShowGrid->isChecked());
    // Off: where a line was, the map picture; everything else as it was.
    const auto expectHidden = [&](const QImage& hidden) {
        const MapPicture& picture = w.MapImage->Picture;
        int lines = 0;
        for (int y = 0; y < hidden.height(); ++y)
            for (int x = 0; x < hidden.width(); ++x) {
                // Ten columns have 11 upright lines, at x = 0, 22 and so on to 220, and eight rows
                // have 9 level ones, to y = 176. The second half of each test keeps later
                // multiples of 22 from counting as lines.
                const bool line = (x % 22 == 0 && x / 22 <= 10) || (y % 22 == 0 && y / 22 <= 8);
                QRgb expected = ExpectedPixel(x, y);
                if (line && x < picture.width && y < picture.height) {
                    // The picture stores blue, green, red in that order, so the bytes are taken
                    // from the back.
                    const std::uint8_t* p = picture.Pixel(x, y);
                    expected = qRgb(p[2], p[1], p[0]);
                    ++lines;
                } else if (line) {
                    expected = w.palette().color(QPalette::Window).rgb();  // the view's margin
                }
                // The mask drops the alpha byte, so only the colours are compared.
                if ((hidden.pixel(x, y) & 0xffffff) != (expected & 0xffffff)) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
                    // Stops at the first wrong pixel, as one fault could otherwise report
                    // thousands. It leaves the lambda only, and the test goes on.
                    return;
                }
            }
        // Without a line pixel over the picture the loop would have proved nothing about hidden
        // lines.
        EXPECT_GT(lines, 0);
    };
    expectHidden(Grab());
    EXPECT_NE(Grab(), shown);
    // A painted cell keeps to it, its marker where it was.
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(4, 4));
    ASSERT_EQ(Entry(4, 4), "0");
    expectHidden(Grab());
    view.ShowGrid->trigger();
    EXPECT_TRUE(w.GridShown());
    EXPECT_TRUE(ViewIsExact());
    // The other direction: the window is changed by code, and the menu item has to uncheck itself.
    w.SetGridShown(false);
    EXPECT_FALSE(view.ShowGrid->isChecked()) << "the item follows the window";
}

TEST_F(MouseAndViewTest, TheGridShownIsThereInTheNextRun) {
    Settings settings;
    Start();
    {
        KeptSettings kept(*window, settings);
        window->SetGridShown(false);
    }
    settings.Sync();
    EXPECT_FALSE(Settings().GridShown());
    window.reset();
    Start();
    KeptSettings kept(*window, settings);
    // Built after the kept settings reached the window, so the item must take its mark from the
    // window's state and not start out checked.
    ViewMenu view(*window);
    EXPECT_FALSE(window->GridShown());
    EXPECT_FALSE(view.ShowGrid->isChecked());
}

// Plain arithmetic without a window: view, toolbar height, window frame, screen space and the
// largest zoom allowed go in, and the zoom comes out.
TEST(ZoomToFit, TheLargestWholeZoomAtWhichTheWindowFits) {
    struct Case {
        QSize view;
        QSize available;
        int zoom;
    };
    // A toolbar of 40 and 60 around: the window is view x zoom + (0, 40) + (10, 60).
    const Case cases[] = {
        {{222, 178}, {1920, 1040}, 4},                                 // 898 x 812
        {{222, 178}, {898, 812}, 4},                                   // just
        {{222, 178}, {897, 812}, 3},   {{552, 552}, {1920, 1040}, 1},  // 2 would be 1114 high
        {{552, 552}, {1920, 1300}, 2}, {{552, 552}, {400, 300}, 1},    // not even 1 fits: 1 all the same
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomToFit(c.view, 40, QSize(10, 60), c.available, 4), c.zoom)
            << c.view.width() << " in " << c.available.width() << " x " << c.available.height();
}

TEST_F(MouseAndViewTest, ZoomToFitScreenTakesTheLargestZoomThatNeedsNoScrolling) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 222 x 178 at 1x
    ViewMenu view(w);
    // The posted events are delivered first, so a layout still waiting after a change of zoom is
    // done before the bars' ranges are read.
    const auto scrolls = [&] {
        QCoreApplication::sendPostedEvents();
        return w.ViewScroller->horizontalScrollBar()->maximum() > 0 ||
               w.ViewScroller->verticalScrollBar()->maximum() > 0;
    };
    Key(Qt::Key_Slash, Qt::ControlModifier);
    const int zoom = w.Zoom();
    EXPECT_EQ(zoom, view.FitZoom());
    ASSERT_GT(zoom, 1) << "the offscreen screen holds Village Raid at 2 at least";
    EXPECT_FALSE(scrolls()) << "the whole view";
    EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
    // Only below the limit can the next zoom be tried. There it has to scroll, which shows that
    // the chosen one was the largest.
    if (zoom < TfrmMapEdit::kMaxZoom) {
        w.SetZoom(zoom + 1);
        EXPECT_TRUE(scrolls()) << "one more would not fit";
    }
    w.SetZoom(1);
    view.ZoomToFitScreen->trigger();
    EXPECT_EQ(w.Zoom(), zoom) << "the same from any zoom";
}

TEST_F(MouseAndViewTest, AfterUndoOrRedoTheCellsItChangedFlashForHalfASecond) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    UndoFlash flash(w);
    // At zoom 2 a cell is 44 pixels wide, and every point below is doubled to match.
    w.SetZoom(2);
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);  // Russian
    Key(Qt::Key_R);
    const QImage unpainted = Grab();
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(3, 2) * 2);
    QTest::mouseMove(w.PaintBox, CellCentre(4, 3) * 2);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(4, 3) * 2);
    EXPECT_TRUE(flash.Flashed().empty()) << "painting is seen as it is done";
    const QImage painted = Grab();
    const std::vector<GridCell> rectangle{{3, 2}, {3, 3}, {4, 2}, {4, 3}};
    // Flashed promises no order here, so its cells are sorted by column and then row, the order in
    // which the rectangle is written.
    const auto sorted = [](std::vector<GridCell> cells) {
        std::sort(cells.begin(), cells.end(),
                  [](GridCell a, GridCell b) { return std::pair(a.column, a.row) < std::pair(b.column, b.row); });
        return cells;
    };
    struct Road {
        const char* name;
        Qt::KeyboardModifiers keys;
        Qt::Key key;
    };
    for (const Road& road :
         {Road{"Undo", Qt::ControlModifier, Qt::Key_Z}, Road{"Redo", Qt::ControlModifier, Qt::Key_Y}}) {
        // Started before the key, so the time measured covers the whole flash and can't come out
        // shorter than it.
        QElapsedTimer since;
        since.start();
        Key(road.key, road.keys);
        EXPECT_EQ(sorted(flash.Flashed()), rectangle) << road.name;
        const QImage flashing = Grab();
        // Half a cell is 22 pixels, so 14 right and down of the centre is still inside the cell.
        const QPoint inside = CellCentre(3, 2) * 2 + QPoint(14, 14);  // beside the marker
        // Undo must end at the picture taken before the rectangle, Redo at the one taken after it.
        // Both are compared once more when the tint is gone.
        const QImage& after = road.key == Qt::Key_Z ? unpainted : painted;
        EXPECT_NE(flashing.pixel(inside), after.pixel(inside)) << road.name << ": tinted";
        EXPECT_EQ(flashing.pixel(CellCentre(3, 2) * 2 - QPoint(22, 22)),
                  painted.pixel(CellCentre(3, 2) * 2 - QPoint(22, 22)))
            << road.name << ": the grid line around stays";
        EXPECT_EQ(flashing.pixel(CellCentre(6, 6) * 2), painted.pixel(CellCentre(6, 6) * 2))
            << road.name << ": other cells";
        QTest::qWait(UndoFlash::kMilliseconds / 2);
        // On a busy machine the wait can overrun and the flash be over already. The check is made
        // only while at least 50 ms of it should be left.
        if (since.elapsed() < UndoFlash::kMilliseconds - 50) {
            EXPECT_FALSE(flash.Flashed().empty()) << road.name;
        }
        QTRY_VERIFY_WITH_TIMEOUT(flash.Flashed().empty(), UndoFlash::kMilliseconds * 3);
        // The 10 ms of slack allow for a timer that fires a little early.
        EXPECT_GE(since.elapsed(), UndoFlash::kMilliseconds - 10) << road.name;
        EXPECT_EQ(Grab(), after) << road.name << ": the tint gone";
    }
    // Nothing to redo: nothing flashes.
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(flash.Flashed().empty());
}

// Adds keys sent to the view itself, where the cell cursor listens, and two ways to read what the
// cursor tells: the status bar's text and the accessible value.
class CellCursorTest : public MouseAndViewTest {
protected:
    // A key to the focused view, as the keyboard sends it.
    void ViewKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->PaintBox, key, modifiers);
    }
    // A whole press and release, so Space is not left held for the next step.
    void Space() {
        QTest::keyPress(window->PaintBox, Qt::Key_Space);
        QTest::keyRelease(window->PaintBox, Qt::Key_Space);
    }
    QString StatusCell() {
        window->Status->Flush();
        return window->Status->Cell->text();
    }
    QString AccessibleValue() {
#if QT_CONFIG(accessibility)
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->PaintBox);
        // A missing interface gives a text of its own. An empty string would pass for the value of
        // a view without a cursor.
        return view ? view->text(QAccessible::Value) : QStringLiteral("no interface");
#else
        // Without Qt's accessibility the value the interface would give is
        // still kept on the view.
        return window->PaintBox->property("veldraAccessibleValue").toString();
#endif
    }
};

TEST_F(CellCursorTest, TheArrowsMoveACursorThatTheStatusBarAndTheScreenReaderName) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8: German top left, Russian bottom right
    CellCursorView cursor(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Cell (9, 0) is also where the first arrow key will show the cursor. The Undo takes back the
    // paint, so the sides are as loaded.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 0));  // the focus, and a paint
    w.Session.Undo();
    ASSERT_TRUE(w.PaintBox->hasFocus());
    EXPECT_EQ(AccessibleValue(), QString()) << "no cursor yet";
    const QImage plain = Grab();
    struct Case {
        Qt::Key key;
        GridCell at;
    };
    // Each key goes on from the cell before. Right at column 9 and Up at row 0 stay where they
    // are, Home and End keep the row, and the page keys go to the first or last row in the same
    // column.
    const Case cases[] = {
        {Qt::Key_Down, {9, 0}},  // the first key shows it on the cell clicked
        {Qt::Key_Left, {8, 0}},  {Qt::Key_Left, {7, 0}},     {Qt::Key_Down, {7, 1}}, {Qt::Key_End, {9, 1}},
        {Qt::Key_Right, {9, 1}}, {Qt::Key_PageDown, {9, 7}}, {Qt::Key_Home, {0, 7}}, {Qt::Key_PageUp, {0, 0}},
        {Qt::Key_Up, {0, 0}},    {Qt::Key_Right, {1, 0}},
    };
    for (const Case& c : cases) {
        ViewKey(c.key);
        ASSERT_TRUE(cursor.Cursor().Cell()) << c.key;
        EXPECT_EQ(*cursor.Cursor().Cell(), c.at) << c.key;
    }
    // At (1, 0): German.
    EXPECT_EQ(StatusCell(), "Cell 2, 1: German");
    EXPECT_EQ(AccessibleValue(), "Column 2, row 1, German");
    const QImage framed = Grab();
    // Column 1 starts at pixel 22 at zoom 1, so (22, 0) is the frame's top left corner.
    EXPECT_EQ(framed.pixel(22, 0), CellCursorView::kColour) << "the frame on the cell's edge";
    EXPECT_EQ(framed.pixel(CellCentre(1, 0)), plain.pixel(CellCentre(1, 0))) << "the cell shows through";
    // The value follows the cell's side, painted by any road.
    w.Session.CurrentSide = kNeutral;
    Space();
    EXPECT_EQ(Entry(1, 0), "2");
    EXPECT_EQ(AccessibleValue(), "Column 2, row 1, neutral");
    w.SetZoom(2);
    // At zoom 2 column 1 starts at pixel 44, and 45 still belongs to the frame's line.
    EXPECT_EQ(Grab().pixel(45, 30), CellCursorView::kColour) << "the frame follows the zoom";
    w.SetZoom(1);
    ViewKey(Qt::Key_Escape);
    EXPECT_FALSE(cursor.Cursor().Cell());
    EXPECT_EQ(AccessibleValue(), QString());
    EXPECT_EQ(Grab().pixel(22, 0), plain.pixel(22, 0)) << "the frame gone";
}

TEST_F(CellCursorTest, SpacePaintsTheCellOrTheStretchedRectangleWithSymmetryAsOneStep) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    CellCursorView cursor(w);
    w.SymmetryAction(Symmetry::MirrorLeftRight)->trigger();
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);  // Russian
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.PaintBox->setFocus();
    // No cell was clicked, so the first Down only shows the cursor at (0, 0). The next two take it
    // to (0, 2) and Right to (1, 2).
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) ViewKey(key);  // (1, 2)
    const DeployCells before = w.Session.DeployCells;
    Space();
    EXPECT_EQ(Entry(1, 2), "0");
    // The mirror turns column 1 into 8 and the side into its opponent: Russian here, German there.
    EXPECT_EQ(Entry(8, 2), "1") << "its counterpart the other side";
    ASSERT_NE(w.Session.Undo(), nullptr);
    EXPECT_EQ(w.Session.DeployCells, before) << "one step";

    ViewKey(Qt::Key_Right, Qt::ShiftModifier);
    ViewKey(Qt::Key_Down, Qt::ShiftModifier);
    // With Shift the cell (1, 2) stays as one corner and the cursor takes the other along to (2,
    // 3).
    EXPECT_EQ(*cursor.Cursor().Frame(), (CellBox{{1, 2}, {2, 3}}));
    // The value names the cursor's own corner, (2, 3), and then the size. The side is looked up in
    // the cells, as it depends on the battle loaded.
    EXPECT_EQ(AccessibleValue(), "Column 3, row 4, " +
                                     QString::fromStdString(Entry(2, 3) == "1" ? "German" : "neutral") +
                                     "; 2 by 2 cells framed");
    Space();
    for (const auto& [column, row] : {std::pair{1, 2}, {2, 2}, {1, 3}, {2, 3}}) EXPECT_EQ(Entry(column, row), "0");
    for (const auto& [column, row] : {std::pair{7, 2}, {8, 2}, {7, 3}, {8, 3}}) EXPECT_EQ(Entry(column, row), "1");
    const EditStep* step = w.Session.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, "Rectangle");
    EXPECT_EQ(w.Session.DeployCells, before);

    // Escape ends the rectangle, then the cursor; the window's Escape waits.
    w.Session.Select({GridCell{5, 5}}, SelectMode::Replace);
    // Painting did not end the stretch, so there are three things to leave and each Escape takes
    // one: the rectangle, the cursor, the selection.
    ViewKey(Qt::Key_Escape);
    EXPECT_FALSE(cursor.Cursor().Stretched());
    EXPECT_TRUE(cursor.Cursor().Cell());
    ViewKey(Qt::Key_Escape);
    EXPECT_FALSE(cursor.Cursor().Cell());
    EXPECT_FALSE(w.Session.Selection.Empty()) << "the selection stays while the cursor took Escape";
    ViewKey(Qt::Key_Escape);
    EXPECT_TRUE(w.Session.Selection.Empty()) << "then Escape is the window's again";
}

TEST_F(CellCursorTest, TabFromTheToolbarReachesTheView) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    CellCursorView cursor(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.ToolButton(std::string("brush"))->setFocus();
    int tabs = 0;
    // The limit ends the loop if the view can't be reached by Tab. Each key goes to whichever
    // widget has the focus by then.
    while (!w.PaintBox->hasFocus() && tabs < 40) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++tabs;
    }
    EXPECT_TRUE(w.PaintBox->hasFocus()) << tabs;
    ViewKey(Qt::Key_Down);
    EXPECT_TRUE(cursor.Cursor().Cell());
}

// The cursor and the pan both listen to Space. When a mouse press came between its press and
// release, the key belonged to the pan and the cursor must not paint.
TEST_F(CellCursorTest, SpaceHeldForAPanPaintsNothing) {
    TfrmMapEdit& w = StartLoaded();
    CellCursorView cursor(w);
    ViewPan pan(w);
    w.SetZoom(4);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.PaintBox->setFocus();
    ViewKey(Qt::Key_Down);
    const DeployCells before = w.Session.DeployCells;
    // The cursor is on (0, 0), which is German, so a wrong paint would show only with another
    // side.
    w.Session.CurrentSide = kRussian;
    QTest::keyPress(w.PaintBox, Qt::Key_Space);
    ASSERT_TRUE(pan.SpaceHeld());
    const QPoint at(w.ViewScroller->horizontalScrollBar()->value() + 100,
                    w.ViewScroller->verticalScrollBar()->value() + 100);
    // Press and release at the same point: a pan that moved nothing still uses up the Space.
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, at);
    QTest::keyRelease(w.PaintBox, Qt::Key_Space);
    EXPECT_EQ(w.Session.DeployCells, before);
    Space();
    EXPECT_EQ(Entry(0, 0), "0") << "a Space of its own paints";
    EXPECT_FALSE(pan.SpaceHeld()) << "and the pan saw it let go";
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, at);
    EXPECT_FALSE(pan.Panning());
    // A cell is 22 x 4 = 88 pixels here. The point is at least 100 in from each edge, so it is
    // never cell (0, 0), which Space painted already.
    EXPECT_EQ(Entry(at.x() / 88, at.y() / 88), "0") << "the next click paints";
}

TEST_F(MouseAndViewTest, EveryToolbarButtonHasAnAccessibleNameAndDescriptionAndEveryMenuItemAName) {
#if !QT_CONFIG(accessibility)
    GTEST_SKIP() << "this Qt is built without accessibility";
#else
    TfrmMapEdit& w = Start();
    BrushSizeMenu sizes(w);
    ViewMenu view(w);
    // Called after both menus were added, so their items are there to be named too.
    NameForAssistiveTools(w);
    w.SetTextLabels(true);  // the captions on screen stay the form's own
    EXPECT_EQ(w.ToolButton6->text(), "ToolButton6");
    std::set<QString> names;
    for (QToolButton* button : w.ToolBar->findChildren<QToolButton*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        const QString name = face->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << button->objectName().toStdString();
        EXPECT_NE(name, button->objectName()) << "a component's name is no name for a listener";
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << button->objectName().toStdString();
        // insert reports false for a name already in the set, so two buttons that sound alike
        // fail.
        EXPECT_TRUE(names.insert(name).second) << name.toStdString() << " twice";
    }
    // Keeps the loop from passing because it found no buttons. The count of menu items below does
    // the same for the menus.
    EXPECT_GT(names.size(), 10u);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.ToolButton3)->text(QAccessible::Name), "Neutral");
    int items = 0;
    for (QMenu* menu : w.findChildren<QMenu*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(face, nullptr);
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* item = face->child(i);
            if (item->role() == QAccessible::Separator) continue;
            EXPECT_FALSE(item->text(QAccessible::Name).isEmpty()) << menu->objectName().toStdString() << " " << i;
            ++items;
        }
    }
    EXPECT_GT(items, 30);
#endif
}

}  // namespace
}  // namespace veldra::testing
