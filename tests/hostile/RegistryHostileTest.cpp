// The install record from a Wine prefix whose system.reg is broken, whose
// drive links are missing or loop, and whose paths try to climb out: the
// record is read as far as it is sound, or the registry's own error names
// the value; no input hangs the reader or leads it outside the prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Hostile.h"
#include "mappicture/Kv3Reg.h"

namespace veldra::hostile {
namespace {

using testing::TempDir;
using testing::WriteText;

const std::string kHeader = "WINE REGISTRY Version 2\n";
// Four backslashes here are two in the file, which the registry's text format reads as one
// separator.
const std::string kKey = "[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00]\n";

// The record's values behind the header and the key.
std::string Record(const std::string& values) { return kHeader + kKey + values; }

// Builds a list of 01 items, continued on a new line by a backslash after every 25th item except
// the last. No comma follows the last, so the list really ends: 3 gives hex:01,01,01. One case
// cuts off the leading four characters, hex:, to put hex(1): in their place.
std::string HugeHexList(std::size_t bytes) {
    std::string list = "hex:";
    for (std::size_t i = 0; i < bytes; ++i) {
        list += "01";
        if (i + 1 < bytes) list += i % 25 == 24 ? ",\\\n  " : ",";
    }
    return list;
}

// Where error is set the test does not compare the other expected values, so "/" and false are
// mere fillers there.
struct RegistryCase {
    const char* what;
    std::optional<std::string> file;  // system.reg; none: no file at all
    // What the record then holds: "<drive c>" stands for the host folder
    // behind the drive C: link, "<prefix>" for the prefix.
    std::string installedTo, installedFrom;
    bool fullInstall;
    std::string error;  // the registry error, "" for none
};

std::vector<RegistryCase> RegistryCases() {
    const std::string sound = "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n";
    return {
        {"no system.reg", std::nullopt, "/", "/", false, ""},
        {"an empty file", "", "/", "/", false, ""},
        {"no header", kKey + sound, "/", "/", false, ""},
        {"the header without a line end", "WINE REGISTRY Version 2", "/", "/", false, ""},
        {"binary junk after the header", kHeader + std::string("\0\xff\x01[\"\\=\n\x80\x80\n", 11) + kKey + sound,
         "<drive c>/Games/Kv3/", "/", false, ""},
        {"broken lines around a sound value",
         Record("\"Broken\"\n=\"x\"\n\"NoEquals\" \"y\"\n@\n" + sound + "garbage ]]][[[\n\"IType\"=hex:01\n"),
         "<drive c>/Games/Kv3/", "/", true, ""},
        {"an unterminated string", Record("\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\n\"IType\"=hex:01\n"), "/", "/",
         true, ""},
        {"an unterminated value name", Record("\"InstalledTo=\"C:\\\\Games\"\n"), "/", "/", false, ""},
        {"an unterminated section",
         kHeader + "[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00\n" + sound, "/", "/", false, ""},
        {"a trailing escape", Record("\"InstalledTo\"=\"C:\\\\Games\\"), "/", "/", false, ""},
        {"a hex list continued past the end", Record("\"IType\"=hex:01,\\\n"), "/", "/", false, ""},
        {"a hex item above a byte", Record("\"IType\"=hex:100\n"), "/", "/", false, ""},
        {"a huge hex list", Record("\"IType\"=" + HugeHexList(100000) + "\n"), "/", "/", false,
         "Invalid data type for 'IType'"},
        {"a huge text as hex", Record("\"InstalledTo\"=hex(1):" + HugeHexList(20000).substr(4) + "\n"), "/", "/",
         false, ""},
        {"a line of a megabyte", Record("\"X\"=\"" + std::string(1 << 20, 'x') + "\"\n" + sound),
         "<drive c>/Games/Kv3/", "/", false, ""},
        {"a drive with no link", Record("\"InstalledTo\"=\"E:\\\\Games\"\n\"InstalledFrom\"=\"Q:\\\\\"\n"), "/",
         "/", false, ""},
        {"a drive link to nowhere", Record("\"InstalledTo\"=\"F:\\\\Games\"\n"), "<prefix>/dosdevices/f:/Games/",
         "/", false, ""},
        {"a drive link that loops", Record("\"InstalledTo\"=\"D:\\\\Games\"\n"), "<prefix>/dosdevices/d:/Games/",
         "/", false, ""},
        {"two drive links that loop", Record("\"InstalledTo\"=\"G:\\\\Games\\\\Kv3\"\n"),
         "<prefix>/dosdevices/g:/Games/Kv3/", "/", false, ""},
        {"a folder link that loops",
         Record("\"InstalledTo\"=\"C:\\\\" +
                [] {
                    // Thirty links deep is still within the 40 that Linux follows in one path, so
                    // the folder can be reached. The capitals differ from the names on disk, and
                    // the expected path has the disk's spelling.
                    std::string p;
                    for (int i = 0; i < 30; ++i) p += "LOOP\\\\";
                    return p;
                }() +
                "Games\\\\KV3\"\n"),
         "<drive c>/loop/" +
             [] {
                 // 29 here and the one in the text before make the same 30 levels.
                 std::string p;
                 for (int i = 0; i < 29; ++i) p += "loop/";
                 return p;
             }() +
             "Games/Kv3/",
         "/", false, ""},
        {"parent folders climbing out", Record("\"InstalledTo\"=\"C:\\\\..\\\\..\\\\..\\\\..\\\\Games\\\\Kv3\"\n"),
         "<drive c>/Games/Kv3/", "/", false, ""},
        {"a relative path",
         Record("\"InstalledTo\"=\"Games\\\\Kv3\"\n\"InstalledFrom\"=\"\\\\\\\\server\\\\share\"\n"), "/", "/",
         false, ""},
        {"a directory of the wrong type", Record("\"InstalledTo\"=dword:00000001\n"), "/", "/", false,
         "Invalid data type for 'InstalledTo'"},
    };
}

// A prefix with a drive C:, drive links that loop or lead nowhere, and a
// folder link inside the drive that loops.
class WinePrefixFolder : public ::testing::Test {
protected:
    // The links' relative targets count from the folder that holds the link, so "../drive_c" in
    // dosdevices is the prefix's own drive_c. None of the targets has to exist for its link to be
    // made.
    void SetUp() override {
        // Copied into a string before the setenv below, which may invalidate the pointer getenv
        // returned.
        if (const char* set = std::getenv("WINEPREFIX")) saved_ = set;
        prefix_ = dir_.file("prefix");
        stdfs::create_directories(prefix_ + "/drive_c/Games/Kv3");
        stdfs::create_directories(prefix_ + "/dosdevices");
        stdfs::create_directory_symlink("../drive_c", prefix_ + "/dosdevices/c:");
        // A link to itself: following it fails with a loop error instead of ending anywhere.
        stdfs::create_symlink("d:", prefix_ + "/dosdevices/d:");
        stdfs::create_symlink("../nowhere", prefix_ + "/dosdevices/f:");
        stdfs::create_symlink("h:", prefix_ + "/dosdevices/g:");
        stdfs::create_symlink("g:", prefix_ + "/dosdevices/h:");
        // Points at drive_c itself, so loop/loop/Games is the same folder as Games, at any depth
        // the system will follow.
        stdfs::create_directory_symlink(".", prefix_ + "/drive_c/loop");
        setenv("WINEPREFIX", prefix_.c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit this
    // test's prefix. An empty saved_ means the variable was unset, which differs from set to "".
    void TearDown() override {
        if (saved_)
            setenv("WINEPREFIX", saved_->c_str(), 1);
        else
            unsetenv("WINEPREFIX");
    }
    // Replaces a tag only at the start of the text: "<drive c>/Games/Kv3/" becomes prefix_ +
    // "/drive_c/Games/Kv3/", and a plain "/" comes back unchanged.
    std::string Expand(std::string text) const {
        for (const auto& [tag, value] :
             {std::pair<std::string, std::string>{"<drive c>", prefix_ + "/drive_c"}, {"<prefix>", prefix_}})
            if (text.rfind(tag, 0) == 0) text.replace(0, tag.size(), value);
        return text;
    }

    // The prefix lies one level below this folder, so a snapshot of dir_ also shows a file written
    // beside the prefix.
    TempDir dir_;
    std::string prefix_;
    std::optional<std::string> saved_;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base next to the fixture's.
class HostileRegistry : public WinePrefixFolder, public ::testing::WithParamInterface<RegistryCase> {};

TEST_P(HostileRegistry, ReadsWhatIsSoundAndStaysInsideThePrefix) {
    const RegistryCase& c = GetParam();
    if (c.file) WriteText(prefix_ + "/system.reg", *c.file);
    // Taken after system.reg is written, so the input itself must also survive the read.
    const Tree before = Picture(dir_.path());

    InstallInfo info;
    std::string error;
    try {
        // Only RegistryError is caught; any other exception reaches the test framework and fails
        // the case.
        ReadInstallInfo(info);
    } catch (const RegistryError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(info.InstalledTo, Expand(c.installedTo));
        EXPECT_EQ(info.InstalledFrom, Expand(c.installedFrom));
        EXPECT_EQ(info.FullInstall, c.fullInstall);
    }
    EXPECT_EQ(Picture(dir_.path()), before);
}

// Linux lets a folder be opened for reading and fails only at the read, so this is a different
// path from a file that is absent; the outcome must be the same empty record.
TEST_F(WinePrefixFolder, SystemRegThatIsAFolderGivesNoRecord) {
    stdfs::create_directory(prefix_ + "/system.reg");
    InstallInfo info;
    EXPECT_NO_THROW(ReadInstallInfo(info));
    EXPECT_EQ(info.InstalledTo, "/");
    EXPECT_EQ(info.InstalledFrom, "/");
    EXPECT_FALSE(info.FullInstall);
}

// The framework demands unique test names, so no two cases may have texts that CaseName turns into
// the same name.
INSTANTIATE_TEST_SUITE_P(Hostile, HostileRegistry, ::testing::ValuesIn(RegistryCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
