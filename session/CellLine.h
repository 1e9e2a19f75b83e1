// The cells that a straight pointer path crosses: what a drag paints between
// two successive pointer positions.
#pragma once

#include <vector>

#include "session/GridCell.h"

namespace veldra {

// Every cell of pitch x pitch pixels that the segment from pixel (x0, y0) to
// pixel (x1, y1) passes through, in order from the first point's cell to the
// second's. Pixels are taken at their centres, so a cell counts once the
// segment enters it. Successive cells share an edge: where the segment runs
// exactly through a grid corner, the cell beside it across the column line is
// taken, so that no diagonal step leaves a gap. Cells outside any grid are
// included (columns and rows may be negative); the caller keeps to its extent.
std::vector<GridCell> CellsOnSegment(int x0, int y0, int x1, int y1, int pitch);

// The cell under pixel (x, y), also for negative coordinates.
GridCell CellAt(int x, int y, int pitch);

}  // namespace veldra
