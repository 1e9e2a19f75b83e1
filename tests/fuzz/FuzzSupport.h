// Shared by the fuzz targets: one scratch directory per process, removed at
// exit, and a check that aborts (so that libFuzzer keeps the input) with a
// message saying which property broke.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldra::fuzz {

// The property must hold for every input; when it does not, the input is a finding.
#define FUZZ_CHECK(condition, what)                                                             \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, what); \
            std::abort();                                                                       \
        }                                                                                       \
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

// The scratch files are written and read with the system's calls alone: a
// stream's buffers and a byte-by-byte iterator had taken a tenth of the
// file-road targets' time.
inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0, "the scratch file could not be made");
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = write(fd, data + done, size - done);
        FUZZ_CHECK(wrote > 0, "the scratch file could not be written");
        done += static_cast<std::size_t>(wrote);
    }
    close(fd);
}

// The whole file; empty when there is none.
inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + got);
    close(fd);
    return bytes;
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
