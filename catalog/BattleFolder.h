// The battle files of a folder: every regular file in it, whatever its
// name, since battle files carry no fixed extension; a file that is no
// battle gets its reason where it is shown.
#pragma once

#include <string>
#include <vector>

namespace veldra {

// The paths (folder + name) of the regular files directly in folder, in
// name order; names beginning with a dot (hidden files) and the safe
// save's scratch files ("~veldra-save....tmp", whole or cut) are left out.
// Empty when the folder cannot be read.
std::vector<std::string> BattleFilesIn(const std::string& folder);

// folder with the native separator at its end.
std::string WithTrailingSeparator(std::string folder);

}  // namespace veldra
