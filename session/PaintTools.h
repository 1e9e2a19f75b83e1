// What a painting tool does to the cells, as one list of changes per
// stroke: the painted cells and, with symmetry, their counterparts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/CellLine.h"
#include "session/CellRegion.h"
#include "session/Symmetry.h"

namespace veldra {

enum class PaintTool { Brush, Rectangle, FloodFill };

// One cell's change: its entry, the text it held and the text it takes.
struct CellEdit {
    int entry = 0;
    std::string before;
    std::string after;
};
using CellEdits = std::vector<CellEdit>;

// Sets the painted cells inside the extent to side and, with symmetry, each
// one's counterpart to the other side. A cell that is painted itself keeps
// the painted side, also when it is another painted cell's counterpart (or
// its own). Each cell appears once; cells that already hold their new text
// are left out. The cells themselves are not changed.
CellEdits PaintCells(const DeployCells& cells, GridExtent extent,
                     const std::vector<GridCell>& painted, int side, Symmetry symmetry);

// Carries the changes out on the cell list.
void ApplyEdits(DeployCells& cells, const CellEdits& edits);

}  // namespace veldra
