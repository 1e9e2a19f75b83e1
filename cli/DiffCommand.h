// veldra-cli diff: the cells in which two battles' deployments differ, for
// a look before a merge and for scripts. Exit status as diff's: 0 when the
// deployments are equal, 1 when they differ, 2 on trouble.
#pragma once

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "deploy/DeploymentDiff.h"

namespace veldra::cli {

// "column,row: A's value -> B's value" per differing cell (counted from 1,
// values as a deployment file writes them), then the count.
std::string DiffText(const std::vector<CellDifference>& differences);

int RunDiff(const Arguments& args);

}  // namespace veldra::cli
