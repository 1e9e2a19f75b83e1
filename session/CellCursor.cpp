/*
 * Keeps a keyboard cursor cell with an optional anchor, and hands what the two frame to the
 * painting tools. Move sets both, Frame orders them into a box, and Paint passes that box's cells
 * on as a stroke. An anchor is held only while there is a cell, so Frame needs to test the cell
 * alone.
 */
#include "session/CellCursor.h"

#include "session/CellRegion.h"
#include "session/tools/BrushTool.h"
#include "session/tools/RectangleTool.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

std::optional<CellBox> CellCursor::Frame() const {
    if (!cell_) return std::nullopt;
    return CellBox{anchor_.value_or(*cell_), *cell_}.Normal();
}

void CellCursor::Move(GridExtent extent, CursorMove move, bool stretch, std::optional<GridCell> start) {
    if (extent.columns <= 0 || extent.rows <= 0) return;
    if (!cell_) {
        cell_ = start && extent.Contains(*start) ? *start : GridCell{0, 0};
        anchor_.reset();
        return;
    }
    // The anchor is taken before the cell moves: from column 3 a stretched Right frames columns 3
    // to 4, and later stretched moves still start at 3.
    if (stretch && !anchor_) anchor_ = cell_;
    if (!stretch) anchor_.reset();
    GridCell at = *cell_;
    switch (move) {
    case CursorMove::Left: --at.column; break;
    case CursorMove::Right: ++at.column; break;
    case CursorMove::Up: --at.row; break;
    case CursorMove::Down: ++at.row; break;
    case CursorMove::Home: at.column = 0; break;
    case CursorMove::End: at.column = extent.columns - 1; break;
    case CursorMove::PageUp: at.row = 0; break;
    case CursorMove::PageDown: at.row = extent.rows - 1; break;
    }
    cell_ = extent.Clamp(at);
    if (anchor_) anchor_ = extent.Clamp(*anchor_);  // a Load may have made the map smaller
}

void CellCursor::Paint(ToolContext& context) {
    const std::optional<CellBox> frame = Frame();
    if (!frame || !context.EditingOn() || context.Cells().size() != static_cast<std::size_t>(kCellCount)) return;
    // A frame of one cell counts as painting, even when it was stretched and moved back.
    const std::string& step = frame->first == frame->last ? kPaintStep : kRectangleStep;
    PaintStroke(context, step, CellsInRectangle(frame->first, frame->last, context.Extent()));
}

void CellCursor::Escape() {
    if (anchor_)
        anchor_.reset();
    else
        cell_.reset();
}

void CellCursor::End() {
    cell_.reset();
    anchor_.reset();
}

}  // namespace veldra
