/*
 * Turns a press into the cell a drag may start from; when any one of the checks fails, there is no
 * cell.
 */
#include "session/tools/Tool.h"

#include "session/CellLine.h"

namespace veldra {

std::optional<GridCell> PressedCell(const ToolContext& context, PaintPoint point) {
    const GridCell cell = CellAt(point.X, point.Y, kCellPitch);
    if (!context.EditingOn() || !context.Extent().Contains(cell) ||
        context.Cells().size() != static_cast<std::size_t>(kCellCount))
        return std::nullopt;
    return cell;
}

}  // namespace veldra
