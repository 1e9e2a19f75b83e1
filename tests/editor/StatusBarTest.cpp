// The status bar: the battle and its map, "modified", the cell under the
// pointer and the side counts, kept current; the notices after Save and
// after a failed conversion.
#include "EditorFixture.h"

#include <QStatusBar>

#include "editor/StatusLine.h"

namespace veldra::testing {
namespace {

using StatusBarTest = EditorTest;

void Move(QWidget* view, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// The side counts of the sample battle's cells inside its extent.
SideCounts Expected(const DeployCells& cells, int columns, int rows) {
    SideCounts counts;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const std::string& e = cells[static_cast<std::size_t>(c * 25 + r)];
            (e == "1" ? counts.german : e == "0" ? counts.russian : counts.neutral)++;
        }
    return counts;
}

QString CountsText(const SideCounts& c) {
    return QString("German %1 \u00b7 Russian %2 \u00b7 neutral %3").arg(c.german).arg(c.russian).arg(c.neutral);
}

TEST_F(StatusBarTest, TextsFollowLoadPointerPaintFillAndSave) {
    TfrmMapEdit& w = Start();
    const int clientHeight = w.ClientArea()->height();
    const QRect view = w.PaintBox->geometry();
    EXPECT_EQ(w.Status->Battle->text(), "No battle loaded");
    EXPECT_EQ(w.height(), w.menuBar()->height() + clientHeight + w.StatusBar->height())
        << "the window grows by the bar";

    Load(Battle("Village Raid").path);
    EXPECT_EQ(w.Status->Battle->text(), "Village Raid \u00b7 map Hamlet");
    EXPECT_EQ(w.Status->Modified->text(), "");
    const SideCounts loaded = Expected(w.Session.DeployCells, 10, 8);
    ASSERT_GT(loaded.german, 0);
    ASSERT_GT(loaded.russian, 0);
    EXPECT_EQ(w.Status->Counts->text(), CountsText(loaded));
    EXPECT_EQ(w.PaintBox->geometry().topLeft(), view.topLeft()) << "the view does not move";
    // Every text can be read whole, also in this narrow window (three lines).
    for (const QLabel* label : {w.Status->Battle, w.Status->Counts})
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->objectName().toStdString();
    EXPECT_GT(w.Status->Counts->y(), w.Status->Battle->y());

    // Pointer moves: 1-based column and row with the side; nothing outside.
    struct Point {
        QPoint at;
        QString text;
    };
    const Point points[] = {
        {CellCentre(0, 0), "Cell 1, 1: German"},   {CellCentre(9, 7), "Cell 10, 8: Russian"},
        {CellCentre(5, 0), "Cell 6, 1: neutral"},  {QPoint(10 * 22 + 5, 10), ""},
        {CellCentre(9, 0), "Cell 10, 1: neutral"},
    };
    for (const Point& p : points) {
        Move(w.PaintBox, p.at);
        EXPECT_EQ(w.Status->Cell->text(), p.text) << p.at.x() << ", " << p.at.y();
    }

    // A click paints the cell under the pointer: its text, "modified", the counts.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 0));
    EXPECT_EQ(w.Status->Cell->text(), "Cell 10, 1: German");
    EXPECT_EQ(w.Status->Modified->text(), "modified");
    EXPECT_GE(w.Status->Modified->width(), w.Status->Modified->fontMetrics().horizontalAdvance("modified"));
    SideCounts painted = loaded;
    ++painted.german;
    --painted.neutral;
    EXPECT_EQ(w.Status->Counts->text(), CountsText(painted));

    // A drag keeps them current at each step.
    w.ToolButton2->click();
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 1));
    Move(w.PaintBox, CellCentre(5, 1), Qt::LeftButton);
    EXPECT_EQ(w.Status->Cell->text(), "Cell 6, 2: Russian");
    EXPECT_EQ(w.Status->Counts->text(), CountsText(Expected(w.Session.DeployCells, 10, 8)));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 1));

    w.ToolButton3->click();
    ui.confirmAnswers = {true};
    w.ButtonFillClick();
    EXPECT_EQ(w.Status->Counts->text(), CountsText({0, 0, 80}));
    EXPECT_EQ(w.Status->Modified->text(), "modified");

    const std::string copy = root.file("Copy");
    ui.fileAnswers.push_back(copy);
    w.MenuSaveBMClick();
    EXPECT_EQ(w.StatusBar->currentMessage(), QString("Saved to %1").arg(QString::fromStdString(copy)));
    EXPECT_EQ(w.Status->Modified->text(), "");
    w.MenuUndo->trigger();
    EXPECT_EQ(w.Status->Modified->text(), "modified") << "undone past the save";
}

TEST_F(StatusBarTest, TheBarKeepsItsHeightAndTheWindowFitsItFromTheStart) {
    TfrmMapEdit& w = Start();
    const int bar = w.StatusBar->height();
    const int window = w.height();
    QCoreApplication::processEvents();  // layout requests that were still queued
    EXPECT_EQ(w.StatusBar->height(), bar);
    EXPECT_EQ(w.height(), window);
    Load(Battle("Steppe Assault").path);  // a wide window: two lines as at the start
    EXPECT_EQ(w.StatusBar->height(), bar);
    EXPECT_EQ(w.Status->Counts->y(), w.Status->Cell->y()) << "the counts beside the cell";
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(12, 0));
    ASSERT_EQ(w.Status->Modified->text(), "modified");
    EXPECT_GE(w.Status->Modified->width(), w.Status->Modified->fontMetrics().horizontalAdvance("modified"));
    EXPECT_GE(w.Status->Counts->width(), w.Status->Counts->fontMetrics().horizontalAdvance(w.Status->Counts->text()));
}

TEST_F(StatusBarTest, AFailedConversionIsNoticed) {
    TfrmMapEdit& w = Start();
    stdfs::remove(Map("Hamlet.ovm"));
    ui.fileAnswers.push_back(Battle("Village Raid").path);
    w.MenuLoadBMClick();
    EXPECT_EQ(w.StatusBar->currentMessage(), "The map picture of Hamlet could not be made");
}

}  // namespace
}  // namespace veldra::testing
