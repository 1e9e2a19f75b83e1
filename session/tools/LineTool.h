// The line: press on a cell, drag, release; the straight line of cells
// between the two cells takes the side, side by side as the brush walks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/MessageText.h"
#include "session/tools/Tool.h"

namespace veldra {

inline const std::string kLineStep = QT_TRANSLATE_NOOP("EditStep", "Line");

class LineTool : public Tool {
public:
    std::string Name() const override { return "line"; }
    std::string StepName() const override { return kLineStep; }

    // Starts a line on a cell of the grid, with a battle read and editing
    // on; a press elsewhere starts none.
    void Press(EditorSession& session, PaintPoint point) override;
    void Drag(EditorSession& session, PaintPoint point) override;
    // Paints the line from the pressed cell to the released one, the part
    // outside the grid left out.
    void Release(EditorSession& session, PaintPoint point) override;
    void Cancel() override { press_.reset(); }
    // Every cell the line would paint, and under symmetry their counterparts.
    ToolPreview Preview(const EditorSession& session) const override;

private:
    std::optional<GridCell> press_;
    GridCell current_;
};

// The cells from a to b, each sharing an edge with the next: the brush's walk
// between the two cells' middles.
std::vector<GridCell> CellsOnLine(GridCell a, GridCell b);

}  // namespace veldra
