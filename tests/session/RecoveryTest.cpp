// The recovery file and the offer of a recovery at start-up: a record reads
// back as written, anything else reads as damaged, and Recover puts the
// cells into their battle as one unsaved step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "TempDir.h"
#include "session/RecoverCommand.h"
#include "session/RecoveryFile.h"

namespace veldra {
namespace {

using testing::FakeUi;
using testing::TempDir;

// Gives the tests a valid record to break in one place at a time. The battle path is the caller's,
// while fingerprint, time and cells are fixed, so expected texts can quote them.
RecoveryRecord SampleRecord(const std::string& battle) {
    RecoveryRecord record;
    record.battlePath = battle;
    record.fingerprint = 0x9ae16a3b2f90c9d7ull;
    record.writtenAt = 1797636000;
    // Entries 0 to 7 become 255, 1, 2, 0, 1, 2, 0, 255. The 255 at entry 0 opens the first row of
    // cells, which the damage cases below search for as a line starting with "255 ".
    for (int entry = 0; entry < kCellCount; ++entry)
        record.cells.push_back(std::to_string(entry % 7 == 0 ? 255 : entry % 3));
    return record;
}

TEST(RecoveryFile, ARecordReadsBackAsItWasWritten) {
    TempDir dir;
    // A path with every byte that must be escaped, and a non-ASCII name.
    const RecoveryRecord record = SampleRecord(dir.file("Games\\Battles\x01\n\x7f Курск \\x41"));
    // The path ends in a backslash followed by the characters x41. Reading it back as A would mean
    // the backslash itself was not escaped on writing.
    const std::string path = dir.file("Recovery-1.txt");
    ASSERT_TRUE(WriteRecoveryFile(path, record));
    RecoveryRecord read;
    ASSERT_EQ(ReadRecoveryFile(path, read), RecoveryFileState::Read);
    EXPECT_EQ(read.battlePath, record.battlePath);
    EXPECT_EQ(read.fingerprint, record.fingerprint);
    EXPECT_EQ(read.writtenAt, record.writtenAt);
    EXPECT_EQ(read.cells, record.cells);
    // A missing file has its own state, apart from Damaged, so a start with no recovery is not
    // taken for a broken one.
    EXPECT_EQ(ReadRecoveryFile(dir.file("none"), read), RecoveryFileState::Absent);
    // Nothing but the file itself: the safe save left no scratch file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(RecoveryFile, OnlyCellsOfBattleBytesAreWritten) {
    RecoveryRecord record = SampleRecord("/b");
    // The same entry is overwritten on each turn and the rest stays valid, so a refusal can come
    // from this one spelling alone. A cell must be a plain decimal from 0 to 255, with no sign,
    // leading zero or fraction.
    for (const char* cell : {"256", "-1", "01", "", "1.0", "x"}) {
        record.cells[5] = cell;
        EXPECT_FALSE(RecoveryText(record)) << cell;
    }
    // Entry 5 still holds "x" here. Without a new record the next check would pass for that reason
    // and not for the missing cell.
    record = SampleRecord("/b");
    record.cells.pop_back();
    EXPECT_FALSE(RecoveryText(record));
    // The length is given because a plain literal would end at the NUL and leave the valid path
    // "/a". With it the path has four bytes, the third being the NUL.
    record = SampleRecord(std::string("/a\0b", 4));
    EXPECT_FALSE(RecoveryText(record));
}

// A crash may cut the file anywhere, and a file may hold anything: only a
// whole record reads.
TEST(RecoveryFile, ATextThatIsNotExactlyOneRecordIsDamaged) {
    // This path has nothing to escape, so it stands in the text as typed and the replacements
    // below can find it.
    const std::string whole = *RecoveryText(SampleRecord("/games/Steppe Assault"));
    ASSERT_TRUE(ParseRecoveryText(whole));
    // The last cut drops a single character from the end, so a text that is short by one is
    // refused as well.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        ASSERT_FALSE(ParseRecoveryText(whole.substr(0, cut))) << "cut at " << cut;

    // Works on a copy and changes the first match, leaving the whole text for the next case. A
    // search text that is not found is reported as a failure, so a case cannot pass just because
    // it changed nothing.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Each entry is the whole text with one kind of fault, and its name is printed if the text is
    // accepted. The row is removed by searching backwards from the second last character, which
    // skips the final newline and finds the one before the last row. The time of twenty nines is
    // above the 64-bit maximum of 18446744073709551615. The garbage gives its length because it
    // starts with a NUL.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"another version", changed("veldra-recovery 1", "veldra-recovery 2")},
        {"CR LF lines", changed("\ncells\n", "\r\ncells\r\n")},
        {"a line more", whole + "\n"},
        {"a cell more in a row", changed("\ncells\n", "\ncells\n1 ")},
        {"a row less", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1)},
        {"a cell above a byte", changed("\n255 ", "\n256 ")},
        {"a cell with a leading zero", changed("\n255 ", "\n0255 ")},
        {"two blanks between cells", changed("\n255 ", "\n255  ")},
        {"a short fingerprint", changed("fingerprint 9ae16a3b2f90c9d7", "fingerprint 9ae16a3b2f90c9d")},
        {"a fingerprint in capitals", changed("9ae16a3b2f90c9d7", "9A5E8AE5637C625D")},
        {"a time past its type", changed("written 1797636000", "written 99999999999999999999")},
        {"a negative time", changed("written 1797636000", "written -1")},
        {"an escape that is cut", changed("/games/Steppe Assault", "/games\\x4")},
        {"an escape of a plain byte", changed("/games/Steppe Assault", "/games\\x41")},
        {"an escaped NUL", changed("/games/Steppe Assault", "/games\\x00")},
        {"a control byte unescaped", changed("/games/Steppe Assault", "/games\tx")},
        {"fields out of order", changed("battle /games/Steppe Assault\nfingerprint 9ae16a3b2f90c9d7",
                                        "fingerprint 9ae16a3b2f90c9d7\nbattle /games/Steppe Assault")},
        {"binary garbage", std::string("\0\xff\xfe\n", 4) + whole},
        {"a huge file", whole + std::string(100000, 'x')},
    };
    for (const auto& [what, text] : damaged) EXPECT_FALSE(ParseRecoveryText(text)) << what;
}

TEST(RecoveryFile, WhatIsNoRegularFileIsDamaged) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    RecoveryRecord read;
    EXPECT_EQ(ReadRecoveryFile(dir.file("folder"), read), RecoveryFileState::Damaged);
    // One MiB of digits, far longer than a record. It is Damaged and not Absent, since something
    // does lie at that path.
    testing::WriteText(dir.file("big"), std::string(1 << 20, '1'));
    EXPECT_EQ(ReadRecoveryFile(dir.file("big"), read), RecoveryFileState::Damaged);
}

// Equal bytes give an equal value on a second reading, and a file that cannot be found gives no
// value at all.
TEST(RecoveryFile, TheFingerprintFollowsTheBytes) {
    TempDir dir;
    const std::string file = dir.file("battle");
    testing::WriteText(file, std::string(3600, 'a'));
    const auto first = FileFingerprint(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(FileFingerprint(file), first);
    // The length stays 3600 and the last byte alone differs, so neither the size nor the start of
    // the file is enough for a fingerprint.
    testing::WriteText(file, std::string(3599, 'a') + "b");
    EXPECT_NE(FileFingerprint(file), first);
    EXPECT_FALSE(FileFingerprint(dir.file("none")));
}

// The offer, with a window's Load stood in for: it takes the battle file's
// cells as they are in it and announces the Load, as the real one does.
class OfferRecoveryTest : public ::testing::Test {
protected:
    // The battle must be on disk before its fingerprint is taken. The sample's fixed fingerprint
    // is then replaced by the real one, so by default the offer finds the battle unchanged and
    // asks no second question.
    void SetUp() override {
        testing::WriteText(battle, std::string(3600, 'a'));
        record = SampleRecord(battle);
        record.fingerprint = *FileFingerprint(battle);
    }
    // Runs one offer on the fixture's session and UI. The callback notes which path it was asked
    // for, with no path standing for the dialog, which then yields the other battle. On a failed
    // load it returns without touching the session, and that is how the failure shows.
    RecoveryOutcome Offer() {
        return OfferRecovery(session, ui, record, "18.12.26 23:40",
                             [this](const std::optional<std::string>& path) {
                                 loads.push_back(path.value_or("<dialog>"));
                                 if (!loadSucceeds) return;
                                 session.BattlePath = path.value_or(other);
                                 session.DeployCells.assign(kCellCount, "2");
                                 session.StartHistory();
                                 session.AnnounceBattleLoaded();
                             });
    }

    // Must stay above the two paths, because members are initialised in the order of declaration
    // and both paths are built from this folder.
    TempDir dir;
    std::string battle = dir.file("Steppe Assault");
    std::string other = dir.file("Other");
    RecoveryRecord record;
    EditorSession session;
    FakeUi ui;
    std::vector<std::string> loads;
    bool loadSucceeds = true;
};

TEST_F(OfferRecoveryTest, RecoverPutsTheCellsInAsOneUnsavedStep) {
    ui.recoverAnswers = {RecoverAnswer::Recover};
    EXPECT_EQ(Offer(), RecoveryOutcome::Recovered);
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0], "recover?:Recover unsaved changes to Steppe Assault from 18.12.26 23:40?");
    // The battle is still there and unchanged, so its own path is loaded, once and without the
    // dialog.
    EXPECT_EQ(loads, std::vector<std::string>{battle});
    EXPECT_EQ(session.DeployCells, record.cells);
    EXPECT_TRUE(session.Modified());
    ASSERT_NE(session.History.NextUndo(), nullptr);
    EXPECT_EQ(session.History.NextUndo()->name, kRecoveryStep);
    // The undo leads back to the cells the load put in, all "2", and to an unmodified session. The
    // recovery therefore lies as a single step on top of the loaded battle.
    session.Undo();
    EXPECT_EQ(session.DeployCells, DeployCells(kCellCount, "2"));
    EXPECT_FALSE(session.Modified());
}

TEST_F(OfferRecoveryTest, DiscardAndLaterLoadNothing) {
    // The answers are used up in order, one for each offer. Discard and Later both leave the
    // session alone and differ in the outcome reported to the caller.
    ui.recoverAnswers = {RecoverAnswer::Discard, RecoverAnswer::Later};
    EXPECT_EQ(Offer(), RecoveryOutcome::Discarded);
    EXPECT_EQ(Offer(), RecoveryOutcome::Kept);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(session.DeployCells.empty());
}

TEST_F(OfferRecoveryTest, AGoneBattleIsSaidSoAndTheCellsGoIntoAnotherChosenOne) {
    // With the file gone there is nothing to compare, so the user gets a message and the load is
    // asked for without a path.
    std::filesystem::remove(battle);
    ui.recoverAnswers = {RecoverAnswer::Recover};
    EXPECT_EQ(Offer(), RecoveryOutcome::Recovered);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], battle + " is no longer there. Choose the battle to put the recovered cells in.");
    EXPECT_EQ(loads, std::vector<std::string>{"<dialog>"});
    EXPECT_EQ(session.BattlePath, other);
    EXPECT_EQ(session.DeployCells, record.cells);
}

TEST_F(OfferRecoveryTest, AChangedBattleIsSaidSoAndTakesTheCellsOnlyWhenConfirmed) {
    // Same length but other bytes, so the fingerprint in the record no longer matches the file.
    testing::WriteText(battle, std::string(3600, 'b'));
    const std::string question =
        "confirm:" + battle +
        " has changed since these changes were made. Put the recovered cells into it all the same?";
    // Both offers are answered with Recover, and the confirmation decides: the first is refused
    // and keeps the recovery without loading, the second goes ahead.
    ui.recoverAnswers = {RecoverAnswer::Recover, RecoverAnswer::Recover};
    ui.confirmAnswers = {false, true};
    EXPECT_EQ(Offer(), RecoveryOutcome::Kept);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Offer(), RecoveryOutcome::Recovered);
    EXPECT_EQ(loads, std::vector<std::string>{battle});
    EXPECT_EQ(session.DeployCells, record.cells);
    // Event 0 is the first offer's recovery question, so event 1 is the confirmation that followed
    // it.
    EXPECT_EQ(ui.events[1], question);
}

TEST_F(OfferRecoveryTest, AFailedLoadKeepsTheRecovery) {
    loadSucceeds = false;
    ui.recoverAnswers = {RecoverAnswer::Recover};
    // The user chose Recover, yet the outcome is Kept, because the cells never reached a battle.
    EXPECT_EQ(Offer(), RecoveryOutcome::Kept);
    EXPECT_TRUE(session.DeployCells.empty());
    EXPECT_FALSE(session.Modified());
}

}  // namespace
}  // namespace veldra
