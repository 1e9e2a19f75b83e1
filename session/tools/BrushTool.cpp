#include "session/tools/BrushTool.h"

#include <cstdint>
#include <cstdlib>

#include "deploy/TextNumber.h"
#include "session/CellLine.h"
#include "session/tools/BrushFootprint.h"

namespace veldra {

void BrushTool::Press(ToolContext& context, PaintPoint point) {
    stroke_.End(context);
    pressed_ = true;
    dragging_ = false;
    cancelled_ = false;
    last_ = point;
}

void BrushTool::Drag(ToolContext& context, PaintPoint point) {
    if (!context.EditingOn() || cancelled_) return;
    std::vector<GridCell> path;
    if (dragging_) {
        path = CellsOnSegment(last_.X, last_.Y, point.X, point.Y, kCellPitch);
    } else {
        // The path starts at the press. A slow drag's first move lands in
        // the pressed cell or next to it and paints the cell under the point,
        // as it always did; a flick's lands cells away, and every cell on
        // the way counts, as between any two positions, but for the pressed
        // cell itself, which a press alone leaves as it is.
        const GridCell at = CellAt(point.X, point.Y, kCellPitch);
        const GridCell from = CellAt(last_.X, last_.Y, kCellPitch);
        const bool near = std::abs(at.column - from.column) <= 1 && std::abs(at.row - from.row) <= 1;
        if (pressed_ && !near) {
            path = CellsOnSegment(last_.X, last_.Y, point.X, point.Y, kCellPitch);
            path.erase(path.begin());
        } else {
            path = {at};
        }
    }
    dragging_ = true;
    last_ = point;
    stroke_.Paint(context, StepName(), FootprintCells(path, context.BrushSize(), context.Extent()));
}

void BrushTool::Release(ToolContext& context, PaintPoint) {
    stroke_.End(context);
    pressed_ = false;
    dragging_ = false;
}

void BrushTool::Click(ToolContext& context, PaintPoint point) {
    if (!context.EditingOn() || cancelled_) return;
    const auto entry = context.EntryAt(point);
    if (!entry) return;
    const int size = context.BrushSize();
    std::int32_t value = 0;
    if (size == 1 && TextToInt(context.Cells()[static_cast<std::size_t>(*entry)], value) &&
        value == context.PaintSide())
        return;
    PaintStroke(context, StepName(), FootprintCells({CellOfEntry(*entry)}, size, context.Extent()));
}

}  // namespace veldra
