// Where the converter and the work of a run go: Temp beside the program when
// a file can be made there, else the user's own folder, made on demand.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ProgramFolder.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "platform/FileSystem.h"
#include "platform/RunLayout.h"

namespace veldra {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
namespace stdfs = std::filesystem;

const std::string S = fs::kSepStr;

#ifdef _WIN32
constexpr const char* kCacheVariable = "LOCALAPPDATA";
const std::string kPerUserTail = S + "Veldra" + S + "Temp" + S;
#else
constexpr const char* kCacheVariable = "XDG_CACHE_HOME";
const std::string kPerUserTail = S + "veldra" + S + "Temp" + S;
#endif

class RunLayoutTest : public ::testing::Test {
protected:
    TempDir root;
    const std::string program = root.file("Veldra Program");
    const std::string cache = root.file("cache");
    const std::string perUser = cache + kPerUserTail;
    ScopedEnv cacheHome{kCacheVariable, cache};

    void SetUp() override { stdfs::create_directories(program + S + "Exe"); }
};

TEST_F(RunLayoutTest, WritableTempBesideTheProgramIsTheWorkFolder) {
    stdfs::create_directories(program + S + "Temp");
    const RunLayout layout = DecideRunLayout(program);
    EXPECT_EQ(layout.programDir, program);
    EXPECT_EQ(layout.exeDir, program + S + "Exe" + S);
    EXPECT_EQ(layout.workDir, program + S + "Temp" + S);
    EXPECT_FALSE(layout.perUserWork);
    // The test of writing leaves nothing behind, and the user's folder is not made.
    EXPECT_TRUE(stdfs::is_empty(program + S + "Temp"));
    EXPECT_FALSE(stdfs::exists(cache));

    // A program in a root directory: one separator before Exe.
#ifdef _WIN32
    EXPECT_EQ(DecideRunLayout("C:").exeDir, "C:\\Exe\\");
#else
    EXPECT_EQ(DecideRunLayout("").exeDir, "/Exe/");
#endif
}

TEST_F(RunLayoutTest, TempThatCannotBeWrittenSendsTheWorkToTheUsersFolder) {
    struct Case {
        const char* name;
        void (*spoil)(const std::string& temp);
    };
    std::vector<Case> cases = {
        {"no Temp", [](const std::string&) {}},
        {"Temp a file", [](const std::string& temp) { testing::WriteText(temp, "x"); }},
    };
#ifndef _WIN32
    // Permission bits do not hold back the superuser; a read-only mount would.
    if (geteuid() != 0)
        cases.push_back({"Temp read-only", [](const std::string& temp) {
                             stdfs::create_directory(temp);
                             stdfs::permissions(temp, stdfs::perms::owner_read | stdfs::perms::owner_exec);
                         }});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string temp = program + S + "Temp";
        c.spoil(temp);
        const RunLayout layout = DecideRunLayout(program);
        EXPECT_EQ(layout.workDir, perUser);
        EXPECT_TRUE(layout.perUserWork);
        EXPECT_EQ(layout.exeDir, program + S + "Exe" + S);  // the converter stays beside the program
        EXPECT_FALSE(stdfs::exists(cache));                 // made on demand only

        ASSERT_TRUE(EnsureWorkDirectory(layout));
        EXPECT_TRUE(fs::DirectoryExists(perUser));
        EXPECT_TRUE(EnsureWorkDirectory(layout));  // once there, it stays
#ifndef _WIN32
        struct stat st;
        ASSERT_EQ(stat((cache + S + "veldra").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);  // the user's alone
#endif
        std::error_code ignored;
        stdfs::permissions(temp, stdfs::perms::owner_all, stdfs::perm_options::add, ignored);
        stdfs::remove_all(temp);
        stdfs::remove_all(cache);
    }
}

TEST_F(RunLayoutTest, WorkFolderThatCannotBeMadeIsNotThere) {
    testing::WriteText(cache, "a file where the cache folder should be");
    const RunLayout perUserLayout = DecideRunLayout(program);
    ASSERT_TRUE(perUserLayout.perUserWork);
    EXPECT_FALSE(EnsureWorkDirectory(perUserLayout));

    // Temp beside the program is never made: its absence is reported as before.
    RunLayout besideProgram = perUserLayout;
    besideProgram.workDir = program + S + "Temp" + S;
    besideProgram.perUserWork = false;
    EXPECT_FALSE(EnsureWorkDirectory(besideProgram));
    EXPECT_FALSE(stdfs::exists(program + S + "Temp"));
}

TEST(RunLayoutEnvironment, PerUserFolderFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> cache, home;
        std::string expected;
    };
#ifdef _WIN32
    const Case cases[] = {
        {"C:\\Users\\p\\AppData\\Local", std::nullopt, "C:\\Users\\p\\AppData\\Local\\Veldra\\Temp\\"},
        {"C:\\Users\\p\\AppData\\Local\\", std::nullopt, "C:\\Users\\p\\AppData\\Local\\Veldra\\Temp\\"},
        {std::nullopt, std::nullopt, ""},  // nowhere of the user's own
    };
#else
    const Case cases[] = {
        {"/c", "/h", "/c/veldra/Temp/"},
        {"/c/", "/h", "/c/veldra/Temp/"},
        {std::nullopt, "/h", "/h/.cache/veldra/Temp/"},
        {"", "/h/", "/h/.cache/veldra/Temp/"},
        {"relative/cache", "/h", "/h/.cache/veldra/Temp/"},  // relative: to be ignored
    };
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cache.value_or("(unset)"));
        ScopedEnv cache(kCacheVariable, c.cache);
#ifndef _WIN32
        ScopedEnv home("HOME", c.home);
#endif
        EXPECT_EQ(PerUserWorkDirectory(), c.expected);
    }
}

class CurrentRunLayoutTest : public testing::ProgramFolderTest {
protected:
    TempDir cacheRoot;
    ScopedEnv cacheHome{kCacheVariable, cacheRoot.file("cache")};
};

TEST_F(CurrentRunLayoutTest, IsDecidedOnceAndKept) {
    EXPECT_EQ(CurrentRunLayout().workDir, Temp());
    stdfs::remove_all(Temp());
    EXPECT_EQ(CurrentRunLayout().workDir, Temp());  // a folder gone later fails in use, as before

    ForgetRunLayout();
    EXPECT_EQ(CurrentRunLayout().workDir, cacheRoot.file("cache") + kPerUserTail);
}

}  // namespace
}  // namespace veldra
