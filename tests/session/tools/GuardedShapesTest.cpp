// Shapes the tools must keep exactly, where a near miss still looks like
// painting: the fill's edge at the extent, the line's fixed cells, and a
// symmetric stroke that forgets its own cells once it ends.
#include <gtest/gtest.h>

#include "ToolSession.h"
#include "session/tools/BrushTool.h"
#include "session/tools/FloodFillTool.h"
#include "session/tools/LineTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;
using testing::PaintedCells;
using testing::PressDragRelease;
using Cells = std::vector<std::string>;

void Set(EditorSession& s, int column, int row, const char* entry) {
    s.DeployCells[static_cast<std::size_t>(CellIndex(column, row))] = entry;
}

TEST(GuardedShapes, AFillFromARussianCellAtTheExtentsEdgeStaysOutOfTheCellsBeyondIt) {
    // A map of 10 x 8. Two Russian runs down the last column, apart; the
    // column beyond the extent is Russian all the way down, so that a fill
    // that leaked through it would reach the second run.
    EditorSession s = LoadedSession(10, 8);
    for (int r = 0; r < 3; ++r) Set(s, 9, r, "0");
    for (int r = 5; r < 8; ++r) Set(s, 9, r, "0");
    for (int r = 0; r < kGridSize; ++r) Set(s, 10, r, "0");
    const DeployCells before = s.DeployCells;
    FloodFillTool fill;
    fill.Click(s, CentreOf(9, 0));
    DeployCells expected = before;
    for (int r = 0; r < 3; ++r) expected[static_cast<std::size_t>(CellIndex(9, r))] = "1";
    EXPECT_EQ(s.DeployCells, expected);
}

TEST(GuardedShapes, TheLineFromOneOneToSixThreePaintsRowsOfTwoFourAndTwo) {
    EditorSession s = LoadedSession(10, 8);
    LineTool line;
    PressDragRelease(line, s, {CentreOf(1, 1), CentreOf(4, 2), CentreOf(6, 3)});
    EXPECT_EQ(PaintedCells(s), (Cells{"1,1=1", "2,1=1", "2,2=1", "3,2=1", "4,2=1", "5,2=1", "5,3=1", "6,3=1"}));
}

TEST(GuardedShapes, WithASymmetryASecondDragRepaintsACellAnEarlierDragPainted) {
    // Mirrored left to right on 10 columns: (1, 1) and (8, 1) are counterparts.
    EditorSession s = LoadedSession(10, 8);
    s.SetSymmetry(Symmetry::MirrorLeftRight);
    BrushTool brush;
    PressDragRelease(brush, s, {CentreOf(1, 1), CentreOf(1, 1)});
    EXPECT_EQ(PaintedCells(s), (Cells{"1,1=1", "8,1=0"}));
    // The second drag paints (8, 1) German; the first drag's (1, 1) is no
    // cell of this stroke, so it takes the other side as a counterpart.
    PressDragRelease(brush, s, {CentreOf(8, 1), CentreOf(8, 1)});
    EXPECT_EQ(PaintedCells(s), (Cells{"1,1=0", "8,1=1"}));
}

}  // namespace
}  // namespace veldra
