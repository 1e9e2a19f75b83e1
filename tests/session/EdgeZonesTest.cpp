// Zones from the edges of the map's extent: bands for the sides, the rest
// of the extent neutral, the cells outside it kept.
#include <gtest/gtest.h>

#include <string>

#include "session/EdgeZones.h"

namespace veldra {
namespace {

// The extent's rows as letters: G, R, . and o for any other value.
std::string Picture(const DeploymentBytes& cells, GridExtent extent) {
    std::string out;
    for (int row = 0; row < extent.rows; ++row) {
        for (int column = 0; column < extent.columns; ++column) {
            const int v = cells[static_cast<std::size_t>(CellIndex(column, row))];
            out += v == kGerman ? 'G' : v == kRussian ? 'R' : v == kNeutral ? '.' : 'o';
        }
        out += '\n';
    }
    return out;
}

TEST(EdgeZones, BandsAreWrittenAlongTheirEdgesAndTheRestIsNeutral) {
    DeploymentBytes start;
    start.fill(9);  // every cell some other value, so that each write shows
    const struct Case {
        const char* name;
        std::optional<EdgeBand> german, russian;
        const char* picture;
    } cases[] = {
        {"west and east", EdgeBand{MapEdge::West, 1}, EdgeBand{MapEdge::East, 2}, "G.RR\nG.RR\nG.RR\n"},
        {"north and south", EdgeBand{MapEdge::North, 1}, EdgeBand{MapEdge::South, 1}, "GGGG\n....\nRRRR\n"},
        {"one side only", std::nullopt, EdgeBand{MapEdge::South, 2}, "....\nRRRR\nRRRR\n"},
        {"a band deeper than the extent", EdgeBand{MapEdge::West, 30}, std::nullopt, "GGGG\nGGGG\nGGGG\n"},
        {"a band of no depth", EdgeBand{MapEdge::West, 1}, EdgeBand{MapEdge::North, 0}, "G...\nG...\nG...\n"},
    };
    const GridExtent extent{4, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DeploymentBytes> got = DeployFromEdges(start, extent, c.german, c.russian);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(Picture(*got, extent), c.picture);
        // Outside the extent every cell keeps its value.
        EXPECT_EQ((*got)[static_cast<std::size_t>(CellIndex(4, 0))], 9);
        EXPECT_EQ((*got)[static_cast<std::size_t>(CellIndex(0, 3))], 9);
    }
}

TEST(EdgeZones, OverlappingBandsAreRefusedNamingTheFirstSharedCell) {
    DeploymentBytes start;
    start.fill(kNeutral);
    GridCell overlap{-1, -1};
    EXPECT_FALSE(DeployFromEdges(start, {6, 5}, EdgeBand{MapEdge::West, 4}, EdgeBand{MapEdge::East, 3}, &overlap));
    EXPECT_EQ(overlap, (GridCell{3, 0}));
    EXPECT_FALSE(
        DeployFromEdges(start, {6, 5}, EdgeBand{MapEdge::North, 2}, EdgeBand{MapEdge::East, 1}, &overlap));
    EXPECT_EQ(overlap, (GridCell{5, 0}));
}

TEST(EdgeZones, EdgesGoByTheirNames) {
    for (const MapEdge e : {MapEdge::West, MapEdge::East, MapEdge::North, MapEdge::South})
        EXPECT_EQ(MapEdgeNamed(MapEdgeName(e)), e);
    EXPECT_FALSE(MapEdgeNamed("up").has_value());
}

}  // namespace
}  // namespace veldra
