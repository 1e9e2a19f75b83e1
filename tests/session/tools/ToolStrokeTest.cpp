// The one route of every tool's cells: the painted cells, their counterparts
// under each symmetry, and what is left out.
#include <gtest/gtest.h>

#include <string>

#include "session/tools/ToolStroke.h"

namespace veldra {
namespace {

// The extent's cells as rows of text: 'G' German, 'R' Russian, '.' neutral,
// '7' any other value.
std::vector<std::string> Rows(const DeployCells& cells, GridExtent extent) {
    // The cells are stored column by column, but each string here is one row from left to right,
    // so an expected result reads like the grid itself.
    std::vector<std::string> rows;
    for (int r = 0; r < extent.rows; ++r) {
        std::string row;
        for (int c = 0; c < extent.columns; ++c) {
            const std::string& e = cells[static_cast<std::size_t>(CellIndex(c, r))];
            row += e == "1" ? 'G' : e == "0" ? 'R' : e == "2" ? '.' : '7';
        }
        rows.push_back(row);
    }
    return rows;
}

// PaintCells only returns the edits; the cells change here. A test that paints in several steps
// must apply each step before it asks for the next.
void Apply(DeployCells& cells, const CellEdits& edits) {
    for (const CellEdit& e : edits) cells[static_cast<std::size_t>(CellIndex(e.column, e.row))] = e.after;
}

TEST(Counterpart, MirrorsWithinTheExtentOnEvenAndOddExtents) {
    struct Case {
        Symmetry symmetry;
        int columns, rows;
        GridCell cell, counterpart;
    };
    // Mirroring sends column c to columns - 1 - c, and rows likewise: with 6 columns, 2 goes to 3.
    // The rotation does both, so 2,1 in 6 x 4 goes to 3,2. With 5 columns the middle one, 2, stays
    // where it is.
    const Case cases[] = {
        {Symmetry::MirrorLeftRight, 6, 4, {0, 1}, {5, 1}}, {Symmetry::MirrorLeftRight, 6, 4, {2, 3}, {3, 3}},
        {Symmetry::MirrorLeftRight, 5, 3, {2, 1}, {2, 1}},  // on the axis: itself
        {Symmetry::MirrorTopBottom, 6, 4, {4, 0}, {4, 3}}, {Symmetry::MirrorTopBottom, 5, 3, {4, 1}, {4, 1}},
        {Symmetry::Rotate180, 6, 4, {0, 0}, {5, 3}},       {Symmetry::Rotate180, 6, 4, {2, 1}, {3, 2}},
        {Symmetry::Rotate180, 5, 3, {2, 1}, {2, 1}},  // the centre
        {Symmetry::Rotate180, 5, 3, {2, 0}, {2, 2}},  // on an axis, not the centre
        {Symmetry::Rotate180, 25, 25, {24, 0}, {0, 24}},
    };
    for (const Case& c : cases) {
        const auto counterpart = Counterpart(c.cell, c.symmetry, GridExtent::Of(c.columns, c.rows));
        ASSERT_TRUE(counterpart);
        EXPECT_EQ(*counterpart, c.counterpart)
            << c.cell.column << "," << c.cell.row << " in " << c.columns << "x" << c.rows;
    }
    // Without symmetry there is no counterpart at all, which differs from a cell on the axis,
    // whose counterpart is itself.
    EXPECT_FALSE(Counterpart({1, 1}, Symmetry::None, GridExtent::Of(6, 4)));
}

TEST(OtherSide, SwapsGermanAndRussianAndKeepsNeutral) {
    EXPECT_EQ(OtherSide(kGerman), kRussian);
    EXPECT_EQ(OtherSide(kRussian), kGerman);
    EXPECT_EQ(OtherSide(kNeutral), kNeutral);
}

TEST(PaintCells, SetsThePaintedCellsAndTheirCounterpartsToTheOtherSide) {
    struct Case {
        const char* what;
        Symmetry symmetry;
        int columns, rows;
        std::vector<GridCell> painted;
        int side;
        std::vector<std::string> after;
    };
    // In the stroke across the axis, columns 1, 2 and 3 of 6 are painted and mirror to 4, 3 and 2.
    // Columns 2 and 3 were painted themselves and stay German, so only 4 turns Russian.
    const Case cases[] = {
        {"no symmetry", Symmetry::None, 5, 3, {{0, 0}, {1, 0}}, kGerman, {"GG...", ".....", "....."}},
        {"left-right, even", Symmetry::MirrorLeftRight, 6, 2, {{0, 0}, {1, 1}}, kGerman, {"G....R", ".G..R."}},
        {"left-right, odd, the axis keeps the side",
         Symmetry::MirrorLeftRight,
         5,
         2,
         {{2, 0}, {1, 1}},
         kRussian,
         {"..R..", ".R.G."}},
        {"top-bottom", Symmetry::MirrorTopBottom, 3, 3, {{0, 0}, {1, 1}}, kGerman, {"G..", ".G.", "R.."}},
        {"rotation, odd: the centre keeps the side",
         Symmetry::Rotate180,
         3,
         3,
         {{0, 0}, {1, 1}},
         kRussian,
         {"R..", ".R.", "..G"}},
        {"rotation, even", Symmetry::Rotate180, 4, 2, {{0, 0}, {1, 0}}, kGerman, {"GG..", "..RR"}},
        {"neutral stays neutral", Symmetry::MirrorLeftRight, 4, 1, {{0, 0}}, kNeutral, {"...."}},
        // A stroke across the axis: what the user painted keeps the painted
        // side, the counterparts it did not paint take the other side.
        {"painted cells win over counterparts",
         Symmetry::MirrorLeftRight,
         6,
         1,
         {{1, 0}, {2, 0}, {3, 0}},
         kGerman,
         {".GGGR."}},
        {"cells outside the extent are left alone",
         Symmetry::MirrorLeftRight,
         4,
         2,
         {{4, 0}, {0, 2}, {-1, 0}},
         kGerman,
         {"....", "...."}},
    };
    for (const Case& c : cases) {
        const GridExtent extent = GridExtent::Of(c.columns, c.rows);
        DeployCells cells(kCellCount, "2");
        // On a grid that is neutral already, painting neutral would change nothing and the case
        // would prove nothing. Both the painted cell 0,0 and its counterpart 3,0 therefore start
        // with a side.
        if (c.side == kNeutral) {
            cells[0] = "1";
            cells[CellIndex(3, 0)] = "0";
        }
        // Apply overwrites the cells below, so the texts from before are kept to check what each
        // edit gives as its old value.
        const DeployCells before = cells;
        const CellEdits edits = PaintCells(cells, extent, c.painted, c.side, c.symmetry);
        for (const CellEdit& e : edits)
            EXPECT_EQ(e.before, before[static_cast<std::size_t>(CellIndex(e.column, e.row))]) << c.what;
        Apply(cells, edits);
        EXPECT_EQ(Rows(cells, extent), c.after) << c.what;
        // Rows shows the extent only, so a stray write beyond it needs this second look. An index
        // is column * 25 + row: the cell 4,0, painted in a 4 x 2 extent, is index 100, whose
        // column 4 is not below 4, so it is checked.
        for (int i = 0; i < kCellCount; ++i) {
            if (i % 25 < c.rows && i / 25 < c.columns) continue;
            EXPECT_EQ(cells[static_cast<std::size_t>(i)], "2") << c.what << ": outside the extent";
        }
    }
}

TEST(PaintCells, ADragAcrossTheAxisKeepsWhatItPaintedInEarlierSteps) {
    const GridExtent extent = GridExtent::Of(6, 1);
    // The first step gives ".GGRR.": columns 1 and 2 painted, 4 and 3 their counterparts. The
    // second paints 3 and 4, whose counterparts are 2 and 1. With the shared stroke those count as
    // painted and stay German; with a new one they turn Russian.
    const auto drag = [&](bool oneStroke) {
        DeployCells cells(kCellCount, "2");
        // Lives across both steps, since PaintCells can only spare earlier cells that the stroke
        // passed to it still holds.
        StrokeCells stroke;
        for (const std::vector<GridCell>& step : {std::vector<GridCell>{{1, 0}, {2, 0}}, {{3, 0}, {4, 0}}}) {
            StrokeCells fresh;
            Apply(cells,
                  PaintCells(cells, extent, step, kGerman, Symmetry::MirrorLeftRight, oneStroke ? stroke : fresh));
        }
        return Rows(cells, extent);
    };
    EXPECT_EQ(drag(true), std::vector<std::string>{".GGGG."});
    EXPECT_EQ(drag(false), std::vector<std::string>{".RRGG."}) << "two strokes: the second mirrors over the first";
}

TEST(PaintCells, ListsEachChangedCellOnceAndLeavesOutCellsThatKeepTheirText) {
    // The row starts as "G7.R". Painting columns 0 and 1 German asks for Russian at 3 and 2, but 0
    // and 3 hold their text already, which leaves two edits: column 1 from "7" to "1" and column 2
    // to "0".
    DeployCells cells(kCellCount, "2");
    cells[CellIndex(0, 0)] = "1";
    cells[CellIndex(3, 0)] = "0";
    cells[CellIndex(1, 0)] = "7";
    const GridExtent extent = GridExtent::Of(4, 1);
    // (0, 0) painted twice and already German; (3, 0) its counterpart, already Russian.
    const CellEdits edits =
        PaintCells(cells, extent, {{0, 0}, {1, 0}, {0, 0}}, kGerman, Symmetry::MirrorLeftRight);
    ASSERT_EQ(edits.size(), 2u);
    // The order counts here: the painted cell comes before the counterpart.
    EXPECT_EQ(edits[0].column, 1);
    EXPECT_EQ(edits[0].row, 0);
    EXPECT_EQ(edits[0].before, "7");
    EXPECT_EQ(edits[0].after, "1");
    EXPECT_EQ(edits[1].column, 2);
    EXPECT_EQ(edits[1].after, "0");
    // Without a battle the cell list is empty, so even 0,0, which lies inside the extent, has no
    // entry to read; the answer must be no edits.
    EXPECT_TRUE(PaintCells(DeployCells{}, extent, {{0, 0}}, kGerman, Symmetry::None).empty())
        << "no battle read yet";
}

}  // namespace
}  // namespace veldra
