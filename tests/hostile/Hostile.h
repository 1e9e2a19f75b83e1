// Shared by the hostile-input cases: builders of the files the programs
// read, a picture of a folder tree to show that nothing on disk was lost or
// changed, a runner for the real converter program, and the program folder
// (with Exe and Temp) that the editor's core expects.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "PictureFiles.h"
#include "ProgramFolder.h"
#include "ProgramRunner.h"
#include "TempDir.h"
#include "platform/FileSystem.h"

namespace veldra::hostile {

namespace stdfs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The cases of each table live in their file's unnamed namespace: there
// the test framework finds this to show a case by its description.
namespace {
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.what, os) {
    return os << c.what;
}
}  // namespace

// A case's description as a test name.
inline std::string CaseName(const std::string& what) {
    std::string name;
    for (const char c : what) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name;
}

inline Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// An overview file: 8 filler bytes, width and height, then pixelBytes bytes
// of pixel words (by default all that the dimensions ask for).
inline Bytes Ovm(std::int32_t width, std::int32_t height, std::int64_t pixelBytes = -1) {
    Bytes out = testing::OvmHead(width, height, Bytes(8, 0x5A));
    if (pixelBytes < 0) pixelBytes = 2 * static_cast<std::int64_t>(width) * height;
    for (std::int64_t i = 0; i < pixelBytes; ++i) out.push_back(static_cast<std::uint8_t>(i * 29));
    return out;
}

// A 24-bit TGA as the converter writes it, with pixelBytes bytes of pixels
// (by default all that the header asks for).
inline Bytes Tga(int width, int height, std::int64_t pixelBytes = -1) {
    Bytes out = testing::TgaHead(width, height);
    if (pixelBytes < 0) pixelBytes = 3 * static_cast<std::int64_t>(width) * height;
    for (std::int64_t i = 0; i < pixelBytes; ++i) out.push_back(static_cast<std::uint8_t>(i * 13));
    return out;
}

// A battle file of size bytes whose map index selects record index, holding
// name (then a 205 filler byte when it is shorter than 9 characters).
inline Bytes Battle(std::uint8_t index, const std::string& name, std::size_t size = 3400) {
    Bytes out(size, 0x33);
    if (size > 316) out[316] = index;
    const std::size_t record = 678 + 472 * static_cast<std::size_t>(index);
    for (std::size_t k = 0; k < 625 && 2680 + k < size; ++k) out[2680 + k] = static_cast<std::uint8_t>(k % 3);
    for (std::size_t i = 0; i < name.size() && record + i < size; ++i)
        out[record + i] = static_cast<std::uint8_t>(name[i]);
    if (name.size() < 9 && record + name.size() < size) out[record + name.size()] = 205;
    return out;
}

// Everything under a folder: each entry's path with its size and a digest
// of its bytes, "<dir>", "<link> target" or "<special>" for a device or a
// pipe. Comparing two pictures shows what changed on disk.
using Tree = std::map<std::string, std::string>;

inline std::string Digest(const Bytes& bytes) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return std::to_string(bytes.size()) + " bytes, digest " + std::to_string(hash);
}

inline Tree Picture(const stdfs::path& root) {
    Tree tree;
    std::error_code ec;
    for (auto it = stdfs::recursive_directory_iterator(root, ec);
         !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().lexically_relative(root).string();
        if (it->is_symlink(ec)) {
            tree[name] = "<link> " + stdfs::read_symlink(it->path(), ec).string();
            it.disable_recursion_pending();
        } else if (it->is_directory(ec)) {
            tree[name] = "<dir>";
        } else if (it->is_regular_file(ec)) {
            const Bytes bytes = testing::ReadBytes(it->path().string());
            tree[name] = Digest(bytes);
        } else {
            tree[name] = "<special>";
        }
    }
    return tree;
}

inline Tree Without(Tree tree, const std::vector<std::string>& names) {
    for (const std::string& name : names) tree.erase(name);
    return tree;
}

using testing::ProgramOptions;
using testing::ProgramRun;
using testing::RunProgram;

// The shared program folder, with the error log's entry as the cases compare it.
class ProgramFolder : public testing::ProgramFolderTest {
public:
    std::string LogPath() const { return Temp() + "ErrorLog.txt"; }
    std::string Logged() const { return testing::LogEntryMessage(LogPath()).value_or("<no entry>"); }
};

}  // namespace veldra::hostile
