// Symmetric painting: every cell a tool sets also sets its counterpart, for
// the other side, so that both sides of a fair battle get the same ground.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "session/GridCell.h"

namespace veldra {

enum class Symmetry { None, MirrorLeftRight, MirrorTopBottom, Rotate180 };

// The cell that mirrors cell within the extent: column columns - 1 - c, row
// rows - 1 - r, or both. Nothing for Symmetry::None; a cell on the axis (or
// the centre, for Rotate180) is its own counterpart.
std::optional<GridCell> Counterpart(GridCell cell, Symmetry symmetry, GridExtent extent);

// The counterparts of the cells inside the extent, each once, in the order of
// cells, leaving out the cells in keep: a stroke's own cells keep the side
// painted, also when they mirror each other. Painting and the tools'
// previews mirror by this one rule.
std::vector<GridCell> Counterparts(const std::vector<GridCell>& cells, Symmetry symmetry, GridExtent extent,
                                   const std::bitset<kCellCount>& keep);

// The side a counterpart takes: German and Russian swap, neutral stays.
int OtherSide(int side);

}  // namespace veldra
