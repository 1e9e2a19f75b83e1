#include "session/tools/FloodFillTool.h"

#include "session/CellPainting.h"
#include "session/CellRegion.h"
#include "session/EditorSession.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

void FloodFillTool::Click(EditorSession& session, PaintPoint point) {
    if (!session.EditEnabled) return;
    const auto entry = CellEntryAt(session, point.X, point.Y);
    if (!entry) return;
    PaintStroke(session, StepName(),
                FloodRegion(session.DeployCells, GridExtent::Of(session.GridColumns, session.GridRows),
                            CellOfEntry(*entry)));
}

}  // namespace veldra
