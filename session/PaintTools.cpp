/*
 * Turns painted cells into a list of edits and leaves the cells themselves unchanged. A call first
 * gives entries their side, painted cells before counterparts, then keeps those whose text would
 * change. A brush drag sends its path through the same function and carries its set of painted
 * cells from step to step in BrushDrag.
 */
#include "session/PaintTools.h"

#include <array>

#include "deploy/TextNumber.h"

namespace veldra {

CellEdits PaintCells(const DeployCells& cells, GridExtent extent,
                     const std::vector<GridCell>& painted, int side, Symmetry symmetry,
                     StrokeCells& stroke) {
    CellEdits edits;
    // The side later serves as an index into texts, so a code out of range has to stop here, as
    // does a list too short for the entries.
    if (cells.size() < static_cast<std::size_t>(kCellCount) || side < kRussian || side > kNeutral)
        return edits;
    // The side each entry takes, -1 for none; the order in which entries
    // were first given one is the order of the changes.
    std::array<int, kCellCount> target;
    target.fill(-1);
    std::vector<int> order;
    order.reserve(painted.size() * 2);
    const auto give = [&](GridCell cell, int value) {
        int& slot = target[static_cast<std::size_t>(EntryOf(cell))];
        if (slot < 0) order.push_back(EntryOf(cell));
        slot = value;
    };
    for (const GridCell cell : painted) {
        if (!extent.Contains(cell)) continue;
        give(cell, side);
        stroke.set(static_cast<std::size_t>(EntryOf(cell)));
    }
    // Counterparts after all painted cells, so that a painted cell is never
    // overruled by another one's counterpart.
    const int other = OtherSide(side);
    for (const GridCell cell : painted) {
        if (!extent.Contains(cell)) continue;
        const auto mirror = Counterpart(cell, symmetry, extent);
        // With 25 columns and MirrorLeftRight, columns 3 and 21 are counterparts (24 - 3 = 21);
        // when the stroke paints both, both keep side. A counterpart gets no bit in stroke, so
        // painting it later still gives it side.
        if (mirror && !stroke.test(static_cast<std::size_t>(EntryOf(*mirror)))) give(*mirror, other);
    }
    const std::string texts[] = {IntToText(kRussian), IntToText(kGerman), IntToText(kNeutral)};
    edits.reserve(order.size());
    for (const int entry : order) {
        const std::string& before = cells[static_cast<std::size_t>(entry)];
        const std::string& after = texts[target[static_cast<std::size_t>(entry)]];
        if (before != after) edits.push_back(CellEdit{entry / kGridSize, entry % kGridSize, before, after});
    }
    return edits;
}

CellEdits PaintCells(const DeployCells& cells, GridExtent extent,
                     const std::vector<GridCell>& painted, int side, Symmetry symmetry) {
    StrokeCells stroke;
    return PaintCells(cells, extent, painted, side, symmetry, stroke);
}

CellEdits BrushDragStep(const DeployCells& cells, GridExtent extent, BrushDrag& drag, int x, int y,
                        int pitch, int side, Symmetry symmetry) {
    // The path starts at the previous position, so it has to be built before drag.x and drag.y are
    // overwritten.
    const std::vector<GridCell> path =
        drag.started ? CellsOnSegment(drag.x, drag.y, x, y, pitch) : std::vector<GridCell>{CellAt(x, y, pitch)};
    drag.started = true;
    drag.x = x;
    drag.y = y;
    return PaintCells(cells, extent, path, side, symmetry, drag.painted);
}

}  // namespace veldra
