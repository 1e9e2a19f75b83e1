// The brush's square footprint: the cells that the brush and the line paint
// around each cell of their path, 1, 2, 3 or 5 cells square. An odd size is
// centred on the cell; size 2 reaches one cell right and down from it.
#pragma once

#include <vector>

#include "session/GridCell.h"
#include "session/tools/Tool.h"

namespace veldra {

// The sizes offered, smallest first; 1 paints the cell alone.
constexpr int kBrushSizes[] = {1, 2, 3, 5};

// One of kBrushSizes: the size itself, else 1.
int CheckedBrushSize(int size);
// The next size up (step +1) or down (-1), staying at the ends.
int NextBrushSize(int size, int step);

// The footprint around cell, which may reach past the grid.
CellBox FootprintAt(GridCell cell, int size);

// The cells of every footprint along path, each once, in the order the path
// first reaches them, clipped to the extent.
std::vector<GridCell> FootprintCells(const std::vector<GridCell>& path, int size, GridExtent extent);

}  // namespace veldra
