// Take Deployment From Battle: another battle file's cells into the loaded
// battle as one undo step, and nothing else of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "FakeUi.h"
#include "ProgramFolder.h"
#include "deploy/Const_.h"
#include "session/TakeDeployment.h"

namespace veldra {
namespace {

using testing::FakeUi;
using Bytes = std::vector<std::uint8_t>;

// Offset at which OtherBattle puts its 625 cell bytes; they end at 3305, inside the 3600-byte
// file.
constexpr std::size_t kBlock = 2680;

// A battle file on map "Other" whose cells are side codes by position, with
// the odd values 7 and 255 among them.
Bytes OtherBattle() {
    // The filler is not zero, so a byte left unset here cannot pass for a terminator or a side
    // code.
    Bytes b(3600, 0x5a);
    // The explicit length 6 keeps the zero after the name; without it the string would stop at 5
    // characters and filler would follow the name in the file.
    const std::string name("Other\0", 6);
    b[316] = 0;
    std::copy(name.begin(), name.end(), b.begin() + 678);
    for (std::size_t k = 0; k < 625; ++k) b[kBlock + k] = static_cast<std::uint8_t>(k % 3);
    b[kBlock + 10] = 7;
    b[kBlock + 624] = 255;
    return b;
}

// A 10 x 8 session, neutral but for one cell, and a second battle on disk with another map name,
// so that anything taken over besides the cells shows up.
class TakeDeployment : public testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        session.EditEnabled = true;
        session.GridColumns = 10;
        session.GridRows = 8;
        session.MapName = "Kursk2";
        session.BattlePath = root.file("Battles") + "/Mine";
        session.DeployCells.assign(kCellCount, "2");
        // One odd entry makes the old deployment uneven, so an undo that merely refilled neutral
        // would fail the comparison.
        session.DeployCells[3] = "1";
        session.StartHistory();
        other = root.file("Other battle");
        testing::WriteBytes(other, OtherBattle());
    }
    EditorSession session;
    FakeUi ui;
    std::string other;
};

TEST_F(TakeDeployment, TakesAllCellsAsOneStepAndKeepsTheLoadedBattlesMapAndPath) {
    const DeployCells before = session.DeployCells;
    ui.fileAnswers.push_back(other);
    const CellEdits edits = RunTakeDeploymentCommand(session, ui);

    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, FileDialog::TakeDeployment);
    EXPECT_EQ(ui.dialogs[0].initialDir, root.file("Battles")) << "the loaded battle's folder";
    for (int k = 0; k < kCellCount; ++k) {
        // The bytes come over as decimal text, 7 and 255 included, and are not mapped to a side.
        const std::string expected = k == 10 ? "7" : k == 624 ? "255" : std::to_string(k % 3);
        EXPECT_EQ(session.DeployCells[static_cast<std::size_t>(k)], expected) << "beyond the extent too: " << k;
    }
    // Entries with k % 3 == 2 already hold "2", 208 of them, so 417 of the 625 should be reported
    // as edits.
    std::size_t differing = 0;
    for (int k = 0; k < kCellCount; ++k)
        differing += before[static_cast<std::size_t>(k)] != session.DeployCells[static_cast<std::size_t>(k)];
    EXPECT_EQ(edits.size(), differing) << "only the cells that changed";
    EXPECT_EQ(session.MapName, "Kursk2");
    EXPECT_EQ(session.GridColumns, 10);
    EXPECT_EQ(session.GridRows, 8);
    EXPECT_EQ(session.BattlePath, root.file("Battles") + "/Mine");
    EXPECT_TRUE(session.Modified());
    EXPECT_TRUE(ui.messages.empty());

    const EditStep* step = session.Undo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->name, "Take Deployment");
    EXPECT_EQ(session.DeployCells, before);
    EXPECT_FALSE(session.History.CanUndo()) << "one step";
}

TEST_F(TakeDeployment, ChangesNothingWhenCancelledUnreadableRefusedOrBeforeALoad) {
    const DeployCells before = session.DeployCells;
    RunTakeDeploymentCommand(session, ui);  // the dialog cancelled
    EXPECT_EQ(ui.dialogs.size(), 1u);

    Bytes shortFile = OtherBattle();
    // 2000 bytes keep the map name but end before the cells at 2680, so there is no deployment to
    // read.
    shortFile.resize(2000);
    testing::WriteBytes(other, shortFile);
    ui.fileAnswers.push_back(other);
    EXPECT_TRUE(RunTakeDeploymentCommand(session, ui).empty());
    ASSERT_EQ(ui.messages.size(), 1u) << "the reader's own message";
    EXPECT_EQ(testing::LogEntryMessage(ErrorLogPath()).value_or(""), "Error taking deployment from : " + other);

    // A file larger than any battle file is refused by its size, unread.
    const std::string huge = root.file("A video");
    testing::WriteBytes(huge, OtherBattle());
    // Growing the file leaves its start as the bytes the first test takes cells from, so the
    // refusal has to come from the size of 1 GiB.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
    ui.fileAnswers.push_back(huge);
    EXPECT_TRUE(RunTakeDeploymentCommand(session, ui).empty());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1],
              "Unable to load " + huge + "\n\rThe file is larger than any battle file can be (16 MiB)");
    std::filesystem::remove(huge);

    session.Loading = true;
    // The queued answer would let a dialog succeed, so the count staying at 3 shows that the
    // command stops before asking.
    ui.fileAnswers.push_back(other);
    EXPECT_TRUE(RunTakeDeploymentCommand(session, ui).empty());
    session.Loading = false;
    EditorSession unloaded;
    EXPECT_TRUE(RunTakeDeploymentCommand(unloaded, ui).empty());
    EXPECT_EQ(ui.dialogs.size(), 3u) << "no dialog while a Load runs or before one";

    EXPECT_EQ(session.DeployCells, before);
    EXPECT_FALSE(session.History.CanUndo());
    EXPECT_FALSE(session.Modified());
}

}  // namespace
}  // namespace veldra
