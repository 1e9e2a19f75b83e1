// Whether a two-sided battle gives both sides the same ground under a
// symmetry: each cell's counterpart, by the rule symmetric painting uses,
// must hold the other side (German against Russian, neutral against
// neutral). A cell that is its own counterpart is fair when neutral; a cell
// of any other value is never fair, since it names no side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "deploy/DeploymentText.h"
#include "session/GridCell.h"
#include "session/Symmetry.h"

namespace veldra {

struct UnfairCell {
    GridCell cell;
    GridCell counterpart;
    std::uint8_t value = 0;
    std::uint8_t counterpartValue = 0;
};

// Whether cell (inside the extent) is fair; true for every cell without a
// symmetry and for cells outside the extent, which no side deploys on.
bool IsFairCell(const DeploymentBytes& cells, GridCell cell, Symmetry symmetry, GridExtent extent);

// Every unfair cell inside the extent, row by row from the top. Both cells
// of an unfair pair are listed, each once, so the count is of cells.
std::vector<UnfairCell> UnfairCells(const DeploymentBytes& cells, Symmetry symmetry, GridExtent extent);

// The symmetries by the names veldra-cli takes: "mirror-lr", "mirror-tb",
// "rotate-180" (Symmetry::None has none).
std::optional<Symmetry> SymmetryNamed(const std::string& name);
const char* SymmetryName(Symmetry symmetry);

}  // namespace veldra
