/*
 * Walks both deployments row by row, though their bytes lie column by column, and records position
 * and both values where they differ; equal deployments give an empty list.
 */
#include "deploy/DeploymentDiff.h"

namespace veldra {

std::vector<CellDifference> DiffDeployments(const DeploymentBytes& a, const DeploymentBytes& b) {
    std::vector<CellDifference> differences;
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column) {
            const auto entry = static_cast<std::size_t>(CellIndex(column, row));
            if (a[entry] != b[entry]) differences.push_back({column, row, a[entry], b[entry]});
        }
    return differences;
}

}  // namespace veldra
