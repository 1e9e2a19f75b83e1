/*
 * Turns one click into a single stroke over the connected region, which is found in full before
 * any cell is painted.
 */
#include "session/tools/FloodFillTool.h"

#include "session/CellRegion.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

void FloodFillTool::Click(ToolContext& context, PaintPoint point) {
    if (!context.EditingOn()) return;
    const auto entry = context.EntryAt(point);
    if (!entry) return;
    PaintStroke(context, StepName(), FloodRegion(context.Cells(), context.Extent(), CellOfEntry(*entry)));
}

}  // namespace veldra
