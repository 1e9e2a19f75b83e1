// The safe save's scratch files: one of its own per save, never blocked by
// leftovers, and the sweep that removes only the program's own leftovers
// once no process holds them and they are a day old.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "TempDir.h"
#include "deploy/SafeSave.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace veldra {
namespace {

namespace stdfs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

std::set<std::string> Listing(const stdfs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : stdfs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

void AgeByTwoDays(const stdfs::path& path) {
    stdfs::last_write_time(path, stdfs::last_write_time(path) - std::chrono::hours(48));
}

// Holds a file open as a save in another process holds its scratch file.
class Held {
public:
    explicit Held(const std::string& path) {
#ifdef _WIN32
        handle_ =
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
#else
        fd_ = open(path.c_str(), O_RDWR);
        EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0);
#endif
    }
    ~Held() {
#ifdef _WIN32
        CloseHandle(handle_);
#else
        close(fd_);
#endif
    }

private:
#ifdef _WIN32
    HANDLE handle_;
#else
    int fd_;
#endif
};

TEST(SafeSave, ScratchNamesAreTheProgramsOwnOnly) {
    for (const char* name :
         {"~veldra-save.tmp", "~veldra-save-1.tmp", "~veldra-save-99.tmp", "~veldra-save-0123456789abcdef.tmp"})
        EXPECT_TRUE(IsScratchFileName(name)) << name;
    for (const char* name : {"~veldra-save", "~veldra-save-.tmp", "~veldra-saved.tmp", "~veldra-save-xyz.tmp",
                             "~veldra-save-0123456789abcdef0.tmp", "~veldra-save-1.tmp.keep", "veldra-save.tmp",
                             "~VELDRA-SAVE.tmp", "~veldra-save-ABCDEF.tmp"})
        EXPECT_FALSE(IsScratchFileName(name)) << name;
}

TEST(SafeSave, NoNumberOfLeftoversBlocksASaveAndEachSaveLeavesNone) {
    TempDir dir;
    WriteBytes(dir.file("~veldra-save.tmp"), {1});
    for (int i = 1; i < 150; ++i) WriteBytes(dir.file("~veldra-save-" + std::to_string(i) + ".tmp"), {1});
    const std::set<std::string> before = Listing(dir.path());
    for (int save = 0; save < 50; ++save) {
        const std::vector<std::uint8_t> bytes(100 + save, static_cast<std::uint8_t>(save));
        FileError error;
        ASSERT_TRUE(WriteFileSafely(dir.file("target"), bytes, &error)) << FileErrorText(error);
        ASSERT_EQ(ReadBytes(dir.file("target")), bytes);
    }
    std::set<std::string> expected = before;
    expected.insert("target");
    EXPECT_EQ(Listing(dir.path()), expected) << "fresh leftovers stay, and no save left one";
}

TEST(SafeSave, TheFirstSaveIntoAFolderSweepsDayOldUnheldScratchFilesAndNothingElse) {
    TempDir dir;
    const std::vector<std::string> stale = {"~veldra-save.tmp", "~veldra-save-7.tmp",
                                            "~veldra-save-00ff00ff00ff00ff.tmp"};
    const std::vector<std::string> kept = {"~veldra-save-1.tmp",  // fresh: a save may be writing it
                                           "~veldra-save-2.tmp",  // a day old, but held
                                           "~veldra-saved.tmp", "notes.tmp", "~veldra-save-xyz.tmp"};
    for (const std::string& name : stale) WriteBytes(dir.file(name), {1});
    for (const std::string& name : kept) WriteBytes(dir.file(name), {2});
    stdfs::create_directory(dir.path() / "~veldra-save-3.tmp");  // a folder of that name is no scratch file
    for (const std::string& name : stale) AgeByTwoDays(dir.path() / name);
    for (const std::string& name : kept)
        if (name != "~veldra-save-1.tmp") AgeByTwoDays(dir.path() / name);
#ifndef _WIN32  // the C library cannot set a folder's time there
    AgeByTwoDays(dir.path() / "~veldra-save-3.tmp");
#endif

    {
        const Held held(dir.file("~veldra-save-2.tmp"));
        ASSERT_TRUE(WriteFileSafely(dir.file("target"), std::vector<std::uint8_t>{3}));
    }
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert({"target", "~veldra-save-3.tmp"});
    EXPECT_EQ(Listing(dir.path()), expected);
    EXPECT_EQ(ReadBytes(dir.file("~veldra-save-2.tmp")), std::vector<std::uint8_t>{2});
}

TEST(SafeSave, AFailedSaveNamesItsReason) {
    TempDir dir;
    stdfs::create_directory(dir.path() / "folder");
    FileError error;
    EXPECT_FALSE(WriteFileSafely(dir.file("folder"), std::vector<std::uint8_t>{1}, &error));
    EXPECT_EQ(error.reason, FileReason::IsFolder);
    EXPECT_FALSE(WriteFileSafely(dir.file("missing") + "/target", std::vector<std::uint8_t>{1}, &error));
    EXPECT_EQ(error.reason, FileReason::NotFound);
    // A producer that gives up fails the save with no reason of the system's.
    error = {};
    EXPECT_FALSE(WriteFileSafely(
        dir.file("target"), [](const WriteChunk&) { return false; }, &error));
    EXPECT_FALSE(error.Failed());
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"folder"});
}

}  // namespace
}  // namespace veldra
