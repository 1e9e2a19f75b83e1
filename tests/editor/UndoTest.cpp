// The Edit menu: one step per stroke, the steps' names in Undo and Redo,
// their shortcuts, and a view that stays exact through undo and redo.
#include "EditorFixture.h"

#include <QTimer>

namespace veldra::testing {
namespace {

class UndoTest : public EditorTest {
protected:
    TfrmMapEdit& Loaded() {
        TfrmMapEdit& w = Start();
        Load(Battle("Village Raid").path);
        return w;
    }
    static QString Shown(const QAction* action) { return action->text().remove('&'); }

    // Press, moves through the cells' centres, release.
    void Drag(const std::vector<QPoint>& cells) {
        // The list must hold at least one cell, since its first and last are read unchecked. {{4,
        // 1}, {5, 1}} sends a press at (4, 1), moves at (4, 1) and (5, 1), and the release at (5,
        // 1).
        QTest::mousePress(window->PaintBox, Qt::LeftButton, {}, CellCentre(cells[0].x(), cells[0].y()));
        for (const QPoint& cell : cells) {
            // Built by hand so that the move reports the left button as held: the button field is
            // NoButton because a move changes none, while the buttons field carries LeftButton.
            QMouseEvent move(QEvent::MouseMove, QPointF(CellCentre(cell.x(), cell.y())),
                             window->PaintBox->mapToGlobal(QPointF(CellCentre(cell.x(), cell.y()))), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window->PaintBox, &move);
        }
        const QPoint last = cells.back();
        QTest::mouseRelease(window->PaintBox, Qt::LeftButton, {}, CellCentre(last.x(), last.y()));
    }
};

TEST_F(UndoTest, MenuTextsAndStatesFollowTheHistory) {
    TfrmMapEdit& w = Start();
    ASSERT_GE(w.Main->actions().size(), 3);
    EXPECT_EQ(w.Main->actions()[0], w.Files1->menuAction());
    EXPECT_EQ(w.Main->actions()[1], w.MenuEdit->menuAction()) << "after Files";
    EXPECT_EQ(w.Main->actions().back(), w.MenuHelp->menuAction());
    ASSERT_GE(w.MenuEdit->actions().size(), 2);
    EXPECT_EQ(w.MenuEdit->actions()[0], w.MenuUndo);
    EXPECT_EQ(w.MenuEdit->actions()[1], w.MenuRedo);

    struct State {
        const char* after;
        QString undo, redo;
        bool undoEnabled, redoEnabled;
    };
    const auto expect = [&](const State& s) {
        EXPECT_EQ(Shown(w.MenuUndo), s.undo) << s.after;
        EXPECT_EQ(Shown(w.MenuRedo), s.redo) << s.after;
        EXPECT_EQ(w.MenuUndo->isEnabled(), s.undoEnabled) << s.after;
        EXPECT_EQ(w.MenuRedo->isEnabled(), s.redoEnabled) << s.after;
    };
    expect({"start-up", "Undo", "Redo", false, false});
    Load(Battle("Village Raid").path);
    expect({"a Load", "Undo", "Redo", false, false});
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
    expect({"a click", "Undo Paint", "Redo", true, false});
    ui.confirmAnswers = {false};
    w.ButtonFillClick();
    expect({"a cancelled Fill", "Undo Paint", "Redo", true, false});
    ui.confirmAnswers = {true};
    w.ButtonFillClick();
    expect({"a Fill", "Undo Fill", "Redo", true, false});
    // The history is now Paint, Fill. One undo moves Fill to the redo side and leaves Paint next
    // to undo, so both actions are enabled; the second empties the undo side, and Redo then names
    // Paint, the step it would repeat first.
    w.MenuUndo->trigger();
    expect({"undoing the Fill", "Undo Paint", "Redo Fill", true, true});
    w.MenuUndo->trigger();
    expect({"undoing the click", "Undo", "Redo Paint", false, true});
    w.MenuRedo->trigger();
    expect({"redoing the click", "Undo Paint", "Redo Fill", true, true});
    // A new edit after an undo discards what could be redone: Fill was still waiting, and Redo
    // goes back to its bare, disabled form.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(6, 0));
    expect({"a new click", "Undo Paint", "Redo", true, false});
}

TEST_F(UndoTest, ADragIsOneStepAndAStrokeWithoutChangeIsNone) {
    TfrmMapEdit& w = Loaded();
    const DeployCells loaded = w.Session.DeployCells;
    w.ToolButton2->click();  // Russian
    Drag({{4, 1}, {5, 1}, {6, 1}, {6, 2}});
    const DeployCells dragged = w.Session.DeployCells;
    for (const auto& [c, r] : {std::pair{4, 1}, {5, 1}, {6, 1}, {6, 2}})
        EXPECT_EQ(dragged[static_cast<std::size_t>(CellIndex(c, r))], "0");
    // Four cells changed, but a single undo must bring all of them back and leave nothing more to
    // undo. With a step per cell it would restore only (6, 2).
    w.MenuUndo->trigger();
    EXPECT_EQ(w.Session.DeployCells, loaded) << "the whole drag in one step";
    EXPECT_FALSE(w.MenuUndo->isEnabled());
    w.MenuRedo->trigger();
    EXPECT_EQ(w.Session.DeployCells, dragged);

    // Over cells that already hold the side: no step.
    Drag({{4, 1}, {5, 1}});
    // The cells were Russian already, so this undo still takes back the first drag. Had the second
    // drag added an empty step, the undo would use that up, leaving the Russian cells in place and
    // Undo enabled.
    w.MenuUndo->trigger();
    EXPECT_EQ(w.Session.DeployCells, loaded);
    EXPECT_FALSE(w.MenuUndo->isEnabled());
}

TEST_F(UndoTest, TheViewStaysExactThroughUndoAndRedo) {
    TfrmMapEdit& w = Loaded();
    const QImage loaded = Grab();
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
    w.ToolButton2->click();
    Drag({{1, 1}, {2, 2}, {3, 3}});
    const QImage painted = Grab();
    w.ToolButton3->click();
    ui.confirmAnswers = {true};
    w.ButtonFillClick();
    const QImage filled = Grab();

    struct Step {
        const char* what;
        QAction* action;
        const QImage* expected;  // the view as it was, or null: checked by the rules
    };
    const Step steps[] = {
        {"undo Fill", w.MenuUndo, &painted}, {"undo drag", w.MenuUndo, nullptr},
        {"undo click", w.MenuUndo, &loaded}, {"redo click", w.MenuRedo, nullptr},
        {"redo drag", w.MenuRedo, &painted}, {"redo Fill", w.MenuRedo, &filled},
    };
    // The rows depend on their order: three undos walk back from the Fill to the loaded battle,
    // then three redos walk forward again. The state with the click but not the drag was never
    // grabbed, so the two rows that end there rely on ViewIsExact alone.
    for (const Step& step : steps) {
        step.action->trigger();
        EXPECT_TRUE(ViewIsExact()) << step.what;
        if (step.expected) {
            EXPECT_EQ(Grab(), *step.expected) << step.what;
        }
    }
}

TEST_F(UndoTest, ShortcutsRunTheirCommands) {
    TfrmMapEdit& w = Loaded();
    // Key shortcuts work only while their window is active; without the wait, the key clicks below
    // could go nowhere.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const DeployCells loaded = w.Session.DeployCells;

    QTest::keyClick(&w, Qt::Key_2);
    EXPECT_TRUE(w.ToolButton2->isChecked());
    EXPECT_EQ(w.Session.CurrentSide, kRussian);
    QTest::keyClick(&w, Qt::Key_3);
    EXPECT_EQ(w.Session.CurrentSide, kNeutral);
    QTest::keyClick(&w, Qt::Key_1);
    EXPECT_TRUE(w.ToolButton1->isChecked());
    EXPECT_EQ(w.Session.CurrentSide, kGerman);

    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));
    const DeployCells painted = w.Session.DeployCells;
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Session.DeployCells, loaded) << "Ctrl+Z";
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.Session.DeployCells, painted) << "Ctrl+Y";
    // Undone once more so that Ctrl+Shift+Z has a step to redo. Without this the cells would
    // already equal painted, and the check would pass whatever the shortcut did.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.Session.DeployCells, painted) << "Ctrl+Shift+Z";

    // Ctrl+S and Ctrl+O open their dialogs (both answered with Cancel).
    const std::size_t dialogs = ui.dialogs.size();
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(ui.dialogs.size(), dialogs + 1);
    EXPECT_EQ(ui.dialogs.back().dialog, FileDialog::Save);
    // The Save was cancelled, so the painted cell is still unsaved and Ctrl+O asks about it first.
    // Discard lets it get as far as the Open dialog.
    ui.saveAnswers = {SaveAnswer::Discard};
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(ui.dialogs.size(), dialogs + 2);
    EXPECT_EQ(ui.dialogs.back().dialog, FileDialog::Open);

    int abouts = 0;
    // A plain dialog that closes itself: the zero timer fires once an event loop runs, so a modal
    // About does not block the test.
    w.CreateAbout = [&] {
        ++abouts;
        auto* about = new QDialog;
        QTimer::singleShot(0, about, &QDialog::reject);
        return about;
    };
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(abouts, 1) << "F1";

    w.activateWindow();  // the About dialog had the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Queued rather than sent now, because quitting has no effect before exec has started. The
    // answer set further down is in place by the time the loop delivers the key.
    QTimer::singleShot(0, [&] { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); });
    QTimer guard;  // fails the test when Ctrl+Q did not end the loop
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    ui.saveAnswers = {SaveAnswer::Discard};
    EXPECT_EQ(QCoreApplication::exec(), 0) << "Ctrl+Q";
}

}  // namespace
}  // namespace veldra::testing
