// Shared by the fuzz targets: one scratch directory per process, removed at
// exit, and a check that aborts (so that libFuzzer keeps the input) with a
// message saying which property broke.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace veldra::fuzz {

// The property must hold for every input; when it does not, the input is a finding.
#define FUZZ_CHECK(condition, what)                                                  \
    do {                                                                             \
        if (!(condition)) {                                                          \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__,       \
                         __LINE__, what);                                            \
            std::abort();                                                            \
        }                                                                            \
    } while (0)

inline const std::filesystem::path& ScratchDir();

inline void RemoveScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(ScratchDir(), ec);
}

// The process's scratch directory (made on first use, removed at exit). Every
// file a target writes lives in it, so nothing outlives the run. The path is
// never destroyed, so that the removal at exit can still name it.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path* dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "veldra-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        auto* made = new std::filesystem::path(pattern);
        return made;
    }();
    static const bool removalArranged = std::atexit(RemoveScratchDir) == 0;
    (void)removalArranged;
    return *dir;
}

inline std::string ScratchFile(const std::string& name) { return (ScratchDir() / name).string(); }

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_CHECK(out.good(), "the scratch file could not be written");
}

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Names of the entries in a directory, for checks that nothing stray was left.
inline std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace veldra::fuzz
