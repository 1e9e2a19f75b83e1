// The loaded battle as a document: strokes, undo and redo, and whether the
// cells are saved, without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeUi.h"
#include "ToolSession.h"
#include "session/EditorSession.h"
#include "session/FillCommand.h"
#include "session/tools/BrushTool.h"

namespace veldra {
namespace {

using testing::CentreOf;
using testing::FakeUi;

// A session as a Load leaves it, of 4 x 3 cells.
EditorSession Loaded(int columns = 4, int rows = 3) { return testing::LoadedSession(columns, rows); }

// Cells come back as "column,row=value", and neutral ones are left out, so a grid that is neutral
// throughout gives an empty list.
std::vector<std::string> Painted(const EditorSession& s) { return testing::PaintedCells(s); }

using Cells = std::vector<std::string>;

// A temporary brush is enough, since one click both paints and closes its stroke, leaving nothing
// for a later call to finish.
void Click(EditorSession& s, int column, int row) { BrushTool().Click(s, CentreOf(column, row)); }

// A brush drag through the cells' centres, its first move in the first
// cell, and the release.
void Drag(EditorSession& s, const std::vector<std::pair<int, int>>& cells) {
    // One brush must serve all the moves and the release: the moves add to one open stroke, and
    // the release closes it into a single undo step. The cell list must not be empty, because the
    // release uses its last entry.
    BrushTool brush;
    for (const auto& [column, row] : cells) brush.Drag(s, CentreOf(column, row));
    brush.Release(s, CentreOf(cells.back().first, cells.back().second));
}

TEST(Document, ClickDragAndFillAreOneStepEachWithExactCellsAfterEveryUndoAndRedo) {
    EditorSession s = Loaded();
    FakeUi ui;
    Click(s, 0, 0);  // German
    s.CurrentSide = kRussian;
    Drag(s, {{1, 0}, {1, 1}, {2, 1}, {1, 1}});  // a cell passed twice is still one edit
    s.CurrentSide = kNeutral;
    // The answer has to be queued before the Fill asks its question.
    ui.confirmAnswers = {true};
    ASSERT_TRUE(FillCells(s, ui));

    // These are the two states between the three steps. The Fill with neutral then clears all the
    // painted cells, so the state after it is the empty list.
    const Cells afterClick = {"0,0=1"};
    const Cells afterDrag = {"0,0=1", "1,0=0", "1,1=0", "2,1=0"};
    EXPECT_EQ(Painted(s), Cells{});

    ASSERT_NE(s.History.NextUndo(), nullptr);
    EXPECT_EQ(s.History.NextUndo()->name, "Fill");
    const EditStep* fill = s.Undo();
    ASSERT_NE(fill, nullptr);
    // Of the 12 cells, 8 were neutral already. Only the 4 painted ones are recorded, so undo has
    // no unchanged cells to write.
    EXPECT_EQ(fill->edits.size(), 4u) << "only the cells the Fill changed";
    EXPECT_EQ(Painted(s), afterDrag);

    EXPECT_EQ(s.History.NextUndo()->name, "Paint");
    const EditStep* drag = s.Undo();
    ASSERT_NE(drag, nullptr);
    // The drag visited four points but only three different cells, as {1, 1} came twice.
    EXPECT_EQ(drag->edits.size(), 3u);
    EXPECT_EQ(Painted(s), afterClick);

    ASSERT_NE(s.Undo(), nullptr);
    EXPECT_EQ(Painted(s), Cells{});
    // At either end of the history the call returns null and leaves the cells alone.
    EXPECT_EQ(s.Undo(), nullptr) << "nothing left to undo";
    EXPECT_FALSE(s.History.CanUndo());

    ASSERT_NE(s.Redo(), nullptr);
    EXPECT_EQ(Painted(s), afterClick);
    ASSERT_NE(s.Redo(), nullptr);
    EXPECT_EQ(Painted(s), afterDrag);
    ASSERT_NE(s.Redo(), nullptr);
    EXPECT_EQ(Painted(s), Cells{});
    EXPECT_EQ(s.Redo(), nullptr) << "nothing left to redo";
}

TEST(Document, StrokesThatChangeNoCellAddNoStep) {
    struct Case {
        const char* what;
        void (*stroke)(EditorSession&, FakeUi&);
    };
    // Each starts from a one-cell grid whose cell a click made German.
    const Case cases[] = {
        {"a click on a cell that holds the side", [](EditorSession& s, FakeUi&) { Click(s, 0, 0); }},
        {"a click outside the grid", [](EditorSession& s, FakeUi&) { Click(s, 1, 0); }},
        {"a drag over a cell that holds the side",
         [](EditorSession& s, FakeUi&) {
             // Two moves in the cell, so that a repeated visit is covered as well as the first.
             Drag(s, {{0, 0}, {0, 0}});
         }},
        {"a drag outside the grid",
         [](EditorSession& s, FakeUi&) {
             Drag(s, {{5, 5}, {9, 9}});
         }},
        {"a Fill answered with Cancel",
         [](EditorSession& s, FakeUi& ui) {
             // Russian is chosen so that the Fill would change the cell if it went ahead. With
             // German still current, the case would pass even if Cancel were ignored.
             s.CurrentSide = kRussian;
             ui.confirmAnswers = {false};
             FillCells(s, ui);
         }},
        {"a Fill of cells that all hold the side",
         [](EditorSession& s, FakeUi& ui) {
             ui.confirmAnswers = {true};
             FillCells(s, ui);
         }},
        {"edits naming no cell of the list",
         [](EditorSession& s, FakeUi&) {
             // {0, 25} is the telling one: as an index it gives 0 * 25 + 25 = 25, the entry of
             // column 1, row 0. Column and row must each be checked, since the index alone looks
             // valid.
             s.ApplyStroke("Paint", {{-1, 0, "", "0"}, {25, 0, "", "0"}, {0, 25, "", "0"}});
         }},
        {"a cell painted and painted back in one stroke",
         [](EditorSession& s, FakeUi&) {
             // Both calls join one open stroke. The cell goes from 1 to 0 and back to 1, so when
             // EndStroke closes it there is no net change to record.
             s.Paint("Paint", {{0, 0, "", "0"}});
             s.Paint("Paint", {{0, 0, "", "1"}});
             s.EndStroke();
         }},
    };
    for (const Case& c : cases) {
        EditorSession s = Loaded(1, 1);
        Click(s, 0, 0);
        FakeUi ui;
        c.stroke(s, ui);
        EXPECT_EQ(Painted(s), Cells{"0,0=1"}) << c.what;
        // The first click is the only step there should be. One undo must therefore take the cell
        // back to neutral and leave the history empty, which a stray step from the stroke would
        // prevent.
        ASSERT_NE(s.Undo(), nullptr) << c.what;
        EXPECT_FALSE(s.History.CanUndo()) << c.what << ": a step was added";
        EXPECT_EQ(Painted(s), Cells{}) << c.what;
    }
}

TEST(Document, UndoWritesWhatTheCellHeldWhateverTheEditClaimed) {
    // A tool that got the before-value wrong must not make undo invent one.
    EditorSession s = Loaded();
    // The cell holds 7 while the edit below claims it held 0. Undo must restore 7, so the session
    // has to record the old value from its own list when it applies the edit.
    s.DeployCells[CellIndex(2, 2)] = "7";
    s.ApplyStroke("Paint", {{2, 2, "0", "1"}});
    s.Undo();
    EXPECT_EQ(s.DeployCells[CellIndex(2, 2)], "7");
}

TEST(Document, UndoAndRedoAreRefusedWhileALoadRuns) {
    EditorSession s = Loaded();
    Click(s, 0, 0);
    s.Loading = true;
    EXPECT_EQ(s.Undo(), nullptr);
    EXPECT_EQ(Painted(s), Cells{"0,0=1"});
    // The undo is allowed between the two refusals so that a step is waiting to be redone. The
    // second null then comes from Loading and not from an empty history.
    s.Loading = false;
    ASSERT_NE(s.Undo(), nullptr);
    s.Loading = true;
    EXPECT_EQ(s.Redo(), nullptr);
    EXPECT_EQ(Painted(s), Cells{});
}

TEST(Document, UndoInsideADragEndsTheDragFirst) {
    EditorSession s = Loaded();
    BrushTool brush;
    // The brush is never released, so the stroke is still open when Undo is called. Undo closes it
    // as one step and takes back both cells, x 11 being column 0 and x 33 column 1. Redo then
    // returns the two together.
    brush.Drag(s, PaintPoint{11, 11});
    brush.Drag(s, PaintPoint{33, 11});
    ASSERT_NE(s.Undo(), nullptr);
    EXPECT_EQ(Painted(s), Cells{});
    ASSERT_NE(s.Redo(), nullptr);
    EXPECT_EQ(Painted(s), (Cells{"0,0=1", "1,0=1"}));
}

TEST(Document, ModifiedFollowsTheSavedPointThroughUndoRedoAndSave) {
    EditorSession s = Loaded();
    EXPECT_FALSE(s.Modified()) << "just loaded";
    Click(s, 0, 0);
    EXPECT_TRUE(s.Modified()) << "edited";
    s.Undo();
    EXPECT_FALSE(s.Modified()) << "undone back to the loaded cells";
    s.Redo();
    EXPECT_TRUE(s.Modified()) << "redone";
    // Saving moves the saved point to the current step and leaves the steps in place, so undoing
    // from here now counts as a change.
    s.MarkSaved();
    EXPECT_FALSE(s.Modified()) << "saved";
    EXPECT_TRUE(s.History.CanUndo()) << "Save keeps the history";
    s.Undo();
    EXPECT_TRUE(s.Modified()) << "undone past the save";
    s.Redo();
    EXPECT_FALSE(s.Modified()) << "back at the saved step";

    // A new edit after an undo past the save drops the saved step: no undo
    // or redo reaches it again.
    s.Undo();
    // The history is again one step long, just as it was at the save, but it is a different step.
    // Comparing the number of steps alone would wrongly report the cells as saved.
    Click(s, 1, 1);
    EXPECT_TRUE(s.Modified()) << "a new edit past the saved step";
    EXPECT_FALSE(s.History.CanRedo());
    s.Undo();
    EXPECT_TRUE(s.Modified()) << "the saved cells are out of reach";
}

TEST(Document, ADragInProgressCountsAsModifiedOnlyWhenItChangedACell) {
    EditorSession s = Loaded();
    BrushTool brush;
    // Painting neutral on a neutral cell opens a drag without changing anything. The second move
    // is in the same cell with another side, so the brush must paint it again and not skip it as
    // already visited.
    s.CurrentSide = kNeutral;
    brush.Drag(s, PaintPoint{11, 11});
    EXPECT_FALSE(s.Modified());
    s.CurrentSide = kGerman;
    brush.Drag(s, PaintPoint{11, 11});
    EXPECT_TRUE(s.Modified());
}

// What a listener heard, in order: "cells N" or "whole N" for N edits, "state".
struct Recorder : SessionListener {
    std::vector<std::string> heard;
    // Only the number of edits and the redraw flag are kept, which is enough to tell a stroke from
    // a Fill.
    void CellsChanged(const CellEdits& edits, bool wholeView) override {
        heard.push_back((wholeView ? "whole " : "cells ") + std::to_string(edits.size()));
    }
    void StateChanged() override { heard.push_back("state"); }
};

TEST(Document, ListenersHearEveryChangeAndTheStepKeepsWhetherItRedrawsTheWholeView) {
    EditorSession s = Loaded();
    Recorder first, second;
    s.AddListener(first);
    s.AddListener(second);
    FakeUi ui;
    // Returns what was heard since the last call and clears both recorders, so each expectation
    // below covers only the action just before it.
    const auto heard = [&] {
        std::vector<std::string> h = first.heard;
        EXPECT_EQ(second.heard, h) << "every listener hears the same";
        first.heard.clear();
        second.heard.clear();
        return h;
    };
    using Heard = std::vector<std::string>;
    Click(s, 0, 0);
    EXPECT_EQ(heard(), (Heard{"cells 1", "state", "state"})) << "painted, then the stroke closed";
    ui.confirmAnswers = {true};
    FillCells(s, ui);
    // Eleven and not twelve, because the click had already made one of the 4 x 3 cells German.
    EXPECT_EQ(heard(), (Heard{"whole 11", "state", "state"}));
    ui.confirmAnswers = {false};
    // A cancelled Fill reports no edits and no state change, but still asks for the whole view to
    // be redrawn.
    FillCells(s, ui);
    EXPECT_EQ(heard(), Heard{"whole 0"}) << "the question covered the view";
    s.Undo();
    EXPECT_EQ(heard(), (Heard{"whole 11", "state"})) << "the Fill's undo redraws the whole view";
    s.Undo();
    // Undo and redo raise one state change where a stroke raises two, since there is no stroke to
    // close. The redraw flag belongs to the step, so undoing the click after the Fill's undo is
    // back to single cells.
    EXPECT_EQ(heard(), (Heard{"cells 1", "state"}));
    s.Redo();
    EXPECT_EQ(heard(), (Heard{"cells 1", "state"}));
    s.MarkSaved();
    s.SetSymmetry(Symmetry::Rotate180);
    EXPECT_EQ(heard(), (Heard{"state", "state"}));
    EXPECT_EQ(s.SymmetryInForce(), Symmetry::Rotate180);
    // These three calls raise one state change between them. Naming an unknown tool returns false.
    s.AddTool(std::make_unique<BrushTool>());
    EXPECT_TRUE(s.SetTool("brush"));
    EXPECT_FALSE(s.SetTool("no such tool"));
    EXPECT_EQ(heard(), Heard{"state"});
    s.RemoveListener(first);
    // The Fill is still undone here, so {1, 1} is neutral and the click really changes it. The
    // remaining listener hears the usual three messages of a click, and the removed one hears
    // none.
    Click(s, 1, 1);
    EXPECT_TRUE(first.heard.empty());
    EXPECT_EQ(second.heard.size(), 3u);
}

}  // namespace
}  // namespace veldra
