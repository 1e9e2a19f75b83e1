// Writing a command's result: to a file that is replaced only once the new
// contents are complete, or to standard output. Every failure names the
// command, the file and the system's reason.
#pragma once

#include <string>
#include <vector>

#include "platform/FileError.h"

namespace veldra::cli {

// "COMMAND: cannot VERB FILE: REASON", as the console reports a file that failed.
std::string CannotMessage(const std::string& command, const std::string& verb, const std::string& path,
                          const FileError& error);

// Writes contents to path through the safe save, or to standard output when
// path is empty. False after telling the user.
bool WriteOutput(const std::string& command, const std::string& path, const std::string& contents);

// The whole of a small input file, or standard input for "-". False after
// telling the user (a missing file, a named pipe, more than maxBytes).
bool ReadInput(const std::string& command, const std::string& path, std::size_t maxBytes, std::string& contents);

// An input of a command, as its message names it ("the battle", ...).
struct NamedInput {
    std::string role;
    std::string path;
};

// Before anything is written: when output is the same file as one of the
// inputs (through a link or another spelling too), tells the user, naming
// both, and answers false.
bool OutputIsNoInput(const std::string& command, const std::string& output, const std::vector<NamedInput>& inputs);

// The same for each of many outputs, the first that is an input told. Each
// file is looked at once, so that the check grows with the number of files,
// not with its square (render of 10,000 battles).
bool OutputsAreNoInputs(const std::string& command, const std::vector<std::string>& outputs,
                        const std::vector<NamedInput>& inputs);

}  // namespace veldra::cli
