// What the map view shows of a battle's cells: the grid's extent and every
// cell's marker, made from the cell list's texts or from the battle file's
// bytes. The painting reads nothing else of a battle.
#pragma once

#include <array>

#include "deploy/DeployCells.h"
#include "deploy/DeploymentText.h"
#include "session/CellPainting.h"

namespace veldra {

// Every entry's marker, in the cell list's order: cell (column, row) is
// entry column * 25 + row.
using CellMarkers = std::array<Marker, kCellCount>;

struct ViewCells {
    int columns = 0;  // the grid's extent, in cells
    int rows = 0;
    CellMarkers markers{};  // Marker::None where nothing shows
};

// From the cell list's texts; entries the list lacks (before any battle was
// read) show nothing.
ViewCells ViewCellsOf(int columns, int rows, const DeployCells& entries);
// From the battle file's deployment bytes.
ViewCells ViewCellsOf(int columns, int rows, const DeploymentBytes& bytes);

}  // namespace veldra
