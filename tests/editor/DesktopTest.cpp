// What a desktop user expects beyond the window itself: the recent battles,
// the settings kept for the next run, and unsaved work recovered after a
// crash (the editor killed outright, then started again).
#include "EditorFixture.h"

#include <QMenu>
#include <QTest>
#include <QProcess>
#include <QWheelEvent>
#include <optional>

#include "editor/kept/KeptSettings.h"
#include "editor/kept/RecentBattles.h"
#include "editor/kept/Settings.h"
#include "editor/kept/UnsavedWork.h"
#include "session/RecoverCommand.h"

namespace veldra::testing {
namespace {

// Groundwork for the tests below: one Settings shared by whatever a test attaches to the window,
// and helpers that drive the recent battles' menu and the Save dialog. A test often ends by
// building a fresh Settings() to see what was really kept.
class DesktopTest : public EditorTest {
protected:
    Settings settings;  // this test's own file (EditorTestMain)

    // The menu is told it is about to show before it is read, as opening it would do, so items
    // filled in at that signal are current. Separators and the Clear item are left out, so index 0
    // is the newest battle.
    std::vector<QAction*> RecentItems(RecentBattles& recent) {
        emit recent.Menu()->aboutToShow();
        std::vector<QAction*> items;
        for (QAction* a : recent.Menu()->actions())
            if (!a->isSeparator() && a->objectName() != "MenuClearRecentBattles") items.push_back(a);
        return items;
    }
    QAction* ClearItem(RecentBattles& recent) {
        emit recent.Menu()->aboutToShow();
        return recent.Menu()->findChild<QAction*>("MenuClearRecentBattles");
    }
    // The path is queued before the click because the Save dialog's answer is taken from
    // ui.fileAnswers. The copy lands directly in root, not in the battles' folder.
    std::string SavedCopy(const std::string& name) {
        std::string path = root.file(name);
        ui.fileAnswers.push_back(path);
        window->MenuSaveBMClick();
        return path;
    }
};

TEST_F(DesktopTest, RecentBattlesAreTheLastLoadedOrSavedNewestFirstAndKept) {
    Start();
    auto recent = std::make_unique<RecentBattles>(*window, settings, ui);
    const QList<QAction*> files = window->Files1->actions();
    // At least 1, so that the index one below it on the next line is valid.
    ASSERT_GE(files.indexOf(window->N1), 1);
    EXPECT_EQ(files[files.indexOf(window->N1) - 1], recent->Menu()->menuAction()) << "just above Exit's separator";
    EXPECT_TRUE(RecentItems(*recent).empty());
    EXPECT_FALSE(ClearItem(*recent)->isEnabled());
    Load(Battle("Steppe Assault").path);
    Load(Battle("Village Raid").path);
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
    const std::string copy = SavedCopy("Raid & copy");
    Load(Battle("Steppe Assault").path);  // again: it moves to the top, once

    // Four loads and saves give three entries: Steppe Assault, loaded first and again last, stands
    // once at the top, then the copy, then Village Raid.
    const std::vector<std::string> expected = {Battle("Steppe Assault").path, copy, Battle("Village Raid").path};
    EXPECT_EQ(recent->Paths(), expected);
    auto items = RecentItems(*recent);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->text(), "&1 Steppe Assault");
    // A single & in a menu text marks the access key, so the one in the file's name must be
    // doubled to show as itself.
    EXPECT_EQ(items[1]->text(), "&2 Raid && copy");
    EXPECT_EQ(items[0]->toolTip(), PathToQt(expected[0]));
    EXPECT_EQ(items[2]->toolTip(), PathToQt(expected[2]));

    // Kept for the next run, at most eight.
    recent.reset();
    // The old object is gone before this one is built, so the list can only have come through
    // settings.
    recent = std::make_unique<RecentBattles>(*window, settings, ui);
    EXPECT_EQ(recent->Paths(), expected);
    // Ten more on top of the three kept make thirteen, so the oldest must drop out; "battle 9",
    // added last, leads.
    for (int i = 0; i < 10; ++i) recent->Add(root.file("battle " + std::to_string(i)));
    EXPECT_EQ(recent->Paths().size(), RecentBattles::kMost);
    EXPECT_EQ(recent->Paths().front(), root.file("battle 9"));
    ClearItem(*recent)->trigger();
    EXPECT_TRUE(recent->Paths().empty());
    // A Settings of its own, not the one given to recent: clearing has to reach what is kept, not
    // just the list in memory.
    EXPECT_TRUE(Settings().RecentBattles().empty());
}

TEST_F(DesktopTest, ARecentBattleLoadsAfterTheUnsavedQuestionAndAGoneOneIsTakenOff) {
    Start();
    RecentBattles recent(*window, settings, ui);
    Load(Battle("Village Raid").path);
    Load(Battle("Steppe Assault").path);
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(12, 3));
    ASSERT_TRUE(window->Session.Modified());

    // Cancel keeps the edits and the battle, Discard loads the chosen one.
    ui.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::Discard};
    // Item 1 is Village Raid, since Steppe Assault was loaded last. The Cancel leaves the order as
    // it was, so the same index names Village Raid again for the second trigger, which takes the
    // Discard.
    RecentItems(recent)[1]->trigger();
    EXPECT_EQ(window->Session.BattlePath, Battle("Steppe Assault").path);
    RecentItems(recent)[1]->trigger();
    EXPECT_EQ(window->Session.BattlePath, Battle("Village Raid").path);
    EXPECT_EQ(window->Session.GridColumns, 10);
    EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "ask:Steppe Assault"), 2);
    EXPECT_TRUE(ui.dialogs.size() == 2u) << "no Load dialog for a recent battle";

    // Village Raid, just loaded, now heads the list, so Steppe Assault is item 1 when its file
    // disappears. Choosing it must give one message, drop the entry and leave the loaded battle in
    // place.
    stdfs::remove(Battle("Steppe Assault").path);
    ui.messages.clear();
    RecentItems(recent)[1]->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              Battle("Steppe Assault").path + " is no longer there. It is taken off the list of recent battles.");
    EXPECT_EQ(recent.Paths(), std::vector<std::string>{Battle("Village Raid").path});
    EXPECT_EQ(window->Session.BattlePath, Battle("Village Raid").path);
}

TEST_F(DesktopTest, WhatTheUserSetIsThereInTheNextRun) {
    // A folder apart from the battles' own and from root, where SavedCopy writes, so the checks at
    // the end can tell the Load dialog's folder from the Save dialog's.
    const std::string elsewhere = root.file("elsewhere");
    stdfs::create_directories(elsewhere);
    stdfs::copy_file(Battle("Village Raid").path, elsewhere + "/Raid");
    Start();
    {
        // Kept in an inner block so that it is destroyed before window.reset(), as it works on the
        // window by reference.
        KeptSettings kept(*window, settings);
        window->TextLabels->trigger();
        window->ToolButton2->click();  // Russian
        // The last tool, because a first start selects the front one; a choice of that one would
        // prove nothing.
        window->SetTool(window->Session.Tools().back()->Name());
        window->SymmetryAction(veldra::Symmetry::Rotate180)->trigger();
        Load(elsewhere + "/Raid");
        window->MenuZoomIn->trigger();
        SavedCopy("Raid copy");
    }
    window.reset();

    ui.dialogs.clear();
    Start();
    KeptSettings kept(*window, settings);
    EXPECT_TRUE(window->TextLabels->isChecked());
    EXPECT_EQ(window->ToolBar->height(), kToolBarLabelsOn.height);
    EXPECT_EQ(window->Session.CurrentSide, kRussian);
    EXPECT_TRUE(window->ToolButton2->isChecked());
    EXPECT_EQ(window->ToolName(), window->Session.Tools().back()->Name());
    EXPECT_EQ(window->Symmetry(), veldra::Symmetry::Rotate180);
    EXPECT_EQ(window->Zoom(), 2);
    // The dialogs start where they were last used.
    window->MenuLoadBMClick();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(stdfs::path(ui.dialogs[0].initialDir), stdfs::path(elsewhere + "/"));
    // This Load is from the battles' folder, yet the Save dialog below must still open in root,
    // where the last save went: the two dialogs' folders are remembered separately.
    Load(Battle("Steppe Assault").path);
    ui.dialogs.clear();
    window->MenuSaveBMClick();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(stdfs::path(ui.dialogs[0].initialDir), stdfs::path(root.dir()));
}

// A start writes nothing: a file sync there would hold up the first drawing.
TEST_F(DesktopTest, AStartWritesNoSettingsUntilSomethingChanges) {
    Start();
    KeptSettings kept(*window, settings);
    RecentBattles recent(*window, settings, ui);
    QCoreApplication::processEvents();
    // Writes out anything pending, so a missing file afterwards means that nothing was set, not
    // that the writing was still to come.
    settings.Sync();
    EXPECT_FALSE(stdfs::exists(Settings::DefaultFile().toStdString()));
    window->ToolButton3->click();  // neutral
    settings.Sync();
    EXPECT_EQ(Settings().Side(), kNeutral);
    // The wheel's zoom is kept as the menu's is.
    const QPointF at(30, 30);
    // One notch of the wheel (an angle delta of 120) with Ctrl held, which takes the zoom from 1
    // to 2.
    QWheelEvent wheel(at, window->PaintBox->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->PaintBox, &wheel);
    ASSERT_EQ(window->Zoom(), 2);
    settings.Sync();
    EXPECT_EQ(Settings().Zoom(TfrmMapEdit::kMaxZoom), 2);
}

TEST_F(DesktopTest, ADamagedSettingsFileStartsTheWindowAsAtFirst) {
    // The length is given because the text ends in a NUL, which would otherwise be cut off: 1
    // byte, then "[view" and its line end (6), "zoom=3" and its line end (7), and the NUL make 15.
    WriteText(Settings::DefaultFile().toStdString(), std::string("\xff[view\nzoom=3\n\0", 15));
    // Built after the damaged file is written, unlike the settings member, which exists before the
    // test's body runs. The zoom of 3 in the file must not come through.
    Settings damaged;
    Start();
    KeptSettings kept(*window, damaged);
    EXPECT_FALSE(window->TextLabels->isChecked());
    EXPECT_EQ(window->Zoom(), 1);
    EXPECT_EQ(window->Session.CurrentSide, kGerman);
    EXPECT_EQ(window->ToolName(), window->Session.Tools().front()->Name());
}

// ---- unsaved work

class UnsavedWorkTest : public DesktopTest {
protected:
    // Works on the window's Session, so it must not outlive the window; TearDown lets it go first.
    std::unique_ptr<UnsavedWork> unsaved;

    void StartWorking() {
        Start();
        // The callback is how a recovery gets a battle loaded: with a path it loads that battle,
        // without one it opens the Load dialog.
        unsaved =
            std::make_unique<UnsavedWork>(window->Session, ui, [this](const std::optional<std::string>& battle) {
                if (battle)
                    window->LoadBattle(*battle);
                else
                    window->MenuLoadBMClick();
            });
    }
    void TearDown() override {
        unsaved.reset();
        DesktopTest::TearDown();
    }
    // Waits for the recovery file as the timer writes it.
    bool RecoveryWritten(int ms = UnsavedWork::kQuietMs + 5000) {
        // qWaitFor keeps the event loop running, without which the timer could not fire. It
        // returns as soon as the file exists; the 5 seconds past the quiet time are only slack for
        // a slow machine.
        return QTest::qWaitFor([&] { return fs::FileExists(unsaved->FilePath()); }, ms);
    }
};

TEST_F(UnsavedWorkTest, UnsavedCellsAreWrittenAfterAQuietMomentAndGoWithTheSave) {
    StartWorking();
    Load(Battle("Steppe Assault").path);
    const auto battleBytes = ReadBytes(Battle("Steppe Assault").path);
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(12, 3));
    QTest::qWait(UnsavedWork::kQuietMs / 2);
    EXPECT_FALSE(fs::FileExists(unsaved->FilePath())) << "not while the user is at work";
    ASSERT_TRUE(RecoveryWritten());
    RecoveryRecord record;
    ASSERT_EQ(ReadRecoveryFile(unsaved->FilePath(), record), RecoveryFileState::Read);
    EXPECT_EQ(record.battlePath, Battle("Steppe Assault").path);
    EXPECT_EQ(record.cells, window->Session.DeployCells);
    EXPECT_NE(stdfs::path(unsaved->FilePath()).parent_path(),
              stdfs::path(Battle("Steppe Assault").path).parent_path())
        << "never beside the battle";
    EXPECT_EQ(ReadBytes(Battle("Steppe Assault").path), battleBytes);

    // Undone back to the saved cells, nothing is left to recover; a Save
    // leaves nothing either.
    window->MenuUndoClick();
    // Checked without waiting: the undo itself has to remove the file, not a later turn of the
    // timer.
    EXPECT_FALSE(fs::FileExists(unsaved->FilePath()));
    window->MenuRedoClick();
    SavedCopy("Steppe copy");
    EXPECT_FALSE(window->Session.Modified());
    EXPECT_FALSE(fs::FileExists(unsaved->FilePath()));
}

// A Load lets the timer in while it converts, when the cells may be the
// new battle's under the old one's path: nothing is written until it ends.
TEST_F(UnsavedWorkTest, NothingIsWrittenWhileALoadRuns) {
    StartWorking();
    Load(Battle("Steppe Assault").path);
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(12, 3));
    window->Session.Loading = true;  // as a Load in its conversion
    QTest::qWait(UnsavedWork::kQuietMs + 500);
    EXPECT_FALSE(fs::FileExists(unsaved->FilePath()));
    // No further edit follows, so the change made before the load must still be pending and be
    // written once Loading is false.
    window->Session.Loading = false;
    EXPECT_TRUE(RecoveryWritten());
}

// The real thing: an editor at work (a process of its own) killed outright
// leaves its cells, and the next start offers them; Recover puts them in,
// unsaved, and writes nothing to the battle.
TEST_F(UnsavedWorkTest, AKilledEditorsWorkIsOfferedAtTheNextStart) {
    StartWorking();
    const std::string battle = Battle("Steppe Assault").path;
    const auto battleBytes = ReadBytes(battle);
    // The other process is given this editor's own recovery folder, so that OfferLeftRecoveries
    // looks where it wrote.
    const std::string folder = stdfs::path(unsaved->FilePath()).parent_path().string() + "/";
    QProcess atWork;
    atWork.start(VELDRA_EDITOR_AT_WORK, {QString::fromStdString(program), QString::fromStdString(folder),
                                         QString::fromStdString(battle)});
    ASSERT_TRUE(atWork.waitForReadyRead(UnsavedWork::kQuietMs + 20000))
        << atWork.readAllStandardError().toStdString();
    EXPECT_EQ(atWork.readAllStandardOutput().trimmed().toStdString(), "written");
    atWork.kill();  // SIGKILL: no handler runs, nothing is tidied
    // The process must be gone before the offer: a recovery whose editor still holds its file
    // counts as a running editor's and is passed over.
    atWork.waitForFinished();

    ui.recoverAnswers = {RecoverAnswer::Recover};
    unsaved->OfferLeftRecoveries();
    ASSERT_FALSE(ui.events.empty());
    // rfind from position 0 tests for a prefix; what follows "from " is left unchecked.
    EXPECT_EQ(ui.events[0].rfind("recover?:Recover unsaved changes to Steppe Assault from ", 0), 0u)
        << ui.events[0];
    EXPECT_EQ(window->Session.BattlePath, battle);
    // Columns 10 to 13 of row 5 are the cells the killed process had changed.
    for (int column = 10; column < 14; ++column) EXPECT_EQ(Entry(column, 5), "0") << column;
    EXPECT_TRUE(window->Session.Modified());
    EXPECT_EQ(window->MenuUndo->text(), "&Undo Recovery");
    EXPECT_EQ(ReadBytes(battle), battleBytes) << "nothing written to the battle";
    // Offered once: the next start finds nothing left.
    ui.events.clear();
    unsaved->OfferLeftRecoveries();
    EXPECT_TRUE(ui.events.empty());
}

TEST_F(UnsavedWorkTest, ADamagedRecoveryIsSaidSoAndSetAsideAndARunningEditorsIsLeftAlone) {
    StartWorking();
    const std::string folder = stdfs::path(unsaved->FilePath()).parent_path().string() + "/";
    // This editor has written no recovery yet, so the folder may not exist.
    stdfs::create_directories(folder);
    const std::string damaged = folder + "Recovery-1-2.txt";
    // Starts as a recovery file does but stops before any cells.
    WriteText(damaged, "veldra-recovery 1\nbattle /x\nfingerprint 12\n");
    // Another editor's, still running: it holds its file.
    RecoveryRecord record;
    // A complete record, so that the held file alone is what keeps it from being offered. The hold
    // lasts as long as running is in scope, to the end of the test.
    record.battlePath = Battle("Steppe Assault").path;
    record.cells.assign(kCellCount, "1");
    ASSERT_TRUE(WriteRecoveryFile(folder + "Recovery-3-4.txt", record));
    HeldFile running;
    ASSERT_TRUE(running.Hold(folder + "Recovery-3-4.held"));

    // The one queued answer serves as a probe: it would be used up if any recovery were offered,
    // so finding it still there shows that no question was asked.
    ui.recoverAnswers = {RecoverAnswer::Recover};
    unsaved->OfferLeftRecoveries();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              "The unsaved changes in " + damaged + " cannot be recovered: the file is damaged. It is set aside.");
    EXPECT_FALSE(fs::FileExists(damaged));
    EXPECT_TRUE(fs::FileExists(folder + "Damaged recovery.txt"));
    EXPECT_EQ(ui.recoverAnswers.size(), 1u) << "the running editor's was not offered";
    EXPECT_TRUE(fs::FileExists(folder + "Recovery-3-4.txt"));
    ui.messages.clear();
    // The damaged file now has another name, so a second look finds nothing to report.
    unsaved->OfferLeftRecoveries();
    EXPECT_TRUE(ui.messages.empty()) << "said once";
}

}  // namespace
}  // namespace veldra::testing
