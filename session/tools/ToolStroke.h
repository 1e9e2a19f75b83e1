// The one route by which every tool changes the cells: the cells a tool
// paints, with their counterparts under the symmetry in force, go into the
// document's open stroke, and the stroke closes into one undo step.
#pragma once

#include <string>
#include <vector>

#include "session/CellEdits.h"
#include "session/GridCell.h"
#include "session/Symmetry.h"
#include "session/tools/ToolContext.h"

namespace veldra {

// The cells that a stroke has painted itself so far, by entry.
using StrokeCells = CellMask;

// Sets the painted cells inside the extent to side and, with symmetry, each
// one's counterpart to the other side. A cell that the stroke paints itself
// keeps the painted side, also when it is the counterpart of another painted
// cell (or its own), in this call or an earlier one of the same stroke:
// stroke gathers the painted cells across the calls of a drag. Each cell
// appears once; cells that already hold their new text are left out. With
// touchable, cells outside it are neither painted nor mirrored onto. The
// cells themselves are not changed.
CellEdits PaintCells(const DeployCells& cells, GridExtent extent, const std::vector<GridCell>& painted, int side,
                     Symmetry symmetry, StrokeCells& stroke, const CellMask* touchable = nullptr);
// The same for a stroke of one call: a rectangle, a flood fill, a click.
CellEdits PaintCells(const DeployCells& cells, GridExtent extent, const std::vector<GridCell>& painted, int side,
                     Symmetry symmetry);

// One tool's stroke in progress.
class ToolStroke {
public:
    // Paints cells with the context's PaintSide and symmetry into its open
    // stroke, named stepName; cells it may not touch are left out.
    void Paint(ToolContext& context, const std::string& stepName, const std::vector<GridCell>& cells);
    // Closes the stroke into one step (none when no cell changed) and starts
    // a fresh one.
    void End(ToolContext& context);

private:
    StrokeCells painted_;
};

// A stroke of one call: Paint, then End.
void PaintStroke(ToolContext& context, const std::string& stepName, const std::vector<GridCell>& cells);

}  // namespace veldra
