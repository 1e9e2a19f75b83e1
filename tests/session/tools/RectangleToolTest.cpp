// The rectangle: its preview while dragged, with the counterpart rectangle
// under symmetry, what a cancel leaves, and one step for the release.
#include <gtest/gtest.h>

#include "ToolSession.h"
#include "session/tools/RectangleTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;
using testing::PaintedCells;
using Cells = std::vector<std::string>;

// Drives a RectangleTool by hand against a loaded session of 10 x 8 cells, calling press, drag and
// then cancel or release, and checks the preview and the painted cells between the calls. Each
// table case has a session and a tool of its own; the second test keeps one pair throughout, so
// each stage starts from what the one before left. A box names its first and last cell, both
// included, smaller column and row first whichever way the drag went.
CellBox Box(int c0, int r0, int c1, int r1) { return CellBox{{c0, r0}, {c1, r1}}; }

TEST(RectangleTool, PreviewsTheRectangleClippedToTheGridAndUnderSymmetryItsCounterpart) {
    struct Case {
        const char* what;
        Symmetry symmetry;
        GridCell press;
        PaintPoint at;
        ToolPreview preview;
    };
    // A grid of 10 x 8.
    const Case cases[] = {
        {"no symmetry", Symmetry::None, {1, 1}, CentreOf(3, 2), {Box(1, 1, 3, 2)}},
        {"dragged up and left", Symmetry::None, {3, 2}, CentreOf(1, 1), {Box(1, 1, 3, 2)}},
        {"beyond the grid", Symmetry::None, {8, 6}, PaintPoint{900, -40}, {Box(8, 0, 9, 6)}},
        {"left-right", Symmetry::MirrorLeftRight, {1, 1}, CentreOf(3, 2), {Box(1, 1, 3, 2), Box(6, 1, 8, 2)}},
        {"top-bottom", Symmetry::MirrorTopBottom, {1, 1}, CentreOf(3, 2), {Box(1, 1, 3, 2), Box(1, 5, 3, 6)}},
        {"rotation", Symmetry::Rotate180, {0, 0}, CentreOf(2, 1), {Box(0, 0, 2, 1), Box(7, 6, 9, 7)}},
        {"its own counterpart: one outline", Symmetry::MirrorLeftRight, {2, 1}, CentreOf(7, 3), {Box(2, 1, 7, 3)}},
    };
    // With ten columns, column c mirrors to 9 - c, so columns 1 to 3 give 6 to 8. Columns 2 to 7
    // give themselves, and the preview must then hold one box, not two equal ones.
    for (const Case& c : cases) {
        EditorSession s = LoadedSession(10, 8);
        s.SetSymmetry(c.symmetry);
        RectangleTool rectangle;
        EXPECT_TRUE(rectangle.Preview(s).empty());
        rectangle.Press(s, CentreOf(c.press.column, c.press.row));
        rectangle.Drag(s, c.at);
        EXPECT_EQ(rectangle.Preview(s), c.preview) << c.what;
        EXPECT_EQ(PaintedCells(s), Cells{}) << c.what << ": nothing painted while dragging";
    }
}

TEST(RectangleTool, ACancelledRectanglePaintsNothingAndAReleasedOneIsOneStep) {
    EditorSession s = LoadedSession(10, 8);
    RectangleTool rectangle;
    rectangle.Press(s, CentreOf(1, 1));
    rectangle.Drag(s, CentreOf(2, 2));
    rectangle.Cancel();
    EXPECT_TRUE(rectangle.Preview(s).empty());
    // This release comes after the cancel: had the tool kept its start cell, four cells would be
    // painted here.
    rectangle.Release(s, CentreOf(2, 2));
    EXPECT_EQ(PaintedCells(s), Cells{});

    rectangle.Press(s, CentreOf(1, 1));
    rectangle.Drag(s, CentreOf(2, 2));
    rectangle.Release(s, CentreOf(2, 2));
    EXPECT_TRUE(rectangle.Preview(s).empty());
    EXPECT_EQ(PaintedCells(s), (Cells{"1,1=1", "1,2=1", "2,1=1", "2,2=1"}));
    const EditStep* step = s.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, "Rectangle");
    // One undo must empty the history: the four cells went in as one step and the cancelled drag
    // added none.
    EXPECT_FALSE(s.History.CanUndo());

    // A press outside the grid, or without editing, starts none.
    rectangle.Press(s, PaintPoint{-3, 5});
    EXPECT_TRUE(rectangle.Preview(s).empty());
    s.EditEnabled = false;
    rectangle.Press(s, CentreOf(1, 1));
    EXPECT_TRUE(rectangle.Preview(s).empty());
}

}  // namespace
}  // namespace veldra
