/*
 * Compares cells with their counterparts under a symmetry and lists those that break the balance.
 * UnfairCells walks the extent and leaves each verdict to IsFairCell; both read values through
 * ValueAt. The names of the symmetries come from one table, searched by name or by symmetry.
 */
#include "session/Fairness.h"

namespace veldra {

namespace {

std::uint8_t ValueAt(const DeploymentBytes& cells, GridCell cell) {
    // No range check here: callers pass cells inside the extent, or their counterparts.
    return cells[static_cast<std::size_t>(EntryOf(cell))];
}

bool IsSide(int value) { return value == kGerman || value == kRussian || value == kNeutral; }

struct SymmetryNameEntry {
    Symmetry symmetry;
    const char* name;
};
const SymmetryNameEntry kSymmetryNames[] = {
    {Symmetry::MirrorLeftRight, "mirror-lr"},
    {Symmetry::MirrorTopBottom, "mirror-tb"},
    {Symmetry::Rotate180, "rotate-180"},
};

}  // namespace

bool IsFairCell(const DeploymentBytes& cells, GridCell cell, Symmetry symmetry, GridExtent extent) {
    if (!extent.Contains(cell)) return true;
    const std::optional<GridCell> mirror = Counterpart(cell, symmetry, extent);
    if (!mirror) return true;
    const int value = ValueAt(cells, cell);
    // IsSide is tested first, so OtherSide is asked only about a side: German facing German fails
    // here, German facing Russian passes.
    return IsSide(value) && ValueAt(cells, *mirror) == OtherSide(value);
}

std::vector<UnfairCell> UnfairCells(const DeploymentBytes& cells, Symmetry symmetry, GridExtent extent) {
    std::vector<UnfairCell> unfair;
    for (int row = 0; row < extent.rows; ++row)
        for (int column = 0; column < extent.columns; ++column) {
            const GridCell cell{column, row};
            if (IsFairCell(cells, cell, symmetry, extent)) continue;
            // The counterpart exists here: without one IsFairCell returns true and the loop has
            // moved on.
            const GridCell mirror = *Counterpart(cell, symmetry, extent);
            unfair.push_back({cell, mirror, ValueAt(cells, cell), ValueAt(cells, mirror)});
        }
    return unfair;
}

std::optional<Symmetry> SymmetryNamed(const std::string& name) {
    for (const SymmetryNameEntry& entry : kSymmetryNames)
        if (name == entry.name) return entry.symmetry;
    return std::nullopt;
}

const char* SymmetryName(Symmetry symmetry) {
    for (const SymmetryNameEntry& entry : kSymmetryNames)
        if (entry.symmetry == symmetry) return entry.name;
    return "";
}

}  // namespace veldra
