// Starting a process and waiting for it.
#pragma once

#include <cstdint>
#include <string>

namespace veldra {

// Starts the program that the (Windows-quoted) command line names, with the
// given show-window code, waits for it to end and returns its exit code;
// -1 when it cannot be started or the line is longer than 512 characters.
int ExecAndWait(const std::string& commandLine, std::uint16_t showWindow);

}  // namespace veldra
