// Rectangle select: press, drag, release selects the rectangle's cells
// (Shift adds them to the selection, Ctrl takes them away). A drag that
// starts inside the selection lifts its cells and moves them (with Ctrl a
// copy); they float until placed. A press outside floating cells places
// them.
#pragma once

#include <string>

#include "platform/MessageText.h"
#include "session/tools/Tool.h"

namespace veldra {

class RectSelectTool : public Tool {
public:
    std::string Name() const override { return "rectangle-select"; }
    // Selecting is no step; moving is placed as the move's own step.
    std::string StepName() const override { return QT_TRANSLATE_NOOP("EditStep", "Move"); }

    void Press(ToolContext& context, PaintPoint point) override;
    void Drag(ToolContext& context, PaintPoint point) override;
    void Release(ToolContext& context, PaintPoint point) override;
    void Cancel() override { state_ = State::Idle; }
    // The rectangle being dragged, clipped to the grid.
    ToolPreview Preview(const ToolContext& context) const override;

private:
    enum class State {
        Idle,
        Selecting,  // a rectangle is dragged
        Pressed,    // pressed inside the selection: a drag moves it, a release selects the cell
        Moving,     // floating cells follow the pointer
    };
    State state_ = State::Idle;
    SelectMode mode_ = SelectMode::Replace;
    bool copy_ = false;
    GridCell press_;
    GridCell current_;  // the cell under the pointer since the press
};

}  // namespace veldra
