/*
 * Turns painted cells into edits and hands them to the context's open stroke. PaintCells works out
 * the edits without changing the cells, while ToolStroke keeps the set of painted cells from one
 * Paint to the next until End clears it.
 */
#include "session/tools/ToolStroke.h"

#include <array>

#include "deploy/TextNumber.h"

namespace veldra {

CellEdits PaintCells(const DeployCells& cells, GridExtent extent, const std::vector<GridCell>& painted, int side,
                     Symmetry symmetry, StrokeCells& stroke, const CellMask* touchable) {
    CellEdits edits;
    if (cells.size() < static_cast<std::size_t>(kCellCount) || side < kRussian || side > kNeutral) return edits;
    // The side each entry takes, -1 for none; the order in which entries
    // were first given one is the order of the changes.
    std::array<int, kCellCount> target;
    target.fill(-1);
    std::vector<int> order;
    order.reserve(painted.size() * 2);
    const auto give = [&](GridCell cell, int value) {
        int& slot = target[static_cast<std::size_t>(EntryOf(cell))];
        // A later value replaces the earlier one but keeps its place in order, so a cell painted
        // twice yields one edit.
        if (slot < 0) order.push_back(EntryOf(cell));
        slot = value;
    };
    const auto mayTouch = [&](GridCell cell) {
        return extent.Contains(cell) && (!touchable || touchable->test(static_cast<std::size_t>(EntryOf(cell))));
    };
    std::vector<GridCell> touched;
    touched.reserve(painted.size());
    for (const GridCell cell : painted) {
        if (!mayTouch(cell)) continue;
        touched.push_back(cell);
        give(cell, side);
        // Marked before the counterparts are worked out: with columns 0 and 3 mirrored and both
        // painted, neither is given the other side.
        stroke.set(static_cast<std::size_t>(EntryOf(cell)));
    }
    // Counterparts after all painted cells, so that a painted cell is never
    // overruled by another one's counterpart.
    const int other = OtherSide(side);
    for (const GridCell mirror : Counterparts(touched, symmetry, extent, stroke))
        if (mayTouch(mirror)) give(mirror, other);
    // Indexed by side, so the order must match the codes 0, 1 and 2; the range check at the top
    // keeps side within them.
    const std::string texts[] = {IntToText(kRussian), IntToText(kGerman), IntToText(kNeutral)};
    edits.reserve(order.size());
    for (const int entry : order) {
        const std::string& before = cells[static_cast<std::size_t>(entry)];
        const std::string& after = texts[target[static_cast<std::size_t>(entry)]];
        if (before != after) edits.push_back(CellEdit{EntryColumn(entry), EntryRow(entry), before, after});
    }
    return edits;
}

CellEdits PaintCells(const DeployCells& cells, GridExtent extent, const std::vector<GridCell>& painted, int side,
                     Symmetry symmetry) {
    StrokeCells stroke;
    return PaintCells(cells, extent, painted, side, symmetry, stroke);
}

void ToolStroke::Paint(ToolContext& context, const std::string& stepName, const std::vector<GridCell>& cells) {
    // painted_ is filled by the call: if column 0 was painted earlier and its counterpart 3 is
    // painted now, 3 takes the painted side and 0 keeps its own.
    context.Paint(stepName, PaintCells(context.Cells(), context.Extent(), cells, context.PaintSide(),
                                       context.SymmetryInForce(), painted_, context.Touchable()));
}

void ToolStroke::End(ToolContext& context) {
    context.EndStroke();
    painted_.reset();
}

void PaintStroke(ToolContext& context, const std::string& stepName, const std::vector<GridCell>& cells) {
    ToolStroke stroke;
    // A stroke of its own: whatever stroke was open is closed first.
    context.EndStroke();
    stroke.Paint(context, stepName, cells);
    stroke.End(context);
}

}  // namespace veldra
