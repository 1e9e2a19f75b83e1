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

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PictureFiles.h"
#include "ProgramFolder.h"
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
    for (std::size_t i = 0; i < name.size() && record + i < size; ++i) out[record + i] = static_cast<std::uint8_t>(name[i]);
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
    for (auto it = stdfs::recursive_directory_iterator(root, ec); !ec && it != stdfs::recursive_directory_iterator();
         it.increment(ec)) {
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

// What a run of a program gave: how it ended and what it printed.
struct ProgramRun {
    bool exited = false;  // ended by itself, not by a signal
    int status = -1;
    std::string output;
};

struct RunOptions {
    std::string stdinPath = "/dev/null";
    long fileSizeLimit = -1;  // bytes a file may grow to; a write past it fails as on a full disk
};

// Runs program with args (args[0] is the name it sees), standard output
// captured.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options = {}) {
    ProgramRun run;
    std::FILE* sink = std::tmpfile();
    if (!sink) return run;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(options.stdinPath.c_str(), O_RDONLY);
        if (in >= 0) dup2(in, 0);
        dup2(fileno(sink), 1);
        if (options.fileSizeLimit >= 0) {
            // The write then fails with an error, as on a full disk, instead
            // of the signal that ends a process by default.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (child > 0) {
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        run.exited = WIFEXITED(status);
        run.status = run.exited ? WEXITSTATUS(status) : -1;
    }
    std::rewind(sink);
    for (int c; (c = std::fgetc(sink)) != EOF;) run.output.push_back(static_cast<char>(c));
    std::fclose(sink);
    return run;
}

// The shared program folder, with the error log's entry as the cases compare it.
class ProgramFolder : public testing::ProgramFolderTest {
public:
    std::string LogPath() const { return Temp() + "ErrorLog.txt"; }
    std::string Logged() const { return testing::LogEntryMessage(LogPath()).value_or("<no entry>"); }
};

}  // namespace veldra::hostile
