// What a painting tool does to the cells, as one list of changes per
// stroke: the painted cells and, with symmetry, their counterparts.
#pragma once

#include <bitset>
#include <vector>

#include "session/CellEdits.h"
#include "session/CellLine.h"
#include "session/CellRegion.h"
#include "session/Symmetry.h"

namespace veldra {

enum class PaintTool { Brush, Rectangle, FloodFill };

// The cells that a stroke has painted itself so far, by entry.
using StrokeCells = std::bitset<kCellCount>;

// Sets the painted cells inside the extent to side and, with symmetry, each
// one's counterpart to the other side. A cell that the stroke paints itself
// keeps the painted side, also when it is the counterpart of another painted
// cell (or its own), in this call or an earlier one of the same stroke:
// stroke gathers the painted cells across the calls of a drag. Each cell
// appears once; cells that already hold their new text are left out. The
// cells themselves are not changed.
CellEdits PaintCells(const DeployCells& cells, GridExtent extent,
                     const std::vector<GridCell>& painted, int side, Symmetry symmetry,
                     StrokeCells& stroke);
// The same for a stroke of one call: a rectangle, a flood fill, a click.
CellEdits PaintCells(const DeployCells& cells, GridExtent extent,
                     const std::vector<GridCell>& painted, int side, Symmetry symmetry);

}  // namespace veldra
