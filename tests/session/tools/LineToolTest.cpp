// The line: the straight line of cells between the pressed and the released
// cell, side by side, its preview while dragged, symmetry, one step, cancel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ToolSession.h"
#include "session/tools/LineTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;
using testing::PaintedCells;
using Cells = std::vector<std::string>;

TEST(LineTool, TheLineRunsFromCellToCellEachSharingAnEdgeWithTheNext) {
    const std::pair<GridCell, GridCell> ends[] = {{{1, 1}, {6, 1}}, {{3, 7}, {3, 0}}, {{0, 0}, {4, 4}},
                                                  {{9, 2}, {0, 5}}, {{2, 9}, {5, 0}}, {{4, 4}, {4, 4}}};
    for (const auto& [a, b] : ends) {
        const std::vector<GridCell> line = CellsOnLine(a, b);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), a);
        EXPECT_EQ(line.back(), b);
        // Four-connected, never back: as many cells as steps across and down, plus one.
        EXPECT_EQ(line.size(),
                  static_cast<std::size_t>(std::abs(b.column - a.column) + std::abs(b.row - a.row) + 1));
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_EQ(std::abs(line[i].column - line[i - 1].column) + std::abs(line[i].row - line[i - 1].row), 1)
                << a.column << "," << a.row << " to " << b.column << "," << b.row << " at " << i;
    }
    // A straight run stays on its row; a diagonal steps across first, as the brush does at a corner.
    EXPECT_EQ(CellsOnLine({1, 2}, {4, 2}), (std::vector<GridCell>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(CellsOnLine({0, 0}, {2, 2}), (std::vector<GridCell>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}));
}

TEST(LineTool, PreviewsWhileDraggedAndPaintsOneStepOnRelease) {
    EditorSession s = LoadedSession(10, 8);
    LineTool line;
    EXPECT_TRUE(line.Preview(s).empty());
    line.Press(s, CentreOf(1, 1));
    EXPECT_EQ(line.Preview(s), (ToolPreview{{{1, 1}, {1, 1}}})) << "the pressed cell at once";
    line.Drag(s, CentreOf(4, 1));
    EXPECT_EQ(line.Preview(s),
              (ToolPreview{{{1, 1}, {1, 1}}, {{2, 1}, {2, 1}}, {{3, 1}, {3, 1}}, {{4, 1}, {4, 1}}}));
    EXPECT_EQ(PaintedCells(s), Cells{}) << "nothing painted while dragging";
    line.Release(s, CentreOf(4, 1));
    EXPECT_TRUE(line.Preview(s).empty());
    EXPECT_EQ(PaintedCells(s), (Cells{"1,1=1", "2,1=1", "3,1=1", "4,1=1"}));
    const EditStep* step = s.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, "Line");
    EXPECT_FALSE(s.History.CanUndo()) << "one step";
}

TEST(LineTool, KeepsToTheSymmetryAndTheGrid) {
    EditorSession s = LoadedSession(10, 8);
    s.SetSymmetry(Symmetry::MirrorLeftRight);
    LineTool line;
    line.Press(s, CentreOf(0, 3));
    line.Drag(s, CentreOf(1, 3));
    EXPECT_EQ(line.Preview(s),
              (ToolPreview{{{0, 3}, {0, 3}}, {{1, 3}, {1, 3}}, {{9, 3}, {9, 3}}, {{8, 3}, {8, 3}}}))
        << "the counterparts outlined too";
    // Released beyond the grid's right edge: the part outside is left out,
    // and the cells across the axis keep the painted side.
    line.Release(s, PaintPoint{14 * kCellPitch, CentreOf(0, 3).Y});
    Cells row;
    for (int c = 0; c < 10; ++c) row.push_back(std::to_string(c) + ",3=1");
    EXPECT_EQ(PaintedCells(s), row);
}

TEST(LineTool, ACancelOrAPressOffTheGridPaintsNothing) {
    EditorSession s = LoadedSession(10, 8);
    LineTool line;
    line.Press(s, CentreOf(2, 2));
    line.Drag(s, CentreOf(5, 6));
    line.Cancel();
    EXPECT_TRUE(line.Preview(s).empty());
    line.Release(s, CentreOf(5, 6));
    line.Press(s, PaintPoint{-4, 30});
    line.Drag(s, CentreOf(3, 3));
    EXPECT_TRUE(line.Preview(s).empty());
    line.Release(s, CentreOf(3, 3));
    s.EditEnabled = false;
    line.Press(s, CentreOf(2, 2));
    line.Release(s, CentreOf(5, 2));
    EXPECT_EQ(PaintedCells(s), Cells{});
    EXPECT_FALSE(s.History.CanUndo());
}

}  // namespace
}  // namespace veldra
