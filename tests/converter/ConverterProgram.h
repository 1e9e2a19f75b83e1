// The converter program of this build, and what its console output looks
// like there; the tests run it through the tests' program runner.
#pragma once

#include <string>

#include "ProgramRunner.h"

namespace kv2tgatest {

using veldra::testing::ProgramOptions;
using veldra::testing::ProgramRun;
using veldra::testing::RunProgram;

// The path of the converter program of this build.
std::string Kv2TgaProgram();

// What text printed by a program reaches its standard output as: a text-mode
// stream on Windows writes every line feed as carriage return, line feed.
std::string ConsoleText(const std::string& text);

}  // namespace kv2tgatest
