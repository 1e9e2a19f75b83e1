// Zones from the edges of the map: for each side a band of a given depth
// along one edge of the map's extent, every other cell of the extent
// neutral. Cells outside the extent keep their values, as painting leaves
// them.
#pragma once

#include <optional>
#include <string>

#include "deploy/DeploymentText.h"
#include "session/GridCell.h"

namespace veldra {

enum class MapEdge { West, East, North, South };

struct EdgeBand {
    MapEdge edge = MapEdge::West;
    int depth = 0;  // in cells; a band never reaches past the extent
};

// Whether cell lies in band within extent.
bool InEdgeBand(EdgeBand band, GridCell cell, GridExtent extent);

// The deployment with the German and Russian bands (either may be absent)
// written into the extent. Nothing when the bands share a cell, with
// *overlap (when given) the first shared cell, row by row from the top.
std::optional<DeploymentBytes> DeployFromEdges(const DeploymentBytes& cells, GridExtent extent,
                                               std::optional<EdgeBand> german, std::optional<EdgeBand> russian,
                                               GridCell* overlap = nullptr);

// The edges by name: "west", "east", "north", "south".
std::optional<MapEdge> MapEdgeNamed(const std::string& name);
const char* MapEdgeName(MapEdge edge);

}  // namespace veldra
