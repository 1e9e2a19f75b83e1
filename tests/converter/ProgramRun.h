// Running the real converter program as a script or the editor would, with
// its standard output captured: fork and exec on POSIX, CreateProcessA on
// Windows.
#pragma once

#include <string>
#include <vector>

namespace kv2tgatest {

struct ProgramRun {
    int status;          // exit status, or -1 when the program did not exit normally
    std::string output;  // everything on standard output
};

// Runs program with args (args[0] is what the program sees as its name), its
// standard input from stdinPath when given, and captures standard output.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& stdinPath = "");

// The path of the converter program of this build.
std::string Kv2TgaProgram();

// What text printed by a program reaches its standard output as: a text-mode
// stream on Windows writes every line feed as carriage return, line feed.
std::string ConsoleText(const std::string& text);

}  // namespace kv2tgatest
