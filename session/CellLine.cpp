#include "session/CellLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace veldra {

namespace {

using Int = std::int64_t;

Int FloorDiv(Int a, Int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Pointer positions come from a window on a screen; a bound keeps every
// product below in 64 bits whatever a caller passes.
constexpr Int kBound = 1 << 22;
Int Bounded(int v) { return std::clamp<Int>(v, -kBound, kBound); }

}  // namespace

GridCell CellAt(int x, int y, int pitch) {
    return GridCell{static_cast<int>(FloorDiv(x, pitch)), static_cast<int>(FloorDiv(y, pitch))};
}

std::vector<GridCell> CellsOnSegment(int x0, int y0, int x1, int y1, int pitch) {
    // Half-pixel units: the pixel centres are odd, cell edges are multiples of
    // 2 * pitch, so no end point ever lies on an edge and all tests are exact.
    const Int size = 2 * static_cast<Int>(pitch);
    const Int ax = 2 * Bounded(x0) + 1, ay = 2 * Bounded(y0) + 1;
    const Int bx = 2 * Bounded(x1) + 1, by = 2 * Bounded(y1) + 1;
    Int column = FloorDiv(ax, size), row = FloorDiv(ay, size);
    const Int lastColumn = FloorDiv(bx, size), lastRow = FloorDiv(by, size);
    const Int stepX = bx > ax ? 1 : -1, stepY = by > ay ? 1 : -1;
    const Int dx = std::llabs(bx - ax), dy = std::llabs(by - ay);

    std::vector<GridCell> cells;
    cells.reserve(static_cast<std::size_t>(std::llabs(lastColumn - column) + std::llabs(lastRow - row) + 1));
    cells.push_back(GridCell{static_cast<int>(column), static_cast<int>(row)});
    while (column != lastColumn || row != lastRow) {
        // Distances from the start to the next column and row edge; the edge
        // reached first (smaller distance / speed) is crossed next.
        const Int edgeX = (stepX > 0 ? column + 1 : column) * size;
        const Int edgeY = (stepY > 0 ? row + 1 : row) * size;
        const Int toX = std::llabs(edgeX - ax), toY = std::llabs(edgeY - ay);
        const bool crossColumn = row == lastRow || (column != lastColumn && toX * dy <= toY * dx);
        if (crossColumn)
            column += stepX;
        else
            row += stepY;
        cells.push_back(GridCell{static_cast<int>(column), static_cast<int>(row)});
    }
    return cells;
}

}  // namespace veldra
