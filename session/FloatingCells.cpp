/*
 * Looks up cells in a floating block by grid position, and makes mirrored or side-swapped copies
 * of a block.
 */
#include "session/FloatingCells.h"

namespace veldra {

int FloatingCells::ValueAt(GridCell cell) const {
    // With at.column 3, grid column 5 is block column 2, and grid column 2 gives -1, outside the
    // block.
    const int column = cell.column - at.column;
    const int row = cell.row - at.row;
    if (column < 0 || row < 0 || column >= block.columns || row >= block.rows) return kNoCell;
    return block.At(column, row);
}

CellBlock Flipped(const CellBlock& block, Flip flip) {
    CellBlock out = block;
    // Rotate180 sets both flags. Across four columns, column 0 lands in column 3.
    const bool across = flip != Flip::TopBottom;
    const bool down = flip != Flip::LeftRight;
    for (int column = 0; column < block.columns; ++column)
        for (int row = 0; row < block.rows; ++row)
            out.At(across ? block.columns - 1 - column : column, down ? block.rows - 1 - row : row) =
                block.At(column, row);
    return out;
}

CellBlock SidesSwapped(CellBlock block) {
    for (int& value : block.values)
        if (value == kGerman || value == kRussian) value = value == kGerman ? kRussian : kGerman;
    return block;
}

}  // namespace veldra
