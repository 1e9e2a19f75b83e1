/*
 * Walks from the middle of one cell to the middle of another and widens that walk with the brush's
 * footprint. Preview uses the same CellsBetween that overrides the base class's, so the outline
 * follows the same rule as the line.
 */
#include "session/tools/LineTool.h"

#include "session/CellLine.h"
#include "session/tools/BrushFootprint.h"

namespace veldra {

std::vector<GridCell> CellsOnLine(GridCell a, GridCell b) {
    // Index 2 gives two and a half pitches, inside the cell and off its border, so a level line
    // stays in its row.
    const auto middle = [](int index) { return index * kCellPitch + kCellPitch / 2; };
    return CellsOnSegment(middle(a.column), middle(a.row), middle(b.column), middle(b.row), kCellPitch);
}

std::vector<GridCell> LineTool::CellsBetween(const ToolContext& context, GridCell a, GridCell b) const {
    return FootprintCells(CellsOnLine(a, b), context.BrushSize(), context.Extent());
}

ToolPreview LineTool::Preview(const ToolContext& context) const {
    if (!Pressed()) return {};
    std::vector<GridCell> shown = CellsBetween(context, *Pressed(), Current());
    CellMask onLine;
    // CellsBetween has already clipped these cells to the extent, so each has a valid bit in the
    // mask.
    for (const GridCell cell : shown) onLine.set(static_cast<std::size_t>(EntryOf(cell)));
    // A counterpart on the line itself is outlined once, as it is painted once.
    const std::vector<GridCell> mirrored = context.CounterpartsOf(shown, onLine);
    shown.insert(shown.end(), mirrored.begin(), mirrored.end());
    ToolPreview preview;
    preview.reserve(shown.size());
    for (const GridCell cell : shown) preview.push_back(CellBox{cell, cell});
    return preview;
}

}  // namespace veldra
