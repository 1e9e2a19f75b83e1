// The rectangle: press on a cell, drag, release; every cell of the rectangle
// between the two cells takes the side. An outline shows it while dragged.
#pragma once

#include <optional>
#include <string>

#include "platform/MessageText.h"
#include "session/tools/Tool.h"

namespace veldra {

inline const std::string kRectangleStep = QT_TRANSLATE_NOOP("EditStep", "Rectangle");

class RectangleTool : public Tool {
public:
    std::string Name() const override { return "rectangle"; }
    std::string StepName() const override { return kRectangleStep; }

    // Starts a rectangle on a cell of the grid, with a battle read and
    // editing on; a press elsewhere starts none.
    void Press(EditorSession& session, PaintPoint point) override;
    void Drag(EditorSession& session, PaintPoint point) override;
    // Paints the rectangle from the pressed cell to the released one, the
    // part outside the grid left out.
    void Release(EditorSession& session, PaintPoint point) override;
    void Cancel() override { press_.reset(); }
    // The rectangle, clipped to the grid, and under symmetry the rectangle
    // its counterparts make when it is another one.
    ToolPreview Preview(const EditorSession& session) const override;

private:
    std::optional<GridCell> press_;
    GridCell current_;
};

}  // namespace veldra
