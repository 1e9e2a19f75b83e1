// Battle files cut short at every field, naming maps that are no plain file
// name, changing between Load and Save, and saves that cannot be written:
// each ends with its message and log line, and nothing on disk is lost.
#include <gtest/gtest.h>

#include <cstring>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "FakeUi.h"
#include "Hostile.h"
#include "deploy/BattleFile.h"
#include "deploy/SafeSave.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapName.h"

namespace veldra::hostile {
namespace {

using testing::FakeProgress;
using testing::FakeUi;
using testing::ReadBytes;
using testing::WriteBytes;
using testing::WriteText;

// Line feed first, then carriage return, the reverse of the usual pair. Messages are compared
// character by character, so swapping the two would fail the cases built on it.
const std::string kBreak = "\n\r";

// ---- files cut short ---------------------------------------------------------

struct ShortCase {
    const char* what;
    Bytes file;
    bool loads;
    std::string name;  // the map name a load gives
};

// With evenly spaced name records, the first at 678 and index 6 at 3510, one starts every 472
// bytes. Index 5 gives 678 + 5 * 472 = 3038, inside a file of 3305 bytes; index 6 gives 3510,
// beyond it. The deployment block takes 625 bytes from 2680, so 3305 is the shortest length that
// loads.
std::vector<ShortCase> ShortCases() {
    const Bytes sound = Battle(0, "Kursk", 3305);
    // A file of 3514 bytes leaves 3514 - 3510 = 4 bytes for the record. "Abcd" fills them all,
    // while "Ab" below leaves room for its end and therefore loads.
    Bytes runsOff = Battle(6, "Abcd", 3514);  // record at 3510; four bytes, no end
    Bytes endsInside = Battle(6, "Ab", 3514);
    return {
        {"an empty file", {}, false, ""},
        {"cut before the map index", Cut(sound, 316), false, ""},
        {"cut after the map index", Cut(sound, 317), false, ""},
        {"cut before the first name record", Cut(sound, 678), false, ""},
        {"cut before the deployment block", Cut(sound, 2680), false, ""},
        {"one byte short of the deployment block", Cut(sound, 3304), false, ""},
        {"just long enough", sound, true, "Kursk"},
        {"a record inside the block", Battle(5, "Orel", 3305), true, "Orel"},
        {"a record beyond the end", Battle(6, "Orel", 3305), false, ""},
        {"the last record a byte can pick", Battle(255, "Far", 3305), false, ""},
        {"a name running off the end", runsOff, false, ""},
        {"a name ending before the end", endsInside, true, "Ab"},
    };
}

class ShortBattleFile : public ProgramFolder, public ::testing::WithParamInterface<ShortCase> {};

// Success must replace both name and cells; failure must leave both as they were, show one message
// and write one log line.
TEST_P(ShortBattleFile, LoadsOnlyWhatIsThereAndElseKeepsTheSession) {
    const ShortCase& c = GetParam();
    const std::string path = root.file("battle.btl");
    WriteBytes(path, c.file);
    // Taken once the battle file is written, so that any later difference comes from the load.
    const Tree before = Picture(root.path());

    FakeUi ui;
    std::string name = "Previous";
    // 625 cells, 25 rows of 25, filled with a known value so that a load that fails halfway and
    // has already touched some of them shows.
    DeployCells cells(625, "1");
    const DeployCells oldCells = cells;
    const bool loaded = LoadDeployment(ui, path, name, cells);
    EXPECT_EQ(loaded, c.loads);
    if (c.loads) {
        EXPECT_EQ(name, c.name);
        // ASSERT, since the next line reads cells[0], which an empty vector does not have.
        ASSERT_EQ(cells.size(), 625u);
        // Byte 2680 is the first of the deployment block; the cell holds its value as decimal
        // text, so a byte of 7 must give "7".
        EXPECT_EQ(cells[0], std::to_string(c.file[2680]));
        EXPECT_TRUE(ui.messages.empty());
    } else {
        EXPECT_EQ(name, "Previous");
        EXPECT_EQ(cells, oldCells);
        ASSERT_EQ(ui.messages.size(), 1u);
        // rfind with position 0 looks only at the start, so this checks the beginning of the
        // message and leaves the reason after the break open: it differs from case to case.
        EXPECT_EQ(ui.messages[0].rfind("Unable to load " + path + kBreak, 0), 0u) << ui.messages[0];
        EXPECT_EQ(Logged(), "Error loading deployment : " + path);
    }
    // The log is the one file a failed load may write, so it is left out of the comparison.
    EXPECT_EQ(Without(Picture(root.path()), {"Veldra Editor/Temp/ErrorLog.txt"}), before);
}

// GoogleTest wants names of letters, digits and underscores, unique within the suite, so CaseName
// has to turn two different phrases into two different names.
INSTANTIATE_TEST_SUITE_P(Hostile, ShortBattleFile, ::testing::ValuesIn(ShortCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

// ---- map names that are no plain file name ----------------------------------------

struct NameCase {
    const char* what;
    std::string name;
};

// Linux itself bars only the slash and the zero byte from a file name, so most of these would open
// as ordinary files if they got through. In "Ku\x01rsk" the hex escape ends at the r, which is no
// hex digit; a letter from a to f in its place would be swallowed into the number.
std::vector<NameCase> NameCases() {
    return {
        {"a parent folder and a separator", "../Kursk"},
        {"the parent folder alone", ".."},
        {"dots inside", "Kur..sk"},
        {"a separator", "Maps/x"},
        {"a backslash", "a\\b"},
        {"a drive colon", "C:Kursk"},
        {"a double quote", "Ku\"rsk"},
        {"a control character", std::string("Ku\x01rsk")},
        {"a tab", "Ku\trsk"},
        {"a line feed", "Ku\nrsk"},
        {"a pipe", "a|b"},
        {"a wildcard", "Kursk*"},
    };
}

class HostileMapName : public ProgramFolder, public ::testing::WithParamInterface<NameCase> {};

// Map paths are built from checked names only (the conversion and the
// lookup take nothing else), so the check's refusal is the whole road.
TEST_P(HostileMapName, IsLoadedUnchangedButNeverJoinedIntoAPath) {
    const NameCase& c = GetParam();
    const std::string path = root.file("battle.btl");
    WriteBytes(path, Battle(2, c.name));
    const Tree before = Picture(root.path());

    // The same ui serves the load and the name check, so the single message expected below also
    // shows that the load said nothing of its own.
    FakeUi ui;
    std::string name;
    DeployCells cells;
    ASSERT_TRUE(LoadDeployment(ui, path, name, cells));
    EXPECT_EQ(name, c.name) << "the name is taken as the file gives it";

    EXPECT_FALSE(CheckMapName(ui, name));
    // The expected text passes the name through PrintableMapName as well, so this does not fix how
    // a control character is spelled out. The render case for "Hi\x01ll" in CliHostileTest does.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"The battle's map name \"" + PrintableMapName(name) +
                                                    "\" is not a plain file name: the map cannot be loaded"});
    // Compared without leaving out the log: refusing a name must not write even there.
    EXPECT_EQ(Picture(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileMapName, ::testing::ValuesIn(NameCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

// ---- an error log that cannot be written -----------------------------------------

struct LogCase {
    const char* what;
    // Gets the path of Temp, with its closing separator, after the folder has been removed. Doing
    // nothing therefore leaves it missing.
    std::function<void(const std::string& temp)> spoil;
};

class UnwritableLog : public ProgramFolder, public ::testing::WithParamInterface<LogCase> {};

// The battle file does not exist, so the load fails and wants to log that; the log cannot be
// opened either, and this second failure must come out as an exception.
TEST_P(UnwritableLog, FailureReachesTheCallerAsTheSystemsError) {
    stdfs::remove_all(Temp());
    GetParam().spoil(Temp());
    const Tree before = Picture(root.path());
    FakeUi ui;
    std::string name = "Previous";
    DeployCells cells;
    EXPECT_THROW(LoadDeployment(ui, root.file("missing.btl"), name, cells), std::system_error);
    EXPECT_EQ(ui.messages.size(), 1u) << "the load's own message comes first";
    EXPECT_EQ(name, "Previous");
    EXPECT_EQ(Picture(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, UnwritableLog,
                         ::testing::Values(LogCase{"Temp missing", [](const std::string&) {}},
                                           LogCase{"Temp a file",
                                                   [](const std::string& temp) {
                                                       // Without its last character, the separator, the
                                                       // path can name a plain file, which then stands
                                                       // where the folder should be.
                                                       WriteText(temp.substr(0, temp.size() - 1), "not a folder");
                                                   }}),
                         [](const auto& info) { return CaseName(info.param.what); });

// ---- a battle file that changes between Load and Save -------------------------------

struct ChangeCase {
    const char* what;
    // Runs after a successful load and before the save, on the file the save has to read again.
    std::function<void(const std::string& source)> change;
    std::string message;  // with "<source>" for the source path
};

// Puts the path in place of the first mark only; a text without one, such as "Not found" after the
// locked line, comes back unchanged.
std::string WithSource(std::string text, const std::string& source) {
    const std::string tag = "<source>";
    const std::size_t at = text.find(tag);
    if (at != std::string::npos) text.replace(at, tag.size(), source);
    return text;
}

// The cut to 3304 is one byte below the 3305 that ShortCases shows to be just enough, so it tests
// the edge of the size check.
std::vector<ChangeCase> ChangeCases() {
    const std::string locked = "File maybe locked by another application";
    const std::string shrunk =
        "Unable to save a copy of <source>" + kBreak + "The file is not a battle file of the expected size";
    return {
        {"it vanishes", [](const std::string& s) { stdfs::remove(s); }, locked + kBreak + "Not found"},
        {"it shrinks to 100 bytes", [](const std::string& s) { stdfs::resize_file(s, 100); }, shrunk},
        {"it shrinks to nothing", [](const std::string& s) { stdfs::resize_file(s, 0); }, shrunk},
        {"it shrinks by one byte", [](const std::string& s) { stdfs::resize_file(s, 3304); }, shrunk},
        {"it becomes a folder",
         [](const std::string& s) {
             stdfs::remove(s);
             stdfs::create_directory(s);
         },
         locked + kBreak + "Is a folder"},
    };
}

class ChangedBeforeSave : public ProgramFolder, public ::testing::WithParamInterface<ChangeCase> {};

// The save takes its bytes from the source file, with the cells as the changed part, so a source
// that is gone or too short must stop it before the target is touched.
TEST_P(ChangedBeforeSave, WritesNothingAndSaysWhy) {
    const ChangeCase& c = GetParam();
    const std::string source = root.file("battle.btl");
    const std::string target = root.file("copy.btl");
    WriteBytes(source, Battle(0, "Kursk"));
    // An older copy stands at the target, so that a save which empties or replaces it too early
    // shows in the picture.
    WriteText(target, "the copy saved before");
    FakeUi ui;
    std::string name;
    DeployCells cells;
    ASSERT_TRUE(LoadDeployment(ui, source, name, cells));

    c.change(source);
    // Taken after the change, which alters the disk itself; a picture from before it would differ
    // whatever the save did.
    const Tree before = Picture(root.path());
    SaveDeployment(ui, target, source, cells);
    EXPECT_EQ(ui.messages, std::vector<std::string>{WithSource(c.message, source)});
    EXPECT_EQ(Logged(), "Error saving file : " + source);
    EXPECT_EQ(Without(Picture(root.path()), {"Veldra Editor/Temp/ErrorLog.txt"}),
              Without(before, {"Veldra Editor/Temp/ErrorLog.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, ChangedBeforeSave, ::testing::ValuesIn(ChangeCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

// ---- saves that cannot be written ---------------------------------------------

// Lets files grow to limit bytes only, so that a write past it fails as on
// a full disk; undone when the case ends.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops: by default SIGXFSZ ends the process, and only
    // when ignored does the write fail with EFBIG instead. The hard limit stays as it was, because
    // a process without privileges could not raise it again.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{limit, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // In the opposite order to the constructor: the limit goes up first, so no write can meet the
    // low limit with the signal's old action back in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the signal a second time, perhaps in the middle of
    // another case. Both belong to the whole process, not to this object.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

struct TargetCase {
    const char* what;
    // Makes the target's surroundings and answers the path to save to; "" skips the case.
    std::function<std::string(const testing::TempDir& root)> target;
    bool diskFillsUp;    // the write itself fails
    bool replaceFails;   // the disk is full when the new file is to replace the old
    std::string reason;  // the system's reason, on the message's last line ("" for none)
};

// Making a device node takes privileges an ordinary user lacks; the empty path then makes the test
// skip the case instead of failing it.
std::string Device(const testing::TempDir& root) {
    // A device node of its own that behaves like /dev/full, so that no
    // system file is at stake.
    const std::string path = root.file("full");
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? path : "";
}

// The filling disk is played by a file size limit, so its reason is the text of EFBIG and not that
// of a full disk. The replace is refused by a hook, and its message is expected to end without a
// reason.
std::vector<TargetCase> TargetCases() {
    return {
        {"a folder that is not there",
         [](const testing::TempDir& r) { return r.file("no such folder") + "/copy.btl"; }, false, false,
         "Not found"},
        {"a folder in the way",
         [](const testing::TempDir& r) {
             // The folder holds another one, so losing any of its content would show in the
             // picture.
             stdfs::create_directories(r.path() / "copy.btl" / "inside");
             return r.file("copy.btl");
         },
         false, false, "Is a folder"},
        {"a disk full at the replace",
         [](const testing::TempDir& r) {
             WriteText(r.file("copy.btl"), "the copy saved before");
             return r.file("copy.btl");
         },
         false, true, ""},
        {"a disk that fills up while writing",
         [](const testing::TempDir& r) {
             WriteText(r.file("copy.btl"), "the copy saved before");
             return r.file("copy.btl");
         },
         true, false, std::strerror(EFBIG)},
        {"a full-disk device", Device, false, false, "Not a regular file"},
        {"a named pipe",
         [](const testing::TempDir& r) {
             const std::string path = r.file("pipe");
             return mkfifo(path.c_str(), 0666) == 0 ? path : "";
         },
         false, false, "Not a regular file"},
    };
}

class UnwritableSave : public ProgramFolder, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(UnwritableSave, LeavesTheTargetAsItWasAndLeavesNoTemporaryFile) {
    const TargetCase& c = GetParam();
    const std::string source = root.file("battle.btl");
    WriteBytes(source, Battle(0, "Kursk"));
    // Built before the load and before the picture, so that folders, pipes and older copies count
    // as the state to keep.
    const std::string target = c.target(root);
    if (target.empty()) GTEST_SKIP() << "this system will not make the special file";
    FakeUi ui;
    std::string name;
    DeployCells cells;
    ASSERT_TRUE(LoadDeployment(ui, source, name, cells));
    cells[0] = "2";
    WriteText(LogPath(), "");  // the log's entry then grows from nothing under a file size limit
    const Tree before = Picture(root.path());

    // The hook outlives the save, so it is cleared below whichever case ran; otherwise the saves
    // of later cases would be refused too.
    if (c.replaceFails) SetBeforeReplaceHook([](const std::string&) { return false; });
    {
        // The pointer makes the limit optional, and the block ends it right after the save, before
        // the checks and GoogleTest's own output write anything. At 1000 bytes a battle file
        // fails, while a log entry that starts from nothing still fits.
        std::unique_ptr<FileSizeLimit> limit;
        if (c.diskFillsUp) limit = std::make_unique<FileSizeLimit>(1000);  // a battle file takes 3400
        SaveDeployment(ui, target, source, cells);
    }
    SetBeforeReplaceHook(nullptr);

    EXPECT_EQ(ui.messages, std::vector<std::string>{"Error saving file, file maybe locked by another application. "
                                                    "Close any open apps or save under a different name" +
                                                    (c.reason.empty() ? "" : kBreak + c.reason)});
    EXPECT_EQ(Logged(), "Error in final save process" + source);
    // A temporary file left anywhere under root would be an extra entry here, so this one
    // comparison covers both the target and the leftovers.
    EXPECT_EQ(Without(Picture(root.path()), {"Veldra Editor/Temp/ErrorLog.txt"}),
              Without(before, {"Veldra Editor/Temp/ErrorLog.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, UnwritableSave, ::testing::ValuesIn(TargetCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
