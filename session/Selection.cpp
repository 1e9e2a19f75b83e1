/*
 * Keeps a set of grid cells as one bit per entry and derives from it a bounding box, a list, or
 * the border lines to draw around it. EntryOf maps a cell to its bit and CellOfEntry maps it back,
 * so walking the bits upward fixes the order of List. OutlineOf stands apart from the class: it
 * works on a predicate, and the mask form wraps its mask in one.
 */
#include "session/Selection.h"

namespace veldra {

// The range check comes before EntryOf: a negative index cast to size_t would be huge, and test()
// throws for a position past the set.
bool CellSelection::Contains(GridCell cell) const {
    if (cell.column < 0 || cell.row < 0 || cell.column >= kGridSize || cell.row >= kGridSize) return false;
    return cells_.test(static_cast<std::size_t>(EntryOf(cell)));
}

void CellSelection::Select(const std::vector<GridCell>& cells, SelectMode mode) {
    if (mode == SelectMode::Replace) cells_.reset();
    for (const GridCell cell : cells) {
        if (cell.column < 0 || cell.row < 0 || cell.column >= kGridSize || cell.row >= kGridSize) continue;
        cells_.set(static_cast<std::size_t>(EntryOf(cell)), mode != SelectMode::Subtract);
    }
}

std::optional<CellBox> CellSelection::Bounds() const {
    if (cells_.none()) return std::nullopt;
    // Starts inside out, so the first cell found sets both corners: (3,4) and (5,2) give first
    // (3,2) and last (5,4).
    CellBox box{{kGridSize, kGridSize}, {-1, -1}};
    for (int entry = 0; entry < kCellCount; ++entry) {
        if (!cells_.test(static_cast<std::size_t>(entry))) continue;
        const GridCell cell = CellOfEntry(entry);
        box.first = {std::min(box.first.column, cell.column), std::min(box.first.row, cell.row)};
        box.last = {std::max(box.last.column, cell.column), std::max(box.last.row, cell.row)};
    }
    return box;
}

std::vector<GridCell> CellSelection::List() const {
    std::vector<GridCell> cells;
    cells.reserve(cells_.count());
    for (int entry = 0; entry < kCellCount; ++entry)
        if (cells_.test(static_cast<std::size_t>(entry))) cells.push_back(CellOfEntry(entry));
    return cells;
}

std::vector<BorderRun> OutlineOf(int columns, int rows, const std::function<bool(int, int)>& in) {
    // Outside the box counts as not in the set, so the box's own edges need no special case and
    // in() gets valid cells.
    const auto at = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < columns && row < rows && in(column, row);
    };
    std::vector<BorderRun> runs;
    // An edge lies on the outline where the cells on its two sides differ;
    // which side is inside does not matter for the drawing.
    const auto add = [&](bool horizontal, int line, int position) {
        // Comparing with the last run is enough, as the loops walk each line edge by edge: a full
        // 2 x 1 box gives four runs, the top one from 0 to 2.
        if (!runs.empty() && runs.back().horizontal == horizontal && runs.back().line == line &&
            runs.back().to == position) {
            ++runs.back().to;
            return;
        }
        runs.push_back(BorderRun{horizontal, line, position, position + 1});
    };
    for (int line = 0; line <= rows; ++line)
        for (int column = 0; column < columns; ++column)
            if (at(column, line - 1) != at(column, line)) add(true, line, column);
    for (int line = 0; line <= columns; ++line)
        for (int row = 0; row < rows; ++row)
            if (at(line - 1, row) != at(line, row)) add(false, line, row);
    return runs;
}

std::vector<BorderRun> OutlineOf(const CellMask& cells) {
    return OutlineOf(kGridSize, kGridSize, [&](int column, int row) {
        return cells.test(static_cast<std::size_t>(CellIndex(column, row)));
    });
}

}  // namespace veldra
