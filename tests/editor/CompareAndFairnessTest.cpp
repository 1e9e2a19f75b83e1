// Comparing with another battle, the unfair cells of a symmetry and zones
// from the edges, on the real window: the Edit and View menus' items and
// keys, the status bar's texts, the rings drawn over the view (checked in
// the grabbed view's pixels), and the comparison and the rings following
// edits, undo and zoom.
#include "EditorFixture.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "editor/Data_.h"
#include "editor/compare/CompareWithBattle.h"
#include "editor/compare/DeployFromEdgesCommand.h"
#include "editor/compare/OutlineLayer.h"
#include "editor/compare/UnfairCellsView.h"
#include "editor/window/StatusLine.h"
#include "view/CellOutlines.h"

namespace veldra::testing {
namespace {

// Delivers a button-free move straight to the widget. sendEvent is synchronous, so the widget's
// handlers have run when this returns and a caller can check texts at once. The point is in the
// widget's own pixels, so callers at another zoom scale it first.
void Move(QWidget* view, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// The window comes from the base fixture and the three features are put on it by StartComparing,
// not by a SetUp, so each test can choose its battle. A test that never calls it, such as the one
// of the difference walk, leaves the three pointers null.
class CompareTest : public EditorTest {
protected:
    // A window with battle loaded and the three features on it.
    TfrmMapEdit& StartComparing(const std::string& battle = "Steppe Assault") {
        // The battle comes first because the features are built on *window, which has to exist by
        // then.
        StartLoaded(battle);
        compare = std::make_unique<CompareWithBattle>(*window, ui);
        unfair = std::make_unique<UnfairCellsView>(*window);
        edges = std::make_unique<DeployFromEdgesCommand>(*window, ui);
        return *window;
    }
    // The features were given the window by reference, so they go before the base takes its own
    // things down. Left to the fixture's destructor they would outlive that step. Resetting a null
    // pointer does nothing, so this also holds for tests without a window.
    void TearDown() override {
        edges.reset();
        unfair.reset();
        compare.reset();
        EditorTest::TearDown();
    }

    // A copy of a sample battle with some cells set otherwise, beside the others.
    std::string BattleWith(const std::string& from, const std::string& name,
                           const std::vector<std::pair<GridCell, std::uint8_t>>& cells) {
        // Each cell is one byte at the deployment offset plus its entry number. The at() throws on
        // a cell beyond the file's end instead of writing past the buffer. The name is appended to
        // the folder as it stands, and must not be that of a sample a test still needs.
        std::vector<std::uint8_t> bytes = ReadBytes(Battle(from).path);
        for (const auto& [cell, value] : cells)
            bytes.at(static_cast<std::size_t>(sample::kDeploymentOffset + EntryOf(cell))) = value;
        std::string path = game.battlesDir + name;
        WriteBytes(path, bytes);
        return path;
    }
    // Compare With Battle... with its dialog answered by path.
    void CompareWith(const std::string& path) {
        // The answer has to be queued before the trigger, which asks for it while it runs.
        // Triggering with nothing queued acts as a cancelled dialog, which a later test relies on.
        ui.fileAnswers.push_back(path);
        compare->CompareWith->trigger();
    }
    // Keys reach the menu shortcuts through the active window, hence the wait. The ASSERT leaves
    // just this helper when activation fails: the calling test is marked failed but runs on.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, modifiers);
    }
    // The pixel of the view at (x, y) in view pixels at the zoom in force.
    QRgb ViewPixel(const QImage& view, int x, int y) const {
        // Coordinates are those of zoom 1 and the pixel read is the top left one of its enlarged
        // block: x = 44 at zoom 2 reads column 88. Alpha is forced to opaque so the result
        // compares equal to opaque colours whatever the grabbed image keeps there; expected values
        // need the same treatment.
        const int zoom = window->Zoom();
        return view.pixel(x * zoom, y * zoom) | 0xff000000u;
    }
    // Whether cell shows a ring of style: all four sides, at their middles.
    ::testing::AssertionResult Ringed(const QImage& view, GridCell cell, const OutlineStyle& style) const {
        // The rectangle is in zoom 1 pixels, which ViewPixel scales. QRect's right() and bottom()
        // are the last pixels inside it, so all four points lie on the ring itself.
        const QRect ring = CellOutlineRect(cell, style);
        const QPoint sides[] = {{ring.center().x(), ring.top()},
                                {ring.center().x(), ring.bottom()},
                                {ring.left(), ring.center().y()},
                                {ring.right(), ring.center().y()}};
        // One side of another colour is enough to fail. An EXPECT_FALSE on this therefore proves
        // that the ring is not complete, not that no part of it is drawn.
        for (const QPoint& at : sides)
            if (ViewPixel(view, at.x(), at.y()) != style.colour)
                return ::testing::AssertionFailure()
                       << "(" << cell.column << ", " << cell.row << ") at " << at.x() << ", " << at.y() << " is "
                       << std::hex << ViewPixel(view, at.x(), at.y());
        return ::testing::AssertionSuccess();
    }
    // Entries are texts, not numbers: "1" is German, "0" Russian and "2" neutral. An entry beyond
    // the cells throws.
    std::string Value(GridCell cell) const {
        return window->Session.DeployCells.at(static_cast<std::size_t>(EntryOf(cell)));
    }
    // A hidden note gives a null string, which Qt holds equal to "", so a check against "" passes
    // for a hidden note as well as for an empty one.
    QString Shown(const TStatusNote* note) const { return note->isVisible() ? note->Note() : QString(); }

    std::unique_ptr<CompareWithBattle> compare;
    std::unique_ptr<UnfairCellsView> unfair;
    std::unique_ptr<DeployFromEdgesCommand> edges;
};

// In "Steppe Assault": German (2, 3) Russian there, neutral (10, 10) German
// there, Russian (20, 5) the other value 7 there; in reading order (2, 3),
// (20, 5), (10, 10).
const std::vector<std::pair<GridCell, std::uint8_t>> kOtherCells = {
    {{2, 3}, kRussian}, {{10, 10}, kGerman}, {{20, 5}, 7}};

TEST_F(CompareTest, EveryDifferingCellIsRingedAndCountedAtEveryZoomUntilCompareOff) {
    TfrmMapEdit& w = StartComparing();
    EXPECT_FALSE(compare->CompareOff->isEnabled());
    EXPECT_FALSE(compare->NextDifference->isEnabled());
    CompareWith(BattleWith("Steppe Assault", "Other.btl", kOtherCells));
    // Asserted, not expected, because the next line indexes the second dialog.
    ASSERT_EQ(ui.dialogs.size(), 2u) << "Load's, then its own";
    EXPECT_EQ(ui.dialogs[1].dialog, FileDialog::Compare);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_TRUE(compare->Comparing());
    // Reading order goes row by row, so row 5 comes before row 10 although the list of changed
    // cells has them the other way round.
    EXPECT_EQ(compare->Shown(), (std::vector<GridCell>{{2, 3}, {20, 5}, {10, 10}}));
    EXPECT_EQ(Shown(compare->Status), "3 cells differ");
    EXPECT_TRUE(compare->Status->toolTip().endsWith("Other.btl"));
    EXPECT_TRUE(compare->CompareOff->isEnabled());
    EXPECT_FALSE(w.Session.Modified()) << "comparing changes nothing";

    // The comparison was started before the zoom changes, so this also checks that rings already
    // shown are drawn anew at the new scale.
    for (const int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        w.SetZoom(zoom);
        const QImage view = Grab();
        for (const auto& [cell, value] : kOtherCells) EXPECT_TRUE(Ringed(view, cell, kDifferenceOutline));
        // The right-hand neighbour of a ringed cell is the same in both battles, so it must not
        // have a whole ring of its own.
        EXPECT_FALSE(Ringed(view, {3, 3}, kDifferenceOutline));
        // The ring leaves the grid lines and the marker square as they were.
        EXPECT_EQ(ViewPixel(view, 2 * 22, 3 * 22 + 11), ExpectedPixel(2 * 22, 3 * 22 + 11) | 0xff000000u);
        // Cells are 22 pixels apart: for (2, 3) the line above reads x = 44, on the cell's left
        // grid line, and this one x = 51, both at y = 77, halfway down the cell.
        EXPECT_EQ(ViewPixel(view, 2 * 22 + 7, 3 * 22 + 11), ExpectedPixel(2 * 22 + 7, 3 * 22 + 11) | 0xff000000u);
    }

    compare->CompareOff->trigger();
    EXPECT_FALSE(compare->Comparing());
    EXPECT_EQ(Shown(compare->Status), "");
    EXPECT_FALSE(compare->CompareOff->isEnabled());
    // The loop left the zoom at 2; the whole view is compared at zoom 1.
    w.SetZoom(1);
    EXPECT_TRUE(ViewIsExact()) << "the rings gone";
}

// No differences is a state apart from no comparison: Comparing() stays true and the note is shown
// with its own wording, while F8 finds no cell to make current.
TEST_F(CompareTest, ABattleComparedWithItselfShowsNoDifferenceAndF8StaysPut) {
    StartComparing();
    CompareWith(Battle("Steppe Assault").path);
    ASSERT_TRUE(compare->Comparing());
    EXPECT_EQ(Shown(compare->Status), "No cells differ");
    Key(Qt::Key_F8);
    EXPECT_EQ(compare->Current(), std::nullopt);
    EXPECT_TRUE(ViewIsExact()) << "no ring";
}

TEST_F(CompareTest, ThePointerOverADifferingCellNamesBothValues) {
    TfrmMapEdit& w = StartComparing();
    CompareWith(BattleWith("Steppe Assault", "Other.btl", kOtherCells));
    struct Case {
        GridCell cell;
        QString text;
    };
    // The last case is a cell equal in both battles, where the note falls back to the count. It
    // comes last so that the text of a differing cell has to be replaced.
    const Case cases[] = {
        {{2, 3}, "German here, Russian there"},
        {{10, 10}, "neutral here, German there"},
        {{20, 5}, "Russian here, value 7 there"},
        {{3, 3}, "3 cells differ"},
    };
    for (const int zoom : {1, 3}) {
        w.SetZoom(zoom);
        for (const Case& c : cases) {
            Move(w.PaintBox, CellCentre(c.cell.column, c.cell.row) * zoom);
            EXPECT_EQ(Shown(compare->Status), c.text) << zoom;
        }
    }
    QEvent leave(QEvent::Leave);
    // The pointer is put on a differing cell first, so that the leave has a cell text to clear.
    // The loop ended at zoom 3, hence the factor.
    Move(w.PaintBox, CellCentre(2, 3) * 3);
    QApplication::sendEvent(w.PaintBox, &leave);
    EXPECT_EQ(Shown(compare->Status), "3 cells differ") << "nothing under the pointer";
}

TEST_F(CompareTest, TheComparisonFollowsPaintingAndUndo) {
    TfrmMapEdit& w = StartComparing();
    CompareWith(BattleWith("Steppe Assault", "Other.btl", kOtherCells));
    // German on (10, 10) makes it as there; on (11, 10) a new difference.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(10, 10));
    EXPECT_EQ(compare->Shown(), (std::vector<GridCell>{{2, 3}, {20, 5}}));
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(11, 10));
    EXPECT_EQ(compare->Shown(), (std::vector<GridCell>{{2, 3}, {20, 5}, {11, 10}}));
    QImage view = Grab();
    EXPECT_FALSE(Ringed(view, {10, 10}, kDifferenceOutline));
    EXPECT_TRUE(Ringed(view, {11, 10}, kDifferenceOutline));
    Move(w.PaintBox, CellCentre(11, 10));
    EXPECT_EQ(Shown(compare->Status), "German here, neutral there");

    // Each click was a step of its own, so two undos are needed: the first takes back (11, 10),
    // the second (10, 10).
    w.MenuUndo->trigger();
    w.MenuUndo->trigger();
    EXPECT_EQ(compare->Shown(), (std::vector<GridCell>{{2, 3}, {20, 5}, {10, 10}}));
    // The pointer still rests on (11, 10), which no longer differs, so the note is back to the
    // count without another move.
    EXPECT_EQ(Shown(compare->Status), "3 cells differ");
    view = Grab();
    EXPECT_TRUE(Ringed(view, {10, 10}, kDifferenceOutline));
    EXPECT_FALSE(Ringed(view, {11, 10}, kDifferenceOutline));
}

TEST_F(CompareTest, F8AndShiftF8TakeThePointersCellToTheNextAndPreviousDifference) {
    TfrmMapEdit& w = StartComparing();
    CompareWith(BattleWith("Steppe Assault", "Other.btl", kOtherCells));
    // Reading order, round the grid's end; from the pointer's cell when it is over the map.
    struct Step {
        // Without a pointer the step goes on from the cell the one before reached, so the order of
        // the rows below matters.
        std::optional<GridCell> pointer;  // moved there first
        Qt::KeyboardModifiers keys;
        GridCell to;
        // The window counts cells from 1, so (2, 3) reads "Cell 3, 4".
        QString cellText;  // the window's own cell text
    };
    // The first four go forward and wrap from (10, 10) to (2, 3); the next two go back over the
    // same end. (15, 7) is no difference itself: it lies after (20, 5) and before (10, 10) in
    // reading order, so the keys lead to one or the other. Back from (0, 0) wraps to the last.
    const Step steps[] = {
        {std::nullopt, {}, {2, 3}, "Cell 3, 4: German"},
        {std::nullopt, {}, {20, 5}, "Cell 21, 6: Russian"},
        {std::nullopt, {}, {10, 10}, "Cell 11, 11: neutral"},
        {std::nullopt, {}, {2, 3}, "Cell 3, 4: German"},
        {std::nullopt, Qt::ShiftModifier, {10, 10}, "Cell 11, 11: neutral"},
        {std::nullopt, Qt::ShiftModifier, {20, 5}, "Cell 21, 6: Russian"},
        {GridCell{15, 7}, {}, {10, 10}, "Cell 11, 11: neutral"},
        {GridCell{15, 7}, Qt::ShiftModifier, {20, 5}, "Cell 21, 6: Russian"},
        {GridCell{0, 0}, Qt::ShiftModifier, {10, 10}, "Cell 11, 11: neutral"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cellText.toStdString());
        if (s.pointer) Move(w.PaintBox, CellCentre(s.pointer->column, s.pointer->row));
        Key(Qt::Key_F8, s.keys);
        // Asserted because each following step starts from this cell; going on after a miss would
        // report failures that merely follow from it.
        ASSERT_EQ(compare->Current(), s.to);
        w.Status->Flush();
        EXPECT_EQ(w.Status->Cell->text(), s.cellText);
        // Its value here, as the window's text names it, then there.
        EXPECT_TRUE(Shown(compare->Status).startsWith(s.cellText.section(": ", 1) + " here, "));
        const QImage view = Grab();
        EXPECT_TRUE(Ringed(view, s.to, kCurrentDifferenceOutline));
        // The current cell has a ring style of its own, and the rest must keep the ordinary one,
        // so a ring left behind by the former step would show here.
        for (const GridCell other : compare->Shown())
            if (other != s.to) {
                EXPECT_TRUE(Ringed(view, other, kDifferenceOutline));
            }
    }
    // Painting the cell as there ends its difference, and its ring of its own.
    w.ToolButton1->click();
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(10, 10));
    EXPECT_EQ(compare->Current(), std::nullopt);
    EXPECT_FALSE(Ringed(Grab(), {10, 10}, kCurrentDifferenceOutline));
}

TEST_F(CompareTest, StepsOfTheDifferenceWalk) {
    const std::vector<GridCell> cells = {{4, 0}, {1, 2}, {9, 2}};
    struct Case {
        std::optional<GridCell> from;
        int step;
        std::optional<GridCell> to;
    };
    // A start that is not in the list counts by its place in reading order: (5, 1) lies after (4,
    // 0) and before (1, 2), though its column is larger than that of (1, 2). (0, 3) is past the
    // last cell, so a step back gives (9, 2).
    const Case cases[] = {
        {std::nullopt, 1, GridCell{4, 0}},    {std::nullopt, -1, GridCell{9, 2}},
        {GridCell{4, 0}, 1, GridCell{1, 2}},  {GridCell{9, 2}, 1, GridCell{4, 0}},
        {GridCell{4, 0}, -1, GridCell{9, 2}}, {GridCell{5, 1}, 1, GridCell{1, 2}},
        {GridCell{5, 1}, -1, GridCell{4, 0}}, {GridCell{0, 3}, -1, GridCell{9, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(StepThroughCells(cells, c.from, c.step), c.to);
    // With no cells there is nowhere to go, whatever the start.
    EXPECT_EQ(StepThroughCells({}, GridCell{1, 1}, 1), std::nullopt);
    EXPECT_EQ(StepThroughCells({{3, 3}}, GridCell{3, 3}, 1), (GridCell{3, 3})) << "one difference: itself";
}

TEST_F(CompareTest, OtherExtentsAreComparedWholeAndAnUnreadableBattleChangesNothing) {
    TfrmMapEdit& w = StartComparing("Village Raid");  // 10 x 8
    CompareWith(Battle("Steppe Assault").path);
    ASSERT_TRUE(compare->Comparing());
    const auto& all = compare->Differences();
    const auto& shown = compare->Shown();
    ASSERT_FALSE(shown.empty());
    for (const GridCell cell : shown) EXPECT_TRUE(w.Session.Extent().Contains(cell));
    // Either coordinate beyond 10 x 8 puts a cell outside: (12, 3) counts by its column, (3, 12)
    // by its row.
    const std::size_t outside = static_cast<std::size_t>(std::count_if(
        all.begin(), all.end(), [](const CellDifference& d) { return d.column >= 10 || d.row >= 8; }));
    ASSERT_GT(outside, 0u) << "the cells beyond the small map differ too";
    // The shown cells and those outside together make up all differences, so none is lost or
    // counted twice.
    EXPECT_EQ(shown.size() + outside, all.size());
    EXPECT_EQ(Shown(compare->Status),
              QString("%1 cells differ \u00b7 %2 outside the map").arg(all.size()).arg(outside));
    // In this narrow window the note has a line of its own, whole, and the
    // window's own texts keep theirs.
    QCoreApplication::sendPostedEvents();
    // Sending the posted events lets pending layout work finish before positions and texts are
    // read. ShownText equal to text means the note was not shortened.
    EXPECT_EQ(compare->Status->ShownText(), compare->Status->text());
    // The note is mapped into the parent of Counts, since the two y values can be compared only in
    // one coordinate system.
    EXPECT_GT(compare->Status->mapTo(w.Status->Counts->parentWidget(), QPoint()).y(), w.Status->Counts->y());
    EXPECT_EQ(w.Status->Battle->ShownText(), w.Status->Battle->text());

    // A file too short to be a battle: told, and the comparison stays.
    const std::string broken = game.battlesDir + "Broken.btl";
    WriteBytes(broken, std::vector<std::uint8_t>(100, 2));
    CompareWith(broken);
    EXPECT_FALSE(ui.messages.empty());
    EXPECT_EQ(compare->Differences().size(), all.size());
    EXPECT_TRUE(Shown(compare->Status).endsWith("outside the map"));
    // A cancelled dialog changes nothing either.
    compare->CompareWith->trigger();
    // No answer was queued for the trigger above, which stands for a cancelled dialog.
    EXPECT_TRUE(compare->Comparing());

    // Another battle loaded is compared in its turn, within its own extent.
    Load(Battle("Steppe Assault").path);
    // The comparison still holds "Steppe Assault" as the other battle, because the broken file was
    // refused. Loading that same battle here therefore leaves no difference, inside the extent or
    // outside.
    ASSERT_EQ(w.Session.GridColumns, 25);
    EXPECT_EQ(Shown(compare->Status), "No cells differ");
    EXPECT_TRUE(compare->Shown().empty());
}

TEST(CompareDialog, ReadsABattleUnderATitleOfItsOwn) {
    TData data;
    // Both ways of asking must lead to the same dialog object, so the addresses are compared.
    EXPECT_EQ(&data.Dialog(FileDialog::Compare), &data.Compare());
    EXPECT_EQ(data.Compare().windowTitle(), "Compare With Battle");
    EXPECT_EQ(data.Compare().fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(data.Compare().nameFilters(), data.Open().nameFilters());
    EXPECT_FALSE(data.Compare().NoReadOnly) << "it only reads";
}

TEST_F(CompareTest, UnfairCellsFollowTheSymmetryAndEdits) {
    TfrmMapEdit& w = StartComparing();
    // German on columns 0 to 3, Russian on 21 to 24: fair by either mirror
    // that swaps the sides, unfair top to bottom, where German faces German.
    std::vector<std::pair<GridCell, std::uint8_t>> cells;
    // All 625 cells are written, so nothing of the sample's own deployment is left to disturb the
    // counts.
    for (int c = 0; c < 25; ++c)
        for (int r = 0; r < 25; ++r)
            cells.push_back({{c, r}, static_cast<std::uint8_t>(c < 4 ? kGerman : c > 20 ? kRussian : kNeutral)});
    Load(BattleWith("Steppe Assault", "Bands.btl", cells));
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_FALSE(unfair->ShowUnfairCells->isEnabled()) << "no symmetry chosen";
    w.SetSymmetry(Symmetry::MirrorLeftRight);
    ASSERT_TRUE(unfair->ShowUnfairCells->isEnabled());
    unfair->ShowUnfairCells->trigger();
    ASSERT_TRUE(unfair->ShowUnfairCells->isChecked());

    struct Case {
        Symmetry symmetry;
        QString text;
        std::size_t count;
    };
    // Left to right, column c faces 24 - c, so German 0 to 3 meet Russian 24 to 21. Top to bottom,
    // each cell faces its own column: 4 German and 4 Russian columns of 25 rows make 200 unfair
    // cells, the middle row included, while neutral facing neutral is fair.
    const Case cases[] = {
        {Symmetry::MirrorLeftRight, "fair", 0},
        {Symmetry::Rotate180, "fair", 0},
        {Symmetry::MirrorTopBottom, "200 cells unfair", 200},
    };
    for (const Case& c : cases) {
        w.SetSymmetry(c.symmetry);
        EXPECT_EQ(Shown(unfair->Status), c.text);
        EXPECT_EQ(unfair->Unfair().size(), c.count);
    }
    EXPECT_TRUE(Ringed(Grab(), {0, 0}, kUnfairOutline));
    EXPECT_TRUE(Ringed(Grab(), {24, 24}, kUnfairOutline));
    EXPECT_FALSE(Ringed(Grab(), {12, 12}, kUnfairOutline));

    // An edit without symmetry breaks a pair; undo mends it. The middle
    // column is its own counterpart: fair only while neutral.
    w.SetSymmetry(Symmetry::None);
    EXPECT_EQ(Shown(unfair->Status), "") << "no symmetry, nothing to judge";
    EXPECT_TRUE(unfair->Unfair().empty());
    // Painting happens with the symmetry off, so each click changes one cell and not its
    // counterpart too.
    w.ToolButton1->click();
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 2));
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(12, 9));
    w.SetSymmetry(Symmetry::MirrorLeftRight);
    // German on (5, 2) faces neutral on (19, 2), which makes both unfair; (12, 9) faces itself and
    // adds one.
    EXPECT_EQ(Shown(unfair->Status), "3 cells unfair");
    const QImage view = Grab();
    for (const GridCell cell : {GridCell{5, 2}, GridCell{19, 2}, GridCell{12, 9}})
        EXPECT_TRUE(Ringed(view, cell, kUnfairOutline));
    EXPECT_FALSE(Ringed(view, {0, 0}, kUnfairOutline));
    // Undo goes backwards, so (12, 9) is mended first and the pair in row 2 is left, then the
    // pair.
    w.MenuUndo->trigger();
    EXPECT_EQ(unfair->Unfair().size(), 2u);
    w.MenuUndo->trigger();
    EXPECT_EQ(Shown(unfair->Status), "fair");

    // The item is checkable, so a second trigger turns the rings off while the symmetry stays
    // chosen.
    unfair->ShowUnfairCells->trigger();
    EXPECT_EQ(Shown(unfair->Status), "");
    EXPECT_TRUE(ViewIsExact()) << "the rings gone";
}

TEST_F(CompareTest, BothRingsShowOnOneCell) {
    TfrmMapEdit& w = StartComparing();
    // Row 0: German to column 7, Russian from 18: (7, 0) faces a neutral (17, 0).
    CompareWith(BattleWith("Steppe Assault", "Other.btl", {{{7, 0}, kNeutral}}));
    // Column 7 faces 24 - 7 = 17, so both cells are unfair, but just (7, 0) was changed in the
    // other battle. Both styles must be found whole on (7, 0), so neither ring may cover the
    // middles of the other's sides.
    w.SetSymmetry(Symmetry::MirrorLeftRight);
    unfair->ShowUnfairCells->trigger();
    const QImage view = Grab();
    EXPECT_TRUE(Ringed(view, {7, 0}, kUnfairOutline));
    EXPECT_TRUE(Ringed(view, {7, 0}, kDifferenceOutline));
    EXPECT_TRUE(Ringed(view, {17, 0}, kUnfairOutline));
    EXPECT_FALSE(Ringed(view, {17, 0}, kDifferenceOutline));
}

// Deploy From Edges on "Village Raid" (10 x 8), its dialog answered on screen.
struct EdgeCase {
    // Becomes the test's name through the generator at the end of the list, so it must be unique
    // and made of letters and digits.
    const char* name;
    // An empty optional means that the side has no band.
    std::optional<EdgeBand> german, russian;
    // Cells and what they hold after; an empty overlap for bands that fit.
    std::vector<std::pair<GridCell, const char*>> expected;
    // The exact message for bands that overlap, or null for bands that fit. It decides which half
    // of the test runs; the expected cells are not looked at in a refused case.
    const char* refusal;
};

class DeployFromEdgesTest : public CompareTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DeployFromEdgesTest, TheDialogsBandsAreWrittenAsOneStepOrRefused) {
    const EdgeCase& c = GetParam();
    TfrmMapEdit& w = StartComparing("Village Raid");
    ASSERT_TRUE(edges->Command->isEnabled());
    // Outside the extent, a value painting never leaves, to see it kept.
    w.Session.DeployCells[static_cast<std::size_t>(EntryOf({12, 3}))] = "9";
    // Taken after the direct write above, which goes round the history. The "9" is thus part of
    // the state that undo or a refusal must give back, and there is no step to undo yet.
    const DeployCells before = w.Session.DeployCells;
    // The trigger returns with the dialog still open, which lets the test fill it in and press its
    // buttons.
    edges->Command->trigger();
    EdgeZonesDialog* dialog = edges->Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->SetBand(dialog->German, c.german);
    dialog->SetBand(dialog->Russian, c.russian);
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    // A refusal must leave no trace: cells as before, no undo step, and the dialog open with the
    // user's bands. Cancel then closes it, as nothing else in this case would.
    if (c.refusal) {
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.refusal});
        EXPECT_EQ(w.Session.DeployCells, before);
        EXPECT_FALSE(w.Session.History.CanUndo());
        EXPECT_TRUE(dialog->isVisible()) << "open to be mended";
        dialog->Buttons->button(QDialogButtonBox::Cancel)->click();
        return;
    }
    EXPECT_TRUE(ui.messages.empty());
    // The closed dialog is deleted later, by a posted event. Sending the deferred deletes here
    // carries that out at once, and Dialog() must then give null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(edges->Dialog(), nullptr) << "closed";
    for (const auto& [cell, value] : c.expected) EXPECT_EQ(Value(cell), value) << cell.column << ", " << cell.row;
    EXPECT_EQ(Value({12, 3}), "9") << "outside the extent";
    EXPECT_EQ(w.MenuUndo->text(), "&Undo Deploy From Edges");
    w.MenuUndo->trigger();
    EXPECT_EQ(w.Session.DeployCells, before) << "one step";
    EXPECT_FALSE(w.Session.History.CanUndo());
}

// On the 10 x 8 map, West 4 takes columns 0 to 3 and East 3 columns 7 to 9, so 4 to 6 turn
// neutral; the cells checked lie on both sides of each border. In the last case West 6 ends at
// column 5 and East 5 begins there. The first shared cell is (5, 0), which the message, counting
// from 1, calls 6, 1.
INSTANTIATE_TEST_SUITE_P(
    Bands, DeployFromEdgesTest,
    ::testing::Values(
        EdgeCase{"WestAndEast",
                 EdgeBand{MapEdge::West, 4},
                 EdgeBand{MapEdge::East, 3},
                 {{{3, 0}, "1"}, {{3, 7}, "1"}, {{4, 0}, "2"}, {{6, 3}, "2"}, {{7, 3}, "0"}, {{9, 7}, "0"}},
                 nullptr},
        EdgeCase{"NorthAndSouth",
                 EdgeBand{MapEdge::North, 2},
                 EdgeBand{MapEdge::South, 3},
                 {{{9, 1}, "1"}, {{0, 2}, "2"}, {{0, 4}, "2"}, {{0, 5}, "0"}, {{9, 7}, "0"}},
                 nullptr},
        // A band as deep as the map: the whole map the one side's.
        EdgeCase{"OneSideOnly",
                 std::nullopt,
                 EdgeBand{MapEdge::South, 8},
                 {{{0, 0}, "0"}, {{9, 7}, "0"}, {{5, 4}, "0"}},
                 nullptr},
        EdgeCase{"NoBandsAllNeutral", std::nullopt, std::nullopt, {{{0, 0}, "2"}, {{9, 7}, "2"}}, nullptr},
        EdgeCase{"Crossing",
                 EdgeBand{MapEdge::West, 2},
                 EdgeBand{MapEdge::North, 1},
                 {},
                 "The German and Russian bands overlap at cell 1, 1"},
        EdgeCase{"TooDeep",
                 EdgeBand{MapEdge::West, 6},
                 EdgeBand{MapEdge::East, 5},
                 {},
                 "The German and Russian bands overlap at cell 6, 1"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_F(CompareTest, TheDepthIsHeldWithinTheExtentAcrossItsEdge) {
    StartComparing("Village Raid");  // 10 x 8
    edges->Command->trigger();
    EdgeZonesDialog* dialog = edges->Dialog();
    ASSERT_NE(dialog, nullptr);
    // The cast relies on the box listing the edges in the order of MapEdge's values. From West the
    // depth runs across the 10 columns, from South up the 8 rows, so the maximum has to change
    // with the edge.
    dialog->German.edge->setCurrentIndex(static_cast<int>(MapEdge::West));
    EXPECT_EQ(dialog->German.depth->maximum(), 10);
    dialog->German.edge->setCurrentIndex(static_cast<int>(MapEdge::South));
    EXPECT_EQ(dialog->German.depth->maximum(), 8);
    dialog->German.on->setChecked(false);
    EXPECT_FALSE(dialog->German.depth->isEnabled());
    // With its box unchecked a side yields no band at all, whatever edge and depth are still set
    // in it.
    EXPECT_EQ(EdgeZonesDialog::Band(dialog->German), std::nullopt);
    dialog->Buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(window->Session.History.CanUndo());
}

}  // namespace
}  // namespace veldra::testing
