#include "session/tools/ToolStroke.h"

#include <array>

#include "deploy/TextNumber.h"
#include "session/EditorSession.h"

namespace veldra {

CellEdits PaintCells(const DeployCells& cells, GridExtent extent,
                     const std::vector<GridCell>& painted, int side, Symmetry symmetry,
                     StrokeCells& stroke) {
    CellEdits edits;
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
        if (mirror && !stroke.test(static_cast<std::size_t>(EntryOf(*mirror)))) give(*mirror, other);
    }
    const std::string texts[] = {IntToText(kRussian), IntToText(kGerman), IntToText(kNeutral)};
    edits.reserve(order.size());
    for (const int entry : order) {
        const std::string& before = cells[static_cast<std::size_t>(entry)];
        const std::string& after = texts[target[static_cast<std::size_t>(entry)]];
        if (before != after) edits.push_back(CellEdit{EntryColumn(entry), EntryRow(entry), before, after});
    }
    return edits;
}

CellEdits PaintCells(const DeployCells& cells, GridExtent extent,
                     const std::vector<GridCell>& painted, int side, Symmetry symmetry) {
    StrokeCells stroke;
    return PaintCells(cells, extent, painted, side, symmetry, stroke);
}

void ToolStroke::Paint(EditorSession& session, const std::string& stepName, const std::vector<GridCell>& cells) {
    session.Paint(stepName, PaintCells(session.DeployCells, GridExtent::Of(session.GridColumns, session.GridRows),
                                       cells, session.CurrentSide, session.SymmetryInForce(), painted_));
}

void ToolStroke::End(EditorSession& session) {
    session.EndStroke();
    painted_.reset();
}

void PaintStroke(EditorSession& session, const std::string& stepName, const std::vector<GridCell>& cells) {
    ToolStroke stroke;
    // A stroke of its own: whatever stroke was open is closed first.
    session.EndStroke();
    stroke.Paint(session, stepName, cells);
    stroke.End(session);
}

}  // namespace veldra
