#include "session/tools/TwoCellTool.h"

#include "session/CellLine.h"
#include "session/EditorSession.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

void TwoCellTool::Press(EditorSession& session, PaintPoint point) {
    press_ = PressedCell(session, point);
    if (press_) current_ = *press_;
}

void TwoCellTool::Drag(EditorSession& session, PaintPoint point) {
    if (press_ && session.EditEnabled) current_ = CellAt(point.X, point.Y, kCellPitch);
}

void TwoCellTool::Release(EditorSession& session, PaintPoint point) {
    if (!press_) return;
    const GridCell press = *press_;
    press_.reset();
    if (!session.EditEnabled) return;
    PaintStroke(session, StepName(), CellsBetween(session, press, CellAt(point.X, point.Y, kCellPitch)));
}

}  // namespace veldra
