// What a painting tool does to the cells, as one list of changes per
// stroke: the painted cells and, with symmetry, their counterparts.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/MessageText.h"
#include "session/CellEdits.h"
#include "session/CellLine.h"
#include "session/CellRegion.h"
#include "session/Symmetry.h"

namespace veldra {

enum class PaintTool { Brush, Rectangle, FloodFill };

// The names of the steps that the rectangle and flood fill add to the undo
// history (the brush's are "Paint" steps).
inline const std::string kRectangleStep = QT_TRANSLATE_NOOP("EditStep", "Rectangle");
inline const std::string kFloodFillStep = QT_TRANSLATE_NOOP("EditStep", "Flood Fill");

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

// A brush drag in progress: its last drag position, in view pixels, and the
// cells it has painted.
struct BrushDrag {
    bool started = false;  // a drag position was seen since the press
    int x = 0;
    int y = 0;
    StrokeCells painted;
};

// One drag step of the brush to (x, y): the cells on the straight path from
// the previous drag position, or the cell under the point for the first step
// after a press (the press itself paints nothing, as before).
CellEdits BrushDragStep(const DeployCells& cells, GridExtent extent, BrushDrag& drag, int x, int y,
                        int pitch, int side, Symmetry symmetry);

}  // namespace veldra
