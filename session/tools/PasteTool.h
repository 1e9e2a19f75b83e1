// Pasted cells under the pointer: they follow it over the view, whatever
// tool is in force, until a click places them. Not one of the tools the
// user chooses; the session hands the pointer to it while a paste floats.
#pragma once

#include <string>

#include "platform/MessageText.h"
#include "session/tools/Tool.h"

namespace veldra {

class PasteTool : public Tool {
public:
    std::string Name() const override { return "paste"; }
    std::string StepName() const override { return QT_TRANSLATE_NOOP("EditStep", "Paste"); }

    void Hover(ToolContext& context, PaintPoint point) override;
    void Press(ToolContext& context, PaintPoint point) override;
    void Drag(ToolContext& context, PaintPoint point) override;
    // Places the cells where they float, as one undo step.
    void Click(ToolContext& context, PaintPoint point) override;
};

}  // namespace veldra
