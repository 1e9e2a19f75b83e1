#include "session/tools/RectangleTool.h"

#include "session/CellLine.h"
#include "session/CellRegion.h"
#include "session/EditorSession.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

void RectangleTool::Press(EditorSession& session, PaintPoint point) {
    press_ = PressedCell(session, point);
    if (press_) current_ = *press_;
}

void RectangleTool::Drag(EditorSession& session, PaintPoint point) {
    if (press_ && session.EditEnabled) current_ = CellAt(point.X, point.Y, kCellPitch);
}

void RectangleTool::Release(EditorSession& session, PaintPoint point) {
    if (!press_) return;
    const GridCell press = *press_;
    press_.reset();
    if (!session.EditEnabled) return;
    const GridExtent extent = GridExtent::Of(session.GridColumns, session.GridRows);
    PaintStroke(session, StepName(), CellsInRectangle(press, CellAt(point.X, point.Y, kCellPitch), extent));
}

ToolPreview RectangleTool::Preview(const EditorSession& session) const {
    if (!press_) return {};
    const GridExtent extent = GridExtent::Of(session.GridColumns, session.GridRows);
    const CellBox box = CellBox{extent.Clamp(*press_), extent.Clamp(current_)}.Normal();
    ToolPreview preview{box};
    const auto first = Counterpart(box.first, session.SymmetryInForce(), extent);
    const auto last = Counterpart(box.last, session.SymmetryInForce(), extent);
    if (first && last) {
        // None of its own when the rectangle is its own counterpart.
        const CellBox mirrored = CellBox{*first, *last}.Normal();
        if (!(mirrored == box)) preview.push_back(mirrored);
    }
    return preview;
}

}  // namespace veldra
