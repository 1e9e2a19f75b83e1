// A painting tool: what the mouse does to the cells while it is in force.
// Toolkit-free: the window forwards the view's mouse to the tool in force and
// draws the preview it asks for; the tool keeps its own drag state, sees the
// editor through a ToolContext only, and changes the cells through
// ToolStroke, the one route for every tool.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "session/GridCell.h"
#include "session/tools/ToolContext.h"

namespace veldra {

// A rectangle of cells from one corner cell to the other, both included, in
// either order.
struct CellBox {
    GridCell first;
    GridCell last;
    friend bool operator==(const CellBox& a, const CellBox& b) { return a.first == b.first && a.last == b.last; }
    // The same box from its top-left cell to its bottom-right one.
    CellBox Normal() const {
        return CellBox{{std::min(first.column, last.column), std::min(first.row, last.row)},
                       {std::max(first.column, last.column), std::max(first.row, last.row)}};
    }
};

// What a tool wants drawn over the view while it works: each box outlined on
// its cells' edges. Empty: nothing.
using ToolPreview = std::vector<CellBox>;

class Tool {
public:
    virtual ~Tool() = default;

    // The name it is chosen by, the same in every language ("brush").
    virtual std::string Name() const = 0;
    // The name of the undo step its strokes make, translated where it is
    // shown (the "EditStep" context).
    virtual std::string StepName() const = 0;

    // The left button pressed over the view, moved while held, and released
    // wherever the pointer is; then, when it was pressed and released over
    // the view, a click at the paint point. Points are in view pixels at
    // actual size, kCellPitch to a cell, and may lie outside the grid.
    // Every tool checks for itself that editing is on.
    virtual void Press(ToolContext& context, PaintPoint point) {
        (void)context;
        (void)point;
    }
    virtual void Drag(ToolContext& context, PaintPoint point) {
        (void)context;
        (void)point;
    }
    virtual void Release(ToolContext& context, PaintPoint point) {
        (void)context;
        (void)point;
    }
    virtual void Click(ToolContext& context, PaintPoint point) {
        (void)context;
        (void)point;
    }
    // The pointer moved over the view with no button held.
    virtual void Hover(ToolContext& context, PaintPoint point) {
        (void)context;
        (void)point;
    }
    // Gives up what is in progress without painting it: Escape, a right
    // click, another tool, a Load.
    virtual void Cancel() {}
    // The right button works it too, painting neutral (the eraser of the
    // common editors); for the others a right click only cancels.
    virtual bool ErasesWithRightButton() const { return false; }
    // It paints the brush's footprint around each cell (the brush, the
    // line): the view outlines the footprint under the pointer.
    virtual bool PaintsFootprint() const { return false; }

    virtual ToolPreview Preview(const ToolContext& context) const {
        (void)context;
        return {};
    }
};

// The cell a press of a press-drag-release tool starts from: the cell under
// the point when it lies on the grid, a battle is read and editing is on.
std::optional<GridCell> PressedCell(const ToolContext& context, PaintPoint point);

}  // namespace veldra
