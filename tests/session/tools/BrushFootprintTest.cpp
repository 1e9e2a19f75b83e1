// Brush sizes: the footprint's cells around a cell, the sizes stepped
// through, and the brush and the line painting the footprint along their
// path, clipped to the grid, its counterparts under symmetry, one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ToolSession.h"
#include "session/tools/BrushFootprint.h"
#include "session/tools/BrushTool.h"
#include "session/tools/LineTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;
using testing::PaintedCells;
using testing::PressDragRelease;
using Cells = std::vector<std::string>;

// "column,row=value" for every cell of the box, by column then row.
Cells BoxCells(int c0, int r0, int c1, int r1, const char* value) {
    // Rows run inside columns, the order in which PaintedCells lists, so the two can be compared
    // without sorting. Both corners count: (2, 4) to (7, 6) gives 18 texts.
    Cells out;
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r) out.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + value);
    return out;
}

// PaintedCells lists by entry: column by column, then row.
Cells Sorted(Cells cells) {
    // Compares numbers, since as text "10,4" would come before "2,4". stoi stops at the "=", so
    // "4=1" reads as row 4.
    std::sort(cells.begin(), cells.end(), [](const std::string& a, const std::string& b) {
        const auto key = [](const std::string& s) {
            const auto comma = s.find(',');
            return std::pair{std::stoi(s.substr(0, comma)), std::stoi(s.substr(comma + 1))};
        };
        return key(a) < key(b);
    });
    return cells;
}

TEST(BrushFootprint, OddSizesAreCentredAndSizeTwoReachesRightAndDown) {
    struct Case {
        int size;
        CellBox box;
    };
    const Case cases[] = {
        {1, {{4, 6}, {4, 6}}}, {2, {{4, 6}, {5, 7}}}, {3, {{3, 5}, {5, 7}}},
        {5, {{2, 4}, {6, 8}}}, {4, {{4, 6}, {4, 6}}},  // no size of ours: one cell
        {0, {{4, 6}, {4, 6}}},
    };
    for (const Case& c : cases) EXPECT_EQ(FootprintAt(GridCell{4, 6}, c.size), c.box) << c.size;
}

TEST(BrushFootprint, SizesStepUpAndDownAndStayAtTheEnds) {
    // 7 is not a brush size and counts as 1, so stepping up from it gives 2.
    const int up[][2] = {{1, 2}, {2, 3}, {3, 5}, {5, 5}, {7, 2}};
    for (const auto& [from, to] : up) EXPECT_EQ(NextBrushSize(from, +1), to) << from;
    const int down[][2] = {{5, 3}, {3, 2}, {2, 1}, {1, 1}};
    for (const auto& [from, to] : down) EXPECT_EQ(NextBrushSize(from, -1), to) << from;
}

TEST(BrushFootprint, FootprintsAlongAPathAreEachCellOnceClippedToTheExtent) {
    // Three 3 x 3 footprints hold 27 cells with overlaps; merged they span columns -1 to 3 and
    // rows -1 to 1, which is 15, and clipping leaves 8.
    const std::vector<GridCell> cells = FootprintCells({{0, 0}, {1, 0}, {2, 0}}, 3, GridExtent::Of(10, 10));
    // Columns 0-3, rows 0-1: the row above the grid and the column left of it are cut off.
    EXPECT_EQ(cells.size(), 8u);
    std::set<int> entries;
    for (const GridCell cell : cells) entries.insert(EntryOf(cell));
    EXPECT_EQ(entries.size(), cells.size()) << "each once";
    EXPECT_EQ(cells.front(), (GridCell{0, 0}));
}

TEST(BrushFootprint, TheBrushPaintsTheWholeFootprintAlongItsDragAndOnAClick) {
    EditorSession s = LoadedSession(10, 10);
    BrushTool brush;
    s.SetBrushSize(3);
    // A drag whose first move goes to the next cell leaves the pressed cell out of the path; were
    // (2, 5) in it, column 1 would be painted too.
    PressDragRelease(brush, s, {CentreOf(2, 5), CentreOf(3, 5), CentreOf(6, 5)});
    // The path is 3..6 on row 5, its footprints columns 2-7, rows 4-6.
    EXPECT_EQ(PaintedCells(s), BoxCells(2, 4, 7, 6, "1"));
    ASSERT_NE(s.Undo(), nullptr);
    EXPECT_FALSE(s.History.CanUndo()) << "one step";

    s.SetBrushSize(2);
    brush.Press(s, CentreOf(8, 8));
    brush.Release(s, CentreOf(8, 8));
    // Press and release without a drag paint nothing here; the click paints, at its own point.
    // Size 2 from (9, 9) would reach column and row 10, which the 10 x 10 extent cuts off.
    brush.Click(s, CentreOf(9, 9));
    EXPECT_EQ(PaintedCells(s), (Cells{"9,9=1"})) << "clipped at the map's corner";
    ASSERT_NE(s.Undo(), nullptr);
    brush.Press(s, CentreOf(4, 4));
    brush.Release(s, CentreOf(4, 4));
    brush.Click(s, CentreOf(4, 4));
    EXPECT_EQ(PaintedCells(s), BoxCells(4, 4, 5, 5, "1"));
}

TEST(BrushFootprint, CounterpartsOfTheWholeFootprintFollowTheSymmetry) {
    EditorSession s = LoadedSession(10, 6);
    s.SetSymmetry(Symmetry::MirrorLeftRight);
    s.SetBrushSize(3);
    BrushTool brush;
    brush.Press(s, CentreOf(1, 2));
    brush.Release(s, CentreOf(1, 2));
    brush.Click(s, CentreOf(1, 2));
    Cells expected = BoxCells(0, 1, 2, 3, "1");
    // Column c mirrors to 9 - c, so columns 0-2 become 9-7, with the opposite side. They come
    // after columns 0-2 in entry order, so appending them keeps the expected list sorted.
    const Cells mirrored = BoxCells(7, 1, 9, 3, "0");
    expected.insert(expected.end(), mirrored.begin(), mirrored.end());
    EXPECT_EQ(PaintedCells(s), expected);
}

TEST(BrushFootprint, TheLinePaintsAndPreviewsTheFootprintAlongItsCells) {
    EditorSession s = LoadedSession(12, 12);
    s.SetBrushSize(5);
    LineTool line;
    line.Press(s, CentreOf(3, 6));
    line.Drag(s, CentreOf(8, 6));
    // Taken before the release, which ends the gesture and empties the preview.
    const ToolPreview preview = line.Preview(s);
    Cells previewed;
    // Reads the first corner alone, so a box of more than one cell would leave the comparison
    // below short.
    for (const CellBox& box : preview)
        previewed.push_back(std::to_string(box.first.column) + "," + std::to_string(box.first.row) + "=1");
    line.Release(s, CentreOf(8, 6));
    // Columns 1-10, rows 4-8.
    EXPECT_EQ(PaintedCells(s), BoxCells(1, 4, 10, 8, "1"));
    EXPECT_EQ(Sorted(previewed), PaintedCells(s)) << "the preview outlines what is painted";
    ASSERT_NE(s.Undo(), nullptr);
    EXPECT_FALSE(s.History.CanUndo());
}

TEST(BrushFootprint, TheSessionKeepsOnlyOurSizesAndAnnouncesAChange) {
    EditorSession s = LoadedSession(5, 5);
    struct Heard : SessionListener {
        int states = 0;
        void StateChanged() override { ++states; }
    } heard;
    // The session reports to this very object, which is destroyed before the session, so it is
    // removed at the end of the test.
    s.AddListener(heard);
    EXPECT_EQ(s.BrushSize(), 1);
    s.SetBrushSize(5);
    EXPECT_EQ(s.BrushSize(), 5);
    EXPECT_EQ(heard.states, 1);
    s.SetBrushSize(5);
    EXPECT_EQ(heard.states, 1) << "no change, nothing told";
    // An unlisted size falls back to 1 instead of keeping the 5 in force.
    s.SetBrushSize(4);
    EXPECT_EQ(s.BrushSize(), 1);
    s.RemoveListener(heard);
}

}  // namespace
}  // namespace veldra
