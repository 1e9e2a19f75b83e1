// The mouse and the view as users of other editors expect them, on a real
// window: the right button erasing, brush sizes, panning, the grid shown or
// hidden, zoom to fit the screen and what an undo changed.
#include "EditorFixture.h"

#include <QTest>

namespace veldra::testing {
namespace {

class MouseAndViewTest : public EditorTest {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(MouseAndViewTest, TheRightButtonPaintsNeutralWithEachPaintingToolAndOneUndoTakesItBack) {
    // Steppe Assault: German west of column 7.
    struct Case {
        Qt::Key tool;
        std::vector<QPoint> points;  // press, moves, release
        std::vector<std::pair<int, int>> neutral;
    };
    const Case cases[] = {
        {Qt::Key_B, {CellCentre(1, 1), CellCentre(2, 1), CellCentre(3, 1)}, {{2, 1}, {3, 1}}},
        {Qt::Key_B, {CellCentre(5, 5)}, {{5, 5}}},
        {Qt::Key_L, {CellCentre(0, 3), CellCentre(2, 3)}, {{0, 3}, {1, 3}, {2, 3}}},
        {Qt::Key_R, {CellCentre(1, 8), CellCentre(2, 9)}, {{1, 8}, {2, 8}, {1, 9}, {2, 9}}},
    };
    TfrmMapEdit& w = StartLoaded();
    for (const Case& c : cases) {
        Key(c.tool);
        const DeployCells before = w.Session.DeployCells;
        QTest::mousePress(w.PaintBox, Qt::RightButton, {}, c.points.front());
        for (std::size_t i = 1; i < c.points.size(); ++i) QTest::mouseMove(w.PaintBox, c.points[i]);
        if (c.tool == Qt::Key_R) EXPECT_EQ(w.PaintBox->Preview().size(), 1u) << "the outline as with the left";
        QTest::mouseRelease(w.PaintBox, Qt::RightButton, {}, c.points.back());
        for (const auto& [column, row] : c.neutral) EXPECT_EQ(Entry(column, row), "2") << column << ", " << row;
        EXPECT_EQ(Entry(0, 0), "1") << "the rest stays";
        EXPECT_EQ(w.Side(), kGerman) << "the side in force stays";
        EXPECT_TRUE(ViewIsExact());
        ASSERT_NE(w.Session.Undo(), nullptr);
        EXPECT_EQ(w.Session.DeployCells, before) << "one step";
    }
    // The flood fill: the German region west of column 7.
    Key(Qt::Key_F);
    QTest::mouseClick(w.PaintBox, Qt::RightButton, {}, CellCentre(3, 12));
    EXPECT_EQ(Entry(0, 0), "2");
    EXPECT_EQ(Entry(6, 24), "2");
}

TEST_F(MouseAndViewTest, EitherButtonCancelsTheOthersDrag) {
    TfrmMapEdit& w = StartLoaded();
    Key(Qt::Key_R);
    const DeployCells before = w.Session.DeployCells;
    const QImage unmarked = Grab();
    for (const auto& [working, other] : {std::pair{Qt::RightButton, Qt::LeftButton}, std::pair{Qt::LeftButton, Qt::RightButton}}) {
        QTest::mousePress(w.PaintBox, working, {}, CellCentre(1, 1));
        QTest::mouseMove(w.PaintBox, CellCentre(3, 3));
        ASSERT_FALSE(w.PaintBox->Preview().empty());
        QTest::mousePress(w.PaintBox, other, {}, CellCentre(3, 3));
        EXPECT_TRUE(w.PaintBox->Preview().empty());
        EXPECT_EQ(Grab(), unmarked);
        QTest::mouseRelease(w.PaintBox, other, {}, CellCentre(3, 3));
        QTest::mouseMove(w.PaintBox, CellCentre(4, 4));
        QTest::mouseRelease(w.PaintBox, working, {}, CellCentre(4, 4));
        EXPECT_EQ(w.Session.DeployCells, before) << "a cancelled rectangle paints nothing";
        EXPECT_FALSE(w.Session.History.CanUndo());
    }
}

}  // namespace
}  // namespace veldra::testing
