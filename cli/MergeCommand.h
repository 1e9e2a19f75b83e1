// veldra-cli merge: the three-way merge of a battle's deployment, as a
// merge driver of version control runs it. OUT is OURS' bytes with the
// merged cells; a cell changed differently on both sides keeps OURS' value
// and is listed. Exit status: 0 without conflicts, 1 with, 2 on trouble.
#pragma once

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "deploy/DeploymentMerge.h"

namespace veldra::cli {

// "column,row: base B, ours O, theirs T" per conflict (counted from 1,
// values as a deployment file writes them), then their count; "" when there
// are none.
std::string ConflictText(const std::vector<CellConflict>& conflicts);

int RunMerge(const Arguments& args);

}  // namespace veldra::cli
