/*
 * Supplies the cells and the outline of a rectangle dragged between two cells, both kept within
 * the current extent.
 */
#include "session/tools/RectangleTool.h"

#include "session/CellRegion.h"

namespace veldra {

std::vector<GridCell> RectangleTool::CellsBetween(const ToolContext& context, GridCell a, GridCell b) const {
    return CellsInRectangle(a, b, context.Extent());
}

ToolPreview RectangleTool::Preview(const ToolContext& context) const {
    if (!Pressed()) return {};
    const GridExtent extent = context.Extent();
    const CellBox box = CellBox{extent.Clamp(*Pressed()), extent.Clamp(Current())}.Normal();
    ToolPreview preview{box};
    // Two opposite corners fix the mirrored box, but mirroring can swap them: in a width of 4,
    // columns 0 to 1 become 3 to 2.
    const auto first = context.CounterpartOf(box.first);
    const auto last = context.CounterpartOf(box.last);
    if (first && last) {
        // None of its own when the rectangle is its own counterpart.
        const CellBox mirrored = CellBox{*first, *last}.Normal();
        if (!(mirrored == box)) preview.push_back(mirrored);
    }
    return preview;
}

}  // namespace veldra
