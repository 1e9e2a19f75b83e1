// Helpers for the Windows-only tests.
#pragma once

#include <string>

#include <windows.h>

namespace veldra::testing {

// Directory of this test program, found without ProgramDirectory() so that
// tests that override it still find the programs built beside them.
inline std::string TestProgramDirectory() {
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    std::string path(buffer, length);
    return path.substr(0, path.find_last_of('\\'));
}

inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Copies a program built beside the tests to target; false when it failed.
inline bool CopyTestProgram(const std::string& name, const std::string& target) {
    return CopyFileA((TestProgramDirectory() + "\\" + name).c_str(), target.c_str(), FALSE) != 0;
}

}  // namespace veldra::testing
