// Helpers for the converter's tests: capturing what the converter prints,
// building ".ovm" files, running the real program, and a fixture that checks
// that no allocator block outlives a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "converter/GMem.h"

namespace kv2tgatest {

using Bytes = std::vector<std::uint8_t>;

// Runs body with standard output sent to a temporary file and returns what it
// printed. Assertions belong outside body: the test framework prints too.
inline std::string Printed(const std::function<void()>& body) {
    std::fflush(stdout);
    FILE* sink = std::tmpfile();
    int saved = dup(fileno(stdout));
    dup2(fileno(sink), fileno(stdout));
    body();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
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
    Bytes out(filler, filler + 8);
    PutLe(out, static_cast<std::uint32_t>(width), 4);
    PutLe(out, static_cast<std::uint32_t>(height), 4);
    for (std::uint16_t w : words) PutLe(out, w, 2);
    return out;
}

// A 5-bit channel widened to 8 bits, as a reader of the ".ovm" format must.
inline std::uint8_t Widen(unsigned c) {
    return static_cast<std::uint8_t>(c << 3 | c >> 2);
}

inline bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

inline long SizeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

struct ProgramRun {
    int status;          // exit status, or -1 when the program did not exit normally
    std::string output;  // everything on standard output
};

// Runs program with args (args[0] is what the program sees as its name), its
// standard input from stdinPath when given, and captures standard output.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& stdinPath = "") {
    FILE* sink = std::tmpfile();
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        dup2(fileno(sink), 1);
        if (!stdinPath.empty()) {
            int in = open(stdinPath.c_str(), O_RDONLY);
            dup2(in, 0);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}};
    std::rewind(sink);
    int c;
    while ((c = std::fgetc(sink)) != EOF) run.output.push_back(static_cast<char>(c));
    std::fclose(sink);
    return run;
}

inline std::string Str(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Every test leaves the allocator as it found it, unless it says which blocks
// it leaves behind on purpose.
class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override { liveAtStart_ = gmemlive(); }
    void TearDown() override { EXPECT_EQ(gmemlive(), liveAtStart_ + keptOnPurpose_) << "allocator blocks leaked"; }
    void KeepOnPurpose(int blocks) { keptOnPurpose_ += blocks; }

    veldra::testing::TempDir dir_;

private:
    std::int32_t liveAtStart_ = 0;
    int keptOnPurpose_ = 0;
};

}  // namespace kv2tgatest
