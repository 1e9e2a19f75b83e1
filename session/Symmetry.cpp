/*
 * Mirrors cells by index arithmetic on the extent. Counterparts runs Counterpart over a list and
 * filters the results through one bitset, so a caller can add them to its own cells without
 * overlap.
 */
#include "session/Symmetry.h"

namespace veldra {

std::optional<GridCell> Counterpart(GridCell cell, Symmetry symmetry, GridExtent extent) {
    // With 25 columns, column 3 gives 25 - 1 - 3 = 21, and column 12 gives 12 again.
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

std::vector<GridCell> Counterparts(const std::vector<GridCell>& cells, Symmetry symmetry, GridExtent extent,
                                   const std::bitset<kCellCount>& keep) {
    std::vector<GridCell> mirrored;
    if (symmetry == Symmetry::None) return mirrored;
    // Starts as keep and grows with each result, so one test drops both the caller's own cells and
    // repeats.
    std::bitset<kCellCount> taken = keep;
    for (const GridCell cell : cells) {
        // A cell outside the extent mirrors to one outside it, whose entry need not be a valid bit
        // of taken.
        if (!extent.Contains(cell)) continue;
        const auto mirror = Counterpart(cell, symmetry, extent);
        if (!mirror || taken.test(static_cast<std::size_t>(EntryOf(*mirror)))) continue;
        taken.set(static_cast<std::size_t>(EntryOf(*mirror)));
        mirrored.push_back(*mirror);
    }
    return mirrored;
}

int OtherSide(int side) { return side == kGerman ? kRussian : side == kRussian ? kGerman : side; }

}  // namespace veldra
