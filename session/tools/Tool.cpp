#include "session/tools/Tool.h"

#include "session/CellLine.h"
#include "session/EditorSession.h"

namespace veldra {

std::optional<GridCell> PressedCell(const EditorSession& session, PaintPoint point) {
    const GridCell cell = CellAt(point.X, point.Y, kCellPitch);
    if (!session.EditEnabled || !GridExtent::Of(session.GridColumns, session.GridRows).Contains(cell) ||
        session.DeployCells.size() != static_cast<std::size_t>(kCellCount))
        return std::nullopt;
    return cell;
}

}  // namespace veldra
