// Behaviours a user meets that slips went unnoticed in: a drag cut short by
// another tool, the recovery of unsaved work (after a Save, under steady
// work, with several left over), a second damaged settings file, and the
// browser's folder field on a long path.
#include "EditorFixture.h"

#include <QTest>
#include <optional>

#include "editor/browser/FolderField.h"
#include "editor/kept/RecoverySchedule.h"
#include "editor/kept/Settings.h"
#include "editor/kept/UnsavedWork.h"
#include "session/RecoverCommand.h"
#include "session/RecoveryFile.h"

namespace veldra::testing {
namespace {

// Returns the file's bytes unchanged, line ends included, so that the settings test can compare
// whole files exactly.
std::string ReadText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Adds the keeping of unsaved work to the editor fixture. Tests that need no recovery leave it
// unset and call StartLoaded() instead of StartWorking().
class GuardedBehaviours : public EditorTest {
protected:
    std::unique_ptr<UnsavedWork> unsaved;

    // The window must come first, since UnsavedWork is built on its session. The callback loads
    // the battle it is given; with none it runs the Load command, which asks for a file through
    // the scripted UI.
    void StartWorking() {
        Start();
        unsaved =
            std::make_unique<UnsavedWork>(window->Session, ui, [this](const std::optional<std::string>& battle) {
                if (battle)
                    window->LoadBattle(*battle);
                else
                    window->MenuLoadBMClick();
            });
    }
    // The order matters: the base TearDown destroys the window, while unsaved was built on that
    // window's session and its callback uses the window.
    void TearDown() override {
        unsaved.reset();
        EditorTest::TearDown();
    }
    // Taken from this run's own recovery file, so that files a test plants lie beside it. The
    // closing slash lets a file name be appended directly.
    std::string RecoveryFolder() const { return stdfs::path(unsaved->FilePath()).parent_path().string() + "/"; }
    std::vector<std::string> Offers() const {
        std::vector<std::string> offers;
        // rfind with position 0 can match only at the very start, so this is a prefix test: events
        // that merely contain the text are not counted.
        for (const std::string& event : ui.events)
            if (event.rfind("recover?:", 0) == 0) offers.push_back(event);
        return offers;
    }
};

TEST_F(GuardedBehaviours, AnotherToolInTheMiddleOfARectangleOrLineDragCancelsIt) {
    const struct {
        int key;
        std::string tool;
        std::function<void(TfrmMapEdit&)> switchTool;
    } cases[] = {
        {Qt::Key_R, "rectangle", [](TfrmMapEdit& w) { w.ToolAction("brush")->trigger(); }},
        {Qt::Key_L, "line", [](TfrmMapEdit& w) { w.ToolAction("flood-fill")->trigger(); }},
        {Qt::Key_R, "rectangle", [](TfrmMapEdit& w) { QTest::mouseClick(w.ToolButton("line"), Qt::LeftButton); }},
    };
    TfrmMapEdit& w = StartLoaded();
    // All three cases share one window, so these cells and the picture below must still hold after
    // each case; a mark left by one would also fail the next.
    const DeployCells before = w.Session.DeployCells;
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);  // a side that shows on the map
    const QImage unmarked = Grab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        w.ToolAction(c.tool)->trigger();
        ASSERT_EQ(w.ToolName(), c.tool);
        // Columns 9 to 12 lie in the neutral strip between 7 and 17, so a shape painted here with
        // the chosen side would change the cells.
        QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 4));
        QTest::mouseMove(w.PaintBox, CellCentre(12, 7));
        // Checked before the switch, as an empty preview afterwards proves nothing unless there
        // was one to cancel.
        ASSERT_FALSE(w.PaintBox->Preview().empty()) << "the drag shows its outline";
        c.switchTool(w);
        EXPECT_TRUE(w.PaintBox->Preview().empty());
        EXPECT_EQ(Grab(), unmarked) << "no outline is left";
        QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(12, 7));
        EXPECT_EQ(w.Session.DeployCells, before) << "releasing paints nothing";
        EXPECT_FALSE(w.Session.History.CanUndo());
    }
}

TEST_F(GuardedBehaviours, AfterASaveAndMoreEditsTheRecoveryDoesNotClaimTheBattleChangedOnDisk) {
    StartWorking();
    Load(Battle("Steppe Assault").path);
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(12, 3));
    const std::string copy = root.file("Steppe copy");
    ui.fileAnswers.push_back(copy);
    window->MenuSaveBMClick();
    ASSERT_FALSE(window->Session.Modified());
    // The save left the session unmodified; this second edit gives the recovery something to keep
    // that the saved copy lacks.
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(14, 3));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fs::FileExists(unsaved->FilePath()); }, UnsavedWork::kQuietMs + 5000));
    RecoveryRecord record;
    ASSERT_EQ(ReadRecoveryFile(unsaved->FilePath(), record), RecoveryFileState::Read);
    EXPECT_EQ(record.battlePath, copy);
    // The fingerprint must be that of the copy just saved, not of the battle loaded at first, or
    // the recovery would take the copy for a changed file.
    EXPECT_EQ(record.fingerprint, FileFingerprint(copy).value_or(0));

    // As the next start finds it after a crash: offered, and recovered
    // without a question about the battle having changed.
    ASSERT_TRUE(WriteRecoveryFile(RecoveryFolder() + "Recovery-98-99.txt", record));
    // Drops what was said during the edits and the save, so that the checks below see the offer's
    // events alone.
    ui.events.clear();
    ui.saveAnswers = {SaveAnswer::Discard};  // the edits of this run give way
    ui.recoverAnswers = {RecoverAnswer::Recover};
    unsaved->OfferLeftRecoveries();
    ASSERT_EQ(Offers().size(), 1u);
    for (const std::string& event : ui.events) EXPECT_EQ(event.find("has changed"), std::string::npos) << event;
    EXPECT_EQ(window->Session.BattlePath, copy);
    // The copy on disk lacks the edit at (14, 3), so loading it without the recovered cells would
    // not match.
    EXPECT_EQ(window->Session.DeployCells, record.cells);
}

TEST_F(GuardedBehaviours, UnderAnEditEveryTwoSecondsTheRecoveryIsWrittenByThirtySeconds) {
    // The timer's rule, run on a clock of its own: an edit every 2 s for a
    // minute; a write happens when its due time comes before the next edit.
    const std::int64_t quiet = UnsavedWork::kQuietMs, interval = UnsavedWork::kIntervalMs;
    // Starting one interval before zero keeps a previous write from holding back the first one.
    std::int64_t lastWrite = -interval, firstPending = 0, due = 0;
    bool pending = false;
    std::vector<std::int64_t> writes;
    for (std::int64_t now = 0; now <= 60000; now += 2000) {
        if (pending && due <= now) {  // the timer fired before this edit
            // The due time is recorded, not the time of the edit that notices it: a write due at
            // 2500 is seen at 4000 but counts as 2500.
            writes.push_back(due);
            lastWrite = due;
            pending = false;
        }
        // Stays at the oldest edit not yet written; moving it with each edit would hide from the
        // rule how long work has waited.
        if (!pending) firstPending = now;
        pending = true;
        due = RecoveryDue(now, lastWrite, firstPending, quiet, interval);
    }
    ASSERT_FALSE(writes.empty()) << "steady work was never written";
    // The first edit is at 0, so the time of the first write is also how long that edit waited.
    EXPECT_LE(writes.front(), interval);
    // After a write nothing is pending until the next edit, up to 2 s later, hence the extra 2000.
    for (std::size_t i = 1; i < writes.size(); ++i) EXPECT_LE(writes[i] - writes[i - 1], interval + 2000);
    // A pause after a single edit: written a quiet moment later.
    EXPECT_EQ(RecoveryDue(5000, -interval, 5000, quiet, interval), 5000 + quiet);
}

TEST_F(GuardedBehaviours, OfTwoLeftoverRecoveriesTheNewestIsOfferedFirstAndOneStartRecoversOne) {
    StartWorking();
    const std::string folder = RecoveryFolder();
    // Nothing has been edited in this test, so the folder cannot be counted on to exist.
    stdfs::create_directories(folder);
    RecoveryRecord older, newer;
    older.battlePath = Battle("Steppe Assault").path;
    // The battle's real fingerprint, so that the file on disk matches the record.
    older.fingerprint = FileFingerprint(older.battlePath).value_or(0);
    older.cells.assign(kCellCount, "1");
    older.writtenAt = 1700000000;
    newer = older;
    newer.battlePath = Battle("Village Raid").path;
    newer.fingerprint = FileFingerprint(newer.battlePath).value_or(0);
    newer.cells.assign(kCellCount, "0");
    newer.writtenAt = older.writtenAt + 60;
    // The older one first by name, so that the order is not the folder's.
    ASSERT_TRUE(WriteRecoveryFile(folder + "Recovery-1-1.txt", older));
    ASSERT_TRUE(WriteRecoveryFile(folder + "Recovery-2-2.txt", newer));

    // Two answers for one expected offer: a wrongly made second offer would be accepted too and
    // show in the count.
    ui.recoverAnswers = {RecoverAnswer::Recover, RecoverAnswer::Recover};
    unsaved->OfferLeftRecoveries();
    ASSERT_EQ(Offers().size(), 1u) << "one start recovers one";
    EXPECT_NE(Offers()[0].find("Village Raid"), std::string::npos) << Offers()[0];
    EXPECT_EQ(window->Session.BattlePath, newer.battlePath);
    EXPECT_FALSE(fs::FileExists(folder + "Recovery-2-2.txt"));
    EXPECT_TRUE(fs::FileExists(folder + "Recovery-1-1.txt")) << "the other waits";
}

TEST(GuardedSettings, ASecondDamagedSettingsFileReplacesTheFirstCopyAndTheSettingsAfterAreKept) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.file("Veldra.conf"));
    const std::string first = "[recent]\nbattles=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";
    const std::string second = "[view]\nzoom=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x2)\n";
    WriteText(file.toStdString(), first);
    {
        // The block ends this object before the files are read or replaced, so its work on them is
        // finished by then.
        Settings s(file);
        s.SetZoom(2);
    }
    ASSERT_EQ(ReadText(file.toStdString() + ".damaged"), first);
    WriteText(file.toStdString(), second);
    {
        Settings s(file);
        // Not 2 either: the zoom set above went with the file's old contents when the second
        // damaged text replaced them.
        EXPECT_EQ(s.Zoom(4), 1) << "the damaged file is not read";
        s.SetZoom(3);
    }
    // Equal to the second text alone, so the earlier copy was replaced and not added to.
    EXPECT_EQ(ReadText(file.toStdString() + ".damaged"), second);
    // A new object reads the zoom back, which shows that it reached the file.
    EXPECT_EQ(Settings(file).Zoom(4), 3);
}

TEST(GuardedFolderField, ALongPathIsCutAtItsStartSoThatTheFoldersNameStaysInSight) {
    const QString path = "/home/someone/.wine-kv3/prefix/drive_c/Games/Kv3/Games/Battles/";
    FolderField field;
    field.SetPath(path);
    // One and a half times the width of the path's last three folders: 100 pixels would give 150,
    // room for the tail and the ellipsis but not for the whole path.
    field.resize(field.fontMetrics().horizontalAdvance("Kv3/Games/Battles/") * 3 / 2, 30);
    const QString shown = field.ShownText();
    EXPECT_TRUE(shown.endsWith("Games/Battles/")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), path.size());
    // Only the drawn text is shortened; the tooltip and the field's own text keep the full path.
    EXPECT_EQ(field.toolTip(), path);
    EXPECT_EQ(field.text(), path);
    // Resizing alone must bring the whole path back, with no new SetPath; the 20 pixels leave room
    // around the text.
    field.resize(field.fontMetrics().horizontalAdvance(path) + 20, 30);
    EXPECT_EQ(field.ShownText(), path) << "whole where it fits";
}

}  // namespace
}  // namespace veldra::testing
