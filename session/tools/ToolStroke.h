// The one route by which every tool changes the cells: the cells a tool
// paints, with their counterparts under the symmetry in force, go into the
// document's open stroke, and the stroke closes into one undo step.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "session/CellEdits.h"
#include "session/GridCell.h"
#include "session/Symmetry.h"

namespace veldra {

struct EditorSession;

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

// One tool's stroke in progress.
class ToolStroke {
public:
    // Paints cells with the session's side and symmetry into the session's
    // open stroke, named stepName; cells outside the extent are left out.
    void Paint(EditorSession& session, const std::string& stepName, const std::vector<GridCell>& cells);
    // Closes the stroke into one step (none when no cell changed) and starts
    // a fresh one.
    void End(EditorSession& session);

private:
    StrokeCells painted_;
};

// A stroke of one call: Paint, then End.
void PaintStroke(EditorSession& session, const std::string& stepName, const std::vector<GridCell>& cells);

}  // namespace veldra
