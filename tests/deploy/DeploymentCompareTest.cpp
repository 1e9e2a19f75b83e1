// Comparing and merging two or three deployments cell by cell: what diff
// lists and what a merge under version control keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deploy/DeployCells.h"
#include "deploy/DeploymentDiff.h"
#include "deploy/DeploymentMerge.h"

namespace veldra {
namespace {

// One table entry, written as {column, row, value}. The value is a raw byte, so the tables can
// hold cells such as 9, 77 or 200 that carry no side code.
struct Set {
    int column, row;
    std::uint8_t value;
};

// A neutral grid with the cells set.
DeploymentBytes Grid(const std::vector<Set>& sets) {
    // An empty list gives an all-neutral grid, which is how the tables say "no change". If two
    // entries named the same cell, the later one would stay.
    DeploymentBytes cells;
    cells.fill(kNeutral);
    // Going through CellIndex keeps the tables in column and row terms, whatever order the bytes
    // are stored in.
    for (const Set& s : sets) cells[static_cast<std::size_t>(CellIndex(s.column, s.row))] = s.value;
    return cells;
}

// The first argument supplies a and the second b, so a cell set only in the second grid is
// expected as neutral in a and the new value in b.
TEST(DeploymentDiff, ListsEachDifferingCellRowByRowWithBothValues) {
    const struct Case {
        const char* name;
        std::vector<Set> a, b;
        std::vector<CellDifference> expected;
    } cases[] = {
        {"equal", {{3, 4, kGerman}}, {{3, 4, kGerman}}, {}},
        {"one cell", {}, {{0, 0, kRussian}}, {{0, 0, kNeutral, kRussian}}},
        // Row by row from the top, each row from the left, although the
        // battle file stores the grid column by column.
        {"read order",
         {{5, 0, kGerman}, {0, 1, kGerman}, {1, 0, kGerman}},
         {},
         {{1, 0, kGerman, kNeutral}, {5, 0, kGerman, kNeutral}, {0, 1, kGerman, kNeutral}}},
        // Other values and the far corner, outside any map's extent.
        {"other values", {{24, 24, 200}}, {{24, 24, 201}}, {{24, 24, 200, 201}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CellDifference> got = DiffDeployments(Grid(c.a), Grid(c.b));
        // A size mismatch ends the whole test here, before the loop could index past the shorter
        // list.
        ASSERT_EQ(got.size(), c.expected.size());
        // Comparing by index makes the order part of the expectation: cells set as (5,0), (0,1),
        // (1,0) must come back as (1,0), (5,0), (0,1).
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].column, c.expected[i].column) << i;
            EXPECT_EQ(got[i].row, c.expected[i].row) << i;
            EXPECT_EQ(got[i].a, c.expected[i].a) << i;
            EXPECT_EQ(got[i].b, c.expected[i].b) << i;
        }
    }
}

// A side counts as changed where it differs from base. With base German, ours neutral and theirs
// German, only ours changed, so the merged cell is neutral and nothing was taken from theirs.
TEST(DeploymentMerge, TakesOneSidedAndAlikeChangesAndKeepsOursOnConflict) {
    const struct Case {
        const char* name;
        std::vector<Set> base, ours, theirs;
        std::vector<Set> merged;
        std::vector<CellConflict> conflicts;
        // Counts cells changed by theirs alone. A change made alike on both sides adds nothing,
        // nor does a conflict, where ours stays in the merged grid.
        int takenFromTheirs;
    } cases[] = {
        {"nothing changed", {{1, 1, kGerman}}, {{1, 1, kGerman}}, {{1, 1, kGerman}}, {{1, 1, kGerman}}, {}, 0},
        {"ours only", {}, {{2, 3, kGerman}}, {}, {{2, 3, kGerman}}, {}, 0},
        {"theirs only", {}, {}, {{2, 3, kRussian}}, {{2, 3, kRussian}}, {}, 1},
        {"different cells",
         {},
         {{0, 0, kGerman}},
         {{24, 24, kRussian}},
         {{0, 0, kGerman}, {24, 24, kRussian}},
         {},
         1},
        {"alike on both", {}, {{4, 4, 77}}, {{4, 4, 77}}, {{4, 4, 77}}, {}, 0},
        {"a change undone on one side", {{4, 4, kGerman}}, {}, {{4, 4, kGerman}}, {}, {}, 0},
        {"conflict",
         {{6, 2, kGerman}},
         {{6, 2, kRussian}},
         {{6, 2, 9}},
         {{6, 2, kRussian}},
         {{6, 2, kGerman, kRussian, 9}},
         0},
        {"conflicts in read order with a clean cell between",
         {},
         {{3, 1, kGerman}, {1, 5, kGerman}},
         {{3, 1, kRussian}, {1, 5, kRussian}, {2, 2, kGerman}},
         {{3, 1, kGerman}, {1, 5, kGerman}, {2, 2, kGerman}},
         {{3, 1, kNeutral, kGerman, kRussian}, {1, 5, kNeutral, kGerman, kRussian}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeploymentMerge merge = MergeDeployments(Grid(c.base), Grid(c.ours), Grid(c.theirs));
        // The whole grid is compared, so a stray change in a cell the case doesn't name fails as
        // well.
        EXPECT_EQ(merge.cells, Grid(c.merged));
        EXPECT_EQ(merge.takenFromTheirs, c.takenFromTheirs);
        ASSERT_EQ(merge.conflicts.size(), c.conflicts.size());
        // Conflicts are expected row by row: (3,1) precedes (1,5) because row 1 comes before row
        // 5, and the cell taken at (2,2) between them is not listed.
        for (std::size_t i = 0; i < c.conflicts.size(); ++i) {
            const CellConflict& got = merge.conflicts[i];
            const CellConflict& want = c.conflicts[i];
            EXPECT_EQ(got.column, want.column) << i;
            EXPECT_EQ(got.row, want.row) << i;
            EXPECT_EQ(got.base, want.base) << i;
            EXPECT_EQ(got.ours, want.ours) << i;
            EXPECT_EQ(got.theirs, want.theirs) << i;
        }
    }
}

}  // namespace
}  // namespace veldra
