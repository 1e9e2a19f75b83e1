// Windows paths: the program directory, files against directories, the
// current directory and the error log beside the program.
#include <gtest/gtest.h>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "WindowsTestSupport.h"
#include "deploy/Const_.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

// Checks the fs path functions and LogError against real files and folders that each test makes
// under the fixture's temp folder. The fixture notes the current directory when it is built, and
// TearDown puts it back and resets the program directory, because a test that changes either would
// otherwise affect those that run after it. The log tests steer LogError through the program
// directory and LOCALAPPDATA, then inspect the file it leaves.
class WindowsPathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        fs::OverrideProgramDirectory("");
        // Windows does not remove a folder that is a process's current directory, so the test has
        // to step out of temp before the fixture's members are destroyed.
        fs::SetCurrentDir(startDir);
    }
    testing::TempDir temp;
    std::string startDir = fs::CurrentDir();
};

TEST_F(WindowsPathsTest, ProgramDirectoryHoldsThisProgramWithoutTrailingSeparator) {
    const std::string dir = fs::ProgramDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), '\\');
    EXPECT_EQ(dir.find('/'), std::string::npos);
    EXPECT_TRUE(fs::DirectoryExists(dir));
    EXPECT_TRUE(fs::FileExists(dir + "\\" VELDRA_TEST_PROGRAM));
}

TEST_F(WindowsPathsTest, TellsFilesFromDirectories) {
    const std::string dir = temp.file("Game Dir");
    ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
    const std::string file = dir + "\\Kursk2.ovm";
    testing::WriteText(file, "x");

    struct Case {
        std::string path;
        bool file;
        bool directory;
    };
    std::string forward = file;
    for (char& c : forward)
        if (c == '\\') c = '/';
    // The pattern rows would match Kursk2.ovm if the check were a plain directory search, so they
    // prove that wildcards are not expanded.
    const Case cases[] = {
        {file, true, false},
        {dir, false, true},
        {dir + "\\", false, true},
        {dir + "\\KURSK2.OVM", true, false},  // Windows ignores case
        {forward, true, false},
        {dir + "\\*.ovm", false, false},  // a pattern is no file name
        {dir + "\\Kursk?.ovm", false, false},
        {dir + "\\Absent.ovm", false, false},
        {temp.file("Absent Dir") + "\\", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fs::FileExists(c.path), c.file);
        EXPECT_EQ(fs::DirectoryExists(c.path), c.directory);
    }
}

TEST_F(WindowsPathsTest, CurrentDirectoryAndRemoval) {
    const std::string dir = temp.file("Work Dir");
    ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
    // Set with a trailing backslash, yet CurrentDir gives the path back without one. The failed
    // change below must leave this directory in force.
    ASSERT_TRUE(fs::SetCurrentDir(dir + "\\"));
    EXPECT_EQ(fs::CurrentDir(), dir);
    EXPECT_FALSE(fs::SetCurrentDir(temp.file("Absent Dir")));
    EXPECT_EQ(fs::CurrentDir(), dir);

    testing::WriteText("Kursk2.tga", "x");  // relative to the current directory
    EXPECT_TRUE(fs::FileExists(dir + "\\Kursk2.tga"));
    EXPECT_TRUE(fs::RemoveFile(dir + "\\Kursk2.tga"));
    EXPECT_FALSE(fs::FileExists(dir + "\\Kursk2.tga"));
    EXPECT_FALSE(fs::RemoveFile(dir + "\\Kursk2.tga"));
    // RemoveFile refuses a directory, even an empty one.
    EXPECT_FALSE(fs::RemoveFile(dir));
    EXPECT_TRUE(fs::DirectoryExists(dir));
}

TEST_F(WindowsPathsTest, DirectoryPartAndFileName) {
    // The directory part keeps its backslash, so both parts joined give the path again; a bare
    // file name has an empty directory part.
    EXPECT_EQ(fs::DirectoryOf("C:\\Ed\\Exe\\Kv2Tga.exe"), "C:\\Ed\\Exe\\");
    EXPECT_EQ(fs::FileNameOf("C:\\Ed\\Exe\\Kv2Tga.exe"), "Kv2Tga.exe");
    EXPECT_EQ(fs::DirectoryOf("C:\\Kv2Tga.exe"), "C:\\");
    EXPECT_EQ(fs::DirectoryOf("Kv2Tga.exe"), "");
}

TEST_F(WindowsPathsTest, ErrorLogLiesInTempBesideTheProgram) {
    const std::string programDir = temp.file("Tools");
    ASSERT_TRUE(CreateDirectoryA(programDir.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((programDir + "\\Temp").c_str(), nullptr));
    // With or without a trailing backslash, the log path gets exactly one separator before Temp.
    for (const std::string& given : {programDir, programDir + "\\"}) {
        SCOPED_TRACE(given);
        fs::OverrideProgramDirectory(given);
        EXPECT_EQ(ErrorLogPath(), programDir + "\\Temp\\ErrorLog.txt");
    }
}

TEST_F(WindowsPathsTest, ErrorLogLineEndsWithOneCarriageReturnAndLineFeed) {
    const std::string programDir = temp.file("Veldra Dir");
    ASSERT_TRUE(CreateDirectoryA(programDir.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((programDir + "\\Temp").c_str(), nullptr));
    fs::OverrideProgramDirectory(programDir);

    const std::string log = programDir + "\\Temp\\ErrorLog.txt";
    // Skips the 19 bytes of the time, which no test can predict. A shorter file gives an empty
    // text, so the comparison fails instead of reading past the end.
    const auto textAfterTime = [&log] {
        const auto bytes = testing::ReadBytes(log);
        return bytes.size() < 19 ? std::string() : std::string(bytes.begin() + 19, bytes.end());
    };
    // Written byte for byte: no CR slipped in front of any LF.
    LogError("first\nline");
    EXPECT_EQ(textAfterTime(), " : first\nline\r\n");
    LogError("Cant find D:\\Maps\\Kursk2.ovm");
    // Only the second message is there: each call replaces the log rather than adding to it.
    EXPECT_EQ(textAfterTime(), " : Cant find D:\\Maps\\Kursk2.ovm\r\n");
}

TEST_F(WindowsPathsTest, ErrorLogGoesToTheUsersFolderWithoutTempDirectory) {
    // Named but not created here, so LogError has to make the whole chain of folders itself.
    const std::string local = temp.file("Local");
    {
        testing::ScopedEnv localAppData("LOCALAPPDATA", local);
        fs::OverrideProgramDirectory(temp.path().string());
        LogError("x");
        EXPECT_TRUE(fs::FileExists(local + "\\Veldra\\Temp\\ErrorLog.txt"));
        // The missing Temp folder must not be created beside the program on the way to the user's
        // folder.
        EXPECT_FALSE(fs::DirectoryExists(temp.file("Temp")));
    }
    // With no folder of the user's own, Temp beside the program stays, and fails.
    testing::ScopedEnv noLocalAppData("LOCALAPPDATA", std::nullopt);
    fs::OverrideProgramDirectory(temp.path().string());
    EXPECT_THROW(LogError("x"), std::system_error);
}

}  // namespace
}  // namespace veldra
