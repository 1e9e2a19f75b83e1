// The brush: drags that paint every cell of the pointer's path from the
// press on, also for a quick flick, and a slow drag as it always painted.
#include <gtest/gtest.h>

#include "ToolSession.h"
#include "session/tools/BrushTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::LoadedSession;
using testing::PaintedCells;
using testing::PressDragRelease;
using Cells = std::vector<std::string>;

TEST(BrushTool, PaintsOnlyWithEditingOnAndACellThatHoldsTheSideStaysOutOfTheStroke) {
    EditorSession s = LoadedSession(5, 5);
    BrushTool brush;
    s.EditEnabled = false;
    PressDragRelease(brush, s, {CentreOf(1, 1), CentreOf(1, 2)});
    EXPECT_EQ(PaintedCells(s), Cells{});
    s.EditEnabled = true;
    brush.Press(s, CentreOf(1, 2));
    brush.Drag(s, PaintPoint{30, 50});
    EXPECT_EQ(PaintedCells(s), Cells{"1,2=1"});
    EXPECT_TRUE(s.Modified()) << "a drag in progress counts";
    brush.Release(s, PaintPoint{30, 50});
    const EditStep* step = s.History.NextUndo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, "Paint");
    // A click on the cell, which holds the side, adds no step.
    brush.Click(s, PaintPoint{30, 50});
    EXPECT_EQ(s.History.NextUndo(), step);
}

TEST(BrushTool, AQuickFlickPaintsEveryCellFromThePressOn) {
    // Pressed on (1, 13), the first pointer event at (6, 13), then (14, 13):
    // the cells between the press and the first event count too.
    EditorSession s = LoadedSession(25, 25);
    BrushTool brush;
    PressDragRelease(brush, s, {CentreOf(1, 13), CentreOf(6, 13), CentreOf(14, 13)});
    Cells row;
    for (int c = 2; c <= 14; ++c) row.push_back(std::to_string(c) + ",13=1");
    EXPECT_EQ(PaintedCells(s), row) << "the pressed cell is left as a press leaves it";
    ASSERT_NE(s.Undo(), nullptr);
    EXPECT_FALSE(s.History.CanUndo()) << "one step";
}

TEST(BrushTool, ASlowDragPaintsAsBefore) {
    struct Case {
        const char* what;
        std::vector<PaintPoint> points;
        Cells painted;
    };
    const Case cases[] = {
        {"first move into the next cell: the pressed cell stays",
         {CentreOf(1, 2), CentreOf(2, 2), CentreOf(3, 2)},
         {"2,2=1", "3,2=1"}},
        {"first move inside the pressed cell",
         {CentreOf(4, 4), PaintPoint{CentreOf(4, 4).X + 1, CentreOf(4, 4).Y}},
         {"4,4=1"}},
        {"first move into the diagonal neighbour: that cell only", {CentreOf(5, 5), CentreOf(6, 6)}, {"6,6=1"}},
    };
    for (const Case& c : cases) {
        EditorSession s = LoadedSession(10, 10);
        BrushTool brush;
        PressDragRelease(brush, s, c.points);
        EXPECT_EQ(PaintedCells(s), c.painted) << c.what;
    }
}

TEST(BrushTool, WithoutAPressADragStartsAtTheCellUnderThePointer) {
    EditorSession s = LoadedSession(10, 10);
    BrushTool brush;
    brush.Drag(s, CentreOf(7, 1));
    brush.Drag(s, CentreOf(7, 3));
    brush.Release(s, CentreOf(7, 3));
    EXPECT_EQ(PaintedCells(s), (Cells{"7,1=1", "7,2=1", "7,3=1"}));
}

}  // namespace
}  // namespace veldra
