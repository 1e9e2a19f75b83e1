// The install record read from a Wine prefix made by the test: system.reg in
// Wine's own format and dosdevices/ drive links to temporary folders.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "mappicture/Kv3Reg.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"

namespace veldra {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
namespace stdfs = std::filesystem;

// The number behind the bracket and the #time line belong to the key, not to its values, so the
// reader has to pass over them.
const std::string kPlainKey =
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00] 1797599191\n"
    "#time=1dd8ef099cfaf2e\n";
// The branch where 64-bit Windows, and so a 64-bit prefix, keeps the keys of 32-bit programs.
const std::string kWowKey =
    "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00] 1797599174\n"
    "#time=1dd8ef08fc735c4\n";

// A prefix with C: on its drive_c (holding GAMES/Kv3/Maps, in that case) and
// D: on a separate folder standing for the install medium.
class WinePrefix : public ::testing::Test {
protected:
    // Declared before env, which is initialised from its path; members are initialised in the
    // order of their declaration.
    TempDir prefix;
    TempDir medium;
    ScopedEnv env{"WINEPREFIX", prefix.path().string()};

    void SetUp() override {
        stdfs::create_directories(prefix.path() / "drive_c" / "GAMES" / "Kv3" / "Maps");
        stdfs::create_directories(medium.path() / "Data" / "Maps");
        stdfs::create_directories(prefix.path() / "dosdevices");
        // Relative, so the link still leads to drive_c after DefaultPrefixIsDotWineInHome has
        // moved both folders to another place.
        stdfs::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
        stdfs::create_directory_symlink(medium.path(), prefix.path() / "dosdevices" / "d:");
    }

    void WriteSystemReg(const std::string& arch, const std::string& body) {
        testing::WriteText(prefix.file("system.reg"),
                           "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
                           "#arch=" +
                               arch + "\n\n" + body);
    }

    // The folder a drive's link leads to: messages name it, not the link.
    std::string Drive(char letter) const {
        const std::string link = prefix.path().string() + "/dosdevices/" + letter + ":";
        std::error_code ec;
        const std::string folder = stdfs::canonical(link, ec).string();
        // If the link cannot be resolved, its own path is given. A link to the root gives an empty
        // text, since callers append "/" and would otherwise get "//".
        return ec ? link : folder == "/" ? "" : folder;
    }
    std::string GameDir() const { return Drive('c') + "/GAMES/Kv3/"; }
};

InstallInfo Read() {
    InstallInfo info;
    ReadInstallInfo(info);
    return info;
}

// The registry error's message, or "" when the read went through.
std::string ReadError(InstallInfo& info) {
    // The record is filled through the reference, so a caller can also look at the fields that
    // were set before the error.
    try {
        ReadInstallInfo(info);
    } catch (const RegistryError& e) {
        return e.what();
    }
    return "";
}

TEST_F(WinePrefix, ThirtyTwoBitPrefixGivesHostDirectoriesThroughTheDriveLinks) {
    WriteSystemReg("win32", kPlainKey +
                                "\"InstalledFrom\"=\"D:\\\\\"\n"
                                "\"InstalledTo\"=\"c:\\\\games\\\\KV3\"\n"
                                "\"IType\"=hex:01,00,00,00\n");
    const InstallInfo info = Read();
    EXPECT_EQ(info.InstalledTo, GameDir());  // found whatever the case on disk
    // "D:\", as the game writes it: one separator in the host path, not two.
    EXPECT_EQ(info.InstalledFrom, Drive('d') + "/");
    EXPECT_TRUE(info.FullInstall);
    EXPECT_TRUE(fs::DirectoryExists(info.InstalledTo + "Maps"));
    EXPECT_TRUE(fs::DirectoryExists(info.InstalledFrom + "Data/Maps/"));
}

TEST_F(WinePrefix, SixtyFourBitPrefixLooksUnderWow6432NodeFirst) {
    // The plain key stands first in the file and has an IType of 1, so taking the first match or
    // mixing the two keys would show in the directory or in FullInstall.
    WriteSystemReg("win64", kPlainKey +
                                "\"InstalledTo\"=\"C:\\\\Program Files\\\\Varnow64\\\\\"\n"
                                "\"IType\"=hex:01,00,00,00\n" +
                                kWowKey +
                                "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n"
                                "\"IType\"=hex:03\n");
    InstallInfo info = Read();
    EXPECT_EQ(info.InstalledTo, GameDir());
    EXPECT_EQ(info.InstalledFrom, "/");
    EXPECT_FALSE(info.FullInstall);

    // A 64-bit installer's record, with no 32-bit one, is found in place.
    WriteSystemReg("win64", kPlainKey + "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n");
    info = Read();
    EXPECT_EQ(info.InstalledTo, GameDir());
}

TEST_F(WinePrefix, ITypeMustBeBinaryOfAtMostFourBytes) {
    struct Case {
        const char* line;  // the IType line, or "" for none
        bool valid;
        bool fullInstall;
    };
    const std::vector<Case> cases = {
        {"\"IType\"=hex:01,00,00,00", true, true},
        {"\"IType\"=hex:01", true, true},
        {"\"IType\"=hex:02,00,00,00", true, false},
        {"\"IType\"=hex:00,00,00,00", true, false},
        {"\"ITYPE\"=hex:01,00", true, true},
        {"\"IType\"=hex:", true, false},
        {"", true, false},
        {"\"IType\"=dword:00000001", false, false},
        {"\"IType\"=hex:01,00,00,00,00", false, false},
        {"\"IType\"=\"1\"", false, false},
        {"\"IType\"=hex(0):01", false, false},
    };
    for (const Case& c : cases) {
        WriteSystemReg("win32", kPlainKey +
                                    "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n"
                                    "\"InstalledFrom\"=\"D:\\\\\"\n" +
                                    c.line + "\n");
        InstallInfo info{"old", "old", false};
        EXPECT_EQ(ReadError(info), c.valid ? "" : "Invalid data type for 'IType'") << c.line;
        // The directories are read before IType, whatever becomes of it.
        EXPECT_EQ(info.InstalledTo, GameDir()) << c.line;
        EXPECT_EQ(info.InstalledFrom, Drive('d') + "/") << c.line;
        EXPECT_EQ(info.FullInstall, c.fullInstall) << c.line;
    }
}

TEST_F(WinePrefix, DirectoriesMustBeStringsAndAreCutAtTheFirstNul) {
    const std::string c = Drive('c');
    const std::vector<std::pair<std::string, std::string>> accepted = {
        {"str(2):\"C:\\\\Games\\\\Kv3\"", c + "/GAMES/Kv3/"},  // expandable, taken literally
        {"str:\"C:\\\\Games\\\\Kv3\"", c + "/GAMES/Kv3/"},
        {"\"C:\\\\Games\\\\Kv3\\\\\"", c + "/GAMES/Kv3/"},  // a trailing backslash: still one separator
        {"\"C:\\\\Games\\\\Kv3\\0junk\"", c + "/GAMES/Kv3/"},
        // Wine writes a text without its terminator as UTF-16LE bytes.
        {"hex(1):43,00,3a,00,5c,00,67,00,61,00,6d,00,65,00,73,00", c + "/GAMES/"},
        {"hex(2):43,00,3a,00,5c,00,67,00,61,00,6d,00,65,00,73,00,00,00", c + "/GAMES/"},
        {"\"\"", "/"},
        {"\"E:\\\\Games\"", "/"},       // no link for E:
        {"\"\\\\Games\\\\Kv3\"", "/"},  // no drive: never relative to the current directory
    };
    for (const auto& [data, expected] : accepted) {
        WriteSystemReg("win32", kPlainKey + "\"installedto\"=" + data + "\n");
        InstallInfo info;
        EXPECT_EQ(ReadError(info), "") << data;
        EXPECT_EQ(info.InstalledTo, expected) << data;
    }

    for (const char* data : {"dword:00000001", "hex:43,00,00,00", "str(7):\"C:\\\\Games\\0\""}) {
        WriteSystemReg("win32", kPlainKey + "\"InstalledTo\"=" + data + "\n");
        InstallInfo info{"old", "old", true};
        EXPECT_EQ(ReadError(info), "Invalid data type for 'InstalledTo'") << data;
        EXPECT_EQ(info.InstalledTo, "old");
        EXPECT_EQ(info.InstalledFrom, "old");
        EXPECT_TRUE(info.FullInstall);
    }

    WriteSystemReg("win32", kPlainKey +
                                "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n"
                                "\"InstalledFrom\"=hex:44,00\n");
    InstallInfo info{"old", "old", true};
    EXPECT_EQ(ReadError(info), "Invalid data type for 'InstalledFrom'");
    EXPECT_EQ(info.InstalledTo, GameDir());
    EXPECT_EQ(info.InstalledFrom, "old");
    EXPECT_TRUE(info.FullInstall);
}

TEST_F(WinePrefix, AbsentRecordGivesLoneSeparatorsAndNoError) {
    const InstallInfo empty{"/", "/", false};
    auto expectEmpty = [&](const char* what) {
        InstallInfo info{"old", "old", true};
        EXPECT_EQ(ReadError(info), "") << what;
        EXPECT_EQ(info.InstalledTo, empty.InstalledTo) << what;
        EXPECT_EQ(info.InstalledFrom, empty.InstalledFrom) << what;
        EXPECT_EQ(info.FullInstall, empty.FullInstall) << what;
    };
    expectEmpty("no system.reg");
    WriteSystemReg("win64",
                   "[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\2.00]\n"
                   "\"InstalledTo\"=\"C:\\\\Games\"\n");
    expectEmpty("no key");
    WriteSystemReg("win64", kWowKey + "\"Other\"=\"x\"\n");
    expectEmpty("no values");
    testing::WriteText(prefix.file("system.reg"), "REGEDIT4\n" + kPlainKey + "\"InstalledTo\"=\"C:\\\\Games\"\n");
    expectEmpty("not a registry file");
}

// The record is read at every call, the file only when it changed since:
// Wine's save gives it a new time (and, renamed over it, a new inode).
TEST_F(WinePrefix, RecordChangedBetweenReadsIsSeenEvenWithTheSameSize) {
    const std::string file = prefix.file("system.reg");
    timespec stamp{};
    clock_gettime(CLOCK_REALTIME, &stamp);
    stamp.tv_sec -= 3600;  // saved an hour ago, as a record the game left
    const auto write = [&](const std::string& path, const char* drive, long nanoseconds) {
        testing::WriteText(path, "WINE REGISTRY Version 2\n" + kPlainKey + "\"InstalledTo\"=\"" + drive +
                                     ":\\\\Games\\\\Kv3\"\n");
        stamp.tv_nsec = nanoseconds;
        const timespec times[2] = {stamp, stamp};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    write(file, "C", 100);
    EXPECT_EQ(Read().InstalledTo, GameDir());
    EXPECT_EQ(Read().InstalledTo, GameDir());

    write(file, "D", 200);  // rewritten in place: the same size and inode, a time 100 ns later
    EXPECT_EQ(Read().InstalledTo, Drive('d') + "/Games/Kv3/");

    write(file + ".new", "C", 200);  // renamed over it: only the inode tells
    stdfs::rename(file + ".new", file);
    EXPECT_EQ(Read().InstalledTo, GameDir());

    // What tells the versions apart is the file's identity: a file made to
    // look unchanged in all of it keeps the answer read before.
    write(file, "D", 200);
    EXPECT_EQ(Read().InstalledTo, GameDir());

    // A file rewritten within the time stamps' step after it was read may
    // keep its identity: such a reading is not kept.
    testing::WriteText(file, "WINE REGISTRY Version 2\n" + kPlainKey + "\"InstalledTo\"=\"D:\\\\Games\\\\Kv3\"\n");
    EXPECT_EQ(Read().InstalledTo, Drive('d') + "/Games/Kv3/");
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    testing::WriteText(file, "WINE REGISTRY Version 2\n" + kPlainKey + "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n");
    const timespec same[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), same, 0), 0);
    EXPECT_EQ(Read().InstalledTo, GameDir());
}

TEST_F(WinePrefix, DefaultPrefixIsDotWineInHome) {
    TempDir home;
    stdfs::create_directory(home.path() / ".wine");
    stdfs::rename(prefix.path() / "dosdevices", home.path() / ".wine" / "dosdevices");
    stdfs::rename(prefix.path() / "drive_c", home.path() / ".wine" / "drive_c");
    testing::WriteText(home.file(".wine/system.reg"),
                       "WINE REGISTRY Version 2\n" + kPlainKey + "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n");
    ScopedEnv noPrefix("WINEPREFIX", std::nullopt);
    ScopedEnv homeDir("HOME", home.path().string());
    EXPECT_EQ(Read().InstalledTo, home.path().string() + "/.wine/drive_c/GAMES/Kv3/");
}

TEST_F(WinePrefix, HostPathsFollowTheDriveLinksComponentByComponent) {
    stdfs::create_directory_symlink("/", prefix.path() / "dosdevices" / "z:");
    const std::string c = Drive('c');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\games\\kv3\\MAPS", c + "/GAMES/Kv3/Maps"},
        {"c:/GAMES/./x/../Kv3\\", c + "/GAMES/Kv3/"},
        {"C:\\..\\..\\Games", c + "/GAMES"},                  // ".." stops at the drive's root
        {"C:\\Games\\NoSuch\\Kv3", c + "/GAMES/NoSuch/Kv3"},  // the rest kept as given
        {"C:", c},
        {"D:\\data\\maps\\", Drive('d') + "/Data/Maps/"},
        {"Z:\\", Drive('z') + "/"},
        {"Q:\\Games", ""},
        {"1:\\Games", ""},
        {"\\\\server\\share", ""},
        {"Games\\Kv3", ""},
        {"", ""},
    };
    for (const auto& [windows, host] : cases) EXPECT_EQ(registry::ToHostPath(windows), host) << windows;
}

}  // namespace
}  // namespace veldra

#endif  // _WIN32
