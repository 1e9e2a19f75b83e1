// Fairness under a symmetry: a cell is fair when its counterpart holds the
// other side; a cell that is its own counterpart is fair when neutral.
#include <gtest/gtest.h>

#include <vector>

#include "session/Fairness.h"

namespace veldra {
namespace {

struct Set {
    int column, row;
    std::uint8_t value;
};

DeploymentBytes Grid(const std::vector<Set>& sets) {
    DeploymentBytes cells;
    cells.fill(kNeutral);
    for (const Set& s : sets) cells[static_cast<std::size_t>(CellIndex(s.column, s.row))] = s.value;
    return cells;
}

TEST(Fairness, UnfairCellsAreListedWithTheirCounterparts) {
    const struct Case {
        const char* name;
        Symmetry symmetry;
        GridExtent extent;
        std::vector<Set> cells;
        std::vector<GridCell> unfair;  // in the order listed
    } cases[] = {
        {"all neutral", Symmetry::MirrorLeftRight, {10, 8}, {}, {}},
        {"mirrored sides", Symmetry::MirrorLeftRight, {10, 8}, {{0, 3, kGerman}, {9, 3, kRussian}}, {}},
        {"a side against neutral: both cells",
         Symmetry::MirrorLeftRight,
         {10, 8},
         {{1, 2, kGerman}},
         {{1, 2}, {8, 2}}},
        {"the same side on both",
         Symmetry::MirrorTopBottom,
         {10, 8},
         {{4, 0, kRussian}, {4, 7, kRussian}},
         {{4, 0}, {4, 7}}},
        {"rotated",
         Symmetry::Rotate180,
         {10, 8},
         {{0, 0, kGerman}, {9, 7, kRussian}, {2, 1, kGerman}},
         {{2, 1}, {7, 6}}},
        // On an odd extent the middle column mirrors itself: fair only when neutral.
        {"own counterpart", Symmetry::MirrorLeftRight, {9, 3}, {{4, 1, kGerman}, {4, 2, kNeutral}}, {{4, 1}}},
        {"the centre of a half turn", Symmetry::Rotate180, {5, 5}, {{2, 2, kRussian}}, {{2, 2}}},
        // A value that names no side is never fair, nor is what faces it.
        {"other values", Symmetry::MirrorLeftRight, {10, 8}, {{0, 0, 7}, {9, 0, 7}}, {{0, 0}, {9, 0}}},
        // The extent decides the mirror and the cells counted: outside it nothing is unfair.
        {"outside the extent", Symmetry::MirrorLeftRight, {10, 8}, {{12, 3, kGerman}, {3, 20, kGerman}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeploymentBytes cells = Grid(c.cells);
        const std::vector<UnfairCell> got = UnfairCells(cells, c.symmetry, c.extent);
        ASSERT_EQ(got.size(), c.unfair.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].cell, c.unfair[i]) << i;
            const GridCell mirror = *Counterpart(got[i].cell, c.symmetry, c.extent);
            EXPECT_EQ(got[i].counterpart, mirror) << i;
            EXPECT_EQ(got[i].value, cells[static_cast<std::size_t>(EntryOf(got[i].cell))]) << i;
            EXPECT_EQ(got[i].counterpartValue, cells[static_cast<std::size_t>(EntryOf(mirror))]) << i;
            EXPECT_FALSE(IsFairCell(cells, got[i].cell, c.symmetry, c.extent)) << i;
        }
    }
}

TEST(Fairness, WithoutASymmetryEveryCellIsFair) {
    EXPECT_TRUE(UnfairCells(Grid({{0, 0, kGerman}}), Symmetry::None, {10, 10}).empty());
}

TEST(Fairness, SymmetriesGoByTheirCommandLineNames) {
    for (const Symmetry s : {Symmetry::MirrorLeftRight, Symmetry::MirrorTopBottom, Symmetry::Rotate180})
        EXPECT_EQ(SymmetryNamed(SymmetryName(s)), s);
    EXPECT_EQ(SymmetryNamed("mirror-lr"), Symmetry::MirrorLeftRight);
    EXPECT_FALSE(SymmetryNamed("none").has_value());
    EXPECT_FALSE(SymmetryNamed("Mirror-LR").has_value());
}

}  // namespace
}  // namespace veldra
