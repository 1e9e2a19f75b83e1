// Unsaved edits are never given up without a question: Exit, the close box
// and Load ask "Save changes to NAME?" and follow the answer.
#include "EditorFixture.h"

#include <QTimer>

namespace veldra::testing {
namespace {

enum class Leave { Exit, Close, Load };

class UnsavedTest : public EditorTest {
protected:
    // Runs the way out; true when it went on (the program ended, the window
    // closed, the other battle loaded).
    bool Run(Leave leave) {
        TfrmMapEdit& w = *window;
        switch (leave) {
        case Leave::Exit: {
            // Triggered from inside the loop, since quitting before exec has started does nothing.
            QTimer::singleShot(0, [&] { w.MenuExit->trigger(); });
            // Ends the loop when Exit did not; gone with this run.
            QTimer guard;
            // An Exit that was refused leaves exec running, so the guard ends it after 300 ms with
            // code 7; any code but the 0 of a normal quit gives false.
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
            guard.start(300);
            return QCoreApplication::exec() == 0;
        }
        // close() returns false when the window refuses the close event.
        case Leave::Close: return w.close();
        case Leave::Load:
            // Queued last: when the answer is Save, the copy's path is already in the list and
            // goes to the Save dialog, and this one is left for the Open dialog.
            ui.fileAnswers.push_back(Battle("Steppe Assault").path);
            w.MenuLoadBMClick();
            return w.Session.MapName == "Steppe";
        }
        return false;
    }
};

const char* Name(Leave leave) { return leave == Leave::Exit ? "Exit" : leave == Leave::Close ? "close" : "Load"; }

TEST_F(UnsavedTest, EachWayOutAsksAndFollowsTheAnswer) {
    struct Case {
        SaveAnswer answer;
        bool saveWorks;  // with Save: whether the copy can be written
        bool goesOn;
    };
    // A failed save counts as a refusal: the edits would be lost otherwise, so the way out must
    // stop as it does for Cancel. The Discard and Cancel rows write no copy, so saveWorks has no
    // bearing on their outcome.
    const Case cases[] = {
        {SaveAnswer::Save, true, true},
        {SaveAnswer::Save, false, false},
        {SaveAnswer::Discard, true, true},
        {SaveAnswer::Cancel, true, false},
    };
    for (const Leave leave : {Leave::Exit, Leave::Close, Leave::Load})
        for (const Case& c : cases) {
            const std::string what = std::string(Name(leave)) + ", answer " +
                                     std::to_string(static_cast<int>(c.answer)) +
                                     (c.saveWorks ? "" : ", the save fails");
            SCOPED_TRACE(what);
            ui = EditorUi();
            TfrmMapEdit& w = Start();
            Load(Battle("Village Raid").path);
            QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
            const DeployCells edited = w.Session.DeployCells;
            // The folder "missing" is not created here, so the copy cannot be written into it.
            const std::string copy = root.file(c.saveWorks ? "Copy" : "missing/Copy");
            ui.saveAnswers = {c.answer};
            if (c.answer == SaveAnswer::Save) ui.fileAnswers.push_back(copy);
            const std::size_t dialogs = ui.dialogs.size();

            EXPECT_EQ(Run(leave), c.goesOn);
            EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "ask:Village Raid"), 1);
            if (c.answer == SaveAnswer::Save) {
                // With Load, a successful Save is followed by an Open dialog, so more than one may
                // be new; the Save dialog must be the first of them, at index dialogs.
                ASSERT_GT(ui.dialogs.size(), dialogs);
                EXPECT_EQ(ui.dialogs[dialogs].dialog, FileDialog::Save);
                EXPECT_EQ(stdfs::exists(copy), c.saveWorks);
                if (c.saveWorks) {
                    // The saved cells run 25 to a column, which puts (5, 0) at 5 * 25 + 0 = 125.
                    EXPECT_EQ(Cells(ReadBytes(copy))[5 * 25], 1) << "the edit was saved";
                }
            }
            if (!c.goesOn) {
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(w.Session.DeployCells, edited);
                EXPECT_TRUE(w.Session.Modified());
                // Limited to Cancel, because a Save that failed has added its own dialog to the
                // count.
                if (leave == Leave::Load && c.answer == SaveAnswer::Cancel) {
                    EXPECT_EQ(ui.dialogs.size(), dialogs) << "no Open dialog after Cancel";
                }
            }
            window.reset();
        }
}

TEST_F(UnsavedTest, NothingIsAskedWithoutUnsavedEdits) {
    // Each state is set up after Start, as the edits need the window. std::function gives the
    // lambdas, each of its own type, one common type for the array.
    const std::function<void(TfrmMapEdit&)> states[] = {
        [](TfrmMapEdit&) {},  // before any load
        [this](TfrmMapEdit&) { Load(Battle("Village Raid").path); },
        [this](TfrmMapEdit& w) {  // an edit undone
            Load(Battle("Village Raid").path);
            QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
            // Back at the loaded cells nothing differs from the file, so a step waiting in Redo is
            // no reason to ask.
            w.MenuUndo->trigger();
        },
        [this](TfrmMapEdit& w) {  // an edit saved
            Load(Battle("Village Raid").path);
            QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
            ui.fileAnswers.push_back(root.file("Copy"));
            w.MenuSaveBMClick();
        },
    };
    for (const Leave leave : {Leave::Exit, Leave::Close, Leave::Load})
        for (std::size_t i = 0; i < std::size(states); ++i) {
            SCOPED_TRACE(std::string(Name(leave)) + ", state " + std::to_string(i));
            ui = EditorUi();
            TfrmMapEdit& w = Start();
            states[i](w);
            EXPECT_TRUE(Run(leave));
            // Counts by prefix, whatever battle name follows: rfind with position 0 matches only
            // at the start of the event.
            EXPECT_EQ(std::count_if(ui.events.begin(), ui.events.end(),
                                    [](const std::string& e) { return e.rfind("ask:", 0) == 0; }),
                      0);
            window.reset();
        }
}

TEST_F(UnsavedTest, AnEditAfterUndoingPastASaveIsUnsaved) {
    // Save, Undo, a new edit: the saved cells are out of reach, so every way
    // out asks again.
    for (const Leave leave : {Leave::Exit, Leave::Close, Leave::Load}) {
        SCOPED_TRACE(Name(leave));
        ui = EditorUi();
        TfrmMapEdit& w = Start();
        Load(Battle("Village Raid").path);
        QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
        ui.fileAnswers.push_back(root.file("Copy"));
        w.MenuSaveBMClick();
        w.MenuUndo->trigger();
        // The save was made one step deep, the undo went back to none, and this click makes it one
        // again. The depth matches the saved one but the cells differ, (5, 0) painted there and
        // (6, 0) here, so comparing depths alone would take this for saved.
        QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(6, 0));
        QCoreApplication::sendPostedEvents();  // the status bar as the event loop's pass ends
        EXPECT_EQ(w.Status->Modified->text(), "modified");
        ui.saveAnswers = {SaveAnswer::Cancel};
        EXPECT_FALSE(Run(leave)) << "Cancel keeps the work";
        EXPECT_EQ(std::count_if(ui.events.begin(), ui.events.end(),
                                [](const std::string& e) { return e.rfind("ask:", 0) == 0; }),
                  1);
        window.reset();
    }
}

}  // namespace
}  // namespace veldra::testing
