/*
 * Expands a path of cells into the cells a square brush covers. Sizes go through CheckedBrushSize,
 * so an unlisted size acts as 1; FootprintAt places one square, and FootprintCells joins the
 * squares along a path and clips them to the extent.
 */
#include "session/tools/BrushFootprint.h"

#include <algorithm>
#include <iterator>

#include "session/tools/ToolContext.h"

namespace veldra {

int CheckedBrushSize(int size) {
    return std::find(std::begin(kBrushSizes), std::end(kBrushSizes), size) != std::end(kBrushSizes) ? size : 1;
}

int NextBrushSize(int size, int step) {
    const auto at = std::find(std::begin(kBrushSizes), std::end(kBrushSizes), CheckedBrushSize(size));
    // Steps through positions in kBrushSizes, not through sizes: from 3, step +1 moves from index
    // 2 to 3, which is 5; from 5 the clamp keeps index 3.
    const auto index = std::clamp<std::ptrdiff_t>(at - std::begin(kBrushSizes) + step, 0,
                                                  static_cast<std::ptrdiff_t>(std::size(kBrushSizes)) - 1);
    return kBrushSizes[index];
}

CellBox FootprintAt(GridCell cell, int size) {
    size = CheckedBrushSize(size);
    // Integer division makes size 2 lean right and down: before is 0, so column 4 covers 4 to 5.
    // Size 5 gives 2 and covers 2 to 6.
    const int before = (size - 1) / 2;
    const GridCell first{cell.column - before, cell.row - before};
    return CellBox{first, GridCell{first.column + size - 1, first.row + size - 1}};
}

std::vector<GridCell> FootprintCells(const std::vector<GridCell>& path, int size, GridExtent extent) {
    std::vector<GridCell> cells;
    if (CheckedBrushSize(size) == 1) {
        // The common case, without the mask.
        std::copy_if(path.begin(), path.end(), std::back_inserter(cells),
                     [&](GridCell cell) { return extent.Contains(cell); });
        return cells;
    }
    CellMask seen;
    // An estimate: neighbouring squares overlap, and a square moved by one cell adds one edge of
    // size cells, not size * size.
    cells.reserve(path.size() * static_cast<std::size_t>(size));
    for (const GridCell centre : path) {
        const CellBox box = FootprintAt(centre, size);
        for (int column = box.first.column; column <= box.last.column; ++column)
            for (int row = box.first.row; row <= box.last.row; ++row) {
                const GridCell cell{column, row};
                // Must come before EntryOf: a footprint at the edge reaches indexes such as -1,
                // which have no bit of their own in seen.
                if (!extent.Contains(cell)) continue;
                const auto entry = static_cast<std::size_t>(EntryOf(cell));
                if (seen.test(entry)) continue;
                seen.set(entry);
                cells.push_back(cell);
            }
    }
    return cells;
}

}  // namespace veldra
