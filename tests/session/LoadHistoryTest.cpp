// The undo history across Load commands that fail, are cancelled and
// succeed, with the real converter and a sample install.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "FakeUi.h"
#include "ProgramFolder.h"
#include "SampleGame.h"
#include "session/SelectionCommands.h"
#include "session/SessionCommands.h"
#include "session/tools/BrushTool.h"

namespace veldra {
namespace {

namespace stdfs = std::filesystem;
using testing::FakeProgress;
using testing::FakeUi;

struct FakeWindow : LoadWindow, SessionListener {
    FakeProgress progress;
    MapPicture picture;
    ProgressDisplay& Progress() override { return progress; }
    MapPicture& Picture() override { return picture; }
    int repaints = 0, pictureChanges = 0, loaded = 0;
    std::vector<std::string> notMade;
    void PictureChanged() override { ++pictureChanges; }
    void PictureNotMade(const std::string& mapName) override { notMade.push_back(mapName); }
    void ShowProgressPanel(const std::string&) override {}
    void HideProgressPanel() override {}
    void SizeToGrid(int, int) override {}
    void CellsChanged(const CellEdits&, bool wholeView) override { repaints += wholeView; }
    void BattleLoaded() override { ++loaded; }
};

class LoadHistory : public testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        stdfs::create_symlink(VELDRA_KV2TGA, Exe() + "kv2tga");
        game = sample::WriteSampleInstall(root.file("game"));
        ::setenv("WINEPREFIX", game.prefix.c_str(), 1);
        StartSession(session);
        session.AddListener(window);
    }
    void TearDown() override {
        ::unsetenv("WINEPREFIX");
        ProgramFolderTest::TearDown();
    }

    // The queued path answers the next ChooseFile, and FakeUi drops it once given. A command that
    // opens no dialog would leave it for the one after.
    void Load(const std::string& fileName) {
        ui.fileAnswers.push_back(game.battlesDir + fileName);
        RunLoadCommand(session, ui, window);
    }

    sample::SampleInstall game;
    FakeUi ui;
    FakeWindow window;
    EditorSession session;
};

// The loaded battle is announced once the command has processed the
// waiting messages (the window drawn with it): what its listeners write (the
// recent battles, the kept settings) waits until the user sees the battle.
TEST_F(LoadHistory, ALoadedBattleIsAnnouncedAfterTheWaitingMessagesAreProcessed) {
    int processed = 0, processedWhenAnnounced = -1;
    ui.onProcessMessages = [&] { ++processed; };
    struct Announced : SessionListener {
        std::function<void()> heard;
        void BattleLoaded() override { heard(); }
    } announced;
    announced.heard = [&] { processedWhenAnnounced = processed; };
    session.AddListener(announced);
    Load("Village Raid");
    session.RemoveListener(announced);
    ASSERT_EQ(window.loaded, 1);
    EXPECT_GT(processed, 0);
    EXPECT_EQ(processedWhenAnnounced, processed);
}

TEST_F(LoadHistory, AFailedOrCancelledLoadKeepsTheHistoryAndASuccessfulOneStartsAFreshOne) {
    Load("Village Raid");
    ASSERT_EQ(session.MapName, "Hamlet");
    EXPECT_FALSE(session.History.CanUndo());
    const DeployCells loaded = session.DeployCells;
    session.CurrentSide = kNeutral;
    BrushTool().Click(session, PaintPoint{11, 11});  // a German corner cell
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
    BrushTool().Click(session, PaintPoint{11 + 22 * 5, 11});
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

// Cells floating over the map (a paste not yet placed) are saved as shown.
TEST_F(LoadHistory, ASaveWithCellsFloatingPlacesThemFirst) {
    Load("Village Raid");
    ASSERT_TRUE(SelectRectangle(session, CellBox{{0, 0}, {1, 0}}, SelectMode::Replace));
    const std::optional<CopiedCells> copied = CopyCells(session);
    ASSERT_TRUE(copied);
    ASSERT_TRUE(PasteCells(session, copied->cells));
    ASSERT_TRUE(MoveFloating(session, 5, 2));
    const std::string german = session.DeployCells[CellIndex(0, 0)];
    ASSERT_NE(session.DeployCells[CellIndex(5, 2)], german) << "the cell under the paste differs";

    // Unsaved work, although no cell has changed yet: Exit asks.
    ASSERT_FALSE(session.Modified());
    ui.saveAnswers.push_back(SaveAnswer::Cancel);
    EXPECT_FALSE(ConfirmUnsaved(session, ui, [] { return true; }));

    const std::string copy = root.file("Copy");
    ui.fileAnswers.push_back(copy);
    ASSERT_EQ(RunSaveCommand(session, ui), copy);
    EXPECT_FALSE(session.Floating.has_value());
    EXPECT_EQ(session.DeployCells[CellIndex(5, 2)], german);
    const auto saved = testing::ReadBytes(copy);
    EXPECT_EQ(std::to_string(saved[sample::kDeploymentOffset + CellIndex(5, 2)]), german)
        << "the file holds the placed cells";
    EXPECT_FALSE(session.Modified());
    EXPECT_TRUE(session.History.CanUndo()) << "placing is a step of its own";
}

// Save under a new name: from then on the saved file is the loaded battle,
// as in every editor, so that the next Save, Exit's question and a
// cancelled Load no longer lead back to the first file.
TEST_F(LoadHistory, AfterASaveUnderANewNameTheSavedFileIsTheLoadedBattle) {
    Load("Village Raid");
    const std::string original = game.battlesDir + "Village Raid";
    const auto originalBytes = testing::ReadBytes(original);
    BrushTool().Click(session, PaintPoint{11 + 22 * 5, 11});
    stdfs::create_directories(root.file("elsewhere"));
    const std::string copy = root.file("elsewhere") + "/Copy";
    ui.fileAnswers.push_back(copy);
    ASSERT_EQ(RunSaveCommand(session, ui), copy);
    EXPECT_EQ(session.BattlePath, copy);

    // A failed Save changes nothing of it.
    ui.fileAnswers.push_back(root.file("missing") + "/Copy");
    EXPECT_FALSE(RunSaveCommand(session, ui));
    EXPECT_EQ(session.BattlePath, copy);
    EXPECT_EQ(DirectoryWithoutSeparator(ui.dialogs.back().initialDir + "x"), root.file("elsewhere"));
    EXPECT_EQ(ui.dialogs.back().fileName, "Copy");

    // The question names the saved file; a cancelled Load keeps it.
    BrushTool().Click(session, PaintPoint{11 + 22 * 6, 11});
    ui.saveAnswers.push_back(SaveAnswer::Discard);
    EXPECT_TRUE(ConfirmUnsaved(session, ui, [] { return false; }));
    EXPECT_EQ(ui.events.back(), "ask:Copy");
    RunLoadCommand(session, ui, window);
    EXPECT_EQ(session.BattlePath, copy);

    // The next Save copies from the saved file: a byte outside the block
    // that only it holds is in the new copy.
    auto copied = testing::ReadBytes(copy);
    copied[100] ^= 0xFF;
    testing::WriteBytes(copy, copied);
    const std::string next = root.file("Next");
    ui.fileAnswers.push_back(next);
    ASSERT_EQ(RunSaveCommand(session, ui), next);
    EXPECT_EQ(testing::ReadBytes(next)[100], copied[100]);
    EXPECT_EQ(testing::ReadBytes(original), originalBytes);
}

TEST_F(LoadHistory, TheWindowHearsOfTheNewPictureOnceAndOnlyAfterTheConversionRun) {
    struct Case {
        const char* what;
        std::function<void(const sample::SampleInstall&)> prepare;
        int pictureChanges;
        std::vector<std::string> notMade;
        int loaded;
    };
    const Case cases[] = {
        {"a Load that succeeds", [](const sample::SampleInstall&) {}, 1, {}, 1},
        {"a battle file that cannot be read",
         [](const sample::SampleInstall& g) { stdfs::remove(g.battlesDir + "Village Raid"); },
         0,
         {},
         0},
        {"a missing descriptor",
         [](const sample::SampleInstall& g) { stdfs::remove(g.mapsDir + "Hamlet.txt"); },
         0,
         {},
         0},
        {"a missing overview",
         [](const sample::SampleInstall& g) { stdfs::remove(g.mapsDir + "Hamlet.ovm"); },
         1,
         {"Hamlet"},
         0},
    };
    for (const Case& c : cases) {
        game = sample::WriteSampleInstall(root.file("game"));
        c.prepare(game);
        window = FakeWindow();
        Load("Village Raid");
        EXPECT_EQ(window.pictureChanges, c.pictureChanges) << c.what;
        EXPECT_EQ(window.notMade, c.notMade) << c.what;
        EXPECT_GE(window.repaints, 1) << c.what << ": the closing steps repaint";
        EXPECT_EQ(window.loaded, c.loaded) << c.what;
    }
}

}  // namespace
}  // namespace veldra
