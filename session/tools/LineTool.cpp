#include "session/tools/LineTool.h"

#include "session/CellLine.h"

namespace veldra {

std::vector<GridCell> CellsOnLine(GridCell a, GridCell b) {
    const auto middle = [](int index) { return index * kCellPitch + kCellPitch / 2; };
    return CellsOnSegment(middle(a.column), middle(a.row), middle(b.column), middle(b.row), kCellPitch);
}

std::vector<GridCell> LineTool::CellsBetween(const ToolContext&, GridCell a, GridCell b) const {
    return CellsOnLine(a, b);
}

ToolPreview LineTool::Preview(const ToolContext& context) const {
    if (!Pressed()) return {};
    const GridExtent extent = context.Extent();
    std::vector<GridCell> shown;
    CellMask onLine;
    for (const GridCell cell : CellsOnLine(*Pressed(), Current()))
        if (extent.Contains(cell)) {
            shown.push_back(cell);
            onLine.set(static_cast<std::size_t>(EntryOf(cell)));
        }
    // A counterpart on the line itself is outlined once, as it is painted once.
    const std::vector<GridCell> mirrored = context.CounterpartsOf(shown, onLine);
    shown.insert(shown.end(), mirrored.begin(), mirrored.end());
    ToolPreview preview;
    preview.reserve(shown.size());
    for (const GridCell cell : shown) preview.push_back(CellBox{cell, cell});
    return preview;
}

}  // namespace veldra
