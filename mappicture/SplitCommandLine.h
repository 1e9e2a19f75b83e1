// A Windows command line split into its arguments.
#pragma once

#include <string>
#include <vector>

namespace veldra {

// Splits a command line the way a Windows C program receives it (the MSVC
// run-time rules), so that a line built for CreateProcess means the same
// arguments when it is started elsewhere.
//  - The program name runs to the first blank outside double quotes; quotes
//    in it only group, and backslashes in it are plain characters.
//  - In the arguments, blanks (space, tab) outside quotes separate; 2n
//    backslashes before a quote give n backslashes and the quote opens or
//    closes a quoted part; 2n + 1 give n backslashes and a literal quote;
//    "" inside a quoted part is a literal quote; other backslashes are plain.
// Blanks before the program name are skipped. An empty line gives no arguments.
std::vector<std::string> SplitCommandLine(const std::string& line);

}  // namespace veldra
