// The keyboard's cell cursor: a cell of the map that the arrow keys move,
// Home and End to the extent's left and right edge, Page Up and Page Down
// to its top and bottom; with Shift held the moves stretch a rectangle
// from where Shift was first held, and painting fills what it frames with
// the side in force and the symmetry, as one undo step. Toolkit-free: the
// view turns its keys into these calls.
#pragma once

#include <optional>

#include "session/GridCell.h"
#include "session/tools/Tool.h"
#include "session/tools/ToolContext.h"

namespace veldra {

enum class CursorMove { Left, Right, Up, Down, Home, End, PageUp, PageDown };

class CellCursor {
public:
    // The cursor's cell; none until it is first moved, and after End.
    const std::optional<GridCell>& Cell() const { return cell_; }
    // What it frames: its cell, or the stretched rectangle.
    std::optional<CellBox> Frame() const;

    // The cursor moved within the extent; the first move of all puts it
    // on start (the cell last clicked, say) or else on the extent's
    // top-left cell. With stretch the frame reaches from where the stretch
    // began; without, it is the cell alone.
    void Move(GridExtent extent, CursorMove move, bool stretch, std::optional<GridCell> start = std::nullopt);
    // The frame's cells painted with the context's side and symmetry, one
    // undo step.
    void Paint(ToolContext& context);
    bool Stretched() const { return anchor_.has_value(); }
    // Escape: a stretched frame shrinks back to the cursor's cell, else the
    // cursor goes.
    void Escape();
    // The cursor goes (a Load).
    void End();

private:
    std::optional<GridCell> cell_;
    std::optional<GridCell> anchor_;  // where the stretch began
};

}  // namespace veldra
