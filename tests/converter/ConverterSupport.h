// Helpers for the converter's tests: capturing what the converter prints,
// building ".ovm" files, files that refuse writing, and a fixture that checks
// that no allocator block outlives a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "CaptureFile.h"
#include "PictureFiles.h"
#include "TempDir.h"
#include "converter/GMem.h"

namespace kv2tgatest {

using Bytes = std::vector<std::uint8_t>;

// Runs body with standard output sent to a temporary file and returns what it
// printed. Assertions belong outside body: the test framework prints too.
inline std::string Printed(const std::function<void()>& body) {
    std::fflush(stdout);
    FILE* sink = CaptureFile();
    if (!sink) {
        ADD_FAILURE() << "no file to capture standard output in";
        return "";
    }
#ifdef _WIN32
    int saved = _dup(_fileno(stdout));
    _dup2(_fileno(sink), _fileno(stdout));
    // The bytes the code printed, not the line ends a text-mode console adds.
    _setmode(_fileno(stdout), _O_BINARY);
#else
    int saved = dup(fileno(stdout));
    dup2(fileno(sink), fileno(stdout));
#endif
    body();
    std::fflush(stdout);
#ifdef _WIN32
    _dup2(saved, _fileno(stdout));
    _close(saved);
#else
    dup2(saved, fileno(stdout));
    close(saved);
#endif
    std::string text;
    std::rewind(sink);
    int c;
    while ((c = std::fgetc(sink)) != EOF) text.push_back(static_cast<char>(c));
    std::fclose(sink);
    return text;
}

inline void PutLe(Bytes& out, std::uint32_t value, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An ".ovm" file: 8 filler bytes, width, height, then the pixel words.
inline Bytes Ovm(std::int32_t width, std::int32_t height, const std::vector<std::uint16_t>& words,
                 const char* filler = "KV3-OVM!") {
    return veldra::testing::OvmFile(width, height, words, Bytes(filler, filler + 8));
}

// A 5-bit channel widened to 8 bits, as a reader of the ".ovm" format must.
inline std::uint8_t Widen(unsigned c) { return static_cast<std::uint8_t>(c << 3 | c >> 2); }

inline bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

inline long SizeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// Takes every write permission from path, or gives its owner's back; on
// Windows that is the read-only attribute.
inline void SetWritable(const std::string& path, bool writable) {
    namespace sfs = std::filesystem;
    if (writable) {
        sfs::permissions(path, sfs::perms::owner_write, sfs::perm_options::add);
    } else {
        sfs::permissions(path, sfs::perms::owner_write | sfs::perms::group_write | sfs::perms::others_write,
                         sfs::perm_options::remove);
    }
}

inline bool IsWritable(const std::string& path) {
    namespace sfs = std::filesystem;
    return (sfs::status(path).permissions() & sfs::perms::owner_write) != sfs::perms::none;
}

inline bool MakeDirectory(const std::string& path) {
    std::error_code failed;
    return std::filesystem::create_directory(path, failed) && !failed;
}

// A device on which every write fails as on a full disk; Windows has none.
inline bool HaveFullDevice() {
#ifdef _WIN32
    return false;
#else
    return Exists("/dev/full");
#endif
}
const char* const kFullDevice = "/dev/full";

inline std::string Str(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Every test leaves the allocator as it found it.
class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override { liveAtStart_ = gmemlive(); }
    void TearDown() override { EXPECT_EQ(gmemlive(), liveAtStart_) << "allocator blocks leaked"; }

    veldra::testing::TempDir dir_;

private:
    std::int32_t liveAtStart_ = 0;
};

}  // namespace kv2tgatest
