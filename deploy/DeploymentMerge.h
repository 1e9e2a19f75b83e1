// The three-way merge of a deployment, cell by cell, as version control
// merges the lines of a text: a cell changed on one side only takes that
// change, a cell changed alike on both takes it, a cell changed differently
// on the two sides is a conflict and keeps our value.
#pragma once

#include <cstdint>
#include <vector>

#include "deploy/DeploymentText.h"

namespace veldra {

struct CellConflict {
    int column = 0;  // counted from 0
    int row = 0;
    std::uint8_t base = 0;
    std::uint8_t ours = 0;
    std::uint8_t theirs = 0;
};

struct DeploymentMerge {
    DeploymentBytes cells{};              // the merged deployment
    std::vector<CellConflict> conflicts;  // row by row from the top, as a diff lists them
    int takenFromTheirs = 0;              // cells changed only on their side
};

// All 625 cells, whatever the maps' extents.
DeploymentMerge MergeDeployments(const DeploymentBytes& base, const DeploymentBytes& ours,
                                 const DeploymentBytes& theirs);

}  // namespace veldra
