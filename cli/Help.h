// The texts of --help and --version.
#pragma once

#include <string>

#include "cli/Arguments.h"

namespace veldra::cli {

// The whole program's help for Command::None, else the command's.
std::string HelpText(Command command);

std::string VersionText();

}  // namespace veldra::cli
