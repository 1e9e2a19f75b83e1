// The texts of --help and --version, made from the command table.
#pragma once

#include <string>

#include "cli/CommandTable.h"

namespace veldra::cli {

// The whole program's help for nullptr, else the command's.
std::string HelpText(const CommandRow* command);

std::string VersionText();

}  // namespace veldra::cli
