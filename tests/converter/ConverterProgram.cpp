#include "ConverterProgram.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace kv2tgatest {

std::string Kv2TgaProgram() {
#ifdef _WIN32
    // The build folder's path means nothing to a Windows program: find the
    // converter from this program's own place.
    char self[MAX_PATH + 1] = {};
    std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
    path = path.substr(0, path.find_last_of('\\') + 1) + KV2TGA_PROGRAM_FROM_TESTS;
    char full[MAX_PATH + 1] = {};
    DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length <= MAX_PATH ? std::string(full, length) : path;
#else
    return KV2TGA_PROGRAM;
#endif
}

std::string ConsoleText(const std::string& text) {
#ifdef _WIN32
    std::string out;
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
#else
    return text;
#endif
}

}  // namespace kv2tgatest
