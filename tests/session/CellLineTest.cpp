// The cell-walking line that joins two drag positions.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>

#include "session/CellLine.h"

namespace veldra {
namespace {

using Cells = std::vector<GridCell>;

// Writes cells as text such as "(0,0)(1,0)", so that a failed comparison shows both walks in
// order.
std::string Show(const Cells& cells) {
    std::string text;
    for (const GridCell c : cells) text += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ")";
    return text;
}

TEST(CellsOnSegment, WalksTheCellsBetweenTwoPointsInOrder) {
    struct Case {
        const char* what;
        int x0, y0, x1, y1, pitch;
        Cells cells;
    };
    // Results follow from pixel centres. In "shallow" the line runs from (11.5, 11.5) to (77.5,
    // 33.5) and falls one pixel for every three across: it meets y = 22 at x = 43, just before the
    // column line at 44, so (1,1) comes before (2,1).
    const Case cases[] = {
        {"one point", 11, 11, 11, 11, 22, {{0, 0}}},
        {"within one cell", 1, 2, 20, 21, 22, {{0, 0}}},
        {"across", 11, 11, 99, 11, 22, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"backwards", 99, 11, 11, 11, 22, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {"down", 30, 5, 30, 70, 22, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        {"edge pixels", 21, 21, 22, 21, 22, {{0, 0}, {1, 0}}},
        {"shallow", 11, 11, 77, 33, 22, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}},
        {"steep", 11, 11, 33, 77, 22, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}}},
        {"steep backwards", 33, 77, 11, 11, 22, {{1, 3}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}},
        // Through the corner at (22, 22): the cell across the column line.
        {"diagonal through corners", 0, 0, 43, 43, 22, {{0, 0}, {1, 0}, {1, 1}}},
        {"anti-diagonal", 43, 0, 0, 43, 22, {{1, 0}, {0, 0}, {0, 1}}},
        {"leaving the grid", 11, 11, -30, 11, 22, {{0, 0}, {-1, 0}, {-2, 0}}},
        {"outside only", -50, -50, -40, -70, 22, {{-3, -3}, {-2, -3}, {-2, -4}}},
        {"zoomed pitch", 43, 10, 44, 10, 44, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(CellsOnSegment(c.x0, c.y0, c.x1, c.y1, c.pitch)), Show(c.cells)) << c.what;
}

TEST(CellAt, DividesDownwardsAlsoBelowZero) {
    // Plain integer division would round -1 / 22 to 0 and put the pixels left of the grid into
    // column 0; rounding down gives -1, and -23 gives -2.
    const std::pair<int, int> cases[] = {{0, 0}, {21, 0}, {22, 1}, {-1, -1}, {-22, -1}, {-23, -2}};
    for (const auto& [x, column] : cases) EXPECT_EQ(CellAt(x, 5, 22).column, column) << x;
}

// The cells whose inside the segment really passes through, found without
// walking: a cell is missed exactly when the segment's box misses it or its
// four corners lie on one side of the segment's line (separating axes).
std::set<std::pair<int, int>> CrossedCells(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                                           std::int64_t size) {
    std::set<std::pair<int, int>> crossed;
    // Division rounding down, written apart from the code under test: with size 44, -44 gives -1
    // and -45 gives -2.
    const auto cellOf = [size](std::int64_t v) { return v >= 0 ? v / size : -((-v + size - 1) / size); };
    // Only cells within the segment's box are visited, which settles the box half of the test; the
    // corners settle the rest.
    for (std::int64_t c = cellOf(std::min(ax, bx)); c <= cellOf(std::max(ax, bx)); ++c)
        for (std::int64_t r = cellOf(std::min(ay, by)); r <= cellOf(std::max(ay, by)); ++r) {
            int above = 0, below = 0;
            for (const std::int64_t cx : {c * size, (c + 1) * size})
                for (const std::int64_t cy : {r * size, (r + 1) * size}) {
                    // The sign of this cross product tells on which side of the line the corner
                    // lies. Zero means on the line and counts for neither side, so a cell merely
                    // touched at a corner is not crossed.
                    const std::int64_t side = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
                    above += side > 0;
                    below += side < 0;
                }
            // A single point makes every product zero, so the equal coordinates have to let its
            // cell in.
            if ((above && below) || ax == bx || ay == by) crossed.insert({int(c), int(r)});
        }
    return crossed;
}

TEST(CellsOnSegment, AgreesWithTheCellsTheSegmentCrossesOnManySegments) {
    // The fixed seed repeats the same segments from run to run, so a failure can be reproduced.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> coordinate(-80, 640);
    std::uniform_int_distribution<int> corner(-3, 27);
    for (int i = 0; i < 4000; ++i) {
        int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
        if (i % 4 == 0) {  // exact diagonals through grid corners
            // A start of 21, 21 has its centre at (21.5, 21.5); with equal steps in x and y the
            // line then meets (22, 22) exactly, a case that random points would seldom give.
            x0 = corner(random) * 22 - 1;
            y0 = corner(random) * 22 - 1;
            const int length = corner(random) * 22;
            x1 = x0 + length;
            y1 = y0 + (i % 8 == 0 ? length : -length);
        }
        SCOPED_TRACE(std::to_string(x0) + "," + std::to_string(y0) + " -> " + std::to_string(x1) + "," +
                     std::to_string(y1));
        const Cells walk = CellsOnSegment(x0, y0, x1, y1, 22);
        ASSERT_EQ(walk.front(), CellAt(x0, y0, 22));
        ASSERT_EQ(walk.back(), CellAt(x1, y1, 22));
        std::set<std::pair<int, int>> seen;
        for (std::size_t k = 0; k < walk.size(); ++k) {
            // A cell may appear only once in a walk.
            ASSERT_TRUE(seen.insert({walk[k].column, walk[k].row}).second) << "doubled " << Show({walk[k]});
            if (k > 0) {
                // Neighbours must share an edge: a diagonal step would give 2 here, and a repeated
                // cell 0.
                ASSERT_EQ(std::abs(walk[k].column - walk[k - 1].column) + std::abs(walk[k].row - walk[k - 1].row),
                          1)
                    << "gap before " << Show({walk[k]});
            }
        }
        // Doubling turns the pixel centre x + 0.5 into the whole number 2x + 1 and the pitch 22
        // into 44. The ends are then odd and the grid lines even, so no end lies on a grid line
        // and the arithmetic stays exact.
        const auto crossed = CrossedCells(2 * x0 + 1, 2 * y0 + 1, 2 * x1 + 1, 2 * y1 + 1, 44);
        for (const auto& cell : crossed)
            ASSERT_TRUE(seen.count(cell)) << "missed " << cell.first << "," << cell.second;
        // Beyond the crossed cells the walk takes one cell at each corner the
        // segment runs through exactly, and nothing else.
        for (const auto& [c, r] : seen) {
            if (crossed.count({c, r})) continue;
            bool onCorner = false;
            for (const std::int64_t cx : {c * 44, (c + 1) * 44})
                for (const std::int64_t cy : {r * 44, (r + 1) * 44})
                    onCorner |= (2 * (x1 - x0)) * (cy - 2 * y0 - 1) == (2 * (y1 - y0)) * (cx - 2 * x0 - 1);
            ASSERT_TRUE(onCorner) << "extra cell " << c << "," << r << " off any corner";
        }
    }
}

TEST(CellsOnSegment, FarPointsStayBoundedAndExact) {
    const Cells cells = CellsOnSegment(11, 11, 2000000000, 11, 22);
    EXPECT_EQ(cells.front(), (GridCell{0, 0}));
    // Walking the full distance would give some 90 million cells. The expected count is that of a
    // walk ending at coordinate 1 << 22: 4194304 / 22 is 190650, plus one for column 0.
    EXPECT_EQ(cells.size(), static_cast<std::size_t>((1 << 22) / 22 + 1));
}

}  // namespace
}  // namespace veldra
