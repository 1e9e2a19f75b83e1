// Selecting, copying, pasting, moving and flipping on the real window: the
// select tools with Shift and Ctrl, the Edit menu's items and keys, the
// system clipboard's two forms, and what the view draws (the dashed
// outline, floating cells translucent), checked in the cells, the undo
// steps and the grabbed view's pixels.
#include "EditorFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>

#include "deploy/ClipboardText.h"
#include "editor/Languages.h"
#include "deploy/DeploymentText.h"
#include "editor/selection/SelectionActions.h"
#include "editor/selection/SelectionLayer.h"
#include "session/SelectionCommands.h"
#include "view/SelectionOverlay.h"

namespace veldra::testing {
namespace {

class SelectionTest : public EditorTest {
protected:
    // "Steppe Assault" loaded with the selection's commands on it.
    TfrmMapEdit& StartSelecting() {
        StartLoaded();
        actions = std::make_unique<SelectionActions>(*window);
        return *window;
    }
    void TearDown() override {
        actions.reset();
        EditorTest::TearDown();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // A drag of the left button from one cell to another, in view pixels
    // at the zoom in force.
    void DragCells(GridCell from, GridCell to, Qt::KeyboardModifiers keys = {}) {
        const int zoom = window->Zoom();
        const QPoint a = CellCentre(from.column, from.row) * zoom;
        const QPoint b = CellCentre(to.column, to.row) * zoom;
        QTest::mousePress(window->PaintBox, Qt::LeftButton, keys, a);
        QTest::mouseMove(window->PaintBox, (a + b) / 2);
        QTest::mouseMove(window->PaintBox, b);
        QTest::mouseRelease(window->PaintBox, Qt::LeftButton, keys, b);
    }
    QString StatusCount() const {
        return actions->StatusCount->isVisible() ? actions->StatusCount->text() : QString();
    }
    QImage GrabView() const { return window->PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<SelectionActions> actions;
};

TEST_F(SelectionTest, TheSelectToolSelectsAddsAndTakesAwayAndTheStatusBarNamesTheCount) {
    TfrmMapEdit& w = StartSelecting();
    Key(Qt::Key_S);
    ASSERT_EQ(w.ToolName(), "rectangle-select");
    const DeployCells before = w.Session.DeployCells;
    DragCells({1, 1}, {3, 2});
    EXPECT_EQ(w.Session.Selection.Count(), 6);
    EXPECT_EQ(StatusCount(), "6 cells selected");
    DragCells({5, 5}, {5, 6}, Qt::ShiftModifier);
    EXPECT_EQ(w.Session.Selection.Count(), 8);
    // Ctrl takes away from a press outside the selection (inside, it moves a copy).
    DragCells({3, 0}, {3, 2}, Qt::ControlModifier);
    EXPECT_EQ(w.Session.Selection.Count(), 6);
    EXPECT_FALSE(w.Session.Selection.Contains({3, 1}));
    EXPECT_EQ(w.Session.DeployCells, before);
    EXPECT_FALSE(w.Session.History.CanUndo()) << "selecting is no step";

    // The wand: the German zone, 7 cells a row and 8 in every fifth.
    Key(Qt::Key_W);
    ASSERT_EQ(w.ToolName(), "magic-wand");
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(0, 0));
    EXPECT_EQ(StatusCount(), "180 cells selected");
    actions->SelectNone->trigger();
    EXPECT_EQ(StatusCount(), "");
}

TEST_F(SelectionTest, TheOutlineIsDashedAlongTheBorderAtEveryZoom) {
    TfrmMapEdit& w = StartSelecting();
    SelectRectangle(w.Session, CellBox{{9, 4}, {10, 4}}, SelectMode::Replace);
    for (const int zoom : {1, 3}) {
        SCOPED_TRACE(zoom);
        w.SetZoom(zoom);
        const QImage view = GrabView();
        // The top edge runs along grid line y = 88 from x = 198 to 242: dashes
        // of four pixels counted from the view's origin, light first (the
        // corners are the side edges' too).
        for (int x = 200; x <= 240; ++x) {
            const QRgb expected = (x / kDash) % 2 == 0 ? kDashLight : kDashDark;
            for (const int y : {87, 88, 89})
                ASSERT_EQ(view.pixel(x * zoom, y * zoom) | 0xff000000u, expected) << x << "," << y;
        }
        // Inside, and beyond the band, the view is as without a selection.
        const QPoint inside = CellCentre(9, 4) * zoom;
        EXPECT_EQ(view.pixel(inside) & 0xffffff,
                  ExpectedPixel(CellCentre(9, 4).x(), CellCentre(9, 4).y()) & 0xffffff);
        EXPECT_EQ(view.pixel(200 * zoom, 85 * zoom) & 0xffffff, ExpectedPixel(200, 85) & 0xffffff);
    }
    SelectNone(w.Session);
    w.SetZoom(1);
    EXPECT_TRUE(ViewIsExact()) << "the outline gone with the selection";
}

TEST_F(SelectionTest, CopyPutsBothFormsOnTheClipboardAndEverythingAsTheExportText) {
    TfrmMapEdit& w = StartSelecting();
    SelectRectangle(w.Session, CellBox{{6, 0}, {7, 1}}, SelectMode::Replace);
    actions->Copy->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(),
              "# veldra cells: 2 x 2, - marks a cell outside the selection\nG G\nG .\n");
    ClipboardCells cells;
    ASSERT_TRUE(ReadClipboardCells(data->data(kClipboardCellsType).toStdString(), cells));
    EXPECT_EQ(cells.column, 6);

    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(StatusCount(), "625 cells selected");
    Key(Qt::Key_C, Qt::ControlModifier);
    DeploymentBytes bytes{};
    ASSERT_TRUE(CellsToBytes(w.Session.DeployCells, bytes));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), WriteDeploymentText({w.Session.MapName, bytes}));
}

TEST_F(SelectionTest, APasteFloatsTranslucentUnderThePointerAndAClickPlacesItAsOneStep) {
    TfrmMapEdit& w = StartSelecting();
    const DeployCells before = w.Session.DeployCells;
    // Text typed elsewhere: a Russian pair, pasted while the brush is in force.
    QGuiApplication::clipboard()->setText("R R\n");
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(w.Session.Floating);
    EXPECT_EQ(StatusCount(), "2 cells floating");
    QTest::mouseMove(w.PaintBox, CellCentre(0, 0));
    QTest::mouseMove(w.PaintBox, CellCentre(2, 10));
    EXPECT_EQ(w.Session.Floating->at, (GridCell{2, 10}));
    EXPECT_EQ(w.Session.DeployCells, before) << "nothing placed while it floats";

    // Over the German zone the star shows translucent: neither the map with
    // its cross nor the plain star.
    const QImage view = GrabView();
    const QPoint star = CellCentre(2, 10);
    EXPECT_NE(view.pixel(star) & 0xffffff, ExpectedPixel(star.x(), star.y()) & 0xffffff);
    ASSERT_EQ(actions->Layer()->Picture().floating.size(), 2u);

    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 10));
    EXPECT_FALSE(w.Session.Floating);
    EXPECT_EQ(Entry(2, 10), "0");
    EXPECT_EQ(Entry(3, 10), "0");
    EXPECT_EQ(Entry(4, 10), before[4 * 25 + 10]) << "the brush painted nothing";
    const EditStep* step = w.Session.Undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, kPasteStep);
    EXPECT_EQ(w.Session.DeployCells, before);
    EXPECT_FALSE(w.Session.Modified());
}

TEST_F(SelectionTest, TextThatIsNoDeploymentIsNamedInTheStatusBarAndChangesNothing) {
    TfrmMapEdit& w = StartSelecting();
    QGuiApplication::clipboard()->setText("Hold the bridge until dusk.");
    actions->Paste->trigger();
    EXPECT_FALSE(w.Session.Floating);
    EXPECT_TRUE(
        w.StatusBar->currentMessage().startsWith("The clipboard holds no deployment cells (line 1, column 1"))
        << w.StatusBar->currentMessage().toStdString();
    EXPECT_FALSE(w.Session.Modified());
}

TEST_F(SelectionTest, ArrowsMoveALiftedSelectionEnterPlacesItAndEscapeDropsThenDeselects) {
    TfrmMapEdit& w = StartSelecting();
    const DeployCells before = w.Session.DeployCells;
    Key(Qt::Key_S);
    DragCells({0, 0}, {1, 1});
    // A drag inside the selection lifts it; the arrow keys nudge it on.
    DragCells({0, 0}, {8, 3});
    ASSERT_TRUE(w.Session.Floating);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(w.Session.Floating->at, (GridCell{9, 4}));
    Key(Qt::Key_Return);
    EXPECT_FALSE(w.Session.Floating);
    EXPECT_EQ(Entry(9, 4), "1");
    EXPECT_EQ(Entry(10, 5), "1");
    EXPECT_EQ(Entry(0, 0), "2") << "left behind neutral";
    EXPECT_EQ(w.Session.History.NextUndo()->name, kMoveStep);

    // Escape drops floating cells (nothing changes), then clears the selection.
    LiftSelection(w.Session, true);
    Key(Qt::Key_Left);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(w.Session.Floating);
    EXPECT_EQ(w.Session.Selection.Count(), 4);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(w.Session.Selection.Empty());
    w.Session.Undo();
    EXPECT_EQ(w.Session.DeployCells, before);
    EXPECT_FALSE(w.Session.History.CanUndo());
}

TEST_F(SelectionTest, TheGermanZoneFlippedAndSwappedBecomesTheRussianOneInThreeSteps) {
    TfrmMapEdit& w = StartSelecting();
    // Everything flipped left to right, then the sides swapped: the Russian
    // zone in the German one's place and the German one in the Russian's.
    actions->SelectAll->trigger();
    actions->FlipLeftRight->trigger();
    actions->SwapSides->trigger();
    for (int row = 0; row < 25; row += 6) {
        EXPECT_EQ(Entry(0, row), "1") << "the Russian zone of columns 18-24, flipped and swapped";
        EXPECT_EQ(Entry(24, row), "0");
        EXPECT_EQ(Entry(12, row), "2");
    }
    EXPECT_EQ(w.Session.Undo()->name, kSwapSidesStep);
    EXPECT_EQ(w.Session.Undo()->name, kFlipLeftRightStep);
    EXPECT_FALSE(w.Session.History.CanUndo());
}

TEST_F(SelectionTest, PaintingAndDeleteKeepInsideTheSelection) {
    TfrmMapEdit& w = StartSelecting();
    SelectRectangle(w.Session, CellBox{{10, 10}, {11, 11}}, SelectMode::Replace);
    QTest::mouseClick(w.ToolButton2, Qt::LeftButton);  // Russian
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 10));
    QTest::mouseMove(w.PaintBox, CellCentre(9, 10) + QPoint(1, 0));
    QTest::mouseMove(w.PaintBox, CellCentre(13, 10));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(13, 10));
    EXPECT_EQ(Entry(9, 10), "2");
    EXPECT_EQ(Entry(10, 10), "0");
    EXPECT_EQ(Entry(11, 10), "0");
    EXPECT_EQ(Entry(12, 10), "2");
    Key(Qt::Key_Delete);
    EXPECT_EQ(Entry(10, 10), "2");
    EXPECT_EQ(w.Session.History.NextUndo()->name, kDeleteStep);
}

TEST_F(SelectionTest, CutBackspaceAndSelectNoneByTheirKeys) {
    TfrmMapEdit& w = StartSelecting();
    SelectRectangle(w.Session, CellBox{{0, 0}, {1, 0}}, SelectMode::Replace);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "# veldra cells: 2 x 1, - marks a cell outside the selection\nG G\n");
    EXPECT_EQ(Entry(0, 0), "2");
    EXPECT_EQ(Entry(1, 0), "2");
    EXPECT_EQ(w.Session.History.NextUndo()->name, kCutStep);
    SelectRectangle(w.Session, CellBox{{0, 1}, {0, 1}}, SelectMode::Replace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Entry(0, 1), "2");
    EXPECT_EQ(w.Session.History.NextUndo()->name, kDeleteStep);
    Key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w.Session.Selection.Empty());
    EXPECT_FALSE(actions->Copy->isEnabled());
    EXPECT_FALSE(actions->PlaceCells->isEnabled());
}

// The Edit menu with the selection's items, and their Move Cells submenu:
// no two entries share an access key, in any language.
TEST_F(SelectionTest, TheEditMenusAccessKeysStayDistinctInEveryLanguage) {
    for (const QString& language : QStringList{"en"} + TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        std::optional<Translations> translations;
        if (language != "en") translations.emplace(language);
        actions.reset();
        StartSelecting();
        QList<const QMenu*> menus{window->MenuEdit};
        for (const QAction* entry : window->MenuEdit->actions())
            if (entry->menu()) menus << entry->menu();
        for (const QMenu* menu : menus) {
            QMap<QChar, QString> taken;
            for (const QAction* entry : menu->actions()) {
                const QString text = entry->text();
                const int at = text.indexOf(QRegularExpression("&[^&]"));
                if (at < 0 || !entry->isVisible()) continue;
                const QChar key = text[at + 1].toLower();
                EXPECT_FALSE(taken.contains(key)) << menu->title().toStdString() << ": " << text.toStdString()
                                                  << " and " << taken.value(key).toStdString();
                taken.insert(key, text);
            }
        }
        EXPECT_GE(menus.size(), 3) << "the Symmetry and Move Cells submenus";
    }
}

// Two editors, each a process of its own on one X display: what one
// copies the other pastes, in the private form (it lands where it was
// copied from, which text would not).
TEST(SelectionBetweenEditors, WhatOneEditorCopiesTheOtherPastes) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) GTEST_SKIP() << "no Xvfb to run two editors on";
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray display;
    for (int i = 0; i < 100 && !display.contains('\n'); ++i) {
        server.waitForReadyRead(100);
        display += server.readAllStandardOutput();
    }
    ASSERT_TRUE(display.contains('\n')) << "Xvfb named no display";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // On a real X server the toolkit's keyboard library (libxkbcommon-x11)
    // reads a string past its end with strndup, which the sanitizer build's
    // strict string checks refuse: eased for the two editors alone.
    if (environment.contains("ASAN_OPTIONS"))
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    const auto peer = [&](QProcess& process, const char* role) {
        process.setProcessEnvironment(environment);
        process.start(VELDRA_CLIPBOARD_PEER, {role});
    };
    QProcess copying;
    peer(copying, "copy");
    QByteArray said;
    for (int i = 0; i < 200 && !said.contains("copied"); ++i) {
        copying.waitForReadyRead(100);
        said += copying.readAllStandardOutput();
    }
    EXPECT_TRUE(said.contains("copied")) << copying.readAllStandardError().toStdString();
    QProcess pasting;
    peer(pasting, "paste");
    ASSERT_TRUE(pasting.waitForFinished(20000));
    EXPECT_EQ(pasting.readAllStandardOutput().toStdString(), "2,3=1\n3,3=0\ndone\n")
        << pasting.readAllStandardError().toStdString();
    copying.kill();
    copying.waitForFinished();
    server.kill();
    server.waitForFinished();
}

}  // namespace
}  // namespace veldra::testing
