// Start-up: the session's first state, the window's layout and components,
// and a start-up whose install record cannot be read.
#include "EditorFixture.h"

#include <QToolButton>

namespace veldra::testing {
namespace {

using StartupTest = EditorTest;

// The state before a load, read through a const reference so that the checks cannot change it.
// Side 1 is German, as in the cell entries, where "1" is German, "0" Russian and "2" neutral. The
// cell list is empty, not filled with neutral cells, so nothing may index it by column * 25 + row
// until a battle is loaded.
TEST_F(StartupTest, SessionStartsDisabledOnTheGermanSideWithTheInstallRecord) {
    TfrmMapEdit& w = Start();
    const EditorSession& s = w.Session;
    EXPECT_FALSE(s.EditEnabled);
    EXPECT_EQ(s.CurrentSide, 1);
    EXPECT_EQ(s.GridColumns, 0);
    EXPECT_EQ(s.GridRows, 0);
    EXPECT_EQ(s.MapName, "");
    EXPECT_EQ(s.BattlePath, "");
    EXPECT_TRUE(s.DeployCells.empty());
    EXPECT_EQ(s.InstallInfo.InstalledTo, GameDirViaDrive());
    EXPECT_TRUE(s.InstallInfo.FullInstall);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(w.PaintPoint.X, 0);
    EXPECT_EQ(w.PaintPoint.Y, 0);
}

// Checked a second time after a load because loading fits the window to the battle's map, and that
// resize must not bring back a sizing border or the other title buttons.
TEST_F(StartupTest, WindowHasAFixedBorderAndACloseBoxOnly) {
    TfrmMapEdit& w = Start();
    ExpectFixedBorderAndCloseBoxOnly(w);
    Load(Battle("Village Raid").path);
    ExpectFixedBorderAndCloseBoxOnly(w);
}

TEST_F(StartupTest, WindowHasItsFixedStartSizes) {
    TfrmMapEdit& w = Start();
    EXPECT_EQ(w.windowTitle(), "Kv3 Veldra Editor");
    // The client area leaves out the menu and status bars: the toolbar's 31 pixels and the view's
    // 317 make up its 348.
    EXPECT_EQ(w.ClientArea()->size(), QSize(477, 348));
    EXPECT_EQ(w.ToolBar->geometry(), QRect(0, 0, 477, 31));
    EXPECT_EQ(ViewGeometry(), QRect(0, 31, 477, 317));
    // Equal minimum and maximum sizes are what pin the window; the flags below only concern the
    // title bar's buttons.
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the user cannot resize the window";
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.font().pixelSize(), 11);
    EXPECT_EQ(w.palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::Dark));

    // A hidden widget keeps its geometry, so the panel's place can be checked without showing it.
    EXPECT_FALSE(w.ProgressPanel->isVisible());
    EXPECT_EQ(w.ProgressPanel->geometry(), QRect(136, 160, 185, 57));
    EXPECT_EQ(w.FileCaption->geometry(), QRect(4, 6, 173, 13));
    EXPECT_EQ(w.ProgressBar->geometry(), QRect(12, 24, 157, 17));
    EXPECT_EQ(w.ProgressBar->minimum(), 0);
    EXPECT_EQ(w.ProgressBar->maximum(), 100);
    EXPECT_FALSE(w.MapImage->isVisible());
    EXPECT_FALSE(w.MapImage->isEnabled());
}

TEST_F(StartupTest, WindowShowsThePackagedIconAtEachOfItsSizes) {
    TfrmMapEdit& w = Start();
    const QIcon icon = w.windowIcon();
    // Both pictures are brought to one format before comparing. Premultiplying rounds the colours
    // of translucent pixels and drops those of fully transparent ones, so a straight-alpha picture
    // could differ from the icon's without looking different.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;  // as the icon keeps them
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage packaged(QString(VELDRA_ICON_DIR "/org.example.Veldra-%1.png").arg(size));
        ASSERT_FALSE(packaged.isNull());
        // QIcon scales a larger picture down when it lacks the size asked for, so the size must
        // also be listed as available.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(premultiplied),
                  packaged.convertToFormat(premultiplied));
    }
}

TEST_F(StartupTest, ToolbarButtonsInOrderWithTheirPicturesCaptionsAndHints) {
    TfrmMapEdit& w = Start();
    struct Expected {
        const char* name;
        const char* caption;
        const char* hint;
        bool enabled;
        int left;
    };
    // The left edges follow from the widths: 2 + 29 = 31 for Save, 31 + 29 + 8 = 68 for Fill after
    // a separator, 68 + 29 + 8 = 105 for German after the other, then steps of 29. A change to one
    // width moves the buttons after it. Save and Fill are disabled because no battle is loaded
    // yet.
    const Expected buttons[] = {
        {"ToolButton6", "ToolButton6", "Load deployment", true, 2},
        {"ButtonSave", "ButtonSave", "Save deployment", false, 31},
        {"ButtonFill", "ButtonFill", "Fill map with current selection", false, 68},
        {"ToolButton1", "German", "Select German deployment", true, 105},
        {"ToolButton2", "Russian", "Select Russian deployment", true, 134},
        {"ToolButton3", "Nuetral", "Select nuteral deployment", true, 163},
    };
    for (const Expected& e : buttons) {
        SCOPED_TRACE(e.name);
        // Found by object name, so renaming a button breaks this lookup even if it looks the same.
        auto* button = w.ToolBar->findChild<QToolButton*>(e.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), e.caption);
        EXPECT_EQ(button->toolTip(), e.hint);
        EXPECT_EQ(button->isEnabled(), e.enabled);
        EXPECT_EQ(button->size(), QSize(29, 25));
        EXPECT_EQ(button->x(), e.left);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(button->icon().isNull());
    }
    // The 8-pixel gaps that the left edges above count on.
    for (const char* separator : {"ToolButton7", "ToolButton4"}) {
        auto* item = w.ToolBar->findChild<QWidget*>(separator);
        ASSERT_NE(item, nullptr) << separator;
        EXPECT_EQ(item->width(), 8);
    }
    // The checked button must agree with the session's starting side, German.
    EXPECT_TRUE(w.ToolButton1->isChecked());
    EXPECT_FALSE(w.ToolButton2->isChecked());
    EXPECT_FALSE(w.ToolButton3->isChecked());
}

TEST_F(StartupTest, MenusWithTheirCaptionsAndStates) {
    TfrmMapEdit& w = Start();
    // The form's captions, with mnemonics added.
    EXPECT_EQ(w.Files1->title(), "&Files");
    EXPECT_EQ(w.MenuEdit->title(), "&Edit");
    EXPECT_EQ(w.MenuHelp->title(), "&Help");
    const QList<QAction*> files = w.Files1->actions();
    // Asserted, not just expected, because the indexing below would run past a shorter list.
    ASSERT_EQ(files.size(), 5);
    // Compares the action objects themselves, so the order is checked apart from the captions.
    EXPECT_EQ(files[0], w.MenuLoadBM);
    EXPECT_EQ(files[1], w.MenuSaveBM);
    EXPECT_EQ(files[2], w.MenuBrowseBattles);
    EXPECT_TRUE(files[3]->isSeparator());
    EXPECT_EQ(files[4], w.MenuExit);
    EXPECT_EQ(w.MenuLoadBM->text(), "&Load BM");
    EXPECT_EQ(w.MenuSaveBM->text(), "&Save BM");
    EXPECT_EQ(w.MenuExit->text(), "E&xit");
    EXPECT_EQ(w.MenuBrowseBattles->text(), "&Browse Battles…");
    EXPECT_EQ(w.MenuBrowseBattles->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(w.MenuAbout->text(), "&About");
    EXPECT_TRUE(w.MenuLoadBM->isEnabled());
    EXPECT_FALSE(w.MenuSaveBM->isEnabled());
    EXPECT_TRUE(w.MenuExit->isEnabled());
    EXPECT_EQ(w.TextLabels->text(), "Text Labels");
    EXPECT_FALSE(w.TextLabels->isChecked());
    // Looked up as plain QObject because some of these names belong to actions, which are not
    // widgets.
    for (const char* name :
         {"PaintBox",      "MapImage", "ProgressPanel", "FileCaption", "ProgressBar", "ToolBar",
          "popTextLabels", "Main",     "ImageList",     "DeployList",  "ImageList1",  "MenuLoadBM",
          "MenuSaveBM",    "N1",       "MenuExit",      "MenuAbout",   "Files1",      "MenuHelp",
          "TextLabels",    "MenuEdit", "MenuUndo",      "MenuRedo",    "StatusBar"})
        EXPECT_NE(w.findChild<QObject*>(name), nullptr) << name;
}

TEST_F(StartupTest, ViewShowsOnlyTheBackgroundAndRefusesPaintingBeforeALoad) {
    TfrmMapEdit& w = Start();
    const QImage view = Grab();
    const QRgb background = w.palette().color(QPalette::Window).rgb();
    // Stops at the first wrong pixel; a wrong background would otherwise report a failure for
    // thousands of them.
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) ASSERT_EQ(view.pixel(x, y), background) << x << ", " << y;

    // Tries both ways of painting, a single click and a drag; neither may add cells or raise a
    // message.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(3, 3));
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::mouseMove(w.PaintBox, CellCentre(2, 1));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 1));
    EXPECT_TRUE(w.Session.DeployCells.empty());
    EXPECT_TRUE(ui.messages.empty());
    // The click was in column 3 and the drag ended in column 2, so only the press in column 1 can
    // have left this x.
    EXPECT_EQ(w.PaintPoint.X, CellCentre(1, 1).x()) << "a press stores its point even so";
}

TEST_F(StartupTest, UnreadableInstallRecordIsReportedAndTheWindowStillOpens) {
    // Written before Start, which reads the record. IType is stored as a dword, the type the
    // expected message rejects, while InstalledTo is well formed. Backslashes are doubled once for
    // the registry file and again for C++.
    WriteText(game.prefix + "system.reg",
              "WINE REGISTRY Version 2\n\n#arch=win64\n\n"
              "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00]\n"
              "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n\"IType\"=dword:00000001\n");
    TfrmMapEdit& w = Start();
    ASSERT_EQ(ui.messages, std::vector<std::string>{"Invalid data type for 'IType'"});
    EXPECT_TRUE(w.isVisible());
    // Empty although its own line was readable: one bad value discards the whole record, so no
    // half-filled one is left.
    EXPECT_EQ(w.Session.InstallInfo.InstalledTo, "");
    EXPECT_EQ(w.Session.InstallInfo.InstalledFrom, "");
    EXPECT_FALSE(w.Session.InstallInfo.FullInstall);
    EXPECT_TRUE(w.Session.DeployCells.empty());

    // The empty cell list is there: a cancelled Load, then painting, raise nothing.
    w.MenuLoadBMClick();
    // Even a cancelled load turns editing on, which gives the state this part needs: painting
    // allowed while there are no cells to paint.
    EXPECT_TRUE(w.Session.EditEnabled);
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(0, 0) + QPoint(1, 1));
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::mouseMove(w.PaintBox, CellCentre(2, 2));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(2, 2));
    // Still just the start-up message about IType.
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(w.Session.DeployCells.empty());
}

}  // namespace
}  // namespace veldra::testing
