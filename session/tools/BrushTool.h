// The brush: a click paints the cell, a drag every cell the pointer's path
// crosses, also when the pointer moves fast and few positions arrive; with
// a larger brush size, the footprint around each of those cells.
#pragma once

#include <string>

#include "platform/MessageText.h"
#include "session/tools/Tool.h"
#include "session/tools/ToolStroke.h"

namespace veldra {

inline const std::string kPaintStep = QT_TRANSLATE_NOOP("EditStep", "Paint");

class BrushTool : public Tool {
public:
    std::string Name() const override { return "brush"; }
    std::string StepName() const override { return kPaintStep; }

    // The press paints nothing: a drag starts painting at its first move.
    void Press(ToolContext& context, PaintPoint point) override;
    // Every cell on the straight path from the drag's previous position,
    // and for the first move from the press (see the definition).
    void Drag(ToolContext& context, PaintPoint point) override;
    void Release(ToolContext& context, PaintPoint point) override;
    // The cell under the point, with its counterpart, as a stroke of its
    // own; nothing when the cell already holds the side.
    void Click(ToolContext& context, PaintPoint point) override;
    // The rest of the drag paints nothing; what it painted stays one step.
    void Cancel() override { cancelled_ = true; }
    bool ErasesWithRightButton() const override { return true; }
    bool PaintsFootprint() const override { return true; }

private:
    ToolStroke stroke_;
    bool pressed_ = false;    // a press was seen and no drag position yet
    bool dragging_ = false;   // a drag position was seen since the press
    PaintPoint last_;         // the press, then the last drag position
    bool cancelled_ = false;  // since the press: the drag and its click paint no more
};

}  // namespace veldra
