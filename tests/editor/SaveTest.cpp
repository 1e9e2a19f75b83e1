// The Save command: what its dialog proposes and the bytes it writes.
#include "EditorFixture.h"

namespace veldra::testing {
namespace {

using SaveTest = EditorTest;

TEST_F(SaveTest, UnpaintedSaveIsByteIdenticalAndProposesTheLoadedFile) {
    const auto& battle = Battle("Steppe Assault");
    auto bytes = ReadBytes(battle.path);
    // Offset 40 is column 1, row 15. The file is rewritten before it is loaded, so the 7 has to
    // pass through both reading and writing.
    bytes[sample::kDeploymentOffset + 40] = 7;  // any byte value survives a round trip
    WriteBytes(battle.path, bytes);
    TfrmMapEdit& w = Start();
    Load(battle.path);
    const std::string copy = root.file("copy");
    ui.fileAnswers.push_back(copy);
    w.MenuSaveBMClick();
    // The first dialog belongs to the load, the second to the save.
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[1].dialog, FileDialog::Save);
    // battlesDir ends in a separator, which the dialog's folder is expected to lack.
    EXPECT_EQ(ui.dialogs[1].initialDir, game.battlesDir.substr(0, game.battlesDir.size() - 1));
    EXPECT_EQ(ui.dialogs[1].fileName, "Steppe Assault");
    EXPECT_EQ(ReadBytes(copy), bytes);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SaveTest, PaintedCellsAreTheOnlyBytesThatDifferAndTheSavedFileBecomesTheLoadedBattle) {
    const auto& battle = Battle("Village Raid");
    const auto original = ReadBytes(battle.path);
    TfrmMapEdit& w = Start();
    Load(battle.path);
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(0, 1));  // German -> Russian
    QTest::mouseClick(w.ToolButton3, Qt::LeftButton);
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 7));  // Russian -> neutral

    auto expected = original;
    // Column times 25 plus row: cell (0, 1) is offset 1 and cell (9, 7) is offset 232.
    expected[sample::kDeploymentOffset + 0 * 25 + 1] = 0;
    expected[sample::kDeploymentOffset + 9 * 25 + 7] = 2;
    // Guards against cells that already held these values, when the comparisons below would pass
    // without any painting.
    ASSERT_NE(expected, original);

    const std::string first = root.file("first"), second = root.file("second");
    ui.fileAnswers.push_back(first);
    w.MenuSaveBMClick();
    // Nothing is painted between the saves, so both files must be equal; only the proposed name
    // and the loaded path move on.
    ui.fileAnswers.push_back(second);
    w.MenuSaveBMClick();
    EXPECT_EQ(ReadBytes(first), expected);
    EXPECT_EQ(ReadBytes(second), expected);
    EXPECT_EQ(ui.dialogs.back().fileName, "first") << "the second Save proposes the file saved first";
    EXPECT_EQ(w.Session.BattlePath, second);
    // Brings the status texts up to date before one is read.
    w.Status->Flush();
    EXPECT_TRUE(w.Status->Battle->text().startsWith("second ")) << w.Status->Battle->text().toStdString();
    EXPECT_EQ(ReadBytes(battle.path), original);

    // Cancelled, nothing is written.
    const std::size_t dialogs = ui.dialogs.size();
    // Both queued answers are used up, so this dialog gets none and counts as cancelled.
    w.MenuSaveBMClick();
    EXPECT_EQ(ui.dialogs.size(), dialogs + 1);
    EXPECT_EQ(ReadBytes(battle.path), original);
    EXPECT_EQ(ReadBytes(second), expected);
}

// The root keeps its slash, as "/a" lies in "/", while a bare name has no directory and gives an
// empty text.
TEST(SaveDirectory, DirectoryLosesItsSeparatorUnlessItIsARoot) {
    const std::pair<const char*, const char*> cases[] = {
        {"/games/Battles/a", "/games/Battles"}, {"/a", "/"}, {"a", ""}};
    for (const auto& [path, dir] : cases) EXPECT_EQ(DirectoryWithoutSeparator(path), dir) << path;
}

}  // namespace
}  // namespace veldra::testing
