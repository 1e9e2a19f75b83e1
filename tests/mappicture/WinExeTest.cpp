// Starting processes from a Windows command line, with shell-script stand-ins.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "TempDir.h"
#include "mappicture/WinExe_.h"

namespace veldra {
namespace {

using testing::TempDir;
using Clock = std::chrono::steady_clock;

std::string Script(const TempDir& dir, const std::string& name, const std::string& body) {
    std::string path = dir.file(name);
    testing::WriteText(path, "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Nothing is escaped: s must hold no quote, and as an argument it must not end in a backslash,
// which would escape the closing quote.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A file that cannot be opened gives an empty list, so a script that wrote nothing fails the
// caller's comparison. Empty lines are kept as empty strings.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ExecAndWait, ReturnsTheExitCode) {
    EXPECT_EQ(ExecAndWait(R"("/bin/sh" -c "exit 3")", 0), 3);
    EXPECT_EQ(ExecAndWait(R"(/bin/sh -c "exit 0")", 0), 0);
    EXPECT_EQ(ExecAndWait(R"(/bin/sh -c "kill -9 $$")", 0), 128 + 9);  // ended by a signal
}

TEST(ExecAndWait, PassesTheArgumentsAsTheWindowsRulesSplitThem) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "my tools");
    const std::string script =
        Script(dir, "my tools/args", "out=$1; shift; for a in \"$@\"; do echo \"$a\"; done > \"$out\"\n");
    const std::string out = dir.file("out.txt");
    // The script takes its first argument as the output file, shifts it away and writes the others
    // one per line. The empty argument must therefore come back as an empty line, and the blank in
    // "my tools" tests the quoting of the program's own path.
    ASSERT_EQ(ExecAndWait(Quoted(script) + " " + Quoted(out) + R"( "a b" c\"d "" e)", 0), 0);
    EXPECT_EQ(Lines(out), (std::vector<std::string>{"a b", "c\"d", "", "e"}));
}

TEST(ExecAndWait, ReturnsMinusOneWhenItCannotStart) {
    TempDir dir;
    testing::WriteText(dir.file("plain.txt"), "#!/bin/sh\nexit 0\n");  // not executable
    // Script sets the execute permission, then the text is replaced. The file exists and may be
    // run, yet the start fails with "No such file or directory" because its interpreter is
    // missing.
    const std::string noInterpreter = Script(dir, "orphan", "");
    testing::WriteText(noInterpreter, "#!/nonexistent/interpreter\n");
    // With the system's reason when a start was tried; none for a line
    // that names no program.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {Quoted(dir.file("missing")) + " a b", "No such file or directory"},
        {Quoted(dir.path().string()), "Permission denied"},
        {Quoted(dir.file("plain.txt")), "Permission denied"},
        {Quoted(noInterpreter), "No such file or directory"},
        {"\"\" x", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [line, reason] : lines) {
        const ExecOutcome outcome = RunAndWait(line, 0, kExecTimeout);
        EXPECT_FALSE(outcome.started) << line;
        EXPECT_EQ(outcome.startError, reason) << line;
        EXPECT_EQ(ExecAndWait(line, 0), -1) << line;
    }
}

// A program just copied may still be open for writing when it is started
// ("Text file busy"): the start waits that out.
TEST(ExecAndWait, StartWaitsOutAProgramStillOpenForWriting) {
    TempDir dir;
    const std::string program = dir.file("true");
    std::filesystem::copy_file("/bin/true", program);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const int writer = ::open(program.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    std::thread release([writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::close(writer);
    });
    const ExecOutcome outcome = RunAndWait(Quoted(program), 0, kExecTimeout);
    release.join();
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.startError, "");
}

// A start that stays busy is tried again for the stated time only, and the
// reason is named. Timed here, not by the test program's limit: the call
// runs aside, and if it has not given up well after its bound the file is
// released, so that even a retry without end comes back and the test fails
// instead of hanging.
TEST(ExecAndWait, AStartThatStaysBusyGivesUpWithinItsBound) {
    TempDir dir;
    const std::string program = dir.file("true");
    std::filesystem::copy_file("/bin/true", program);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const int writer = ::open(program.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    // The attempts' own cost on a loaded machine or under a sanitizer, on
    // top of the pauses.
    const auto bound = StartRetryTime() + std::chrono::seconds(2);
    const Clock::time_point start = Clock::now();
    std::future<ExecOutcome> call =
        std::async(std::launch::async, [&] { return RunAndWait(Quoted(program), 0, kExecTimeout); });
    const bool gaveUp = call.wait_for(bound) == std::future_status::ready;
    const auto took = Clock::now() - start;
    ::close(writer);
    const ExecOutcome outcome = call.get();
    ASSERT_TRUE(gaveUp) << "still trying after " << bound.count() << " ms";
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.exitCode, -1);
    EXPECT_EQ(outcome.startError, "Text file busy");
    // It did wait: the pauses were taken.
    EXPECT_GE(took, StartRetryTime());
}

TEST(ExecAndWait, KeepsStandardOutputAndErrorAndLeavesNoFile) {
    TempDir dir;
    const std::string scratch = dir.file("said.tmp");
    testing::WriteText(scratch, "an earlier run's long text\n");
    const std::string script = Script(dir, "talk", "echo out\necho err >&2\nread line && echo got\nexit 4\n");
    ExecOutcome outcome = RunAndWait(Quoted(script), 0, kExecTimeout, scratch);
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, 4);
    EXPECT_EQ(outcome.output, "out\nerr\n") << "nothing to read on its input";
    EXPECT_FALSE(std::filesystem::exists(scratch));

    // A flood is kept up to its bound; a folder that takes no file costs the capture only.
    std::string flood;
    while (flood.size() < kOutputKept) flood += "y\n";
    flood.resize(kOutputKept);
    const std::string flooder = Script(dir, "flood", "yes | head -c 200000\n");
    EXPECT_EQ(RunAndWait(Quoted(flooder), 0, kExecTimeout, scratch).output, flood);
    outcome = RunAndWait(Quoted(script), 0, kExecTimeout, dir.file("missing/said.tmp"));
    EXPECT_EQ(outcome.exitCode, 4);
    EXPECT_EQ(outcome.output, "");
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

#ifdef __linux__
TEST(ExecAndWait, HiddenProcessGetsNoStreamsAndNoInheritedHandles) {
    TempDir dir;
    const int held = ::open(dir.file("held").c_str(), O_CREAT | O_WRONLY, 0600);  // inheritable
    ASSERT_GE(held, 3);
    const std::string script =
        Script(dir, "check",
               "for n in 0 1 2; do [ \"$(readlink /proc/$$/fd/$n)\" = /dev/null ] || exit 8; done\n"
               "[ -e /proc/$$/fd/" +
                   std::to_string(held) + " ] && exit 9\nexit 7\n");
    EXPECT_EQ(ExecAndWait(Quoted(script), 0), 7);
    ::close(held);
}
#endif

TEST(ExecAndWait, EndsAHungProcessWithWhatItStarted) {
    TempDir dir;
    const std::string pidFile = dir.file("pid");
    const std::string script = Script(dir, "hang", "sleep 30 &\necho $! > \"$1\"\nwait\n");
    const auto start = Clock::now();
    const ExecOutcome outcome =
        RunAndWait(Quoted(script) + " " + Quoted(pidFile), 0, std::chrono::milliseconds(300));
    const auto elapsed = Clock::now() - start;
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_EQ(outcome.exitCode, -1);
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    EXPECT_LT(elapsed, std::chrono::seconds(10));

#ifdef __linux__
    // The sleep the script started has been ended too (gone, or a zombie
    // waiting for its new parent).
    const std::vector<std::string> pid = Lines(pidFile);
    ASSERT_EQ(pid.size(), 1u);
    const std::string stat = "/proc/" + pid[0] + "/stat";
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
        std::ifstream in(stat);
        std::string line;
        ended = !std::getline(in, line) || line.find(") Z ") != std::string::npos;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended);
#endif
    EXPECT_EQ(ExecAndWait(Quoted(script) + " " + Quoted(pidFile), 0, std::chrono::milliseconds(100)), -1);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(ExecAndWait, WaitsWithoutSpinning) {
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    EXPECT_EQ(ExecAndWait(R"(/bin/sh -c "sleep 0.5; exit 4")", 0), 4);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(500));
    // A wait that polled without pause would burn close to the whole half second.
    EXPECT_LT(CpuSeconds() - cpuBefore, 0.1);
}

}  // namespace
}  // namespace veldra

#endif  // _WIN32
