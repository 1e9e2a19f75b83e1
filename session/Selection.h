// The selected cells: part of the document's state, but no part of the
// battle. Never saved, no undo step, cleared by a Load. The painting tools,
// Fill and Delete act only inside a selection; copy, cut, move and flip take
// its cells.
#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

#include "session/GridCell.h"
#include "session/tools/Tool.h"

namespace veldra {

class CellSelection {
public:
    bool Empty() const { return cells_.none(); }
    int Count() const { return static_cast<int>(cells_.count()); }
    // False for a cell outside the 25 x 25 list.
    bool Contains(GridCell cell) const;
    const CellMask& Cells() const { return cells_; }
    void Clear() { cells_.reset(); }
    void Assign(const CellMask& cells) { cells_ = cells; }
    // Cells outside the 25 x 25 list are left out.
    void Select(const std::vector<GridCell>& cells, SelectMode mode);
    // The smallest box that holds every selected cell; none when empty.
    std::optional<CellBox> Bounds() const;
    // The selected cells, column by column.
    std::vector<GridCell> List() const;

private:
    CellMask cells_;
};

// A piece of the outline of a set of cells: the grid line between a cell of
// the set and one outside it (or the grid's edge), as a run of cell edges.
// Horizontal runs lie on grid line y = line from x = from to x = to (in
// cells, to excluded); vertical ones on x = line from y = from to y = to.
struct BorderRun {
    bool horizontal = true;
    int line = 0;
    int from = 0;
    int to = 0;
    friend bool operator==(const BorderRun& a, const BorderRun& b) {
        return a.horizontal == b.horizontal && a.line == b.line && a.from == b.from && a.to == b.to;
    }
};

// The outline of the cells of a columns x rows box for which in(column,
// row) holds, the box's top-left cell at (0, 0); neighbouring edges on one
// line are joined into one run.
std::vector<BorderRun> OutlineOf(int columns, int rows, const std::function<bool(int, int)>& in);
std::vector<BorderRun> OutlineOf(const CellMask& cells);

}  // namespace veldra
