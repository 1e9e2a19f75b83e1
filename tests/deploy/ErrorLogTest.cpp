/*
 * Checks where the error log is written, what one entry holds byte for byte, and how a failed
 * write reaches the caller. The fixture tests call LogError and then read the file back through
 * ErrorLogPath, or catch the std::system_error it throws. Where the log goes depends on the
 * program directory set beforehand, so a test that changes the folders must do so in the right
 * order. The two LogTime tests need no file: they pass times and patterns straight to the
 * formatting helpers.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "ProgramDirFixture.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "deploy/Const_.h"
#include "deploy/LogTime.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

using testing::ProgramDirFixture;
using testing::ReadBytes;

using ErrorLog = ProgramDirFixture;

// Builds the string from the byte range rather than a C string, so sizes and control characters
// compare exactly.
std::string FileText(const std::string& path) {
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ErrorLog, LivesInTempBesideTheProgramWithOneSeparator) {
    const std::string dir = program;
    // The directory is given with a trailing separator here; the expected path still has just one
    // before Temp.
    fs::OverrideProgramDirectory(dir + fs::kSep);
    EXPECT_EQ(ErrorLogPath(), dir + fs::kSep + "Temp" + fs::kSep + "ErrorLog.txt");
}

#ifndef _WIN32  // the Windows folder has a test of its own
TEST_F(ErrorLog, ProgramFolderThatCannotBeWrittenLogsInTheUsersFolder) {
    const std::string cache = root.file("cache");
    testing::ScopedEnv cacheHome("XDG_CACHE_HOME", cache);
    // Temp has to be gone before the override below, since that call settles which folder the log
    // uses.
    std::filesystem::remove(Temp());
    fs::OverrideProgramDirectory(program);  // decided as at start-up, without Temp

    LogError("Cant find Kursk2.ovm");
    EXPECT_EQ(ErrorLogPath(), cache + "/veldra/Temp/ErrorLog.txt");
    EXPECT_EQ(LoggedMessage(), "Cant find Kursk2.ovm");
    EXPECT_FALSE(std::filesystem::exists(Temp()));  // nothing beside the program

    // A per-user folder that cannot be made fails like any other write.
    std::filesystem::remove_all(cache);
    // A regular file now stands where the cache folder should be, so no folder can be made beneath
    // it.
    testing::WriteText(cache, "in the way");
    EXPECT_THROW(LogError("again"), std::system_error);
}
#endif

TEST_F(ErrorLog, EachEntryReplacesTheLastAndHoldsTheMessageUnchanged) {
    // Empty, multi-line and 8-bit messages are all written as they are.
    for (const std::string message : {"first failure", "", "two\n\rlines\r\nhere", "\xCD\xE9 : x"}) {
        // Written first so that appending instead of replacing would show up in the size check
        // below.
        LogError("an earlier entry");
        LogError(message);
        EXPECT_EQ(LoggedMessage(), message);
        // The time stamp takes 19 bytes and the fixed text around the message 5, so an empty
        // message gives 24 bytes and "first failure" 37. Any translation of line ends would change
        // the sum.
        EXPECT_EQ(FileText(ErrorLogPath()).size(), 19 + 3 + message.size() + 2);
    }
}

TEST_F(ErrorLog, EntryBeginsWithTheLocalTimeOfWriting) {
    // The clock may tick during the call, so the stamp may match any second from before to after,
    // both included.
    const std::time_t before = std::time(nullptr);
    LogError("timed");
    const std::time_t after = std::time(nullptr);

    const std::string text = FileText(ErrorLogPath());
    int day, month, year, hour, minute, second;
    char d1, d2, t1, t2;
    // Reading the separators with %c accepts whatever the regional settings use. All ten
    // conversions must succeed before the variables are read.
    ASSERT_EQ(std::sscanf(text.c_str(), "%2d%c%2d%c%4d %2d%c%2d%c%2d", &day, &d1, &month, &d2, &year, &hour, &t1,
                          &minute, &t2, &second),
              10)
        << text;
    EXPECT_EQ(d1, d2);
    EXPECT_EQ(t1, t2);
    bool matched = false;
    for (std::time_t t = before; t <= after && !matched; ++t) {
        const std::tm local = *std::localtime(&t);
        // std::tm counts months from 0 and years from 1900, hence the two offsets.
        matched = local.tm_mday == day && local.tm_mon + 1 == month && local.tm_year + 1900 == year &&
                  local.tm_hour == hour && local.tm_min == minute && local.tm_sec == second;
    }
    EXPECT_TRUE(matched) << text;
}

#ifndef _WIN32
TEST_F(ErrorLog, PlainLocaleUsesSlashAndColon) {
    const char* saved = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer getenv returned; afterwards the pointer
    // only tells whether the variable was set at all.
    const std::string savedValue = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    LogError("x");
    // Restored ahead of the checks, so a failing ASSERT cannot leave the C locale to later tests.
    saved ? setenv("LC_ALL", savedValue.c_str(), 1) : unsetenv("LC_ALL");

    const std::string text = FileText(ErrorLogPath());
    ASSERT_GE(text.size(), 19u);
    // In "dd/mm/yyyy hh:mm:ss" the date separators fall at 2 and 5, the blank at 10 and the time
    // separators at 13 and 16.
    for (std::size_t i : {2, 5}) EXPECT_EQ(text[i], '/') << text;
    for (std::size_t i : {13, 16}) EXPECT_EQ(text[i], ':') << text;
    EXPECT_EQ(text[10], ' ');
}
#endif

TEST_F(ErrorLog, MissingTempFolderFailsWithTheSystemsDescription) {
    // No new override follows, so the log's folder is not chosen again and the write has to fail.
    std::filesystem::remove(std::filesystem::path(program) / "Temp");
    try {
        LogError("lost");
        FAIL() << "no exception";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        // Exact equality means the system's message stands alone, with no prefix before it.
        EXPECT_EQ(std::string(e.what()), std::generic_category().message(ENOENT));
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(program) / "Temp"));  // never created
}

TEST_F(ErrorLog, DirectoryInPlaceOfTheLogFails) {
    std::filesystem::create_directory(ErrorLogPath());
    try {
        LogError("lost");
        FAIL() << "no exception";
    } catch (const std::system_error& e) {
        // Systems report opening a directory for writing with different codes, so any non-zero one
        // will do.
        EXPECT_TRUE(e.code());
        EXPECT_EQ(std::string(e.what()), e.code().message());
    }
}

TEST(LogTime, FormatsDayMonthYearAndTwentyFourHourTime) {
    struct Case {
        int year, month, day, hour, minute, second;
        char dateSep, timeSep;
        const char* expected;
    };
    const Case cases[] = {
        {2001, 3, 5, 14, 7, 9, '/', ':', "05/03/2001 14:07:09"},
        {1999, 12, 31, 23, 59, 59, '.', '.', "31.12.1999 23.59.59"},
        {2000, 1, 1, 0, 0, 0, '-', ':', "01-01-2000 00:00:00"},
    };
    for (const Case& c : cases) {
        // Zeroed first, then filled in std::tm's own terms: March 2001 becomes tm_mon 2 and
        // tm_year 101.
        std::tm tm{};
        tm.tm_year = c.year - 1900;
        tm.tm_mon = c.month - 1;
        tm.tm_mday = c.day;
        tm.tm_hour = c.hour;
        tm.tm_min = c.minute;
        tm.tm_sec = c.second;
        EXPECT_EQ(FormatLogTime(tm, c.dateSep, c.timeSep), c.expected);
    }
}

// A conversion is skipped whole, with its E or O modifier: "%OH.%OM" yields the dot, not H. Where
// no usable literal follows, the fallback passed in is returned.
TEST(LogTime, SeparatorIsTheFirstLiteralOfTheRegionalPattern) {
    struct Case {
        const char* pattern;
        char expected;
    };
    const Case cases[] = {
        {"%m/%d/%y", '/'}, {"%d.%m.%Y", '.'},         {"%Y-%m-%d", '-'}, {"%H:%M:%S", ':'},
        {"%OH.%OM", '.'},  {"%Ey/%m", '/'},           {"%r", '#'},       {"%D", '#'},
        {"", '#'},         {"%Y\xE5\xB9\xB4%m", '#'},  // a multi-byte character is no separator
        {"%dd%m", '#'},                                // nor is a letter
    };
    // None of the patterns contains '#', so getting it back can only mean the fallback.
    for (const Case& c : cases) EXPECT_EQ(SeparatorOfPattern(c.pattern, '#'), c.expected) << c.pattern;
}

}  // namespace
}  // namespace veldra
