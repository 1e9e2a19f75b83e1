// The one counting rule behind every display of a battle's side counts:
// only cells inside the extent count, each by its value, and the four
// figures add up to the extent.
#include "catalog/CellCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace veldra {
namespace {

struct Paint {
    int column, row;
    std::string value;
};

struct CountCase {
    const char* name;
    int columns, rows;         // the extent as the map gives it
    std::vector<Paint> cells;  // on a grid otherwise neutral
    CellCounts expected;
    const char* text;
};

const CountCase kCases[] = {
    {"all neutral", 10, 8, {}, {0, 0, 80, 0}, "German 0, Russian 0, neutral 80"},
    {"both sides", 3, 2, {{0, 0, "1"}, {2, 1, "0"}, {1, 1, "1"}}, {2, 1, 3, 0}, "German 2, Russian 1, neutral 3"},
    {"other values count apart",
     4,
     4,
     {{0, 0, "3"}, {1, 0, "255"}, {2, 2, "1"}},
     {1, 0, 13, 2},
     "German 1, Russian 0, neutral 13, other 2"},
    {"cells outside the extent are left out",
     2,
     2,
     {{2, 0, "1"}, {0, 2, "0"}, {24, 24, "7"}},
     {0, 0, 4, 0},
     "German 0, Russian 0, neutral 4"},
    {"the extent's last cell counts", 25, 25, {{24, 24, "0"}}, {0, 1, 624, 0}, "German 0, Russian 1, neutral 624"},
    {"an extent past the grid is clamped to it", 40, 30, {}, {0, 0, 625, 0}, "German 0, Russian 0, neutral 625"},
    {"an empty or negative extent counts nothing",
     -3,
     5,
     {{0, 0, "1"}},
     {0, 0, 0, 0},
     "German 0, Russian 0, neutral 0"},
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CellCountsTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(CellCountsTable, BytesAndTextsCountAlikeAndAddUpToTheExtent) {
    const CountCase& c = GetParam();
    DeploymentBytes bytes;
    bytes.fill(kNeutral);
    DeployCells texts(kCellCount, "2");
    for (const Paint& p : c.cells) {
        bytes[static_cast<std::size_t>(CellIndex(p.column, p.row))] =
            static_cast<std::uint8_t>(std::stoi(p.value));
        texts[static_cast<std::size_t>(CellIndex(p.column, p.row))] = p.value;
    }
    const CellCounts fromBytes = CountCells(bytes, c.columns, c.rows);
    EXPECT_EQ(fromBytes, c.expected);
    EXPECT_EQ(CountCells(texts, c.columns, c.rows), c.expected);
    const int columns = std::max(0, std::min(c.columns, kGridSize));
    const int rows = std::max(0, std::min(c.rows, kGridSize));
    EXPECT_EQ(fromBytes.Total(), columns * rows);
    EXPECT_EQ(CountsText(fromBytes), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellCountsTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A cell list read from a damaged file may hold texts that are no number,
// or be short: such cells count as other, never as a side.
TEST(CellCounts, TextsThatAreNoNumberAndAShortListCountAsOther) {
    DeployCells texts(kCellCount, "2");
    texts[static_cast<std::size_t>(CellIndex(0, 0))] = "German";
    texts[static_cast<std::size_t>(CellIndex(1, 0))] = "";
    texts[static_cast<std::size_t>(CellIndex(2, 0))] = "-1";
    texts[static_cast<std::size_t>(CellIndex(3, 0))] = "1";
    EXPECT_EQ(CountCells(texts, 4, 1), (CellCounts{1, 0, 0, 3}));

    const DeployCells shortList(3, "1");  // column 0, rows 0..2 only
    EXPECT_EQ(CountCells(shortList, 2, 3), (CellCounts{3, 0, 0, 3}));
}

}  // namespace
}  // namespace veldra
