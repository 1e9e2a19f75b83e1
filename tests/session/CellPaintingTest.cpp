// The map view's toolkit-free decisions: which entry a point names and what
// each entry shows.
#include <gtest/gtest.h>

#include "session/CellPainting.h"

namespace veldra {
namespace {

// Builds the smallest session the point lookup needs: a grid size and, unless told otherwise, a
// full list of neutral cells. Passing false leaves the list empty, which stands for the time
// before a battle is read.
EditorSession Session(int columns, int rows, bool cells = true) {
    EditorSession s;
    s.GridColumns = columns;
    s.GridRows = rows;
    s.EditEnabled = true;
    if (cells) s.DeployCells.assign(kCellCount, "2");
    return s;
}

TEST(CellEntryAt, PointsOnTheGridNameTheirEntryAndAllOthersNone) {
    const EditorSession s = Session(10, 8);
    struct Case {
        int x, y;
        std::optional<int> entry;
    };
    // Cells are 22 pixels wide and high, and entries run down the columns, 25 to each: x 219, y
    // 175 is column 9, row 7, so entry 232. The -5 cases matter because -5 / 22 truncates to 0 and
    // would name the first column or row.
    const Case cases[] = {
        {0, 0, 0},     {21, 21, 0},  {22, 0, 25},  {0, 22, 1},     {219, 175, 9 * 25 + 7}, {220, 10, {}},
        {10, 176, {}}, {-5, 10, {}}, {10, -5, {}}, {-22, -22, {}}, {5000, 5, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CellEntryAt(s, c.x, c.y), c.entry) << c.x << ", " << c.y;
    EXPECT_EQ(CellEntryAt(Session(10, 8, false), 5, 5), std::nullopt) << "no battle read yet";
    EXPECT_EQ(CellEntryAt(Session(0, 0), 5, 5), std::nullopt);
    // x is 553 here, column 25, whose entry would be 625, one past the list's end.
    EXPECT_EQ(CellEntryAt(Session(40, 40), 25 * 22 + 3, 3), std::nullopt) << "beyond the 25 columns";
}

TEST(MarkerFor, OnlyZeroAndOneShowAMarker) {
    const std::pair<const char*, Marker> cases[] = {
        {"0", Marker::Star},   {"1", Marker::Cross}, {"2", Marker::None}, {"7", Marker::None},
        {"255", Marker::None}, {"", Marker::None},   {"x", Marker::None}, {"$1", Marker::Cross}};
    for (const auto& [entry, marker] : cases) EXPECT_EQ(MarkerFor(entry), marker) << entry;
}

}  // namespace
}  // namespace veldra
