// The process layer on Windows: CreateProcessA, the wait and the exit code.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <map>

#include "TempDir.h"
#include "WindowsTestSupport.h"
#include "mappicture/SplitCommandLine.h"
#include "mappicture/WinExe_.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

using testing::Quoted;

// Starts a copy of the child program through ExecAndWait and RunAndWait, and judges each run by
// the returned result and by the report the child leaves. SetUp puts both the program and the
// report under names with blanks, Line builds the command line, and Report reads the key=value
// lines back into a map. The child sleeps before it opens its report, so a missing report means
// that it never started or was ended during its sleep. Tests that rely on this after an earlier
// run delete the old report first.
class ExecAndWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string programDir = temp.file("Program Files With Spaces");
        ASSERT_TRUE(CreateDirectoryA(programDir.c_str(), nullptr));
        child = programDir + "\\Child Program.exe";
        ASSERT_TRUE(testing::CopyTestProgram(VELDRA_CHILD_PROGRAM, child));
        report = temp.file("report file.txt");
    }

    // The child's command line: its path, the report file, the exit code and
    // the rest as given.
    std::string Line(int exitCode, const std::string& rest = "") const {
        // The rest is appended as it stands, so it must bring its own leading blank.
        return Quoted(child) + " " + Quoted(report) + " " + std::to_string(exitCode) + rest;
    }

    std::map<std::string, std::string> Report() const {
        std::map<std::string, std::string> fields;
        // When there is no report the stream fails to open and the map stays empty.
        std::ifstream in(report, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            // Splits at the first '=' only, so a value may contain more of them.
            const auto equals = line.find('=');
            if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return fields;
    }

    testing::TempDir temp;
    std::string child;
    std::string report;
};

TEST_F(ExecAndWaitTest, StartsAProgramWhosePathHasSpacesAndReturnsItsExitCode) {
    struct Case {
        int exitCode;
        std::uint16_t showWindow;
    };
    // 300 does not fit in a byte, so an exit code cut to 8 bits would come back as 44.
    for (const Case& c : {Case{0, SW_HIDE}, Case{42, SW_SHOWNORMAL}, Case{300, SW_HIDE}}) {
        SCOPED_TRACE(c.exitCode);
        // Otherwise the report of the previous round could pass for this one.
        DeleteFileA(report.c_str());
        EXPECT_EQ(ExecAndWait(Line(c.exitCode), c.showWindow), c.exitCode);

        const auto fields = Report();
        ASSERT_FALSE(fields.empty()) << "the child did not run to its end before the return";
        EXPECT_EQ(fields.at("arg1"), report);  // the quotes kept the blanks inside the argument
        const unsigned long flags = std::stoul(fields.at("flags"));
        // Windows ignores the show value unless this flag is set.
        EXPECT_NE(flags & STARTF_USESHOWWINDOW, 0u);
        EXPECT_EQ(fields.at("show"), std::to_string(c.showWindow));
        EXPECT_EQ(fields.at("cwd"), fs::CurrentDir());  // the caller's current directory
    }
}

// Elsewhere the command line is split by our own reading of the Windows
// rules; here the system splits it. Both must give the same arguments.
TEST_F(ExecAndWaitTest, ArgumentsArriveAsSplitCommandLineReadsThem) {
    for (const char* rest : {
             R"( plain "with blanks" tab	here)",
             R"( a\b "c\d" e\\"f g" h\\\"i)",  // backslashes before quotes and elsewhere
             R"( "quoted ""inside"" quotes" "" x)",
             R"( ends" in "quote" "unclosed tail)",
         }) {
        SCOPED_TRACE(rest);
        const std::string line = Line(0, std::string(" 0") + rest);
        ASSERT_EQ(ExecAndWait(line, SW_HIDE), 0);
        const auto fields = Report();
        const std::vector<std::string> expected = SplitCommandLine(line);
        ASSERT_EQ(fields.at("argc"), std::to_string(expected.size()));
        for (std::size_t i = 1; i < expected.size(); ++i)
            EXPECT_EQ(fields.at("arg" + std::to_string(i)), expected[i]) << "argument " << i;
    }
}

TEST_F(ExecAndWaitTest, ReturnsOnlyWhenTheProgramHasEnded) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ExecAndWait(Line(5, " 700"), SW_HIDE), 5);
    // The child sleeps 700 ms; the 100 ms of slack allow for coarse timers.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    EXPECT_FALSE(Report().empty());
}

TEST_F(ExecAndWaitTest, ProgramThatCannotBeStartedGivesMinusOne) {
    const std::string notAProgram = temp.file("not a program.exe");
    testing::WriteText(notAProgram, "plain text");
    // In turn: no such file, no such directory, a directory, a file that is no program, an empty
    // line and a blank one.
    for (const std::string& line :
         {Quoted(temp.file("absent.exe")), Quoted(temp.file("absent dir") + "\\x.exe") + " a b",
          Quoted(temp.path().string()), Quoted(notAProgram), std::string(), std::string("   ")}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ExecAndWait(line, SW_HIDE), -1);
    }
}

// veldra-cli's conversions run side by side: each child gets its folder,
// and this process's own stays.
TEST_F(ExecAndWaitTest, StartsTheChildInTheFolderGivenAndKeepsItsOwn) {
    const std::string folder = temp.file("work folder");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string before = fs::CurrentDir();
    const ExecOutcome outcome = RunAndWait(Line(7), SW_HIDE, kExecTimeout, {}, folder);
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_EQ(Report().at("cwd"), folder);
    EXPECT_EQ(fs::CurrentDir(), before);
}

// A program file held open for writing cannot be started: the start is
// tried again for the stated time only, then named as failed. Timed here:
// should the retry not end, the file is released so that the call returns.
TEST_F(ExecAndWaitTest, AStartThatStaysBlockedGivesUpWithinItsBound) {
    const HANDLE writer =
        CreateFileA(child.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const auto bound = StartRetryTime() + std::chrono::seconds(3);
    const auto start = std::chrono::steady_clock::now();
    std::future<ExecOutcome> call =
        std::async(std::launch::async, [&] { return RunAndWait(Line(0), SW_HIDE, kExecTimeout); });
    const bool gaveUp = call.wait_for(bound) == std::future_status::ready;
    const auto took = std::chrono::steady_clock::now() - start;
    CloseHandle(writer);
    const ExecOutcome outcome = call.get();
    ASSERT_TRUE(gaveUp) << "still trying after " << bound.count() << " ms";
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.startError.empty());
    EXPECT_GE(took, StartRetryTime()) << "given up without the pauses: " << outcome.startError;
}

TEST_F(ExecAndWaitTest, StartsLinesOfUpTo512Characters) {
    const std::string base = Line(9, " 0 ");
    ASSERT_LT(base.size(), kMaxCommandLine);
    // Fills the line to the exact limit with one long padding argument, which the child only
    // reports.
    const std::string longest = base + std::string(kMaxCommandLine - base.size(), 'x');
    ASSERT_EQ(longest.size(), 512u);

    EXPECT_EQ(ExecAndWait(longest, SW_HIDE), 9);
    EXPECT_FALSE(Report().empty());

    DeleteFileA(report.c_str());
    // One character over the limit must be refused before anything starts, hence the check for a
    // report.
    EXPECT_EQ(ExecAndWait(longest + "x", SW_HIDE), -1);
    EXPECT_FALSE(fs::FileExists(report)) << "a line of 513 characters was started";
}

TEST_F(ExecAndWaitTest, EndsAProgramThatOutrunsTheLimit) {
    const auto start = std::chrono::steady_clock::now();
    const ExecOutcome outcome = RunAndWait(Line(3, " 10000"), SW_HIDE, std::chrono::milliseconds(300));
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.timedOut);
    // Well below the child's 10 seconds, so waiting for its natural end would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    EXPECT_FALSE(fs::FileExists(report)) << "the child ran to its end";

    // ExecAndWait gives -1 for a timeout as it does for a failed start; only RunAndWait tells the
    // two apart.
    EXPECT_EQ(ExecAndWait(Line(3, " 10000"), SW_HIDE, std::chrono::milliseconds(300)), -1);
}

}  // namespace
}  // namespace veldra
