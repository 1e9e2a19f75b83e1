// The selection and floating cells as document state: selecting in its
// three modes, the outline the view draws, and the commands on them (copy,
// cut, paste, move, flip, swap, place under symmetry), each change of cells
// one step and no selection change a step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeUi.h"
#include "ToolSession.h"
#include "deploy/TextNumber.h"
#include "session/FillCommand.h"
#include "session/SelectionCommands.h"
#include "session/tools/BrushTool.h"
#include "session/tools/FloodFillTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;
using Rows = std::vector<std::string>;

// Sets the top-left cells from rows of characters: G, R, . or a digit for
// another value.
void SetRows(EditorSession& s, const Rows& rows) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            const char c = rows[row][column];
            // A digit stands for its value plus 10, so '7' is stored as 17 and RowsOf turns 17
            // back into '7'.
            const int value = c == 'G' ? kGerman : c == 'R' ? kRussian : c == '.' ? kNeutral : c - '0' + 10;
            // Written straight into the cells, past the history. The tests rely on this: after the
            // set-up there is no step to undo and the session is unmodified.
            s.DeployCells[static_cast<std::size_t>(CellIndex(column, row))] = IntToText(value);
        }
}

// The top-left columns x rows cells as SetRows writes them.
Rows RowsOf(const EditorSession& s, int columns, int rows) {
    Rows out(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The cells are held as decimal text. Other values come back as a readable digit only
            // from 10 to 19, the range SetRows can write.
            const int value = std::stoi(s.DeployCells[static_cast<std::size_t>(CellIndex(column, row))]);
            out[static_cast<std::size_t>(row)] += value == kGerman    ? 'G'
                                                  : value == kRussian ? 'R'
                                                  : value == kNeutral ? '.'
                                                                      : char('0' + value - 10);
        }
    return out;
}

// The selected cells as rows of '#' and '.'.
Rows SelectedRows(const EditorSession& s, int columns, int rows) {
    Rows out(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), '.'));
    // Selected cells beyond the asked columns and rows are left out of the picture without notice,
    // so the tests compare the count as well where that matters.
    for (const GridCell cell : s.Selection.List())
        if (cell.column < columns && cell.row < rows)
            out[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = '#';
    return out;
}

// Column comes before row and both corners belong to the box: Box(1, 0, 2, 1) covers columns 1 to
// 2 and rows 0 to 1, four cells.
CellBox Box(int c0, int r0, int c1, int r1) { return CellBox{{c0, r0}, {c1, r1}}; }

// Runs the steps of a case in order on a fresh session, so Add and Subtract meet what the earlier
// steps selected.
TEST(Selection, RectanglesAndRegionsMeetTheSelectionByMode) {
    struct Step {
        bool region;  // else a rectangle
        CellBox box;  // a region starts at box.first
        SelectMode mode;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Rows selected;
    };
    // On a 5 x 3 grid holding a German L and another value.
    const Case cases[] = {
        {"a rectangle", {{false, Box(1, 0, 2, 1), SelectMode::Replace}}, {".##..", ".##..", "....."}},
        {"corners in either order", {{false, Box(2, 1, 1, 0), SelectMode::Replace}}, {".##..", ".##..", "....."}},
        {"clipped to the grid", {{false, Box(3, 1, 9, 9), SelectMode::Replace}}, {".....", "...##", "...##"}},
        {"wholly outside: nothing", {{false, Box(6, 0, 9, 9), SelectMode::Replace}}, {".....", ".....", "....."}},
        {"replaced",
         {{false, Box(0, 0, 0, 0), SelectMode::Replace}, {false, Box(4, 2, 4, 2), SelectMode::Replace}},
         {".....", ".....", "....#"}},
        {"added",
         {{false, Box(0, 0, 0, 0), SelectMode::Replace}, {false, Box(4, 2, 4, 2), SelectMode::Add}},
         {"#....", ".....", "....#"}},
        {"taken away",
         {{false, Box(0, 0, 4, 2), SelectMode::Replace}, {false, Box(1, 1, 3, 1), SelectMode::Subtract}},
         {"#####", "#...#", "#####"}},
        {"the German region, side by side only",
         {{true, Box(0, 0, 0, 0), SelectMode::Replace}},
         {"#....", "#....", "##..."}},
        {"the neutral region around it",
         {{true, Box(4, 0, 4, 0), SelectMode::Replace}},
         {".####", ".##.#", "..###"}},
        {"other values are one kind", {{true, Box(3, 1, 3, 1), SelectMode::Replace}}, {".....", "...#.", "....."}},
        {"a region taken away from a rectangle",
         {{false, Box(0, 0, 1, 2), SelectMode::Replace}, {true, Box(0, 2, 0, 2), SelectMode::Subtract}},
         {".#...", ".#...", "....."}},
    };
    for (const Case& c : cases) {
        EditorSession s = LoadedSession(5, 3);
        // In this grid the region from 0,0 is the four German cells. Taking it from the rectangle
        // over columns 0 and 1, six cells, leaves 1,0 and 1,1, as the last case expects.
        SetRows(s, {"G....", "G..7.", "GG..."});
        // The calls must return true even for the rectangle wholly outside the grid. The result
        // tells that the session could take a selection, not that a cell was selected.
        for (const Step& step : c.steps) {
            if (step.region)
                ASSERT_TRUE(SelectRegion(s, step.box.first, step.mode)) << c.what;
            else
                ASSERT_TRUE(SelectRectangle(s, step.box, step.mode)) << c.what;
        }
        EXPECT_EQ(SelectedRows(s, 5, 3), c.selected) << c.what;
        EXPECT_EQ(SelectedCellCount(s), s.Selection.Count()) << c.what;
        EXPECT_EQ(s.History.NextUndo(), nullptr) << c.what << ": selecting is no step";
        EXPECT_FALSE(s.Modified()) << c.what;
    }
}

TEST(Selection, AllNoneAndALoadAndNothingBeforeABattleIsRead) {
    EditorSession s = LoadedSession(4, 3);
    ASSERT_TRUE(SelectAll(s));
    EXPECT_EQ(s.Selection.Count(), 12);
    // The bounds name the last cell itself, 3,2 on a 4 x 3 grid, and not the position after it.
    EXPECT_EQ(s.Selection.Bounds(), std::optional<CellBox>(Box(0, 0, 3, 2)));
    ASSERT_TRUE(SelectNone(s));
    EXPECT_TRUE(s.Selection.Empty());
    EXPECT_EQ(s.Selection.Bounds(), std::nullopt);

    // Selects again first, as the selection is empty at this point and the next check would
    // otherwise prove nothing.
    SelectAll(s);
    s.StartHistory();  // what a Load does
    EXPECT_TRUE(s.Selection.Empty());

    // A session that has loaded no battle has no grid to select on, so the calls return false.
    EditorSession none;
    EXPECT_FALSE(SelectAll(none));
    EXPECT_FALSE(SelectRectangle(none, Box(0, 0, 1, 1), SelectMode::Replace));
    // The flag alone blocks selecting, although this session does have a battle.
    s.Loading = true;
    EXPECT_FALSE(SelectAll(s));
    EXPECT_TRUE(s.Selection.Empty());
}

TEST(Selection, TheOutlineRunsAlongTheBorderJoinedOnEachLine) {
    struct Case {
        const char* what;
        Rows in;
        std::vector<BorderRun> runs;
    };
    // The order of the runs counts in the comparison: horizontal lines from the top, then vertical
    // ones from the left. In the corner case the bottom of the upper cell, 0 to 1, and the top of
    // the lower cell, 1 to 2, lie on the same line and join into one run from 0 to 2, though the
    // selected side changes.
    const Case cases[] = {
        {"nothing", {"..", ".."}, {}},
        {"one cell", {"#"}, {{true, 0, 0, 1}, {true, 1, 0, 1}, {false, 0, 0, 1}, {false, 1, 0, 1}}},
        {"a row of three: one run a side",
         {"###"},
         {{true, 0, 0, 3}, {true, 1, 0, 3}, {false, 0, 0, 1}, {false, 3, 0, 1}}},
        {"an L",
         {"#.", "##"},
         {{true, 0, 0, 1},
          {true, 1, 1, 2},
          {true, 2, 0, 2},
          {false, 0, 0, 2},
          {false, 1, 0, 1},
          {false, 2, 1, 2}}},
        {"two cells at a corner: two squares",
         {"#.", ".#"},
         {{true, 0, 0, 1},
          {true, 1, 0, 2},
          {true, 2, 1, 2},
          {false, 0, 0, 1},
          {false, 1, 0, 2},
          {false, 2, 1, 2}}},
        {"a hole: an inner outline",
         {"###", "#.#", "###"},
         {{true, 0, 0, 3},
          {true, 1, 1, 2},
          {true, 2, 1, 2},
          {true, 3, 0, 3},
          {false, 0, 0, 3},
          {false, 1, 1, 2},
          {false, 2, 1, 2},
          {false, 3, 0, 3}}},
    };
    for (const Case& c : cases) {
        const int rows = static_cast<int>(c.in.size());
        const int columns = static_cast<int>(c.in.front().size());
        // The lookup does not check its arguments, so OutlineOf may ask only about cells within
        // the given columns and rows and must take what lies beyond as not selected.
        const auto runs = OutlineOf(columns, rows, [&](int column, int row) {
            return c.in[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#';
        });
        EXPECT_EQ(runs, c.runs) << c.what;
    }
    // The grid's own form: the selection's cells by entry.
    EditorSession s = LoadedSession(25, 25);
    SelectRectangle(s, Box(24, 24, 24, 24), SelectMode::Replace);
    EXPECT_EQ(OutlineOf(s.Selection.Cells()),
              (std::vector<BorderRun>{
                  {true, 24, 24, 25}, {true, 25, 24, 25}, {false, 24, 24, 25}, {false, 25, 24, 25}}));
}

TEST(SelectionCommands, CopyOfAPartIsItsBoxWithHolesAndOfEverythingTheExportText) {
    EditorSession s = LoadedSession(25, 25);
    s.MapName = "Kursk2";
    SetRows(s, {"GR.", "7G.", "..R"});
    // Takes one cell only: its neighbours are Russian and another value, and the German cell at
    // 1,1 touches it just at a corner.
    SelectRegion(s, GridCell{0, 0}, SelectMode::Replace);  // G at 0,0
    SelectRectangle(s, Box(1, 1, 2, 2), SelectMode::Add);  // and a 2 x 2 box
    // The box around both parts is 3 x 3. Five of its nine cells are selected and the other four
    // are written as dashes, which keeps them apart from selected neutral cells, written as dots.
    const auto copied = CopyCells(s);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->text,
              "# veldra cells: 3 x 3, - marks a cell outside the selection\n"
              "G - -\n"
              "- G .\n"
              "- . R\n");
    // The cells also carry the place of their box on the grid, which the text does not state.
    EXPECT_EQ(copied->cells.column, 0);
    EXPECT_EQ(copied->cells.row, 0);
    EXPECT_EQ(copied->cells.block.Count(), 5);

    SelectAll(s);
    const auto all = CopyCells(s);
    ASSERT_TRUE(all);
    DeploymentBytes bytes{};
    ASSERT_TRUE(CellsToBytes(s.DeployCells, bytes));
    // Exactly what the console tool's export writes for the battle.
    EXPECT_EQ(all->text, WriteDeploymentText(DeploymentText{"Kursk2", bytes}));
    EXPECT_EQ(all->text.rfind("veldra-deployment 1\n", 0), 0u) << all->text;

    // With nothing selected there is no result at all, rather than an empty text.
    SelectNone(s);
    EXPECT_FALSE(CopyCells(s));
}

TEST(SelectionCommands, WholeTextPastedIntoAnotherBattleGivesItTheSameCells) {
    EditorSession from = LoadedSession(25, 25);
    // Stepping by 7 gives neighbouring entries different values and wraps at 256: entry 36 is 252
    // and entry 37 is 3. A cell that lands one place off would therefore show.
    for (int entry = 0; entry < kCellCount; ++entry)
        from.DeployCells[static_cast<std::size_t>(entry)] = IntToText((entry * 7) % 256);
    SelectAll(from);
    const auto copied = CopyCells(from);
    ASSERT_TRUE(copied);

    EditorSession to = LoadedSession(25, 25);
    TextFault fault;
    ASSERT_TRUE(PasteText(to, copied->text, fault)) << fault.message;
    // The pasted cells only float after PasteText. The battle changes here, and as the block is as
    // large as the grid and starts at 0,0, each cell meets its own place.
    ASSERT_TRUE(PlaceFloating(to));
    EXPECT_EQ(to.DeployCells, from.DeployCells);
    EXPECT_TRUE(to.Modified());
    // Undo returns the step it took back, which gives the test the name to check.
    EXPECT_EQ(to.Undo()->name, kPasteStep);
    EXPECT_EQ(to.DeployCells, LoadedSession(25, 25).DeployCells);
}

TEST(SelectionCommands, APastedPartFollowsThePointerAndPlacesWhatLiesOnTheGrid) {
    EditorSession s = LoadedSession(5, 4);
    SetRows(s, {"RRRRR", "RRRRR", "RRRRR", "RRRRR"});
    TextFault fault;
    // A hole in the middle leaves the cell under it alone.
    ASSERT_TRUE(PasteText(s, "G - G\n", fault)) << fault.message;
    ASSERT_TRUE(s.Floating);
    // Text holds no position, so the block starts at the top-left corner until the pointer or the
    // keys move it.
    EXPECT_EQ(s.Floating->at, (GridCell{0, 0}));
    EXPECT_EQ(RowsOf(s, 5, 1), Rows{"RRRRR"}) << "nothing placed while it floats";
    EXPECT_FALSE(s.Modified());

    // The first position seen anchors; the block moves as far as the pointer then.
    FloatingPointerAt(s, GridCell{1, 1});
    // From 1,1 to 4,3 the pointer goes 3 columns right and 2 rows down, so the block goes from 0,0
    // to 3,2.
    FloatingPointerAt(s, GridCell{4, 3});
    EXPECT_EQ(s.Floating->at, (GridCell{3, 2}));
    // Pushed far off, one column stays over the grid.
    FloatingPointerAt(s, GridCell{40, 3});
    // Unlimited, the pointer's 39 columns would put the block at 39,2. It is held at column 4, the
    // last of the five, so part of it can still be reached.
    EXPECT_EQ(s.Floating->at, (GridCell{4, 2}));
    // One step left brings it to column 3. Its first cell then lies on column 3, its hole on
    // column 4 and its last cell on column 5, off the grid.
    MoveFloating(s, -1, 0);
    ASSERT_TRUE(PlaceFloating(s));
    EXPECT_EQ(RowsOf(s, 5, 4), (Rows{"RRRRR", "RRRRR", "RRRGR", "RRRRR"})) << "the cell off the grid left out";
    EXPECT_EQ(SelectedRows(s, 5, 4), (Rows{".....", ".....", "...#.", "....."})) << "the placed cells selected";
    EXPECT_FALSE(s.Floating);
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(RowsOf(s, 5, 4), (Rows{"RRRRR", "RRRRR", "RRRRR", "RRRRR"}));
    EXPECT_FALSE(s.Modified());
}

TEST(SelectionCommands, TextThatIsNoDeploymentChangesNothing) {
    EditorSession s = LoadedSession(5, 4);
    SelectRectangle(s, Box(0, 0, 1, 1), SelectMode::Replace);
    TextFault fault;
    // The text is checked before the session is touched: the caller gets a message, nothing floats
    // and the earlier selection of four cells survives.
    EXPECT_FALSE(PasteText(s, "Take the hill at dawn.", fault));
    EXPECT_FALSE(fault.message.empty());
    EXPECT_FALSE(s.Floating);
    EXPECT_EQ(s.Selection.Count(), 4);
}

// Cut and delete must leave the same grid, selection and single step. They differ in that a cut
// also hands back the cells.
TEST(SelectionCommands, CutAndDeleteMakeTheCellsNeutralInOneStep) {
    for (const bool cut : {true, false}) {
        EditorSession s = LoadedSession(4, 2);
        SetRows(s, {"GGRR", "GGRR"});
        SelectRectangle(s, Box(1, 0, 2, 1), SelectMode::Replace);
        if (cut) {
            const auto copied = CutCells(s);
            ASSERT_TRUE(copied);
            // These are the values from before the cut, row by row, so they must be taken before
            // the cells become neutral.
            EXPECT_EQ(copied->cells.block.values, (std::vector<int>{kGerman, kRussian, kGerman, kRussian}));
        } else {
            ASSERT_TRUE(DeleteSelection(s));
        }
        EXPECT_EQ(RowsOf(s, 4, 2), (Rows{"G..R", "G..R"}));
        EXPECT_EQ(s.Selection.Count(), 4) << "the selection stays";
        ASSERT_TRUE(s.Undo());
        // One undo has just been made and none is left, so the four cells were changed in a single
        // step.
        EXPECT_EQ(s.History.NextUndo(), nullptr) << "one step";
        EXPECT_EQ(RowsOf(s, 4, 2), (Rows{"GGRR", "GGRR"}));
    }
}

TEST(SelectionCommands, AMoveLeavesNeutralBehindAndACopyLeavesTheCells) {
    struct Case {
        bool copy;
        Rows after;
    };
    // The two cells go from columns 0 and 1 to columns 2 and 3. A move leaves neutral cells where
    // they were, a copy leaves them there as well.
    for (const Case& c : {Case{false, {"..GR.", "....."}}, Case{true, {"GRGR.", "....."}}}) {
        EditorSession s = LoadedSession(5, 2);
        SetRows(s, {"GR...", "....."});
        SelectRectangle(s, Box(0, 0, 1, 0), SelectMode::Replace);
        ASSERT_TRUE(LiftSelection(s, c.copy));
        // Lifted cells still count as selected while they float.
        EXPECT_EQ(SelectedCellCount(s), 2);
        // Two separate moves, to show that moving floating cells adds nothing to the history: one
        // undo below takes back the whole move.
        MoveFloating(s, 1, 0);
        MoveFloating(s, 1, 0);
        EXPECT_EQ(RowsOf(s, 5, 2), (Rows{"GR...", "....."})) << "nothing changes while it floats";
        ASSERT_TRUE(PlaceFloating(s));
        EXPECT_EQ(RowsOf(s, 5, 2), c.after) << c.copy;
        EXPECT_EQ(s.History.NextUndo()->name, kMoveStep);
        s.Undo();
        EXPECT_EQ(RowsOf(s, 5, 2), (Rows{"GR...", "....."})) << c.copy;
        EXPECT_EQ(s.History.NextUndo(), nullptr) << "one step";
    }
}

TEST(SelectionCommands, EscapeAndUndoGiveUpFloatingCellsAndLeaveTheCells) {
    EditorSession s = LoadedSession(5, 2);
    SetRows(s, {"GR...", "....."});
    // Puts a real step under the floating cells, so that an undo reaching too far would be seen in
    // the cell at 4,1.
    BrushTool().Click(s, CentreOf(4, 1));
    SelectRectangle(s, Box(0, 0, 1, 0), SelectMode::Replace);
    LiftSelection(s, false);
    MoveFloating(s, 2, 1);
    ASSERT_TRUE(DropFloating(s));
    EXPECT_EQ(RowsOf(s, 5, 2), (Rows{"GR...", "....G"}));
    // Lifts again without selecting again, which works because dropping the floating cells leaves
    // the selection in place.
    LiftSelection(s, false);
    MoveFloating(s, 1, 0);
    // The first undo takes back the lift alone, the next the brush's click.
    EXPECT_EQ(s.Undo(), nullptr);
    // The undo above returned null because no step was taken back. It ended the floating and left
    // the brush's cell alone.
    EXPECT_FALSE(s.Floating);
    EXPECT_EQ(RowsOf(s, 5, 2), (Rows{"GR...", "....G"}));
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(RowsOf(s, 5, 2), (Rows{"GR...", "....."}));
}

// The cells are mirrored within the box around the selection, and places they leave become
// neutral. Flipped left to right, G goes to 1,0, R to 0,0 and the 7 to 1,1, so 0,1 is left empty
// and the rows read "RG." and ".7R".
TEST(SelectionCommands, FlipsActOnTheSelectionInPlaceAsOneStep) {
    struct Case {
        Flip flip;
        const std::string& step;
        Rows after;
    };
    // An L of three cells in a 2 x 2 box, and a cell outside the selection.
    const Case cases[] = {
        {Flip::LeftRight, kFlipLeftRightStep, {"RG.", ".7R"}},
        {Flip::TopBottom, kFlipTopBottomStep, {"7..", "GRR"}},
        {Flip::Rotate180, kRotate180Step, {".7.", "RGR"}},
    };
    for (const Case& c : cases) {
        EditorSession s = LoadedSession(3, 2);
        SetRows(s, {"GR.", "7.R"});
        SelectRectangle(s, Box(0, 0, 1, 1), SelectMode::Replace);
        // Takes the lower right cell out of the box, leaving a selection that is not a rectangle.
        // The holes must be flipped along with the cells.
        SelectRectangle(s, Box(1, 1, 1, 1), SelectMode::Subtract);
        ASSERT_TRUE(FlipCells(s, c.flip));
        EXPECT_EQ(RowsOf(s, 3, 2), c.after) << c.step;
        EXPECT_FALSE(s.Floating) << c.step;
        // Still three cells: the selection follows them to their new places and does not grow to
        // the whole box.
        EXPECT_EQ(s.Selection.Count(), 3) << c.step << ": the flipped cells selected";
        EXPECT_EQ(s.History.NextUndo()->name, c.step);
        s.Undo();
        EXPECT_EQ(RowsOf(s, 3, 2), (Rows{"GR.", "7.R"})) << c.step;
    }
}

TEST(SelectionCommands, AFlipOfFloatingCellsIsNoStepUntilPlaced) {
    EditorSession s = LoadedSession(4, 1);
    TextFault fault;
    ASSERT_TRUE(PasteText(s, "G R -\n", fault));
    // The block becomes a hole, R, G, and the swap below makes it a hole, G, R. The hole has moved
    // to the front, so placing at column 0 leaves that cell as it was and writes columns 1 and 2.
    ASSERT_TRUE(FlipCells(s, Flip::LeftRight));
    EXPECT_EQ(s.History.NextUndo(), nullptr);
    ASSERT_TRUE(SwapSides(s));
    PlaceFloating(s);
    EXPECT_EQ(RowsOf(s, 4, 1), Rows{".GR."});
}

TEST(SelectionCommands, SwapSidesInTheSelectionOrEverywhere) {
    EditorSession s = LoadedSession(4, 1);
    SetRows(s, {"GR7G"});
    // Leaves out the German cell in column 3, which must stay as it is while the swap works on the
    // selection.
    SelectRectangle(s, Box(0, 0, 2, 0), SelectMode::Replace);
    ASSERT_TRUE(SwapSides(s));
    EXPECT_EQ(RowsOf(s, 4, 1), Rows{"RG7G"});
    // With no selection the swap covers the whole grid: "RG7G" becomes "GR7R". The 7 belongs to
    // neither side and stays in both cases.
    SelectNone(s);
    ASSERT_TRUE(SwapSides(s));
    EXPECT_EQ(RowsOf(s, 4, 1), Rows{"GR7R"});
    // The two swaps are separate steps, so it takes two undos to come back to the first row.
    EXPECT_EQ(s.Undo()->name, kSwapSidesStep);
    EXPECT_EQ(s.Undo()->name, kSwapSidesStep);
    EXPECT_EQ(RowsOf(s, 4, 1), Rows{"GR7G"});
}

TEST(SelectionCommands, PlacingUnderSymmetryGivesTheCounterpartsTheOtherSide) {
    struct Case {
        Symmetry symmetry;
        Rows after;
    };
    // A German and a neutral cell pasted over a Russian grid at its left edge.
    const Case cases[] = {
        {Symmetry::None, {"G.RRR", "RRRRR"}},
        {Symmetry::MirrorLeftRight, {"G.R.R", "RRRRR"}},
        {Symmetry::Rotate180, {"G.RRR", "RRR.R"}},
    };
    // Column 0 has its mirror in column 4 and column 1 in column 3. The neutral cell at 1,0
    // therefore clears 3,0 when mirrored and 3,1 when rotated, and without symmetry nothing beyond
    // the block changes.
    for (const Case& c : cases) {
        EditorSession s = LoadedSession(5, 2);
        SetRows(s, {"RRRRR", "RRRRR"});
        // The symmetry is set before placing, as that is when the counterparts are written.
        s.SetSymmetry(c.symmetry);
        ASSERT_TRUE(PasteCells(s, ClipboardCells{CellBlock{2, 1, {kGerman, kNeutral}}, 0, 0}));
        PlaceFloating(s);
        // The German cell's counterpart is Russian already: unchanged.
        EXPECT_EQ(RowsOf(s, 5, 2), c.after) << static_cast<int>(c.symmetry);
    }
    // A move under symmetry moves the counterparts too: its vacated cells'
    // counterparts become neutral.
    EditorSession s = LoadedSession(6, 1);
    // The German cell goes from column 0 to 1, so its counterpart goes from column 5 to 4. Column
    // 5 must be cleared just as column 0 is, or the old Russian cell would be left behind.
    SetRows(s, {"G....R"});
    s.SetSymmetry(Symmetry::MirrorLeftRight);
    SelectRectangle(s, Box(0, 0, 0, 0), SelectMode::Replace);
    LiftSelection(s, false);
    MoveFloating(s, 1, 0);
    PlaceFloating(s);
    EXPECT_EQ(RowsOf(s, 6, 1), Rows{".G..R."});
}

TEST(SelectionCommands, ThePrivateFormPastesAtItsPlaceInAnotherBattle) {
    EditorSession from = LoadedSession(6, 6);
    SetRows(from, {"......", "......", "...GG.", "...G.."});
    // Three German cells in a 2 x 2 box at 3,2. The neutral cell at 4,3 lies in the box but is not
    // selected, so it is a hole.
    SelectRegion(from, GridCell{3, 2}, SelectMode::Replace);
    const auto copied = CopyCells(from);
    ASSERT_TRUE(copied);
    ClipboardCells read;
    // Written and read back before pasting, so the place and the hole are tested as they come
    // through the stored form.
    ASSERT_TRUE(ReadClipboardCells(WriteClipboardCells(copied->cells), read));

    EditorSession to = LoadedSession(6, 6);
    SetRows(to, {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"});
    // Unlike pasted text, the block starts at its old place, 3,2, and needs no move before it is
    // placed. The Russian cell under the hole stays.
    ASSERT_TRUE(PasteCells(to, read));
    PlaceFloating(to);
    EXPECT_EQ(RowsOf(to, 6, 4), (Rows{"RRRRRR", "RRRRRR", "RRRGGR", "RRRGRR"}));
}

TEST(SelectionCommands, PaintingAndFillKeepInsideTheSelection) {
    EditorSession s = LoadedSession(4, 2);
    SelectRectangle(s, Box(1, 0, 2, 1), SelectMode::Replace);
    s.SetSymmetry(Symmetry::MirrorLeftRight);
    BrushTool brush;
    // The stroke starts and ends outside the selection and crosses it. Columns 1 and 2 are
    // counterparts of each other, yet both end up German, since the stroke goes over both.
    brush.Drag(s, CentreOf(0, 0));
    brush.Drag(s, CentreOf(3, 0));
    brush.Release(s, CentreOf(3, 0));
    // Only the selected cells; counterparts outside it stay too.
    EXPECT_EQ(RowsOf(s, 4, 2), (Rows{".GG.", "...."}));
    // The click is on a cell outside the selection. The fill still reaches the neutral cells of
    // the same region within it, 1,1 and 2,1, and leaves the clicked cell alone.
    FloodFillTool().Click(s, CentreOf(0, 1));
    EXPECT_EQ(RowsOf(s, 4, 2), (Rows{".GG.", ".GG."}));

    // Fill asks nothing with a selection and fills only it, as one step.
    testing::FakeUi ui;
    ui.confirmAnswers = {false};  // would refuse, were it asked
    s.CurrentSide = kRussian;
    EXPECT_TRUE(FillCells(s, ui));
    // The prepared refusal is still unused, which shows that no question was asked.
    EXPECT_EQ(ui.confirmAnswers.size(), 1u);
    EXPECT_EQ(RowsOf(s, 4, 2), (Rows{".RR.", ".RR."}));
    // Filling a selection has a step name of its own.
    EXPECT_EQ(s.History.NextUndo()->name, kFillSelectionStep);
}

}  // namespace
}  // namespace veldra
