// A cell of the deployment grid, the grid extent that painting keeps to,
// and a point of the view.
#pragma once

#include <algorithm>
#include <cstdint>

#include "deploy/DeployCells.h"

namespace veldra {

struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(GridCell a, GridCell b) { return a.column == b.column && a.row == b.row; }
    friend bool operator!=(GridCell a, GridCell b) { return !(a == b); }
};

// The cells that tools may set: the map's extent, never more than the 25 x 25
// entries of the cell list (a descriptor may claim more).
struct GridExtent {
    int columns = 0;
    int rows = 0;

    static GridExtent Of(std::int32_t columns, std::int32_t rows) {
        return GridExtent{std::clamp<std::int32_t>(columns, 0, kGridSize),
                          std::clamp<std::int32_t>(rows, 0, kGridSize)};
    }
    bool Contains(GridCell cell) const {
        return cell.column >= 0 && cell.row >= 0 && cell.column < columns && cell.row < rows;
    }
    // The cell of the extent nearest to cell.
    GridCell Clamp(GridCell cell) const {
        return GridCell{std::clamp(cell.column, 0, std::max(0, columns - 1)),
                        std::clamp(cell.row, 0, std::max(0, rows - 1))};
    }
};

inline int EntryOf(GridCell cell) { return CellIndex(cell.column, cell.row); }
inline GridCell CellOfEntry(int entry) { return GridCell{EntryColumn(entry), EntryRow(entry)}; }

// A point of the map view, in its pixels at actual size, with the keys held
// when the button was pressed there (the select tools add with Shift and
// take away with Ctrl).
struct PaintPoint {
    int X = 0;
    int Y = 0;
    bool Shift = false;
    bool Ctrl = false;
};

}  // namespace veldra
