/*
 * Builds a deployment from bands along the map's edges. DeployFromEdges tests each cell of the
 * extent against both bands with InEdgeBand and writes the side into a copy, so a shared cell can
 * end the work while the caller's bytes stay as they were. The name functions turn edges into text
 * and back through one table.
 */
#include "session/EdgeZones.h"

namespace veldra {

namespace {

// Indexed by the value of MapEdge, so the order here must follow the enum's.
const char* const kEdgeNames[] = {"west", "east", "north", "south"};

}  // namespace

bool InEdgeBand(EdgeBand band, GridCell cell, GridExtent extent) {
    if (!extent.Contains(cell) || band.depth <= 0) return false;
    switch (band.edge) {
    case MapEdge::West: return cell.column < band.depth;
    // With 20 columns and a depth of 3 this takes columns 17 to 19; a depth above 20 makes the
    // bound negative and takes every column.
    case MapEdge::East: return cell.column >= extent.columns - band.depth;
    case MapEdge::North: return cell.row < band.depth;
    case MapEdge::South: return cell.row >= extent.rows - band.depth;
    }
    return false;
}

std::optional<DeploymentBytes> DeployFromEdges(const DeploymentBytes& cells, GridExtent extent,
                                               std::optional<EdgeBand> german, std::optional<EdgeBand> russian,
                                               GridCell* overlap) {
    DeploymentBytes result = cells;
    for (int row = 0; row < extent.rows; ++row)
        for (int column = 0; column < extent.columns; ++column) {
            const GridCell cell{column, row};
            const bool isGerman = german && InEdgeBand(*german, cell, extent);
            const bool isRussian = russian && InEdgeBand(*russian, cell, extent);
            if (isGerman && isRussian) {
                if (overlap) *overlap = cell;
                return std::nullopt;
            }
            result[static_cast<std::size_t>(EntryOf(cell))] = static_cast<std::uint8_t>(isGerman    ? kGerman
                                                                                        : isRussian ? kRussian
                                                                                                    : kNeutral);
        }
    return result;
}

std::optional<MapEdge> MapEdgeNamed(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kEdgeNames[i]) return static_cast<MapEdge>(i);
    return std::nullopt;
}

const char* MapEdgeName(MapEdge edge) { return kEdgeNames[static_cast<int>(edge)]; }

}  // namespace veldra
