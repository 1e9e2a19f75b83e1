// The flood fill: a click paints the cells connected to the clicked one,
// side by side, that hold the same kind as it.
#pragma once

#include <string>

#include "platform/MessageText.h"
#include "session/tools/Tool.h"

namespace veldra {

inline const std::string kFloodFillStep = QT_TRANSLATE_NOOP("EditStep", "Flood Fill");

class FloodFillTool : public Tool {
public:
    std::string Name() const override { return "flood-fill"; }
    std::string StepName() const override { return kFloodFillStep; }
    void Click(ToolContext& context, PaintPoint point) override;
    bool ErasesWithRightButton() const override { return true; }
};

}  // namespace veldra
