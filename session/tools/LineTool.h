// The line: press on a cell, drag, release; the straight line of cells
// between the two cells takes the side, side by side as the brush walks,
// with the brush's footprint around each of them.
#pragma once

#include <string>
#include <vector>

#include "platform/MessageText.h"
#include "session/tools/TwoCellTool.h"

namespace veldra {

inline const std::string kLineStep = QT_TRANSLATE_NOOP("EditStep", "Line");

class LineTool : public TwoCellTool {
public:
    std::string Name() const override { return "line"; }
    std::string StepName() const override { return kLineStep; }
    // Every cell the line would paint, and under symmetry their counterparts.
    ToolPreview Preview(const ToolContext& context) const override;
    bool ErasesWithRightButton() const override { return true; }
    bool PaintsFootprint() const override { return true; }

protected:
    std::vector<GridCell> CellsBetween(const ToolContext& context, GridCell a, GridCell b) const override;
};

// The cells from a to b, each sharing an edge with the next: the brush's walk
// between the two cells' middles.
std::vector<GridCell> CellsOnLine(GridCell a, GridCell b);

}  // namespace veldra
