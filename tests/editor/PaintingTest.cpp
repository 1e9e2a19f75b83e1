// Mouse painting, side selection and Fill on a loaded battle, checked in the
// session and pixel by pixel in the grabbed view.
#include "EditorFixture.h"

#include <QToolButton>

namespace veldra::testing {
namespace {

// Drives the editor with synthetic mouse events and checks the effect both in the session's stored
// cells and in the pixels of the grabbed view. A test loads a battle through StartLoaded, usually
// picks a side with a tool button, then clicks or drags at points of the paint box. The side in
// force when the event arrives matters, so selection has to come before the paint gesture. Cells
// are stored column by column, 25 rows to a column, even when the battle's own grid is smaller.
// Dialog answers are queued in the fixture's ui before the click that needs them.
class PaintingTest : public EditorTest {
protected:
    void SelectSide(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Pixels that differ between two grabs, as one bounding rectangle.
QRect Changed(const QImage& before, const QImage& after) {
    // Starts as a null rectangle, and uniting a null rectangle with another gives the other, so
    // equal images return null. Differences at (5, 5) and (15, 15) alone would give an 11 x 11
    // rectangle. Both images must have the same size, as only the first one's bounds are used.
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
}

TEST_F(PaintingTest, ClickPaintsOneMarkerSquareUnlessTheCellHoldsTheSide) {
    TfrmMapEdit& w = StartLoaded();
    struct Case {
        QToolButton* side;
        int column, row;
        const char* before;
        const char* after;
    };
    // The cells are all different, so an earlier case cannot disturb the starting value a later
    // one asserts.
    const Case cases[] = {
        {w.ToolButton2, 0, 0, "1", "0"},   // Russian over a German cell
        {w.ToolButton1, 1, 0, "1", "1"},   // German over German: nothing
        {w.ToolButton3, 1, 1, "1", "2"},   // neutral erases the cross
        {w.ToolButton1, 12, 3, "2", "1"},  // German on a neutral cell
        {w.ToolButton1, 24, 24, "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        SelectSide(c.side);
        ASSERT_EQ(Entry(c.column, c.row), c.before);
        const QImage before = Grab();
        QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(c.column, c.row));
        EXPECT_EQ(Entry(c.column, c.row), c.after);
        EXPECT_FALSE(w.PaintBox->NeedsRedraw()) << "no full repaint while painting";
        const QRect changed = Changed(before, Grab());
        // Cells are 22 pixels apart and the marker square starts 5 pixels in: column 12, row 3
        // gives x 269 to 279 and y 71 to 81.
        const QRect square(c.column * 22 + 5, c.row * 22 + 5, 11, 11);
        // One side is made a std::string so that the texts are compared; two plain char pointers
        // would compare addresses.
        if (std::string(c.before) == c.after)
            EXPECT_TRUE(changed.isNull());
        else
            EXPECT_TRUE(square.contains(changed) && !changed.isNull()) << changed.x() << "," << changed.y();
        EXPECT_TRUE(ViewIsExact());
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PaintingTest, DragPaintsEveryCellItCrossesAndTheClosingClickDoesNothing) {
    TfrmMapEdit& w = StartLoaded();
    SelectSide(w.ToolButton2);
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(1, 2));
    EXPECT_EQ(Entry(1, 2), "1") << "a press alone paints nothing";
    QTest::mouseMove(w.PaintBox, CellCentre(2, 2));
    QTest::mouseMove(w.PaintBox, CellCentre(3, 2));
    // The release also makes a click, which runs the click handler after the drag has painted.
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_EQ(Entry(2, 2), "0");
    EXPECT_EQ(Entry(3, 2), "0");
    // The click that ends the drag acts on the last drag position, whose
    // cell already holds the side: the pressed cell keeps its cross.
    EXPECT_EQ(Entry(1, 2), "1");
    EXPECT_EQ(w.PaintPoint.X, CellCentre(3, 2).x());
    EXPECT_TRUE(ViewIsExact());
}

TEST_F(PaintingTest, DraggingBackAndForthLooksLikeOnePaint) {
    TfrmMapEdit& w = StartLoaded();
    SelectSide(w.ToolButton2);
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 4));
    // A move of one pixel within the pressed cell is enough to paint it, and the grab is taken
    // with the button still down.
    QTest::mouseMove(w.PaintBox, CellCentre(2, 4) + QPoint(1, 0));
    const QImage once = Grab();
    // The offsets alternate between -3 and 3 pixels, so all six moves stay in cell (2, 4). Drawing
    // its marker again must leave the same pixels as drawing it once.
    for (int i = 0; i < 6; ++i) QTest::mouseMove(w.PaintBox, CellCentre(2, 4) + QPoint(i % 2 ? 3 : -3, 2));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 4));
    EXPECT_EQ(Entry(2, 4), "0");
    EXPECT_EQ(Grab(), once);
}

TEST_F(PaintingTest, RightButtonDragsPaintNeutralAndMoveThePaintPoint) {
    TfrmMapEdit& w = StartLoaded();
    SelectSide(w.ToolButton2);
    QTest::mousePress(w.PaintBox, Qt::RightButton, {}, CellCentre(0, 3));
    EXPECT_EQ(w.PaintPoint.X, CellCentre(0, 3).x());
    EXPECT_EQ(w.PaintPoint.Y, CellCentre(0, 3).y());
    QTest::mouseMove(w.PaintBox, CellCentre(1, 3));
    QTest::mouseRelease(w.PaintBox, Qt::RightButton, {}, CellCentre(1, 3));
    EXPECT_EQ(Entry(0, 3), "1") << "a press alone paints nothing, as with the left button";
    EXPECT_EQ(Entry(1, 3), "2") << "neutral, whatever side is in force";
    EXPECT_EQ(w.PaintPoint.X, CellCentre(1, 3).x());
    // The right button paints neutral without changing the chosen side, so the next left click
    // would still paint Russian.
    EXPECT_EQ(w.Side(), kRussian);
    EXPECT_TRUE(ViewIsExact());
}

TEST_F(PaintingTest, CellOfValueSevenShowsNoMarkerAndAnySidePaintsIt) {
    const auto& battle = Battle("Steppe Assault");
    auto bytes = ReadBytes(battle.path);
    // Column 0, row 5 in column order. The file has to be changed before StartLoaded, which reads
    // it.
    bytes[sample::kDeploymentOffset + 0 * 25 + 5] = 7;
    WriteBytes(battle.path, bytes);
    TfrmMapEdit& w = StartLoaded();
    ASSERT_EQ(Entry(0, 5), "7");
    EXPECT_TRUE(ViewIsExact());  // no marker on a 7
    // No side was picked here: the click uses the one in force after loading, German.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(0, 5));
    EXPECT_EQ(Entry(0, 5), "1") << "7 differs from every side";
    EXPECT_TRUE(ViewIsExact());
}

TEST_F(PaintingTest, PointsOutsideTheGridChangeNothingAndRaiseNothing) {
    TfrmMapEdit& w = StartLoaded("Village Raid");  // 10 x 8 cells, view 222 x 178
    ASSERT_EQ(w.PaintBox->size(), QSize(222, 178));
    const auto cells = w.Session.DeployCells;
    const QImage before = Grab();
    // The cells end at x 220 and y 176, two pixels before the view does, so some points lie on
    // that edge and others off the widget. Negative points matter because integer division rounds
    // toward zero: -5 / 22 is 0, which would pass for the first column.
    const QPoint outside[] = {{-5, 10},   {10, -5},  {220, 10}, {10, 176},
                              {221, 177}, {600, 40}, {40, 900}, {-300, -300}};
    for (const QPoint& p : outside) {
        // Puts the last mouse position back inside the grid before each outside drag.
        QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, QPoint(11, 11));
        QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {},
                            QPoint(11, 11));  // a click on a German cell, side German
        // Drags that stay outside the grid (one that leaves it paints its
        // path inside).
        SelectSide(w.ToolButton2);
        QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, p);
        QTest::mouseMove(w.PaintBox, p);
        // Doubling keeps each point outside on the same side: (-5, 10) becomes (-10, 20).
        QTest::mouseMove(w.PaintBox, p * 2);
        QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, p * 2);
        // German again, or the next round's click at (11, 11) would paint that cell Russian.
        SelectSide(w.ToolButton1);
    }
    // Clicks that start outside the grid, inside the view.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, QPoint(221, 177));
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, QPoint(220, 100));
    EXPECT_EQ(w.Session.DeployCells, cells);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Grab(), before);
}

TEST_F(PaintingTest, FillSetsTheGridExtentOnlyAndRepaintsWhateverTheAnswer) {
    TfrmMapEdit& w = StartLoaded("River Crossing");  // 20 x 15
    // A copy, since the session's own cells are about to change.
    const auto before = w.Session.DeployCells;
    SelectSide(w.ToolButton2);

    // Queued first because the question is asked while the click is being handled.
    ui.confirmAnswers.push_back(false);
    QTest::mouseClick(w.ButtonFill, Qt::LeftButton);
    EXPECT_EQ(ui.events.back(), "confirm:Clear current deployment?");
    EXPECT_EQ(w.Session.DeployCells, before);
    EXPECT_TRUE(w.PaintBox->NeedsRedraw()) << "Cancel still repaints";
    EXPECT_TRUE(ViewIsExact());

    ui.confirmAnswers.push_back(true);
    QTest::mouseClick(w.ButtonFill, Qt::LeftButton);
    ASSERT_EQ(before.size(), 625u);
    ASSERT_EQ(w.Session.DeployCells.size(), 625u);
    for (int c = 0; c < 25; ++c)
        for (int r = 0; r < 25; ++r) {
            // With 20 x 15 cells, (19, 14) at index 489 is filled, while (20, 14) at index 514
            // keeps its old value.
            const std::size_t i = static_cast<std::size_t>(c * 25 + r);
            EXPECT_EQ(w.Session.DeployCells[i], c < 20 && r < 15 ? "0" : before[i]) << c << ", " << r;
        }
    EXPECT_TRUE(ViewIsExact());
}

TEST_F(PaintingTest, SideButtonsFormAnExclusiveGroup) {
    TfrmMapEdit& w = StartLoaded();
    // Drawing clears the redraw request left by loading, which would otherwise fail the last
    // check.
    Grab();  // the view is drawn
    struct Case {
        QToolButton* button;
        int side;
    };
    // The last entry presses a button that is already down: it must stay checked rather than
    // toggle off.
    const Case cases[] = {{w.ToolButton2, 0}, {w.ToolButton3, 2}, {w.ToolButton1, 1}, {w.ToolButton1, 1}};
    for (const Case& c : cases) {
        SelectSide(c.button);
        EXPECT_EQ(w.Session.CurrentSide, c.side);
        for (QToolButton* b : {w.ToolButton1, w.ToolButton2, w.ToolButton3})
            EXPECT_EQ(b->isChecked(), b == c.button) << b->objectName().toStdString();
    }
    EXPECT_FALSE(w.PaintBox->NeedsRedraw()) << "choosing a side redraws nothing";
}

}  // namespace
}  // namespace veldra::testing
