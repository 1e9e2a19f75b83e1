// veldra-cli's commands, one row each: what the command line takes, the
// texts of the help, and the function that carries the command out. The
// parser, the program's help and each command's help are made from this
// table, so a new command is its file pair and a row.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/Arguments.h"

namespace veldra::cli {

struct CommandRow {
    const char* name;
    // After "veldra-cli NAME " in the command's usage line: "[--json] BATTLE...".
    const char* usage;
    // The program help's entry: the operands as listed there, and the summary
    // (lines after the first are continued under it).
    const char* synopsis;
    const char* summary;
    // The command's help between its usage line and the shared texts: what
    // it does, a blank line, its options (ending with a line end).
    const char* description;
    std::size_t minOperands;
    std::size_t maxOperands;  // 0: no limit
    unsigned options;         // CommandOption flags
    bool gameOptions;         // finds maps: its help tells --game and --map-dir
    // Its own exit statuses, or nullptr for the shared text.
    const char* exitStatus;
    // Too many operands, when the generic "too many files for NAME" does not fit.
    const char* tooMany;
    int (*run)(const Arguments& args);
};

const std::vector<CommandRow>& CommandTable();

// The row of the command named name; nullptr for no such command.
const CommandRow* FindCommand(const std::string& name);

}  // namespace veldra::cli
