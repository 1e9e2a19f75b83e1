/*
 * Answers the tools' questions about cells from the virtual getters, asked again on each call, so
 * no extent, mask or symmetry is remembered here.
 */
#include "session/tools/ToolContext.h"

namespace veldra {

bool ToolContext::MayTouch(GridCell cell) const {
    if (!Extent().Contains(cell)) return false;
    const CellMask* mask = Touchable();
    return !mask || mask->test(static_cast<std::size_t>(EntryOf(cell)));
}

std::optional<GridCell> ToolContext::CounterpartOf(GridCell cell) const {
    return Counterpart(cell, SymmetryInForce(), Extent());
}

std::vector<GridCell> ToolContext::CounterpartsOf(const std::vector<GridCell>& cells, const CellMask& keep) const {
    return Counterparts(cells, SymmetryInForce(), Extent(), keep);
}

std::optional<int> ToolContext::EntryAt(PaintPoint point) const {
    // The point itself is tested, not its quotient: integer division would
    // put x = -5 on column 0.
    const GridExtent extent = Extent();
    // The far edges are exclusive: with 4 columns, x = 4 * kCellPitch is already outside.
    if (point.X < 0 || point.Y < 0 || point.X >= extent.columns * kCellPitch ||
        point.Y >= extent.rows * kCellPitch)
        return std::nullopt;
    const int entry = CellIndex(point.X / kCellPitch, point.Y / kCellPitch);
    // Before a battle is read the list is empty, and even entry 0 stops here.
    if (entry >= static_cast<int>(Cells().size())) return std::nullopt;
    return entry;
}

}  // namespace veldra
