#include "session/tools/RectSelectTool.h"

#include "session/CellLine.h"
#include "session/CellRegion.h"

namespace veldra {

namespace {

bool Selected(const ToolContext& context, GridCell cell) {
    return context.SelectedCells().test(static_cast<std::size_t>(EntryOf(cell)));
}

}  // namespace

void RectSelectTool::Press(ToolContext& context, PaintPoint point) {
    state_ = State::Idle;
    const auto cell = PressedCell(context, point);
    if (!cell) return;
    press_ = current_ = *cell;
    mode_ = ModeOf(point);
    if (context.Floats()) {
        // On the floating cells the drag moves them on; anywhere else the
        // press puts them down and does nothing more.
        if (context.FloatsOver(*cell))
            state_ = State::Moving;
        else
            context.PlaceFloating();
        return;
    }
    // Inside the selection a press may start a move (Ctrl: of a copy);
    // Shift always adds.
    if (!point.Shift && Selected(context, *cell)) {
        copy_ = point.Ctrl;
        state_ = State::Pressed;
        return;
    }
    state_ = State::Selecting;
}

void RectSelectTool::Drag(ToolContext& context, PaintPoint point) {
    const GridCell cell = CellAt(point.X, point.Y, kCellPitch);
    if (state_ == State::Pressed && cell != press_) {
        if (!context.Lift(copy_)) {
            state_ = State::Idle;
            return;
        }
        state_ = State::Moving;
    }
    if (state_ == State::Moving && cell != current_)
        context.MoveFloating(cell.column - current_.column, cell.row - current_.row);
    current_ = cell;
}

void RectSelectTool::Release(ToolContext& context, PaintPoint point) {
    const State state = state_;
    state_ = State::Idle;
    if (state == State::Selecting) {
        current_ = CellAt(point.X, point.Y, kCellPitch);
        context.Select(CellsInRectangle(press_, current_, context.Extent()), mode_);
    } else if (state == State::Pressed) {
        // A click inside the selection, without a move, selects as anywhere.
        context.Select({press_}, copy_ ? SelectMode::Subtract : SelectMode::Replace);
    }
    // Moved cells stay floating: the arrow keys nudge them, Enter or a
    // press outside them places them.
}

ToolPreview RectSelectTool::Preview(const ToolContext& context) const {
    if (state_ != State::Selecting) return {};
    const GridExtent extent = context.Extent();
    return {CellBox{extent.Clamp(press_), extent.Clamp(current_)}.Normal()};
}

}  // namespace veldra
