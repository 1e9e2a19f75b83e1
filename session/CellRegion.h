// The cells that the rectangle and flood fill tools cover.
#pragma once

#include <vector>

#include "session/GridCell.h"

namespace veldra {

// Every cell of the rectangle with corners a and b (either may be the
// top-left one), clipped to the extent; column by column. Empty when the
// rectangle lies wholly outside.
std::vector<GridCell> CellsInRectangle(GridCell a, GridCell b, GridExtent extent);

// What a cell holds as far as flood fill is concerned: one of the three
// sides, or None for every other value (other numbers, texts that are no
// number, an empty entry).
enum class CellKind { Russian, German, Neutral, None };
CellKind KindOf(const std::string& entry);

// The 4-connected region of cells inside the extent that are of the same
// kind as start, start included; cells meeting only at a corner are not
// connected. Empty when start lies outside the extent or the list has no
// entries.
std::vector<GridCell> FloodRegion(const DeployCells& cells, GridExtent extent, GridCell start);

}  // namespace veldra
