// A tool drawn between two cells: press on a cell, drag, release. It keeps
// the pressed cell and the one under the pointer; what lies between them
// (a line, a rectangle) is the tool's own.
#pragma once

#include <optional>
#include <vector>

#include "session/tools/Tool.h"

namespace veldra {

class TwoCellTool : public Tool {
public:
    // Starts on a cell of the grid, with a battle read and editing on; a
    // press elsewhere starts nothing.
    void Press(ToolContext& context, PaintPoint point) override;
    void Drag(ToolContext& context, PaintPoint point) override;
    // Paints the cells between the pressed cell and the released one, the
    // part outside the grid left out, as one undo step.
    void Release(ToolContext& context, PaintPoint point) override;
    void Cancel() override { press_.reset(); }

protected:
    // The cells the tool paints from cell a to cell b, which may lie
    // outside the grid.
    virtual std::vector<GridCell> CellsBetween(const ToolContext& context, GridCell a, GridCell b) const = 0;

    // The pressed cell while a drag is in progress, and the cell under the
    // pointer since.
    const std::optional<GridCell>& Pressed() const { return press_; }
    GridCell Current() const { return current_; }

private:
    std::optional<GridCell> press_;
    GridCell current_;
};

}  // namespace veldra
