// Running a program of this build as a script or the editor would, never
// through a shell, with its standard output and error captured: fork and
// exec on POSIX, CreateProcessA on Windows. The one runner of the tests and
// benchmarks.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace veldra::testing {

struct ProgramOptions {
    // Set in the child's environment (POSIX).
    std::vector<std::pair<std::string, std::string>> env;
    // Standard input from this file; the null device when empty.
    std::string stdinPath;
    // Bytes a file may grow to, or -1: a write past it fails as on a full
    // disk (POSIX).
    long fileSizeLimit = -1;
    // Standard error is a terminal (a pseudo-terminal), and what it was shown
    // is the run's err (POSIX).
    bool errorOnTerminal = false;
    // A program that runs longer is ended, so that a hang fails its case
    // instead of holding the suite (POSIX).
    unsigned timeLimitSeconds = 60;
};

struct ProgramRun {
    bool exited = false;  // ended by itself, not by a signal or an exception
    int status = -1;      // its exit status; -1 when it did not end by itself
    std::string out;      // everything on standard output
    std::string err;      // everything on standard error
};

// Runs program with args; args[0] is the name it sees as its own.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options = {});

}  // namespace veldra::testing
