// Writing a command's result: to a file that is replaced only once the new
// contents are complete, or to standard output.
#pragma once

#include <string>

namespace veldra::cli {

// Writes contents to path through the safe save, or to standard output when
// path is empty. False after telling the user.
bool WriteOutput(const std::string& path, const std::string& contents);

// The whole of a small input file, or standard input for "-". False after
// telling the user (a missing file, a named pipe, more than maxBytes).
bool ReadInput(const std::string& path, std::size_t maxBytes, std::string& contents);

}  // namespace veldra::cli
