#include "session/tools/LineTool.h"

#include "session/CellLine.h"
#include "session/EditorSession.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

std::vector<GridCell> CellsOnLine(GridCell a, GridCell b) {
    const auto middle = [](int index) { return index * kCellPitch + kCellPitch / 2; };
    return CellsOnSegment(middle(a.column), middle(a.row), middle(b.column), middle(b.row), kCellPitch);
}

void LineTool::Press(EditorSession& session, PaintPoint point) {
    press_ = PressedCell(session, point);
    if (press_) current_ = *press_;
}

void LineTool::Drag(EditorSession& session, PaintPoint point) {
    if (press_ && session.EditEnabled) current_ = CellAt(point.X, point.Y, kCellPitch);
}

void LineTool::Release(EditorSession& session, PaintPoint point) {
    if (!press_) return;
    const GridCell press = *press_;
    press_.reset();
    if (!session.EditEnabled) return;
    PaintStroke(session, StepName(), CellsOnLine(press, CellAt(point.X, point.Y, kCellPitch)));
}

ToolPreview LineTool::Preview(const EditorSession& session) const {
    if (!press_) return {};
    const GridExtent extent = GridExtent::Of(session.GridColumns, session.GridRows);
    const std::vector<GridCell> line = CellsOnLine(*press_, current_);
    ToolPreview preview;
    for (const GridCell cell : line)
        if (extent.Contains(cell)) preview.push_back(CellBox{cell, cell});
    const std::size_t painted = preview.size();
    for (std::size_t i = 0; i < painted; ++i) {
        const auto mirror = Counterpart(preview[i].first, session.SymmetryInForce(), extent);
        if (!mirror) continue;
        const CellBox box{*mirror, *mirror};
        // A counterpart on the line itself is outlined once.
        bool shown = false;
        for (const CellBox& other : preview) shown = shown || other == box;
        if (!shown) preview.push_back(box);
    }
    return preview;
}

}  // namespace veldra
