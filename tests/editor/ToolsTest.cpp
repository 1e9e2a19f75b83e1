// The painting tools, symmetry, zoom and the view's pointer on a loaded
// battle, checked in the cells and pixel by pixel in the grabbed view.
#include "EditorFixture.h"

#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>
#include <set>
#include <stdexcept>

#include "view/Markers.h"
#include "view/ViewPainter.h"

namespace veldra::testing {
namespace {

// Drives a real window with mouse, key and wheel events and compares what comes out on three
// sides: the session's cells, the undo history and the grabbed view. A test copies the cells
// before it acts, lists the difference with ChangedCells, and asks OneUndoStep last, because that
// check undoes the work it looks at.
class ToolsTest : public EditorTest {
protected:
    // The cells that differ from before, as (column, row) pairs.
    std::set<std::pair<int, int>> ChangedCells(const DeployCells& before) const {
        // The cells are held column by column, 25 to a column, so the index divided by 25 is the
        // column and the remainder the row: index 88 is column 3, row 13.
        std::set<std::pair<int, int>> changed;
        for (int i = 0; i < 625; ++i)
            if (window->Session.DeployCells[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)])
                changed.insert({i / 25, i % 25});
        return changed;
    }
    // The whole history since the load is one step of this name, and undoing
    // it gives back the cells as they were.
    ::testing::AssertionResult OneUndoStep(const std::string& name, const DeployCells& before) {
        // Really undoes the step and leaves the session that way, without redoing it. Checks of
        // the painted cells or of the view therefore have to come before this call.
        EditorSession& s = window->Session;
        const EditStep* step = s.Undo();
        if (!step) return ::testing::AssertionFailure() << "no step";
        if (step->name != name) return ::testing::AssertionFailure() << "step " << step->name;
        // Something left to undo means the action was recorded in pieces, such as a drag split
        // into one step a cell, or that an earlier action in the test left a step of its own.
        if (s.History.CanUndo()) return ::testing::AssertionFailure() << "more than one step";
        if (s.DeployCells != before) return ::testing::AssertionFailure() << "undo left other cells";
        return ::testing::AssertionSuccess();
    }
    // A key pressed in the window, whose shortcuts need it active.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A failed ASSERT returns from this helper and not from the test that called it, so the
        // test goes on after the failure is recorded, without the key having been pressed.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // The whole view at 1x as the canvas holds it.
    QImage Canvas() {
        // A pending redraw is carried out first, or the canvas could still show older cells. The
        // copy stays as it is when the view paints again.
        window->PaintBox->RedrawIfNeeded();
        return window->PaintBox->Canvas.copy();
    }
};

TEST_F(ToolsTest, AFastDragOfFewEventsPaintsEveryCellOnItsPath) {
    TfrmMapEdit& w = StartLoaded();
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);  // Russian
    const DeployCells before = w.Session.DeployCells;
    // Drawing here also settles any redraw left from loading, so NeedsRedraw at the end speaks of
    // the drag alone.
    Grab();  // the view is drawn
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(8, 3));
    // One pixel to the right is still inside (8, 3), so the drag begins in the pressed cell and
    // that cell is expected among the painted ones. In the flick test below the first move is
    // already in another cell, and the pressed one is not expected.
    QTest::mouseMove(w.PaintBox, CellCentre(8, 3) + QPoint(1, 0));
    QTest::mouseMove(w.PaintBox, CellCentre(14, 3));   // six cells in one event
    QTest::mouseMove(w.PaintBox, CellCentre(14, 9));   // and six down
    QTest::mouseMove(w.PaintBox, CellCentre(10, 13));  // a diagonal back
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(10, 13));
    std::set<std::pair<int, int>> path;
    for (int c = 8; c <= 14; ++c) path.insert({c, 3});
    for (int r = 4; r <= 9; ++r) path.insert({14, r});
    // From (14, 9) to (10, 13): pixel centres lie half a pixel past the
    // cells' middles, so the path meets each row line just before the
    // column line.
    for (int k = 0; k < 4; ++k) {
        // k = 0 gives (14, 10) and (13, 10), k = 3 gives (11, 13) and (10, 13): one step down,
        // then one to the left, so that neighbours on the path share a side. With 7 cells across
        // and 6 down, these 8 make 21.
        path.insert({14 - k, 10 + k});
        path.insert({13 - k, 10 + k});
    }
    // Equal sets rule out both gaps and strays. It also takes for granted that no cell of the path
    // was Russian before, since such a cell would not show up as changed.
    EXPECT_EQ(ChangedCells(before), path);
    for (const auto& [c, r] : path) EXPECT_EQ(Entry(c, r), "0") << c << ", " << r;
    EXPECT_FALSE(w.PaintBox->NeedsRedraw()) << "cell by cell, no full repaint";
    EXPECT_TRUE(ViewIsExact());
    EXPECT_TRUE(OneUndoStep("Paint", before)) << "the whole drag";
}

TEST_F(ToolsTest, AQuickFlickPaintsFromThePressOn) {
    // Pressed on (1, 13), the first pointer event at (6, 13), then (14, 13).
    TfrmMapEdit& w = StartLoaded();
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    const DeployCells before = w.Session.DeployCells;
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(1, 13));
    QTest::mouseMove(w.PaintBox, CellCentre(6, 13));
    QTest::mouseMove(w.PaintBox, CellCentre(14, 13));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(14, 13));
    std::set<std::pair<int, int>> path;
    // A cell that is already Russian cannot show as a change, so it is left out of the expected
    // set. Column 2 of row 13, for instance, is looked up at index 2 * 25 + 13 = 63.
    for (int c = 2; c <= 14; ++c)
        if (before[static_cast<std::size_t>(c * 25 + 13)] != "0") path.insert({c, 13});
    EXPECT_EQ(ChangedCells(before), path) << "every cell after the pressed one";
    EXPECT_TRUE(ViewIsExact());
    EXPECT_TRUE(OneUndoStep("Paint", before));
}

TEST_F(ToolsTest, ToolButtonsAndShortcutsChooseOneToolAtATime) {
    TfrmMapEdit& w = Start();
    EXPECT_EQ(w.ToolName(), "brush");
    struct Case {
        std::function<void()> choose;
        std::string tool;
    };
    // The cases run one after another on the same window, so the second click on flood-fill meets
    // a button that is already down. It has to stay down and not spring up, which would leave no
    // tool chosen.
    const Case cases[] = {
        {[&] { Key(Qt::Key_R); }, "rectangle"},
        {[&] { Key(Qt::Key_F); }, "flood-fill"},
        {[&] { Key(Qt::Key_B); }, "brush"},
        {[&] { QTest::mouseClick(w.ToolButton("flood-fill"), Qt::LeftButton); }, "flood-fill"},
        {[&] { QTest::mouseClick(w.ToolButton("flood-fill"), Qt::LeftButton); }, "flood-fill"},
        {[&] { w.ToolAction("rectangle")->trigger(); }, "rectangle"},
        {[&] { QTest::mouseClick(w.ToolButton("brush"), Qt::LeftButton); }, "brush"},
    };
    const std::tuple<QToolButton*, QAction*, std::string, const char*> controls[] = {
        {w.ToolButton("brush"), w.ToolAction("brush"), "brush", "(B)"},
        {w.ToolButton("rectangle"), w.ToolAction("rectangle"), "rectangle", "(R)"},
        {w.ToolButton("flood-fill"), w.ToolAction("flood-fill"), "flood-fill", "(F)"}};
    for (const Case& c : cases) {
        c.choose();
        EXPECT_EQ(w.ToolName(), c.tool);
        // All three tools are looked at after each choice, not just the chosen one, so a button or
        // menu item that stays checked from the tool before is caught.
        for (const auto& [button, action, tool, key] : controls) {
            EXPECT_EQ(button->isChecked(), tool == c.tool) << button->objectName().toStdString();
            EXPECT_EQ(action->isChecked(), tool == c.tool) << action->text().toStdString();
        }
    }
    // After the side buttons, in order, each with its hint naming its key.
    int left = w.ToolButton3->geometry().right();
    for (const auto& [button, action, tool, key] : controls) {
        EXPECT_GT(button->x(), left) << button->objectName().toStdString();
        left = button->geometry().right();
        EXPECT_TRUE(button->toolTip().endsWith(key)) << button->toolTip().toStdString();
        // mid(1, 1) takes the letter out of the hint's ending, \"B\" from \"(B)\", so the hint and
        // the shortcut cannot name different keys.
        EXPECT_EQ(action->shortcut().toString(), QString(key).mid(1, 1));
    }
    EXPECT_EQ(w.Session.CurrentSide, kGerman) << "the side stays";
}

TEST_F(ToolsTest, ToolCaptionsFitTheirButtonsWithTextLabelsOn) {
    TfrmMapEdit& w = Start();
    w.TextLabels->trigger();
    // The loop goes over the session's own list of tools, so a newly added tool is measured too,
    // and one that has no button stops the test at the null check.
    for (const auto& tool : w.Session.Tools()) {
        QToolButton* b = w.ToolButton(tool->Name());
        ASSERT_NE(b, nullptr) << tool->Name();
        EXPECT_EQ(b->size(), QSize(54, 40));
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2 * frame)
            << b->text().toStdString();
    }
}

TEST_F(ToolsTest, RectangleShowsItsOutlineWhileDraggedAndEscapeOrARightClickCancelsIt) {
    TfrmMapEdit& w = StartLoaded();
    Key(Qt::Key_R);
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    const DeployCells before = w.Session.DeployCells;
    const QImage unmarked = Grab();

    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 4));
    QTest::mouseMove(w.PaintBox, CellCentre(12, 7));
    // The outline lies on the rectangle's edge, over its grid lines.
    const QRect frame(9 * 22, 4 * 22, 4 * 22 + 1, 4 * 22 + 1);
    const QImage dragged = Grab();
    // Two opposite corners are read on the very edge, the left and bottom sides one pixel further
    // in, so the outline has to be thicker than the outermost pixel line.
    for (const QPoint p : {frame.topLeft(), frame.bottomRight(), QPoint(frame.left() + 1, frame.center().y()),
                           QPoint(frame.center().x(), frame.bottom() - 1)})
        EXPECT_EQ(dragged.pixel(p), TPaintBox::kOutlineColour) << p.x() << ", " << p.y();
    EXPECT_EQ(dragged.pixel(frame.center()), unmarked.pixel(frame.center())) << "the inside shows through";
    EXPECT_EQ(dragged.pixel(frame.topLeft() - QPoint(1, 1)), unmarked.pixel(frame.topLeft() - QPoint(1, 1)));
    EXPECT_EQ(w.Session.DeployCells, before) << "nothing is painted while dragging";

    // The left button is still down when Escape comes, so its release arrives afterwards and has
    // to find no rectangle left to paint.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Grab(), unmarked);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(12, 7));
    EXPECT_EQ(w.Session.DeployCells, before) << "a cancelled rectangle paints nothing";

    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 4));
    QTest::mouseMove(w.PaintBox, CellCentre(11, 5));
    // The same cancel by the other road: a right press while the left button is held. Here too the
    // left release still follows.
    QTest::mousePress(w.PaintBox, Qt::RightButton, {}, CellCentre(11, 5));
    EXPECT_EQ(Grab(), unmarked);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(11, 5));
    EXPECT_EQ(w.Session.DeployCells, before);
}

TEST_F(ToolsTest, ASymmetricRectangleOutlinesItsCounterpartToo) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8
    Key(Qt::Key_R);
    // On 10 columns the mirror takes column c to 9 - c and keeps the row, so dragging over columns
    // 1 and 2 marks 8 and 7 as well.
    w.SymmetryAction(Symmetry::MirrorLeftRight)->trigger();
    const QImage unmarked = Grab();
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(1, 2));
    QTest::mouseMove(w.PaintBox, CellCentre(2, 4));
    const QImage dragged = Grab();
    // Columns 1-2 and their counterparts 7-8, rows 2-4.
    for (const QRect frame :
         {QRect(1 * 22, 2 * 22, 2 * 22 + 1, 3 * 22 + 1), QRect(7 * 22, 2 * 22, 2 * 22 + 1, 3 * 22 + 1)}) {
        EXPECT_EQ(dragged.pixel(frame.topLeft()), TPaintBox::kOutlineColour) << frame.x();
        EXPECT_EQ(dragged.pixel(frame.bottomRight()), TPaintBox::kOutlineColour) << frame.x();
        EXPECT_EQ(dragged.pixel(frame.center()), unmarked.pixel(frame.center())) << frame.x();
    }
    // (5, 3) lies in the gap between the two frames. An outline drawn once around both would still
    // pass the corner checks on its outer corners, so the untouched gap is looked at as well.
    EXPECT_EQ(dragged.pixel(CellCentre(5, 3)), unmarked.pixel(CellCentre(5, 3))) << "nothing between them";
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 4));
    EXPECT_TRUE(w.PaintBox->Preview().empty());
    // No side button was clicked, so the German side paints the dragged cells, and (8, 4), the
    // counterpart of (1, 4), gets the other side, \"0\".
    EXPECT_EQ(Entry(8, 4), "0") << "the counterpart was painted";
    EXPECT_TRUE(ViewIsExact());
}

TEST_F(ToolsTest, RectanglePaintsFromPressToReleaseCellInEveryDirectionClippedToTheGrid) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8
    Key(Qt::Key_R);
    QTest::mouseClick(w.ToolButton3, Qt::LeftButton);  // neutral: each case changes cells
    struct Case {
        QPoint press, release;
        QRect cells;  // columns and rows
    };
    // The first two cases are one rectangle dragged from opposite corners and must give the same
    // cells. The other two are released off the map: (600, 700) is cut back to the last cell, (9,
    // 7), and (-40, -40) to (0, 0).
    const Case cases[] = {
        {CellCentre(2, 1), CellCentre(4, 3), QRect(QPoint(2, 1), QPoint(4, 3))},
        {CellCentre(4, 3), CellCentre(2, 1), QRect(QPoint(2, 1), QPoint(4, 3))},
        {CellCentre(8, 6), QPoint(600, 700), QRect(QPoint(8, 6), QPoint(9, 7))},  // beyond the grid
        {CellCentre(1, 1), QPoint(-40, -40), QRect(QPoint(0, 0), QPoint(1, 1))},
    };
    for (const Case& c : cases) {
        const DeployCells before = w.Session.DeployCells;
        QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(w.PaintBox, c.release);
        QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, c.release);
        std::size_t changed = 0;
        for (int col = 0; col < 25; ++col)
            for (int row = 0; row < 25; ++row) {
                const std::string& was = before[static_cast<std::size_t>(col * 25 + row)];
                // Counts the cells that really change, leaving out those in the rectangle that
                // were neutral already. The undo step below has to hold exactly this many edits,
                // so it may not record cells that kept their value.
                changed += c.cells.contains(col, row) && was != "2";
                // The loops cover all 25 x 25 stored cells and not just the 10 x 8 of the map, so
                // a rectangle that was not clipped would show up in the cells beyond it.
                ASSERT_EQ(Entry(col, row), c.cells.contains(col, row) ? "2" : was) << col << ", " << row;
            }
        EXPECT_GT(changed, 0u);
        EXPECT_TRUE(w.PaintBox->Preview().empty());
        EXPECT_TRUE(ViewIsExact());
        // Undoing here checks the step and also puts the cells back, so that the next case starts
        // from the same map.
        const EditStep* step = w.Session.Undo();
        ASSERT_TRUE(step);
        EXPECT_EQ(step->name, "Rectangle");
        EXPECT_EQ(step->edits.size(), changed);
        EXPECT_EQ(w.Session.DeployCells, before);
        w.PaintBox->Invalidate();  // the document's undo, without the window's command
    }
    // A press outside the grid starts no rectangle.
    const DeployCells before = w.Session.DeployCells;
    // Ten columns of 22 pixels and the closing grid line take up x = 0 to 220, so 221 is the first
    // pixel past the grid. The move into (0, 0) then shows that entering the grid with the button
    // down does not start a rectangle either.
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, QPoint(221, 10));
    QTest::mouseMove(w.PaintBox, CellCentre(0, 0));
    EXPECT_TRUE(w.PaintBox->Preview().empty());
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(0, 0));
    EXPECT_EQ(w.Session.DeployCells, before);
}

TEST_F(ToolsTest, LineShowsItsCellsWhileDraggedPaintsThemOnReleaseAndEscapeOrARightClickCancels) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8
    Key(Qt::Key_L);
    ASSERT_EQ(w.ToolName(), "line");
    EXPECT_TRUE(w.ToolButton("line")->isChecked());
    EXPECT_TRUE(w.ToolButton("line")->toolTip().endsWith("(L)"));
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    const DeployCells before = w.Session.DeployCells;
    const QImage unmarked = Grab();

    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 3));
    QTest::mouseMove(w.PaintBox, CellCentre(6, 3));
    const QImage dragged = Grab();
    // The pixel read is on the cell's left edge at half its height: (44, 77) for cell 2. For cells
    // 3 to 6 that is inside the line, so each cell must have an outline of its own; one frame
    // around all five would fail.
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(dragged.pixel(c * 22, 3 * 22 + 11), TPaintBox::kOutlineColour) << "cell " << c << " outlined";
    // This pixel is one below the top edge of cell 7, in the middle of its width, where an outline
    // of that cell would run.
    EXPECT_EQ(dragged.pixel(7 * 22 + 11, 3 * 22 + 1), unmarked.pixel(7 * 22 + 11, 3 * 22 + 1)) << "not beyond";
    EXPECT_EQ(w.Session.DeployCells, before);

    Key(Qt::Key_Escape);
    EXPECT_EQ(Grab(), unmarked);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(6, 3));
    EXPECT_EQ(w.Session.DeployCells, before) << "a cancelled line paints nothing";

    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 3));
    QTest::mouseMove(w.PaintBox, CellCentre(4, 5));
    // The second cancel is tried on a slanting line, from (2, 3) to (4, 5), again with the left
    // button held down and released after it.
    QTest::mousePress(w.PaintBox, Qt::RightButton, {}, CellCentre(4, 5));
    EXPECT_EQ(Grab(), unmarked);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(4, 5));
    EXPECT_EQ(w.Session.DeployCells, before);

    // The same drag as the first one, this time released without a cancel. The two cancelled drags
    // must have left no steps behind, since OneUndoStep at the end allows no more than this one.
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 3));
    QTest::mouseMove(w.PaintBox, CellCentre(6, 3));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(6, 3));
    std::set<std::pair<int, int>> line;
    for (int c = 2; c <= 6; ++c) line.insert({c, 3});
    EXPECT_EQ(ChangedCells(before), line);
    EXPECT_TRUE(w.PaintBox->Preview().empty());
    EXPECT_TRUE(ViewIsExact());
    EXPECT_TRUE(OneUndoStep("Line", before));
}

TEST_F(ToolsTest, FloodFillPaintsTheConnectedCellsOfTheClickedKind) {
    TfrmMapEdit& w = StartLoaded();
    Key(Qt::Key_F);
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    const DeployCells before = w.Session.DeployCells;
    // The neutral band between the zones is one region.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(12, 12));
    // All 625 cells are compared: each neutral one must have turned Russian and each of the others
    // kept its side, so a fill that leaks into a zone or stops short fails at that cell's index.
    for (int i = 0; i < 625; ++i)
        EXPECT_EQ(w.Session.DeployCells[static_cast<std::size_t>(i)],
                  before[static_cast<std::size_t>(i)] == "2" ? "0" : before[static_cast<std::size_t>(i)])
            << i;
    EXPECT_TRUE(ViewIsExact());
    // Clicking it again changes nothing: the region holds the side.
    const DeployCells filled = w.Session.DeployCells;
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(12, 12));
    EXPECT_EQ(w.Session.DeployCells, filled);
    EXPECT_TRUE(OneUndoStep("Flood Fill", before)) << "and the second click added none";
}

TEST_F(ToolsTest, SymmetrySetsEachCounterpartToTheOtherSide) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8: German corner top-left, Russian bottom-right
    struct Case {
        QAction* mode;
        const char* status;
        GridCell clicked;
        std::vector<std::pair<GridCell, const char*>> after;
    };
    // The cases share one map and keep the German side, and their marks stay, so each uses cells
    // of its own. On 10 x 8 the counterpart of (3, 5) left to right is (9 - 3, 5) = (6, 5), that
    // of (6, 1) top to bottom is (6, 7 - 1) = (6, 6), and that of (2, 3) by rotation is (7, 4).
    // Without symmetry (5, 4), the mirror of (4, 4), stays neutral.
    const Case cases[] = {
        {w.SymmetryAction(Symmetry::MirrorLeftRight),
         "Mirrored left–right",
         {3, 5},
         {{{3, 5}, "1"}, {{6, 5}, "0"}}},
        {w.SymmetryAction(Symmetry::None), "", {4, 4}, {{{4, 4}, "1"}, {{5, 4}, "2"}}},
        {w.SymmetryAction(Symmetry::MirrorTopBottom),
         "Mirrored top–bottom",
         {6, 1},
         {{{6, 1}, "1"}, {{6, 6}, "0"}}},
        {w.SymmetryAction(Symmetry::Rotate180), "Rotated 180°", {2, 3}, {{{2, 3}, "1"}, {{7, 4}, "0"}}},
    };
    EXPECT_TRUE(w.Status->Symmetry->text().isEmpty()) << "none at start";
    for (const Case& c : cases) {
        c.mode->trigger();
        EXPECT_TRUE(c.mode->isChecked());
        // The texts hold a dash and a degree sign outside ASCII, so they are decoded as UTF-8
        // before the comparison.
        EXPECT_EQ(w.Status->Symmetry->text(), QString::fromUtf8(c.status));
        QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(c.clicked.column, c.clicked.row));
        for (const auto& [cell, value] : c.after)
            EXPECT_EQ(Entry(cell.column, cell.row), value)
                << c.mode->text().toStdString() << " " << cell.column << ", " << cell.row;
        EXPECT_TRUE(ViewIsExact());
    }
    // A drag with the rotation: both ends of the map at once.
    const DeployCells before = w.Session.DeployCells;
    // The last case left the rotation switched on, and the drag relies on it: (0, 0) to (3, 0)
    // turn Russian while (9, 7) to (6, 7) turn German.
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(0, 0));
    QTest::mouseMove(w.PaintBox, CellCentre(0, 0) + QPoint(1, 1));
    QTest::mouseMove(w.PaintBox, CellCentre(3, 0));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(3, 0));
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(Entry(c, 0), "0");
        EXPECT_EQ(Entry(9 - c, 7), "1");
    }
    // Eight changes are possible only because the stroke runs through the two opposing corners:
    // none of its cells was Russian before, and none of the counterparts German.
    EXPECT_EQ(ChangedCells(before).size(), 8u) << "four cells and their four counterparts";
    EXPECT_TRUE(ViewIsExact());
    const EditStep* step = w.Session.Undo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->edits.size(), 8u) << "the counterparts belong to the stroke";
    EXPECT_EQ(w.Session.DeployCells, before);
}

TEST_F(ToolsTest, ZoomedViewsArePixelReplicasOfTheActualSizeView) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 5));  // a marker of our own
    const QImage actual = Grab();
    ASSERT_TRUE(ViewIsExact());
    EXPECT_FALSE(w.MenuZoomOut->isEnabled());
    struct Step {
        std::function<void()> act;
        int zoom;
    };
    // The steps build on one another, from 1 through 2 and 3 to 4, where one more key press
    // changes nothing, then back to 3 and straight to 1. Keys and menu items are mixed, so both
    // roads are tried.
    const Step steps[] = {
        {[&] { Key(Qt::Key_Plus, Qt::ControlModifier); }, 2},
        {[&] { w.MenuZoomIn->trigger(); }, 3},
        {[&] { Key(Qt::Key_Plus, Qt::ControlModifier); }, 4},
        {[&] { Key(Qt::Key_Plus, Qt::ControlModifier); }, 4},  // no further
        {[&] { Key(Qt::Key_Minus, Qt::ControlModifier); }, 3},
        {[&] { Key(Qt::Key_0, Qt::ControlModifier); }, 1},
    };
    for (const Step& s : steps) {
        s.act();
        ASSERT_EQ(w.Zoom(), s.zoom);
        EXPECT_EQ(w.PaintBox->size(), actual.size() * s.zoom);
        // Each zoomed view is compared with the one picture taken at 1x and enlarged in the test,
        // so neither smoothing nor lines drawn at another thickness would pass.
        EXPECT_EQ(Grab(), ScaleView(actual, s.zoom)) << "zoom " << s.zoom;
        EXPECT_EQ(w.MenuZoomIn->isEnabled(), s.zoom < 4);
        EXPECT_EQ(w.MenuZoomOut->isEnabled(), s.zoom > 1);
    }
    EXPECT_TRUE(ViewIsExact()) << "back at 1x, exactly as before";
}

TEST_F(ToolsTest, CtrlWheelZoomsAndPaintingFollowsTheZoomedPointer) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    // The event is built by hand and sent straight to the view. Qt counts the wheel in eighths of
    // a degree, and 120 is one notch of an ordinary mouse.
    const auto wheel = [&](int angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(30, 30);
        QWheelEvent event(at, w.PaintBox->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.PaintBox, &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 2);
    // Two turns of 60 make one notch of 120: the first must leave the zoom at 2 and the second
    // bring it to 3, so the view has to remember the part already turned.
    wheel(60, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 2) << "half a notch";
    wheel(60, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 3);
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(w.Zoom(), 3) << "without Ctrl the wheel scrolls";
    // One notch back gives the 2x that the clicks below count on, hence the ASSERT: at another
    // zoom their doubled points would fall in other cells.
    wheel(-120, Qt::ControlModifier);
    ASSERT_EQ(w.Zoom(), 2);

    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    // At 2x each point of the view lies twice as far from its corner, so the cell's centre at 1x
    // is multiplied by two to hit the same cell.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(4, 2) * 2);
    EXPECT_EQ(Entry(4, 2), "0");
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(1, 6) * 2);
    QTest::mouseMove(w.PaintBox, CellCentre(1, 6) * 2 + QPoint(1, 0));
    QTest::mouseMove(w.PaintBox, CellCentre(5, 6) * 2);
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 6) * 2);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(Entry(c, 6), "0") << c;
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(ViewIsExact());
}

TEST_F(ToolsTest, PointerOverTheViewShowsTheCurrentSidesMarker) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    // The cursor's picture and the marker are brought to the same format, because QImage does not
    // take images of different formats as equal.
    const auto pointer = [&] {
        return w.PaintBox->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(pointer(), CrossMarker().convertToFormat(QImage::Format_ARGB32));
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    EXPECT_EQ(pointer(), StarMarker().convertToFormat(QImage::Format_ARGB32));
    Key(Qt::Key_Plus, Qt::ControlModifier);
    const QImage star = StarMarker().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(pointer().size(), QSize(22, 22)) << "the marker at the view's zoom";
    // At 2x the 11 x 11 marker becomes 22 x 22 and its pixel (5, 3) covers x 10 to 11 and y 6 to
    // 7; (11, 7) is the last pixel of that block. The hot spot at (11, 11) keeps the pointer's
    // middle on the spot it points at.
    EXPECT_EQ(pointer().pixel(11, 7), star.pixel(5, 3));
    EXPECT_EQ(w.PaintBox->cursor().hotSpot(), QPoint(11, 11));
    QTest::mouseClick(w.ToolButton3, Qt::LeftButton);
    EXPECT_NE(pointer().size(), QSize(22, 22)) << "neutral has no marker: its emblem";
}

TEST_F(ToolsTest, TakeDeploymentFromBattleBringsItsCellsOverTheLoadedMap) {
    TfrmMapEdit& w = Start();
    EXPECT_FALSE(w.MenuTakeDeployment->isEnabled()) << "nothing loaded to take into";
    Load(Battle("Steppe Assault").path);
    ASSERT_TRUE(w.MenuTakeDeployment->isEnabled());
    const QSize client = w.ClientArea()->size();
    const auto picture = w.MapImage->Picture.bgr;
    // The expected cells come from the file's bytes and not from a second window, so they do not
    // depend on the command being tested. They are numbers, while the session holds text, hence
    // to_string below.
    const auto fromFile = Cells(ReadBytes(Battle("Night March").path));  // same map, a diagonal front
    const DeployCells before = w.Session.DeployCells;
    // The view is drawn with the old cells first, so that ViewIsExact afterwards shows the new
    // ones were really redrawn.
    Grab();

    // The answer is queued before the command runs, because the command asks for its file while it
    // is being triggered.
    ui.fileAnswers.push_back(Battle("Night March").path);
    w.MenuTakeDeployment->trigger();
    for (int i = 0; i < 625; ++i)
        ASSERT_EQ(w.Session.DeployCells[static_cast<std::size_t>(i)],
                  std::to_string(fromFile[static_cast<std::size_t>(i)]))
            << i;
    // Only the deployment comes over: the path, the map picture and the window's size must still
    // be those of the battle that was loaded.
    EXPECT_EQ(w.Session.BattlePath, Battle("Steppe Assault").path);
    EXPECT_EQ(w.MapImage->Picture.bgr, picture);
    EXPECT_EQ(w.ClientArea()->size(), client);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ViewIsExact());
    EXPECT_TRUE(OneUndoStep("Take Deployment", before));
}

TEST_F(ToolsTest, AFeatureInAFileOfItsOwnAddsACommandAndHearsTheDocument) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    struct Heard : SessionListener {
        int cells = 0, states = 0;
        void CellsChanged(const CellEdits& edits, bool) override { cells += static_cast<int>(edits.size()); }
        void StateChanged() override { ++states; }
    } heard;
    w.Session.AddListener(heard);
    int runs = 0;
    // The command fails on purpose. Its exception must not escape from trigger() but end as one
    // message with its text, while runs shows that the command was carried out once.
    QAction* command = w.AddCommand({"MenuEdit"}, "Count", [&] {
        ++runs;
        throw std::runtime_error("a feature's failure");
    });
    ASSERT_EQ(w.MenuEdit->actions().back(), command);
    command->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"a feature's failure"}) << "to the general error report";
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 1));
    EXPECT_EQ(heard.cells, 1);
    // The cells are counted exactly, one for the one click, but the state only from below, as the
    // test does not settle how often one edit reports it.
    EXPECT_GE(heard.states, 1);
    QCoreApplication::sendPostedEvents();  // the status bar as the event loop's pass ends
    EXPECT_EQ(w.Status->Modified->text(), "modified") << "the window still hears it too";
    // The listener is a local of this test and the window belongs to the fixture and outlives it,
    // so the session must let go of it before it is destroyed.
    w.Session.RemoveListener(heard);
}

TEST_F(ToolsTest, AFeaturesMenuItemsGoWhereTheyAreNamed) {
    TfrmMapEdit& w = Start();
    // Before an item, before a submenu (by its menu's name), in a submenu.
    QAction* beforeExit = w.AddCommand(
        {"Files1", "N1"}, "Above Exit", [] {}, QKeySequence(Qt::CTRL | Qt::Key_K));
    // Two names mean \"in this menu, before this entry\", one name means \"at the end of this
    // menu\". The entry may be an item or a submenu, as here.
    QAction* beforeSymmetry = w.AddCommand({"MenuEdit", "MenuSymmetry"}, "Above Symmetry", [] {});
    QAction* inSymmetry = w.AddCommand({"MenuSymmetry"}, "Last Symmetry", [] {});
    // The menu is made without a parent and handed over by AddMenu, after which the window is its
    // parent and deletes it; the test must not do so.
    auto* own = new QMenu("Own");
    QAction* submenu = w.AddMenu({"MenuHelp", "MenuAbout"}, own);

    const QList<QAction*> files = w.Files1->actions();
    EXPECT_EQ(files.indexOf(beforeExit), files.indexOf(w.N1) - 1);
    EXPECT_EQ(beforeExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    const QList<QAction*> edit = w.MenuEdit->actions();
    // menuInAction gives null for an item that opens no submenu, so it is tested before the name
    // is read.
    const auto symmetry = std::find_if(edit.begin(), edit.end(), [](QAction* a) {
        return QMenu::menuInAction(a) && QMenu::menuInAction(a)->objectName() == "MenuSymmetry";
    });
    ASSERT_NE(symmetry, edit.end());
    EXPECT_EQ(*(symmetry - 1), beforeSymmetry);
    EXPECT_EQ(QMenu::menuInAction(*symmetry)->actions().back(), inSymmetry);
    EXPECT_EQ(w.MenuHelp->actions().front(), submenu);
    EXPECT_EQ(QMenu::menuInAction(submenu), own);
    EXPECT_EQ(own->parent(), &w) << "the window owns it";

    // A place the window lacks adds nothing.
    const auto count = w.Files1->actions().size();
    // The three bad places are an unknown menu, an unknown entry in a menu that exists, and an
    // empty name. The second could leave an item behind in Files1 if it were added before the
    // entry was looked up, which is why that menu's items are counted.
    EXPECT_THROW(w.AddCommand({"MenuNone"}, "Lost", [] {}), std::invalid_argument);
    EXPECT_THROW(w.AddCommand({"Files1", "MenuNone"}, "Lost", [] {}), std::invalid_argument);
    EXPECT_THROW(w.AddCommand({""}, "Lost", [] {}), std::invalid_argument);
    EXPECT_EQ(w.Files1->actions().size(), count);
}

TEST_F(ToolsTest, TheSideTheZoomAndTheLabelsAreToldOnceForEachChangeByEveryRoad) {
    TfrmMapEdit& w = StartLoaded("Village Raid");
    // All three kinds of news go into one list in the order they arrive, so comparing it with the
    // expected list also catches a second telling and news of the wrong kind.
    struct Heard : WindowListener {
        std::vector<std::string> told;
        void SideChanged(int side) override { told.push_back("side " + std::to_string(side)); }
        void ZoomChanged(int zoom) override { told.push_back("zoom " + std::to_string(zoom)); }
        void TextLabelsChanged(bool shown) override { told.push_back(shown ? "labels on" : "labels off"); }
    } heard;
    w.AddWindowListener(heard);
    const auto wheel = [&](int angle) {
        const QPointF at(30, 30);
        QWheelEvent event(at, w.PaintBox->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.PaintBox, &event);
    };
    struct Road {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> told;
    };
    // Each road starts from where the one before it ended. SetSide(7) names no side and is passed
    // over in silence; SetZoom(9) is cut back to 4, which is news after 3, and SetZoom(4) right
    // after it is none.
    const Road roads[] = {
        {"the German button, already down", [&] { w.ToolButton1->click(); }, {}},
        {"the Russian button", [&] { w.ToolButton2->click(); }, {"side 0"}},
        {"key 3", [&] { Key(Qt::Key_3); }, {"side 2"}},
        {"SetSide", [&] { w.SetSide(kGerman); }, {"side 1"}},
        {"SetSide with no side", [&] { w.SetSide(7); }, {}},
        {"the wheel", [&] { wheel(120); }, {"zoom 2"}},
        {"Zoom In", [&] { w.MenuZoomIn->trigger(); }, {"zoom 3"}},
        {"SetZoom past the most", [&] { w.SetZoom(9); }, {"zoom 4"}},
        {"SetZoom as it is", [&] { w.SetZoom(4); }, {}},
        {"Actual Size", [&] { Key(Qt::Key_0, Qt::ControlModifier); }, {"zoom 1"}},
        {"Text Labels", [&] { w.TextLabels->trigger(); }, {"labels on"}},
        {"SetTextLabels as they are", [&] { w.SetTextLabels(true); }, {}},
        {"SetTextLabels off", [&] { w.SetTextLabels(false); }, {"labels off"}},
    };
    for (const Road& road : roads) {
        heard.told.clear();
        road.act();
        EXPECT_EQ(heard.told, road.told) << road.name;
    }
    // A setter does what its button does.
    w.SetSide(kNeutral);
    EXPECT_TRUE(w.ToolButton3->isChecked());
    EXPECT_FALSE(w.ToolButton1->isChecked());
    EXPECT_EQ(w.Session.CurrentSide, kNeutral);
    w.SetTextLabels(true);
    EXPECT_TRUE(w.TextLabels->isChecked());
    EXPECT_EQ(w.ToolBar->height(), kToolBarLabelsOn.height);

    // The click that follows changes the side from neutral to Russian, which would be told to a
    // listener, so the empty list is owed to the removal. It also has to come before heard goes
    // out of scope.
    w.RemoveWindowListener(heard);
    heard.told.clear();
    w.ToolButton2->click();
    EXPECT_TRUE(heard.told.empty()) << "no longer told";
}

}  // namespace
}  // namespace veldra::testing
