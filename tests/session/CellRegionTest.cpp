// The rectangle tool's cells and flood fill's regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "session/CellRegion.h"

namespace veldra {
namespace {

// A cell list drawn as rows of text, one character per cell: 'G' German,
// 'R' Russian, '.' neutral, '7' the value 7, 'x' a text that is no number,
// ' ' an empty entry. Cells not drawn are neutral.
DeployCells Draw(std::initializer_list<const char*> rows) {
    // The list gets its full length whatever is drawn, so a short picture still makes a complete
    // battle.
    DeployCells cells(kCellCount, "2");
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c]; ++c) {
            const char code = row[c];
            // CellIndex takes the column first, while the picture is read row by row, hence (c, r)
            // and not (r, c).
            cells[static_cast<std::size_t>(CellIndex(c, r))] = code == 'G'   ? "1"
                                                               : code == 'R' ? "0"
                                                               : code == '7' ? "7"
                                                               : code == 'x' ? "x"
                                                               : code == ' ' ? ""
                                                                             : "2";
        }
        ++r;
    }
    return cells;
}

// A region drawn back as rows: '#' for its cells, '-' elsewhere.
std::vector<std::string> Picture(const std::vector<GridCell>& cells, int columns, int rows) {
    // The picture starts blank and each cell marks one character. A cell listed twice or lying
    // beyond the picture leaves no trace in it, so tests that care about either must also look at
    // the list's size.
    std::vector<std::string> picture(static_cast<std::size_t>(rows),
                                     std::string(static_cast<std::size_t>(columns), '-'));
    for (const GridCell c : cells)
        if (c.column < columns && c.row < rows)
            picture[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = '#';
    return picture;
}

TEST(CellsInRectangle, CoversTheCellsBetweenTheCornersInEveryDirectionClippedToTheExtent) {
    const GridExtent extent = GridExtent::Of(6, 4);
    struct Case {
        const char* what;
        GridCell press, release;
        std::vector<std::string> picture;
    };
    // The corners {1, 1} and {3, 2} both belong to the rectangle: columns 1 to 3 and rows 1 to 2,
    // six cells. The first four cases name the same block by different pairs of corners.
    const std::vector<std::string> block = {"------", "-###--", "-###--", "------"};
    // Clipping cuts the rectangle and does not move it. Pressed at {4, 2} and released at {40,
    // -9}, it spans columns 4 to 40 and rows -9 to 2, of which columns 4 to 5 and rows 0 to 2
    // remain. A rectangle with no column inside the extent gives an empty list.
    const Case cases[] = {
        {"down right", {1, 1}, {3, 2}, block},
        {"up left", {3, 2}, {1, 1}, block},
        {"down left", {3, 1}, {1, 2}, block},
        {"up right", {1, 2}, {3, 1}, block},
        {"one cell", {4, 0}, {4, 0}, {"----#-", "------", "------", "------"}},
        {"released beyond the extent", {4, 2}, {40, -9}, {"----##", "----##", "----##", "------"}},
        {"released below zero", {1, 1}, {-3, -3}, {"##----", "##----", "------", "------"}},
        {"wholly outside", {7, 0}, {9, 3}, {"------", "------", "------", "------"}},
    };
    for (const Case& c : cases) {
        const auto cells = CellsInRectangle(c.press, c.release, extent);
        EXPECT_EQ(Picture(cells, 6, 4), c.picture) << c.what;
        // Counting the expected marks catches what the picture hides: a cell returned twice, or
        // one outside the 6 x 4 extent.
        std::size_t marked = 0;
        for (const std::string& row : c.picture)
            marked += static_cast<std::size_t>(std::count(row.begin(), row.end(), '#'));
        EXPECT_EQ(cells.size(), marked) << c.what << ": each cell once";
    }
    EXPECT_TRUE(CellsInRectangle({0, 0}, {3, 3}, GridExtent::Of(0, 0)).empty());
    // An extent asked for as 40 x 40 is still held to the entries that exist, 25 * 25 = 625, so no
    // returned cell can index past the list.
    EXPECT_EQ(CellsInRectangle({0, 0}, {99, 99}, GridExtent::Of(40, 40)).size(), 625u)
        << "never beyond the 25 x 25 entries";
}

TEST(KindOf, SidesAreKindsAndAllOtherValuesOneKind) {
    // Unreadable text, an empty entry and numbers that name no side share the kind None. Flood
    // fill compares kinds and not texts, so it treats such cells as alike even where their texts
    // differ. "$2" reads as the number 2.
    const std::pair<const char*, CellKind> cases[] = {
        {"0", CellKind::Russian},  {"1", CellKind::German}, {"2", CellKind::Neutral},
        {"$2", CellKind::Neutral}, {"7", CellKind::None},   {"255", CellKind::None},
        {"x", CellKind::None},     {"", CellKind::None},    {"-1", CellKind::None}};
    for (const auto& [entry, kind] : cases) EXPECT_EQ(KindOf(entry), kind) << entry;
}

TEST(FloodRegion, FillsTheFourConnectedCellsOfTheClickedKindWithinTheExtent) {
    struct Case {
        const char* what;
        DeployCells cells;
        GridCell start;
        std::vector<std::string> region;  // over the 7 x 5 extent
    };
    // Each region is reached by steps up, down, left or right between cells of one kind. In the
    // ring case a start at {0, 0} takes only the German ring, while {1, 1} takes the eight neutral
    // cells around the Russian one. The mixed row "7x 7" joins into four cells because 7, x and
    // the empty entry are all None, but the German cell at {1, 1} stops the fill.
    const Case cases[] = {
        {"ring around a hole",
         Draw({"GGGGG..", "G...G..", "G.R.G..", "G...G..", "GGGGG.."}),
         {0, 0},
         {"#####--", "#---#--", "#---#--", "#---#--", "#####--"}},
        {"inside the ring, around the hole",
         Draw({"GGGGG..", "G...G..", "G.R.G..", "G...G..", "GGGGG.."}),
         {1, 1},
         {"-------", "-###---", "-#-#---", "-###---", "-------"}},
        {"diagonals do not connect",
         Draw({"G......", ".G.....", "..G....", ".......", "......."}),
         {1, 1},
         {"-------", "-#-----", "-------", "-------", "-------"}},
        {"other values are one kind, sides are not",
         Draw({"7x 7...", "7G.....", "77.....", ".......", "......."}),
         {0, 0},
         {"####---", "#------", "##-----", "-------", "-------"}},
        {"neutral stops at other values",
         Draw({"7x 7...", "7G.....", "77.....", ".......", "......."}),
         {4, 0},
         {"----###", "--#####", "--#####", "#######", "#######"}},
        {"everything of one kind", Draw({}), {6, 4}, {"#######", "#######", "#######", "#######", "#######"}},
    };
    for (const Case& c : cases) {
        const auto region = FloodRegion(c.cells, GridExtent::Of(7, 5), c.start);
        EXPECT_EQ(Picture(region, 7, 5), c.region) << c.what;
        // The clicked cell comes first in the region. Every case starts inside the extent, so the
        // region holds at least that cell and front() is valid.
        EXPECT_EQ(region.front(), c.start) << c.what;
    }
}

TEST(FloodRegion, NeverLeavesTheExtentNorStartsOutsideIt) {
    // With all 625 entries German, no change of kind can stop the fill, so the extent alone must:
    // 3 x 2 gives 6 cells.
    const DeployCells cells(kCellCount, "1");
    EXPECT_EQ(FloodRegion(cells, GridExtent::Of(3, 2), {2, 1}).size(), 6u) << "same kind beyond the extent stays";
    // Column 3 is the first one outside a width of 3. The cell has an entry of the same kind, yet
    // a start there gives an empty region.
    EXPECT_TRUE(FloodRegion(cells, GridExtent::Of(3, 2), {3, 0}).empty());
    EXPECT_TRUE(FloodRegion(cells, GridExtent::Of(3, 2), {-1, 0}).empty());
    EXPECT_TRUE(FloodRegion(DeployCells{}, GridExtent::Of(3, 2), {0, 0}).empty()) << "no battle read yet";
    EXPECT_EQ(FloodRegion(cells, GridExtent::Of(25, 25), {12, 12}).size(), 625u);
}

}  // namespace
}  // namespace veldra
