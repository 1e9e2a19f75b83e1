// The keyboard's cell cursor: moves within the extent, the edges, a
// stretched rectangle, and painting with the side and symmetry as one step.
#include <gtest/gtest.h>

#include "ToolSession.h"
#include "session/CellCursor.h"

namespace veldra {
namespace {

using testing::LoadedSession;
using testing::PaintedCells;
using Cells = std::vector<std::string>;
using M = CursorMove;

TEST(CellCursor, MovesCellByCellAndToTheEdgesWithinTheExtent) {
    const GridExtent extent = GridExtent::Of(10, 8);
    struct Case {
        std::vector<M> moves;
        GridCell at;
    };
    // End and PageDown go to the last column and row and leave the other coordinate alone: (0, 0),
    // PageDown to (0, 7), Right to (1, 7).
    const Case cases[] = {
        {{M::Down}, {0, 0}},  // the first key puts it on the map's first cell
        {{M::Down, M::Right, M::Right, M::Down}, {2, 1}},
        {{M::Down, M::Left, M::Up}, {0, 0}},  // kept at the edge
        {{M::Down, M::End}, {9, 0}},
        {{M::Down, M::PageDown, M::Right}, {1, 7}},
        {{M::Down, M::End, M::PageDown, M::Right, M::Down}, {9, 7}},
        {{M::Down, M::End, M::PageDown, M::Home, M::PageUp}, {0, 0}},
    };
    for (const Case& c : cases) {
        CellCursor cursor;
        for (const M move : c.moves) cursor.Move(extent, move, false);
        ASSERT_TRUE(cursor.Cell());
        EXPECT_EQ(*cursor.Cell(), c.at) << c.moves.size();
        EXPECT_EQ(*cursor.Frame(), (CellBox{c.at, c.at}));
    }
    CellCursor none;
    // An extent without cells gives the first move nowhere to put the cursor, so it must stay
    // unset rather than take (0, 0).
    none.Move(GridExtent::Of(0, 0), M::Down, false);
    EXPECT_FALSE(none.Cell()) << "no battle, no cursor";
    // Started where the user clicked, when that lies on the map.
    for (const auto& [start, at] :
         {std::pair{GridCell{4, 5}, GridCell{4, 5}}, {GridCell{12, 3}, GridCell{0, 0}}}) {
        CellCursor cursor;
        // The first move places the cursor and does not step: (4, 5) stays (4, 5). Column 12 is
        // outside the 10 columns, so that start gives way to (0, 0).
        cursor.Move(extent, M::Right, false, start);
        EXPECT_EQ(*cursor.Cell(), at);
        cursor.Move(extent, M::Right, false, GridCell{1, 1});
        EXPECT_EQ(*cursor.Cell(), (GridCell{at.column + 1, at.row})) << "the start counts once";
    }
}

TEST(CellCursor, ShiftStretchesARectangleFromWhereItBeganAndEscapeEndsItThenTheCursor) {
    const GridExtent extent = GridExtent::Of(10, 8);
    CellCursor cursor;
    cursor.Move(extent, M::Down, false);
    cursor.Move(extent, M::Right, false);
    cursor.Move(extent, M::Down, false);  // (1, 1)
    // The stretch is anchored at (1, 1), and the moves with Shift carry the other corner to (2,
    // 1), (2, 2) and (2, 3).
    cursor.Move(extent, M::Right, true);
    cursor.Move(extent, M::Down, true);
    cursor.Move(extent, M::Down, true);
    EXPECT_EQ(*cursor.Frame(), (CellBox{{1, 1}, {2, 3}}));
    // Home takes the moving corner to (0, 3), left of the anchor, so the frame has to order its
    // corners: columns 0-1, rows 1-3.
    cursor.Move(extent, M::Home, true);
    EXPECT_EQ(*cursor.Frame(), (CellBox{{0, 1}, {1, 3}})) << "either way from where it began";
    // Escape drops the anchor and keeps the moving corner, so the cursor is left at (0, 3), not
    // (1, 1).
    cursor.Escape();
    EXPECT_FALSE(cursor.Stretched());
    EXPECT_EQ(*cursor.Frame(), (CellBox{{0, 3}, {0, 3}}));
    cursor.Move(extent, M::Right, true);
    cursor.Move(extent, M::Right, false);
    EXPECT_EQ(*cursor.Frame(), (CellBox{{2, 3}, {2, 3}})) << "a move without Shift ends the stretch";
    cursor.Escape();
    EXPECT_FALSE(cursor.Cell());
}

TEST(CellCursor, PaintsItsFrameWithTheSideAndTheSymmetryAsOneStep) {
    EditorSession s = LoadedSession(6, 4);
    s.SetSymmetry(Symmetry::MirrorLeftRight);
    CellCursor cursor;
    const GridExtent extent = s.Extent();
    cursor.Move(extent, M::Down, false);
    // On 6 columns c mirrors to 5 - c. A frame of one cell is recorded as "Paint", the stretched
    // one below as "Rectangle".
    cursor.Paint(s);
    EXPECT_EQ(PaintedCells(s), (Cells{"0,0=1", "5,0=0"}));
    ASSERT_NE(s.Undo(), nullptr);
    EXPECT_EQ(s.History.NextRedo()->name, "Paint");
    // The undo leaves the cursor at (0, 0), so this stretch covers (0, 0) to (1, 1), and its
    // counterparts lie in columns 4-5.
    cursor.Move(extent, M::Right, true);
    cursor.Move(extent, M::Down, true);
    s.CurrentSide = kRussian;
    cursor.Paint(s);
    EXPECT_EQ(PaintedCells(s), (Cells{"0,0=0", "0,1=0", "1,0=0", "1,1=0", "4,0=1", "4,1=1", "5,0=1", "5,1=1"}));
    const EditStep* step = s.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, "Rectangle");
    EXPECT_EQ(PaintedCells(s), Cells{}) << "one step";
    s.EditEnabled = false;
    cursor.Paint(s);
    EXPECT_EQ(PaintedCells(s), Cells{}) << "editing off";
}

}  // namespace
}  // namespace veldra
