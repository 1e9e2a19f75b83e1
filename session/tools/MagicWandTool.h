// The magic wand: a click selects the connected cells of the clicked one's
// kind, by flood fill's rule (Shift adds them, Ctrl takes them away). A
// click while cells float places them.
#pragma once

#include <string>

#include "platform/MessageText.h"
#include "session/tools/Tool.h"

namespace veldra {

class MagicWandTool : public Tool {
public:
    std::string Name() const override { return "magic-wand"; }
    std::string StepName() const override { return QT_TRANSLATE_NOOP("EditStep", "Move"); }

    // Takes the mode from the keys held at the press: the click's point
    // does not carry them.
    void Press(ToolContext& context, PaintPoint point) override;
    void Click(ToolContext& context, PaintPoint point) override;

private:
    SelectMode mode_ = SelectMode::Replace;
};

}  // namespace veldra
