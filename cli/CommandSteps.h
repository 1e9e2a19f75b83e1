// Steps the commands share: one file's work run so that a fault fails only
// that file, and a battle saved with new cells.
#pragma once

#include <exception>
#include <string>

#include "cli/ConsoleUi.h"
#include "deploy/DeploymentText.h"
#include "deploy/Const_.h"

namespace veldra::cli {

// Runs one file's work; the error log failing under it fails that file.
template <class Work>
bool Guarded(Work work) {
    try {
        return work();
    } catch (const ErrorLogFailure& e) {
        Report(std::string("Cannot write the error log: ") + e.what());
    } catch (const std::exception& e) {
        Report(e.what());
    }
    return false;
}

// The battle at source with cells in its deployment block, written to target
// (which may be source) through the editor's safe save. A file that could
// not be read or written is told as "COMMAND: cannot write FILE: REASON",
// so that a batch shows which target failed; the core's own words are for
// the other faults.
bool SaveBattle(const std::string& command, const std::string& target, const std::string& source,
                const DeploymentBytes& cells);

// The cell as veldra-cli's outputs name it, counted from 1 as the status
// bar counts: "3,5".
std::string CellName(int column, int row);

}  // namespace veldra::cli
