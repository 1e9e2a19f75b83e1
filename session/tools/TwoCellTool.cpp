/*
 * Keeps the two ends of a drag and paints nothing until release; an empty press_ means no drag is
 * running.
 */
#include "session/tools/TwoCellTool.h"

#include "session/CellLine.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

void TwoCellTool::Press(ToolContext& context, PaintPoint point) {
    press_ = PressedCell(context, point);
    if (press_) current_ = *press_;
}

void TwoCellTool::Drag(ToolContext& context, PaintPoint point) {
    if (press_ && context.EditingOn()) current_ = CellAt(point.X, point.Y, kCellPitch);
}

void TwoCellTool::Release(ToolContext& context, PaintPoint point) {
    if (!press_) return;
    const GridCell press = *press_;
    // Cleared before the editing check, so a release with editing off still ends the drag.
    press_.reset();
    if (!context.EditingOn()) return;
    PaintStroke(context, StepName(), CellsBetween(context, press, CellAt(point.X, point.Y, kCellPitch)));
}

}  // namespace veldra
