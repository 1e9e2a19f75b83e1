// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/FileSystem.h"

namespace veldra::testing {

class TempDir {
public:
    TempDir() {
        static int counter = 0;
        // Process number and counter keep directories apart between test programs running side by
        // side and between objects in one program: the first ends in -0, the next in -1.
        path_ = std::filesystem::temp_directory_path() /
                ("veldra-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process numbers come round again, so a directory left by a run that broke off may bear
        // this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error code form does not throw for a file system error; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory as a text with a trailing separator, as the core passes directories.
    std::string dir() const { return path_.string() + fs::kSep; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A file that cannot be opened reads as empty; LogEntryMessage counts on this for a missing log.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace veldra::testing
