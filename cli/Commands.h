// The commands that need no pictures: show, export, import and copy. Each
// answers the exit status: 0 when every file went through, 1 when any failed,
// 2 when the output is one of the command's own inputs (nothing is written).
#pragma once

#include "cli/Arguments.h"

namespace veldra::cli {

int RunShow(const Arguments& args);
int RunExport(const Arguments& args);
int RunImport(const Arguments& args);
int RunCopy(const Arguments& args);

constexpr int kUsageStatus = 2;
// diff, merge and check: a battle that cannot be read or a result that
// cannot be written, as diff tells trouble apart from its answer.
constexpr int kTroubleStatus = 2;

// The largest deployment file that is read; the written ones are about 1.4 KiB.
constexpr std::size_t kMaxDeploymentFile = 1024 * 1024;

}  // namespace veldra::cli
