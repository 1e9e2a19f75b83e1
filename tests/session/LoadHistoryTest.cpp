// The undo history across Load commands that fail, are cancelled and
// succeed, with the real converter and a sample install.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FakeUi.h"
#include "ProgramFolder.h"
#include "SampleGame.h"
#include "session/CellPainting.h"
#include "session/SessionCommands.h"

namespace veldra {
namespace {

namespace stdfs = std::filesystem;
using testing::FakeProgress;
using testing::FakeUi;

struct FakeWindow : LoadWindow {
    FakeProgress progress;
    MapPicture picture;
    ProgressDisplay& Progress() override { return progress; }
    MapPicture& Picture() override { return picture; }
    void ScheduleRepaint() override {}
    void PictureChanged() override {}
    void PictureNotMade(const std::string&) override {}
    void ShowProgressPanel(const std::string&) override {}
    void HideProgressPanel() override {}
    void SizeToGrid(int, int) override {}
    void EnableSaveAndFill() override {}
    void LockCommands(bool) override {}
};

class LoadHistory : public testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        stdfs::create_symlink(VELDRA_KV2TGA, Exe() + "kv2tga");
        game = sample::WriteSampleInstall(root.file("game"));
        ::setenv("WINEPREFIX", game.prefix.c_str(), 1);
        StartSession(session);
    }
    void TearDown() override {
        ::unsetenv("WINEPREFIX");
        ProgramFolderTest::TearDown();
    }

    void Load(const std::string& fileName) {
        ui.fileAnswers.push_back(game.battlesDir + fileName);
        RunLoadCommand(session, ui, window);
    }

    sample::SampleInstall game;
    FakeUi ui;
    FakeWindow window;
    EditorSession session;
};

TEST_F(LoadHistory, AFailedOrCancelledLoadKeepsTheHistoryAndASuccessfulOneStartsAFreshOne) {
    Load("Village Raid");
    ASSERT_EQ(session.MapName, "Hamlet");
    EXPECT_FALSE(session.History.CanUndo());
    const DeployCells loaded = session.DeployCells;
    session.CurrentSide = kNeutral;
    PaintClick(session, PaintPoint{11, 11});  // a German corner cell
    const DeployCells painted = session.DeployCells;
    ASSERT_NE(painted, loaded);

    // The other battle reads, then its map's descriptor is missing.
    stdfs::remove(game.mapsDir + "Steppe.txt");
    Load("Steppe Assault");
    EXPECT_EQ(session.MapName, "Hamlet");
    EXPECT_EQ(session.DeployCells, painted);
    EXPECT_TRUE(session.Modified());
    ASSERT_NE(session.Undo(), nullptr) << "the failed Load kept the history";
    EXPECT_EQ(session.DeployCells, loaded);
    session.Redo();

    RunLoadCommand(session, ui, window);  // the Open dialog cancelled
    EXPECT_TRUE(session.History.CanUndo());
    EXPECT_TRUE(session.Modified());

    Load("Village Raid");
    EXPECT_EQ(session.DeployCells, loaded);
    EXPECT_FALSE(session.History.CanUndo()) << "a fresh history";
    EXPECT_FALSE(session.Modified());
}

TEST_F(LoadHistory, ASaveMarksTheCellsSavedOnlyWhenTheCopyWasWritten) {
    Load("Village Raid");
    PaintClick(session, PaintPoint{11 + 22 * 5, 11});
    ASSERT_TRUE(session.Modified());

    // A folder that does not exist: the write fails.
    ui.fileAnswers.push_back(root.file("missing") + "/Copy");
    EXPECT_FALSE(RunSaveCommand(session, ui));
    EXPECT_TRUE(session.Modified());

    const std::string copy = root.file("Copy");
    ui.fileAnswers.push_back(copy);
    EXPECT_EQ(RunSaveCommand(session, ui), copy);
    EXPECT_FALSE(session.Modified());
    EXPECT_TRUE(session.History.CanUndo()) << "Save keeps the history";
}

}  // namespace
}  // namespace veldra
