// The right button erases with the painting tools (neutral, with the same
// preview, symmetry and undo as the left), and either button cancels the
// other's gesture; with the select tools the right button only cancels.
#include <gtest/gtest.h>

#include <memory>

#include "ToolSession.h"
#include "session/PointerButtons.h"
#include "session/tools/BrushTool.h"
#include "session/tools/FloodFillTool.h"
#include "session/tools/LineTool.h"
#include "session/tools/RectSelectTool.h"
#include "session/tools/RectangleTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::PaintedCells;
using Cells = std::vector<std::string>;

// A session of columns x rows German cells with the tools added and the
// one named in force.
EditorSession GermanSession(int columns, int rows, const char* tool) {
    EditorSession s = testing::LoadedSession(columns, rows);
    s.DeployCells.assign(kCellCount, "1");
    s.AddTool(std::make_unique<BrushTool>());
    s.AddTool(std::make_unique<LineTool>());
    s.AddTool(std::make_unique<RectangleTool>());
    s.AddTool(std::make_unique<FloodFillTool>());
    s.AddTool(std::make_unique<RectSelectTool>());
    s.SetTool(tool);
    return s;
}

// The cells of the first 5 x 5 that are neutral, as "column,row" texts.
Cells NeutralCells(const EditorSession& s) {
    Cells out;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            if (s.DeployCells[static_cast<std::size_t>(CellIndex(column, row))] == "2")
                out.push_back(std::to_string(column) + "," + std::to_string(row));
    return out;
}

// What the window passes on for one button: the press at the first point,
// drags through the others, the release at the last and its click.
void Gesture(PointerButtons& buttons, EditorSession& s, PointerButton button,
             const std::vector<PaintPoint>& points) {
    buttons.Press(s, button, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) buttons.Drag(s, points[i]);
    buttons.Release(s, button, points.back());
    buttons.Click(s, button, points.back());
}

TEST(PointerButtons, TheRightButtonPaintsNeutralWithEachPaintingToolAsOneStep) {
    struct Case {
        const char* tool;
        std::vector<PaintPoint> points;
        Cells neutral;
    };
    const Case cases[] = {
        {"brush", {CentreOf(0, 0), CentreOf(1, 0), CentreOf(2, 0)}, {"1,0", "2,0"}},
        {"brush", {CentreOf(3, 3)}, {"3,3"}},  // a click
        {"line", {CentreOf(0, 1), CentreOf(2, 1), CentreOf(2, 1)}, {"0,1", "1,1", "2,1"}},
        {"rectangle", {CentreOf(1, 1), CentreOf(2, 2)}, {"1,1", "2,1", "1,2", "2,2"}},
        // The whole German region, which is the 5 x 5 map.
        {"flood-fill", {CentreOf(4, 4)}, {}},
    };
    for (const Case& c : cases) {
        EditorSession s = GermanSession(5, 5, c.tool);
        PointerButtons buttons;
        Gesture(buttons, s, PointerButton::Right, c.points);
        Cells expected = c.neutral;
        if (expected.empty())
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 5; ++column)
                    expected.push_back(std::to_string(column) + "," + std::to_string(row));
        EXPECT_EQ(NeutralCells(s), expected) << c.tool;
        EXPECT_EQ(s.CurrentSide, kGerman) << c.tool << ": the side in force stays";
        ASSERT_NE(s.Undo(), nullptr) << c.tool;
        EXPECT_EQ(NeutralCells(s), Cells{}) << c.tool << ": one undo step takes it all back";
        EXPECT_FALSE(s.History.CanUndo()) << c.tool;
    }
}

TEST(PointerButtons, TheRightButtonsStrokeKeepsToTheSymmetryAndShowsTheSamePreview) {
    EditorSession s = GermanSession(5, 5, "rectangle");
    s.SetSymmetry(Symmetry::MirrorLeftRight);
    PointerButtons buttons;
    buttons.Press(s, PointerButton::Right, CentreOf(0, 0));
    buttons.Drag(s, CentreOf(1, 0));
    const ToolPreview preview = s.CurrentTool()->Preview(s);
    EXPECT_EQ(preview, (ToolPreview{CellBox{{0, 0}, {1, 0}}, CellBox{{3, 0}, {4, 0}}}));
    buttons.Release(s, PointerButton::Right, CentreOf(1, 0));
    EXPECT_EQ(NeutralCells(s), (Cells{"0,0", "1,0", "3,0", "4,0"}));
    // The left button goes on painting the side in force.
    Gesture(buttons, s, PointerButton::Left, {CentreOf(0, 0), CentreOf(0, 0)});
    EXPECT_EQ(s.DeployCells[0], "1");
    EXPECT_EQ(s.DeployCells[static_cast<std::size_t>(CellIndex(4, 0))], "0") << "its counterpart the other side";
}

TEST(PointerButtons, TheOtherButtonCancelsTheGestureInProgress) {
    struct Case {
        const char* tool;
        PointerButton working;
        Cells neutralAfter;  // with the working button's cells painted neutral
    };
    const Case cases[] = {
        {"rectangle", PointerButton::Right, {}},
        {"line", PointerButton::Right, {}},
        // The brush has painted its first cells before the cancel; they stay as one step.
        {"brush", PointerButton::Right, {"1,2"}},
    };
    for (const Case& c : cases) {
        EditorSession s = GermanSession(5, 5, c.tool);
        PointerButtons buttons;
        const PointerButton other = c.working == PointerButton::Left ? PointerButton::Right : PointerButton::Left;
        buttons.Press(s, c.working, CentreOf(0, 2));
        buttons.Drag(s, CentreOf(1, 2));
        buttons.Press(s, other, CentreOf(1, 2));
        EXPECT_TRUE(s.CurrentTool()->Preview(s).empty()) << c.tool;
        buttons.Release(s, other, CentreOf(1, 2));
        buttons.Click(s, other, CentreOf(1, 2));
        buttons.Drag(s, CentreOf(4, 2));
        buttons.Release(s, c.working, CentreOf(4, 2));
        buttons.Click(s, c.working, CentreOf(4, 2));
        EXPECT_EQ(NeutralCells(s), c.neutralAfter) << c.tool;
        EXPECT_FALSE(buttons.Working()) << c.tool;
        // Afterwards each button works again.
        Gesture(buttons, s, other, {CentreOf(4, 4)});
        EXPECT_EQ(s.DeployCells[static_cast<std::size_t>(CellIndex(4, 4))],
                  other == PointerButton::Left ? "1" : "2")
            << c.tool;
    }
}

TEST(PointerButtons, ALeftDragIsCancelledByTheRightButtonWhoseClickPaintsNothing) {
    for (const char* tool : {"brush", "line", "rectangle"}) {
        EditorSession s = testing::LoadedSession(5, 5);  // neutral cells, German in force
        s.AddTool(std::make_unique<BrushTool>());
        s.AddTool(std::make_unique<LineTool>());
        s.AddTool(std::make_unique<RectangleTool>());
        s.SetTool(tool);
        PointerButtons buttons;
        buttons.Press(s, PointerButton::Left, CentreOf(0, 0));
        buttons.Drag(s, CentreOf(0, 1));
        const Cells before = PaintedCells(s);
        buttons.Press(s, PointerButton::Right, CentreOf(0, 1));
        buttons.Release(s, PointerButton::Right, CentreOf(0, 1));
        buttons.Click(s, PointerButton::Right, CentreOf(0, 1));
        buttons.Drag(s, CentreOf(3, 3));
        buttons.Release(s, PointerButton::Left, CentreOf(3, 3));
        buttons.Click(s, PointerButton::Left, CentreOf(3, 3));
        EXPECT_EQ(PaintedCells(s), before) << tool << ": nothing more, nothing erased";
    }
}

TEST(PointerButtons, WithASelectToolTheRightButtonOnlyCancels) {
    EditorSession s = GermanSession(5, 5, "rectangle-select");
    ASSERT_EQ(s.CurrentTool()->Name(), "rectangle-select");
    PointerButtons buttons;
    buttons.Press(s, PointerButton::Left, CentreOf(0, 0));
    buttons.Drag(s, CentreOf(2, 2));
    ASSERT_FALSE(s.CurrentTool()->Preview(s).empty());
    buttons.Press(s, PointerButton::Right, CentreOf(2, 2));
    EXPECT_TRUE(s.CurrentTool()->Preview(s).empty());
    buttons.Release(s, PointerButton::Right, CentreOf(2, 2));
    buttons.Release(s, PointerButton::Left, CentreOf(2, 2));
    EXPECT_TRUE(s.Selection.Empty());
    Gesture(buttons, s, PointerButton::Right, {CentreOf(1, 1), CentreOf(3, 3)});
    EXPECT_TRUE(s.Selection.Empty());
    EXPECT_EQ(NeutralCells(s), Cells{});
}

}  // namespace
}  // namespace veldra
