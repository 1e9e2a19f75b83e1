// The select tools and the paste under the pointer: rectangles and regions
// with Shift and Ctrl, a drag inside the selection moving it (Ctrl: a
// copy), presses that place floating cells, and the paste taking the
// pointer from whatever tool is in force.
#include <gtest/gtest.h>

#include "ToolSession.h"
#include "deploy/TextNumber.h"
#include "session/SelectionCommands.h"
#include "session/tools/BrushTool.h"
#include "session/tools/MagicWandTool.h"
#include "session/tools/RectSelectTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;
using testing::PaintedCells;
using testing::PressDragRelease;
using Cells = std::vector<std::string>;

// Plays pointer input to the rectangle select, magic wand and paste tools and compares the
// selection, the floating cells, the painted cells and the undo history after each gesture. A
// selection can be lifted into floating cells, which stay apart from the session's own cells until
// a press or a change of tool places them; only then is there a step to undo. Pasted cells float
// in the same way, but they also take over the pointer and outlast a change of tool. Most tests
// carry one session through several gestures, so their order matters.
PaintPoint With(PaintPoint point, bool shift, bool ctrl) {
    point.Shift = shift;
    point.Ctrl = ctrl;
    return point;
}

// Keeps the order of the selection's list, and the comparisons depend on it: column by column, so
// "0,1" comes before "1,0".
Cells SelectedOf(const EditorSession& s) {
    Cells out;
    for (const GridCell cell : s.Selection.List())
        out.push_back(std::to_string(cell.column) + "," + std::to_string(cell.row));
    return out;
}

TEST(RectSelectTool, DragsSelectAddAndTakeAwayWithoutTouchingTheCells) {
    struct Case {
        const char* what;
        bool shift;
        bool ctrl;
        Cells selected;
    };
    // A first rectangle of 0,0 - 1,1, then one of 1,1 - 2,1 with the keys.
    const Case cases[] = {
        {"in its place", false, false, {"1,1", "2,1"}},
        {"Shift adds", true, false, {"0,0", "0,1", "1,0", "1,1", "2,1"}},
        {"Ctrl takes away", false, true, {"0,0", "0,1", "1,0"}},
    };
    // The two rectangles share only the cell 1,1. Shift therefore adds just 2,1 to the first four,
    // and Ctrl takes away just 1,1, although 2,1 lies in the second rectangle too.
    for (const Case& c : cases) {
        EditorSession s = LoadedSession(4, 3);
        RectSelectTool tool;
        PressDragRelease(tool, s, {CentreOf(0, 0), CentreOf(1, 1)});
        EXPECT_EQ(SelectedOf(s), (Cells{"0,0", "0,1", "1,0", "1,1"})) << c.what;
        // Started outside the first (the cell 2,1), so that no move begins.
        tool.Press(s, With(CentreOf(2, 1), c.shift, c.ctrl));
        // The keys are set on the press alone, so the mode taken there has to last until the
        // release. The drag runs leftwards, yet the preview's box must start at the smaller
        // column.
        tool.Drag(s, CentreOf(1, 1));
        EXPECT_EQ(tool.Preview(s), (ToolPreview{CellBox{{1, 1}, {2, 1}}})) << c.what;
        tool.Release(s, CentreOf(1, 1));
        EXPECT_TRUE(tool.Preview(s).empty());
        EXPECT_EQ(SelectedOf(s), c.selected) << c.what;
        EXPECT_EQ(PaintedCells(s), Cells{}) << c.what;
        EXPECT_EQ(s.History.NextUndo(), nullptr) << c.what;
    }
}

TEST(RectSelectTool, ADragInsideTheSelectionMovesItAndWithCtrlACopy) {
    for (const bool ctrl : {false, true}) {
        EditorSession s = LoadedSession(5, 3);
        // Written straight into the cells, so the history stays empty and the undo below can only
        // take back the move.
        s.DeployCells[static_cast<std::size_t>(CellIndex(0, 0))] = "1";
        RectSelectTool tool;
        PressDragRelease(tool, s, {CentreOf(0, 0), CentreOf(0, 1)});
        tool.Press(s, With(CentreOf(0, 0), false, ctrl));
        tool.Drag(s, CentreOf(1, 0));
        // The place follows from the whole way since the press, 0,0 to 3,1. Adding up each drag's
        // distance from the press would end at 4,1 instead.
        tool.Drag(s, CentreOf(3, 1));
        tool.Release(s, CentreOf(3, 1));
        ASSERT_TRUE(s.Floating) << ctrl << ": moved cells float until placed";
        EXPECT_EQ(s.Floating->at, (GridCell{3, 1}));
        // Even a plain move leaves the source cell as it was while the cells float; it is cleared
        // only when they are placed.
        EXPECT_EQ(PaintedCells(s), Cells{"0,0=1"});
        // A press outside them places them and starts nothing more.
        PressDragRelease(tool, s, {CentreOf(4, 0), CentreOf(4, 0)});
        EXPECT_FALSE(s.Floating);
        // Only the source cell tells a move from a copy. Both put the "1" at 3,1, and both are one
        // step under the same name, so a single undo restores the start.
        EXPECT_EQ(PaintedCells(s), ctrl ? (Cells{"0,0=1", "3,1=1"}) : Cells{"3,1=1"}) << ctrl;
        EXPECT_EQ(SelectedOf(s), (Cells{"3,1", "3,2"})) << ctrl << ": the placed cells stay selected";
        EXPECT_EQ(s.History.NextUndo()->name, kMoveStep);
        s.Undo();
        EXPECT_EQ(PaintedCells(s), Cells{"0,0=1"});
    }
}

TEST(RectSelectTool, AClickInsideTheSelectionSelectsThatCellAndAPressOnFloatingCellsMovesThem) {
    EditorSession s = LoadedSession(5, 3);
    RectSelectTool tool;
    PressDragRelease(tool, s, {CentreOf(0, 0), CentreOf(2, 2)});
    // A press inside the selection could begin a move. As the pointer never leaves the cell 1,1,
    // it must count as a click and lift nothing.
    PressDragRelease(tool, s, {CentreOf(1, 1), CentreOf(1, 1)});
    EXPECT_EQ(SelectedOf(s), Cells{"1,1"});

    s.DeployCells[static_cast<std::size_t>(CellIndex(1, 1))] = "0";
    LiftSelection(s, false);
    PressDragRelease(tool, s, {CentreOf(1, 1), CentreOf(2, 1)});
    // Pressed where the first drag left the cells, not where they were lifted. If the tool still
    // looked for them at 1,1, this press would miss them and place them.
    PressDragRelease(tool, s, {CentreOf(2, 1), CentreOf(2, 2)});
    ASSERT_TRUE(s.Floating);
    EXPECT_EQ(s.Floating->at, (GridCell{2, 2}));
    EXPECT_EQ(s.History.NextUndo(), nullptr) << "nothing placed yet";
}

TEST(RectSelectTool, NothingBeforeABattleIsReadOrWithEditingOff) {
    EditorSession s = LoadedSession(5, 3);
    s.EditEnabled = false;
    RectSelectTool tool;
    PressDragRelease(tool, s, {CentreOf(0, 0), CentreOf(2, 2)});
    EXPECT_TRUE(s.Selection.Empty());
    // A session with no battle loaded: the same gesture has to pass without selecting.
    EditorSession none;
    PressDragRelease(tool, none, {CentreOf(0, 0), CentreOf(2, 2)});
    EXPECT_TRUE(none.Selection.Empty());
}

TEST(MagicWandTool, AClickSelectsTheRegionOfItsKindByMode) {
    EditorSession s = LoadedSession(4, 2);
    for (const int entry : {CellIndex(0, 0), CellIndex(1, 0), CellIndex(3, 1)})
        s.DeployCells[static_cast<std::size_t>(entry)] = "1";
    s.DeployCells[static_cast<std::size_t>(CellIndex(0, 1))] = "77";
    MagicWandTool wand;
    // The cell 3,1 holds "1" as well but does not touch the other two, so it stays out of the
    // region.
    PressDragRelease(wand, s, {CentreOf(0, 0)});
    EXPECT_EQ(SelectedOf(s), (Cells{"0,0", "1,0"}));
    PressDragRelease(wand, s, {With(CentreOf(3, 1), true, false)});
    EXPECT_EQ(SelectedOf(s), (Cells{"0,0", "1,0", "3,1"}));
    // Clicking one cell with Ctrl takes away its whole region: 0,0 goes along with 1,0.
    PressDragRelease(wand, s, {With(CentreOf(1, 0), false, true)});
    EXPECT_EQ(SelectedOf(s), Cells{"3,1"});
    PressDragRelease(wand, s, {CentreOf(0, 1)});
    EXPECT_EQ(SelectedOf(s), Cells{"0,1"}) << "another value is a kind of its own";
    PressDragRelease(wand, s, {PaintPoint{-3, 5}});
    EXPECT_EQ(SelectedOf(s), Cells{"0,1"}) << "a click off the grid changes nothing";
}

TEST(PasteTool, APasteTakesThePointerFromTheToolInForceUntilTheClickThatPlacesIt) {
    EditorSession s = LoadedSession(5, 3);
    s.AddTool(std::make_unique<BrushTool>());
    EXPECT_EQ(s.PointerTool(), s.CurrentTool());
    TextFault fault;
    ASSERT_TRUE(PasteText(s, "R R\n", fault));
    Tool* paste = s.PointerTool();
    ASSERT_NE(paste, s.CurrentTool());
    paste->Hover(s, CentreOf(0, 0));
    paste->Hover(s, CentreOf(2, 1));
    // The paste sits at the cell under the pointer; the earlier hover over 0,0 leaves no trace in
    // it.
    EXPECT_EQ(s.Floating->at, (GridCell{2, 1}));
    // What the window sends for a click: press, release, click, each to the
    // pointer's tool as it is then.
    s.PointerTool()->Press(s, CentreOf(2, 2));
    s.PointerTool()->Release(s, CentreOf(2, 2));
    s.PointerTool()->Click(s, CentreOf(2, 2));
    // The press at 2,2 decides the place, not the last hover at 2,1. The two pasted cells lie side
    // by side from there.
    EXPECT_EQ(PaintedCells(s), (Cells{"2,2=0", "3,2=0"})) << "placed, and the brush painted nothing";
    EXPECT_EQ(s.PointerTool(), s.CurrentTool());
    EXPECT_EQ(s.History.NextUndo()->name, kPasteStep);
}

TEST(PasteTool, ChoosingAnotherToolPlacesLiftedCellsButKeepsAPaste) {
    EditorSession s = LoadedSession(5, 3);
    s.AddTool(std::make_unique<RectSelectTool>());
    s.AddTool(std::make_unique<BrushTool>());
    s.DeployCells[0] = "1";
    SelectAll(s);
    LiftSelection(s, false);
    // Shifts the lifted cells one column to the right, so that placing them shows as "1" at 1,0
    // and nothing at 0,0.
    MoveFloating(s, 1, 0);
    ASSERT_TRUE(s.SetTool("brush"));
    EXPECT_FALSE(s.Floating);
    EXPECT_EQ(PaintedCells(s), Cells{"1,0=1"});
    TextFault fault;
    PasteText(s, "G\n", fault);
    ASSERT_TRUE(s.SetTool("rectangle-select"));
    EXPECT_TRUE(s.Floating);
}

}  // namespace
}  // namespace veldra
