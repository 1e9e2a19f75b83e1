// The render command's side in the program: the outputs worked out and
// checked, then the picture module loaded and run.
#pragma once

#include <string>
#include <vector>

#include "cli/Arguments.h"

namespace veldra::cli {

// The PNG path of each battle: -o itself for one battle (or inside it when
// it is a folder), else one file per battle in the folder -o, named after
// the battle file. Throws UsageError when -o is not a folder for several
// battles or two battles would share a PNG. Creates the folder (throws
// std::runtime_error when it cannot).
std::vector<std::string> RenderOutputs(const std::vector<std::string>& battles, const std::string& output);

int RunRender(const Arguments& args);

}  // namespace veldra::cli
