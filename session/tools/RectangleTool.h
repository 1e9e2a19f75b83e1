// The rectangle: press on a cell, drag, release; every cell of the rectangle
// between the two cells takes the side. An outline shows it while dragged.
#pragma once

#include <string>
#include <vector>

#include "platform/MessageText.h"
#include "session/tools/TwoCellTool.h"

namespace veldra {

inline const std::string kRectangleStep = QT_TRANSLATE_NOOP("EditStep", "Rectangle");

class RectangleTool : public TwoCellTool {
public:
    std::string Name() const override { return "rectangle"; }
    std::string StepName() const override { return kRectangleStep; }
    // The rectangle, clipped to the grid, and under symmetry the rectangle
    // its counterparts make when it is another one.
    ToolPreview Preview(const ToolContext& context) const override;
    bool ErasesWithRightButton() const override { return true; }

protected:
    std::vector<GridCell> CellsBetween(const ToolContext& context, GridCell a, GridCell b) const override;
};

}  // namespace veldra
