// What the view shows of a cell is the same whether it comes from the
// editor's cell texts or from the battle file's bytes (veldra-cli's render).
#include <gtest/gtest.h>

#include "view/ViewCells.h"

namespace veldra {
namespace {

TEST(ViewCells, BytesAndTheirTextsShowTheSameMarkers) {
    // Every byte value at least twice, in different columns and rows.
    DeploymentBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const ViewCells fromBytes = ViewCellsOf(10, 8, bytes);
    const ViewCells fromTexts = ViewCellsOf(10, 8, BytesToCells(bytes));
    EXPECT_EQ(fromBytes.columns, 10);
    EXPECT_EQ(fromBytes.rows, 8);
    EXPECT_EQ(fromBytes.markers, fromTexts.markers);
    int crosses = 0, stars = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const Marker expected = bytes[i] == 0 ? Marker::Star : bytes[i] == 1 ? Marker::Cross : Marker::None;
        EXPECT_EQ(fromBytes.markers[i], expected) << "byte " << int(bytes[i]);
        crosses += expected == Marker::Cross;
        stars += expected == Marker::Star;
    }
    EXPECT_GT(crosses, 0);
    EXPECT_GT(stars, 0);
}

TEST(ViewCells, TextsShowTheirValuesAndAShortListShowsNothingBeyondIt) {
    // Texts that read as 0 or 1 by the cell list's number rule show a marker.
    const DeployCells entries = {"1", "0", "2", " 1", "$0", "01", "x", "", "-1", "256"};
    const ViewCells cells = ViewCellsOf(25, 25, entries);
    const Marker expected[] = {Marker::Cross, Marker::Star, Marker::None, Marker::Cross, Marker::Star,
                               Marker::Cross, Marker::None, Marker::None, Marker::None,  Marker::None};
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(cells.markers[i], expected[i]) << entries[i];
    for (std::size_t i = entries.size(); i < cells.markers.size(); ++i)
        ASSERT_EQ(cells.markers[i], Marker::None) << i;
}

}  // namespace
}  // namespace veldra
