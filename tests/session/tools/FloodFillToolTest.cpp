// The flood fill through the tool: the region it paints stays inside the
// map's extent, also where the grid goes on beyond it.
#include <gtest/gtest.h>

#include "ToolSession.h"
#include "session/tools/FloodFillTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;

TEST(FloodFillTool, OnAMapSmallerThanTheGridTheFillStaysInsideTheExtent) {
    // A map of 10 x 8: a Russian wall down column 5 reaches the extent's
    // bottom edge; the neutral cells below it, outside the map, would lead a
    // leaking fill round the wall into columns 6 to 9.
    EditorSession s = LoadedSession(10, 8);
    for (int r = 0; r < 8; ++r) s.DeployCells[static_cast<std::size_t>(CellIndex(5, r))] = "0";
    FloodFillTool fill;
    fill.Click(s, CentreOf(0, 0));
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            const char* expected = c == 5 && r < 8 ? "0" : c < 5 && r < 8 ? "1" : "2";
            ASSERT_EQ(s.DeployCells[static_cast<std::size_t>(CellIndex(c, r))], expected) << c << ", " << r;
        }
    const EditStep* step = s.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, "Flood Fill");
    EXPECT_EQ(step->edits.size(), 40u);
}

TEST(FloodFillTool, AClickOutsideTheGridOrWithEditingOffPaintsNothing) {
    EditorSession s = LoadedSession(10, 8);
    FloodFillTool fill;
    fill.Click(s, CentreOf(10, 0));
    s.EditEnabled = false;
    fill.Click(s, CentreOf(0, 0));
    EXPECT_EQ(s.DeployCells, DeployCells(kCellCount, "2"));
    EXPECT_FALSE(s.History.CanUndo());
}

}  // namespace
}  // namespace veldra
