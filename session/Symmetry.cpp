/*
 * Finds a cell's mirrored cell within an extent, and the side that goes with it.
 */
#include "session/Symmetry.h"

namespace veldra {

std::optional<GridCell> Counterpart(GridCell cell, Symmetry symmetry, GridExtent extent) {
    // The last column is columns - 1: of 20 columns, column 3 gives 16, and a cell inside the
    // extent stays inside.
    const int mirroredColumn = extent.columns - 1 - cell.column;
    const int mirroredRow = extent.rows - 1 - cell.row;
    switch (symmetry) {
    case Symmetry::None: return std::nullopt;
    case Symmetry::MirrorLeftRight: return GridCell{mirroredColumn, cell.row};
    case Symmetry::MirrorTopBottom: return GridCell{cell.column, mirroredRow};
    case Symmetry::Rotate180: return GridCell{mirroredColumn, mirroredRow};
    }
    return std::nullopt;
}

int OtherSide(int side) {
    return side == kGerman ? kRussian : side == kRussian ? kGerman : side;
}

}  // namespace veldra
