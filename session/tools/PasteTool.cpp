/*
 * Keeps floating cells with the pointer: hover, press, drag and click all go through Follow, which
 * does nothing when no cells float.
 */
#include "session/tools/PasteTool.h"

#include "session/CellLine.h"

namespace veldra {

namespace {

void Follow(ToolContext& context, PaintPoint point) {
    if (context.Floats()) context.FollowPointer(CellAt(point.X, point.Y, kCellPitch));
}

}  // namespace

void PasteTool::Hover(ToolContext& context, PaintPoint point) { Follow(context, point); }

void PasteTool::Press(ToolContext& context, PaintPoint point) { Follow(context, point); }

void PasteTool::Drag(ToolContext& context, PaintPoint point) { Follow(context, point); }

void PasteTool::Click(ToolContext& context, PaintPoint point) {
    if (!context.Floats()) return;
    // Moves the cells to the click's own position first, so placing does not depend on an earlier
    // hover or drag.
    Follow(context, point);
    context.PlaceFloating();
}

}  // namespace veldra
