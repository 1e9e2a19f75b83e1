/*
 * Starts from a copy of our cells and overwrites only those that changed on their side alone;
 * conflicts are listed with all three values.
 */
#include "deploy/DeploymentMerge.h"

namespace veldra {

DeploymentMerge MergeDeployments(const DeploymentBytes& base, const DeploymentBytes& ours,
                                 const DeploymentBytes& theirs) {
    DeploymentMerge merge;
    merge.cells = ours;
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column) {
            const auto entry = static_cast<std::size_t>(CellIndex(column, row));
            const std::uint8_t was = base[entry], mine = ours[entry], their = theirs[entry];
            if (their == was || their == mine) continue;  // nothing of theirs to take
            // Their value differs from both others here. With base 2, ours 2 and theirs 1 the cell
            // becomes 1; with ours 0 it is a conflict.
            if (mine == was) {
                merge.cells[entry] = their;
                ++merge.takenFromTheirs;
            } else {
                merge.conflicts.push_back({column, row, was, mine, their});
            }
        }
    return merge;
}

}  // namespace veldra
