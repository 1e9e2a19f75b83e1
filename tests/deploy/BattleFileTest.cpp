/*
 * Checks loading a deployment from a battle file and saving it into a copy or over the original.
 * LoadDeployment yields a map name and 625 cell texts; SaveDeployment reads the source file again,
 * puts the cells into their block and writes the result to the target, so the source must still be
 * there when saving. Tests build their files with MakeBattle, work through the fixture's shared
 * paths, cells and FakeUi, and then compare file bytes, message boxes and the error log. A failed
 * load must keep the previous cells and name, and a failed save the previous target.
 */
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "FakeUi.h"
#include "ProgramDirFixture.h"
#include "TempDir.h"
#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "deploy/SafeSave.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "Unprivileged.h"
#endif

namespace veldra {
namespace {

using testing::FakeUi;
using testing::ProgramDirFixture;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

// Offset of the deployment block: 25 * 25 = 625 bytes, one per cell, up to offset 3304. A file
// therefore needs at least 3305 bytes.
constexpr std::size_t kBlock = 2680;
const std::string kNotBattleFile = "The file is not a battle file of the expected size";

// A battle file whose bytes outside the known places are all distinct from
// their neighbours, with map index 0 naming "Kursk2" and a deployment block
// of side codes plus the odd values 7, 205 and 255.
Bytes MakeBattle(std::size_t size = 4000) {
    Bytes b(size);
    // Neighbours differ by 31 modulo 256, so a byte that is lost, doubled or shifted during a copy
    // breaks the comparison.
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + 7);
    // The explicit length 7 keeps the terminating zero in the string, so it is copied into the
    // file too.
    const std::string name("Kursk2\0", 7);
    // Smaller sizes skip this step or the next, which lets the same builder make truncated files.
    // Index byte 316 then keeps its pattern value unless the test sets it.
    if (size >= 678 + name.size()) {
        b[316] = 0;
        std::copy(name.begin(), name.end(), b.begin() + 678);
    }
    if (size >= kBlock + 625) {
        for (std::size_t k = 0; k < 625; ++k) b[kBlock + k] = static_cast<std::uint8_t>(k % 3);
        // These three replace side codes with values that fit a byte but are no side, to show that
        // they survive loading and saving.
        b[kBlock + 10] = 7;
        b[kBlock + 11] = 205;
        b[kBlock + 624] = 255;
    }
    return b;
}

// Equal bytes, or where the first difference lies.
::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Runs to the first difference or to the end of the shorter file. In the second case there is
    // no pair of bytes to print, and the sizes tell the story.
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    auto result = ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                                << ", first difference at offset " << i;
    if (i < actual.size() && i < expected.size())
        result << ": " << int(actual[i]) << " instead of " << int(expected[i]);
    return result;
}

// Bare names in a set, so the order in which the directory is read does not matter. Tests compare
// it with the files they expect, which exposes a temporary file left behind.
std::set<std::string> Listing(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

const std::string kFinalSaveMessage =
    "Error saving file, file maybe locked by another application. Close any open apps or save "
    "under a different name";

// Holds one editing session: a folder for battle files, a source and a copy path in it, and the
// name and cells that loading fills and saving reads. The user interface is a fake that collects
// message texts.
class BattleFile : public ProgramDirFixture {
protected:
    void TearDown() override {
        // The hook outlives a test unless it is cleared, and a test's hook refers to that test's
        // local variables. Clearing it here covers a test that ended early.
        SetBeforeReplaceHook(nullptr);
        ProgramDirFixture::TearDown();
    }

    // Writes bytes as the source battle file and loads it.
    void Load(const Bytes& bytes) {
        WriteBytes(source, bytes);
        // A failed ASSERT returns from Load alone, not from the calling test.
        ASSERT_TRUE(LoadDeployment(ui, source, mapName, cells));
    }

    // Must be declared before the two paths, which are initialised from it in order of
    // declaration.
    TempDir games;
    std::string source = games.file("Source.btl");
    std::string copy = games.file("Copy.btl");
    FakeUi ui;
    // A recognisable start value, so a load that fails to set the name is noticed.
    std::string mapName = "Previous";
    DeployCells cells;
};

// --- Reading ---------------------------------------------------------------

TEST_F(BattleFile, LoadsEveryDeploymentByteAsItsDecimalText) {
    Load(MakeBattle());
    // The cells are texts, not numbers. Cell k holds k % 3 except at 10, 11 and 624, where the
    // values beyond the side codes must appear as plain decimals.
    ASSERT_EQ(cells.size(), 625u);
    EXPECT_EQ(cells[0], "0");
    EXPECT_EQ(cells[1], "1");
    EXPECT_EQ(cells[2], "2");
    EXPECT_EQ(cells[10], "7");
    EXPECT_EQ(cells[11], "205");
    EXPECT_EQ(cells[624], "255");
    EXPECT_EQ(mapName, "Kursk2");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(LogExists());
}

TEST_F(BattleFile, MapNameIsTheSelectedRecordUpToNineCharacters) {
    struct Case {
        std::uint8_t index;
        std::size_t offset;  // where that index's record lies
        std::string bytes;
        std::string expected;
    };
    // Byte 316 selects a record at 678 + 472 * index, for example 678 + 3 * 472 = 2094. The name
    // ends before a zero or a 0xCD byte, or after nine characters. One literal is split because
    // "\xCDCD" would be read as a single escape.
    const Case cases[] = {
        {0, 678, "ABCDEFGHIJ", "ABCDEFGHI"},  // nine taken whole, the tenth not examined
        {0, 678, std::string("\0XYZ", 4), ""},
        {0, 678, "\xCDXYZ", ""},
        {0, 678,
         "AB\xCD"
         "CD",
         "AB"},
        {0, 678, std::string("AB\0CD", 5), "AB"},
        {3, 2094, std::string("Kharkov\0", 8), "Kharkov"},
        {5, 3038, std::string(" a b\xE9 \0", 7), " a b\xE9 "},  // nothing trimmed or changed
        {255, 121038, std::string("Last\0", 5), "Last"},
    };
    for (const Case& c : cases) {
        // The file grows to reach the chosen record, up to 121054 bytes for index 255. The record
        // of index 5 lies inside the deployment block, at cell 358, so this test looks at the name
        // alone.
        Bytes b = MakeBattle(std::max<std::size_t>(4000, c.offset + 16));
        b[316] = c.index;
        std::copy(c.bytes.begin(), c.bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(c.offset));
        // A name in record 0 as well: a reader that ignored the index would return "Decoy".
        if (c.index != 0) {
            const std::string decoy("Decoy\0", 6);
            std::copy(decoy.begin(), decoy.end(), b.begin() + 678);
        }
        SCOPED_TRACE(c.offset);
        Load(b);
        EXPECT_EQ(mapName, c.expected);
    }
}

TEST_F(BattleFile, UnreadableFileFailsAndKeepsThePreviousDeployment) {
    // A first successful load provides the deployment that the failures below must keep.
    Load(MakeBattle());
    const DeployCells previous = cells;
    // The specified text, then the system's reason on a line of its own.
    const std::pair<std::string, std::string> unreadable[] = {{games.file("Missing.btl"), "Not found"},
                                                              {games.path().string(), "Is a folder"}};
    for (const auto& [path, reason] : unreadable) {
        ui.messages.clear();
        EXPECT_FALSE(LoadDeployment(ui, path, mapName, cells));
        // The box joins its parts with line feed, carriage return, in that order. The log line has
        // no reason, just the path.
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Unable to load " + path + "\n\r" +
                                                        "File may be locked by another application\n\r" + reason});
        EXPECT_EQ(LoggedMessage(), "Error loading deployment : " + path);
        EXPECT_EQ(cells, previous);
        EXPECT_EQ(mapName, "Kursk2");
    }
}

TEST_F(BattleFile, ShortFileFailsWithoutTouchingCellsOrName) {
    struct Case {
        std::size_t size;
        std::uint8_t index;
        std::string name;  // at the selected record, as far as the file reaches
    };
    // Record 6 starts at 678 + 6 * 472 = 3510. A file of 3305 bytes holds the whole block but not
    // that record, and one of 3512 holds "AB" without a terminator, so being long enough for the
    // cells does not suffice.
    const Case cases[] = {
        {0, 0, ""},      {300, 0, ""},  // not even the map index
        {3304, 0, ""},                  // one byte short of the deployment block
        {3305, 6, ""},                  // record 6 begins at 3510
        {3512, 6, "AB"},                // the name runs into the end of the file
    };
    for (const Case& c : cases) {
        Bytes b = MakeBattle(c.size);
        // Files up to 316 bytes have no index byte to set.
        if (c.size > 316) b[316] = c.index;
        // The one name used has two characters, so it fills offsets 3510 and 3511, the last bytes
        // of the file.
        if (!c.name.empty()) std::copy(c.name.begin(), c.name.end(), b.end() - 2);
        WriteBytes(source, b);
        // A single odd entry in place of 625 cells shows any partial result of the failed load.
        cells = {"keep"};
        mapName = "Previous";
        ui.messages.clear();
        EXPECT_FALSE(LoadDeployment(ui, source, mapName, cells)) << c.size;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Unable to load " + source + "\n\r" + kNotBattleFile});
        EXPECT_EQ(LoggedMessage(), "Error loading deployment : " + source);
        EXPECT_EQ(cells, DeployCells{"keep"});
        EXPECT_EQ(mapName, "Previous");
    }
}

TEST_F(BattleFile, SmallestCompleteFilesLoad) {
    // 2680 + 625 = 3305 bytes, with record 0 well inside the file.
    Load(MakeBattle(3305));
    EXPECT_EQ(cells.size(), 625u);

    Bytes b = MakeBattle(3513);  // record 6 at 3510 ends with its terminator, the last byte
    b[316] = 6;
    b[3510] = 'A';
    b[3511] = 'B';
    // One byte more than the failing size 3512: the terminator 205 (0xCD) now fits and the same
    // name loads.
    b[3512] = 205;
    Load(b);
    EXPECT_EQ(mapName, "AB");
}

TEST_F(BattleFile, LogFailurePassesThroughTheReader) {
    // Without its folder the log cannot be written. remove deletes a directory when it is empty,
    // which holds here because nothing has been logged yet.
    std::filesystem::remove(std::filesystem::path(program) / "Temp");
    // The failed load itself would return false; the exception comes from trying to log it, and
    // the reader must not swallow it.
    EXPECT_THROW(LoadDeployment(ui, games.file("Missing.btl"), mapName, cells), std::system_error);
    EXPECT_EQ(ui.messages.size(), 1u);  // the message box came first
}

// --- Writing ---------------------------------------------------------------

TEST_F(BattleFile, SavingRightAfterLoadingCopiesEveryByte) {
    // Longer than the block's end at 3305, so the copy must also carry the bytes behind it.
    const Bytes original = MakeBattle(5000);
    Load(original);
    EXPECT_TRUE(SaveDeployment(ui, copy, source, cells));
    EXPECT_TRUE(SameBytes(ReadBytes(copy), original));
    EXPECT_TRUE(SameBytes(ReadBytes(source), original));
    // Two names and no more: the temporary file used for writing is gone.
    EXPECT_EQ(Listing(games.path()), (std::set<std::string>{"Source.btl", "Copy.btl"}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(LogExists());
}

TEST_F(BattleFile, PaintedCellsChangeOnlyTheirBytes) {
    Bytes expected = MakeBattle();
    Load(expected);
    cells[CellIndex(3, 4)] = "1";
    cells[CellIndex(24, 24)] = "0";
    cells[CellIndex(0, 0)] = "2";
    // The offset is written out as 25 times the first coordinate plus the second, not through
    // CellIndex, so the test also pins down that function: (3, 4) is cell 79 and (24, 24) is cell
    // 624.
    expected[kBlock + 3 * 25 + 4] = 1;
    expected[kBlock + 624] = 0;
    expected[kBlock] = 2;
    EXPECT_TRUE(SaveDeployment(ui, copy, source, cells));
    EXPECT_TRUE(SameBytes(ReadBytes(copy), expected));
}

TEST_F(BattleFile, SavingOverTheLoadedFileReplacesIt) {
    Bytes expected = MakeBattle();
    Load(expected);
    cells[100] = "0";
    expected[kBlock + 100] = 0;
    // The same path serves as source and target, so the old content has to be read completely
    // before it is replaced.
    EXPECT_TRUE(SaveDeployment(ui, source, source, cells));
    EXPECT_TRUE(SameBytes(ReadBytes(source), expected));
    EXPECT_EQ(Listing(games.path()), std::set<std::string>{"Source.btl"});
    EXPECT_FALSE(LogExists());
}

TEST_F(BattleFile, CheckFailuresOnlyLogAndTheSaveGoesOn) {
    // First byte beyond the side codes.
    Bytes original = MakeBattle();
    // Side codes are 0, 1 and 2, so 3 as the first byte makes the block look suspicious. It is
    // logged, yet saved unchanged.
    original[kBlock] = 3;
    Load(original);
    EXPECT_TRUE(SaveDeployment(ui, copy, source, cells));
    EXPECT_TRUE(SameBytes(ReadBytes(copy), original));
    EXPECT_EQ(LoggedMessage(), "Error finding deployment start in, found 3 : " + source);

    // No cells at all: an unchanged copy.
    std::filesystem::remove(copy);
    // The copy was removed first, so the bytes compared next can come from this call alone.
    SaveDeployment(ui, copy, source, DeployCells{});
    EXPECT_TRUE(SameBytes(ReadBytes(copy), original));
    EXPECT_EQ(LoggedMessage(), "Error no deployment data found : " + source);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BattleFile, EntriesThatAreNoByteRepeatTheLastByteHeld) {
    // An entry that is not a number from 0 to 255 is saved as the last byte held, which begins as
    // the block's first byte. With "256" in cell 5 the byte of cell 4 is repeated, 4 % 3 = 1. If
    // cell 4 was painted 7, cell 5 becomes 7. A run of bad entries repeats one value, and the log
    // names the entry.
    struct Case {
        std::vector<std::pair<int, std::string>> entries;  // cell index, text
        std::vector<std::pair<int, int>> bytes;            // cell index, byte saved
        std::optional<std::string> logged;                 // entry named by the last log line
    };
    // Source bytes: cell k holds k % 3, with 7 at 10 and 205 at 11.
    const Case cases[] = {
        {{{0, "x"}}, {{0, 0}}, "x"},                        // entry 0 keeps the first byte read
        {{{5, "256"}}, {{5, 1}}, "256"},                    // the previous entry's byte
        {{{5, "-1"}, {6, ""}}, {{5, 1}, {6, 1}}, ""},       // a run repeats the same byte
        {{{4, "7"}, {5, "1.5"}}, {{4, 7}, {5, 7}}, "1.5"},  // the previous entry as painted
        {{{12, "205"}, {13, " 7"}, {14, "$FF"}, {15, "+2"}},
         {{12, 205}, {13, 7}, {14, 255}, {15, 2}},
         std::nullopt},  // every form that converts
    };
    for (const Case& c : cases) {
        Bytes expected = MakeBattle();
        Load(expected);
        // Earlier rounds leave a log behind; without this, the case that expects none would fail.
        std::filesystem::remove(ErrorLogPath());
        for (const auto& [index, text] : c.entries) cells[index] = text;
        // Entries that convert are saved by value, whatever their form: a leading blank, a plus
        // sign, or $FF as hexadecimal 255.
        for (const auto& [index, byte] : c.bytes) expected[kBlock + index] = static_cast<std::uint8_t>(byte);
        SaveDeployment(ui, copy, source, cells);
        SCOPED_TRACE(c.entries.back().second);
        EXPECT_TRUE(SameBytes(ReadBytes(copy), expected));
        if (c.logged)
            EXPECT_EQ(LoggedMessage(), "Error invalid deployment data [ " + *c.logged + " ]: " + source);
        else
            EXPECT_FALSE(LogExists());
    }
}

TEST_F(BattleFile, EntriesBeyondTheBlockAreNotWritten) {
    const Bytes original = MakeBattle();
    Load(original);
    // Adds 75 entries, which would land on offsets 3305 to 3379. The file is 4000 bytes long, so
    // writing them would change bytes that exist and be seen in the comparison.
    cells.resize(700, "9");
    SaveDeployment(ui, copy, source, cells);
    EXPECT_TRUE(SameBytes(ReadBytes(copy), original));
}

TEST_F(BattleFile, VanishedSourceWritesNothing) {
    Load(MakeBattle());
    // The cells alone cannot make a battle file; the remaining bytes come from the source at the
    // time of saving.
    std::filesystem::remove(source);
    EXPECT_FALSE(SaveDeployment(ui, copy, source, cells));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"File maybe locked by another application\n\rNot found"});
    // The log names the source although the copy was being saved.
    EXPECT_EQ(LoggedMessage(), "Error saving file : " + source);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(BattleFile, ShrunkenSourceWritesNothingPastItsEnd) {
    Load(MakeBattle());
    // 3000 bytes end inside the deployment block, which needs 3305. The length has to be checked
    // again on saving, since the earlier load proves nothing about the file now.
    WriteBytes(source, MakeBattle(3000));
    EXPECT_FALSE(SaveDeployment(ui, copy, source, cells));
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Unable to save a copy of " + source + "\n\r" + kNotBattleFile});
    EXPECT_EQ(LoggedMessage(), "Error saving file : " + source);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(BattleFile, FailedFinalSaveLeavesTheTargetAsItWas) {
    Bytes edited = MakeBattle();
    Load(edited);
    cells[0] = "1";

    // An existing target that the write fails to replace half-way.
    const Bytes target = MakeBattle(4200);
    WriteBytes(copy, target);
    std::string seenTemporary;
    Bytes seenBytes;
    // Called with the temporary file's path once it is written and before it takes the target's
    // place. Returning false makes the save fail at that point, and the bytes are read here
    // because the temporary is removed afterwards.
    SetBeforeReplaceHook([&](const std::string& temporary) {
        seenTemporary = temporary;
        seenBytes = ReadBytes(temporary);
        return false;
    });
    EXPECT_FALSE(SaveDeployment(ui, copy, source, cells));
    // The next part must fail through the targets themselves, not through the hook.
    SetBeforeReplaceHook(nullptr);
    EXPECT_TRUE(SameBytes(ReadBytes(copy), target));
    EXPECT_EQ(std::filesystem::path(seenTemporary).parent_path(), games.path());  // written beside it
    edited[kBlock] = 1;
    EXPECT_TRUE(SameBytes(seenBytes, edited));  // complete before the rename
    EXPECT_EQ(Listing(games.path()), (std::set<std::string>{"Source.btl", "Copy.btl"}));
    // A stop by the hook brings no system error, so the message has no reason. The cases below add
    // one on a line of its own.
    EXPECT_EQ(ui.messages, std::vector<std::string>{kFinalSaveMessage});
    EXPECT_EQ(LoggedMessage(), "Error in final save process" + source);

    // A target that is a directory, and one in a folder that does not exist.
    const std::filesystem::path folder = games.path() / "Folder.btl";
    std::filesystem::create_directory(folder);
    // A file inside the folder would reveal a save that cleared the directory to make room for the
    // target.
    WriteBytes((folder / "inside").string(), {1, 2, 3});
    const std::pair<std::string, std::string> unwritable[] = {{folder.string(), "Is a folder"},
                                                              {games.file("Nowhere") + "/Copy.btl", "Not found"}};
    for (const auto& [path, reason] : unwritable) {
        ui.messages.clear();
        std::filesystem::remove(ErrorLogPath());
        // A fresh record for each target, so a path left by the previous round cannot pass the
        // check. It must name the target, not the source, and mark the failure as one of writing.
        SaveFault fault;
        EXPECT_FALSE(SaveDeployment(ui, path, source, cells, &fault));
        EXPECT_EQ(ui.messages, std::vector<std::string>{kFinalSaveMessage + "\n\r" + reason}) << path;
        EXPECT_EQ(fault.path, path);
        EXPECT_TRUE(fault.writing);
        EXPECT_EQ(LoggedMessage(), "Error in final save process" + source);
    }
    EXPECT_EQ(ReadBytes((folder / "inside").string()), (Bytes{1, 2, 3}));
    EXPECT_EQ(Listing(games.path()), (std::set<std::string>{"Source.btl", "Copy.btl", "Folder.btl"}));
}

TEST_F(BattleFile, LogFailureEndsTheSaveAndPassesThrough) {
    Bytes original = MakeBattle();
    original[kBlock] = 3;  // makes the writer log before it writes
    Load(original);
    // The log's folder goes after loading, so the first thing to fail is the writer's log line
    // about the 3.
    std::filesystem::remove_all(std::filesystem::path(program) / "Temp");
    EXPECT_THROW(SaveDeployment(ui, copy, source, cells), ErrorLogFailure);
    // The exception leaves the save before the target is created.
    EXPECT_FALSE(std::filesystem::exists(copy));
}

#ifndef _WIN32
TEST_F(BattleFile, ReplacedFileKeepsItsPermissionsAndLinks) {
    Bytes expected = MakeBattle();
    Load(expected);
    cells[7] = "2";
    expected[kBlock + 7] = 2;

    WriteBytes(copy, MakeBattle());
    // A mode that new files do not normally get. Since the save puts another file in place of the
    // old one, these permissions have to be carried over on purpose.
    ASSERT_EQ(chmod(copy.c_str(), 0640), 0);
    SaveDeployment(ui, copy, source, cells);
    struct stat st;
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(SameBytes(ReadBytes(copy), expected));

    // Saving through a symbolic link changes the file it points to.
    const std::string link = games.file("Link.btl");
    std::filesystem::create_symlink(copy, link);
    // The link stores a path, so it dangles for a moment and then points to the new file written
    // at the same place. That file has the old cell 7, so the save through the link has something
    // to change.
    std::filesystem::remove(copy);
    WriteBytes(copy, MakeBattle());
    SaveDeployment(ui, link, source, cells);
    // A rename straight onto the link would put a regular file in its place and leave the file
    // behind it as it was.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(SameBytes(ReadBytes(copy), expected));
    EXPECT_TRUE(ui.messages.empty());
}

// The rename needs only the folder's permission; a file the user cannot write
// must still fail as an unwritable target. Root writes any file, so the save
// runs without root's power over files.
TEST_F(BattleFile, ReadOnlyTargetIsNotReplaced) {
    Load(MakeBattle());
    cells[0] = "0";
    // Its 5000 bytes differ in length from the 4000 being saved, so a replacement cannot go
    // unnoticed.
    const Bytes before = MakeBattle(5000);
    WriteBytes(copy, before);
    ASSERT_EQ(chmod(copy.c_str(), 0444), 0);
    testing::RunUnprivileged([&] {
        // Checks the condition the test rests on: with write access still granted, the save would
        // rightly succeed.
        ASSERT_NE(access(copy.c_str(), W_OK), 0) << "the read-only file is closed to this process";
        EXPECT_FALSE(SaveDeployment(ui, copy, source, cells));
        EXPECT_EQ(ui.messages, std::vector<std::string>{kFinalSaveMessage + "\n\rPermission denied"});
    });
    EXPECT_EQ(LoggedMessage(), "Error in final save process" + source);
    EXPECT_TRUE(SameBytes(ReadBytes(copy), before));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(games.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Copy.btl", "Source.btl"})) << "no temporary file left";
    chmod(copy.c_str(), 0644);
}
#endif

}  // namespace
}  // namespace veldra
