// A fresh file to capture a standard output in, gone once it is closed.
#pragma once

#include <cstdio>

#ifdef _WIN32
#include <filesystem>
#include <string>

#include <process.h>
#endif

namespace kv2tgatest {

inline FILE* CaptureFile() {
#ifdef _WIN32
    // The runtime's tmpfile picks names that collide between test programs
    // running at the same time, and then fails: a name of this process's own.
    static int counter = 0;
    std::string name = (std::filesystem::temp_directory_path() /
                        ("kv2tga-out-" + std::to_string(_getpid()) + "-" + std::to_string(counter++)))
                           .string();
    return std::fopen(name.c_str(), "w+bD");  // D: deleted when closed
#else
    return std::tmpfile();
#endif
}

}  // namespace kv2tgatest
